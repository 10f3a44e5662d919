// Exercise 18, page 33: twenty adverbs to find in a paragraph, and no other adverb
// in it (no "not", "so", "there" or "then" but where one is a target).
#include "lessons/adverb/word_lists.hpp"

#include "lessons/adverb/entries.hpp"

namespace zeb::adverb {

const WordListExercise kExercise18List{
    .instructions = InstructionScreen{
        .text = {.heading = {.column = 1, .row = 5, .text = "         Exercise 18 - "},
                 .heading_colour = MAGENTA,
                 .rows = {{"The paragraph on the next screen holds twenty"},
                          {"         adverbs.  List the adverbs after the numbers below the paragraph,"},
                          {"         in any order.  Type one adverb beside each number and press {Enter.}"},
                          {"         You will not be able to change an answer after you press {Enter.}"},
                          {"         Spell each adverb correctly before you press {Enter.}"}}},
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
            .rows = {
                     "       King Darius highly respected Daniel.  Jealous officials secretly",
                     "     met together and planned a trap.  They cleverly got the king to",
                     "     forbid prayer to anyone but himself.  Daniel knew about the law, but",
                     "     he faithfully prayed to God daily.  He always knelt by his open",
                     "     window.  Soon the officials caught him and quickly reported him to",
                     "     the king.  The king was very sad, because he loved Daniel.  He",
                     "     reluctantly let the guards throw Daniel to the hungry lions.  Through",
                     "     the night the king could hardly sleep.  Early in the morning he ran",
                     "     anxiously to the den.  He called loudly, \"Daniel, has your God saved",
                     "     you?\"  Daniel answered calmly, \"My God sent an angel.  The lions did",
                     "     not hurt me.\"  The king immediately freed Daniel and gladly praised",
                     "     Daniel's God.  We should trust God completely."
            }}},
    .prompts = {{.first = 1, .last = 7, .column = 1, .row = 14, .number_width = 6},
                {.first = 8, .last = 9, .column = 25, .row = 14, .number_width = 6},
                {.first = 10, .last = 14, .column = 25, .row = 16, .number_width = 6},
                {.first = 15, .last = 20, .column = 50, .row = 14, .number_width = 6}},
    .listed = {"highly", "secretly", "together", "cleverly", "faithfully", "daily", "always",
               "Soon", "quickly", "very", "reluctantly", "hardly", "Early", "anxiously",
                "loudly", "calmly", "not", "immediately", "gladly", "completely"},
    // The rows below the BLUE band are still RED from the paragraph screen.
    .grade = {.ladder = kTwentyAnswers,
              .go_back = "You should go back to page thirty-one and study adverbs again.",
              .background = RED,
              .indent = 7,
              .row = 23,
              .some_row = 22,
              .lowest_row = 22},
    .z_prompt = {.colours = {.text = GREEN, .background = RED},
                 .pieces = {{.column = 1, .row = 24,
                             .text = "       Type Z for a summary of your work on Exercise 18. "}}},
    .summary = {
        .bands = {},
        .heading_row = 2,
        .heading = {"          The correct answers are in white on the left.  Your",
                    "          answers are in black on the right. Compare the two",
                    "          lists carefully to see what you missed."},
        .correct = {{.first = 1, .last = 20, .column = 1, .row = 6, .number_width = 12}},
        .answers = {{.first = 1, .last = 20, .column = 31, .row = 6, .number_width = 2}}}};

void exercise_18(Console& con) { run_word_list_exercise(con, kExercise18List); }

}  // namespace zeb::adverb
