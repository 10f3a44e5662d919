#pragma once
// The pronoun lesson: its table of contents and every page and exercise that the table runs.

#include "lessons/last_key.hpp"
#include "screen/console.hpp"

namespace zeb {

struct LessonContents;
extern const LessonContents kPronounContents;

namespace pronoun {
int pronouns_defined_page(Console& con, LastKey& last_key);  // page 9, own N/P/I prompt
void pronoun_lists(Console& con);                            // the two list screens; returns on R
void exercise_5(Console& con);                               // page 10, marking drill
void exercise_6(Console& con);                               // page 11, word list
void exercise_7(Console& con);                               // page 12, sentence pick
int rewriting_exercise(Console& con, LastKey& last_key);     // page 13, exercise 8
void pronoun_review_page(Console& con);                      // page 14; returns on C
void review_exercise_b(Console& con);                        // page 15
void extra_exercise_4(Console& con);                         // A-4, sentence pick
void extra_exercise_5(Console& con);                         // A-5, sentence pick
void extra_exercise_6(Console& con);                         // A-6, sentence pick
}  // namespace pronoun

}  // namespace zeb
