#pragma once
#include <cstddef>

#include "screen/lesson_file_hook.hpp"
#include "screen/run_command.hpp"

namespace zeb::web {

// One program of the site: the DOS path that starts it, the name the page's
// address shows for it, the page's title while it runs, and its main().
struct SiteProgram {
    const char* dos_path;  // "A:\NOUN.EXE"
    const char* name;      // "NOUN"
    const char* title;     // "Noun"
    int (*entry)(int argc, char** argv);
};

// The teacher's lesson file that the page opened last (web/lesson_exports.cpp),
// as a program to run; null when none was opened. It stands after the site's
// programs: the page starts it as the program of index `count`.
LessonProgram start_opened_lesson();

// Runs the programs on the page: the one the address names (the first, the main
// menu, when it names none), then whichever program each one starts, as exec
// does on Linux. An ended program leaves its screen until a key starts the
// first program again. Never returns.
[[noreturn]] void run_site(const SiteProgram* programs, std::size_t count);

}  // namespace zeb::web
