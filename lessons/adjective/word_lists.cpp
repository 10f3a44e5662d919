// The adjective lesson's word list: twenty adjectives to find in a paragraph.
#include "lessons/adjective/word_lists.hpp"

#include "lessons/adjective/entries.hpp"

namespace zeb {
namespace adjective {

const WordListExercise kExercise10List{
    .instructions = InstructionScreen{
        .text = {.heading = {.column = 1, .row = 5, .text = "         Exercise 10 - "},
                 .heading_colour = MAGENTA,
                 .rows = {{"The paragraph on the next screen holds twenty"},
                          {"         adjectives.  Do not list the articles a, an, and the.  List the"},
                          {"         adjectives after the numbers below the paragraph, in any order."},
                          {"         Type one adjective beside each number and press {Enter.}"},
                          {"         You will not be able to change an answer after you press {Enter.}"},
                          {"         Spell each adjective correctly before you press {Enter.}"}}},
        .bands = {{.rows = {.first = 12, .last = 12}, .colours = {.text = YELLOW, .background = RED}},
                  {.rows = {.first = 15, .last = 23}, .colours = {.text = YELLOW, .background = RED}}},
        .prompt = {.colours = {.text = GREEN, .background = RED},
                   .pieces = {{.column = 1, .row = 20,
                               .text = "         When you are sure you understand the instructions, press   "},
                              {.column = 1, .row = 21, .text = "         N for NEXT screen. "}}}},
    .page = {
        .fill = {.text = WHITE, .background = RED},
        .instructions = std::nullopt,
        .bands = {{.rows = {.first = 13, .last = 21}, .colours = {.text = YELLOW, .background = BLUE}}},
        .paragraph = {
            .column = 1,
            .row = 1,
            .rows = {"       The fisherman was an excellent sailor.  He had much skill",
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
    .prompts = {{.first = 1, .last = 7, .column = 1, .row = 14, .number_width = 6},
                {.first = 8, .last = 9, .column = 25, .row = 14, .number_width = 6},
                {.first = 10, .last = 14, .column = 25, .row = 16, .number_width = 6},
                {.first = 15, .last = 20, .column = 50, .row = 14, .number_width = 6}},
    .listed = {"excellent", "much", "younger", "One", "big", "seaworthy", "old", "faithful",
               "bold", "outspoken", "leadership", "twelve", "dozen", "sandy", "three", "many",
                "deep", "righteous", "Godlike", "new"},
    // The rows below the BLUE band are still RED from the paragraph screen.
    .grade = {.ladder = kTwentyAnswers,
              .go_back = "You should go back to page sixteen and study adjectives again.",
              .background = RED,
              .indent = 7,
              .row = 23,
              .some_row = 22,
              .lowest_row = 22},
    .z_prompt = {.colours = {.text = GREEN, .background = RED},
                 .pieces = {{.column = 1, .row = 24,
                             .text = "       Type Z for a summary of your work on Exercise 10. "}}},
    .summary = {
        .bands = {},
        .heading_row = 2,
        .heading = {"          The correct answers are in white on the left.  Your ",
                    "          answers are in black on the right. Compare the two",
                    "          lists carefully to see what you missed."},
        .correct = {{.first = 1, .last = 20, .column = 1, .row = 6, .number_width = 12}},
        .answers = {{.first = 1, .last = 20, .column = 31, .row = 6, .number_width = 2}}}};

}  // namespace adjective

void adjective::exercise_10(Console& con) {
    run_word_list_exercise(con, adjective::kExercise10List);
}

}  // namespace zeb
