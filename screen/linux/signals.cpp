#include "screen/linux/signals.hpp"

#include <curses.h>
#include <fcntl.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace zeb {

namespace {

volatile sig_atomic_t g_signal = 0;     // one that ends the program
volatile sig_atomic_t g_resized = 0;
volatile sig_atomic_t g_stop = 0;       // a stop was asked for from outside
volatile sig_atomic_t g_continued = 0;  // the program went on after a stop
int g_wake[2] = {-1, -1};
int g_wake_error = 0;  // why the wake pipe could not be made
bool g_can_stop = false;

// What the watchdog needs to give the terminal back without the main flow.
termios g_user_modes{};
bool g_have_user_modes = false;
char g_tty_path[256] = "";
char g_leave_sequence[128] = "";

extern "C" void on_signal(int sig) {
    const int saved = errno;
    if (sig == SIGWINCH) {
        g_resized = 1;
    } else if (sig == SIGTSTP) {
        g_stop = 1;
    } else if (sig == SIGCONT) {
        g_stop = 0;  // a continue undoes a stop that has not happened yet, as for any program
        g_continued = 1;
    } else if (g_signal == 0) {
        g_signal = sig;
        alarm(1);  // the watchdog, should the main flow be stuck writing to the terminal
    }
    if (g_wake[1] >= 0) {
        const char c = 1;
        const ssize_t ignored = ::write(g_wake[1], &c, 1);
        (void)ignored;  // a full pipe already wakes the main flow
    }
    errno = saved;
}

// A second after a signal that ends the program, the main flow has not ended it:
// its output to the terminal is blocked (a terminal that reads nothing). Gives the
// terminal its modes back, drops the output that cannot go out, leaves the
// alternate screen if the terminal takes that, and ends as the signal would.
extern "C" void on_watchdog(int) {
    if (g_have_user_modes) {
        tcflush(STDOUT_FILENO, TCOFLUSH);
        tcsetattr(STDOUT_FILENO, TCSANOW, &g_user_modes);
    }
    if (g_tty_path[0] != '\0' && g_leave_sequence[0] != '\0') {
        // A descriptor of its own, so that not waiting touches nobody else's.
        const int fd = ::open(g_tty_path, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd >= 0) {
            const ssize_t ignored = ::write(fd, g_leave_sequence, std::strlen(g_leave_sequence));
            (void)ignored;
            ::close(fd);
        }
    }
    const int sig = g_signal != 0 ? g_signal : SIGALRM;
    signal(sig, SIG_DFL);
    raise(sig);
    _exit(128 + sig);
}

extern "C" void on_sigpipe(int) {}

// The signals held back across a program start: those that end the program and the stop.
sigset_t held_signals() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP}) sigaddset(&set, sig);
    return set;
}

bool take(volatile sig_atomic_t& flag) {
    if (!flag) return false;
    flag = 0;
    return true;
}

}  // namespace

// The stop is ours too, so that curses puts in no handler of its own, which would
// read the terminal's modes anew each time the program goes on.
void install_signal_handlers() {
    if (pipe2(g_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_wake_error = errno;
        g_wake[0] = g_wake[1] = -1;
    }
    struct sigaction sa {};
    sa.sa_handler = on_signal;
    // One handler at a time: a continue's handler cut short by a stop's would
    // clear the stop that came after it.
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGWINCH, SIGCONT}) sigaddset(&sa.sa_mask, sig);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP}) {
        struct sigaction old {};
        if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
        sigaction(sig, &sa, nullptr);
        if (sig == SIGTSTP) g_can_stop = true;
    }
    sigaction(SIGWINCH, &sa, nullptr);
    sigaction(SIGCONT, &sa, nullptr);
    struct sigaction watchdog {};
    watchdog.sa_handler = on_watchdog;
    sigemptyset(&watchdog.sa_mask);
    sigaction(SIGALRM, &watchdog, nullptr);
    struct sigaction pipe_sa {};
    pipe_sa.sa_handler = on_sigpipe;  // caught, not ignored, so it resets at exec
    sigemptyset(&pipe_sa.sa_mask);
    sigaction(SIGPIPE, &pipe_sa, nullptr);
}

int wake_fd() { return g_wake[0]; }
int wake_error() { return g_wake_error; }

void drain_wake() {
    char buf[64];
    while (g_wake[0] >= 0 && ::read(g_wake[0], buf, sizeof buf) > 0) {
    }
}

int ending_signal() { return g_signal; }
bool stop_requested() { return g_stop != 0; }
bool take_stop_request() { return take(g_stop); }
bool take_continued() { return take(g_continued); }
bool take_resized() { return take(g_resized); }
bool can_stop() { return g_can_stop; }

void hold_signals_for_start() {
    const sigset_t set = held_signals();
    sigprocmask(SIG_BLOCK, &set, nullptr);
    // Raised while held, it waits with the others.
    if (take(g_stop)) raise(SIGTSTP);
}

void release_held_signals() {
    const sigset_t set = held_signals();
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

void note_terminal_for_watchdog() {
    g_have_user_modes = tcgetattr(STDOUT_FILENO, &g_user_modes) == 0;
    if (ttyname_r(STDOUT_FILENO, g_tty_path, sizeof g_tty_path) != 0) g_tty_path[0] = '\0';
}

void note_leave_sequence() {
    std::string leave;
    for (const char* name : {"sgr0", "cnorm", "rmcup"}) {
        const char* value = tigetstr(name);
        if (value != nullptr && value != reinterpret_cast<const char*>(-1)) leave += value;
    }
    if (leave.size() < sizeof g_leave_sequence) std::memcpy(g_leave_sequence, leave.c_str(), leave.size() + 1);
}

void end_as_signal(int sig) {
    signal(sig, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(sig);
    std::_Exit(128 + sig);
}

}  // namespace zeb
