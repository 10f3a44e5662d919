// Exercise 14, page 25: twenty action verbs to find in a paragraph. The lesson has
// not yet taught linking and helping verbs, so the paragraph holds none: every
// verb in it is one word, and no infinitive or -ing word stands in it either.
#include "lessons/verb/records.hpp"
#include "lessons/verb/verb.hpp"

namespace zeb {
namespace verb {

const WordListExercise kExercise14List{
    InstructionScreen{
        {{1, 5, "         Exercise 14 - "},
         MAGENTA,
         {{"The paragraph on the next screen holds twenty"},
          {"         verbs.  Each of them is an action verb of one word.  List the"},
          {"         verbs after the numbers below the paragraph, in any order."},
          {"         Type one verb beside each number and press {Enter.}"},
          {"         You will not be able to change an answer after you press {Enter.}"},
          {"         Spell each verb correctly before you press {Enter.}"}}},
        {{12, 1, {YELLOW, RED}}, {15, 9, {YELLOW, RED}}},
        {{GREEN, RED},
         {{1, 20, "         When you are sure you understand the instructions, press   "},
          {1, 21, "         N for NEXT screen. "}}}},
    {{WHITE, RED},
     std::nullopt,
     {{13, 9, {YELLOW, BLUE}}},
     {1,
      1,
      {"       Goliath stood in the valley and shouted at the soldiers of",
       "     Israel.  The soldiers trembled in their tents, and the",
       "     Philistines watched from the hill.  A young shepherd heard the",
       "     proud words of the giant.  David hurried to King Saul.  Saul",
       "     gave David his own armor, but the heavy armor slowed the boy.",
       "     So David left the armor behind.  He chose five smooth stones",
       "     from a brook and dropped them into his bag.  The giant mocked",
       "     the small shepherd.  David trusted God with all his heart.  He",
       "     ran toward Goliath and swung his sling.  The stone flew",
       "     through the air and struck the giant.  Goliath fell to the",
       "     ground.  The army of Israel cheered, and the Philistines fled",
       "     from the valley."}}},
    // The dots of the prompts stand in columns 7, 31 and 56.
    {{1, 7, 1, 14, 6}, {8, 9, 25, 14, 6}, {10, 14, 25, 16, 6}, {15, 20, 50, 14, 6}},
    {{"stood"}, {"shouted"}, {"trembled"}, {"watched"}, {"heard"}, {"hurried"}, {"gave"},
     {"slowed"}, {"left"}, {"chose"}, {"dropped"}, {"mocked"}, {"trusted"}, {"ran"},
     {"swung"}, {"flew"}, {"struck"}, {"fell"}, {"cheered"}, {"fled"}},
    {"stood", "shouted", "trembled", "watched", "heard", "hurried", "gave", "slowed", "left",
     "chose", "dropped", "mocked", "trusted", "ran", "swung", "flew", "struck", "fell",
     "cheered", "fled"},
    // The rows below the BLUE band are still RED from the paragraph screen.
    {7, 22, RED, std::nullopt, "You should go back to page twenty-three and study verbs again."},
    {{GREEN, RED}, {{1, 24, "       Type Z for a summary of your work on Exercise 14. "}}},
    {{},
     2,
     {"          The correct answers are in white on the left.  Your ",
      "          answers are in black on the right. Compare the two",
      "          lists carefully to see what you missed."},
     {{1, 20, 1, 6, 12}},
     {{1, 20, 31, 6, 2}}}};

}  // namespace verb

void verb::exercise_14(Console& con) { run_word_list_exercise(con, verb::kExercise14List); }

}  // namespace zeb
