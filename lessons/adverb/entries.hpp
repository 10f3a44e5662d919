#pragma once
// The adverb lesson's table of contents and every routine that it runs.
#include "lessons/last_key.hpp"
#include "screen/console.hpp"

namespace zeb {
struct LessonContents;
extern const LessonContents kAdverbContents;

namespace adverb {
int adverbs_defined_page(Console& con, LastKey& last_key);  // page 31, own N/P/I prompt
void exercise_17(Console& con);                             // page 32, marking drill
void exercise_18(Console& con);                             // page 33, word list
int finding_adverbs_page(Console& con, LastKey& last_key);  // page 34, own N/P/I prompt
void exercise_19(Console& con);                             // page 35, sentence pick
int rewriting_exercise(Console& con, LastKey& last_key);    // page 36, exercise 20
void adverb_review_page(Console& con);                      // page 37
void review_exercise_e(Console& con);                       // page 38
void extra_exercise_11(Console& con);                       // A-11, sentence pick
}  // namespace adverb
}  // namespace zeb
