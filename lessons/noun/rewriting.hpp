/*
 * Declares the data extern, because a namespace-scope const otherwise stays file-local.
 */
#pragma once
#include "lessons/rewriting.hpp"

namespace zeb::noun {
extern const RewritingExercise kRewriting;
}  // namespace zeb::noun
