// Review Exercise A: the twenty-five nouns of a paragraph, listed in any order.
#include "lessons/noun/review_exercise.hpp"


namespace zeb {
namespace noun {

// The number 25 has to agree in several places: the instructions, the last number in .prompts,
// .correct and .answers, the size of .listed, and .ladder.total. .listed follows the paragraph and
// keeps repeats, since a noun counts each time it is used. By matching_list's rule its 25 words
// fold into 18 entries, with God allowed five times and light, water and earth twice; a sixth God
// would add nothing to the score. On the page, the paragraph takes rows 2 to 8, the numbers rows
// 10 to 18, the grade row 20 and the Z prompt row 23, so a longer paragraph would push into the
// numbers.
const ReviewExercise kReviewA{
    .instructions = InstructionScreen{
        .text = {.heading = {.column = 5, .row = 5, .text = " Review Exercise A.  "},
                 .heading_colour = MAGENTA,
                 .rows = {{"On the next screen you will see a paragraph."},
                          {"     It holds {twenty-five nouns.}  List the nouns after the numbers as they"},
                          {"     come up below the paragraph, in any order.  If a noun is used more"},
                          {"     than once, list it each time it is used.  Type one noun beside each"},
                          {"     number and press Enter.  You will not be able to change an answer"},
                          {"     after you press Enter, so be sure that each noun is spelled"},
                          {"     correctly before you press Enter."}}},
        .bands = {{.rows = {.first = 13, .last = 14}, .colours = {.text = YELLOW, .background = RED}}},
        .prompt = {.colours = {.text = GREEN, .background = BLUE},
                   .pieces = {{.column = 6, .row = 22,
                               .text = "After you understand the directions, type the letter N. "}}}},
    .page = {
        .fill = {.text = YELLOW, .background = RED},
        .instructions = std::nullopt,
        .bands = {},
        .paragraph = {
            .column = 4,
            .row = 2,
            .rows = {"     Way back when time began, God created the heavens and the ",
                     "   earth.  God said, \"Let there be light,\" and there was light.  He",
                     "   set the water apart from the earth, and God made the dry land",
                     "   appear out of the water.  Then God formed the animals and the",
                     "   birds, and he formed Adam and brought him into existence.  God used",
                     "   the power of faith and the spoken word to make a world full of",
                     "   goodness, kindness and love."}}},
    .prompts = {{.first = 1, .last = 9, .column = 1, .row = 10, .number_width = 6},
                {.first = 10, .last = 18, .column = 25, .row = 10, .number_width = 7},
                {.first = 19, .last = 25, .column = 50, .row = 10, .number_width = 7}},
    .listed = {"time", "God", "heavens", "earth", "God", "light", "light", "water", "earth",
               "God", "land", "water", "God", "animals", "birds", "Adam", "existence", "God",
               "power", "faith", "word", "world", "goodness", "kindness", "love"},
    .grade = {.ladder = {.total = 25, .very_good = 23, .good = 20, .well = 18, .some = 15},
              .go_back = "You should go back to page one and study nouns again.",
              .background = RED,
              .indent = 7,
              .row = 20,
              .some_row = 20,
              .lowest_row = 20},
    .z_prompt = {.colours = {.text = GREEN, .background = RED},
                 .pieces = {{.column = 3, .row = 23,
                             .text = "     Type Z for a summary of your work on the review exercise. "}}},
    .summary = {
        .bands = {{.rows = {.first = 6, .last = 6}, .colours = {.text = WHITE, .background = RED}}},
        .heading_row = 2,
        .heading = {"          The correct answers are in white on the left.  Your",
                    "          answers are in black on the right.  Compare the two",
                    "          lists carefully to see what you missed"},
        .correct = {{.first = 1, .last = 15, .column = 1, .row = 7, .number_width = 10},
                    {.first = 16, .last = 25, .column = 40, .row = 7, .number_width = 6}},
        .answers = {{.first = 1, .last = 15, .column = 24, .row = 7, .number_width = 2},
                    {.first = 16, .last = 25, .column = 60, .row = 7, .number_width = 2}}},
    .i_prompt = Prompt{.colours = {.text = GREEN, .background = BLUE},
                        .pieces = {{.column = 5, .row = 24, .text = "Type I for INDEX. "}}}};

}  // namespace noun

}  // namespace zeb
