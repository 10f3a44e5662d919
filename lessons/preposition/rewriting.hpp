/*
 * Declares the rewriting data; seen before the definition, the extern gives the const object
 * external linkage.
 */
#pragma once
#include "lessons/rewriting.hpp"

namespace zeb::preposition {
extern const RewritingExercise kRewriting;
}  // namespace zeb::preposition
