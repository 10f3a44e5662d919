#pragma once
// The seam through which the platform's command line reaches a teacher's lesson
// file: the platform reads the named file's bytes (and nothing else), the program
// that can read lessons (ZEB) checks or parses them.
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "screen/console.hpp"

namespace zeb {

// Larger files are refused before they are read whole.
inline constexpr std::size_t kLongestLessonFile = 256 * 1024;

// What both editions say of a file over that size, before any of it is read:
// "zeb: week3.lesson: the file is 300000 bytes; a lesson file holds at most 262144".
// `shown` is the name as the terminal may show it.
std::string lesson_file_too_large(std::string_view shown, std::uintmax_t size);

using LessonProgram = void (*)(Console&);

struct LessonFileHooks {
    // Writes every error, or that the file is sound; returns the exit status.
    int (*check)(std::string_view bytes, std::string_view name, std::ostream& out) = nullptr;
    // The program that runs the lesson; null, with the errors written, when it cannot.
    LessonProgram (*load)(std::string_view bytes, std::string_view name, std::ostream& err) = nullptr;
    // Writes the built-in lesson of that program's name as a lesson file; returns the exit status.
    int (*export_lesson)(std::string_view program, std::ostream& out, std::ostream& err) = nullptr;
};

// Set by main() before run_command; without them --check, --lesson and --export
// are unknown.
void set_lesson_file_hooks(const LessonFileHooks& hooks);
const LessonFileHooks& lesson_file_hooks();

}  // namespace zeb
