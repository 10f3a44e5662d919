#pragma once
// The table of contents of each lesson program.

#include "lessons/shell.hpp"

namespace zeb {
extern const LessonContents kNounContents;
extern const LessonContents kPronounContents;
extern const LessonContents kAdjectiveContents;
}  // namespace zeb
