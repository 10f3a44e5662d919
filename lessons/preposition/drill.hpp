/*
 * Makes Exercise 21's data visible outside drill.cpp, for the content test.
 */
#pragma once
#include "lessons/marking_drill.hpp"

namespace zeb::preposition {
extern const MarkingDrill kDrill;
}  // namespace zeb::preposition
