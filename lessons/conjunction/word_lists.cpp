// Exercise 26, page 49: the twenty coordinating conjunctions of a paragraph.
#include "lessons/conjunction/entries.hpp"
#include "lessons/conjunction/word_lists.hpp"

namespace zeb::conjunction {

// The story of Ruth and Naomi holds only coordinating conjunctions: every "for" joins
// two clauses (none is a preposition), and no "that", "when", "as" or "then" appears.
const WordListExercise kExercise26List{
    .instructions = InstructionScreen{
        .text = {.heading = {.column = 1, .row = 5, .text = "         Exercise 26 - "},
                 .heading_colour = MAGENTA,
                 .rows = {{"The paragraph on the next screen holds twenty"},
                          {"         coordinating conjunctions.  Some of them appear more than once:"},
                          {"         list such a word each time it appears.  List the conjunctions after"},
                          {"         the numbers below the paragraph, in any order.  Type one conjunction"},
                          {"         beside each number and press {Enter.}  You will not be able to"},
                          {"         change an answer after you press {Enter.}"}}},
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
            .rows = {"       Naomi and her husband left Bethlehem, for there was no food.  In",
                     "     Moab he died, and her sons married Ruth and Orpah, but in time the",
                     "     two sons died.  Naomi was sad, yet she was not alone.  News came of",
                     "     food in Judah, so she set out with Ruth and Orpah.  \"Go back to",
                     "     your mothers,\" she said.  Orpah kissed her and left, but Ruth held",
                     "     on to her.  \"I will not leave you, nor will I go back to my people.\"",
                     "     Ruth gathered grain in a field of Boaz, for she and Naomi needed",
                     "     food.  Boaz was rich, yet he was kind and generous.  \"Do not go to",
                     "     another field or leave my workers,\" he said.  He let her take grain",
                     "     from the bundles or the ground, so she carried plenty home.  Ruth",
                     "     came from Moab, but Boaz married her, and God gave them a son.",
                     "     Naomi's sorrow turned to joy."}}},
    .prompts = {{.first = 1, .last = 7, .column = 1, .row = 14, .number_width = 6},
                {.first = 8, .last = 9, .column = 25, .row = 14, .number_width = 6},
                {.first = 10, .last = 14, .column = 25, .row = 16, .number_width = 6},
                {.first = 15, .last = 20, .column = 50, .row = 14, .number_width = 6}},
    .listed = {"and", "for", "and", "and", "but", "yet", "so", "and", "and", "but",
               "nor", "for", "and", "yet", "and", "or", "or", "so", "but", "and"},
    // The rows below the BLUE band are still RED from the paragraph screen.
    .grade = {.ladder = kTwentyAnswers,
              .go_back = "You should go back to page forty-seven and study conjunctions again.",
              .background = RED,
              .indent = 7,
              .row = 23,
              .some_row = 22,
              .lowest_row = 22},
    .z_prompt = {.colours = {.text = GREEN, .background = RED},
                 .pieces = {{.column = 1, .row = 24,
                             .text = "       Type Z for a summary of your work on Exercise 26. "}}},
    .summary = {
        .bands = {},
        .heading_row = 2,
        .heading = {"          The correct answers are in white on the left.  Your ",
                    "          answers are in black on the right. Compare the two",
                    "          lists carefully to see what you missed."},
        .correct = {{.first = 1, .last = 20, .column = 1, .row = 6, .number_width = 12}},
        .answers = {{.first = 1, .last = 20, .column = 31, .row = 6, .number_width = 2}}}};

void exercise_26(Console& con) { run_word_list_exercise(con, kExercise26List); }

}  // namespace zeb::conjunction
