#pragma once
#include "lessons/marking_drill.hpp"

namespace zeb::interjection {
extern const MarkingDrill kDrill;  // page 56, exercise 29
}  // namespace zeb::interjection
