#pragma once
// The verb lesson's sentence-pick exercises.
#include "lessons/sentence_pick.hpp"

namespace zeb::verb {
extern const SentencePick kExercise15;       // page 27
extern const SentencePick kExtraExercise10;  // A-10, verb phrases
}  // namespace zeb::verb
