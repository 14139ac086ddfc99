// Linked into every program of a build with AddressSanitizer, whose leak check reads these at exit.
// Each names a library that keeps process-wide tables to the end of the process and never frees them.

// NOLINTBEGIN(bugprone-reserved-identifier): LeakSanitizer looks these names up.
extern "C" const char* __lsan_default_suppressions() {
    return
        // The bake's drawing and synthesis libraries.
        "leak:libfontconfig\nleak:libglib\nleak:libgobject\nleak:libgio\nleak:libpango\nleak:librsvg\n"
        "leak:libpixman\nleak:libinstpatch\n"
        // The OpenGL driver and its compiler, which the renderer keeps loaded for the check to name them.
        "leak:_dri.so\nleak:libgallium\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\nleak:libglapi.so\nleak:libLLVM\n"
        // The message bus connection that SDL opens.
        "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
// NOLINTEND(bugprone-reserved-identifier)
