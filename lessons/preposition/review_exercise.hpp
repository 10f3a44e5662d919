#pragma once
#include "lessons/review_exercise.hpp"

namespace zeb::preposition {
extern const ReviewExercise kReviewF;  // page 46
}  // namespace zeb::preposition
