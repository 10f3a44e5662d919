/*
 * Makes the drill table visible to sources other than its own.
 */
#pragma once
#include "lessons/marking_drill.hpp"

namespace zeb::noun {
extern const MarkingDrill kDrill;
}  // namespace zeb::noun
