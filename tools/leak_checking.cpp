// Linked into every program of a development build, so that the leak checker reports only what is ours.

/// When a graphics driver is unloaded, all that its globals held looks lost; so no library is ever unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }

/// SDL never shuts the desktop's message bus down.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

/// On some machines the leak checker crashes while it walks the dynamic TLS that the sanitizer records for each thread;
/// without that record it still searches the stacks, the registers and the static TLS.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
