// Exercise 19, page 35, and Extra Exercise 11, page A-11: the adverb of each sentence.
#include "lessons/adverb/sentence_picks.hpp"

#include "lessons/adverb/entries.hpp"
#include "lessons/adverb/sentence_pick_items.hpp"

namespace zeb::adverb {
namespace {

constexpr TextPiece kExercise19Directions[] = {
    {WHITE, "There will be twenty sentences coming up on the screen.\n"},
    {WHITE, "     From each sentence select the word that is an adverb.  Each sentence\n"},
    {WHITE, "     has only one.  Type the adverb from each sentence.  You"},
    {RED, " will"},
    {WHITE, " have to list\n"},
    {WHITE, "     these adverbs in order.  You can"},
    {RED, " not"},
    {WHITE, " skip and later go back.\n"},
    {WHITE, "\n"},
    {WHITE, "     Remember that an -ly ending is only a hint.  Some words that end in -ly\n"},
    {WHITE, "     are adjectives, and many adverbs do not end in -ly at all.\n"},
};

constexpr TextPiece kExtraDirections[] = {
    {WHITE, "There will be twenty sentences coming up on the\n"},
    {WHITE, "     screen.  From each sentence select the word that is an adverb.  Each\n"},
    {WHITE, "     sentence has only one.  Type the adverb from each sentence.  You\n"},
    {RED, "     will"},
    {WHITE, " have to list these adverbs in order.  You can"},
    {RED, " not"},
    {WHITE, " skip and\n"},
    {WHITE, "     later go back.\n"},
};

constexpr NextPrompt kNextScreen{
    .background = BLUE,
    .blank_rows = 0,
    .text = {.column = 1, .row = 24,
             .text = "     When you understand the directions, type N for NEXT screen.  "}};

// Exercise 19 ends its grade on row 23, above the Z prompt on row 24; the extra
// exercise starts it on row 23, above the Z prompt on row 25.
GradeLines grade(int two_row_first) {
    return {.ladder = kTwentyAnswers,
            .go_back = "You should go back to page thirty-one and study adverbs again.",
            .background = BLUE,
            .indent = 7,
            .row = 23,
            .some_row = two_row_first,
            .lowest_row = two_row_first};
}

// The correct answers' points stand in column 13, the student's answers start in
// column 31.
PickSummary summary(int heading_row) {
    return {.heading_row = heading_row,
            .heading = {"          The correct answers are in white on the left.  Your",
                        "          answers are in black on the right. Compare the two",
                        "          lists carefully to see what you missed."},
            .correct_column = 11,
            .answer_column = 31};
}

}  // namespace

const SentencePick kExercise19{
    .title = "Exercise 19.",
    .title_colour = MAGENTA,
    .directions_row = 8,
    .directions_indent = 5,
    .directions = kExercise19Directions,
    .next_prompt = &kNextScreen,
    .items = kExercise19Items,
    .case_rule = CaseRule::Ignored,
    .answer_limit = 19,
    .field_width = 18,
    .grade = grade(22),
    .z_prompt = {.column = 1, .row = 24, .text = "       Type Z for a summary of your work on Exercise 19."},
    .summary = summary(2),
};

const SentencePick kExtraExercise11{
    .title = "Extra Exercise 11.",
    .title_colour = BLACK,
    .directions_row = 8,
    .directions_indent = 5,
    .directions = kExtraDirections,
    .next_prompt = &kNextScreen,
    .items = kExtraExercise11Items,
    .case_rule = CaseRule::Ignored,
    .answer_limit = 19,
    .field_width = 18,
    .grade = grade(23),
    .z_prompt = {.column = 1, .row = 25,
                 .text = "       Type Z for a summary of your work on Extra Exercise 11."},
    .summary = summary(1),
};

void exercise_19(Console& con) { run_sentence_pick(con, kExercise19); }
void extra_exercise_11(Console& con) { run_sentence_pick(con, kExtraExercise11); }

}  // namespace zeb::adverb
