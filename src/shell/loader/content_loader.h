#pragma once

#include "engine/engine.h"
#include "shell/loader/templates.h"

namespace chimewood {

/// Creates the content of a scene from a content pack when that scene starts, and then lifts the loading overlay.
class AddressableObjectsLoader : public Component {
public:
    List<TemplateReference> levelPrefabs;
    /// Templates dealt with. Those that failed count too, or the overlay would never lift.
    int loadCounter = 0;

private:
    void onStart() override;
    void onLoaded(const TemplateReference& reference, LoadHandle handle);
    void countTemplate();
    void liftOverlayIfComplete();
};

}  // namespace chimewood
