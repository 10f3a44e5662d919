// Review exercise D: is each numbered yellow word a noun, a pronoun, an adjective,
// or a verb? These are the four parts of speech taught so far.
#include "lessons/verb/review_exercise.hpp"

#include "lessons/exercise_forms.hpp"

namespace zeb {
namespace verb {

// Entry k of numbered_answers is the answer for the mark that starts with k, so the marks must run
// from 1 to 20 without a gap and keep step with the list. Mark 12, "sorry", takes the twelfth
// entry, "adjective", because it follows the linking verb "felt" and describes "He". Adding or
// dropping a mark means renumbering those after it and moving the answers too. The answers are
// spelled just as the instructions ask the student to type them. The extern in the included header
// gives this const external linkage; without it, other files could not link to it.
const ReviewExercise kReviewD = forms::review({
    .heading = " Review exercise D.  ",
    .instruction_rows = {{"     Each numbered yellow word is a noun, a pronoun, an adjective, or a verb."},
                         {"     Beside its number below the paragraph, type {noun, }{pronoun, }{adjective, }"},
                         {"     or {verb }(whichever fits) and press Enter.  You will not be able to"},
                         {"     change an answer after you press Enter, so make sure that each word"},
                         {"     is spelled correctly before you press Enter."}},
    .paragraph = {"          One day a man {1.walked }down a {2.lonely }road.  Robbers {3.attacked }",
                  "     {4.him }and left him by the road.  A {5.priest }saw him, but {6.he }passed by",
                  "     on the other side.  Then a {7.Samaritan }{8.saw }the {9.poor }man.  {10.He }",
                  "     {11.felt }{12.sorry }for the man.  He {13.bandaged }the {14.wounds }and took",
                  "     {15.him }to an {16.inn.  }He {17.paid }the innkeeper and {18.was }{19.kind }to",
                  "     the stranger.  Jesus asked, \"Who was a {20.neighbor }to the man?\""},
    .numbered_answers = {"verb", "adjective", "verb", "pronoun", "noun",
                         "pronoun", "noun", "verb", "adjective", "pronoun",
                         "verb", "adjective", "verb", "noun", "pronoun",
                         "noun", "verb", "verb", "adjective", "noun"},
    .go_back = "You should go back to page twenty-three and study verbs again."});

}  // namespace verb

}  // namespace zeb
