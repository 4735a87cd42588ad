// Default options of the sanitizer runtimes for the instrumented test binaries, so that ctest and a
// fuzz run check leaks with the project's suppressions without being told.
#ifndef TROMALIX_LSAN_SUPPRESSIONS
#error "TROMALIX_LSAN_SUPPRESSIONS names the suppressions file"
#endif

extern "C" {

const char* __asan_default_options() { return "detect_leaks=1:strict_init_order=1:detect_stack_use_after_return=1"; }

const char* __lsan_default_options() { return "suppressions=" TROMALIX_LSAN_SUPPRESSIONS ":print_suppressions=0"; }

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

}
