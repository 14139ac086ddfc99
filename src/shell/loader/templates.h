#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/engine.h"

namespace chimewood {

struct NamedTemplate {
    /// For the log.
    std::string name;
    Prefab prefab;
};

/// Names a template that has to be loaded before use. Two references are equal only if one is a copy of the other.
using TemplateReference = std::shared_ptr<const NamedTemplate>;

TemplateReference referTo(std::string name, Prefab prefab);

struct TemplateLoad {
    bool done = false;
    /// Empty until the load is done, and after it has failed.
    Prefab result;
};

/// A load is released when its last handle goes.
using LoadHandle = std::shared_ptr<const TemplateLoad>;

/// Completes after the caller has returned, in the order of asking, and before the next frame is drawn: a scene that
/// reloads itself never shows an empty frame.
LoadHandle loadTemplate(TemplateReference reference, std::function<void(LoadHandle)> onDone = {});

}  // namespace chimewood
