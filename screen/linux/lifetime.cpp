#include "screen/linux/lifetime.hpp"

#include <curses.h>
#include <fcntl.h>
#include <signal.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "screen/linux/input.hpp"
#include "screen/linux/loader.hpp"
#include "screen/linux/output.hpp"
#include "screen/linux/printer.hpp"
#include "screen/linux/record_file.hpp"

namespace zeb {

namespace {

// Signals only set a flag and wake the main flow, which does the real work.
volatile sig_atomic_t g_signal = 0;     // one that ends the program
volatile sig_atomic_t g_resized = 0;
volatile sig_atomic_t g_stop = 0;       // a stop was asked for from outside
volatile sig_atomic_t g_continued = 0;  // the program went on after a stop
int g_wake[2] = {-1, -1};
int g_wake_error = 0;  // why the wake pipe could not be made
// A stop only makes sense where the shell can continue the program: not when the
// program was started with stops ignored.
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

// Signals the user's shell ignores stay ignored (nohup, background jobs). The stop
// is ours too, so that curses puts in no handler of its own, which would read the
// terminal's modes anew each time the program goes on.
void install_handlers() {
    if (pipe2(g_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_wake_error = errno;
        g_wake[0] = g_wake[1] = -1;
    }
    struct sigaction sa {};
    sa.sa_handler = on_signal;
    sigemptyset(&sa.sa_mask);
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

// The signals that end the program. Around a program start they are blocked:
// one that comes while the terminal is handed on waits, across exec, until the
// next program's handlers are in (or until this one takes the terminal back),
// so that it is neither lost nor left to kill a program that has not set up the
// terminal yet.
sigset_t ending_signals() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&set, sig);
    return set;
}

void block_ending_signals() {
    const sigset_t set = ending_signals();
    sigprocmask(SIG_BLOCK, &set, nullptr);
}

void unblock_ending_signals() {
    const sigset_t set = ending_signals();
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

// Keeps what the watchdog needs: the user's modes as they were at the start, the
// terminal's name and how it leaves the alternate screen.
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

void drain_wake() {
    char buf[64];
    while (g_wake[0] >= 0 && ::read(g_wake[0], buf, sizeof buf) > 0) {
    }
}

// The terminal as the program sees it: the screen, the keyboard and the clock,
// and what ends the program.
class Terminal final : public TerminalInput::Host {
public:
    TerminalOutput output{[this] { return input.keys_waiting(); }};
    TerminalInput input{*this};

    // Restores the terminal, leaves `failure` on it, and ends with `status`.
    [[noreturn]] void finish(int status, const std::string& failure = {}) {
        output.stop();
        if (!failure.empty()) std::fprintf(stderr, "%s\n", failure.c_str());
        std::fflush(stderr);
        std::_Exit(status);
    }

    void before_wait() override { output.catch_up(); }
    void on_repaint() override { output.repaint(); }
    void on_stop_key() override { stop_key_ = true; }
    bool taking_keys() const override { return output.fits(); }
    int wake_fd() const override { return g_wake[0]; }

    // Each flag is cleared before the wake pipe is drained, so that a signal that
    // comes meanwhile is either still flagged or still in the pipe.
    void after_signals() override {
        if (g_signal != 0) end_by_signal(g_signal);
        if (g_stop || stop_key_) {
            const bool by_key = stop_key_;
            g_stop = 0;
            stop_key_ = false;
            drain_wake();
            stop_for_shell(by_key);
        }
        if (g_continued) {
            // Stopped by someone else (SIGSTOP): the shell may have changed the modes.
            g_continued = 0;
            drain_wake();
            output.resume();
            output.repaint();
        }
        if (g_resized) {
            g_resized = 0;
            drain_wake();
            input.before_resize();
            output.resized();
            input.after_resize();
        }
    }

    [[noreturn]] void on_break() override { finish(0); }

    [[noreturn]] void on_lost_terminal() override { std::_Exit(1); }

    // A signal caught and not acted on yet ends the program now.
    void end_if_signalled() {
        if (g_signal != 0) end_by_signal(g_signal);
    }

private:
    // Gives the terminal back as the user had it and stops, as Ctrl-Z stops any
    // program: the whole job for the key, this program for a signal sent to it.
    // When the shell continues it, the screen comes back as it was, and what was
    // typed meanwhile is read as usual.
    void stop_for_shell(bool by_key) {
        if (!g_can_stop) return;
        input.before_stop();
        stop_key_ = false;  // a second Ctrl-Z right behind the first asks for the same stop
        output.leave_for_stop();
        struct sigaction dfl {}, ours {};
        dfl.sa_handler = SIG_DFL;
        sigemptyset(&dfl.sa_mask);
        sigaction(SIGTSTP, &dfl, &ours);
        if (by_key) kill(0, SIGTSTP);
        else raise(SIGTSTP);
        sigaction(SIGTSTP, &ours, nullptr);
        g_continued = 0;
        output.resized();  // the size may have changed meanwhile
    }

    bool stop_key_ = false;

    // Ends as the signal would have ended the program, once the terminal is restored.
    [[noreturn]] void end_by_signal(int sig) {
        output.stop();
        signal(sig, SIG_DFL);
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, sig);
        sigprocmask(SIG_UNBLOCK, &set, nullptr);
        raise(sig);
        std::_Exit(128 + sig);
    }
};

}  // namespace

void run_on_terminal(FillForm form, void (*program)(Console&)) {
    VideoMemory inherited = take_handed_over_screen();
    const TypedAhead typed_ahead = take_handed_over_keys();
    install_handlers();
    // A signal that came while the program before handed over the terminal is
    // caught now; it ends this program once the terminal is set up, so that
    // ending restores it.
    unblock_ending_signals();
    static Terminal terminal;
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fprintf(stderr, "This tutorial needs a terminal to run in.\n");
        std::_Exit(1);
    }
    if (g_wake[0] < 0) {
        std::fprintf(stderr, "This tutorial cannot open the pipe it needs for signals: %s.\n", std::strerror(g_wake_error));
        std::_Exit(1);
    }
    note_terminal_for_watchdog();
    const std::string refusal = terminal.output.start();
    if (!refusal.empty()) {
        std::fprintf(stderr, "%s\n", refusal.c_str());
        std::_Exit(1);
    }
    note_leave_sequence();
    terminal.end_if_signalled();
    terminal.input.take_typed_ahead(typed_ahead);
    ExecLoader loader(
        [] { return serialize_typed_ahead(terminal.input.typed_ahead()); },
        [] {
            // A signal caught before the start ends the program here; one that
            // comes from now on waits for the next program.
            block_ending_signals();
            terminal.end_if_signalled();
            terminal.output.suspend();
        },
        [] {
            terminal.output.resume();
            unblock_ending_signals();
        },
        [](int status, const std::string& failure) { terminal.finish(status, failure); });
    SpoolerPrinter printer;
    // The teacher's record, when the sitting keeps one; a result it cannot keep is
    // said on the terminal when the program ends.
    FileRecord record = take_handed_over_record([&loader](const std::string& line) { loader.note_failure(line); });
    Platform platform{terminal.output, terminal.input, loader, printer, terminal.input, record};
    int status = 0;
    try {
        Console con(platform, form, inherited);
        terminal.output.present(con.video());
        program(con);
        con.exit(0);
    } catch (const std::exception& e) {
        terminal.output.stop();
        std::fprintf(stderr, "The tutorial stopped: %s\n", e.what());
        status = 1;
    } catch (...) {
        status = 1;
    }
    terminal.finish(status);
}

}  // namespace zeb
