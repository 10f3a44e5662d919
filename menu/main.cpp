#include "menu/main_menu.hpp"
#include "screen/linux/lifetime.hpp"

int main() {
    zeb::run_on_terminal(zeb::FillForm::Menu, [](zeb::Console& con) { zeb::run_zeb(con); });
}
