#pragma once
#include "lessons/review_exercise.hpp"

namespace zeb::pronoun {
extern const ReviewExercise kReviewB;  // page 15
}  // namespace zeb::pronoun
