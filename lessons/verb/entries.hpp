#pragma once
// The verb lesson: its table of contents and every page and exercise that the table runs.

#include "lessons/last_key.hpp"
#include "screen/console.hpp"

namespace zeb {

struct LessonContents;
extern const LessonContents kVerbContents;

namespace verb {
int verbs_defined_page(Console& con, LastKey& last_key);              // page 23, own N/P/I prompt
void exercise_13(Console& con);                                       // page 24, marking drill
void exercise_14(Console& con);                                       // page 25, word list
int linking_and_helping_verbs_page(Console& con, LastKey& last_key);  // page 26, own N/P/I prompt
void exercise_15(Console& con);                                       // page 27, sentence pick
int rewriting_exercise(Console& con, LastKey& last_key);              // page 28, exercise 16
void verb_review_page(Console& con);                                  // page 29
void review_exercise_d(Console& con);                                 // page 30
void extra_exercise_10(Console& con);                                 // A-10, sentence pick
}  // namespace verb

}  // namespace zeb
