#pragma once

#include <string>

#include "engine/graphics.h"
#include "engine/ui.h"

namespace chimewood {

/// One app in the panel: its icon, its name and a button that leads to it.
class KestroMoreAppScrollTileCS : public Component {
public:
    /// The room that a tile takes in the panel's row.
    static constexpr float kPitch = 3.02f;

    Ref<Button> btn;
    /// The piece of the button that takes the panel's colour.
    Ref<Graphic> btnTint;
    Ref<SpriteRenderer> gameImage;
    Ref<Text> gameText;
    std::string gameUTMLink;
    /// The icon's path on the publisher's server, and its address on the store's.
    std::string gameImageLink;
    std::string gameImageLink_Playstore;
    /// The publisher's server has been tried, which happens only once.
    bool FirebaseFailed = false;
    /// The last request brought no icon, so the next opening of the panel looks again.
    bool isIconFailedToLoad = false;

    void setLinkAndText(const std::string& url, const std::string& name, const std::string& imageLink,
                        const std::string& icon_PlayStore, Color color);
    void OnTapBtn();

private:
    void onEnable() override;
    void onDisable() override;

    void findIcon();
    Routine loadIcon(std::string address);

    bool awaitsIcon_ = false;
};

}  // namespace chimewood
