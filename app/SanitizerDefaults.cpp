// Leak-checker defaults of the client executable (read only by sanitizer builds).
// The D-Bus library that SDL's video start uses keeps a buffer of its own
// connection for the life of the process; that is not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
