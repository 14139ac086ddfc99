/*
 * Chooses how finished frames reach the window and how much of an earlier frame can be drawn over
 * instead of drawn anew. The constructor looks up window-system functions through the OpenGL
 * context that is current, so the renderer must exist first. For each frame the caller asks for
 * the canvas, then for its age, draws what is out of date, and presents. All three calls go by the
 * current way, and the first two may fall back to a plainer one when something fails.
 */
#include "desktop/render/presenter.h"

#include <string_view>

#include <dlfcn.h>

#include "desktop/images.h"
#include "engine/log.h"

namespace chimewood::desktop {
namespace {

// Names of the window system's OpenGL, as its libraries define them.
constexpr int kGlxScreen = 0x800c;
constexpr int kGlxBackBufferAge = 0x20f4;
constexpr int kEglDraw = 0x3059;
constexpr int kEglExtensions = 0x3055;
constexpr int kEglBufferAge = 0x313d;
/// The first frames, and those after a new size, have back buffers of no known age.
constexpr int kMostUnknownAges = 10;

/// A function of a library that SDL has already loaded, or null.
template <class Function>
Function* loaded(const char* library, const char* name) {
    // The library stays loaded for as long as SDL keeps it, and this adds only to its count.
    void* const handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    // Null both when the library is not loaded and when it lacks the name, so callers need only
    // one check.
    return handle ? reinterpret_cast<Function*>(dlsym(handle, name)) : nullptr;
}

// Compares whole names in a list separated by spaces, since a plain search would also find a name
// inside a longer one. A null list counts as empty.
bool lists(const char* extensions, std::string_view name) {
    for (std::string_view rest = extensions ? extensions : ""; !rest.empty();) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == name) return true;
        // After the last name `end` is the size of the rest, so one more for the space would go
        // past it.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

const char* describe(Presenter::Way way) {
    switch (way) {
        case Presenter::Way::Whole: return "drawing the whole screen in every frame";
        case Presenter::Way::BufferAge: return "drawing what changed since the back buffer was drawn, and swapping";
        case Presenter::Way::CopySubBuffer: return "drawing what changed, and copying it to the window";
        case Presenter::Way::OwnTarget: return "drawing what changed in a picture of its own, shown whole";
    }
    return "";
}

}  // namespace

/// What the window system offers. Only one of its two kinds is current.
struct Presenter::Platform {
    // Handles and functions are held as plain types, so no GLX or EGL header is needed. A function
    // that stays null means that the platform does not offer it.
    void* glxDisplay = nullptr;
    unsigned long glxDrawable = 0;
    void (*glxQueryDrawable)(void*, unsigned long, int, unsigned*) = nullptr;
    void (*glxCopySubBuffer)(void*, unsigned long, int, int, int, int) = nullptr;

    void* eglDisplay = nullptr;
    void* eglSurface = nullptr;
    unsigned (*eglQuerySurface)(void*, void*, int, int*) = nullptr;

    // Succeeds whenever a GLX context is current, even if neither extension is listed; EGL is then
    // not tried.
    bool findGlx() {
        const auto context = loaded<void*()>("libGL.so.1", "glXGetCurrentContext");
        const auto display = loaded<void*()>("libGL.so.1", "glXGetCurrentDisplay");
        const auto drawable = loaded<unsigned long()>("libGL.so.1", "glXGetCurrentDrawable");
        const auto queryContext = loaded<int(void*, void*, int, int*)>("libGL.so.1", "glXQueryContext");
        const auto extensionsOf = loaded<const char*(void*, int)>("libGL.so.1", "glXQueryExtensionsString");
        if (!context || !display || !drawable || !queryContext || !extensionsOf || !context()) return false;
        glxDisplay = display();
        glxDrawable = drawable();
        int screen = 0;
        queryContext(glxDisplay, context(), kGlxScreen, &screen);
        const char* const extensions = extensionsOf(glxDisplay, screen);
        // The function is older than this attribute, so finding it proves nothing; the extension
        // must be listed too.
        if (lists(extensions, "GLX_EXT_buffer_age")) {
            glxQueryDrawable = loaded<void(void*, unsigned long, int, unsigned*)>("libGL.so.1", "glXQueryDrawable");
        }
        if (lists(extensions, "GLX_MESA_copy_sub_buffer")) {
            glxCopySubBuffer =
                loaded<void(void*, unsigned long, int, int, int, int)>("libGL.so.1", "glXCopySubBufferMESA");
        }
        return true;
    }

