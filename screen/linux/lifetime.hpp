#pragma once
#include "screen/console.hpp"

namespace zeb {

// Runs `program` on the real terminal: picks up the screen that the program
// before left, sets up the Linux platform and never returns. The program ends
// through Console::exit (exit_to_dos), by starting another program, by Ctrl-C or
// a signal, or when its terminal goes away; the user's terminal is restored on
// every one of these paths that still has a terminal.
[[noreturn]] void run_on_terminal(FillForm form, void (*program)(Console&));

}  // namespace zeb
