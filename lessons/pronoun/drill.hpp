/*
 * Declares the drill's data for its source file, with external linkage.
 */
#pragma once
#include "lessons/marking_drill.hpp"

namespace zeb::pronoun {
extern const MarkingDrill kDrill;
}  // namespace zeb::pronoun
