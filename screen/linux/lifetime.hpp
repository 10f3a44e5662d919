#pragma once
#include <string>

#include "screen/console.hpp"
#include "screen/lesson_file_hook.hpp"

namespace zeb {

// How the programs run, as the command line asks.
struct RunOptions {
    bool clear_colours = false;  // --clear-colours
    bool practice = false;       // --practice
    std::string open;            // --open NOUN/E
    LessonProgram lesson = nullptr;  // --lesson FILE, read and parsed
};

// The option that asks for the clear colours; every program started is given it too.
inline constexpr const char* kClearColoursOption = "--clear-colours";
// The option that opens a lesson at an entry: the program started next gets it once.
inline constexpr const char* kOpenOption = "--open";
// The option that offers practice of the items an exercise missed; handed on too.
inline constexpr const char* kPracticeOption = "--practice";

// Runs `program` on the real terminal: picks up the screen that the program
// before left, sets up the Linux platform and never returns. The program ends
// through Console::exit (exit_to_dos), by starting another program, by Ctrl-C or
// a signal, or when its terminal goes away; the user's terminal is restored on
// every one of these paths that still has a terminal.
[[noreturn]] void run_on_terminal(FillForm form, void (*program)(Console&),
                                  const RunOptions& options = {});

}  // namespace zeb
