#pragma once
#include "screen/console.hpp"

namespace zeb {

// Runs `program` on the real terminal: picks up the screen that the program
// before left, sets up the Linux platform and never returns. The program ends
// through Console::exit (exit_to_dos) or by starting another program.
[[noreturn]] void run_on_terminal(FillForm form, void (*program)(Console&));

}  // namespace zeb
