/*
 * Lays out the pond: thirteen spots with lily pads, a time bar and a jar, and hands them to the
 * manager with the note prefab and the settings of the round. The bar starts above its resting
 * place and the jar to the right of its own, and the manager slides both in. Spots and jar places
 * are found by index later, so the order in which they are added here matters.
 */
#include "minigames/collect_notes/collect_notes.h"

namespace chimewood {
namespace {

using Game = NotesManagerScript;

// Should be a multiple of `kSecondsPerSegment`, so that the bar has a segment for each step: 60 /
// 5 gives 12.
constexpr int kSeconds = 60;

/// In three rows from the back, leaving room for the jar.
constexpr std::array<Vec2, 13> kSpots{{
    {-2.3f, 1.15f},
    {1.5f, 1.15f},
    {-5.1f, -0.25f},
    {-3.3f, -0.35f},
    {-1.3f, -0.3f},
    {0.65f, -0.35f},
    {5.3f, -0.2f},
    {-5.85f, -1.85f},
    {-4.15f, -1.95f},
    {-2.5f, -1.85f},
    {-0.85f, -1.95f},
    {0.8f, -1.85f},
    {5.65f, -1.85f},
}};

void buildNote(Object& root) {
    root.name = "Note";
    root.add<SpriteRenderer>();
    root.add<NotesScript>();
    kit::sway(root, 9, 1.6f);
}

void addTimeBar(Object& root, Game& game) {
    game.prgsBar = root.addChild("Time bar", Game::kBarRest + Vec2{0, 3});
    game.prgsBar->layer = Layer::Ui;
    game.prgsFillImgs =
        kit::segmentBar(game.prgsBar, {2.5f, 0}, {4.5f, 0.54f}, kSeconds / Game::kSecondsPerSegment).segments;
    kit::sway(kit::picture(game.prgsBar, "pond/hourglass", {-0.05f, -0.02f}).object(), 10, 2);
}

void addJar(Object& root, Game& game) {
    game.jar = root.addChild("Jar", Game::kJarRest + Vec2{8, 0});
    // The jar's resting place is subtracted because the glass is its child. Once the jar has slid
    // in, the glass stands 0.35 above `kInJar`.
    Object& glass = game.jar->addChild("Glass", Game::kInJar - Game::kJarRest + Vec2{0, 0.35f});
    // A collected note is drawn between the back and the front of the glass, and so appears to be
    // inside it.
    kit::picture(glass, "pond/jar_back").object().order = Game::kCollectedOrder - 1;
    kit::picture(glass, "pond/jar_front").object().order = Game::kCollectedOrder + 1;

    // They pile up from the bottom.
    game.posJarNotes.emplace_back(glass);
    // The rows hold 4 + 3 + 4 + 3 = 14 notes, as many as `kNotesKeptInJar`; change the two
    // together. They lie at -0.8, -0.32, 0.16 and 0.64.
    float y = -0.8f;
    for (const int count : {4, 3, 4, 3}) {
        for (int i = 0; i < count; ++i) {
            game.posJarNotes.emplace_back(glass.addChild("Place", kit::gridCell(i, count, {0.52f, 0}, {0, y})));
        }
        y += 0.48f;
    }
}

void buildContent(Object& root) {
    kit::backdrop(root, "pond/backdrop", kit::Ambience::Sparkles);

    auto& game = root.add<Game>();
    game.sprtNotes = {sprite("pond/note1"), sprite("pond/note2"), sprite("pond/note3")};
    game.prefabNote = buildNote;
    // Five notes wait at a time, as the manager counts from 0 up to and including this number.
    game.totalNotesDisplayNo = 4;
    game.TimeLeft = kSeconds;
    for (const Vec2 at : kSpots) {
        Object& spot = root.addChild("Spot", at);
        SpriteRenderer& pad = kit::picture(spot, "pond/pad", {0, -0.68f});
        // The count is read before the spot is added, so the second pad, the fourth and so on are
        // mirrored.
        pad.flipX = game.AllNotesPos.count() % 2 == 1;
        kit::bob(pad.object(), 0.03f, 3);
        game.AllNotesPos.emplace_back(spot);
    }
    addTimeBar(root, game);
    addJar(root, game);
}

}  // namespace

void buildCollectNotes(Object& root) {
    buildActivity(root, buildContent);
}

}  // namespace chimewood
