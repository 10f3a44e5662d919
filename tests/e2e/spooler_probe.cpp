// Stands in for the print spooler `lp` where few descriptors are allowed (a
// shell script needs a dozen): copies its standard input into job.<pid> in the
// folder of its own file.
#include <unistd.h>

#include <cstdio>
#include <string>

int main() {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return 1;
    std::string folder(self, static_cast<std::size_t>(n));
    folder.erase(folder.rfind('/'));
    const std::string job = folder + "/job." + std::to_string(getpid());
    std::FILE* out = std::fopen(job.c_str(), "w");
    if (!out) return 1;
    char buf[4096];
    std::size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, stdin)) > 0) std::fwrite(buf, 1, got, out);
    return std::fclose(out) == 0 ? 0 : 1;
}
