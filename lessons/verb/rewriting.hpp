#pragma once
#include "lessons/rewriting.hpp"

namespace zeb::verb {
extern const RewritingExercise kRewriting;  // page 28
}  // namespace zeb::verb
