#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <thread>

#include "engine/asset_source.h"

namespace chimewood {

/// Shares the assets that are in use, decodes sounds ahead of their first play, and lets go of what nothing holds.
class AssetStore {
public:
    /// `onNewPicture` hears of each picture when it comes into use.
    AssetStore(const AssetSource& source, bool decodeAhead, std::function<void(const Sprite&)> onNewPicture);

    const AssetSource& source() const { return source_; }
    Sprite sprite(std::string_view name);
    Clip clip(std::string_view name);

    /// Frees what has lain unused since the call before. The grace spares a reloaded scene from decoding again.
    void collect();

private:
    template <class T>
    struct Entry {
        std::shared_ptr<const T> asset;
        bool idle = false;
    };
    template <class T>
    using Entries = std::map<std::string, Entry<T>, std::less<>>;

    void decodeQueued(const std::stop_token& stop);

    const AssetSource& source_;
    std::function<void(const Sprite&)> onNewPicture_;
    Entries<Picture> pictures_;
    Entries<Sound> sounds_;

    std::mutex queueMutex_;
    std::condition_variable_any queued_;
    std::deque<std::weak_ptr<const Sound>> queue_;
    std::jthread decoder_;
};

}  // namespace chimewood
