// Stand-in until the marking drills land.
#include "lessons/entries.hpp"

namespace zeb {
void noun::exercise_1(Console&) {}
void pronoun::exercise_5(Console&) {}
void adjective::exercise_9(Console&) {}
}  // namespace zeb
