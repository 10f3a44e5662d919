// Review exercise B: is each numbered yellow word a noun or a pronoun?
#include "lessons/pronoun/review_exercise.hpp"

#include "lessons/entries.hpp"

namespace zeb {
namespace pronoun {

const ReviewExercise kReviewB{
    {{{1, 5, "          Review exercise B.  "},
      MAGENTA,
      {{"On the next screen"},
       {"          you will see a paragraph in which twenty words are shown in"},
       {"          yellow, each with a number.  After each number below, write"},
       {"{          noun }or {pronoun }to tell which kind of word the yellow word is."},
       {"          Type your answer and press Enter.  You will not be able to change"},
       {"          an answer after you press Enter, so make sure that each word is"},
       {"          spelled correctly before you press Enter."},
       {"          For example, in \"The dog wagged its tail,\" \"tail\" is a noun and"},
       {"          \"its\" is a pronoun.  A pronoun takes the place of a noun."},
       {"          Look at each yellow word carefully before you answer."}}},
     {{16, 2, {YELLOW, RED}}},
     {{GREEN, BLUE}, {{11, 22, "After you understand the directions, type the letter N. "}}}},
    {{YELLOW, RED},
     std::nullopt,
     {},
     {1,
      2,
      {"         In the {1.beginning }the {2.Word }was already there, and the",
       "     Word was with {3.God.  }{4.He }was present from the very first.",
       "     Through {5.him }all {6.things }came into being, and not a single",
       "     thing was made without {7.him.  }The Word held {8.life, }and that",
       "     life brought {9.light }to all {10.men.  }The light keeps shining",
       "     in the {11.darkness, }and the darkness has never been able to",
       "     put {12.it }out.  Later a {13.man }came {14.who }was sent from God,",
       "     and {15.his }{16.name }was {17.John.  }His task was to be a",
       "     {18.witness }for the light.  John {19.himself }was not the light;",
       "     he came to speak about it, so that people all over the {20.world }would",
       "     believe."}}},
    // The answers start in columns 10, 29, 49 and 69.
    {{1, 5, 1, 15, 6}, {6, 10, 20, 15, 6}, {11, 15, 40, 15, 6}, {16, 20, 60, 15, 6}},
    {},
    {"noun", "noun", "noun", "pronoun", "pronoun", "noun", "pronoun", "noun", "noun", "noun",
     "noun", "pronoun", "noun", "pronoun", "pronoun", "noun", "noun", "noun", "pronoun", "noun"},
    {kTwentyAnswers, "You should go back to page nine and study pronouns again.", 21, 7, 5, 21},
    {{GREEN, RED}, {{3, 23, "     Type Z for a summary of your work on the review exercise. "}}},
    {{{1, 1, {WHITE, RED}}, {7, 1, {WHITE, RED}}},
     3,
     {"          The correct answers are in white on the left.  Your ",
      "          answers are in black on the right. Compare the two",
      "          lists carefully to see what you missed. "},
     {{1, 10, 1, 10, 6}, {11, 20, 40, 10, 2}},
     {{1, 10, 20, 10, 2}, {11, 20, 60, 10, 2}}},
    {{GREEN, BLUE}, {{5, 22, "Type I for INDEX. "}}}};

}  // namespace pronoun

void pronoun::review_exercise_b(Console& con) { run_review_exercise(con, pronoun::kReviewB); }

}  // namespace zeb
