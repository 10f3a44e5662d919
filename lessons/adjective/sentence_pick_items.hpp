#pragma once
// The numbered sentences of the adjective lesson's sentence-pick exercises.
#include "lessons/sentence_pick_item.hpp"

namespace zeb::adjective {
extern const SentencePickItems kExercise11Items;
extern const SentencePickItems kExtraExercise7Items;
extern const SentencePickItems kExtraExercise8Items;
extern const SentencePickItems kExtraExercise9Items;
}  // namespace zeb::adjective
