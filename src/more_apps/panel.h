#pragma once

#include <string>

#include "engine/graphics.h"
#include "engine/object.h"
#include "more_apps/catalogue_loader.h"

namespace chimewood {

/// The more-apps panel. Every More tap makes a new one, which reopens the panel that has loaded and goes away, or else
/// takes the place of the one that has not.
class KestroMoreApp : public Component {
public:
    /// The panel that serves the run, from the start of the first one.
    static inline Ref<KestroMoreApp> instance;

    Ref<FirebaseJsonLoad> MoreAppData;
    bool MoreLayoutCreated = false;
    /// All that is seen of the panel. Active while it is open.
    Ref<Object> MoreLayout;
    /// The tile.
    Prefab prefabToInstantiate;
    int numberOfItems = 0;
    /// The content of the scroll view.
    Ref<Object> contentTransform;
    Ref<SpriteRenderer> ImageBG;
    bool isJsonLoaded = false;

    /// The tiles stay for the next opening.
    void CloseMoreApp();

    void addTile(const std::string& url, const std::string& name, const std::string& imageLink,
                 const std::string& imageLink_PlayStore, Color color);
    /// Lines the tiles up within what the screen shows, and hides the spinner.
    void AdjustContentSize();

    /// Start the loader for the run's first panel, and for a later More tap.
    Routine loadMoreAppFirst();
    Routine loadMoreApp();

private:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
    void fitRow();

    /// The width of the screen that the row was last fitted to.
    float fittedTo_ = 0;
};

}  // namespace chimewood
