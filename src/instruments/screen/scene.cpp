/*
 * Builds the instrument screen: the variant buttons with their glow and lock, and the templates
 * from which the controller instantiates. `buildMusicalInstrument` fills the controller's lists in
 * variant order, so entry 0 of each belongs to the first button. `instrument` turns a script class
 * and a layout name into a function that builds the object when it is called. The drums differ in
 * having one template for all three variants, and the second piano is the sound board.
 */
#include "instruments/keys/layout.h"
#include "instruments/keys/variants.h"
#include "instruments/screen/instrument_screen.h"
#include "instruments/sound_board/sound_board.h"

namespace chimewood {
namespace {

constexpr int kVariants = 3;

/// The template of a variant. `addExtras` fills in what the script has besides its keys.
template <class Script>
Prefab instrument(std::string_view variant, void (*addExtras)(Object&, Script&, const InstrumentLayout&) = nullptr) {
    // `variant` is a view that the template keeps, so its text must outlive the template, as the
    // string literals passed below do.
    return [variant, addExtras](Object& root) {
        const InstrumentLayout layout(variant);
        root.name = variant;
        auto& script = root.add<Script>();
        layout.addBackdrop(root);
        layout.loadKeys(script);
        layout.addKeys(root, script);
        // Extras come last because they may depend on what the keys loaded: `addTitle` counts the
        // clips to know how many titles to fetch.
        if (addExtras) addExtras(root, script, layout);
    };
}

void buildDrums(Object& root) {
    root.name = "drums";
    root.layer = Layer::Backdrop;
    root.add<SpriteRenderer>();
    auto& script = root.add<drumScript>();
    for (int drum = 0; drum < kVariants; ++drum) {
        const InstrumentLayout layout(fmt::format("drum{}", drum + 1));
        script.whichDrum = drum;  // It chooses the lists that are filled.
        layout.loadKeys(script);
        script.sprBG.push_back(sprite(layout.asset("backdrop")));
        // `layout` is copied because it ends with this pass of the loop. `script` is held by
        // reference, so it must still exist when the arrangement runs.
        script.arrangements.push_back([layout, &script](Object& drums) {
            layout.addAmbience(drums);
            layout.addKeys(drums, script);
        });
    }
    // The loop leaves it at 2. The screen sets the drum that is wanted once the template has been
    // instantiated.
    script.whichDrum = 0;
}

template <class Script>
void addPipes(Object& root, Script& script, const InstrumentLayout& layout) {
    // `PipeFlute` looks pipes up by key index, so the layout must list one for each key, in key
    // order.
    script.spRendrFlutePipe = layout.addParts(root, "pipes");
}

void addTitle(Object& root, Flute2Script& script, const InstrumentLayout& layout) {
    script.spRendrTitle = root.addChild("Title", {0, 1.45f}).add<SpriteRenderer>();
    // Hidden at first, as no colour has been played yet.
    script.spRendrTitle->setEnabled(false);
    // Titles are numbered from 1 but stored from 0, so title1 belongs to the first clip.
    for (int key = 1; key <= script.colorAudioClips.count(); ++key) {
        script.sprTitle.push_back(sprite(layout.asset(fmt::format("title{}", key))));
    }
}

void addMallet(Object& root, Xylophone3Script& script, const InstrumentLayout& layout) {
    // Takes the first part, so the layout must have at least one.
    script.spStick = layout.addParts(root, "mallet").front();
    script.spStick->object().localPosition = Xylophone3Script::kMalletRest;
}

void addStrings(Object& root, Harp3Script& script, const InstrumentLayout& layout) {
    script.spRendrHarpStrings = layout.addParts(root, "strings");
}

List<Sprite> faces(std::string_view type) {
    List<Sprite> found;
    // For "harp" this gives harp1, harp2 and harp3 as entries 0, 1 and 2, which matches the
    // zero-based variant.
    for (int i = 1; i <= kVariants; ++i) found.push_back(sprite(fmt::format("instruments/faces/{}{}", type, i)));
    return found;
}

void addVariantButton(Object& root, AllInstrumentController& screen, int variant) {
    SpriteRenderer& glow = kit::picture(root, "ui/glow", {}, uniform(1.6f));
    glow.color = kWhite.withAlpha(0.5f);
    glow.object().layer = Layer::Ui;

    // The button hangs on the glow and the lock on the button, so the controller moves all three
    // by placing the glow.
    Button& button = kit::pictureButton(glow.object(), fmt::format("Variant {}", variant + 1),
                                        kit::slabSprite(kit::Hue::Cream), {}, {1.08f, 1.12f}, {});
    Object& object = button.object();
    // The press passes the zero-based variant, although the object's name counts from 1: "Variant
    // 1" sends 0.
    button.onClick.add({object.add<InstuMainButtonController>(), &InstuMainButtonController::instrumentNo, variant});

    screen.sprtInstruChangeBtn.emplace_back(glow);
    screen.listInstruBtn.emplace_back(object);
    screen.listSubInstrumentLocks.emplace_back(
        kit::picture(object, "icons/lock", {0.36f, -0.36f}, uniform(0.45f)).object());
    // Both places are stored because the type is not known until the controller starts;
    // `changeInstrumentNo` then picks the row or the column.
    screen.sprtInstruBtnPosHorizontal.push_back(kit::gridCell(variant, kVariants, {1.25f, 0}, {0, 3.12f}));
    screen.sprtInstruBtnPosVerticle.push_back(kit::gridCell(variant, 1, {0, 1.3f}, {-6.1f, 1.3f}));
}

}  // namespace

void buildMusicalInstrument(Object& root) {
    addScreenView(root);
    addButtonBar(root);

    auto& screen = root.addChild("Instruments").add<AllInstrumentController>();
    for (int variant = 0; variant < kVariants; ++variant) addVariantButton(root, screen, variant);

    screen.sprtBtnPiano = faces("piano");
    screen.sprtBtnDrum = faces("drum");
    screen.sprtBtnFlute = faces("flute");
    screen.sprtBtnGuitar = faces("guitar");
    screen.sprtBtnSaxophone = faces("saxophone");
    screen.sprtBtnXylophone = faces("xylophone");
    screen.sprtBtnHarp = faces("harp");

    // One template serves all three drums, so it stands alone where the other types have a list
    // indexed by `instruNo`.
    screen.prefabDrum = buildDrums;
    screen.prefabFlute = {instrument<Flute1Script>("flute1", addPipes), instrument<Flute2Script>("flute2", addTitle),
                          instrument<Flute3Script>("flute3", addPipes)};
    screen.prefabGuitar = {instrument<Guitar1Script>("guitar1"), instrument<Guitar2Script>("guitar2"),
                           instrument<Guitar3Script>("guitar3")};
    screen.prefabHarp = {instrument<Harp1Script>("harp1"), instrument<Harp2Script>("harp2"),
                         instrument<Harp3Script>("harp3", addStrings)};
    // Entry 1 has no script from the key variants; `buildSoundBoard` makes a whole board with
    // panels of its own.
    screen.prefabPiano = {instrument<Piano1Script>("piano1"), buildSoundBoard, instrument<Piano3Script>("piano3")};
    screen.prefabSaxophone = {instrument<Saxophone1Script>("saxophone1"), instrument<Saxophone2Script>("saxophone2"),
                              instrument<Saxophone3Script>("saxophone3")};
    screen.prefabXylophone = {instrument<Xylophone1Script>("xylophone1"), instrument<Xylophone2Script>("xylophone2"),
                              instrument<Xylophone3Script>("xylophone3", addMallet)};
}

}  // namespace chimewood
