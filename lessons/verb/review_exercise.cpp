// Review exercise D: is each numbered yellow word a noun, a pronoun, an adjective
// or a verb? These are the four parts of speech taught so far.
#include "lessons/verb/review_exercise.hpp"

#include "lessons/verb/entries.hpp"

namespace zeb {
namespace verb {

const ReviewExercise kReviewD{
    .instructions = {
        .text = {.heading = {.column = 5, .row = 5, .text = " Review exercise D.  "},
                 .heading_colour = MAGENTA,
                 .rows = {{"On the next screen you will see a paragraph."},
                          {"     Each numbered yellow word is a noun, a pronoun, an adjective or a verb."},
                          {"     Beside its number below the paragraph, type {noun, }{pronoun, }{adjective }"},
                          {"     or {verb }(whichever fits) and press Enter.  You will not be able to"},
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
            .rows = {"          One day a man {1.walked }down a {2.lonely }road.  Robbers {3.attacked }",
                     "     {4.him }and left him by the road.  A {5.priest }saw him, but {6.he }passed by",
                     "     on the other side.  Then a {7.Samaritan }{8.saw }the {9.poor }man.  {10.He }",
                     "     {11.felt }{12.sorry }for the man.  He {13.bandaged }the {14.wounds }and took",
                     "     {15.him }to an {16.inn.  }He {17.paid }the innkeeper and {18.was }{19.kind }to",
                     "     the stranger.  Jesus asked, \"Who was a {20.neighbor }to the man?\""}}},
    // The answers start in columns 10, 29, 49 and 69.
    .prompts = {{.first = 1, .last = 5, .column = 1, .row = 15, .number_width = 6},
                {.first = 6, .last = 10, .column = 20, .row = 15, .number_width = 6},
                {.first = 11, .last = 15, .column = 40, .row = 15, .number_width = 6},
                {.first = 16, .last = 20, .column = 60, .row = 15, .number_width = 6}},
    .matching = {},
    .key = {"verb", "adjective", "verb", "pronoun", "noun", "pronoun", "noun", "verb", "adjective",
            "pronoun", "verb", "adjective", "verb", "noun", "pronoun", "noun", "verb", "verb",
            "adjective", "noun"},
    .grade = {.ladder = kTwentyAnswers,
              .go_back = "You should go back to page twenty-three and study verbs again.",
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

}  // namespace verb

void verb::review_exercise_d(Console& con) { run_review_exercise(con, verb::kReviewD); }

}  // namespace zeb
