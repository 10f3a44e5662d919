#pragma once
#include <string_view>

#include "screen/console.hpp"

namespace zeb {

// One lesson that a chapter menu can start.
struct LaunchEntry {
    int chapter;
    char key;
    bool disk_prompt;  // the second disk must be put in first
    std::string_view loading_text;
    int column;        // where the loading text stands
    int row;
    std::string_view path;
    std::string_view name;
    std::string_view label;
};

// Paints the main menu and acts on its keys, for ever (D ends the program).
[[noreturn]] void main_menu(Console& con);
void chapter_1_menu(Console& con);
void chapter_2_menu(Console& con);

enum class LaunchOutcome { Failed, BackToMainMenu };
// Starts the entry's program in place of this one; returns only when the start
// failed or the student went back from the disk prompt.
LaunchOutcome start_lesson(Console& con, const LaunchEntry& entry);

// A link to a lesson ("NOUN" or "NOUN/E"): starts that lesson at once, handing it
// the link; returns only when there is no such lesson or it could not be started
// (the reason written on the screen).
void open_lesson(Console& con, std::string_view target);

// The whole program: title screen, then the main menu; a link given to the program
// first starts its lesson.
[[noreturn]] void run_zeb(Console& con);

}  // namespace zeb
