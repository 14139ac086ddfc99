/*
 * Implements small helpers for tweens, random numbers, scaling and connectivity, plus one
 * per-frame component. The tween helpers keep no handle to what they start, so stopping goes by
 * target through stopAnim. TouchHelperCS writes the pointer state into DataManager on each update
 * and isTouched reads it back from there, so DataManager must exist first.
 */
#include "core/helpers.h"

#include "core/data_manager.h"
#include "platform/services.h"

namespace chimewood {

void AnimHelperCS::scaleAnim(Object& transform, Vec2 scale, float time, float startDelay, Ease e) {
    tween::scale(transform, scale, time).delay(startDelay).ease(e);
}

void AnimHelperCS::rotateAnim(Object& transform, float rotation, float time, float startDelay, Ease e) {
    tween::rotate(transform, rotation, time).delay(startDelay).ease(e);
}

void AnimHelperCS::moveAnim(Object& transform, Vec2 position, float time, float startDelay, Ease e) {
    tween::move(transform, position, time).delay(startDelay).ease(e);
}

void AnimHelperCS::jumpAnim(Object& transform, Vec2 endposition, float jumpPower, int jumpCount, float time,
                            float startDelay, Ease e) {
    tween::jump(transform, endposition, jumpPower, jumpCount, time).delay(startDelay).ease(e);
}

void AnimHelperCS::fadeAnim(Graphic& image, float initAlpha, float targetAlpha, float time, float startDelay, Ease e) {
    image.color.a = initAlpha;
    tween::fade(image, targetAlpha, time).delay(startDelay).ease(e);
}

void AnimHelperCS::runAction(float delay, Action callback) {
    // The sequence is given no target, so stopAnim has nothing to find it by; whatever the
    // callback uses must still be valid after the delay.
    tween::sequence().wait(delay).onComplete(std::move(callback));
}

void AnimHelperCS::stopAnim(const Object& target) {
    tween::killAll(target);
}

bool MathHelperCS::RandomBool() {
    return random::real(0, 1) < 0.5f;
}

List<int> MathHelperCS::generateRandomIntList(int min, int max, int numbersCount, bool repeatNumbers) {
    if (max < min) {
        log::info("generateRandomIntList, min is greater then max spawing values!");
        std::swap(min, max);
    }
    // The difference is taken in 64 bits because max - min can overflow an int. Without the cut to
    // the pool size the loop below would never end: for 3, 6 and a count of 5 the count becomes 3,
    // which gives 3, 4 and 5 in random order.
    if (!repeatNumbers && std::int64_t{max} - min < numbersCount) {
        log::error("generateRandomIntList, Invalid Parameters min and max number pool is less then the numberscount!");
        numbersCount = max - min;
    }

    List<int> numbers;
    while (numbers.count() < numbersCount) {
        const int number = random::integer(min, max);
        if (repeatNumbers || !numbers.contains(number)) numbers.push_back(number);
    }
    return numbers;
}

Vec2 MathHelperCS::getScaleFactor(Vec2 TargetSize, Vec2 currentSize) {
    // A target of 4 x 3 and a size of 8 x 4 give 0.75 by height and 0.5 by width; the smaller one
    // yields 4 x 2. Neither side of currentSize may be 0.
    return uniform(std::min(TargetSize.y / currentSize.y, TargetSize.x / currentSize.x));
}

bool TouchHelperCS::isTouched() const {
    return DataManager::instance->isMouseDown;
}

void TouchHelperCS::onUpdate() {
    DataManager::instance->isMouseDown = pointer::isHeld();
}

bool UtilsHelper::isConnectedToInternet() {
    using enum platform::Reachability;
    const platform::Reachability reachability = platform::services().device->reachability();
    if (reachability == CarrierData) log::info("Internet Reachable via carrier data network.");
    if (reachability == LocalAreaNetwork) log::info("Internet Reachable via Local Area Network.");
    return reachability != NotReachable;
}

}  // namespace chimewood
