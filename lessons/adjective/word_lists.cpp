// The adjective lesson's word list: twenty adjectives to find in a paragraph.
#include "lessons/adjective/word_lists.hpp"

#include "lessons/entries.hpp"

namespace zeb {
namespace adjective {

const WordListExercise kExercise10List{
    InstructionScreen{
        {{1, 5, "         Exercise 10 - "},
         MAGENTA,
         {{"The paragraph on the next screen holds twenty"},
          {"         adjectives.  Do not list the articles a, an, and the.  List the"},
          {"         adjectives after the numbers below the paragraph, in any order."},
          {"         Type one adjective beside each number and press {Enter.}"},
          {"         You will not be able to change an answer after you press {Enter.}"},
          {"         Spell each adjective correctly before you press {Enter.}"}}},
        {{12, 1, {YELLOW, RED}}, {15, 9, {YELLOW, RED}}},
        {{GREEN, RED},
         {{1, 20, "         When you are sure you understand the instructions, press   "},
          {1, 21, "         N for NEXT screen. "}}}},
    {{WHITE, RED},
     std::nullopt,
     {{13, 9, {YELLOW, BLUE}}},
     {1,
      1,
      {"       The fisherman was an excellent sailor.  He had much skill",
       "     with nets and boats.  He and a younger brother fished together",
       "     on the lake.  One day Jesus stood on the shore and saw the big,",
       "     seaworthy boat and the old nets of the brothers.  Jesus called",
       "     them, and the fisherman became a faithful follower.  He was a",
       "     bold, outspoken man with leadership ability.  Jesus chose",
       "     twelve men as disciples, and the fisherman soon led the dozen",
       "     followers.  Along the sandy shore and across the hills, he",
       "     walked with Jesus for three years.  He learned many lessons and",
       "     deep truths.  Jesus taught him to lead a righteous life and to",
       "     show Godlike love toward others.  The fisherman became a new",
       "     man."}}},
    // The dots of the prompts stand in columns 7, 31 and 56.
    {{1, 7, 1, 14, 6}, {8, 9, 25, 14, 6}, {10, 14, 25, 16, 6}, {15, 20, 50, 14, 6}},
    {{"excellent"}, {"much"}, {"younger"}, {"one"}, {"big"}, {"seaworthy"}, {"old"},
     {"faithful"}, {"bold"}, {"outspoken"}, {"leadership"}, {"twelve"}, {"dozen"}, {"sandy"},
     {"three"}, {"many"}, {"deep"}, {"righteous"}, {"Godlike"}, {"new"}},
    {"excellent", "much", "younger", "One", "big", "seaworthy", "old", "faithful", "bold",
     "outspoken", "leadership", "twelve", "dozen", "sandy", "three", "many", "deep", "righteous",
     "Godlike", "new"},
    // The rows below the BLUE band are still RED from the paragraph screen.
    {7, 22, RED, std::nullopt, "You should go back to page sixteen and study adjectives again."},
    {{GREEN, RED}, {{1, 24, "       Type Z for a summary of your work on Exercise 10. "}}},
    {{},
     2,
     {"          The correct answers are in white on the left.  Your ",
      "          answers are in black on the right. Compare the two",
      "          lists carefully to see what you missed."},
     {{1, 20, 1, 6, 12}},
     {{1, 20, 31, 6, 2}}}};

}  // namespace adjective

void adjective::exercise_10(Console& con) {
    run_word_list_exercise(con, adjective::kExercise10List);
}

}  // namespace zeb
