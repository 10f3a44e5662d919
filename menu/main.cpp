#include "menu/main_menu.hpp"
#include "screen/linux/command_line.hpp"

int main(int argc, char** argv) {
    return zeb::run_command(argc, argv, zeb::FillForm::Menu, [](zeb::Console& con) { zeb::run_zeb(con); });
}
