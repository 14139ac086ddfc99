// The drawing and synthesis libraries keep process-wide tables that they never free.

// NOLINTBEGIN(bugprone-reserved-identifier): LeakSanitizer looks these names up.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libglib\nleak:libgobject\nleak:libgio\nleak:libpango\nleak:librsvg\n"
           "leak:libpixman\nleak:libinstpatch\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
// NOLINTEND(bugprone-reserved-identifier)
