// Review exercise D: is each numbered yellow word a noun, a pronoun, an adjective
// or a verb? These are the four parts of speech taught so far.
#include "lessons/verb/records.hpp"
#include "lessons/verb/verb.hpp"

namespace zeb {
namespace verb {

const ReviewExercise kReviewD{
    {{{5, 5, " Review exercise D.  "},
      MAGENTA,
      {{"On the next screen you will see a paragraph."},
       {"     Each numbered yellow word is a noun, a pronoun, an adjective or a verb."},
       {"     Beside its number below the paragraph, type {noun, }{pronoun, }{adjective }"},
       {"     or {verb }(whichever fits) and press Enter.  You will not be able to"},
       {"     change an answer after you press Enter, so make sure that each word"},
       {"     is spelled correctly before you press Enter."}}},
     {{12, 4, {YELLOW, RED}}},
     {{GREEN, BLUE}, {{5, 22, " After you understand the directions, type the letter N. "}}}},
    {{YELLOW, RED},
     std::nullopt,
     {},
     {1,
      2,
      {"          One day a man {1.walked }down a {2.lonely }road.  Robbers",
       "     {3.attacked }{4.him }and left him by the road.  A {5.priest }came near,",
       "     but {6.he }passed by.  Then a {7.Samaritan }{8.saw }the {9.poor }man.",
       "     {10.He }{11.felt }{12.sorry }for the man.  He {13.cleaned }the {14.wounds }and",
       "     took {15.him }to an {16.inn.  }He {17.paid }the innkeeper and {18.was }{19.kind }to",
       "     the stranger.  Jesus asked, \"Who was a {20.neighbor }to the man?\""}}},
    // The answers start in columns 10, 29, 49 and 69.
    {{1, 5, 1, 15, 6}, {6, 10, 20, 15, 6}, {11, 15, 40, 15, 6}, {16, 20, 60, 15, 6}},
    {},
    {"verb", "adjective", "verb", "pronoun", "noun", "pronoun", "noun", "verb", "adjective",
     "pronoun", "verb", "adjective", "verb", "noun", "pronoun", "noun", "verb", "verb",
     "adjective", "noun"},
    {kTwentyAnswers, "You should go back to page twenty-three and study verbs again.", 21, 7, 7,
     21},
    {{GREEN, RED}, {{1, 23, "       Type Z for a summary of your work on the review exercise. "}}},
    {{{1, 1, {WHITE, RED}}, {7, 1, {WHITE, RED}}},
     3,
     {"          The correct answers are in white on the left.  Your",
      "          answers are in black on the right. Compare the two",
      "          lists carefully to see what you missed."},
     {{1, 10, 1, 10, 6}, {11, 20, 40, 10, 2}},
     {{1, 10, 22, 10, 2}, {11, 20, 60, 10, 2}}},
    {{GREEN, BLUE}, {{32, 22, "Type I for INDEX. "}}}};

}  // namespace verb

void verb::review_exercise_d(Console& con) { run_review_exercise(con, verb::kReviewD); }

}  // namespace zeb
