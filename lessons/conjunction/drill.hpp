#pragma once
#include "lessons/marking_drill.hpp"

namespace zeb::conjunction {
extern const MarkingDrill kDrill;  // page 48, exercise 25
}  // namespace zeb::conjunction
