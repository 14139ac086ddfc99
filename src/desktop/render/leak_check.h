#pragma once

namespace chimewood::desktop {

/// In a build with the address sanitizer, keeps every library that is loaded now in memory to the end of the run.
/// The OpenGL driver keeps some allocations for the life of the process and unloads itself before the leak check,
/// which then cannot tell whose they are; kept, it can name the driver and pass over what the driver holds.
/// Elsewhere it does nothing.
void keepLoadedLibraries();

}  // namespace chimewood::desktop
