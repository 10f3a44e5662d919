#pragma once
// The adjective lesson's sentence-pick exercises.
#include "lessons/sentence_pick.hpp"

namespace zeb::adjective {
extern const SentencePick kExercise11;  // page 19, after the proper adjectives
extern const SentencePick kExtraExercise7;
extern const SentencePick kExtraExercise8;
extern const SentencePick kExtraExercise9;
}  // namespace zeb::adjective
