/*
 * Builds the two colouring scenes and wires them to their controllers. Each content function adds
 * its controller first, since addDesk fills that controller's fields, and then lays its own pages
 * on the paper that addDesk returns. The controllers look several objects up by name, so names
 * such as "BtnNext", "PencilBorder", "Border" and "SlideSection" must match on both sides. Buttons
 * call the controller through actions, and Indicators read its state back on every update.
 */
#include "creative/colouring/scene.h"

#include <array>

#include "creative/colouring/controllers.h"
#include "kit/kit.h"
#include "shell/activity.h"
#include "shell/catalogue.h"

namespace chimewood {
namespace {

using kit::Hue;

/// Seven bright, seven deep and seven pale, so that either end of the palette shows a rainbow.
constexpr std::array kColours{0xff4d5e, 0xff9f43, 0xffd23f, 0x6bd66b, 0x3aa6ff, 0x8b6cff, 0xff7ac6,
                              0xa9713f, 0x35323f, 0xa3a8bd, 0x2ec4b6, 0x2c9a55, 0x2f5fd0, 0xc92f5b,
                              0xff9d94, 0xffcf9e, 0xfff08a, 0xc3ec62, 0xa8e2ff, 0xcdbdff, 0xffc2d9};

constexpr BarStyle kOnlyBack{.next = false, .more = false, .shortcuts = false, .coins = false};
/// Paint stops under the page's frame.
constexpr Rect kPaintedArea = kDrawingBox.grown(-0.05f);
constexpr float kColumnX = 6.13f;
constexpr float kPageButtonsY = -2.4f;
constexpr Vec2 kToolSize{1, 1.04f};
constexpr float kThinnestBrush = 0.04f, kThickestBrush = 0.6f;

/// Keeps its object's look in step with the controller.
class Indicator : public Component {
public:
    explicit Indicator(std::function<void()> show) : show_(std::move(show)) {}

private:
    // Runs here as well, so that an object that has just been switched on does not show an old
    // look until the next update.
    void onEnable() override { show_(); }
    void onUpdate() override { show_(); }

