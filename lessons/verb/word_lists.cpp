// Exercise 14, page 25: twenty action verbs to find in a paragraph. The lesson has
// not yet taught linking and helping verbs, so the paragraph holds none: every
// verb in it is one word, and no infinitive or -ing word stands in it either.
#include "lessons/verb/word_lists.hpp"

#include "lessons/verb/entries.hpp"

namespace zeb {
namespace verb {

const WordListExercise kExercise14List{
    .instructions = InstructionScreen{
        .text = {.heading = {.column = 1, .row = 5, .text = "         Exercise 14 - "},
                 .heading_colour = MAGENTA,
                 .rows = {{"The paragraph on the next screen holds twenty"},
                          {"         verbs.  Each of them is an action verb of one word.  List the"},
                          {"         verbs after the numbers below the paragraph, in any order."},
                          {"         Type one verb beside each number and press {Enter.}"},
                          {"         You will not be able to change an answer after you press {Enter.}"},
                          {"         Spell each verb correctly before you press {Enter.}"}}},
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
            .rows = {"       Goliath stood in the valley and shouted at the soldiers of",
                     "     Israel.  The soldiers trembled with fear, and the Philistines",
                     "     watched from the hill.  A young shepherd heard the proud words",
                     "     of the giant.  David spoke to King Saul.  Saul gave David his",
                     "     own armor, but the heavy armor slowed the boy.  So David left",
                     "     the armor behind.  He chose five smooth stones from a brook",
                     "     and dropped them into his bag.  The giant mocked the small",
                     "     shepherd.  David trusted God with all his heart.  He ran",
                     "     toward Goliath and swung his sling.  The stone flew through",
                     "     the air and struck the giant.  Goliath fell to the ground.",
                     "     The army of Israel cheered, and the Philistines fled from the",
                     "     valley."}}},
    // The dots of the prompts stand in columns 7, 31 and 56.
    .prompts = {{.first = 1, .last = 7, .column = 1, .row = 14, .number_width = 6},
                {.first = 8, .last = 9, .column = 25, .row = 14, .number_width = 6},
                {.first = 10, .last = 14, .column = 25, .row = 16, .number_width = 6},
                {.first = 15, .last = 20, .column = 50, .row = 14, .number_width = 6}},
    .matching = {{"stood"}, {"shouted"}, {"trembled"}, {"watched"}, {"heard"}, {"spoke"},
                 {"gave"}, {"slowed"}, {"left"}, {"chose"}, {"dropped"}, {"mocked"}, {"trusted"},
                 {"ran"}, {"swung"}, {"flew"}, {"struck"}, {"fell"}, {"cheered"}, {"fled"}},
    .display = {"stood", "shouted", "trembled", "watched", "heard", "spoke", "gave", "slowed",
                "left", "chose", "dropped", "mocked", "trusted", "ran", "swung", "flew", "struck",
                "fell", "cheered", "fled"},
    // The rows below the BLUE band are still RED from the paragraph screen.
    .grade = {.ladder = kTwentyAnswers,
              .go_back = "You should go back to page twenty-three and study verbs again.",
              .background = RED,
              .indent = 7,
              .row = 23,
              .some_row = 22,
              .lowest_row = 22},
    .z_prompt = {.colours = {.text = GREEN, .background = RED},
                 .pieces = {{.column = 1, .row = 24,
                             .text = "       Type Z for a summary of your work on Exercise 14. "}}},
    .summary = {
        .bands = {},
        .heading_row = 2,
        .heading = {"          The correct answers are in white on the left.  Your ",
                    "          answers are in black on the right. Compare the two",
                    "          lists carefully to see what you missed."},
        .correct = {{.first = 1, .last = 20, .column = 1, .row = 6, .number_width = 12}},
        .answers = {{.first = 1, .last = 20, .column = 31, .row = 6, .number_width = 2}}}};

}  // namespace verb

void verb::exercise_14(Console& con) { run_word_list_exercise(con, verb::kExercise14List); }

}  // namespace zeb
