#pragma once

#include <string>

#include "core/constants.h"
#include "engine/graphics.h"
#include "engine/list.h"

namespace chimewood {

/// A slot that shows one promoted app's icon inside another screen, and leads to that app.
class MoreAppIconAdCS : public Component {
public:
    Ref<SpriteRenderer> icon;
    std::string gameUTMLink;
    /// The icon's path on the publisher's server.
    std::string gameImageLink;
    /// The app's name.
    std::string gameText;
    std::string gameImageLink_PlayStore;
    /// Takes the panel's colour. May be null.
    Ref<SpriteRenderer> FrontBorder;
    bool isIconAdActive = false;
    /// The event that a tap sends.
    std::string firebaseLogEvent = "IconAdClick";
    /// The publisher's server has been tried for the icon.
    bool FirebaseFailed = false;

    bool AdActive() const { return isIconAdActive; }
    void setLinkAndText(const std::string& url, const std::string& name, const std::string& imageLink,
                        const std::string& imageLink_PlayStore, Color color);
    void OnTapBtn();

private:
    Routine loadIcon(std::string address);
};

/// A group of icon ads. When it starts, it gives each slot a different app, drawn from those chosen by then.
class MoreAppIconGridDataCS : public Component {
public:
    /// In the order in which they are filled.
    List<Ref<MoreAppIconAdCS>> IconAdList;
    /// One entry in each for every chosen app.
    List<std::string> IconName;
    List<std::string> UtmLink;
    List<std::string> IconLink;
    List<std::string> IconLink_PlayStore;
    Color MainColor{0, 0, 0, 0};
    int NumOfMoreApps = 0;
    /// What becomes of the group when there is no app at all. If nothing does, each slot is dealt with.
    Constants::IfNoData ifNoMoreAppDataForParent = Constants::IfNoData::DoNothing;
    /// What becomes of a slot that gets no app.
    Constants::IfNoData ifNoMoreAppDataForChild = Constants::IfNoData::Inactive;
    bool isIconAdActive = false;

    bool AdActive() const { return isIconAdActive; }
    void getData();
    void setData();
    void hideIcons();

private:
    void onStart() override { getData(); }
};

}  // namespace chimewood
