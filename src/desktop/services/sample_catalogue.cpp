/*
 * Answers web requests and storage lookups from packed sample files. A lookup turns the ending of
 * a file name into an address under `kSite`, and a later `get` of that address maps it back to a
 * file under `kAssetFolder`. Both methods hand over their results through the mailbox instead of
 * at once.
 */
#include "desktop/services/sample_catalogue.h"

#include "engine/assets.h"
#include "platform/settings.h"

namespace chimewood::desktop {
namespace {

using platform::WebRequest;

// As in content/more_apps/samples.recipe.lua.
constexpr std::string_view kSite = "https://samples.example.com/";
constexpr std::string_view kAssetFolder = "more_apps/samples/";
constexpr std::string_view kOwnPackage = "@PACKAGE@";

/// A sample by its path on the site, which for an icon ends in the size that is wanted: "farm=s200".
std::string readSample(std::string_view path) {
    // "farm=s200" reads "more_apps/samples/farm". Without a '=' the whole path is kept, and an
    // unknown name is a fault.
    std::string bytes = fileAsset(std::string(kAssetFolder).append(path.substr(0, path.find('='))));
    for (auto at = bytes.find(kOwnPackage); at != std::string::npos; at = bytes.find(kOwnPackage, at + 1)) {
        bytes.replace(at, kOwnPackage.size(), platform::settings::kPackageName);
    }
    return bytes;
}

WebRequest answerTo(std::string_view url) {
    if (url == platform::settings::kProbeHost) return {.result = WebRequest::Result::Success};
    // The probe has to be matched whole before this test, which refuses whatever lies outside the
    // site.
    if (!url.starts_with(kSite)) return {WebRequest::Result::ConnectionError, "No publisher is configured"};
    return {.result = WebRequest::Result::Success, .body = readSample(url.substr(kSite.size()))};
}

}  // namespace

std::shared_ptr<const WebRequest> SampleCatalogue::get(const std::string& url) {
    auto request = std::make_shared<WebRequest>();
    // The offline state counts at the time of the call, so a later switch leaves posted answers as
    // they are.
    const auto answer = offline_ ? WebRequest{WebRequest::Result::ConnectionError, "No network"} : answerTo(url);
    mailbox_.post([request, answer] { *request = answer; });
    return request;
}

void SampleCatalogue::findDownloadAddress(const platform::StorageReference& file,
                                          std::function<void(const platform::DownloadAddress&)> done) {
    platform::DownloadAddress address;
    // Only the ending matters, and the bucket is not looked at.
    if (file.path.ends_with("_all_apps.json")) {
        address.url = std::string(kSite) + "catalogue";
    } else if (file.path.ends_with("_more_apps.json")) {
        address.url = std::string(kSite) + "account";
    } else {
        address.error = "There is no such sample";
    }
    mailbox_.post([done = std::move(done), address] { done(address); });
}

}  // namespace chimewood::desktop
