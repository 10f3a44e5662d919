#include "lessons/lesson_export.hpp"
#include "lessons/lesson_file.hpp"
#include "menu/main_menu.hpp"
#include "screen/lesson_file_hook.hpp"
#include "screen/run_command.hpp"

int main(int argc, char** argv) {
    // ZEB alone reads and writes lesson files: zeb --check FILE, --lesson FILE, --export NOUN.
    zeb::set_lesson_file_hooks({.check = zeb::check_lesson_file,
                                .load = zeb::load_lesson_program,
                                .export_lesson = zeb::export_lesson_command});
    return zeb::run_command(argc, argv, zeb::FillForm::AboveBottomRow, [](zeb::Console& con) { zeb::run_zeb(con); });
}
