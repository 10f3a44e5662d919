/*
 * Lets other sources use the review exercise defined in review_exercise.cpp.
 */
#pragma once
#include "lessons/review_exercise.hpp"

namespace zeb::adverb {
extern const ReviewExercise kReviewE;
}  // namespace zeb::adverb
