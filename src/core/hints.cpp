/*
 * Shows looping hand and arrow hints. HintHelperCS destroys the hint it holds before it creates
 * the next from its prefab, then hands the positions to the component on the new object. That
 * component sets the start position and runs an endless sequence tied to its object, so a hint
 * ends by being destroyed.
 */
#include "core/hints.h"

namespace chimewood {

void HandHint::ShowPressHint(Vec2 position) {
    Object& hand = object();
    hand.setPosition(position);
    tween::sequence(hand).append(tween::scale(hand, 0.9f, 0.5f)).append(tween::scale(hand, 1, 0.5f)).loops(kForever);
    animCtrl->play("HandPressAnimation");
}

void HandHint::OneWayHint(Vec2 startPos, Vec2 endPos) {
    Object& hand = object();
    hand.setPosition(startPos);
    tween::sequence(hand)
        .append(tween::move(hand, startPos, 0))
        .wait(0.25f)
        .append(tween::move(hand, endPos, 1.5f))
        .wait(0.25f)
        .loops(kForever);
    animCtrl->play("HandOneWay");
}

void HandHint::TwoWayHint(Vec2 startPos, Vec2 endPos) {
    Object& hand = object();
    hand.setPosition(startPos);
    tween::sequence(hand).append(tween::move(hand, endPos, 1)).append(tween::move(hand, startPos, 1)).loops(kForever);
    animCtrl->play("HandTwoWay");
}

void HandHint::HideHandHint() {
    destroy(object());
}

void HandHint::HideHandHintOutOfScreen() {
    object().setPosition({-7.53f, -5.27f});
}

void ArrowHintCS::ArrowHint(Vec2 position) {
    Object& arrow = object();
    arrow.setPosition(position);
    tween::sequence(arrow)
        .append(tween::move(arrow, position + Vec2{0, 0.5f}, 0.5f))
        .append(tween::move(arrow, position, 0.5f))
        .loops(kForever);
}

void ArrowHintCS::HideArrowHint() {
    destroy(object());
}

HandHint& HintHelperCS::replaceHand() {
    hideHandHint();
    HandHint = instantiate(HandHintPrefab);
    // The type needs its namespace here because the member HandHint hides it. The prefab must
    // carry this component, since the result is dereferenced.
    return *HandHint->get<chimewood::HandHint>();
}

void HintHelperCS::showPressHandHint(Vec2 position) {
    replaceHand().ShowPressHint(position);
}

void HintHelperCS::showOneWayHandHint(Vec2 startPos, Vec2 endPos) {
    replaceHand().OneWayHint(startPos, endPos);
}

void HintHelperCS::showTwoWayHandHint(Vec2 startPos, Vec2 endPos) {
    replaceHand().TwoWayHint(startPos, endPos);
}

void HintHelperCS::hideHandHint() {
    destroy(HandHint);
}

void HintHelperCS::ShowArrowHint(Vec2 position) {
    hideArrowHint();
    ArrowHint = instantiate(ArrowHintPrefab);
    ArrowHint->get<ArrowHintCS>()->ArrowHint(position);
}

void HintHelperCS::hideArrowHint() {
    destroy(ArrowHint);
}

void HintHelperCS::HideAllHints() {
    hideHandHint();
    hideArrowHint();
}

}  // namespace chimewood
