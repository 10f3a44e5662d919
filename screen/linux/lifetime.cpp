#include "screen/linux/lifetime.hpp"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "screen/linux/input.hpp"
#include "screen/linux/loader.hpp"
#include "screen/linux/output.hpp"
#include "screen/linux/printer.hpp"
#include "screen/linux/record_file.hpp"
#include "screen/linux/signals.hpp"
#include "screen/linux/stops.hpp"

namespace zeb {

namespace {

// Writes each line of `text` on standard error as lines of at most 79 columns,
// broken at blanks (a longer word stays whole), where a terminal would break it
// anywhere.
void say_to_shell(std::string_view text) {
    constexpr std::size_t kWidth = 79;
    std::string out;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        while (line.size() > kWidth) {
            std::size_t cut = line.rfind(' ', kWidth);
            if (cut == std::string_view::npos || cut == 0) cut = line.find(' ', kWidth);
            if (cut == std::string_view::npos) break;
            out.append(line.substr(0, cut)).push_back('\n');
            line.remove_prefix(cut + 1);
        }
        out.append(line).push_back('\n');
    }
    std::fputs(out.c_str(), stderr);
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
        if (!failure.empty()) say_to_shell(failure);
        std::fflush(stderr);
        std::_Exit(status);
    }

    void before_wait() override { output.catch_up(); }
    void on_repaint() override { output.repaint(); }
    void on_stop_key() override { stop_key_ = true; }
    bool taking_keys() const override { return output.fits(); }
    int wake_fd() const override { return zeb::wake_fd(); }

    // The wake pipe is drained before the flags are read, so that a signal that
    // comes meanwhile is either seen now or still in the pipe; and the flags are
    // read again after acting, for the signals that came while the program was
    // stopped or drawing.
    void after_signals() override {
        for (;;) {
            drain_wake();
            end_if_signalled();
            if (stop_requested() || stop_key_) {
                const bool by_key = stop_key_;
                stop_key_ = false;
                stop_for_shell(input, output, by_key);
                stop_key_ = false;  // a second Ctrl-Z right behind the first asks for the same stop
            } else if (take_continued()) {
                go_on_after_outside_stop(output);
            } else if (take_resized()) {
                input.before_resize();
                output.resized();
                input.after_resize();
            } else {
                return;
            }
        }
    }

    // Before a program start: a Ctrl-Z read and not acted on yet stops the next
    // program, as a stop signal held across the start does.
    void hand_on_stop_key() {
        if (!stop_key_) return;
        stop_key_ = false;
        raise(SIGTSTP);
    }

    [[noreturn]] void on_break() override { finish(0); }

    [[noreturn]] void on_lost_terminal() override { std::_Exit(1); }

    // A signal caught and not acted on yet ends the program now.
    void end_if_signalled() {
        if (ending_signal() != 0) end_by_signal(ending_signal());
    }

private:
    bool stop_key_ = false;

    // Ends as the signal would have ended the program, once the terminal is
    // restored. A program in the background (killed while stopped) leaves the
    // terminal to the shell, which has it as the user had it.
    [[noreturn]] void end_by_signal(int sig) {
        if (in_foreground()) output.stop();
        end_as_signal(sig);
    }
};

}  // namespace

namespace {

// Ends the program with a line on the shell when it cannot run here: no terminal,
// no pipe for the signals, too few descriptors, a terminal that cannot be drawn on.
void start_or_refuse(Terminal& terminal, const RunOptions& options) {
    std::string refusal;
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        refusal = "This tutorial needs a terminal to run in.";
    } else if (zeb::wake_fd() < 0) {
        refusal = std::string("This tutorial cannot open the pipe it needs for signals: ") + std::strerror(wake_error()) + ".";
    } else {
        refusal = refusal_for_too_few_descriptors();
        if (refusal.empty()) {
            note_terminal_for_watchdog();
            refusal = terminal.output.start(options.clear_colours ? Palette::Scheme::Clear : Palette::Scheme::Pc);
        }
    }
    if (refusal.empty()) return;
    say_to_shell(refusal);
    std::_Exit(1);
}

// The loader that starts the next program on this terminal, with the options this
// one runs with.
ExecLoader loader_for(Terminal& terminal, const RunOptions& options) {
    std::vector<std::string> passed_on;
    if (options.clear_colours) passed_on.emplace_back(kClearColoursOption);
    if (options.practice) passed_on.emplace_back(kPracticeOption);
    return ExecLoader(
        passed_on,
        [&terminal] { return serialize_typed_ahead(terminal.input.typed_ahead()); },
        [&terminal] {
            // A signal caught before the start ends the program here; one that
            // comes from now on, and a stop not acted on yet, wait for the next
            // program.
            hold_signals_for_start();
            terminal.hand_on_stop_key();
            terminal.end_if_signalled();
            terminal.output.suspend();
        },
        [&terminal] {
            terminal.output.resume();
            release_held_signals();
        },
        [&terminal](int status, const std::string& failure) { terminal.finish(status, failure); });
}

// Runs the program on the platform; the exit status when it fails.
int run_program_on(Terminal& terminal, Platform& platform, FillForm form, const VideoMemory& inherited,
                   void (*program)(Console&)) {
    try {
        Console con(platform, form, inherited);
        terminal.output.present(con.video());
        terminal.after_signals();
        program(con);
        con.exit(0);
    } catch (const std::exception& e) {
        terminal.output.stop();
        say_to_shell(std::string("The tutorial stopped: ") + e.what());
    } catch (...) {
    }
    return 1;
}

}  // namespace

void run_on_terminal(FillForm form, void (*program)(Console&), const RunOptions& options) {
    VideoMemory inherited = take_handed_over_screen();
    const TypedAhead typed_ahead = take_handed_over_keys();
    install_signal_handlers();
    // A signal that came while the program before handed over the terminal is
    // caught now; it ends or stops this program once the terminal is set up, so
    // that ending restores it and the shell's screen shows while it is stopped.
    release_held_signals();
    static Terminal terminal;
    start_or_refuse(terminal, options);
    note_leave_sequence();
    terminal.end_if_signalled();
    terminal.input.take_typed_ahead(typed_ahead);
    ExecLoader loader = loader_for(terminal, options);
    SpoolerPrinter printer;
    // The teacher's record, when the sitting keeps one; a result it cannot keep is
    // said on the terminal when the program ends.
    FileRecord record = take_handed_over_record([&loader](const std::string& line) { loader.note_failure(line); });
    Platform platform{terminal.output, terminal.input, loader, printer, terminal.input, record, options.practice,
                      options.open};
    terminal.finish(run_program_on(terminal, platform, form, inherited, program));
}

}  // namespace zeb
