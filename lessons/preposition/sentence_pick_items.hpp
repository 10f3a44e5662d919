#pragma once
// The numbered sentences of the preposition lesson's sentence-pick exercises.
#include "lessons/sentence_pick_item.hpp"

namespace zeb::preposition {
extern const SentencePickItems kExercise23Items;
extern const SentencePickItems kExtraExercise12Items;
}  // namespace zeb::preposition
