/*
 * Lets other sources use the rewriting exercise defined in rewriting.cpp.
 */
#pragma once
#include "lessons/rewriting.hpp"

namespace zeb::adverb {
extern const RewritingExercise kRewriting;
}  // namespace zeb::adverb
