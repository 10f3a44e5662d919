#pragma once
// The numbered sentences of the pronoun lesson's sentence-pick exercises.
#include "lessons/sentence_pick_item.hpp"

namespace zeb::pronoun {
extern const SentencePickItems kExercise7Items;
extern const SentencePickItems kExtraExercise4Items;
extern const SentencePickItems kExtraExercise5Items;
extern const SentencePickItems kExtraExercise6Items;
}  // namespace zeb::pronoun
