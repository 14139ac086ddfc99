#pragma once

#include "engine/engine.h"

/// How the buttons of every menu move.
namespace chimewood::screens {

using Buttons = List<Ref<Object>>;

/// The seconds between two calls of `nudgeAny`.
inline constexpr float kNudgeInterval = 2;

void setScale(const Buttons& buttons, float scale);

/// A sequence, ending with `owner`, in which the buttons grow to full size one after another.
Tween popInOneByOne(Object& owner, const Buttons& buttons);

/// Makes one of the buttons, if there is any, pulse or wiggle once.
void nudgeAny(const Buttons& buttons);

/// Waits for a scroll hint, which gives way to a child who starts to drag the view.
Routine playScrollHint(Ref<ScrollView> view, Tween hint);

}  // namespace chimewood::screens
