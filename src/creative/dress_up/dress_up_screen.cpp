/*
 * Runs a dress-up screen, where a tab slides out a panel of thumbs and a tapped thumb puts its
 * picture on the doll. Tabs enter at changeSubPnl. Thumbs enter at choose, which goes to putOn at
 * once, or by way of unlock when the item's icon is still showing. Both paths find their fields
 * through category, so one piece of code serves every category. The subclasses at the end supply
 * only the lock tables and the entrance. The wearers, lists and panel must be in place before
 * onStart, which hides some of them.
 */
#include "creative/dress_up/dress_up_screen.h"

#include <utility>

#include "core/core.h"
#include "kit/kit.h"
#include "shell/bar/ui_manager.h"

namespace chimewood {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kSmileSeconds = 0.8f;

}  // namespace

DressUpScreen::Category DressUpScreen::category(int no) {
    using Self = DressUpScreen;
    // Hair, caps and sunglasses burst 2 above their wearer's position and shoes 2.5 below it; the
    // others burst at the position itself.
    constexpr float kHead = 2, kFeet = -2.5f;
    // The rows must stay in the order of CategoryNo, because `no` picks one by index. They hold
    // references to this screen's fields, so writing through a returned copy changes the screen.
    const List<Category> categories{
        {bgObj, BGScrollRect, BGScrollRectTransform, listBGThumb, BGLocks, BGSprite, &Self::changeBG, 0},
        {dressObj, DressScrollRect, DressScrollRectTransform, listDressThumb, DressLocks, DressSprite,
         &Self::changeDress, 0},
        {hairObj, HairScrollRect, HairScrollRectTransform, listHairThumb, HairLocks, HairSprite, &Self::changeHair,
         kHead},
        {capObj, CapScrollRect, CapScrollRectTransform, listCapThumb, CapLocks, CapSprite, &Self::changeCap, kHead},
        {sunglassObj, SunglassScrollRect, SunglassScrollRectTransform, listSunglassesThumb, SunglassLocks,
         SunglassSprite, &Self::changeSunglass, kHead},
        {shoesObj, ShoesScrollRect, ShoesScrollRectTransform, listShoesThumb, ShoesLocks, ShoesSprite,
         &Self::changeShoes, kFeet},
        {instrumentObj, InstrumentScrollRect, InstrumentScrollRectTransform, listInstrumentThumb, InstrumentLocks,
         InstrumentSprite, &Self::changeInstrument, 0},
    };
    // There is no range check here, so `no` must already be from 0 to kCategoryCount - 1.
    return categories[no];
}

void DressUpScreen::onStart() {
    playEntrance();
    for (const Ref<SpriteRenderer>& wearer : {capObj, shoesObj, sunglassObj}) wearer->setEnabled(false);
    checkAllLocks();
    seq = tween::sequence(*CharBtn)
              .append(tween::scale(*CharBtn, 1.1f, 0.4f).ease(Ease::Linear))
              .append(tween::scale(*CharBtn, 1, 0.4f).ease(Ease::Linear))
              .loops(kForever);
    disableAllSubThumbs();
    SubPnl->setActive(false);
    run(BlinkRoutine());
}

void DressUpScreen::checkAllLocks() {
    const LockTables isFree = lockTables();
    for (int kind = 0; kind < kCategoryCount; ++kind) {
        const List<Ref<Object>>& locks = category(kind).locks;
        // The two lengths may differ. With 12 icons and a table of 10, items 10 and 11 keep their
        // icons and so stay locked.
        for (int i = 0; i < locks.count() && i < std::ssize(isFree[kind]); ++i) {
            if (isFree[kind][i]) locks[i]->setActive(false);
        }
    }
}

void DressUpScreen::changeSubPnl(int no) {
    showSubPnl();
    // Comes before the range check, so a number that is no category puts every tab back to its
    // default look.
    SetButtonSprites(listMainThumb, no, sprtMainThumbSel, sprtMainThumbDefault);
    disableAllSubThumbs();
    if (no < 0 || no >= kCategoryCount) return;
    category(no).list->setActive(true);
    scrollSubPnl(no);
}

void DressUpScreen::closeSubPnl() {
    SoundHelperCS::instance->playTapSounds();
    hideSubPnl();
}

void DressUpScreen::disableAllSubThumbs() {
    for (int kind = 0; kind < kCategoryCount; ++kind) category(kind).list->setActive(false);
}

void DressUpScreen::showSubPnl() {
    // While the panel is active, a change of tab only swaps the list inside it, without a new
    // slide.
    if (SubPnl->isActive()) return;
    // After two quick taps on Close, the second slide is still running and would hide the panel again.
    tween::killAll(*SubPnl);
    SubPnl->setActive(true);
    SubPnl->localPosition = posSubPnlHide;
    tween::moveLocal(*SubPnl, posSubPnl, kSlideSeconds).ease(Ease::OutBack);
}

