// Review exercise F: the part of speech of each numbered yellow word. Only the six
// parts taught so far are asked for; the conjunction and the interjection come later.
#include "lessons/preposition/review_exercise.hpp"

#include "lessons/preposition/entries.hpp"

namespace zeb {
namespace preposition {

const ReviewExercise kReviewF{
    .instructions = {
        .text = {.heading = {.column = 5, .row = 5, .text = " Review exercise F.  "},
                 .heading_colour = MAGENTA,
                 .rows = {{"On the next screen you will see a paragraph."},
                          {"     For each numbered yellow word, type its part of speech: {noun, pronoun,}"},
                          {"     {adjective, verb, adverb }or {preposition}.  Type it beside the word's"},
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
            .rows = {"          Paul and Silas {1.sat }{2.in }a dark {3.prison.  }At midnight {4.they }",
                     "     prayed and sang {5.hymns }{6.loudly.  }The {7.weary }prisoners listened",
                     "     {8.quietly.  }{9.Suddenly }a {10.great }earthquake {11.shook }the {12.jail.  }The",
                     "     doors flew open, and the chains fell {13.from }{14.everyone.  }The jailer",
                     "     {15.woke }and saw the {16.open }doors.  He {17.trembled }{18.with }fear.  Paul",
                     "     {19.told }him about {20.Jesus.}"}}},
    // "preposition" fits after each prompt: the answers start in columns 10, 29, 48
    // and 67, and each column's prompts stand clear of the answers to their left.
    .prompts = {{.first = 1, .last = 5, .column = 1, .row = 15, .number_width = 6},
                {.first = 6, .last = 10, .column = 22, .row = 15, .number_width = 4},
                {.first = 11, .last = 15, .column = 41, .row = 15, .number_width = 4},
                {.first = 16, .last = 20, .column = 60, .row = 15, .number_width = 4}},
    .matching = {},
    .key = {"verb", "preposition", "noun", "pronoun", "noun", "adverb", "adjective", "adverb",
            "adverb", "adjective", "verb", "noun", "preposition", "pronoun", "verb", "adjective",
            "verb", "preposition", "verb", "noun"},
    .grade = {.ladder = kTwentyAnswers,
              .go_back = "You should go back to page thirty-nine and study prepositions again.",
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

}  // namespace preposition

void preposition::review_exercise_f(Console& con) { run_review_exercise(con, preposition::kReviewF); }

}  // namespace zeb
