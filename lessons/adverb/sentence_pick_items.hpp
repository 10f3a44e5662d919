#pragma once
// The numbered sentences of the adverb lesson's sentence-pick exercises.
#include "lessons/sentence_pick_item.hpp"

namespace zeb::adverb {
extern const SentencePickItems kExercise19Items;
extern const SentencePickItems kExtraExercise11Items;
}  // namespace zeb::adverb
