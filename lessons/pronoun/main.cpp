/*
 * Starts the pronoun lesson: run_command receives the arguments and a lambda that runs the
 * lesson's table of contents on the console it is given.
 */
#include "lessons/pronoun/entries.hpp"
#include "lessons/shell.hpp"
#include "screen/run_command.hpp"

int main(int argc, char** argv) {
    return zeb::run_command(argc, argv, zeb::FillForm::AllRows,
        [](zeb::Console& con) { zeb::run_lesson(con, zeb::kPronounContents); });
}
