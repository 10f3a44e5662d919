#pragma once
#include "lessons/word_list.hpp"

namespace zeb::pronoun {
extern const WordListExercise kExercise6List;  // page 11
}  // namespace zeb::pronoun
