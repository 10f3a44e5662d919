/*
 * An extern declaration that lets several sources share one constant word list.
 */
#pragma once
#include "lessons/word_list.hpp"

namespace zeb::adverb {
extern const WordListExercise kExercise18List;
}  // namespace zeb::adverb
