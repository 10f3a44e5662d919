#pragma once
#include "lessons/rewriting.hpp"

namespace zeb::interjection {
extern const RewritingExercise kRewriting;  // page 59, exercise 31
}  // namespace zeb::interjection
