/*
 * Gives other files the verb lesson's table with its full type.
 */
#pragma once
#include "lessons/shell.hpp"

namespace zeb {
extern const LessonContents kVerbContents;
}  // namespace zeb
