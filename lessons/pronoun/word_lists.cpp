// The pronoun lesson's word list: twenty pronouns to find in a paragraph.
#include "lessons/pronoun/word_lists.hpp"

#include "lessons/exercise_forms.hpp"

namespace zeb {
namespace pronoun {

// The key in .listed follows the paragraph from top to bottom and repeats a pronoun for each use,
// capitals as printed: "he" stands in it eight times, three of them as "He". Changing the
// paragraph means recounting the key, since the instructions, the last prompt number, the
// twenty-answer ladder and both summary lists all rest on twenty. The second and third prompt runs
// make up one column: 8 and 9 take rows 15 and 16, and 10 goes on at row 17. The grade's band
// covers rows 22 to 24, which holds both grade rows, 22 and 23.
const WordListExercise kExercise6List{
    .instructions = InstructionScreen{
        .text = {.heading = {.column = 1, .row = 6, .text = "          Exercise 6 - "},
                 .heading_colour = MAGENTA,
                 .rows = {{"The paragraph on the next screen holds twenty"},
                          {"          pronouns.  List the pronouns after the numbers below the"},
                          {"          paragraph.  It does not matter whether your answers are in"},
                          {"          order or not in order.  Some pronouns are used more than once;"},
                          {"          list such a pronoun each time it is used.  Type one pronoun"},
                          {"          beside each number and press {Enter.}  You will not be able to"},
                          {"          change an answer after you press"},
                          {"          {Enter.}"}}},
        .bands = {},
        // The blanks after each text carry the RED on to the right, so that the
        // two rows stand as a box.
        .prompt = {.colours = {.text = GREEN, .background = RED},
                   .pieces = {{.column = 10, .row = 22,
                               .text = "       When you are sure you understand the instructions,      "},
                              {.column = 10, .row = 23,
                               .text = "       N for NEXT screen.                                        "}}}},
    .page = {
        .fill = {.text = YELLOW, .background = RED},
        .instructions = std::nullopt,
        .bands = {},
        .paragraph = {
            .column = 1,
            .row = 1,
            .rows = {"       He was a prophet serving a king in a distant land.  When he",
                     "     heard news of the broken walls of the holy city, it filled the",
                     "     prophet with sorrow.  Soon he asked the king to let him go back",
                     "     and rebuild the walls of his city.  He gathered the people of the",
                     "     city.  They worked from dawn to dusk, while he guarded his",
                     "     builders with soldiers.  His enemies mocked the builders, but the",
                     "     prophet answered, \"God is on our side.\"  He sent word to the",
                     "     enemies, \"I will not leave the great work.\"  Earlier, when the",
                     "     builders feared an attack, he did not give up.  Instead he had",
                     "     them carry swords.  The men kept building, and others stood guard.",
                     "     The wall rose quickly, and in fifty-two days it was finished.  They",
                     "     thanked God with great joy."}}},
    .prompts = {{.first = 1, .last = 7, .column = 1, .row = 15, .number_width = 6},
                {.first = 8, .last = 9, .column = 15, .row = 15, .number_width = 6},
                {.first = 10, .last = 14, .column = 15, .row = 17, .number_width = 6},
                {.first = 15, .last = 20, .column = 30, .row = 15, .number_width = 6}},
    .listed = {"He", "he", "it", "he", "him", "his", "He", "They", "he", "his", "His", "our",
               "He", "I", "he", "he", "them", "others", "it", "They"},
    // The whole screen stays RED; only the prompts are BLUE, and the answers echo
    // on RED beside them.
    .grade = {.ladder = kTwentyAnswers,
              .go_back = "You should go back to page nine and study pronouns again.",
              .background = RED,
              .indent = 5,
              .row = 23,
              .some_row = 22,
              .lowest_row = 22,
              .band = Band{.rows = {.first = 22, .last = 24},
                           .colours = {.text = BLACK, .background = RED}}},
    .z_prompt = {.colours = {.text = GREEN, .background = BLUE},
                 .pieces = {{.column = 59, .row = 18, .text = " Type Z for a        "},
                            {.column = 59, .row = 19, .text = " summary of your     "},
                            {.column = 59, .row = 20, .text = " work on Exercise 6. "}}},
    .summary = {
        .bands = {},
        .heading_row = 2,
        .heading = forms::kWordListSummaryHeading,
        .correct = {{.first = 1, .last = 20, .column = 1, .row = 6, .number_width = 11}},
        .answers = {{.first = 1, .last = 20, .column = 30, .row = 6, .number_width = 2}}}};

}  // namespace pronoun

}  // namespace zeb
