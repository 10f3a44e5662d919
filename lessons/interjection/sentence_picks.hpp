#pragma once
#include "lessons/sentence_pick.hpp"

namespace zeb::interjection {
extern const SentencePick kExercise30;       // page 58
extern const SentencePick kExtraExercise14;  // page A-14
}  // namespace zeb::interjection
