#pragma once
// The adverb lesson's table of contents and every routine that it runs.
#include "lessons/page.hpp"

namespace zeb {
struct LessonContents;
extern const LessonContents kAdverbContents;

namespace adverb {
extern const TeachingPage kAdverbsDefinedPage;  // page 31, own N/P/I prompt
extern const TeachingPage kFindingAdverbsPage;  // page 34, own N/P/I prompt
extern const TeachingPage kAdverbReviewPage;  // page 37
}  // namespace adverb
}  // namespace zeb
