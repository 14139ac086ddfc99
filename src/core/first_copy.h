#pragma once

#include "engine/object.h"
#include "engine/scenes.h"

namespace chimewood {

/// The base of a service that outlives scene loads. The first copy to wake becomes `instance` and is retained; a
/// later one destroys its own object, so any scene may carry a copy. Give each service an object of its own.
template <class Service>
class FirstCopy : public Component {
public:
    static inline Ref<Service> instance;

protected:
    /// One of the two is called when the object wakes.
    virtual void onFirstCopy() {}
    virtual void onLaterCopy() {}

    bool isInstance() const { return instance.get() == this; }

private:
    void onWake() final {
        if (instance) {
            onLaterCopy();
            destroy(object());
        } else {
            instance = static_cast<Service*>(this);
            scenes::retain(object());
            onFirstCopy();
        }
    }
};

}  // namespace chimewood
