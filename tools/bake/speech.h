#pragma once

#include <set>
#include <string>

#include "bake/clip.h"
#include "bake/support.h"

namespace chimewood::bake {

/// Has the speech synthesiser say all the texts into `folder`, in batches because it is slow to start.
void recordSpeech(const std::set<std::string>& texts, const Path& folder);

/// A text that recordSpeech was given.
Clip recordedSpeech(const std::string& text, const Path& folder);

}  // namespace chimewood::bake
