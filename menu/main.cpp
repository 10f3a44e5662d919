#include "lessons/lesson_file.hpp"
#include "menu/main_menu.hpp"
#include "screen/lesson_file_hook.hpp"
#include "screen/run_command.hpp"

int main(int argc, char** argv) {
    // ZEB alone reads a teacher's lesson file: zeb --check FILE, zeb --lesson FILE.
    zeb::set_lesson_file_hooks(zeb::kLessonFileHooks);
    return zeb::run_command(argc, argv, zeb::FillForm::AboveBottomRow, [](zeb::Console& con) { zeb::run_zeb(con); });
}
