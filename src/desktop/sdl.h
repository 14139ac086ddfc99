#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

namespace chimewood::desktop {

template <auto Free>
struct Deleter {
    void operator()(auto* resource) const { Free(resource); }
};

/// Owns what a C library made, and gives it back through `Free`.
template <class T, auto Free>
using Owned = std::unique_ptr<T, Deleter<Free>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// Passes a result on, or throws "`what`: SDL's reason" if it is null.
template <class T>
T* required(T* result, const std::string& what) {
    if (!result) throw std::runtime_error(what + ": " + SDL_GetError());
    return result;
}

/// Keeps one of SDL's subsystems running.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : flag_(flag), started_(SDL_InitSubSystem(flag) == 0) {}
    Subsystem(const Subsystem&) = delete;
    ~Subsystem() {
        if (started_) SDL_QuitSubSystem(flag_);
    }

    explicit operator bool() const { return started_; }

private:
    Uint32 flag_;
    bool started_;
};

}  // namespace chimewood::desktop
