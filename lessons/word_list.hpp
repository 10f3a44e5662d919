#pragma once
// The word-list exercise: the twenty words of a kind that a paragraph holds, listed
// in any order.
#include "lessons/paragraph_exercise.hpp"

namespace zeb {

using WordListExercise = ParagraphExercise;

inline void run_word_list_exercise(Console& con, const WordListExercise& exercise) {
    run_paragraph_exercise(con, exercise);
}

}  // namespace zeb
