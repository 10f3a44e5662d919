// Linked into the programs of a coverage build only (ZEB_COVERAGE). The programs
// end with _Exit, and a fatal signal ends them by raising it again: neither runs
// the exit handler that writes gcov's counts. With the linker sending those calls
// here, the counts are written first; after a raise the program may go on (a stop
// for the shell), so the counts already written start again from zero.
extern "C" {
void __gcov_dump();
void __gcov_reset();
[[noreturn]] void __real__Exit(int status);
[[noreturn]] void __real__exit(int status);
int __real_raise(int sig);

[[noreturn]] void __wrap__Exit(int status) {
    __gcov_dump();
    __real__Exit(status);
}

[[noreturn]] void __wrap__exit(int status) {
    __gcov_dump();
    __real__exit(status);
}

int __wrap_raise(int sig) {
    __gcov_dump();
    __gcov_reset();
    return __real_raise(sig);
}
}
