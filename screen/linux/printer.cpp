#include "screen/linux/printer.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace zeb {

namespace {

// Starts `lp` from PATH, without a shell: its standard input is `input`, its
// output and errors go to /dev/null, no other descriptor goes with it, every
// signal has its default action and none is blocked, and it has a session of its
// own, away from the terminal.
bool spawn_spooler(int input) {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    if (posix_spawn_file_actions_init(&actions) != 0) return false;
    if (posix_spawnattr_init(&attributes) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return false;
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
        posix_spawnp(&pid, "lp", &actions, &attributes, argv, environ) == 0;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return started;
}

// Starts the spooler from a short-lived child, so that the spooler is nobody's
// child: nothing has to wait for it, and it leaves no zombie behind. True once
// the spooler is running.
bool start_spooler(int input) {
    // No handler of ours runs in the child: a signal meant for this program must
    // not be taken (and its wake-up spent) by the copy.
    sigset_t all, old;
    sigfillset(&all);
    if (sigprocmask(SIG_SETMASK, &all, &old) != 0) return false;
    const pid_t child = fork();
    if (child == 0) _exit(spawn_spooler(input) ? 0 : 1);
    sigprocmask(SIG_SETMASK, &old, nullptr);
    if (child < 0) return false;
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool SpoolerPrinter::open() {
    close();
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    const bool started = start_spooler(fds[0]);
    ::close(fds[0]);
    // A listing is far smaller than a pipe holds; a spooler that stops reading
    // must never hold the screen.
    if (!started || fcntl(fds[1], F_SETFL, O_NONBLOCK) != 0) {
        ::close(fds[1]);
        return false;
    }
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

void SpoolerPrinter::close() {
    if (to_spooler_ < 0) return;
    ::close(to_spooler_);
    to_spooler_ = -1;
}

}  // namespace zeb
