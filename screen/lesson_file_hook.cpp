#include "screen/lesson_file_hook.hpp"

namespace zeb {

namespace {
LessonFileHooks& hooks() {
    static LessonFileHooks set;
    return set;
}
}  // namespace

void set_lesson_file_hooks(const LessonFileHooks& given) { hooks() = given; }
const LessonFileHooks& lesson_file_hooks() { return hooks(); }

}  // namespace zeb
