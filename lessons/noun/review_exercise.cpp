// Review Exercise A: the twenty-five nouns of a paragraph, listed in any order.
#include "lessons/noun/review_exercise.hpp"

#include "lessons/entries.hpp"

namespace zeb {
namespace noun {

const ReviewExercise kReviewA{
    {{{5, 5, " Review Exercise A.  "},
      MAGENTA,
      {{"On the next screen you will see a paragraph."},
       {"     It holds {twenty-five nouns.}  List the nouns after the numbers as they"},
       {"     come up below the paragraph, in any order.  If a noun is used more"},
       {"     than once, list it each time it is used.  Type one noun beside each"},
       {"     number and press Enter.  You will not be able to change an answer"},
       {"     after you press Enter, so be sure that each noun is spelled"},
       {"     correctly before you press Enter."}}},
     {{13, 2, {YELLOW, RED}}},
     {{GREEN, BLUE}, {{6, 22, "After you understand the directions, type the letter N. "}}}},
    {{YELLOW, RED},
     std::nullopt,
     {},
     {4,
      2,
      {"     Way back when time began, God created the heavens and the ",
       "   earth.  God said, \"Let there be light,\" and there was light.  He",
       "   set the water apart from the earth, and God made the dry land",
       "   appear out of the water.  Then God formed the animals and the",
       "   birds, and Adam came into existence.  God used the power of faith",
       "   and the spoken word to make a world full of goodness, kindness and",
       "   love."}}},
    // The answers start in columns 10, 35 and 60.
    {{1, 9, 1, 10, 6}, {10, 18, 25, 10, 7}, {19, 25, 50, 10, 7}},
    {{"time"}, {"god", 5}, {"heavens"}, {"earth", 2}, {"water", 2}, {"light", 2}, {"land"},
     {"animals"}, {"birds"}, {"adam"}, {"existence"}, {"power"}, {"faith"}, {"word"},
     {"world"}, {"goodness"}, {"kindness"}, {"love"}},
    {"time", "God", "heavens", "earth", "God", "light", "light", "water", "earth", "God",
     "land", "water", "God", "animals", "birds", "Adam", "existence", "God", "power", "faith",
     "word", "world", "goodness", "kindness", "love"},
    // Out of 25 the rungs begin at 25, 23, 20, 18 and 15.
    {{25, 23, 20, 18, 15}, "You should go back to page one and study nouns again.", 20, 7, 7, 20},
    {{GREEN, RED}, {{3, 23, "     Type Z for a summary of your work on the review exercise. "}}},
    {{{6, 1, {WHITE, RED}}},
     2,
     {"          The correct answers are in white on the left.  Your",
      "          answers are in black on the right.  Compare the two",
      "          lists carefully to see what you missed"},
     {{1, 15, 1, 7, 10}, {16, 25, 40, 7, 6}},
     {{1, 15, 24, 7, 2}, {16, 25, 60, 7, 2}}},
    {{GREEN, BLUE}, {{5, 24, "Type I for INDEX. "}}}};

}  // namespace noun

void noun::review_exercise_a(Console& con) { run_review_exercise(con, noun::kReviewA); }

}  // namespace zeb
