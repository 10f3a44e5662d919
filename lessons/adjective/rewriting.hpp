/*
 * Lets other source files use the adjective rewriting exercise's data.
 */
#pragma once
#include "lessons/rewriting.hpp"

namespace zeb::adjective {
extern const RewritingExercise kRewriting;
}  // namespace zeb::adjective
