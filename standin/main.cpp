#include "screen/linux/lifetime.hpp"
#include "standin/standin.hpp"

// Each build of the stand-in knows the lesson it stands for.
int main() {
    zeb::run_on_terminal(zeb::FillForm::Lesson, [](zeb::Console& con) {
        zeb::run_standin(con, zeb::MissingLesson{STANDIN_PART, STANDIN_LOWER});
    });
}
