#include "lessons/adjective/sentence_picks.hpp"

#include "lessons/adjective/sentence_pick_items.hpp"
#include "lessons/adjective/entries.hpp"

namespace zeb::adjective {
namespace {

constexpr TextPiece kExercise11Directions[] = {
    {WHITE, "There will be twenty sentences coming up on the screen.\n"},
    {WHITE, "     From each sentence select the word that is an adjective.  Type the\n"},
    {WHITE, "     adjective from each sentence.  You"},
    {RED, " will"},
    {WHITE, " have to list these adjectives\n"},
    {WHITE, "     in order.  You can"},
    {RED, " not"},
    {WHITE, " skip and later go back.\n"},
    {WHITE, "\n"},
    {WHITE, "     If the adjective is a proper adjective, capitalize the first letter of\n"},
    {WHITE, "     the word as you type it.\n"},
};

constexpr TextPiece kExtraDirections[] = {
    {WHITE, "There will be twenty sentences coming up on the\n"},
    {WHITE, "     screen.  From each sentence select the word that is an adjective.  Type\n"},
    {WHITE, "     the adjective from each sentence.  You"},
    {RED, " will"},
    {WHITE, " have to list these\n"},
    {WHITE, "     adjectives in order.  You can"},
    {RED, " not"},
    {WHITE, " skip and later go back.\n"},
};

constexpr NextPrompt kNextScreen{
    .background = BLUE,
    .blank_rows = 0,
    .text = {.column = 1, .row = 24,
             .text = "     When you understand the directions, type N for NEXT screen.  "}};

// Exercise 11 ends its grade on row 23, above the Z prompt on row 24; the extra
// exercises start it on row 23, above the Z prompt on row 25.
GradeLines grade(int two_row_first) {
    return {.ladder = kTwentyAnswers,
            .go_back = "You should go back to page sixteen and study adjectives again.",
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

// The extra exercises differ only in their titles and sentences.
SentencePick extra(std::string_view title, std::string_view z, const SentencePickItems& items) {
    return SentencePick{
        .title = title,
        .title_colour = BLACK,
        .directions_row = 8,
        .directions_indent = 5,
        .directions = kExtraDirections,
        .next_prompt = &kNextScreen,
        .items = items,
        .case_rule = CaseRule::Ignored,
        .answer_limit = 19,
        .field_width = 18,
        .grade = grade(23),
        .z_prompt = {.column = 1, .row = 25, .text = z},
        .summary = {.heading_row = 1, .heading = kSummaryHeading, .correct_column = 11, .answer_column = 31},
    };
}

}  // namespace

const SentencePick kExercise11{
    .title = "Exercise 11.",
    .title_colour = MAGENTA,
    .directions_row = 8,
    .directions_indent = 5,
    .directions = kExercise11Directions,
    .lead_in = proper_adjectives_screen,
    .next_prompt = &kNextScreen,
    .items = kExercise11Items,
    .case_rule = CaseRule::Ignored,
    .answer_limit = 19,
    .field_width = 18,
    .grade = grade(22),
    .z_prompt = {.column = 1, .row = 24, .text = "       Type Z for a summary of your work on Exercise 11."},
    .summary = {.heading_row = 2, .heading = kSummaryHeading, .correct_column = 11, .answer_column = 31},
};

const SentencePick kExtraExercise7 =
    extra("Extra Exercise 7.", "       Type Z for a summary of your work on Extra Exercise 7.",
          kExtraExercise7Items);
const SentencePick kExtraExercise8 =
    extra("Extra Exercise 8.", "       Type Z for a summary of your work on Extra Exercise 8.",
          kExtraExercise8Items);
const SentencePick kExtraExercise9 =
    extra("Extra Exercise 9.", "       Type Z for a summary of your work on Extra Exercise 9.",
          kExtraExercise9Items);

void exercise_11(Console& con) { run_sentence_pick(con, kExercise11); }
void extra_exercise_7(Console& con) { run_sentence_pick(con, kExtraExercise7); }
void extra_exercise_8(Console& con) { run_sentence_pick(con, kExtraExercise8); }
void extra_exercise_9(Console& con) { run_sentence_pick(con, kExtraExercise9); }

}  // namespace zeb::adjective
