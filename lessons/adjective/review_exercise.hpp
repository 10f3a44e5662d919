#pragma once
#include "lessons/review_exercise.hpp"

namespace zeb::adjective {
extern const ReviewExercise kReviewC;  // page 22
}  // namespace zeb::adjective
