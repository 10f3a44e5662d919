// Review exercise C: is each numbered yellow word a noun, a pronoun or an adjective?
#include "lessons/adjective/review_exercise.hpp"

#include "lessons/adjective/entries.hpp"

namespace zeb {
namespace adjective {

const ReviewExercise kReviewC{
    .instructions = InstructionScreen{
        .text = {.heading = {.column = 5, .row = 5, .text = " Review exercise C.  "},
                 .heading_colour = MAGENTA,
                 .rows = {{"On the next screen you will see a paragraph."},
                          {"     For each numbered yellow word, type one of these: {noun, }{pronoun, }"},
                          {"{     adjective }(whichever fits) beside its number below the paragraph."},
                          {"     Then press Enter.  You will not be able to change an answer after you"},
                          {"     press Enter, so make sure that each word is spelled correctly before"},
                          {"     you press Enter."}}},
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
            .rows = {"          Finally, be {1.strong }in the {2.Lord }and trust in {3.his}",
                     "     {4.mighty }{5.power.  }Wear the {6.full }{7.armor }of {8.God, }so that",
                     "     {9.you }can make a firm {10.stand }against the {11.schemes }of the",
                     "     devil.  Remember that {12.our }{13.struggle }is not a fight against",
                     "     {14.flesh }and {15.blood.  }We battle against the {16.rulers }of a",
                     "     {17.dark }age and against the {18.spiritual }armies of {19.evil }in the",
                     "     {20.heavenly }places."}}},
    .prompts = {{.first = 1, .last = 5, .column = 1, .row = 15, .number_width = 6},
                {.first = 6, .last = 10, .column = 20, .row = 15, .number_width = 6},
                {.first = 11, .last = 15, .column = 40, .row = 15, .number_width = 6},
                {.first = 16, .last = 20, .column = 60, .row = 15, .number_width = 6}},
    .numbered = {{"strong", "adjective"}, {"Lord", "noun"}, {"his", "pronoun"},
                 {"mighty", "adjective"}, {"power", "noun"}, {"full", "adjective"},
                 {"armor", "noun"}, {"God", "noun"}, {"you", "pronoun"}, {"stand", "noun"},
                 {"schemes", "noun"}, {"our", "pronoun"}, {"struggle", "noun"}, {"flesh", "noun"},
                 {"blood", "noun"}, {"rulers", "noun"}, {"dark", "adjective"},
                 {"spiritual", "adjective"}, {"evil", "noun"}, {"heavenly", "adjective"}},
    // The lowest rung is its first row alone, one row lower.
    .grade = {.ladder = kTwentyAnswers,
              .go_back = "",
              .background = RED,
              .indent = 7,
              .row = 21,
              .some_row = 21,
              .lowest_row = 22},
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
    .i_prompt = Prompt{.colours = {.text = GREEN, .background = BLUE},
                        .pieces = {{.column = 32, .row = 22, .text = "Type I for INDEX. "}}}};

}  // namespace adjective

void adjective::review_exercise_c(Console& con) { run_review_exercise(con, adjective::kReviewC); }

}  // namespace zeb
