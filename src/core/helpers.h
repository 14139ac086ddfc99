#pragma once

#include <utility>

#include "core/first_copy.h"
#include "engine/engine.h"

namespace chimewood {

/// Tweens to fire and forget. Unlike the engine's own, they are linear unless told otherwise.
struct AnimHelperCS {
    static void scaleAnim(Object& transform, Vec2 scale, float time, float startDelay = 0, Ease e = Ease::Linear);
    /// By the shortest way.
    static void rotateAnim(Object& transform, float rotation, float time, float startDelay = 0, Ease e = Ease::Linear);
    static void moveAnim(Object& transform, Vec2 position, float time, float startDelay = 0, Ease e = Ease::Linear);
    static void jumpAnim(Object& transform, Vec2 endposition, float jumpPower, int jumpCount, float time,
                         float startDelay = 0, Ease e = Ease::Linear);
    /// `initAlpha` is set at once, whatever the delay.
    static void fadeAnim(Graphic& image, float initAlpha, float targetAlpha, float time, float startDelay = 0,
                         Ease e = Ease::Linear);
    static void runAction(float delay, Action callback);
    /// Kills the target's tweens without completing them.
    static void stopAnim(const Object& target);

    template <class T>
    static void Swap(T& lhs, T& rhs) {
        std::swap(lhs, rhs);
    }
};

struct MathHelperCS {
    /// Shuffles a list in place and returns it.
    template <class Items>
    static Items Shuffle(Items&& list) {
        const int count = static_cast<int>(std::size(list));
        for (int i = 0; i < count; ++i) std::swap(list[i], list[random::integer(i, count)]);
        return std::forward<Items>(list);
    }

    static bool RandomBool();

    /// Numbers from [min, max). Asked for more distinct numbers than there are, it logs an error and returns them all.
    static List<int> generateRandomIntList(int min, int max, int numbersCount, bool repeatNumbers);

    /// The largest uniform scale at which `currentSize` fits inside `TargetSize`.
    static Vec2 getScaleFactor(Vec2 TargetSize, Vec2 currentSize);
    static float getScaleFactor(float targetSize, float currentSize) { return targetSize / currentSize; }
};

/// Keeps `DataManager::isMouseDown` up to date.
class TouchHelperCS : public FirstCopy<TouchHelperCS> {
public:
    bool isTouched() const;
    Vec2 GetMouseWorldPosition() const { return pointer::position(); }

private:
    void onUpdate() override;
};

struct UtilsHelper {
    /// Asks the device only: nothing is sent.
    static bool isConnectedToInternet();
};

/// Behaviours that a scene may carry, and that do nothing.
class LerpHelperCS : public Component {};
class UserDef : public Component {};

}  // namespace chimewood
