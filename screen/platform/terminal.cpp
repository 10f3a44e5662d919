#include "screen/platform/terminal.hpp"

#include <cstdlib>

namespace zeb {
// Placeholder until the terminal layer lands.
void run_on_terminal(FillForm, void (*)(Console&)) { std::abort(); }
}  // namespace zeb
