/*
 * Builds the scratching scene: a bay with swaying pictures, a board with a picture under a cover,
 * and four answer buttons. It fills the game's lists and hands it the picture, the cover and the
 * buttons; the game then sets sprites and labels for each question. Things and buttons are known
 * by list position alone, so the order of the pushes is what ties a picture to its name and sound.
 */
#include "minigames/scratch_and_guess/scratch_and_guess.h"

namespace chimewood {
namespace {

using kit::Hue;

// content/minigames/scratch_and_guess/things.recipe.lua makes the pictures and the sound of each.
constexpr std::array kThings{"Bee",        "Bell",  "Bird",   "Car",   "Clock",   "Drum",  "Guitar",
                             "Helicopter", "Phone", "Rocket", "Train", "Trumpet", "Violin"};
constexpr std::array kCovers{"sand", "waves", "leaves", "stars"};

constexpr Vec2 kBoard{0, 0.2f};
// Slightly larger than the 6 by 5 box that the game scales its pictures to. It serves both as the
// sheet's crop and as the touch area.
constexpr Rect kCover = Rect::around({}, {6.1f, 5.1f});

/// Shows and says what to do, until the first touch of the cover.
class RubbingHint : public Component {
    void onStart() override {
        // With the board at (0, 0.2), the two ends are (-1.6, 1.1) and (1.6, -0.3). `beginStroke`
        // hides the hand.
        HintHelperCS::instance->showTwoWayHandHint(kBoard + Vec2{-1.6f, 0.9f}, kBoard + Vec2{1.6f, -0.5f});
        SoundHelperCS::instance->playSound(clip("cove/start"));
    }
};

void buildStroke(Object& stroke) {
    stroke.name = "Stroke";
    auto& line = stroke.add<Line>();
    // At this width, six strokes side by side span the cover's height of 5.1.
    line.width = 0.85f;
    line.blend = Blend::Erase;
}

ScratchSpriteCS& addCover(Object& board) {
    // Strokes are made under the cover's parent. This extra level keeps them beside the cover in
    // one sheet, apart from the board's own pictures.
    Object& sheet = board.addChild("Sheet");
    sheet.sheet = Sheet::Kept;
    sheet.crop = kCover;

    Object& object = sheet.addChild("Cover");
    object.add<SpriteRenderer>();
    object.add<BoxCollider>(kCover);
    auto& cover = object.add<ScratchSpriteCS>();
    cover.LinePrefab = buildStroke;
    // Some five sweeps from side to side.
    cover.distanceThreshold = 28;
    for (const char* name : kCovers) cover.listScratchSprites.push_back(sprite(fmt::format("cove/cover/{}", name)));
    return cover;
}

void addAnswer(Object& answers, ScratchGuessCS& game, int index) {
    const kit::ButtonStyle style{
        .at = kit::gridCell(index, 2, {10.1f, 2.62f}, {0, 1.2f}), .size = {2.6f, 2.45f}, .hue = Hue::Purple};
    Button& button = kit::slabButton(answers, "Answer", style, {game, &ScratchGuessCS::selectAnswer, index});
    Object& face = kit::face(button).object();
    Object& plate = kit::plate(face, kit::kCream, {0, 0.3f}, {2.2f, 1.5f}).object();
    // The three lists grow together, so `index` means the same button in them and in the call to
    // `selectAnswer`.
    game.listOfButton.emplace_back(button);
    game.listOfButtonIcon.emplace_back(kit::picture(plate, Sprite()));
    game.listOfButtonText.emplace_back(kit::label(face, "", {0, -0.74f}, 0.46f, 2.2f));
}

void addCove(Object& root) {
    Object& cove = kit::backdrop(root, "cove/backdrop", kit::Ambience::Clouds);
    kit::sway(kit::bob(kit::picture(cove, "cove/ship", {4.9f, 0.1f}).object(), 0.04f), 3);
    kit::sway(kit::picture(cove, "cove/palm", {-5.9f, -1.5f}).object(), 1.5f, 4.4f);
    kit::sway(kit::picture(cove, "cove/crab", {-4.4f, -2.5f}).object(), 8, 1.4f);
}

void buildContent(Object& root) {
    addCove(root);

    auto& game = root.add<ScratchGuessCS>();
    // Each thing adds one entry to all four lists, so one number finds its pictures and its sound.
    // The text on a button comes from the clip's short name.
    for (const char* thing : kThings) {
        game.listOfGuessSprite.push_back(sprite(fmt::format("cove/still/{}", thing)));
        game.listOfGuessAnimSprite.push_back(sprite(fmt::format("cove/sounding/{}", thing)));
        game.listOfGuessIcon.push_back(sprite(fmt::format("cove/small/{}", thing)));
        game.sndObj.push_back(clip(fmt::format("cove/{}", thing)));
    }
    game.normalSprite = kit::slabSprite(Hue::Purple);
    game.rightSprite = kit::slabSprite(Hue::Green);
    game.wrongSprite = kit::slabSprite(Hue::Red);
    game.ScrachSound = clip("cove/scratch");

    Object& board = kit::picture(root, "cove/canvas", kBoard).object();
    game.guessObj = kit::picture(board, Sprite());
    game.scratchSprite = addCover(board);
    kit::picture(board, "cove/frame");
    board.add<RubbingHint>();

    Object& answers = root.addChild("Answers");
    answers.layer = Layer::Ui;
    for (int i = 0; i < 4; ++i) addAnswer(answers, game, i);
}

}  // namespace

void buildScratchAndGuess(Object& root) {
    buildActivity(root, buildContent);
}

}  // namespace chimewood
