#include "lessons/pronoun/entries.hpp"
#include "lessons/shell.hpp"
#include "screen/linux/lifetime.hpp"

int main() {
    zeb::run_on_terminal(zeb::FillForm::Lesson,
                         [](zeb::Console& con) { zeb::run_lesson(con, zeb::kPronounContents); });
}
