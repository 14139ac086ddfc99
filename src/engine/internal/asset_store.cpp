/*
 * Loads pictures and sounds by name and shares one copy of each while it is in use. A picture is
 * fetched at once, while a sound starts with its shape and a function that decodes it. With
 * `decodeAhead`, a thread takes new sounds from a queue guarded by `queueMutex_` and asks for
 * their samples early.
 */
#include "engine/internal/asset_store.h"

#include <utility>

#include "engine/fault.h"

namespace chimewood {
namespace {

template <class Entries>
auto reuse(Entries& entries, std::string_view name) -> decltype(entries.begin()->second.asset) {
    const auto found = entries.find(name);
    if (found == entries.end()) return nullptr;
    // Handing the asset out again restarts its grace period.
    found->second.idle = false;
    return found->second.asset;
}

template <class Entries>
void dropIdle(Entries& entries) {
    for (auto it = entries.begin(); it != entries.end();) {
        // A count of one means that only the store's own entry still holds the asset.
        const bool unused = it->second.asset.use_count() == 1;
        const bool wasIdle = std::exchange(it->second.idle, unused);
        // Two calls in a row must find it unused: the first marks it idle, the second erases it.
        it = unused && wasIdle ? entries.erase(it) : std::next(it);
    }
}

}  // namespace

AssetStore::AssetStore(const AssetSource& source, bool decodeAhead, std::function<void(const Sprite&)> onNewPicture)
    : source_(source), onNewPicture_(std::move(onNewPicture)) {
    // Started in the body, when the queue and its lock exist. As the last member, the thread is
    // stopped and joined before they are destroyed.
    if (decodeAhead) decoder_ = std::jthread([this](const std::stop_token& stop) { decodeQueued(stop); });
}

Sprite AssetStore::sprite(std::string_view name) {
    if (auto known = reuse(pictures_, name)) return Sprite(std::move(known));
    std::optional<Picture> found = source_.findPicture(name);
    if (!found) fault("unknown picture \"" + std::string(name) + '"');
    Sprite loaded(std::make_shared<const Picture>(std::move(*found)));
    pictures_.emplace(name, Entry<Picture>{loaded.shared()});
    if (onNewPicture_) onNewPicture_(loaded);
    return loaded;
}

Clip AssetStore::clip(std::string_view name) {
    if (auto known = reuse(sounds_, name)) return Clip(std::move(known));
    const auto shape = source_.findSound(name);
    if (!shape) fault("unknown sound \"" + std::string(name) + '"');
    auto sound =
        std::make_shared<const Sound>(std::string(name), shape->frames, shape->channels,
                                      [&source = source_, key = std::string(name)] { return source.decodeSound(key); });
    sounds_.emplace(name, Entry<Sound>{sound});
    if (decoder_.joinable()) {
        const std::scoped_lock lock(queueMutex_);
        // Queued weakly, so waiting to be decoded does not make a sound count as used.
        queue_.push_back(sound);
        queued_.notify_one();
    }
    return Clip(std::move(sound));
}

void AssetStore::collect() {
    dropIdle(pictures_);
    dropIdle(sounds_);
}

void AssetStore::decodeQueued(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::unique_lock lock(queueMutex_);
        // Answers false only when a stop is requested while the queue is empty.
        if (!queued_.wait(lock, stop, [this] { return !queue_.empty(); })) return;
        const auto sound = queue_.front().lock();
        queue_.pop_front();
        // Unlocked before decoding, so that `clip` need not wait for it to finish.
        lock.unlock();
        if (sound) sound->samples();
    }
}

}  // namespace chimewood
