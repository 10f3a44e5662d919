#pragma once
// The noun lesson: its table of contents and every page and exercise that the table runs.

#include "lessons/last_key.hpp"
#include "screen/console.hpp"

namespace zeb {

struct LessonContents;
extern const LessonContents kNounContents;

namespace noun {
int nouns_defined_page(Console& con, LastKey& last_key);  // page 1, own N/P/I prompt
void proper_nouns_page(Console& con);                     // page 4
void exercise_1(Console& con);                            // page 2, marking drill
void exercise_2(Console& con);                            // page 3, word list
void exercise_3(Console& con);                            // page 5, sentence pick
int rewriting_exercise(Console& con, LastKey& last_key);  // page 6, exercise 4
void noun_review_page(Console& con);                      // page 7
void review_exercise_a(Console& con);                     // page 8
void extra_exercise_1(Console& con);                      // A-1, word list
void extra_exercise_2(Console& con);                      // A-2, word list
void extra_exercise_3(Console& con);                      // A-3, sentence pick
}  // namespace noun

}  // namespace zeb
