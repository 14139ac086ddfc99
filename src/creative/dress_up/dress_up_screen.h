#pragma once

#include <array>
#include <span>

#include "engine/engine.h"
#include "shell/activity.h"

namespace chimewood {

/// A character to dress, with a tab for each category of items and a sliding panel of that category's thumbs.
/// The outfit, and whatever a video has unlocked, last only as long as the scene.
class DressUpScreen : public Component, public AsksForPraise {
public:
    /// In the order of the tabs.
    enum CategoryNo { kBackground, kDress, kHair, kCap, kSunglasses, kShoes, kInstrument, kCategoryCount };

    /// The fields that belong to one category. Its lists are indexed by item number.
    struct Category {
        Ref<SpriteRenderer>& wearer;
        Ref<Object>& list;
        Ref<ScrollView>& scrollView;
        List<Ref<Button>>& thumbs;
        List<Ref<Object>>& locks;
        List<Sprite>& pictures;
        void (DressUpScreen::*change)(int no);
        /// How far above the wearer the burst goes off.
        float burstOffset;
    };

    /// Which lists have had their first scroll in this visit.
    std::array<bool, 10> boolScrollPnlNo{};
    Sprite sprtSubThumbSel, sprtSubThumbDefault;
    Sprite sprtMainThumbSel, sprtMainThumbDefault;

    /// The eyelids, and the resting mouth that covers the smile.
    Ref<SpriteRenderer> EyeBlink;
    Ref<SpriteRenderer> mouthClose;
    Prefab SelectCharPrefab;
    Ref<Object> CharBtn;
    /// The pulse of `CharBtn`.
    Tween seq;
    float blinkDuration = 0.12f;
    float blinkInterval = 3;

    Ref<Object> SubPnl;
    Vec2 posSubPnl, posSubPnlHide;

    /// A wearer's local position is also its place in the world.
    Ref<SpriteRenderer> bgObj, dressObj, hairObj, capObj, shoesObj, instrumentObj, sunglassObj;
    Ref<Object> BGScrollRect, DressScrollRect, HairScrollRect, CapScrollRect, ShoesScrollRect, InstrumentScrollRect,
        SunglassScrollRect;
    /// An item is locked for as long as its icon is active.
    List<Ref<Object>> BGLocks, DressLocks, HairLocks, CapLocks, ShoesLocks, InstrumentLocks, SunglassLocks;
    Ref<ScrollView> BGScrollRectTransform, DressScrollRectTransform, HairScrollRectTransform, CapScrollRectTransform,
        ShoesScrollRectTransform, InstrumentScrollRectTransform, SunglassScrollRectTransform;
    List<Sprite> DressSprite, HairSprite, CapSprite, ShoesSprite, InstrumentSprite, SunglassSprite, BGSprite;
    List<Ref<Button>> listMainThumb;
    List<Ref<Button>> listDressThumb, listHairThumb, listCapThumb, listShoesThumb, listInstrumentThumb,
        listSunglassesThumb, listBGThumb;
    /// By item number, like the other lists. An instrument without a phrase has an empty clip, which is silent.
    List<Clip> instrumentSnd;
    Ref<Animator> animateUI;

    Category category(int no);

    /// A tab. A number that is no category shows no list.
    void changeSubPnl(int no);
    void closeSubPnl();

    /// A thumb: puts the item on, after a rewarded video if it is locked.
    void changeBG(int no) { choose(kBackground, no); }
    void changeDress(int no) { choose(kDress, no); }
    void changeHair(int no) { choose(kHair, no); }
    void changeCap(int no) { choose(kCap, no); }
    void changeSunglass(int no) { choose(kSunglasses, no); }
    void changeShoes(int no) { choose(kShoes, no); }
    void changeInstrument(int no) { choose(kInstrument, no); }

    /// Opens the chooser over the screen.
    void changeChar();

protected:
    /// For each category, which items are free at this launch.
    using LockTables = std::array<std::span<const bool>, kCategoryCount>;

    virtual LockTables lockTables() const = 0;
    virtual void playEntrance() = 0;

private:
    void onStart() override;
    void checkAllLocks();

    void disableAllSubThumbs();
    void showSubPnl();
    void hideSubPnl();
    void scrollSubPnl(int no);
    /// Every tab and thumb goes through here, which makes each an ad break.
    static void SetButtonSprites(const List<Ref<Button>>& buttons, int selectedIndex, const Sprite& selectedSprite,
                                 const Sprite& defaultSprite);

    void choose(CategoryNo kind, int no);
    void unlock(CategoryNo kind, int no);
    void putOn(CategoryNo kind, int no);

    void showParticleApprSound(Vec2 position);
    void showHappyMouth();
    void showNormalMouth() { mouthClose->setEnabled(true); }
    Routine BlinkRoutine();
    Routine Blink();
};

class DressUpGirlScript : public DressUpScreen {
    LockTables lockTables() const override;
    void playEntrance() override;
};

/// The boy's screen.
class DressUpScript : public DressUpScreen {
    LockTables lockTables() const override;
    void playEntrance() override;
};

}  // namespace chimewood
