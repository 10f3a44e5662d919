#pragma once
// The adjective lesson: its table of contents and every page and exercise that the table runs.

#include "lessons/last_key.hpp"
#include "screen/console.hpp"

namespace zeb {

struct LessonContents;
extern const LessonContents kAdjectiveContents;

namespace adjective {
void adjectives_defined_page(Console& con);               // page 16
void proper_adjectives_screen(Console& con);              // opens page 19; returns on N
void exercise_9(Console& con);                            // page 17, marking drill
void exercise_10(Console& con);                           // page 18, word list
void exercise_11(Console& con);                           // page 19, sentence pick
int rewriting_exercise(Console& con, LastKey& last_key);  // page 20, exercise 12
void speech_review_page(Console& con);                    // page 21
void review_exercise_c(Console& con);                     // page 22
void extra_exercise_7(Console& con);                      // A-7, sentence pick
void extra_exercise_8(Console& con);                      // A-8, sentence pick
void extra_exercise_9(Console& con);                      // A-9, sentence pick
}  // namespace adjective

}  // namespace zeb
