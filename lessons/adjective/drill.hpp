/*
 * Lets other source files use the adjective marking drill's data.
 */
#pragma once
#include "lessons/marking_drill.hpp"

namespace zeb::adjective {
extern const MarkingDrill kDrill;
}  // namespace zeb::adjective
