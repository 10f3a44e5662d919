// Exercise 15 (page 27) and Extra Exercise 10 (page A-10): the verb of each sentence.
#include "lessons/verb/sentence_picks.hpp"

#include "lessons/verb/entries.hpp"
#include "lessons/verb/sentence_pick_items.hpp"

namespace zeb::verb {
namespace {

constexpr TextPiece kExercise15Directions[] = {
    {WHITE, "There will be twenty sentences coming up on the screen.\n"},
    {WHITE, "     From each sentence select the word that is a verb.  Type the verb\n"},
    {WHITE, "     from each sentence.  Every sentence has one verb, and it is one word.\n"},
    {WHITE, "     You"},
    {RED, " will"},
    {WHITE, " have to list these verbs in order.  You can"},
    {RED, " not"},
    {WHITE, " skip and\n"},
    {WHITE, "     later go back.\n"},
};

constexpr TextPiece kExtraDirections[] = {
    {WHITE, "There will be twenty sentences coming up on the\n"},
    {WHITE, "     screen.  From each sentence select the verb and type it.  In some\n"},
    {WHITE, "     sentences the verb is a verb phrase, a main verb with one or more\n"},
    {WHITE, "     helping verbs.  Type only its main verb, the last word of the phrase.\n"},
    {WHITE, "     You"},
    {RED, " will"},
    {WHITE, " have to list these verbs in order.  You can"},
    {RED, " not"},
    {WHITE, " skip and\n"},
    {WHITE, "     later go back.\n"},
};

constexpr NextPrompt kNextScreen{
    .background = BLUE,
    .blank_rows = 0,
    .text = {.column = 1, .row = 24,
             .text = "     When you understand the directions, type N for NEXT screen.  "}};

// Exercise 15 ends its grade on row 23, above the Z prompt on row 24; the extra
// exercise starts it on row 23, above the Z prompt on row 25.
GradeLines grade(int two_row_first) {
    return {.ladder = kTwentyAnswers,
            .go_back = "You should go back to page twenty-three and study verbs again.",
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

const SentencePick kExercise15{
    .title = "Exercise 15.",
    .title_colour = MAGENTA,
    .directions_row = 8,
    .directions_indent = 5,
    .directions = kExercise15Directions,
    .next_prompt = &kNextScreen,
    .items = kExercise15Items,
    .case_rule = CaseRule::Ignored,
    .answer_limit = 19,
    .field_width = 18,
    .grade = grade(22),
    .z_prompt = {.column = 1, .row = 24, .text = "       Type Z for a summary of your work on Exercise 15."},
    .summary = {.heading_row = 2, .heading = kSummaryHeading, .correct_column = 11, .answer_column = 31},
};

const SentencePick kExtraExercise10{
    .title = "Extra Exercise 10.",
    .title_colour = BLACK,
    .directions_row = 8,
    .directions_indent = 5,
    .directions = kExtraDirections,
    .next_prompt = &kNextScreen,
    .items = kExtraExercise10Items,
    .case_rule = CaseRule::Ignored,
    .answer_limit = 19,
    .field_width = 18,
    .grade = grade(23),
    .z_prompt = {.column = 1, .row = 25,
                 .text = "       Type Z for a summary of your work on Extra Exercise 10."},
    .summary = {.heading_row = 1, .heading = kSummaryHeading, .correct_column = 11, .answer_column = 31},
};

void exercise_15(Console& con) { run_sentence_pick(con, kExercise15); }
void extra_exercise_10(Console& con) { run_sentence_pick(con, kExtraExercise10); }

}  // namespace zeb::verb
