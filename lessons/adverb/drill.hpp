/*
 * Lets other source files use the adverb marking drill's data.
 */
#pragma once
#include "lessons/marking_drill.hpp"

namespace zeb::adverb {
extern const MarkingDrill kDrill;
}  // namespace zeb::adverb
