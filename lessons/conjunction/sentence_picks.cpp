// Exercise 27 (page 51) and Extra Exercise 13 (page A-13): one conjunction from each sentence.
#include "lessons/conjunction/entries.hpp"
#include "lessons/conjunction/sentence_picks.hpp"
#include "lessons/conjunction/sentence_pick_items.hpp"

namespace zeb::conjunction {
namespace {

constexpr TextPiece kExercise27Directions[] = {
    {WHITE, "There will be twenty sentences coming up on the screen.\n"},
    {WHITE, "     From each sentence select the word that is a conjunction.  Each sentence\n"},
    {WHITE, "     has only one.  Type the conjunction from each sentence.  You"},
    {RED, " will"},
    {WHITE, " have\n"},
    {WHITE, "     to list these conjunctions in order.  You can"},
    {RED, " not"},
    {WHITE, " skip and later go\n"},
    {WHITE, "     back.\n"},
};

constexpr TextPiece kExtraDirections[] = {
    {WHITE, "There will be twenty sentences coming up on the\n"},
    {WHITE, "     screen.  From each sentence select the word that is a conjunction.  Each\n"},
    {WHITE, "     sentence has only one.  Type the conjunction from each sentence.  You\n"},
    {WHITE, "     "},
    {RED, "will"},
    {WHITE, " have to list these conjunctions in order.  You can"},
    {RED, " not"},
    {WHITE, " skip and\n"},
    {WHITE, "     later go back.\n"},
};

constexpr NextPrompt kNextScreen{
    .background = BLUE,
    .blank_rows = 0,
    .text = {.column = 1, .row = 24,
             .text = "     When you understand the directions, type N for NEXT screen.  "}};

// Exercise 27 ends its grade on row 23, above the Z prompt on row 24; the extra
// exercise starts it on row 23, above the Z prompt on row 25.
GradeLines grade(int two_row_first) {
    return {.ladder = kTwentyAnswers,
            .go_back = "You should go back to page forty-seven and study conjunctions again.",
            .background = BLUE,
            .indent = 7,
            .row = 23,
            .some_row = two_row_first,
            .lowest_row = two_row_first};
}

constexpr SummaryHeading kSummaryHeading{
    "          The correct answers are in white on the left.  Your",
    "          answers are in black on the right. Compare the two",
    "          lists carefully to see what you missed."};

}  // namespace

const SentencePick kExercise27{
    .title = "Exercise 27.",
    .title_colour = MAGENTA,
    .directions_row = 8,
    .directions_indent = 5,
    .directions = kExercise27Directions,
    .next_prompt = &kNextScreen,
    .items = kExercise27Items,
    .case_rule = CaseRule::Ignored,
    .answer_limit = 19,
    .field_width = 18,
    .grade = grade(22),
    .z_prompt = {.column = 1, .row = 24, .text = "       Type Z for a summary of your work on Exercise 27."},
    .summary = {.heading_row = 2, .heading = kSummaryHeading, .correct_column = 11, .answer_column = 31},
};

const SentencePick kExtraExercise13{
    .title = "Extra Exercise 13.",
    .title_colour = BLACK,
    .directions_row = 8,
    .directions_indent = 5,
    .directions = kExtraDirections,
    .next_prompt = &kNextScreen,
    .items = kExtraExercise13Items,
    .case_rule = CaseRule::Ignored,
    .answer_limit = 19,
    .field_width = 18,
    .grade = grade(23),
    .z_prompt = {.column = 1, .row = 25,
                 .text = "       Type Z for a summary of your work on Extra Exercise 13."},
    .summary = {.heading_row = 1, .heading = kSummaryHeading, .correct_column = 11, .answer_column = 31},
};

void exercise_27(Console& con) { run_sentence_pick(con, kExercise27); }
void extra_exercise_13(Console& con) { run_sentence_pick(con, kExtraExercise13); }

}  // namespace zeb::conjunction
