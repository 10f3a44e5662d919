#include "screen/linux/printer.hpp"

#include <fcntl.h>
#include <signal.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace zeb {

std::optional<std::string> find_spooler(const char* path_list) {
    // Without PATH, the places every system keeps its commands.
    const std::string_view list = path_list ? path_list : "/usr/bin:/bin";
    std::size_t at = 0;
    while (at <= list.size()) {
        std::size_t end = list.find(':', at);
        if (end == std::string_view::npos) end = list.size();
        const std::string_view folder = list.substr(at, end - at);
        at = end + 1;
        // An empty or relative entry means the current folder, which could hold anything.
        if (folder.empty() || folder[0] != '/') continue;
        std::string candidate(folder);
        if (candidate.back() != '/') candidate += '/';
        candidate += "lp";
        struct stat st {};
        if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::nullopt;
}

namespace {

// Starts the spooler at `path`, without a shell: its standard input is `input`,
// its output and errors go to /dev/null, no other descriptor goes with it, every
// signal has its default action and none is blocked, and it has a session of its
// own, away from the terminal. The spooler's process id, or 0.
pid_t spawn_spooler(const std::string& path, int input) {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    if (posix_spawn_file_actions_init(&actions) != 0) return 0;
    if (posix_spawnattr_init(&attributes) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return 0;
    }
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    char arg0[] = "lp";
    char* argv[] = {arg0, nullptr};
    pid_t pid = 0;
    const bool started =
        posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO) == 0 &&
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0) == 0 &&
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO) == 0 &&
        posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1) == 0 &&
        posix_spawnattr_setsigdefault(&attributes, &all) == 0 &&
        posix_spawnattr_setsigmask(&attributes, &none) == 0 &&
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK |
                                                  POSIX_SPAWN_SETSID) == 0 &&
        posix_spawn(&pid, path.c_str(), &actions, &attributes, argv, environ) == 0;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return started ? pid : 0;
}

// Starts the spooler from a short-lived child, so that the spooler is nobody's
// child: nothing has to wait for it, and it leaves no zombie behind. A descriptor
// that becomes readable when the spooler has ended, or -1 when it did not start.
// The child reports the spooler's id and waits until this program has a hold on
// it, so that the id cannot pass to another process meanwhile.
int start_spooler(const std::string& path, int input) {
    int link[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, link) != 0) return -1;
    // No handler of ours runs in the child: a signal meant for this program must
    // not be taken (and its wake-up spent) by the copy.
    sigset_t all, old;
    sigfillset(&all);
    sigprocmask(SIG_SETMASK, &all, &old);
    const pid_t child = fork();
    if (child == 0) {
        ::close(link[0]);
        const pid_t spooler = spawn_spooler(path, input);
        if (spooler <= 0 || ::write(link[1], &spooler, sizeof spooler) != sizeof spooler) _exit(1);
        char c;
        while (::read(link[1], &c, 1) < 0 && errno == EINTR) {
        }
        _exit(0);
    }
    sigprocmask(SIG_SETMASK, &old, nullptr);
    ::close(link[1]);
    int ended = -1;
    pid_t spooler = 0;
    if (child > 0) {
        ssize_t n;
        while ((n = ::read(link[0], &spooler, sizeof spooler)) < 0 && errno == EINTR) {
        }
        if (n == sizeof spooler && spooler > 0) {
            ended = static_cast<int>(syscall(SYS_pidfd_open, spooler, 0));
            // Without a hold on it (an old kernel) the spooler still prints; only
            // the next printout cannot tell whether it is still running.
            if (ended < 0) ended = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        }
    }
    ::close(link[0]);  // lets the child end
    int status = 0;
    while (child > 0 && waitpid(child, &status, 0) < 0)
        if (errno != EINTR) break;
    return ended;
}

// A printout takes this many descriptors at once besides those open all the time
// (the spooler's input, a link to the process that starts it, and a hold on it).
constexpr int kDescriptorsForAPrintout = 4;

// True while the process behind `ended` is still running.
bool still_running(int ended) {
    pollfd p{ended, POLLIN, 0};
    return poll(&p, 1, 0) == 0;
}

}  // namespace

std::string refusal_for_too_few_descriptors() {
    int spare[kDescriptorsForAPrintout];
    int opened = 0, error = 0;
    for (; opened < kDescriptorsForAPrintout; ++opened) {
        spare[opened] = fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0);
        if (spare[opened] < 0) {
            error = errno;
            break;
        }
    }
    for (int i = 0; i < opened; ++i) ::close(spare[i]);
    if (opened == kDescriptorsForAPrintout) return {};
    std::string line = std::string("This tutorial cannot open the files it needs for printing: ") + std::strerror(error);
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        line += " (ulimit -n is " + std::to_string(limit.rlim_cur) + ")";
    return line + ".";
}

bool SpoolerPrinter::open() {
    close();
    // One printout at a time: a P pressed again while the spooler is still taking
    // the last listing is the same request, not a second copy.
    if (last_spooler_ >= 0) {
        if (still_running(last_spooler_)) return false;
        ::close(last_spooler_);
        last_spooler_ = -1;
    }
    const auto path = find_spooler(std::getenv("PATH"));
    if (!path) return false;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    const int ended = start_spooler(*path, fds[0]);
    ::close(fds[0]);
    // A listing is far smaller than a pipe holds; a spooler that stops reading
    // must never hold the screen.
    if (ended < 0 || fcntl(fds[1], F_SETFL, O_NONBLOCK) != 0) {
        if (ended >= 0) ::close(ended);
        ::close(fds[1]);
        return false;
    }
    last_spooler_ = ended;
    to_spooler_ = fds[1];
    return true;
}
void SpoolerPrinter::write(std::string_view bytes) {
    if (to_spooler_ < 0) return;
    // A spooler that has gone already must not end this program.
    struct sigaction ignore {}, old {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    const bool swapped = sigaction(SIGPIPE, &ignore, &old) == 0;
    while (!bytes.empty()) {
        const ssize_t n = ::write(to_spooler_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // the spooler is gone or has stopped reading: the rest is lost
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    if (swapped) sigaction(SIGPIPE, &old, nullptr);
}

SpoolerPrinter::~SpoolerPrinter() {
    close();
    if (last_spooler_ >= 0) ::close(last_spooler_);
}

void SpoolerPrinter::close() {
    if (to_spooler_ < 0) return;
    ::close(to_spooler_);
    to_spooler_ = -1;
}

}  // namespace zeb
