// Preloaded into the sanitized suite's processes: libraries stay loaded until the process ends.
// Mesa's GL driver, which the web engine loads, is otherwise unloaded before the leak check, which
// then takes the blocks that the driver's globals held for leaks and cannot name their origin.
extern "C" int dlclose(void*) { return 0; }
