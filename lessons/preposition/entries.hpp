#pragma once
// The preposition lesson: its table of contents and every page and exercise that the table runs.

#include "lessons/last_key.hpp"
#include "screen/console.hpp"

namespace zeb {

struct LessonContents;
extern const LessonContents kPrepositionContents;

namespace preposition {
int prepositions_defined_page(Console& con, LastKey& last_key);   // page 39, own N/P/I prompt
int preposition_or_adverb_page(Console& con, LastKey& last_key);  // page 42, own N/P/I prompt
void exercise_21(Console& con);                                   // page 40, marking drill
void exercise_22(Console& con);                                   // page 41, word list
void exercise_23(Console& con);                                   // page 43, sentence pick
int rewriting_exercise(Console& con, LastKey& last_key);          // page 44, exercise 24
void preposition_review_page(Console& con);                       // page 45
void review_exercise_f(Console& con);                             // page 46
void extra_exercise_12(Console& con);                             // A-12, sentence pick
}  // namespace preposition

}  // namespace zeb
