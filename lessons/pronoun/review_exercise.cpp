// Review exercise B: is each numbered yellow word a noun or a pronoun?
#include "lessons/pronoun/review_exercise.hpp"


namespace zeb {
namespace pronoun {

// The number inside a yellow word's braces is its place in numbered_answers: "{12.it }" goes with
// the twelfth entry, "pronoun". Adding or moving a word means renumbering both. "his" counts as a
// pronoun here, which the "its" example in the directions prepares for. The directions have their
// own screen, so the page's are nullopt. The paragraph fills rows 2 to 12, each group of five
// prompts rows 15 to 19, and the grade row 21, so a longer paragraph has two spare rows. The
// summary sets correct answers at columns 1 and 40, with the student's beside them at 20 and 60.
const ReviewExercise kReviewB{
    .instructions = InstructionScreen{
        .text = {.heading = {.column = 1, .row = 5, .text = "          Review exercise B.  "},
                 .heading_colour = MAGENTA,
                 .rows = {{"On the next screen"},
                          {"          you will see a paragraph in which twenty words are shown in"},
                          {"          yellow, each with a number.  After each number below, write"},
                          {"{          noun }or {pronoun }to tell which kind of word the yellow word is."},
                          {"          Type your answer and press Enter.  You will not be able to change"},
                          {"          an answer after you press Enter, so make sure that each word is"},
                          {"          spelled correctly before you press Enter."},
                          {"          For example, in \"The dog wagged its tail,\" \"tail\" is a noun and"},
                          {"          \"its\" is a pronoun.  A pronoun takes the place of a noun."},
                          {"          Look at each yellow word carefully before you answer."}}},
        .bands = {{.rows = {.first = 16, .last = 17}, .colours = {.text = YELLOW, .background = RED}}},
        .prompt = {.colours = {.text = GREEN, .background = BLUE},
                   .pieces = {{.column = 11, .row = 22,
                               .text = "After you understand the directions, type the letter N. "}}}},
    .page = {
        .fill = {.text = YELLOW, .background = RED},
        .instructions = std::nullopt,
        .bands = {},
        .paragraph = {
            .column = 1,
            .row = 2,
            .rows = {"         In the {1.beginning }the {2.Word }was already there, and the",
                     "     Word was with {3.God.  }{4.He }was present from the very first.",
                     "     Through {5.him }all {6.things }came into being, and not a single",
                     "     thing was made without {7.him.  }The Word held {8.life, }and that",
                     "     life brought {9.light }to all {10.men.  }The light keeps shining",
                     "     in the {11.darkness, }and the darkness has never been able to",
                     "     put {12.it }out.  Later a {13.man }came {14.who }was sent from God,",
                     "     and {15.his }{16.name }was {17.John.  }His task was to be a",
                     "     {18.witness }for the light.  John {19.himself }was not the light;",
                     "     he came to speak about it, so that people all over the {20.world }would",
                     "     believe."}}},
    .prompts = {{.first = 1, .last = 5, .column = 1, .row = 15, .number_width = 6},
                {.first = 6, .last = 10, .column = 20, .row = 15, .number_width = 6},
                {.first = 11, .last = 15, .column = 40, .row = 15, .number_width = 6},
                {.first = 16, .last = 20, .column = 60, .row = 15, .number_width = 6}},
    .numbered_answers = {"noun", "noun", "noun", "pronoun", "pronoun",
                         "noun", "pronoun", "noun", "noun", "noun",
                         "noun", "pronoun", "noun", "pronoun", "pronoun",
                         "noun", "noun", "noun", "pronoun", "noun"},
    .grade = {.ladder = kTwentyAnswers,
              .go_back = "You should go back to page nine and study pronouns again.",
              .background = RED,
              .indent = 7,
              .excellent_indent = 5,
              .row = 21,
              .some_row = 21,
              .lowest_row = 21},
    .z_prompt = {.colours = {.text = GREEN, .background = RED},
                 .pieces = {{.column = 3, .row = 23,
                             .text = "     Type Z for a summary of your work on the review exercise. "}}},
    .summary = {
        .bands = {{.rows = {.first = 1, .last = 1}, .colours = {.text = WHITE, .background = RED}},
                  {.rows = {.first = 7, .last = 7}, .colours = {.text = WHITE, .background = RED}}},
        .heading_row = 3,
        .heading = {"          The correct answers are in white on the left.  Your ",
                    "          answers are in black on the right. Compare the two",
                    "          lists carefully to see what you missed. "},
        .correct = {{.first = 1, .last = 10, .column = 1, .row = 10, .number_width = 6},
                    {.first = 11, .last = 20, .column = 40, .row = 10, .number_width = 2}},
        .answers = {{.first = 1, .last = 10, .column = 20, .row = 10, .number_width = 2},
                    {.first = 11, .last = 20, .column = 60, .row = 10, .number_width = 2}}},
    .i_prompt = Prompt{.colours = {.text = GREEN, .background = BLUE},
                        .pieces = {{.column = 5, .row = 22, .text = "Type I for INDEX. "}}}};

}  // namespace pronoun

}  // namespace zeb
