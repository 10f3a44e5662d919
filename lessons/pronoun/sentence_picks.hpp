#pragma once
// The pronoun lesson's sentence-pick exercises.
#include "lessons/sentence_pick.hpp"

namespace zeb::pronoun {
extern const SentencePick kExercise7;  // page 12
extern const SentencePick kExtraExercise4;
extern const SentencePick kExtraExercise5;
extern const SentencePick kExtraExercise6;
}  // namespace zeb::pronoun
