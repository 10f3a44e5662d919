/*
 * Runs the menu program with fills that spare the bottom row.
 */
#include "menu/main_menu.hpp"
#include "screen/run_command.hpp"

int main(int argc, char** argv) {
    return zeb::run_command(argc, argv, zeb::FillForm::AboveBottomRow, [](zeb::Console& con) { zeb::run_zeb(con); });
}
