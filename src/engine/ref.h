#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace chimewood {

/// Tells whether something still lives, even after its memory has been freed.
class Life {
public:
    bool continues() const { return cell_ != nullptr && *cell_ == generation_; }

private:
    friend class Entity;
    std::uint32_t* cell_ = nullptr;
    std::uint32_t generation_ = 0;
};

/// What a `Ref` can point at: an object or a component. Main thread only.
class Entity {
public:
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    bool isAlive() const { return life_.continues(); }
    Life life() const { return life_; }

protected:
    friend class World;
    void endLife();

private:
    Life life_;
};

namespace detail {
[[noreturn]] void nullFault(const char* where);
}

/// A pointer that reads as null from the moment its target is destroyed. Using a null one is a fault.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), life_(target ? target->life() : Life{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.get()) {}

    T* get() const { return life_.continues() ? target_ : nullptr; }
    explicit operator bool() const { return life_.continues(); }

    T& operator*() const {
        if (!life_.continues()) detail::nullFault(__PRETTY_FUNCTION__);
        return *target_;
    }
    T* operator->() const { return &**this; }
    operator T&() const { return **this; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* target_ = nullptr;
    Life life_;
};

}  // namespace chimewood
