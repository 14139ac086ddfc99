/*
 * Checks how a scene's templates are loaded behind the overlay, and how preloaded templates are
 * spawned and released. `launchWith` puts a loader with the given templates into the next scene
 * and goes there by a real launch, so the overlay is up while they are built. `noting` makes
 * templates that record their building in `built`, which gives both the order and whether the
 * overlay still covered them.
 */
#include "shell/loader/content_loader.h"

#include "shell/activity_fixture.h"

namespace chimewood::test {
namespace {

using testing::ElementsAre;

class ContentLoader : public ActivityFixture {
protected:
    /// Opens a scene that holds these templates, behind the loading overlay.
    void launchWith(const List<Prefab>& templates) {
        // The list is captured by value because `buildScene` is kept after this call returns and
        // would be run again by a reload.
        buildScene = [templates](Object& root) {
            addButtonBar(root);
            auto& loader = root.addChild("Loader").add<AddressableObjectsLoader>();
            for (const Prefab& prefab : templates) loader.levelPrefabs.push_back(referTo("piece", prefab));
        };
        LoadingNextScene::launch("SwapBell");
        EXPECT_EQ(destination(), "SwapBell");
        EXPECT_FALSE(LoadingNextScene::instance);
    }

    Prefab noting(std::string name) {
        return [this, name](Object&) { built.push_back(name + (LoadingNextScene::instance ? " covered" : "")); };
    }

    List<std::string> built;
};

TEST_F(ContentLoader, LiftsTheOverlayAfterTheLastTemplate) {
    launchWith({noting("a"), noting("b"), noting("c")});
    EXPECT_THAT(built, ElementsAre("a covered", "b covered", "c covered"));
    EXPECT_EQ(std::ranges::count(player.events().log, "Prefab not preloaded: piece"), 3);
}

TEST_F(ContentLoader, LiftsTheOverlayForAnEmptyList) {
    launchWith({});
}

TEST_F(ContentLoader, AFailedLoadStillLiftsTheOverlayAndBackWorks) {
    // The missing picture and the null template both log a failed load, yet one fault is expected
    // for the two. The third template is still built, so a failure does not end the loading.
    player.expectedFaults = 1;
    launchWith({[](Object& root) { kit::picture(root, "no/such/picture"); }, nullptr, noting("last")});
    EXPECT_EQ(std::ranges::count(player.events().log, "Prefab failed to load: piece"), 2);
    EXPECT_THAT(built, ElementsAre("last covered"));

    player.tap("Back");
    player.tap("Yes");
    EXPECT_EQ(destination(), "LevelScreen");
}

TEST_F(ContentLoader, ContentStartsAfterTheBarAndInTheFrameOfTheLoad) {
    struct Game : Component {
        void onStart() override { DataManager::instance->disableTouch(); }
    };
    buildScene = [](Object& root) { buildActivity(root, [](Object& content) { content.add<Game>(); }); };
    // Loaded directly and stepped once, since `enter` would let 0.1 s pass and hide a late start.
    // Touch being off after that step shows that the content has started and that the bar did not
    // switch touch on again after it.
    scenes::load("SwapBell");
    player.step();
    EXPECT_FALSE(data().TouchedEnabled);
}

TEST_F(ContentLoader, TheCacheKeepsNoPictureOfASceneThatHasGone) {
    // A weak pointer watches the picture without keeping it alive.
    std::weak_ptr<const Picture> picture;
    launchWith({[&](Object& root) { picture = kit::picture(root, "celebration/title").sprite.shared(); }});
    EXPECT_FALSE(picture.expired());
    enter("LevelScreen", DataManager::kMainMenu);
    EXPECT_TRUE(player.waitUntil([&] { return picture.expired(); }));
}

TEST_F(ContentLoader, PreloadedTemplatesSpawnUntilTheyAreReleased) {
    const TemplateReference reference = referTo("piece", noting("a"));
    provider().Preload(reference);
    // Loading takes until the next step. A spawn before that gives nothing and logs why, and does
    // not wait.
    EXPECT_FALSE(provider().SpawnPrefab(reference));
    EXPECT_TRUE(player.logged("Prefab still loading: piece"));

    player.step();
    const Ref<Object> spawned = provider().SpawnPrefab(reference);
    EXPECT_TRUE(spawned);
    EXPECT_FALSE(provider().SpawnPrefab(referTo("piece", noting("a")))) << "another reference is another key";

    // Releasing takes the spawned object away too, so nobody may hold on to one past this call.
    provider().ReleaseAllPrefabHandles();
    EXPECT_FALSE(spawned);
    EXPECT_FALSE(provider().SpawnPrefab(reference));
}

}  // namespace
}  // namespace chimewood::test
