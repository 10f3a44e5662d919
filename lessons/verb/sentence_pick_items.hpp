#pragma once
// The numbered sentences of the verb lesson's sentence-pick exercises.
#include "lessons/sentence_pick_item.hpp"

namespace zeb::verb {
extern const SentencePickItems kExercise15Items;
extern const SentencePickItems kExtraExercise10Items;
}  // namespace zeb::verb
