// Review Exercise G, page 54: the part of speech of each numbered yellow word.
#include "lessons/conjunction/entries.hpp"
#include "lessons/conjunction/review_exercise.hpp"

namespace zeb::conjunction {

const ReviewExercise kReviewG{
    .instructions = {
        .text = {.heading = {.column = 5, .row = 5, .text = " Review exercise G.  "},
                 .heading_colour = MAGENTA,
                 .rows = {{"On the next screen you will see a paragraph."},
                          {"     For each numbered yellow word, type its part of speech, one of these:"},
                          {"     {noun, pronoun, adjective, verb, adverb, preposition }or {conjunction}"},
                          {"     beside its number below the paragraph.  Then press Enter.  You will not"},
                          {"     be able to change an answer after you press Enter, so make sure that"},
                          {"     each word is spelled correctly before you press Enter."}}},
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
            .rows = {"          A large {1.crowd }followed Jesus to a hill {2.beside }the lake.",
                     "     The people were {3.hungry, }{4.but }the disciples could {5.not }feed",
                     "     {6.them.  }A {7.boy }had five {8.small }loaves and two fish.  Jesus",
                     "     {9.thanked }God {10.for }the food, {11.and }the disciples passed it to",
                     "     the people.  The people ate {12.until }{13.they }were full.",
                     "     {14.Afterward }the disciples {15.gathered }the {16.leftover }pieces",
                     "     {17.into }twelve {18.baskets.  }God {19.richly }{20.blessed }the small meal."}}},
    // Narrower prompts than the Chapter 1 reviews': the answers start in columns 8, 28,
    // 48 and 68, with room for "interjection" before the next column's prompt.
    .prompts = {{.first = 1, .last = 5, .column = 1, .row = 15, .number_width = 4},
                {.first = 6, .last = 10, .column = 21, .row = 15, .number_width = 4},
                {.first = 11, .last = 15, .column = 41, .row = 15, .number_width = 4},
                {.first = 16, .last = 20, .column = 61, .row = 15, .number_width = 4}},
    .matching = {},
    .key = {"noun", "preposition", "adjective", "conjunction", "adverb", "pronoun", "noun",
            "adjective", "verb", "preposition", "conjunction", "conjunction", "pronoun", "adverb",
            "verb", "adjective", "preposition", "noun", "adverb", "verb"},
    .grade = {.ladder = kTwentyAnswers,
              .go_back = "You should go back to page forty-seven and study conjunctions again.",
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

void review_exercise_g(Console& con) { run_review_exercise(con, kReviewG); }

}  // namespace zeb::conjunction
