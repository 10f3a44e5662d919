#include "screen/linux/printer.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace zeb {

namespace {

// Full path of an executable `lp` on PATH, or empty.
std::string find_spooler() {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::string dirs(path);
    std::size_t start = 0;
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        // An empty entry means the current folder.
        std::string candidate = end > start ? dirs.substr(start, end - start) + "/lp" : std::string("./lp");
        struct stat st {};
        if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return {};
}

}  // namespace

bool SpoolerPrinter::open() {
    spooler_ = find_spooler();
    if (spooler_.empty()) return false;
    text_.clear();
    open_ = true;
    return true;
}

void SpoolerPrinter::write(std::string_view bytes) {
    if (open_) text_ += bytes;
}

void SpoolerPrinter::close() {
    if (!open_) return;
    open_ = false;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    pid_t child = fork();
    if (child == 0) {
        // The spooler runs as a grandchild, so that nobody has to wait for it.
        if (fork() == 0) {
            sigset_t none;
            sigemptyset(&none);
            sigprocmask(SIG_SETMASK, &none, nullptr);
            signal(SIGPIPE, SIG_DFL);
            setsid();
            // Only the text and /dev/null reach the spooler: nothing of it may
            // write on the screen, and no other descriptor of ours goes with it.
            int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
            dup2(fds[0], 0);
            if (null >= 0) {
                dup2(null, 1);
                dup2(null, 2);
            } else {
                ::close(1);
                ::close(2);
            }
            char arg0[] = "lp";
            char* argv[] = {arg0, nullptr};
            execv(spooler_.c_str(), argv);
            _exit(127);
        }
        _exit(0);
    }
    ::close(fds[0]);
    if (child > 0) {
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
        // A listing is far smaller than a pipe holds; never block on a stuck spooler,
        // and a spooler that has gone already must not end this program.
        fcntl(fds[1], F_SETFL, O_NONBLOCK);
        struct sigaction ignore {}, old {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGPIPE, &ignore, &old);
        std::size_t done = 0;
        while (done < text_.size()) {
            ssize_t n = ::write(fds[1], text_.data() + done, text_.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        sigaction(SIGPIPE, &old, nullptr);
    }
    ::close(fds[1]);
    text_.clear();
}

}  // namespace zeb
