#include "screen/linux/lifetime.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "screen/linux/input.hpp"
#include "screen/linux/loader.hpp"
#include "screen/linux/output.hpp"
#include "screen/linux/printer.hpp"

namespace zeb {

namespace {

// Signals only set a flag and wake the main flow, which does the real work.
volatile sig_atomic_t g_signal = 0;
volatile sig_atomic_t g_resized = 0;
int g_wake[2] = {-1, -1};

extern "C" void on_signal(int sig) {
    const int saved = errno;
    if (sig == SIGWINCH) g_resized = 1;
    else if (g_signal == 0) g_signal = sig;
    if (g_wake[1] >= 0) {
        const char c = 1;
        const ssize_t ignored = ::write(g_wake[1], &c, 1);
        (void)ignored;  // a full pipe already wakes the main flow
    }
    errno = saved;
}

extern "C" void on_sigpipe(int) {}

void install_handlers() {
    if (pipe2(g_wake, O_CLOEXEC | O_NONBLOCK) != 0) g_wake[0] = g_wake[1] = -1;
    struct sigaction sa {};
    sa.sa_handler = on_signal;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGWINCH}) {
        struct sigaction old {};
        // A signal the user's shell ignores stays ignored (nohup, background jobs).
        if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN && sig != SIGWINCH) continue;
        sigaction(sig, &sa, nullptr);
    }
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
    bool taking_keys() const override { return output.fits(); }
    int wake_fd() const override { return g_wake[0]; }

    // Each flag is cleared before the wake pipe is drained, so that a signal that
    // comes meanwhile is either still flagged or still in the pipe.
    void after_signals() override {
        if (g_signal != 0) end_by_signal(g_signal);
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
    if (!terminal.output.start()) {
        const char* type = std::getenv("TERM");
        std::fprintf(stderr, "This tutorial cannot work with the terminal type \"%s\".\n", type ? type : "");
        std::_Exit(1);
    }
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
    Platform platform{terminal.output, terminal.input, loader, printer, terminal.input};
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
