#pragma once
#include "lessons/review_exercise.hpp"

namespace zeb::interjection {
extern const ReviewExercise kReviewH;  // page 61
}  // namespace zeb::interjection
