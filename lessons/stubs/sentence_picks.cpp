// Stand-in until the sentence-pick exercises land.
#include "lessons/entries.hpp"

namespace zeb {
// Gives the sentence-pick exercises of the noun, pronoun and adjective lessons empty bodies, so a
// call to one links and returns at once with the console untouched.
void noun::exercise_3(Console&) {}
void noun::extra_exercise_3(Console&) {}
void pronoun::exercise_7(Console&) {}
void pronoun::extra_exercise_4(Console&) {}
void pronoun::extra_exercise_5(Console&) {}
void pronoun::extra_exercise_6(Console&) {}
void adjective::exercise_11(Console&) {}
void adjective::extra_exercise_7(Console&) {}
void adjective::extra_exercise_8(Console&) {}
void adjective::extra_exercise_9(Console&) {}
}  // namespace zeb
