// The pronoun lesson's word list: twenty pronouns to find in a paragraph.
#include "lessons/pronoun/word_lists.hpp"

#include "lessons/entries.hpp"

namespace zeb {
namespace pronoun {

// The whole screen stays RED; only the prompts are BLUE, and the answers echo
// on RED beside them.
const WordListExercise kExercise6List{
    InstructionScreen{
        {{1, 6, "          Exercise 6 - "},
         MAGENTA,
         {{"The paragraph on the next screen holds twenty"},
          {"          pronouns.  List the pronouns after the numbers below the"},
          {"          paragraph.  It does not matter whether your answers are in"},
          {"          order or not in order.  Some pronouns are used more than once;"},
          {"          list such a pronoun each time it is used.  Type one pronoun"},
          {"          beside each number and press {Enter.}  You will not be able to"},
          {"          change an answer after you press"},
          {"          {Enter.}"}}},
        {},
        // The blanks after each text carry the RED on to the right, so that the
        // two rows stand as a box.
        {{GREEN, RED},
         {{10, 22, "       When you are sure you understand the instructions,      "},
          {10, 23, "       N for NEXT screen.                                        "}}}},
    {{YELLOW, RED},
     std::nullopt,
     {},
     {1,
      1,
      {"       He was a prophet serving a king in a distant land.  When he",
       "     heard news of the broken walls of the holy city, it filled the",
       "     prophet with sorrow.  Soon he asked the king to let him go back",
       "     and rebuild the walls of his city.  He gathered the people of the",
       "     city.  They worked from dawn to dusk, while he guarded his",
       "     builders with soldiers.  His enemies mocked the builders, but the",
       "     people answered, \"God is on our side.\"  He told the workers, \"I",
       "     will not leave the work for a moment.\"  When the builders feared",
       "     an attack, he did not give up.  Instead he gave them swords.  The",
       "     men kept building, and others stood guard.  The wall rose",
       "     quickly, and in fifty-two days it was finished.  They thanked God",
       "     with great joy."}}},
    // The dots of the prompts stand in columns 7, 21 and 36.
    {{1, 7, 1, 15, 6}, {8, 9, 15, 15, 6}, {10, 14, 15, 17, 6}, {15, 20, 30, 15, 6}},
    {{"he", 8}, {"it", 2}, {"him"}, {"his", 3}, {"they", 2}, {"our"}, {"i"}, {"them"},
     {"others"}},
    {"He", "he", "it", "he", "him", "his", "He", "They", "he", "his", "His", "our", "He", "I",
     "he", "he", "them", "others", "it", "They"},
    {5, 22, RED, Band{22, 3, {BLACK, RED}},
     "You should go back to page nine and study pronouns again."},
    {{GREEN, BLUE},
     {{59, 18, " Type Z for a        "},
      {59, 19, " summary of your     "},
      {59, 20, " work on Exercise 6. "}}},
    {{},
     2,
     {"          The correct answers are in white on the left.  Your ",
      "          answers are in black on the right. Compare the two",
      "          lists carefully to see what you missed."},
     {{1, 20, 1, 6, 11}},
     {{1, 20, 30, 6, 2}}}};

}  // namespace pronoun

void pronoun::exercise_6(Console& con) { run_word_list_exercise(con, pronoun::kExercise6List); }

}  // namespace zeb
