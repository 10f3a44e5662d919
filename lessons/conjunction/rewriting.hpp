#pragma once
#include "lessons/rewriting.hpp"

namespace zeb::conjunction {
extern const RewritingExercise kRewriting;  // page 52, exercise 28
}  // namespace zeb::conjunction
