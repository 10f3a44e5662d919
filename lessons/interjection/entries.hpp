#pragma once
// The interjection lesson: its table of contents and every page and exercise that the table runs.

#include "lessons/last_key.hpp"
#include "screen/console.hpp"

namespace zeb {

struct LessonContents;
extern const LessonContents kInterjectionContents;

namespace interjection {
int interjections_defined_page(Console& con, LastKey& last_key);      // page 55, own N/P/I prompt
void exercise_29(Console& con);                                       // page 56, marking drill
int punctuating_interjections_page(Console& con, LastKey& last_key);  // page 57, own N/P/I prompt
void exercise_30(Console& con);                                       // page 58, sentence pick
int rewriting_exercise(Console& con, LastKey& last_key);              // page 59, exercise 31
void interjection_review_page(Console& con);                          // page 60
void review_exercise_h(Console& con);                                 // page 61
void extra_exercise_14(Console& con);                                 // A-14, sentence pick
}  // namespace interjection

}  // namespace zeb
