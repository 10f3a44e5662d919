#pragma once
// The review exercise that ends a lesson: the paragraph's nouns listed in any order
// (Review Exercise A), or the part of speech of each numbered word, then I for the
// table of contents.
#include "lessons/paragraph_exercise.hpp"

namespace zeb {

using ReviewExercise = ParagraphExercise;

inline void run_review_exercise(Console& con, const ReviewExercise& exercise) {
    run_paragraph_exercise(con, exercise);
}

}  // namespace zeb
