#pragma once
#include "lessons/word_list.hpp"

namespace zeb::conjunction {
extern const WordListExercise kExercise26List;  // page 49
}  // namespace zeb::conjunction
