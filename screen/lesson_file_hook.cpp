/*
 * Keeps one process-wide set of lesson-file callbacks, each null until the setter replaces the
 * whole set, and words the refusal of a file that is too large.
 */
#include "screen/lesson_file_hook.hpp"

namespace zeb {

namespace {
LessonFileHooks& hooks() {
    static LessonFileHooks set;
    return set;
}
}  // namespace

std::string lesson_file_too_large(std::string_view shown, std::uintmax_t size) {
    return "zeb: " + std::string(shown) + ": the file is " + std::to_string(size) +
           " bytes; a lesson file holds at most " + std::to_string(kLongestLessonFile);
}

void set_lesson_file_hooks(const LessonFileHooks& given) { hooks() = given; }
const LessonFileHooks& lesson_file_hooks() { return hooks(); }

}  // namespace zeb
