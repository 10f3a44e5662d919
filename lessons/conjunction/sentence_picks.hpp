#pragma once
#include "lessons/sentence_pick.hpp"

namespace zeb::conjunction {
extern const SentencePick kExercise27;       // page 51
extern const SentencePick kExtraExercise13;  // page A-13
}  // namespace zeb::conjunction
