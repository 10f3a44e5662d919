#pragma once
#include "lessons/review_exercise.hpp"

namespace zeb::verb {
extern const ReviewExercise kReviewD;  // page 30
}  // namespace zeb::verb
