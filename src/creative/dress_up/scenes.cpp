/*
 * Builds the character chooser and the two dress-up screens from kit parts, and ties their buttons
 * to the components that run them. buildScreen first makes the backdrop and the doll, which supply
 * the wearers, then dresses them in the first outfit and adds the tabs, the panel and the
 * character button. Each list is filled in step, so one item number finds its thumb, lock, picture
 * and sound. The chooser's contents are built by one function for two uses: a popup over a screen,
 * and a scene of its own.
 */
#include "creative/dress_up/scenes.h"

#include "creative/dress_up/doll.h"
#include "creative/dress_up/select_char.h"
#include "kit/kit.h"
#include "more_apps/more_apps.h"

namespace chimewood {
namespace {

using dress_up::Item;
using dress_up::Wardrobe;
using kit::Hue;

constexpr BarStyle kBar{.next = false, .shortcuts = false, .coins = false};
constexpr Vec2 kDollAt{-0.55f, -0.1f};

constexpr Vec2 kPanelSize{4.7f, 5.7f};
constexpr Vec2 kListSize{4.1f, 5.0f};
constexpr int kColumns = 3;
constexpr float kThumbPitch = 1.35f;

constexpr std::array kCategoryNames{"Background", "Dress", "Hair", "Cap", "Sunglasses", "Shoes", "Instrument"};

// What differs between the two screens. The numbers in `outfit` follow the order of CategoryNo and
// must exist in the wardrobe, as buildScreen uses them unchecked.
struct Character {
    std::string who;
    /// Whom the character button shows.
    std::string other;
    Hue hue;
    /// The item of each category that is worn at first. Caps, sunglasses and shoes wait unseen.
    std::array<int, DressUpScreen::kCategoryCount> outfit;
};

/// The wardrobe's pictures keep the doll's origin, so they have to be centred by their bounds.
void addCentred(const Button& button, const Sprite& shown, Vec2 box) {
    SpriteRenderer& picture = kit::picture(kit::face(button).object(), shown, {}, box);
    // Moves the picture back by the centre of its bounds. A hat centred at {0, 2} is placed at {0,
    // -1.96}, which brings its middle to 0.04 above the button's.
    picture.object().localPosition = Vec2{0, 0.04f} - picture.localBounds().centre();
}

// The parts of a card that the chooser handles later: the button to move and the tick to show or
// hide.
struct Card {
    Object& button;
    Object& tick;
};

Card addCard(Object& panel, const char* name, const char* portrait, Hue hue, Vec2 at, Action onClick) {
    Button& button = kit::slabButton(panel, name, {.at = at, .size = {3.1f, 4.3f}, .hue = hue}, std::move(onClick));
    Object& front = kit::face(button).object();
    kit::picture(front, "ui/glow", {}, uniform(3));
    kit::shadow(front, {0, -1.76f}, 1.7f);
    // The sway is given to a node at the feet, so the figure moves from there and not from its
    // middle. The portrait is raised by 1.72 in turn, which brings it back to -0.06, near the
    // middle of the card.
    Object& feet = kit::sway(front.addChild("Feet", {0, -1.78f}), 1.5f);
    kit::picture(feet, portrait, {-0.06f, 1.72f}).object().scale = uniform(0.63f);
    Object& tick = kit::picture(front, kit::roundSprite(Hue::Green), {1.15f, 1.8f}).object();
    // A child of the green disc, so switching the disc on or off takes the icon with it.
    kit::picture(tick, "icons/tick", {0, 0.05f}, uniform(0.62f));
    return {button.object(), tick};
}

/// Makes `root` the chooser, in a frame that is the caller's to finish.
SelectCharScript& addChooser(Object& root, const kit::PopupFrame& frame) {
    constexpr float kCardY = -0.15f;
    auto& chooser = root.add<SelectCharScript>();
    // The cards are set left of centre to leave room for the icon ads. The boy's card, 3.1 wide at
    // 0.65, ends at 2.2, and the ads stand at 3.35. Without ads the two move to -1.9 and 1.9,
    // which is even about the middle.
    const Card girl = addCard(frame.panel, "Girl", "dress_up/girl/portrait", Hue::Yellow, {-2.65f, kCardY},
                              chooser.action(&SelectCharScript::changeChar, SelectCharScript::kGirl));
    const Card boy = addCard(frame.panel, "Boy", "dress_up/boy/portrait", Hue::Green, {0.65f, kCardY},
                             chooser.action(&SelectCharScript::changeChar, SelectCharScript::kBoy));
    chooser.GirlRectTransform = girl.button;
    chooser.girlTick = girl.tick;
    chooser.posGirl = {-1.9f, kCardY};
    chooser.BoyRectTransform = boy.button;
    chooser.boyTick = boy.tick;
    chooser.posBoy = {1.9f, kCardY};

    const auto& slots = more_apps::addIconAds(frame.panel, 2, {3.35f, 0.8f}).IconAdList;
    // Overrides the places the ads were given, and stacks them in one column 1.9 apart.
    for (int i = 0; i < slots.count(); ++i) slots[i]->object().localPosition = kit::gridCell(i, 1, {0, 1.9f});

    chooser.InitVocal = clip("dress_up/choose");
    chooser.AnimCtrl = root.add<Animator>();
    // The name has to match the one that SelectCharScript::onStart plays.
    chooser.AnimCtrl->addState("OpenAnim",
                               [&panel = frame.panel](const Tween& timeline) { timeline.append(kit::popIn(panel)); });
    return chooser;
}

kit::PopupFrame addChooserFrame(Object& root) {
    return kit::popup(root, {0, -0.02f}, {9.4f, 5.8f}, "Who shall we dress up?");
}

void buildChooserPopup(Object& root) {
    const kit::PopupFrame frame = addChooserFrame(root);
    // The component sits on `root` itself, so closeBtn, which destroys the component's object,
    // removes the whole popup.
    SelectCharScript& chooser = addChooser(root, frame);
    kit::roundButton(frame.panel, "Close chooser", {.at = {4.45f, 2.65f}, .hue = Hue::Red, .icon = "icons/close"},
                     chooser.action(&SelectCharScript::closeBtn));
}

/// With nothing behind it to go back to, the chooser cannot be closed here, and leaves the bar's Back in reach.
void buildChooserScene(Object& root) {
    kit::backdrop(root, kit::Place::Room);
    // A child of its own, so that only the chooser is put on the Ui layer and not the backdrop.
    Object& chooser = root.addChild("Chooser");
    const kit::PopupFrame frame = addChooserFrame(chooser);
    frame.backing.object().setActive(false);
    chooser.layer = Layer::Ui;
    addChooser(chooser, frame);
}

void addTabs(DressUpScreen& screen, const Wardrobe& wardrobe, Hue hue) {
    // The item that stands for each category.
    constexpr std::array kEmblems{1, 0, 0, 5, 0, 0, 1};
    screen.sprtMainThumbDefault = kit::roundSprite(Hue::Cream);
    screen.sprtMainThumbSel = kit::roundSprite(hue);
    Object& tabs = screen.object().addChild("Tabs");
    tabs.anchor = {-1, 0};
    for (int no = 0; no < DressUpScreen::kCategoryCount; ++no) {
        // Even tabs stand at x = -6 and odd ones at -4.82, each 0.68 lower than the last, from
        // 1.82 down to -2.26. Neighbours in one column are thus 1.36 apart, just over a tab's
        // height of 1.33.
        const Vec2 at{no % 2 == 0 ? -6 : -4.82f, 1.82f - 0.68f * static_cast<float>(no)};
        Button& tab = kit::pictureButton(tabs, fmt::format("{} tab", kCategoryNames[no]), screen.sprtMainThumbDefault,
                                         at, {1.28f, 1.33f}, screen.action(&DressUpScreen::changeSubPnl, no));
        // The emblems are looked up unchecked, so a wardrobe needs at least two backgrounds, six
        // caps, two instruments and one item in each other category.
        addCentred(tab, wardrobe[no][kEmblems[no]].thumb,
                   no == DressUpScreen::kBackground ? uniform(0.76f) : Vec2{0.92f, 0.84f});
        screen.listMainThumb.emplace_back(tab);
    }

    screen.animateUI = tabs.add<Animator>();
    screen.animateUI->addState("UiAnim2", [&tabs](const Tween& timeline) {
        // Set when the state plays, so the tabs jump aside only at the entrance and then slide
        // back to their place at zero.
        tabs.localPosition.x = -3;
        timeline.append(tween::moveLocal(tabs, {}, 0.6f).ease(Ease::OutBack));
    });
}

void addList(DressUpScreen& screen, int kind, const List<Item>& items) {
    // A copy, but made of references: the assignments and appends below fill the screen's own
    // fields.
    const DressUpScreen::Category category = screen.category(kind);
    ScrollView& view = kit::scrollView(*screen.SubPnl, fmt::format("{} list", kCategoryNames[kind]), {0, 0.14f},
                                       kListSize, Axis::Vertical);
    // Rounds up, so 10 items make (10 + 2) / 3 = 4 rows. Their length is then 4 * 1.35 + 0.2 =
    // 5.6, more than the 5 that shows, and the list can scroll.
    const int rows = (items.count() + kColumns - 1) / kColumns;
    view.setContentLength(kThumbPitch * static_cast<float>(rows) + 0.2f);
    category.scrollView = view;
    category.list = view.object();

    for (int no = 0; no < items.count(); ++no) {
        // The first row is centred at (5 - 1.35) / 2 - 0.1 = 1.725, half a pitch and a small
        // margin below the top edge.
        const Vec2 at = kit::gridCell(no, kColumns, uniform(kThumbPitch), {0, (kListSize.y - kThumbPitch) / 2 - 0.1f});
        Button& thumb =
            kit::pictureButton(view.content(), fmt::format("{} {}", kCategoryNames[kind], no),
                               screen.sprtSubThumbDefault, at, uniform(1.32f), screen.action(category.change, no));
        addCentred(thumb, items[no].thumb, {1.02f, 0.97f});
        // Each item gets an icon, free or not, which keeps the icons in step with the item
        // numbers. DressUpScreen::checkAllLocks hides those of the free items when the screen
        // starts.
        Object& lock =
            kit::picture(kit::face(thumb).object(), kit::roundSprite(Hue::Purple), {0.4f, -0.38f}, uniform(0.54f))
                .object();
        kit::picture(lock, "icons/lock", {0, 0.03f}, uniform(0.34f));

        category.thumbs.emplace_back(thumb);
        category.locks.emplace_back(lock);
        category.pictures.push_back(items[no].picture);
        // An empty clip is added too; leaving it out would give the later instruments the wrong
        // sounds.
        if (kind == DressUpScreen::kInstrument) screen.instrumentSnd.push_back(items[no].sound);
    }
}

void addPanel(DressUpScreen& screen, const Wardrobe& wardrobe) {
    // The default sprite and `SubPnl` have to be set before the loop below, because addList puts
    // them to use.
    screen.sprtSubThumbDefault = kit::slabSprite(Hue::White);
    screen.sprtSubThumbSel = kit::slabSprite(Hue::Yellow);
    screen.posSubPnl = {4.45f, -0.2f};
    screen.posSubPnlHide = {10, -0.2f};
    // Built at its hidden place, where showSubPnl also starts the slide.
    Object& panel = kit::panel(screen.object(), screen.posSubPnlHide, kPanelSize).object();
    panel.anchor = {1, 0};
    screen.SubPnl = panel;
    for (int kind = 0; kind < DressUpScreen::kCategoryCount; ++kind) addList(screen, kind, wardrobe[kind]);
    kit::roundButton(panel, "Close panel",
                     {.at = {-2.3f, 2.72f}, .size = {0.88f, 0.91f}, .hue = Hue::Red, .icon = "icons/close"},
                     screen.action(&DressUpScreen::closeSubPnl));
}

void addCharacterButton(DressUpScreen& screen, const Character& character) {
    Button& button = kit::roundButton(screen.object(), "Character", {.at = {4.95f, 3.17f}, .hue = Hue::Teal},
                                      screen.action(&DressUpScreen::changeChar));
    addCentred(button, sprite(fmt::format("dress_up/thumbs/{}/hair0", character.other)), {0.86f, 0.7f});
    button.object().anchor = {1, 1};
    screen.CharBtn = button.object();
    // The popup is built only when changeChar instantiates it, and anew each time.
    screen.SelectCharPrefab = buildChooserPopup;
}

void buildScreen(DressUpScreen& screen, const Character& character, const Wardrobe& wardrobe) {
    screen.object().layer = Layer::Ui;
    screen.bgObj = kit::backdrop(screen.object(), kit::Place::Room).get<SpriteRenderer>();
    dress_up::addDoll(screen, character.who, wardrobe, kDollAt);
    // Has to follow addDoll, which hands over the wearers. The sprites are set directly and not
    // through putOn, so the first outfit brings no burst and no sound, and nothing is enabled.
    for (int kind = 0; kind < DressUpScreen::kCategoryCount; ++kind) {
        screen.category(kind).wearer->sprite = wardrobe[kind][character.outfit[kind]].picture;
    }
    addTabs(screen, wardrobe, character.hue);
    addPanel(screen, wardrobe);
    addCharacterButton(screen, character);
}

void buildGirl(Object& root) {
    dress_up::buildGirlScreen(root, dress_up::loadWardrobe("girl"));
}

void buildBoy(Object& root) {
    buildScreen(root.add<DressUpScript>(),
                {.who = "boy", .other = "girl", .hue = Hue::Green, .outfit = {1, 0, 0, 0, 0, 0, 2}},
                dress_up::loadWardrobe("boy"));
}

}  // namespace

void dress_up::buildGirlScreen(Object& root, const Wardrobe& wardrobe) {
    // The empty outfit is all zeros, so she starts with item 0 of each category.
    buildScreen(root.add<DressUpGirlScript>(), {.who = "girl", .other = "boy", .hue = Hue::Purple, .outfit = {}},
                wardrobe);
}

void buildDressup(Object& root) {
    buildActivity(root, buildChooserScene, kBar);
}

void buildDressupGirl(Object& root) {
    buildActivity(root, buildGirl, kBar);
}

void buildDressupBoy(Object& root) {
    buildActivity(root, buildBoy, kBar);
}

}  // namespace chimewood
