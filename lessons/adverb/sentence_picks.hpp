/*
 * Lets other sources use the two exercises defined in sentence_picks.cpp.
 */
#pragma once
#include "lessons/sentence_pick.hpp"

namespace zeb::adverb {
extern const SentencePick kExercise19;
extern const SentencePick kExtraExercise11;
}  // namespace zeb::adverb
