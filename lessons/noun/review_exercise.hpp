#pragma once
#include "lessons/review_exercise.hpp"

namespace zeb::noun {
extern const ReviewExercise kReviewA;  // page 8
}  // namespace zeb::noun
