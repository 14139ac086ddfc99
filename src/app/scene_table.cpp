/*
 * Pairs the name of each scene with the function that builds it, as the one table that the
 * engine's scene type is filled from. The builders come from the creative, instrument, minigame
 * and shell headers, and are only named here, not called. A new scene needs its header above and a
 * row below.
 */
#include "app/scene_table.h"

#include "core/core.h"
#include "creative/colouring/scene.h"
#include "creative/dress_up/scenes.h"
#include "instruments/screen/instrument_screen.h"
#include "instruments/sound_pages/sound_pages.h"
#include "minigames/animal_home/animal_home.h"
#include "minigames/big_to_small/big_to_small.h"
#include "minigames/collect_notes/collect_notes.h"
#include "minigames/collect_objects/collect_objects.h"
#include "minigames/connect_dots/connect_dots.h"
#include "minigames/match_the_animal/match_the_animal.h"
#include "minigames/memory_cards/memory_cards.h"
#include "minigames/mix_and_match/mix_and_match.h"
#include "minigames/note_composer/note_composer.h"
#include "minigames/piano_tiles/piano_tiles.h"
#include "minigames/scratch_and_guess/scratch_and_guess.h"
#include "minigames/shape_sorting/shape_sorting.h"
#include "minigames/spot_the_difference/spot_the_difference.h"
#include "minigames/swap_bell/swap_bell.h"
#include "minigames/whack_a_mole/whack_a_mole.h"
#include "shell/screens/level_screen.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/page_menus.h"
#include "shell/screens/start_up.h"

namespace chimewood {

// The strings are keys, and several differ from their builders: "MusicalNotes" leads to
// `buildNoteComposer`, "CardMatch" to `buildMemoryCards` and "AnimalIdentify" to
// `buildAnimalHome`. Renaming a builder therefore gives no reason to rename its key. "Boot" has to
// stay equal to `kFirstScene` in the header, since nothing ties the two together at compile time.
// The loading scene takes its key from `LoadingNextScene::kSceneName`, so that row follows a
// change of the constant by itself.
SceneTable sceneTable() {
    return {
        {"Boot", buildBootScreen},
        {"SplashScreen", buildSplashScreen},
        {"LanguageSelection", buildLanguageSelection},
        {"MainScreen", buildMainScreen},
        {"LevelScreen", buildLevelScreen},
        {LoadingNextScene::kSceneName, buildLoadingPlayarea},
        {"Dressup", buildDressup},
        {"DressupGirl", buildDressupGirl},
        {"DressupBoy", buildDressupBoy},
        {"SubLevelSounds", buildSubLevelSounds},
        {"SubLevelTapToFill", buildSubLevelTapToFill},
        {"SubLevelFreeHand", buildSubLevelFreeHand},
        {"SubScreenFindDifference", buildSubScreenFindDifference},
        {"FindTheDifference", buildSpotTheDifference},
        {"PianoTiles", buildPianoTiles},
        {"MusicalNotes", buildNoteComposer},
        {"MusicalInstrument", buildMusicalInstrument},
        {"AnimalIdentify", buildAnimalHome},
        {"BigToSmallSort", buildBigToSmall},
        {"SoundLevel", buildSoundLevel},
        {"CollectObjects", buildCollectObjects},
        {"ColoringPage", buildColoringPage},
        {"ColoringFreeHand", buildColoringFreeHand},
        {"CollectMusicalNotes", buildCollectNotes},
        {"CardMatch", buildMemoryCards},
        {"MixAndMatch", buildMixAndMatch},
        {"ScratchGuess", buildScratchAndGuess},
        {"SwapBell", buildSwapBell},
        {"ConnectDots", buildConnectDots},
        {"WhackAMoleScene", buildWhackAMole},
        {"ShapeSorting", buildShapeSorting},
        {"MatchTheAnimal", buildMatchTheAnimal},
    };
}

}  // namespace chimewood
