// Stands in for a lesson: writes how it was started into the file named by
// ARGV_PROBE_OUT, one argument a line, then whether a screen was handed over.
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const char* out = std::getenv("ARGV_PROBE_OUT");
    if (!out) return 2;
    FILE* f = std::fopen(out, "w");
    if (!f) return 2;
    std::fprintf(f, "argc=%d\n", argc);
    for (int i = 0; i < argc; ++i) std::fprintf(f, "%s\n", argv[i]);
    std::fprintf(f, "screen=%s\n", std::getenv("ZEB_SCREEN") ? "handed over" : "none");
    std::fclose(f);
    return 0;
}
