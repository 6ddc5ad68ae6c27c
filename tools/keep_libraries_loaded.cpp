// Linked into every program of a development build. When a graphics driver is unloaded, the leak checker takes all that
// the driver's globals held for lost; so here no library is ever unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }
