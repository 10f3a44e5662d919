// Review exercise C: is each numbered yellow word a noun, a pronoun or an adjective?
#include "lessons/adjective/review_exercise.hpp"

#include "lessons/entries.hpp"

namespace zeb {
namespace adjective {

const ReviewExercise kReviewC{
    {{{5, 5, " Review exercise C.  "},
      MAGENTA,
      {{"On the next screen you will see a paragraph."},
       {"     For each numbered yellow word, type one of these: {noun, }{pronoun, }"},
       {"{     adjective }(whichever fits) beside its number below the paragraph."},
       {"     Then press Enter.  You will not be able to change an answer after you"},
       {"     press Enter, so make sure that each word is spelled correctly before"},
       {"     you press Enter."}}},
     {{12, 4, {YELLOW, RED}}},
     {{GREEN, BLUE}, {{5, 22, " After you understand the directions, type the letter N. "}}}},
    {{YELLOW, RED},
     std::nullopt,
     {},
     {1,
      2,
      {"          Finally, be {1.strong }in the {2.Lord }and trust in {3.his}",
       "     {4.mighty }{5.power.  }Wear the {6.full }{7.armor }of {8.God, }so that",
       "     {9.you }can make a firm {10.stand }against the {11.schemes }of the",
       "     devil.  Remember that {12.our }{13.struggle }is not a fight against",
       "     {14.flesh }and {15.blood.  }We battle against the {16.rulers }of a",
       "     {17.dark }age and against the {18.spiritual }armies of {19.evil }in the",
       "     {20.heavenly }places."}}},
    // The answers start in columns 10, 29, 49 and 69.
    {{1, 5, 1, 15, 6}, {6, 10, 20, 15, 6}, {11, 15, 40, 15, 6}, {16, 20, 60, 15, 6}},
    {},
    {"adjective", "noun", "pronoun", "adjective", "noun", "adjective", "noun", "noun",
     "pronoun", "noun", "noun", "pronoun", "noun", "noun", "noun", "noun", "adjective",
     "adjective", "noun", "adjective"},
    // The lowest rung is its first row alone, one row lower.
    {kTwentyAnswers, "", 21, 7, 7, 22},
    {{GREEN, RED}, {{1, 23, "       Type Z for a summary of your work on the review exercise. "}}},
    {{{1, 1, {WHITE, RED}}, {7, 1, {WHITE, RED}}},
     3,
     {"          The correct answers are in white on the left.  Your",
      "          answers are in black on the right. Compare the two",
      "          lists carefully to see what you missed."},
     {{1, 10, 1, 10, 6}, {11, 20, 40, 10, 2}},
     {{1, 10, 22, 10, 2}, {11, 20, 60, 10, 2}}},
    {{GREEN, BLUE}, {{32, 22, "Type I for INDEX. "}}}};

}  // namespace adjective

void adjective::review_exercise_c(Console& con) { run_review_exercise(con, adjective::kReviewC); }

}  // namespace zeb
