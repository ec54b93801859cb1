// Leak-checker defaults of this test program (read only by sanitizer builds):
// SDL's video start opens a D-Bus connection whose buffer lives as long as
// the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
