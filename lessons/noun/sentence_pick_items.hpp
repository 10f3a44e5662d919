#pragma once
// The numbered sentences of the noun lesson's sentence-pick exercises.
#include "lessons/sentence_pick_item.hpp"

namespace zeb::noun {
extern const SentencePickItems kExercise3Items;
extern const SentencePickItems kExtraExercise3Items;
}  // namespace zeb::noun
