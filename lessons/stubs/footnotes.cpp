// Stand-in until the footnotes land.
#include "lessons/entries.hpp"

namespace zeb {
void show_footnotes(Console&) {}
}  // namespace zeb
