#pragma once
// The preposition lesson's sentence-pick exercises.
#include "lessons/sentence_pick.hpp"

namespace zeb::preposition {
extern const SentencePick kExercise23;  // page 43
extern const SentencePick kExtraExercise12;
}  // namespace zeb::preposition
