#pragma once
#include "lessons/word_list.hpp"

namespace zeb::verb {
extern const WordListExercise kExercise14List;  // page 25
}  // namespace zeb::verb
