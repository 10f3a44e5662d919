/*
 * Runs the interjection lesson as a program of its own: run_on_terminal supplies the console that
 * run_lesson works on.
 */
#include "lessons/interjection/entries.hpp"
#include "lessons/shell.hpp"
#include "screen/platform/terminal.hpp"

int main() {
    zeb::run_on_terminal(zeb::FillForm::Lesson,
                         [](zeb::Console& con) { zeb::run_lesson(con, zeb::kInterjectionContents); });
}
