// Tells the leak checker of the one leak that is not ours: the error text that is left behind when SDL
// looks for a desktop's message bus and finds none.
#ifdef __SANITIZE_ADDRESS__

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}

#endif
