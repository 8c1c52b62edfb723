// Linked into every program of the sanitized build, so that the leak checker reports our leaks alone.

extern "C" {

// Fontconfig links its live cache by offsets, which the checker cannot follow. SDL never shuts D-Bus down.
const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }

// Unloading the graphics driver would turn all that its globals hold into leaks without a name.
int dlclose(void*) { return 0; }
}
