#pragma once
// The conjunction lesson: its table of contents and every page and exercise that the table runs.

#include "lessons/last_key.hpp"
#include "screen/console.hpp"

namespace zeb {

struct LessonContents;
extern const LessonContents kConjunctionContents;

namespace conjunction {
int conjunctions_defined_page(Console& con, LastKey& last_key);        // page 47, own N/P/I prompt
void exercise_25(Console& con);                                        // page 48, marking drill
void exercise_26(Console& con);                                        // page 49, word list
int subordinating_conjunctions_page(Console& con, LastKey& last_key);  // page 50, own N/P/I prompt
void exercise_27(Console& con);                                        // page 51, sentence pick
int rewriting_exercise(Console& con, LastKey& last_key);               // page 52, exercise 28
void conjunction_review_page(Console& con);                            // page 53
void review_exercise_g(Console& con);                                  // page 54
void extra_exercise_13(Console& con);                                  // A-13, sentence pick
}  // namespace conjunction

}  // namespace zeb
