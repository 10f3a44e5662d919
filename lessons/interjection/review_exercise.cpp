// Review Exercise H, page 61: the part of speech of each numbered yellow word.
#include "lessons/interjection/entries.hpp"
#include "lessons/interjection/review_exercise.hpp"

namespace zeb::interjection {

const ReviewExercise kReviewH{
    .instructions = {
        .text = {.heading = {.column = 5, .row = 5, .text = " Review exercise H.  "},
                 .heading_colour = MAGENTA,
                 .rows = {{"On the next screen you will see a paragraph."},
                          {"     For each numbered yellow word, type its part of speech, one of these:"},
                          {"     {noun, pronoun, adjective, verb, adverb, preposition, conjunction }or"},
                          {"     {interjection }beside its number below the paragraph.  Then press Enter."},
                          {"     You will not be able to change an answer after you press Enter, so make"},
                          {"     sure that each word is spelled correctly before you press Enter."}}},
        .bands = {{.rows = {.first = 12, .last = 15}, .colours = {.text = YELLOW, .background = RED}}},
        .prompt = {.colours = {.text = GREEN, .background = BLUE},
                   .pieces = {{.column = 5, .row = 22,
                               .text = " After you understand the directions, type the letter N. "}}}},
    .page = {
        .fill = {.text = YELLOW, .background = RED},
        .instructions = std::nullopt,
        .bands = {},
        .paragraph = {
            .column = 1,
            .row = 2,
            .rows = {"          Early on Sunday {1.morning }the women {2.walked }to the tomb",
                     "     {3.with }spices.  {4.Suddenly }the earth shook, {5.and }an angel rolled",
                     "     the {6.heavy }stone away.  The guards {7.trembled }with fear.  The angel",
                     "     said, \"Do not be afraid.  Jesus is {8.not }here.  {9.He }has risen!\"",
                     "     The women ran {10.quickly }{11.toward }the city with fear and great joy:",
                     "     {12.Oh, }{13.he }was alive!  {14.Hallelujah!  }They told the {15.disciples }the",
                     "     {16.wonderful }news, {17.but }the men {18.doubted }{19.them.  }{20.Soon }Jesus",
                     "     himself came to the disciples, and their doubt turned to joy."}}},
    // Narrower prompts than the Chapter 1 reviews': the answers start in columns 8, 28,
    // 48 and 68, with room for "interjection" before the next column's prompt.
    .prompts = {{.first = 1, .last = 5, .column = 1, .row = 15, .number_width = 4},
                {.first = 6, .last = 10, .column = 21, .row = 15, .number_width = 4},
                {.first = 11, .last = 15, .column = 41, .row = 15, .number_width = 4},
                {.first = 16, .last = 20, .column = 61, .row = 15, .number_width = 4}},
    .matching = {},
    .key = {"noun", "verb", "preposition", "adverb", "conjunction", "adjective", "verb", "adverb",
            "pronoun", "adverb", "preposition", "interjection", "pronoun", "interjection", "noun",
            "adjective", "conjunction", "verb", "pronoun", "adverb"},
    .grade = {.ladder = kTwentyAnswers,
              .go_back = "You should go back to page fifty-five and study interjections again.",
              .background = RED,
              .indent = 7,
              .row = 21,
              .some_row = 21,
              .lowest_row = 21},
    .z_prompt = {.colours = {.text = GREEN, .background = RED},
                 .pieces = {{.column = 1, .row = 23,
                             .text = "       Type Z for a summary of your work on the review exercise. "}}},
    // The student's answers 1-10 start in column 28, two blanks after "preposition".
    .summary = {
        .bands = {{.rows = {.first = 1, .last = 1}, .colours = {.text = WHITE, .background = RED}},
                  {.rows = {.first = 7, .last = 7}, .colours = {.text = WHITE, .background = RED}}},
        .heading_row = 3,
        .heading = {"          The correct answers are in white on the left.  Your",
                    "          answers are in black on the right. Compare the two",
                    "          lists carefully to see what you missed."},
        .correct = {{.first = 1, .last = 10, .column = 1, .row = 10, .number_width = 6},
                    {.first = 11, .last = 20, .column = 41, .row = 10, .number_width = 2}},
        .answers = {{.first = 1, .last = 10, .column = 23, .row = 10, .number_width = 2},
                    {.first = 11, .last = 20, .column = 60, .row = 10, .number_width = 2}}},
    .i_prompt = {.colours = {.text = GREEN, .background = BLUE},
                 .pieces = {{.column = 32, .row = 22, .text = "Type I for INDEX. "}}}};

void review_exercise_h(Console& con) { run_review_exercise(con, kReviewH); }

}  // namespace zeb::interjection
