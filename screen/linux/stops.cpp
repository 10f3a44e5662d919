#include "screen/linux/stops.hpp"

#include <signal.h>

#include "screen/linux/input.hpp"
#include "screen/linux/output.hpp"
#include "screen/linux/signals.hpp"

namespace zeb {

void stop_for_shell(TerminalInput& input, TerminalOutput& output, bool by_key) {
    if (!can_stop()) return;
    input.before_stop();
    output.leave_for_stop();
    struct sigaction dfl {}, ours {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(SIGTSTP, &dfl, &ours);
    if (by_key) kill(0, SIGTSTP);
    else raise(SIGTSTP);
    sigaction(SIGTSTP, &ours, nullptr);
    take_continued();
    output.resized();  // the size may have changed meanwhile
}

void go_on_after_outside_stop(TerminalOutput& output) {
    output.resume();
    output.repaint();
}

}  // namespace zeb
