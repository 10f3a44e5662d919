#pragma once
// A built-in lesson written as a lesson file, for a teacher to copy and edit:
// zeb --export NOUN. Every entry of its table is a section, each page's screens its
// rows and placement lines, each exercise its content and the layout lines that
// make its own form out of the file's default one; the file shows the lesson's
// screens as the built-in lesson does.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "lessons/shell.hpp"

namespace zeb {

// The lesson file; `--check` passes on it.
std::string export_lesson(const LessonContents& lesson);

// The built-in lesson of that program's name ("NOUN", "PREPOSIT" ...), or none.
const LessonContents* built_in_lesson(std::string_view program);

// zeb --export NAME: the file on `out`, status 0; an unknown name on `err`, 2.
int export_lesson_command(std::string_view program, std::ostream& out, std::ostream& err);

}  // namespace zeb
