#include "lessons/preposition/sentence_picks.hpp"

#include "lessons/preposition/entries.hpp"
#include "lessons/preposition/sentence_pick_items.hpp"

namespace zeb::preposition {
namespace {

constexpr TextPiece kExercise23Directions[] = {
    {WHITE, "There will be twenty sentences coming up on the screen.\n"},
    {WHITE, "     From each sentence select the word that is a preposition.  Each sentence\n"},
    {WHITE, "     has only one.  Type the preposition from each sentence.  You"},
    {RED, " will"},
    {WHITE, " have\n"},
    {WHITE, "     to list these prepositions in order.  You can"},
    {RED, " not"},
    {WHITE, " skip and later go\n"},
    {WHITE, "     back.\n"},
};

// The longer title leaves less room on the first row.
constexpr TextPiece kExtraDirections[] = {
    {WHITE, "There will be twenty sentences coming up on the\n"},
    {WHITE, "     screen.  From each sentence select the word that is a preposition.  Each\n"},
    {WHITE, "     sentence has only one.  Type the preposition from each sentence.  You\n"},
    {RED, "     will"},
    {WHITE, " have to list these prepositions in order.  You can"},
    {RED, " not"},
    {WHITE, " skip and\n"},
    {WHITE, "     later go back.\n"},
};

constexpr NextPrompt kNextScreen{
    .background = BLUE,
    .blank_rows = 0,
    .text = {.column = 1, .row = 24,
             .text = "     When you understand the directions, type N for NEXT screen.  "}};

// Exercise 23 ends its grade on row 23, above the Z prompt on row 24; the extra
// exercise starts it on row 23, above the Z prompt on row 25.
GradeLines grade(int two_row_first) {
    return {.ladder = kTwentyAnswers,
            .go_back = "You should go back to page thirty-nine and study prepositions again.",
            .background = BLUE,
            .indent = 7,
            .row = 23,
            .some_row = two_row_first,
            .lowest_row = two_row_first};
}

// The correct answers' points stand in column 13, the student's answers start in
// column 31.
constexpr SummaryHeading kSummaryHeading{
    "          The correct answers are in white on the left.  Your",
    "          answers are in black on the right. Compare the two",
    "          lists carefully to see what you missed."};

}  // namespace

const SentencePick kExercise23{
    .title = "Exercise 23.",
    .title_colour = MAGENTA,
    .directions_row = 8,
    .directions_indent = 5,
    .directions = kExercise23Directions,
    .next_prompt = &kNextScreen,
    .items = kExercise23Items,
    .case_rule = CaseRule::Ignored,
    .answer_limit = 19,
    .field_width = 18,
    .grade = grade(22),
    .z_prompt = {.column = 1, .row = 24, .text = "       Type Z for a summary of your work on Exercise 23."},
    .summary = {.heading_row = 2, .heading = kSummaryHeading, .correct_column = 11, .answer_column = 31},
};

const SentencePick kExtraExercise12{
    .title = "Extra Exercise 12.",
    .title_colour = BLACK,
    .directions_row = 8,
    .directions_indent = 5,
    .directions = kExtraDirections,
    .next_prompt = &kNextScreen,
    .items = kExtraExercise12Items,
    .case_rule = CaseRule::Ignored,
    .answer_limit = 19,
    .field_width = 18,
    .grade = grade(23),
    .z_prompt = {.column = 1, .row = 25,
                 .text = "       Type Z for a summary of your work on Extra Exercise 12."},
    .summary = {.heading_row = 1, .heading = kSummaryHeading, .correct_column = 11, .answer_column = 31},
};

void exercise_23(Console& con) { run_sentence_pick(con, kExercise23); }
void extra_exercise_12(Console& con) { run_sentence_pick(con, kExtraExercise12); }

}  // namespace zeb::preposition
