#include "lessons/noun/sentence_picks.hpp"

#include "lessons/noun/entries.hpp"
#include "lessons/noun/sentence_pick_items.hpp"

namespace zeb::noun {
namespace {

constexpr TextPiece kExercise3LastItem[] = {
    {YELLOW, "The title meaning"},
    {RED, " anointed one"},
    {YELLOW, " is"},
    {RED, " christ."},
};

constexpr TextPiece kExercise3Directions[] = {
    {WHITE, "There will be twenty sentences coming up on the screen.\n   "},
    {WHITE, " From each sentence select the word that is a proper noun.  Type "},
    {WHITE, "the\n   "},
    {WHITE, " proper noun from each sentence.  When you type the proper noun,"},
    {GREEN, " start\n"},
    {GREEN, "    it with a capital letter."},
    {WHITE, "  Remember--capitalize the first, but only\n"},
    {WHITE, "    the first, letter of each word.  You"},
    {RED, " will"},
    {WHITE, " have to list these nouns\n"},
    {WHITE, "    in order.  You can"},
    {RED, " not"},
    {WHITE, " skip and later go back.\n"},
};

constexpr TextPiece kExtraExercise3Directions[] = {
    {WHITE, "There will be twenty sentences coming up on the\n"},
    {WHITE, "     screen.  From each sentence select the word that is a noun.  Type\n"},
    {WHITE, "     the noun from each sentence.  When you type a proper noun, "},
    {GREEN, "start\n"},
    {GREEN, "     it with a capital letter."},
    {WHITE, "  You"},
    {RED, " will"},
    {WHITE, " have to list these nouns in\n"},
    {WHITE, "     order.  You can"},
    {RED, " not"},
    {WHITE, " skip and later go back.\n"},
};

constexpr NextPrompt kNextScreen{
    .background = RED,
    .blank_rows = 0,
    .text = {.column = 20, .row = 19, .text = "  To continue, type N for NEXT screen.  "}};

// Both grades end on row 23, above the Z prompt on row 24.
const GradeLines kGrade{.ladder = kTwentyAnswers,
                        .go_back = "You should go back to page one and study nouns again.",
                        .background = BLUE,
                        .indent = 7,
                        .row = 23,
                        .some_row = 22,
                        .lowest_row = 22};

// The correct answers' points stand in column 12, the student's answers start in
// column 28.
constexpr SummaryHeading kSummaryHeading{
    "          The correct answers are in white on the left.  Your",
    "          answers are in black on the right.  Compare the two",
    "          lists carefully to see what you missed."};

}  // namespace

const SentencePick kExercise3{
    .title = "Exercise 3.",
    .title_colour = MAGENTA,
    .directions_row = 8,
    .directions_indent = 4,
    .directions = kExercise3Directions,
    .next_prompt = &kNextScreen,
    .items = kExercise3Items,
    .last_item_pieces = kExercise3LastItem,
    .case_rule = CaseRule::Matters,
    .answer_limit = 19,
    .field_width = 16,
    .grade = kGrade,
    .z_prompt = {.column = 1, .row = 24, .text = "       Type Z for a summary of your work on Exercise 3."},
    .summary = {.heading_row = 2, .heading = kSummaryHeading, .correct_column = 10, .answer_column = 28},
};

const SentencePick kExtraExercise3{
    .title = "Extra Exercise 3.",
    .title_colour = BLACK,
    .directions_row = 8,
    .directions_indent = 5,
    .directions = kExtraExercise3Directions,
    .next_prompt = &kNextScreen,
    .items = kExtraExercise3Items,
    .case_rule = CaseRule::Matters,
    .answer_limit = 19,
    .field_width = 16,
    .grade = kGrade,
    .z_prompt = {.column = 1, .row = 24,
                 .text = "       Type Z for a summary of your work on Extra Exercise 3."},
    .summary = {.heading_row = 1, .heading = kSummaryHeading, .correct_column = 10, .answer_column = 28},
};

void exercise_3(Console& con) { run_sentence_pick(con, kExercise3); }
void extra_exercise_3(Console& con) { run_sentence_pick(con, kExtraExercise3); }

}  // namespace zeb::noun
