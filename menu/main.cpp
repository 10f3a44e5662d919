#include "menu/main_menu.hpp"
#include "screen/run_command.hpp"

#if defined(ZEB_LESSON_FILES)
#include "lessons/lesson_export.hpp"
#include "lessons/lesson_file.hpp"
#include "screen/lesson_file_hook.hpp"
#endif

int main(int argc, char** argv) {
#if defined(ZEB_LESSON_FILES)
    // ZEB alone reads and writes lesson files: zeb --check FILE, --lesson FILE, --export NOUN.
    // The build that has a command line asks for them; the page's build leaves them out.
    zeb::set_lesson_file_hooks({.check = zeb::check_lesson_file,
                                .load = zeb::load_lesson_program,
                                .export_lesson = zeb::export_lesson_command});
#endif
    return zeb::run_command(argc, argv, zeb::FillForm::AboveBottomRow, [](zeb::Console& con) { zeb::run_zeb(con); });
}
