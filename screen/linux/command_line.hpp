#pragma once
#include <optional>
#include <ostream>

#include "screen/console.hpp"

namespace zeb {

// A program started by another gets its bare name and nothing else; a person at
// the shell may ask for --help or --version. Returns the exit status when the
// arguments have been answered (or refused), nothing when the program should run.
std::optional<int> answer_command_line(int argc, const char* const* argv, std::ostream& out,
                                       std::ostream& err);

// What each program's main() does: answers the command line, or runs `program` on
// the real terminal and never returns.
int run_command(int argc, char** argv, FillForm form, void (*program)(Console&));

}  // namespace zeb
