// Exercise 30 (page 58) and Extra Exercise 14 (page A-14): one interjection from each sentence.
#include "lessons/interjection/entries.hpp"
#include "lessons/interjection/sentence_picks.hpp"
#include "lessons/interjection/sentence_pick_items.hpp"

namespace zeb::interjection {
namespace {

constexpr TextPiece kExercise30Directions[] = {
    {WHITE, "There will be twenty sentences coming up on the screen.\n"},
    {WHITE, "     From each sentence select the word that is an interjection.  Each\n"},
    {WHITE, "     sentence has only one.  Type the interjection without the mark that\n"},
    {WHITE, "     follows it.  You"},
    {RED, " will"},
    {WHITE, " have to list these interjections in order.\n"},
    {WHITE, "     You can"},
    {RED, " not"},
    {WHITE, " skip and later go back.\n"},
};

constexpr TextPiece kExtraDirections[] = {
    {WHITE, "There will be twenty sentences coming up on the\n"},
    {WHITE, "     screen.  From each sentence select the word that is an interjection.\n"},
    {WHITE, "     Each sentence has only one.  Type the interjection without the mark\n"},
    {WHITE, "     that follows it.  You"},
    {RED, " will"},
    {WHITE, " have to list these interjections in order.\n"},
    {WHITE, "     You can"},
    {RED, " not"},
    {WHITE, " skip and later go back.\n"},
};

constexpr NextPrompt kNextScreen{
    .background = BLUE,
    .blank_rows = 0,
    .text = {.column = 1, .row = 24,
             .text = "     When you understand the directions, type N for NEXT screen.  "}};

// Exercise 30 ends its grade on row 23, above the Z prompt on row 24; the extra
// exercise starts it on row 23, above the Z prompt on row 25.
GradeLines grade(int two_row_first) {
    return {.ladder = kTwentyAnswers,
            .go_back = "You should go back to page fifty-five and study interjections again.",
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

const SentencePick kExercise30{
    .title = "Exercise 30.",
    .title_colour = MAGENTA,
    .directions_row = 8,
    .directions_indent = 5,
    .directions = kExercise30Directions,
    .next_prompt = &kNextScreen,
    .items = kExercise30Items,
    .case_rule = CaseRule::Ignored,
    .answer_limit = 19,
    .field_width = 18,
    .grade = grade(22),
    .z_prompt = {.column = 1, .row = 24, .text = "       Type Z for a summary of your work on Exercise 30."},
    .summary = {.heading_row = 2, .heading = kSummaryHeading, .correct_column = 11, .answer_column = 31},
};

const SentencePick kExtraExercise14{
    .title = "Extra Exercise 14.",
    .title_colour = BLACK,
    .directions_row = 8,
    .directions_indent = 5,
    .directions = kExtraDirections,
    .next_prompt = &kNextScreen,
    .items = kExtraExercise14Items,
    .case_rule = CaseRule::Ignored,
    .answer_limit = 19,
    .field_width = 18,
    .grade = grade(23),
    .z_prompt = {.column = 1, .row = 25,
                 .text = "       Type Z for a summary of your work on Extra Exercise 14."},
    .summary = {.heading_row = 1, .heading = kSummaryHeading, .correct_column = 11, .answer_column = 31},
};

void exercise_30(Console& con) { run_sentence_pick(con, kExercise30); }
void extra_exercise_14(Console& con) { run_sentence_pick(con, kExtraExercise14); }

}  // namespace zeb::interjection
