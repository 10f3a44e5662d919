#pragma once
// The adverb lesson's table of contents and every routine that it runs.
#include "lessons/last_key.hpp"
#include "screen/console.hpp"

namespace zeb {
struct LessonContents;
extern const LessonContents kAdverbContents;

namespace adverb {
int adverbs_defined_page(Console& con, LastKey& last_key);  // page 31, own N/P/I prompt
int finding_adverbs_page(Console& con, LastKey& last_key);  // page 34, own N/P/I prompt
void adverb_review_page(Console& con);                      // page 37
}  // namespace adverb
}  // namespace zeb
