/*
 * Shares the rewriting data between source files; the extern is needed because a const at
 * namespace scope is otherwise private to its own file.
 */
#pragma once
#include "lessons/rewriting.hpp"

namespace zeb::pronoun {
extern const RewritingExercise kRewriting;
}  // namespace zeb::pronoun
