#pragma once

#include "engine/engine.h"
#include "platform/ads.h"

namespace chimewood::desktop {

/// A house ad on the screen: a card, marked "Ad", that shows one of the app's own activities.
class AdCard : public Component {
public:
    /// How long a rewarded card takes to earn its reward.
    static constexpr float kSecondsToEarn = 5;

    struct Design {
        platform::AdFormat format;
        /// Counts round the activities that there are cards for.
        int subject = 0;
        platform::AdPosition position = platform::AdPosition::TopLeft;
        /// In world units. Every card but the rectangle keeps its share of the view when the window changes.
        Vec2 size;
        Action onClick;
        /// Of the close button, which only full-screen cards have.
        Action onClose;
    };

    /// Puts a card on the engine's overlay.
    static AdCard& show(Design design);

    explicit AdCard(Design design) : design_(std::move(design)), share_(shareOfView(design_.size)) {}

    platform::AdFormat format() const { return design_.format; }
    /// In the world.
    Rect box() const;

private:
    static Vec2 shareOfView(Vec2 size);

    void onEnable() override { onUpdate(); }
    void onUpdate() override;
    void layOut();

    Design design_;
    Vec2 share_;
    double shownAt_ = time::real();
    Rect laidOutFor_;
    Ref<Object> contents_;
    Ref<Slider> rewardBar_;
};

}  // namespace chimewood::desktop
