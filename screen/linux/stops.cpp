#include "screen/linux/stops.hpp"

#include <signal.h>
#include <unistd.h>

#include "screen/linux/input.hpp"
#include "screen/linux/output.hpp"
#include "screen/linux/signals.hpp"

namespace zeb {

namespace {

// Stopped with the default action of SIGTSTP, for as long as the shell keeps the
// terminal: a job continued in the background (`bg`, or `kill %1`, which continues
// a stopped job so that it gets the signal) must not touch the terminal, or it
// would stop for it ("Stopped (tty output)") instead of ending. False when a
// signal that ends the program came meanwhile.
bool stopped_until_given_the_terminal(bool by_key) {
    struct sigaction dfl {}, ours {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    take_continued();  // a continue from before this stop counts for nothing
    sigaction(SIGTSTP, &dfl, &ours);
    for (bool first = true;; first = false) {
        // A stop signal that came once the default action was set has stopped the
        // program already, and the continue that ended it ends this stop too:
        // stopping again would wait for a second continue.
        bool went_on = take_continued();
        if (!went_on) {
            if (first && by_key) kill(0, SIGTSTP);
            else raise(SIGTSTP);
            went_on = take_continued();
        }
        if (ending_signal() != 0) break;
        // Not stopped at all (a group whose shell is gone cannot be), or given the terminal.
        if (!went_on || in_foreground()) break;
    }
    sigaction(SIGTSTP, &ours, nullptr);
    take_continued();  // the continue that ended the stop is dealt with here
    return ending_signal() == 0;
}

}  // namespace

bool in_foreground() {
    const pid_t group = tcgetpgrp(STDOUT_FILENO);
    return group < 0 || group == getpgrp();
}

void stop_for_shell(TerminalInput& input, TerminalOutput& output, bool by_key) {
    if (!can_stop()) {
        take_stop_request();
        return;
    }
    input.before_stop();
    output.leave_for_stop();
    if (!take_stop_request() && !by_key) {
        output.resized();  // a continue came meanwhile: no stop after all
        return;
    }
    if (!stopped_until_given_the_terminal(by_key)) return;  // the caller ends the program
    output.resized();  // the size may have changed meanwhile
}

void go_on_after_outside_stop(TerminalOutput& output) {
    if (!in_foreground() && !stopped_until_given_the_terminal(false)) return;
    output.resume();
    output.repaint();
}

}  // namespace zeb
