#include "screen/linux/command_line.hpp"
#include "standin/standin.hpp"

// Each build of the stand-in knows the lesson it stands for.
int main(int argc, char** argv) {
    return zeb::run_command(argc, argv, zeb::FillForm::Lesson, [](zeb::Console& con) {
        zeb::run_standin(con, zeb::MissingLesson{STANDIN_PART, STANDIN_LOWER});
    });
}