    bool findEgl() {
        const auto context = loaded<void*()>("libEGL.so.1", "eglGetCurrentContext");
        const auto display = loaded<void*()>("libEGL.so.1", "eglGetCurrentDisplay");
        const auto surface = loaded<void*(int)>("libEGL.so.1", "eglGetCurrentSurface");
        const auto query = loaded<const char*(void*, int)>("libEGL.so.1", "eglQueryString");
        if (!context || !display || !surface || !query || !context()) return false;
        eglDisplay = display();
        eglSurface = surface(kEglDraw);
        if (lists(query(eglDisplay, kEglExtensions), "EGL_EXT_buffer_age")) {
            eglQuerySurface = loaded<unsigned(void*, void*, int, int*)>("libEGL.so.1", "eglQuerySurface");
        }
        return true;
    }
};

Presenter::Presenter(SDL_Renderer& renderer, bool everything) : renderer_(renderer) {
    choose(everything);
    log::info("Presenting by {}", describe(way_));
}

// Defined here, where `Platform` is complete, as deleting it requires.
Presenter::~Presenter() = default;

void Presenter::choose(bool everything) {
    // Leaves `platform_` null and the way at `Whole`.
    if (everything) return;
    platform_ = std::make_unique<Platform>();
    if (!platform_->findGlx()) platform_->findEgl();
    // Chosen by hand to try each way; otherwise the first that the platform offers.
    const std::string_view asked = SDL_getenv("CHIMEWOOD_PRESENT") ? SDL_getenv("CHIMEWOOD_PRESENT") : "";
    const bool hasAge = platform_->glxQueryDrawable || platform_->eglQuerySurface;
    const bool canCopy = platform_->glxCopySubBuffer != nullptr;
    // A way asked for but not offered is not replaced by the other: "age" where only copying is
    // possible ends at `OwnTarget`.
    if (hasAge && (asked.empty() || asked == "age")) {
        way_ = Way::BufferAge;
    } else if (canCopy && (asked.empty() || asked == "copy")) {
        way_ = Way::CopySubBuffer;
    } else {
        way_ = Way::OwnTarget;
    }
}

// Steps from `BufferAge` to `CopySubBuffer` if that is offered, otherwise to `OwnTarget`, and from
// there to `Whole`. Nothing leads back to `BufferAge`, so the steps come to an end.
void Presenter::fallBack(const char* why) {
    const bool canCopy = platform_ && platform_->glxCopySubBuffer;
    way_ = way_ == Way::BufferAge && canCopy ? Way::CopySubBuffer
           : way_ == Way::OwnTarget          ? Way::Whole
                                             : Way::OwnTarget;
    log::warning("{}; presenting by {} instead", why, describe(way_));
}

// Call it once a frame, after `canvas()`: it counts unknown ages, and `canvas()` may just have
// lost what the back buffer held.
int Presenter::backBufferAge() {
    switch (way_) {
        case Way::Whole: return 0;
        case Way::CopySubBuffer: return isKept_ ? 1 : 0;
        case Way::OwnTarget: return canvas_ ? 1 : 0;
        case Way::BufferAge: break;
    }
    int age = 0;
    if (platform_->glxQueryDrawable) {
        unsigned glxAge = 0;
        platform_->glxQueryDrawable(platform_->glxDisplay, platform_->glxDrawable, kGlxBackBufferAge, &glxAge);
        age = static_cast<int>(glxAge);
    } else if (!platform_->eglQuerySurface(platform_->eglDisplay, platform_->eglSurface, kEglBufferAge, &age)) {
        fallBack("Cannot tell the age of the back buffer");
        return 0;
    }
    // An age that is never known would have every frame drawn whole.
    unknownAges_ = age > 0 ? 0 : unknownAges_ + 1;
    // The eleventh unknown age in a row gives up; a single known one starts the count again.
    if (unknownAges_ > kMostUnknownAges) fallBack("The age of the back buffer is never known");
    return age;
}

SDL_Texture* Presenter::canvas(Vec2 pixels) {
    if (way_ == Way::CopySubBuffer && pixels != shownSize_) {
        // The back buffer takes the window's new size only when it is swapped, and a copy from beyond it is refused.
        // What it held is lost.
        SDL_RenderPresent(&renderer_);
        // `present()` also needs this height, to turn its rows around.
        shownSize_ = pixels;
        isKept_ = false;
    }
    if (way_ != Way::OwnTarget) return nullptr;
    if (!canvas_ || pixels != canvasPixels_) {
        canvas_.reset(SDL_CreateTexture(&renderer_, kPixelFormat, SDL_TEXTUREACCESS_TARGET, static_cast<int>(pixels.x),
                                        static_cast<int>(pixels.y)));
        canvasPixels_ = pixels;
        if (!canvas_) {
            // The way is now `Whole`, for which null, the back buffer, is the right answer.
            fallBack("Cannot keep the frame in a picture of its own");
            return nullptr;
        }
        SDL_SetTextureScaleMode(canvas_.get(), SDL_ScaleModeNearest);
        // The copy must replace what the back buffer holds, as that is undefined after a swap.
        SDL_SetTextureBlendMode(canvas_.get(), SDL_BLENDMODE_NONE);
    }
    return canvas_.get();
}

void Presenter::present(std::span<const Rect> areas) {
    switch (way_) {
        case Way::Whole:
        case Way::BufferAge: SDL_RenderPresent(&renderer_); return;
        case Way::CopySubBuffer: {
            // The copy goes past SDL, so draws still waiting in its batch would be missing from
            // it.
            SDL_RenderFlush(&renderer_);
            // In a window 600 high, an area from 100 to 150 is copied from row 450, 50 rows high.
            for (const Rect& area : areas) {
                // The window system counts rows from the bottom.
                platform_->glxCopySubBuffer(platform_->glxDisplay, platform_->glxDrawable, static_cast<int>(area.min.x),
                                            static_cast<int>(shownSize_.y - area.max.y),
                                            static_cast<int>(area.size().x), static_cast<int>(area.size().y));
            }
            // Copying leaves the back buffer as it was, so the next frame finds this one there, at
            // age 1.
            isKept_ = true;
            return;
        }
        case Way::OwnTarget:
            // The canvas is still the target, and a texture cannot be copied onto itself.
            SDL_SetRenderTarget(&renderer_, nullptr);
            // A clip still set on the window would cut the copy short.
            SDL_RenderSetClipRect(&renderer_, nullptr);
            SDL_RenderCopy(&renderer_, canvas_.get(), nullptr, nullptr);
            SDL_RenderPresent(&renderer_);
            return;
    }
}

}  // namespace chimewood::desktop