    std::function<void()> show_;
};

Object& addColumn(ColouringPage& page, float side) {
    // `side` is -1 for left and 1 for right, and sets both the place and the edge to which the
    // column is anchored.
    Object& column = page.canvas->addChild("Column", {side * kColumnX, 0});
    column.anchor = {side, 0};
    return column;
}

Object& addPencil(ColouringPage& page, Object& parent, int colorCode, Vec2 at, Vec2 reach) {
    constexpr Vec2 kDrawnOut{-0.28f, 0};
    Object& pencil = parent.addChild(fmt::format("Pencil {}", colorCode), at);
    pencil.add<SpriteRenderer>(sprite("colouring/pencil"));
    pencil.add<Button>(reach).onClick.add(page.action(&ColouringPage::paint, colorCode));
    kit::picture(pencil, "colouring/pencil_border").object().name = "PencilBorder";

    // This holder bobs and stays active; showPencil switches the two pictures inside it.
    Object& chosen = kit::bob(pencil.addChild("Chosen", kDrawnOut), 0.02f, 1.4f);
    kit::picture(chosen, "colouring/pencil").object().name = "PencilChildImageWhite";
    kit::picture(chosen, "colouring/pencil_chosen").object().name = "ImageBorder";
    return pencil;
}

void addPalette(ColouringPage& page, Object& column) {
    constexpr Vec2 kCentre{-0.1f, 0.96f}, kWindow{1.6f, 5.2f};
    constexpr float kPitch = 0.8f;
    kit::picture(column, "colouring/pencil_case", kCentre);
    page.m_ScrollRect = kit::scrollView(column, "Palette", kCentre, kWindow, Axis::Vertical);
    // 21 colours at 0.8 make 16.8 units of content behind a window of 5.2, which has room for six
    // and a half pencils.
    page.m_ScrollRect->setContentLength(kPitch * kColours.size());
    for (const int colour : kColours) {
        // Taken before the push, so that the code is this colour's index in both lists, which must
        // grow together.
        const int code = page.colorList.count();
        // The first pencil is centred (5.2 - 0.8) / 2 = 2.2 above the middle, so that its upper
        // edge meets the window's at 2.6.
        const Vec2 at = kit::gridCell(code, 1, {0, kPitch}, {0, (kWindow.y - kPitch) / 2});
        page.colorList.push_back(Color::hex(colour));
        page.pencilBtns.emplace_back(addPencil(page, page.m_ScrollRect->content(), code, at, {kWindow.x, kPitch}));
    }
    kit::picture(column, "colouring/pencil_case_rim", kCentre);
}

struct Tool {
    std::string name;
    Hue hue;
    std::string icon;
    Action onClick;
};

/// Between Back and Previous, with the page's own tools after the eraser.
void addTools(ColouringPage& page, Object& column, List<Tool> tools) {
    tools.insert(tools.begin(), {"Eraser", Hue::Blue, "colouring/eraser", page.action(&ColouringPage::eraseBtn)});
    tools.push_back({"Reset", Hue::Orange, "icons/bin", page.action(&ColouringPage::resetBtn)});
    tools.push_back({"Save", Hue::Purple, "icons/camera", page.action(&ColouringPage::saveBtn)});

    // One more gap than there are tools, so that the spacing to Back and to Previous is the same
    // too. Three tools stand at one, two and three quarters of the way down.
    const float pitch = (kBackInCorner.at.y - kPageButtonsY) / static_cast<float>(tools.count() + 1);
    Vec2 at{0, kBackInCorner.at.y};
    for (const Tool& tool : tools) {
        at.y -= pitch;
        kit::slabButton(column, tool.name, {.at = at, .size = kToolSize, .hue = tool.hue, .icon = tool.icon},
                        tool.onClick);
    }

    SpriteRenderer& halo = kit::picture(*column.find("Eraser"), "colouring/halo");
    halo.object().order = -1;
    // The captures refer to the halo and the controller themselves, not to variables of this call,
    // so they can be used after it returns.
    kit::breathe(halo.object(), 0.04f, 1.2f).add<Indicator>([&] { halo.setEnabled(page.isTapEraser); });
}

/// The desk and all that lies round the paper. Returns the paper, on which the page is to be laid.
Object& addDesk(ColouringPage& page, List<Tool> ownTools = {}) {
    Object& root = page.object();
    kit::backdrop(root, "colouring/desk", kit::Ambience::None);
    // The middle of the box is (0, 0.35), so whatever is laid on the paper counts from there and
    // not from the root's origin.
    Object& paper = root.addChild("Paper", kDrawingBox.centre());
    paper.layer = Layer::World;

    // The columns hang on the canvas, and the tools and the palette on the columns, so it must be
    // set before them.
    page.canvas = root.addChild("Canvas");
    page.canvas->layer = Layer::Ui;
    Object& left = addColumn(page, -1);
    Object& right = addColumn(page, 1);
    addTools(page, left, std::move(ownTools));
    addPalette(page, right);
    kit::roundButton(left, "BtnPrev", {.at = {0, kPageButtonsY}, .hue = Hue::Teal, .icon = "icons/back"},
                     page.action(&ColouringPage::showPrev));
    kit::roundButton(right, "BtnNext", {.at = {0, kPageButtonsY}, .hue = Hue::Teal, .icon = "icons/next"},
                     page.action(&ColouringPage::showNext));
    kit::sway(kit::picture(*page.canvas, "scenery/butterfly", {-4.98f, 3.46f}, uniform(0.6f)).object(), 12, 2.4f);

    // Left bare, since CreateBrush sets the width, points and colour of each stroke.
    page.brush = [](Object& stroke) {
        stroke.name = "Brush";
        stroke.add<Line>();
    };
    page.strokes = paper.addChild("Strokes");
    page.strokes->order = 1;
    page.strokes->sheet = Sheet::Kept;
    // Centred on zero and not on kPaintedArea's own centre, because the paper has already been
    // moved there.
    page.strokes->crop = Rect::around({}, kPaintedArea.size());
    return paper;
}

SpriteRenderer& addOutline(Object& paper, std::string name, Sprite shown) {
    Object& outline = paper.addChild(std::move(name));
    // Above the strokes, whose order is 1, so that paint does not cover the ink.
    outline.order = 2;
    return outline.add<SpriteRenderer>(std::move(shown));
}

void addSizePanel(paintFreeHand& page) {
    constexpr Vec2 kSize{4.9f, 1.4f};
    // Hangs on the button that addTools made, so addDesk must have run with the "Brush size" tool.
    Object& panel = kit::panel(*page.canvas->find("Brush size"), {3.05f, -0.03f}, kSize).object();
    panel.name = "SlideSection";
    panel.add<HitArea>(kSize);

    Slider& slider = kit::slider(panel, {-0.45f, 0.05f}, {3, 0.4f}, Hue::Green, kThinnestBrush, kThickestBrush);
    // Set before the listener is added, so that the starting value does not go through
    // SetBrushWidth.
    slider.setValue(ColouringPage::kFirstBrushWidth);
    slider.onChanged.add(page.action([&] { page.SetBrushWidth(slider.value()); }));

    kit::picture(slider.object(), "colouring/dab_well", {2.15f, 0});
    SpriteRenderer& dab = kit::picture(slider.object(), "ui/disc", {2.15f, 0});
    dab.object().add<Indicator>([&] {
        // Shows the width at the size a stroke will have, and the colour as white while the eraser
        // is on.
        dab.size = uniform(page.brush_width);
        dab.color = page.paintColor();
    });
}

void buildFillContent(Object& root) {
    auto& page = root.add<paintBucketTest>();
    Object& paper = addDesk(page);
    for (int number = 0; number < catalogue::kColouringPages.count; ++number) {
        SpriteRenderer& ground = kit::picture(paper, "colouring/ground");
        // A child of the ground, so that switchPage turns both on and off together.
        SpriteRenderer& outline = kit::picture(ground.object(), fmt::format("colouring/fill/{}", number));
        page.colorImagesMain.emplace_back(ground);
        page.borderSprite.emplace_back(outline);
        page.borderPosition.emplace_back(outline.object());
    }
    addOutline(paper, "Border", {});
}

void buildFreeHandContent(Object& root) {
    auto& page = root.add<paintFreeHand>();
    Object& paper =
        addDesk(page, {{"Brush size", Hue::Green, "colouring/brush", page.action(&paintFreeHand::brushSizeBtn)}});
    addSizePanel(page);
    for (int number = 0; number < catalogue::kFreeHandPages.count; ++number) {
        page.colorImagesMain.push_back(sprite("colouring/ground"));
        page.colorImagesStroke.push_back(sprite(fmt::format("colouring/freehand/{}", number)));
    }
    // Page 0 holds the place until showPage picks the stored one, so both lists need at least one
    // entry.
    page.White = kit::picture(paper, page.colorImagesMain[0]);
    page.Stroke = addOutline(paper, "Stroke", page.colorImagesStroke[0]);
}

}  // namespace

void buildColoringPage(Object& root) {
    buildActivity(root, buildFillContent, kOnlyBack);
}

void buildColoringFreeHand(Object& root) {
    buildActivity(root, buildFreeHandContent, kOnlyBack);
}

}  // namespace chimewood
