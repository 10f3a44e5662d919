#pragma once
// The noun lesson's sentence-pick exercises.
#include "lessons/sentence_pick.hpp"

namespace zeb::noun {
extern const SentencePick kExercise3;       // page 5: proper nouns
extern const SentencePick kExtraExercise3;  // nouns, proper nouns capitalised
}  // namespace zeb::noun
