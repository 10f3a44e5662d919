// Review exercise E, page 38: the part of speech of each numbered yellow word, one
// of the five taught so far.
#include "lessons/adverb/review_exercise.hpp"

#include "lessons/adverb/entries.hpp"

namespace zeb::adverb {

const ReviewExercise kReviewE{
    .instructions = {
        .text = {.heading = {.column = 5, .row = 5, .text = " Review exercise E.  "},
                 .heading_colour = MAGENTA,
                 .rows = {{"On the next screen you will see a paragraph."},
                          {"     For each numbered yellow word, type its part of speech: {noun,}"},
                          {"     {pronoun, adjective, verb, }or {adverb}.  Type it beside the word's"},
                          {"     number below the paragraph and press Enter.  You will not be able to"},
                          {"     change an answer after you press Enter, so make sure that each word"},
                          {"     is spelled correctly before you press Enter."}}},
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
            .rows = {
                     "          One evening Jesus and his {1.disciples }{2.sailed }across the lake.",
                     "     Jesus was {3.weary, }and he lay in the back of the boat and slept",
                     "     {4.peacefully.  }{5.Suddenly }a {6.fierce }{7.storm }arose.  The wind howled",
                     "     {8.wildly, }and the waves {9.crashed }over the sides.  \"Teacher, help",
                     "     {10.us!  }{11.We }are sinking!\" the men cried.  Jesus spoke {12.firmly }to",
                     "     the wind and the waves, and the lake became {13.completely }{14.calm.  }",
                     "     Jesus asked {15.them }why they were {16.afraid.  }The disciples",
                     "     {17.whispered }in wonder, \"Even the wind and the {18.waves }do what he",
                     "     says!\"  We can {19.always }trust Jesus in the storms of {20.life.}"
            }}},
    // The answers start in columns 10, 29, 49 and 69.
    .prompts = {{.first = 1, .last = 5, .column = 1, .row = 15, .number_width = 6},
                {.first = 6, .last = 10, .column = 20, .row = 15, .number_width = 6},
                {.first = 11, .last = 15, .column = 40, .row = 15, .number_width = 6},
                {.first = 16, .last = 20, .column = 60, .row = 15, .number_width = 6}},
    .matching = {},
    .key = {"noun", "verb", "adjective", "adverb", "adverb", "adjective", "noun", "adverb",
            "verb", "pronoun", "pronoun", "adverb", "adverb", "adjective", "pronoun",
            "adjective", "verb", "noun", "adverb", "noun"},
    .grade = {.ladder = kTwentyAnswers,
              .go_back = "You should go back to page thirty-one and study adverbs again.",
              .background = RED,
              .indent = 7,
              .row = 21,
              .some_row = 21,
              .lowest_row = 21},
    .z_prompt = {.colours = {.text = GREEN, .background = RED},
                 .pieces = {{.column = 1, .row = 23,
                             .text = "       Type Z for a summary of your work on the review exercise. "}}},
    .summary = {
        .bands = {{.rows = {.first = 1, .last = 1}, .colours = {.text = WHITE, .background = RED}},
                  {.rows = {.first = 7, .last = 7}, .colours = {.text = WHITE, .background = RED}}},
        .heading_row = 3,
        .heading = {"          The correct answers are in white on the left.  Your",
                    "          answers are in black on the right. Compare the two",
                    "          lists carefully to see what you missed."},
        .correct = {{.first = 1, .last = 10, .column = 1, .row = 10, .number_width = 6},
                    {.first = 11, .last = 20, .column = 40, .row = 10, .number_width = 2}},
        .answers = {{.first = 1, .last = 10, .column = 22, .row = 10, .number_width = 2},
                    {.first = 11, .last = 20, .column = 60, .row = 10, .number_width = 2}}},
    .i_prompt = {.colours = {.text = GREEN, .background = BLUE},
                 .pieces = {{.column = 32, .row = 22, .text = "Type I for INDEX. "}}}};

void review_exercise_e(Console& con) { run_review_exercise(con, kReviewE); }

}  // namespace zeb::adverb
