#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bake/entry.h"

namespace chimewood::bake {

inline constexpr std::array<std::string_view, 10> kPacks{"base",
                                                         "Pack_Dressup",
                                                         "Pack_Sounds",
                                                         "Pack_ColorPage",
                                                         "MiniGame_Pack_1",
                                                         "MiniGame_Pack_2",
                                                         "MiniGame_Pack_3",
                                                         "MiniGame_Pack_4",
                                                         "MiniGame_Pack_5",
                                                         "MiniGame_Pack_6"};

/// Where a pack lies in the bake's output folder.
Path packFile(const Path& output, std::string_view pack);

/// Replaces the zip in one step. `fingerprint` stands for its content, and is kept as the zip's comment.
void writePack(const Path& file, std::span<const Asset> assets, const std::string& fingerprint);

/// Empty when there is no readable pack.
std::string packFingerprint(const Path& file);

/// The assets of a section, in order of name: those of the pack called `selection`, or those whose names begin so.
std::vector<Asset> readAssets(const Path& output, const std::string& section, std::string_view selection);

}  // namespace chimewood::bake
