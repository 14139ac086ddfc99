/*
 * Runs a PackStore against a loopback server and temporary folders, through installed, downloaded,
 * damaged and kept packs. A request moves on as the mailbox is delivered, so the tests poll with
 * runUntil, which delivers on each turn. The mount callback takes a file only if its bytes equal
 * the made pack, and counts each success, which shows how often a pack was really mounted.
 */
#include "desktop/services/pack_store.h"

#include <gmock/gmock.h>
#include <zip.h>

#include "support/loopback_server.h"
#include "support/temp_dir.h"

namespace chimewood::desktop {
namespace {

using platform::PackRequest;
using testing::ElementsAre;
using testing::IsEmpty;

/// A zip file of one entry, stored as it is, so that its middle is that entry's contents.
std::string makePack() {
    const test::TempDir dir;
    const std::string contents(100'000, 'x');
    zip_t* archive = zip_open((dir / "pack.zip").c_str(), ZIP_CREATE, nullptr);
    zip_file_add(archive, "picture", zip_source_buffer(archive, contents.data(), contents.size(), 0), 0);
    zip_set_file_compression(archive, 0, ZIP_CM_STORE, 0);
    // The buffer source only points at `contents`, which is read when zip_close writes the
    // archive, so the string must live until then.
    zip_close(archive);
    return test::readFile(dir / "pack.zip");
}

struct PackStoreTest : testing::Test {
    PackStore makeStore() {
        const auto mount = [this](const std::filesystem::path& file) {
            if (test::readFile(file) != pack) throw std::runtime_error("not our pack");
            ++mounts;
        };
        return {{dir / "installed", dir / "downloads", server.url("/packs"), mount}, downloader, mailbox};
    }

    bool runUntil(const std::function<bool()>& done) {
        return test::pollUntil([this] { mailbox.deliver(); }, done);
    }

    PackRequest::Status fetch(const std::string& name) {
        const auto request = store.request(name);
        // ASSERT needs a function that returns void, so after a timeout this records the failure
        // and still returns the status reached.
        EXPECT_TRUE(runUntil([&] { return request->done(); }));
        return request->status;
    }

    const std::string pack = makePack();
    int mounts = 0;
    test::TempDir dir;
    test::LoopbackServer server;
    Mailbox mailbox;
    Downloader downloader;
    // Comes last because makeStore() uses the members above, which are built in the order they are
    // declared.
    PackStore store = makeStore();
};

TEST_F(PackStoreTest, AnInstalledPackIsAvailableAtOnce) {
    test::writeFile(dir / "installed/Zoo.zip", pack);
    EXPECT_EQ(store.request("Zoo")->status, PackRequest::Status::Available);
    // The path leads to the very file written above, yet a name that climbs out of its folder
    // fails.
    EXPECT_EQ(store.request("../installed/Zoo")->status, PackRequest::Status::Failed);
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(PackStoreTest, AMissingPackIsDownloadedOnceWithTrueProgress) {
    server.serveHeld("/packs/Zoo.zip", pack);
    const auto request = store.request("Zoo");
    // The held reply stops about half way until release(), so progress rests near 0.5.
    ASSERT_TRUE(runUntil([&] { return request->progress > 0.499f; }));
    EXPECT_NEAR(request->progress, 0.5f, 0.001f);
    EXPECT_THAT(dir.files(), IsEmpty());

    server.release();
    ASSERT_TRUE(runUntil([&] { return request->done(); }));
    EXPECT_EQ(request->status, PackRequest::Status::Available);
    EXPECT_EQ(fetch("Zoo"), PackRequest::Status::Available);
    EXPECT_EQ(mounts, 1);

    // A new store finds the kept download and mounts it again, which makes two mounts but still
    // one request to the server.
    EXPECT_EQ(makeStore().request("Zoo")->status, PackRequest::Status::Available) << "in the next run";
    EXPECT_EQ(mounts, 2);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(PackStoreTest, AFailedDownloadLeavesNothingBehind) {
    std::string flipped = pack;
    // One changed byte leaves the length and the zip directory as they were, so neither would give
    // the damage away.
    flipped[pack.size() / 2] = 'y';
    server.serveCutShort("/packs/Cut.zip", pack);
    server.serve("/packs/Page.zip", "<html>Please sign in</html>");
    server.serve("/packs/Empty.zip", "");
    server.serve("/packs/Flipped.zip", flipped);

    for (const auto& [name, error] : {std::pair{"Absent", "404"},
                                      {"Cut", "partial"},
                                      {"Page", "Damaged"},
                                      {"Empty", "Damaged"},
                                      {"Flipped", "Damaged"}}) {
        SCOPED_TRACE(name);
        const auto request = store.request(name);
        ASSERT_TRUE(runUntil([&] { return request->done(); }));
        EXPECT_EQ(request->status, PackRequest::Status::Failed);
        EXPECT_THAT(request->error, testing::HasSubstr(error));
        EXPECT_THAT(dir.files(), IsEmpty());
    }
}

TEST_F(PackStoreTest, AKeptFileThatIsNoPackIsDownloadedAfresh) {
    test::writeFile(dir / "downloads/Zoo.zip", "rotten");
    server.serve("/packs/Zoo.zip", pack);
    // The first request fails on the rotten file, and the second fetches the served pack, which
    // ends up under the same name.
    EXPECT_EQ(fetch("Zoo"), PackRequest::Status::Failed);
    EXPECT_EQ(fetch("Zoo"), PackRequest::Status::Available);
    EXPECT_THAT(dir.files(), ElementsAre("downloads/Zoo.zip"));
}

}  // namespace
}  // namespace chimewood::desktop
