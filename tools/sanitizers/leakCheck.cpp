// Linked into every program of the sanitized build, so that the leak checker reports our leaks alone.

extern "C" {

// Fontconfig links its live cache by offsets, which the checker cannot follow. SDL never shuts D-Bus down.
const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so"; }

// The checker's record of the graphics driver's thread-local blocks can hold a range that does not exist, on which it
// crashes at exit; without it those blocks are not scanned, and nothing of ours lives there.
const char* __lsan_default_options() { return "print_suppressions=0:intercept_tls_get_addr=0"; }

// Unloading the graphics driver would turn all that its globals hold into leaks without a name.
int dlclose(void*) { return 0; }
}
