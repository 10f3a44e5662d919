#pragma once
#include "lessons/review_exercise.hpp"

namespace zeb::conjunction {
extern const ReviewExercise kReviewG;  // page 54
}  // namespace zeb::conjunction
