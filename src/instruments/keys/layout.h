#pragma once

#include <string>

#include "instruments/keys/key_script.h"

namespace chimewood {

/// An instrument as its recipe drew it: see content/lib/instrument.lua.
class InstrumentLayout {
public:
    explicit InstrumentLayout(std::string_view variant);

    /// The full name of one of its assets.
    std::string asset(std::string_view name) const { return fmt::format("{}/{}", folder_, name); }

    void addBackdrop(Object& root) const;
    /// Only what moves in front of the backdrop, for a root that shows the picture itself.
    void addAmbience(Object& root) const;
    /// Fills the script's lists of pictures, notes and bursts.
    void loadKeys(KeyScript& script) const;
    /// Adds the frame and the numbered keys, and gives the script the keys' renderers.
    void addKeys(Object& root, KeyScript& script) const;
    /// Adds one list of the recipe's `parts`.
    List<Ref<SpriteRenderer>> addParts(Object& root, std::string_view list) const;

private:
    std::string folder_;
    Data data_;
};

/// The bursts of notes that every instrument and sound page shares.
List<Prefab> noteBursts();

}  // namespace chimewood
