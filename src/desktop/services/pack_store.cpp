/*
 * Finds a content pack by name, first among the installed packs, then among the downloads, and at
 * last on the web. The caller gets a request object at once; for a download it is filled in later,
 * through the mailbox. Checking and saving happen on the downloader's thread, while mounting and
 * changes to the request happen at delivery. The request is also the sign of interest: once the
 * caller lets go of it, the download is dropped.
 */
#include "desktop/services/pack_store.h"

#include <array>

#include <zip.h>

#include "desktop/services/addresses.h"
#include "desktop/services/files.h"

namespace chimewood::desktop {
namespace {

namespace fs = std::filesystem;
using platform::PackRequest;

constexpr std::size_t kMaxPackBytes = 128 << 20;
// A limit of its own, since a zip file within the download limit can unpack to many times its
// size.
constexpr std::int64_t kMaxUnpackedBytes = 512 << 20;
constexpr std::chrono::minutes kTimeLimit{30};

const PackRequest kAvailable{PackRequest::Status::Available, 1};

PackRequest failure(std::string error) {
    return {.status = PackRequest::Status::Failed, .error = std::move(error)};
}

bool isFile(const fs::path& path) {
    // With an error code the test does not throw, and a path that cannot be read counts as no
    // file.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

/// Whether `bytes` are a zip file with something in it. Every entry is read to its end, which tests its checksum.
bool isSoundZip(std::string_view bytes) {
    // The 0 leaves the bytes with the caller, so they must outlive the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    if (source == nullptr) return false;
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open_from_source(source, ZIP_RDONLY, nullptr),
                                                                 zip_discard);
    if (!archive) {
        // An archive that opens takes over the source; after a failure it is still ours to free.
        zip_source_free(source);
        return false;
    }

    const zip_int64_t entries = zip_get_num_entries(archive.get(), 0);
    std::int64_t unpacked = 0;
    std::array<char, 1 << 16> buffer;
    for (zip_int64_t index = 0; index < entries; ++index) {
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive.get(), index, 0),
                                                                       zip_fclose);
        if (!entry) return false;
        while (const zip_int64_t count = zip_fread(entry.get(), buffer.data(), buffer.size())) {
            unpacked += count;
            // A negative count is a read error, which includes a wrong checksum at the end of an
            // entry. The total runs over all entries, so many moderate ones can reach the limit
            // together.
            if (count < 0 || unpacked > kMaxUnpackedBytes) return false;
        }
    }
    // An archive without entries passes the loop untouched and is refused here.
    return entries > 0;
}

/// Checks a finished download and moves it into place. Answers what went wrong, if anything.
std::string keep(const platform::WebRequest& download, const fs::path& file) {
    // The cheap test comes first, and nothing is written until the zip has been read through, so a
    // damaged download never reaches the folder that `request` searches.
    if (download.failed()) return download.error;
    if (!isSoundZip(download.body)) return "Damaged pack";
    const std::error_code error = writeAtomically(file, download.body);
    return error ? error.message() : "";
}

}  // namespace

std::shared_ptr<const PackRequest> PackStore::request(const std::string& name) {
    // The suffix is added before the check, so an empty name becomes ".zip" and is refused for its
    // leading dot.
    const std::string fileName = name + ".zip";
    const auto request = std::make_shared<PackRequest>();
    if (!isPlainFileName(fileName)) {
        *request = failure("Invalid pack name");
    } else if (isFile(options_.installedDir / fileName)) {
        *request = mount(options_.installedDir / fileName);
    } else if (isFile(options_.downloadDir / fileName)) {
        *request = mount(options_.downloadDir / fileName);
    } else if (options_.url.empty()) {
        *request = failure("No download address");
    } else {
        download(fileName, request);
    }
    return request;
}

void PackStore::download(const std::string& fileName, const std::weak_ptr<PackRequest>& request) {
    // Runs on the downloader's thread, so it only posts. The request is changed at delivery, and
    // only if someone still holds it.
    const auto onProgress = [&mailbox = mailbox_, request](float progress) {
        mailbox.post([request, progress] {
            if (const auto held = request.lock()) held->progress = progress;
        });
    };
    const auto onDone = [this, &mailbox = mailbox_, request,
                         file = options_.downloadDir / fileName](const platform::WebRequest& download) {
        // `keep` runs here, on the downloader's thread, as the capture is made; the body of the
        // lambda runs at delivery. Reading and saving a large pack thus does not hold up a frame,
        // and `mounted_` is touched only outside the downloader's thread.
        mailbox.post([this, request, file, error = keep(download, file)] {
            // If the request is gone by now, the saved file stays, and the next request for this
            // pack finds it in the download folder.
            if (const auto held = request.lock()) *held = error.empty() ? mount(file) : failure(error);
        });
    };
    // The weak request serves as `wantedBy`. A strong one would keep the download wanted for ever.
    downloader_.start({joinUrl(options_.url, fileName), kMaxPackBytes, kTimeLimit, request, onProgress, onDone});
}

PackRequest PackStore::mount(const fs::path& file) {
    // Two requests for one pack may both download it; the second finds it mounted here and
    // succeeds without a second mount.
    if (mounted_.contains(file)) return kAvailable;
    try {
        options_.mount(file);
    } catch (const std::exception& error) {
        // Whatever it is, it is no pack: the next request downloads it afresh. What was installed is not ours to
        // remove.
        std::error_code ignored;
        // Rebuilding the path from the download folder tells a downloaded pack from an installed
        // one.
        if (file == options_.downloadDir / file.filename()) fs::remove(file, ignored);
        return failure(error.what());
    }
    // Reached only when the mount did not throw, so a failed pack can be tried again.
    mounted_.insert(file);
    return kAvailable;
}

}  // namespace chimewood::desktop
