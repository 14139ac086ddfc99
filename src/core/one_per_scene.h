#pragma once

#include "engine/object.h"

namespace chimewood {

/// The base of a manager that its pieces reach through `Instance`. A second one destroys its own object when it wakes.
template <class Manager>
class OnePerScene : public Component {
public:
    static inline Ref<Manager> Instance;

private:
    void onWake() final {
        if (Instance) return destroy(object());
        Instance = static_cast<Manager*>(this);
    }
};

}  // namespace chimewood
