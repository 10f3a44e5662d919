#pragma once
#include "lessons/marking_drill.hpp"

namespace zeb::verb {
extern const MarkingDrill kDrill;  // page 24
}  // namespace zeb::verb