void DressUpScreen::hideSubPnl() {
    tween::moveLocal(*SubPnl, posSubPnlHide, kSlideSeconds)
        .ease(Ease::InBack)
        .onEnd({*SubPnl, &Object::setActive, false});
}

// Running up from the bottom shows the child that there is more than fits.
void DressUpScreen::scrollSubPnl(int no) {
    // Marks the list as seen and reads the old mark in one step, so the run plays once for each
    // list.
    if (std::exchange(boolScrollPnlNo[no], true)) return;
    ScrollView& view = *category(no).scrollView;
    view.setPosition(0);
    tween::scroll(view, 1, kSlideSeconds);
}

void DressUpScreen::SetButtonSprites(const List<Ref<Button>>& buttons, int selectedIndex, const Sprite& selectedSprite,
                                     const Sprite& defaultSprite) {
    AppriciationPopup();
    SoundHelperCS::instance->playTapSounds();
    for (int i = 0; i < buttons.count(); ++i) {
        kit::face(*buttons[i]).sprite = i == selectedIndex ? selectedSprite : defaultSprite;
    }
}

void DressUpScreen::choose(CategoryNo kind, int no) {
    const Category items = category(kind);
    SetButtonSprites(items.thumbs, no, sprtSubThumbSel, sprtSubThumbDefault);
    // An item with no icon at its number counts as free.
    if (items.locks.hasIndex(no) && items.locks[no]->isActive()) {
        // The action carries the category and number that were tapped, so the reward does not
        // depend on which tab is open by then.
        GoogleAds::instance->ShowRewardedAd(action(&DressUpScreen::unlock, kind, no));
    } else {
        putOn(kind, no);
    }
}

void DressUpScreen::unlock(CategoryNo kind, int no) {
    // Hiding the icon is the whole of the unlocking: choose tests it, so the next tap goes
    // straight to putOn.
    category(kind).locks[no]->setActive(false);
    putOn(kind, no);
}

void DressUpScreen::putOn(CategoryNo kind, int no) {
    const Category items = category(kind);
    showParticleApprSound(items.wearer->object().localPosition + Vec2{0, items.burstOffset});
    if (!items.pictures.hasIndex(no)) return;
    if (kind == kInstrument) {
        SoundHelperCS::instance->stopSound();
        // Indexed without a check of its own, so instrumentSnd must be at least as long as the
        // instrument's pictures.
        SoundHelperCS::instance->playSound(instrumentSnd[no]);
    }
    // Caps, shoes and sunglasses are disabled in onStart, so this is what makes the first choice
    // of them visible.
    items.wearer->setEnabled(true);
    items.wearer->sprite = items.pictures[no];
}

void DressUpScreen::showParticleApprSound(Vec2 position) {
    showHappyMouth();
    if (random::integer(1, 3) == 2) SoundHelperCS::instance->playAppreciationSounds();
    ParticleHelperCS::instance->showEventParticle(position);
}

void DressUpScreen::showHappyMouth() {
    mouthClose->setEnabled(false);
    // Drops the return that is still pending. Items put on at 0 and 0.5 seconds thus keep the
    // smile until 1.3 seconds, not 0.8.
    cancelCall("showNormalMouth");
    callAfter("showNormalMouth", kSmileSeconds, &DressUpScreen::showNormalMouth);
}

// With the default times the eyes are shut for 0.12 seconds in every 3.24: 0.12 shut, 0.12 open,
// then the interval of 3.
Routine DressUpScreen::BlinkRoutine() {
    for (;;) {
        co_await Blink();
        co_await seconds(blinkInterval);
    }
}

Routine DressUpScreen::Blink() {
    EyeBlink->color.a = 1;
    co_await seconds(blinkDuration);
    EyeBlink->color.a = 0;
    co_await seconds(blinkDuration);
}

void DressUpScreen::changeChar() {
    if (SelectCharPrefab) instantiate(SelectCharPrefab);
}

DressUpScreen::LockTables DressUpGirlScript::lockTables() const {
    // Must follow the order of CategoryNo, since checkAllLocks matches tables to categories by
    // index.
    return {Constants::G_BGLocks,       Constants::G_DressLocks, Constants::G_HairLocks,      Constants::G_CapLocks,
            Constants::G_SunglassLocks, Constants::G_ShoesLocks, Constants::G_InstrumentLocks};
}

void DressUpGirlScript::playEntrance() {
    // The state of this name is added to the animator by addTabs in scenes.cpp.
    animateUI->play("UiAnim2");
}

DressUpScreen::LockTables DressUpScript::lockTables() const {
    return {Constants::B_BGLocks,       Constants::B_DressLocks, Constants::B_HairLocks,      Constants::B_CapLocks,
            Constants::B_SunglassLocks, Constants::B_ShoesLocks, Constants::B_InstrumentLocks};
}

void DressUpScript::playEntrance() {
    UiManager::instance->playAnim2();
}

}  // namespace chimewood
