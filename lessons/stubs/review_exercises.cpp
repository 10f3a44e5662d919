// Stand-in until the review exercises land.
#include "lessons/entries.hpp"

namespace zeb {
void noun::review_exercise_a(Console&) {}
void pronoun::review_exercise_b(Console&) {}
void adjective::review_exercise_c(Console&) {}
}  // namespace zeb
