#pragma once
// Every page and exercise that a lesson's table of contents runs.

#include "lessons/last_key.hpp"
#include "screen/console.hpp"

namespace zeb {

// The footnotes are the same in all three lessons; returns on R.
void show_footnotes(Console& con);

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
