// The preposition lesson's word list: twenty prepositions to find in a paragraph.
#include "lessons/preposition/word_lists.hpp"

#include "lessons/preposition/entries.hpp"

namespace zeb {
namespace preposition {

// No "to" before a verb and no word of the list of prepositions used as an adverb
// ("woke him", not "woke him up"): the twenty are the paragraph's only prepositions.
const WordListExercise kExercise22List{
    .instructions = InstructionScreen{
        .text = {.heading = {.column = 1, .row = 5, .text = "         Exercise 22 - "},
                 .heading_colour = MAGENTA,
                 .rows = {{"The paragraph on the next screen holds twenty"},
                          {"         prepositions.  Some of them appear more than once: list such a word"},
                          {"         each time it appears.  List the prepositions after the numbers below"},
                          {"         the paragraph, in any order.  Type one preposition beside each number"},
                          {"         and press {Enter.}  You will not be able to change an answer after you"},
                          {"         press {Enter.}"}}},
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
            .rows = {"       God gave Jonah a message for the people of Nineveh.  But Jonah",
                     "     ran from God and boarded a ship for Tarshish.  During the voyage, a",
                     "     great storm struck the ship.  The sailors threw the cargo into the",
                     "     sea.  Jonah lay asleep in the bottom of the ship.  The captain woke",
                     "     him, and the sailors cast lots among themselves.  The lot fell on",
                     "     Jonah.  At his own request, they threw him over the side.  A huge",
                     "     fish swallowed Jonah, and he stayed inside the fish for three days.",
                     "     There he prayed to the Lord.  Then the fish spat Jonah onto dry",
                     "     land.  This time Jonah went straight to Nineveh and preached",
                     "     against its wickedness.  The people turned from their evil ways,",
                     "     and God had mercy on them."}}},
    // The dots of the prompts stand in columns 7, 31 and 56.
    .prompts = {{.first = 1, .last = 7, .column = 1, .row = 14, .number_width = 6},
                {.first = 8, .last = 9, .column = 25, .row = 14, .number_width = 6},
                {.first = 10, .last = 14, .column = 25, .row = 16, .number_width = 6},
                {.first = 15, .last = 20, .column = 50, .row = 14, .number_width = 6}},
    .matching = {{"for", 3}, {"of", 2}, {"from", 2}, {"during"}, {"into"}, {"in"}, {"among"},
                 {"on", 2}, {"at"}, {"over"}, {"inside"}, {"to", 2}, {"onto"}, {"against"}},
    .display = {"for", "of", "from", "for", "During", "into", "in", "of", "among", "on", "At",
                "over", "inside", "for", "to", "onto", "to", "against", "from", "on"},
    // The rows below the BLUE band are still RED from the paragraph screen.
    .grade = {.ladder = kTwentyAnswers,
              .go_back = "You should go back to page thirty-nine and study prepositions again.",
              .background = RED,
              .indent = 7,
              .row = 23,
              .some_row = 22,
              .lowest_row = 22},
    .z_prompt = {.colours = {.text = GREEN, .background = RED},
                 .pieces = {{.column = 1, .row = 24,
                             .text = "       Type Z for a summary of your work on Exercise 22. "}}},
    .summary = {
        .bands = {},
        .heading_row = 2,
        .heading = {"          The correct answers are in white on the left.  Your",
                    "          answers are in black on the right. Compare the two",
                    "          lists carefully to see what you missed."},
        .correct = {{.first = 1, .last = 20, .column = 1, .row = 6, .number_width = 12}},
        .answers = {{.first = 1, .last = 20, .column = 31, .row = 6, .number_width = 2}}}};

}  // namespace preposition

void preposition::exercise_22(Console& con) {
    run_word_list_exercise(con, preposition::kExercise22List);
}

}  // namespace zeb
