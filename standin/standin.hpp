#pragma once
#include <string_view>

#include "screen/console.hpp"

namespace zeb {

// A lesson that this tutorial does not include, standing in its place on the disk
// so that every menu entry leads somewhere.
struct MissingLesson {
    std::string_view part;   // "Verb"
    std::string_view lower;  // "verb"
};

// The stand-in's screen: M starts the main menu, D returns to DOS.
[[noreturn]] void run_standin(Console& con, const MissingLesson& lesson);

}  // namespace zeb
