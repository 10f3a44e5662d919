#pragma once
#include "lessons/word_list.hpp"

namespace zeb::noun {
extern const WordListExercise kExercise2List;       // page 3
extern const WordListExercise kExtraExercise1List;  // page A-1
extern const WordListExercise kExtraExercise2List;  // page A-2
}  // namespace zeb::noun
