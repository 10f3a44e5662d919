// Stand-in until the word-list exercises land.
#include "lessons/entries.hpp"

namespace zeb {
void noun::exercise_2(Console&) {}
void noun::extra_exercise_1(Console&) {}
void noun::extra_exercise_2(Console&) {}
void pronoun::exercise_6(Console&) {}
void adjective::exercise_10(Console&) {}
}  // namespace zeb
