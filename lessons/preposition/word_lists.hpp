#pragma once
#include "lessons/word_list.hpp"

namespace zeb::preposition {
extern const WordListExercise kExercise22List;  // page 41
}  // namespace zeb::preposition
