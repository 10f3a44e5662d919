#pragma once
#include "lessons/word_list.hpp"

namespace zeb::adjective {
extern const WordListExercise kExercise10List;  // page 18
}  // namespace zeb::adjective
