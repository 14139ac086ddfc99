/*
 * Checks web requests against a server on this machine, and how storage references become
 * addresses. A request is started through a client, its answer travels through the mailbox, and
 * nothing in the request changes until the test delivers the mail on its own thread. The tests
 * therefore poll by delivering, then compare result, body and error.
 */
#include "desktop/services/web_client.h"

#include <gmock/gmock.h>

#include "desktop/services/web_storage.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"

namespace chimewood::desktop {
namespace {

using namespace std::chrono_literals;
using platform::WebRequest;
using Result = WebRequest::Result;

struct WebClientTest : testing::Test {
    // The client is a temporary and is gone once get returns, so the request has to finish without
    // it. The first check holds even for addresses that fail at once: a caller gets the request
    // before its answer. The limit of 100 bytes is what the body of 101 in the failure test
    // exceeds.
    WebRequest fetch(const std::string& url, WebLimits limits = {.maxBytes = 100}) {
        const auto request = WebClient(*downloader, mailbox, limits).get(url);
        EXPECT_FALSE(request->done());
        EXPECT_TRUE(test::pollUntil([&] { mailbox.deliver(); }, [&] { return request->done(); }));
        return *request;
    }

    test::LoopbackServer server;
    Mailbox mailbox;
    // Declared last and so destroyed first, while the mailbox and the server still exist. It is
    // optional so that a test can end it early.
    std::optional<Downloader> downloader{std::in_place};
};

TEST_F(WebClientTest, TellsSuccessFromEachKindOfFailure) {
    const test::TempDir dir;
    test::writeFile(dir / "secret", "secret");
    // The file does exist, so the connection error shows that file addresses are refused, both
    // when asked for directly and when reached by a redirect.
    const std::string secret = "file://" + (dir / "secret").string();
    server.serve("/", "front");
    server.serve("/busy", "later", 503);
    server.serve("/large", std::string(101, 'x'));
    server.serveCutShort("/cut", "half of it");
    server.redirect("/moved", server.url("/"));
    server.redirect("/trap", secret);
    server.redirect("/loop", server.url("/loop"));

    // An answer with a bad status is a protocol error; one that is too long, cut short or led
    // astray is a connection error. A failure hands over no body, not even the half that arrived.
    const std::tuple<std::string, Result, std::string> cases[] = {
        {server.url("/"), Result::Success, "front"},
        {server.host(), Result::Success, "front"},
        {server.url("/moved"), Result::Success, "front"},
        {server.url("/absent"), Result::ProtocolError, ""},
        {server.url("/busy"), Result::ProtocolError, ""},
        {server.url("/large"), Result::ConnectionError, ""},
        {server.url("/cut"), Result::ConnectionError, ""},
        {server.url("/trap"), Result::ConnectionError, ""},
        {server.url("/loop"), Result::ConnectionError, ""},
        {secret, Result::ConnectionError, ""},
        {"", Result::ConnectionError, ""},
    };
    for (const auto& [url, result, body] : cases) {
        SCOPED_TRACE(url);
        const WebRequest answer = fetch(url);
        EXPECT_EQ(answer.result, result);
        EXPECT_EQ(answer.body, body);
        EXPECT_EQ(answer.error.empty(), result == Result::Success);
    }
}

TEST_F(WebClientTest, AServerThatStallsIsAConnectionError) {
    server.serveHeld("/slow", "body");
    EXPECT_EQ(fetch(server.url("/slow"), {.time = 50ms}).result, Result::ConnectionError);
}

TEST_F(WebClientTest, NothingIsSentWhileOffline) {
    downloader->setOffline(true);
    EXPECT_EQ(fetch(server.url("/")).result, Result::ConnectionError);
    // The failed result alone would not prove that the server was left in peace, so its own list
    // of requests is checked.
    EXPECT_THAT(server.requests(), testing::IsEmpty());
}

TEST_F(WebClientTest, ClosingDoesNotWaitForRequestsInFlight) {
    server.serveHeld("/slow", "body");
    const auto request = WebClient(*downloader, mailbox).get(server.url("/slow"));
    // Waits until the request has reached the server; otherwise the downloader might be closed
    // before anything was in flight.
    ASSERT_TRUE(test::pollUntil([] {}, [&] { return !server.requests().empty(); }));

    downloader.reset();
    // Delivering after the close shows that no late answer was left in the mailbox for the
    // request.
    mailbox.deliver();
    EXPECT_FALSE(request->done());
}

TEST(WebStorageTest, TurnsABucketAndAPathIntoAnAddress) {
    // The space and the question mark are escaped, as a bare question mark would begin a query. An
    // empty path, bucket or endpoint gives no address but an error.
    const std::tuple<std::string, platform::StorageReference, std::string> cases[] = {
        {"https://files.example",
         {"bucket://toys/", "all apps?.json"},
         "https://files.example/toys/all%20apps%3F.json"},
        {"https://files.example", {"bucket://toys/", ""}, ""},
        {"https://files.example", {"", "apps.json"}, ""},
        {"", {"bucket://toys/", "apps.json"}, ""},
    };
    for (const auto& [endpoint, file, url] : cases) {
        Mailbox mailbox;
        std::optional<platform::DownloadAddress> address;
        WebStorage(endpoint, mailbox).findDownloadAddress(file, [&](const auto& found) { address = found; });
        mailbox.deliver();
        // The callback is owed an answer in the failing cases too, so an address object must have
        // arrived even where its url is empty.
        ASSERT_TRUE(address);
        EXPECT_EQ(address->url, url);
        EXPECT_NE(address->error.empty(), url.empty());
    }
}

}  // namespace
}  // namespace chimewood::desktop
