#pragma once

#include <string_view>
#include <type_traits>

#include "engine/action.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace chimewood {

class Collider;
class Object;

/// A behaviour of a scene object. Derive from it, override the callbacks that matter, and add it with `Object::add`.
class Component : public Entity {
public:
    /// Not yet set while the constructor runs.
    Object& object() const { return *object_; }

    /// A disabled component gets no start, update, pointer or contact callbacks; it is not drawn and not hit.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    /// Alive, enabled, and on an object that is active in its scene.
    bool isLive() const { return live_; }

    /// An action owned by this component, from one of its member functions or from a lambda.
    template <class Callback>
    Action action(Callback callback) {
        return Action(*this, std::move(callback));
    }
    template <class Self, class Result, class... Params, class... Args>
    Action action(Result (Self::*method)(Params...), Args... args) {
        return Action(static_cast<Self&>(*this), method, args...);
    }

    /// Delayed and repeating calls keep running while the object is inactive, and end when it is destroyed.
    ///
    ///     callAfter("MoveOut", 1, &Game::MoveOut);
    template <class Callback>
    void callAfter(std::string_view name, float delay, Callback callback) {
        schedule(name, delay, 0, action(std::move(callback)));
    }
    template <class Callback>
    void callEvery(std::string_view name, float delay, float interval, Callback callback) {
        schedule(name, delay, interval, action(std::move(callback)));
    }
    void cancelCall(std::string_view name);
    void cancelCalls();
    bool isCallPending(std::string_view name) const;

    /// Runs a routine to its first wait at once. It ends when the object is deactivated or destroyed, and on an
    /// inactive object it never begins.
    RoutineHandle run(Routine routine);
    void stopRoutines();

protected:
    /// Once, when the object is first active and its template or scene has been built whole.
    virtual void onWake() {}
    /// Once, later than every wake of its template or scene, and before the object is first drawn.
    virtual void onStart() {}
    virtual void onUpdate() {}
    /// Whenever `isLive` changes, which includes waking and being destroyed.
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Inside `destroy`, if the component had woken. References to it turn null right afterwards.
    virtual void onDestroy() {}

    /// A press on this object's collider. Its drags, one a frame, and its release follow wherever the pointer goes.
    virtual void onPointerDown() {}
    virtual void onPointerDrag() {}
    virtual void onPointerUp() {}
    /// In every frame in which this object's collider is the topmost under the pointer, held or not.
    virtual void onPointerOver() {}
    virtual void onPointerExit() {}

    /// In the physics step in which two colliders first overlap, and in each later one while they do.
    virtual void onContactEnter(Collider& /*other*/) {}
    virtual void onContactStay(Collider& /*other*/) {}

private:
    friend class Input;
    friend class Object;
    friend class Physics;
    friend class World;

    void schedule(std::string_view name, float delay, float interval, Action action);
    /// Wakes, enables or disables the component to match its object.
    void refresh();

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;
    bool awake_ = false;
    bool started_ = false;
};

}  // namespace chimewood
