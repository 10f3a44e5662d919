#pragma once
#include "screen/console.hpp"

namespace zeb {

// What each program's main() does. In a terminal it answers the command line
// (--help, --version) or runs `program` on the real terminal; on the web page it
// runs `program` on the page's screen, starting from the screen the program before
// left. Each platform defines it; on a run it never returns.
int run_command(int argc, char** argv, FillForm form, void (*program)(Console&));

}  // namespace zeb
