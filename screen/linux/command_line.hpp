#pragma once
#include <optional>
#include <ostream>

#include "screen/linux/lifetime.hpp"
#include "screen/run_command.hpp"

namespace zeb {

// A program started by another gets its bare name and the options it runs with
// (--clear-colours); a person at the shell may ask for --help, --version or
// --report FILE, or start a sitting with --record FILE [--student NAME], which
// opens FILE and hands it on in the environment before the screen is touched.
// Returns the exit status when the arguments have been answered (or refused),
// nothing when the program should run, with `options` as asked.
std::optional<int> answer_command_line(int argc, const char* const* argv, std::ostream& out,
                                       std::ostream& err, RunOptions& options);

}  // namespace zeb
