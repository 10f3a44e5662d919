/*
 * Fills in the records for four sentence-pick exercises: the directions, the offer of the word
 * lists, the answer rules, the advice to go back, and the layout of grade and summary. Exercise 7
 * is written out in full, while the three extra exercises go through one helper that takes only
 * what differs between them. The sentences come from the item tables, and nothing here draws or
 * reads a key. The directions promise twenty sentences, so a table of another length would need
 * new wording too.
 */
#include "lessons/pronoun/sentence_picks.hpp"

#include "lessons/pronoun/entries.hpp"
#include "lessons/exercise_forms.hpp"
#include "lessons/pronoun/sentence_pick_items.hpp"

namespace zeb::pronoun {
namespace {

// A new piece starts wherever the colour changes, and a newline stands only where a screen row
// ends, so " will" and " not" carry their own leading blank. Every row after the first begins with
// 14 blanks, the same number as directions_indent in kExercise7; change both together.
constexpr TextPiece kExercise7Directions[] = {
    {WHITE, "There will be twenty sentences\n"},
    {WHITE, "              coming up on the screen.  From each sentence\n"},
    {WHITE, "              select the word that is a pronoun.  Type the\n"},
    {WHITE, "              pronoun from each sentence.  You"},
    {RED, " will"},
    {WHITE, " have to\n"},
    {WHITE, "              list these pronouns in order.  You can"},
    {RED, " not"},
    {WHITE, " skip\n"},
    {WHITE, "              and later go back.\n"},
};

// The same wording broken for a wider row: the continued rows begin with 10 blanks, matching the
// directions_indent of 10 in extra().
constexpr TextPiece kExtraDirections[] = {
    {WHITE, "There will be twenty sentences coming up\n"},
    {WHITE, "          on the screen.  From each sentence select the word that is a\n"},
    {WHITE, "          pronoun.  Type the pronoun from each sentence.  You"},
    {RED, " will"},
    {WHITE, " have\n"},
    {WHITE, "          to list these pronouns in order.  You can"},
    {RED, " not"},
    {WHITE, " skip and\n"},
    {WHITE, "          later go back.\n"},
};

// Exercise 7 waits once more below the offer, which stays on the screen.
constexpr NextPrompt kNextScreen{
    .background = BLUE,
    .blank_rows = 8,
    .text = {.column = 9, .row = 22,
             .text = "       When you understand the directions, type N for NEXT screen."}};

// Shared by all four exercises, so a change of the page number in the text reaches each of them.
constexpr std::string_view kGoBack = "You should go back to page nine and study pronouns again.";

constexpr const SummaryHeading& kSummaryHeading = forms::kSummaryHeading;

// Everything but the title, the offer's third line and the sentences
// is shared by the three extra exercises.
SentencePick extra(std::string_view title, std::string_view offer_third, const SentencePickItems& items) {
    // The offer is one sentence cut into four lines: the second ends in "start Extra" and
    // offer_third goes on with "Exercise 4, ...". The number in offer_third therefore has to agree
    // with the one in title. No next_prompt is named, so that field keeps its default.
    return SentencePick{
        .title = title,
        .title_colour = BLACK,
        .directions_row = 2,
        .directions_indent = 10,
        .directions = kExtraDirections,
        .review_lists = &kPronounLists,
        .offer_lines = {"If you want to look at the lists of", "pronouns again before you start Extra",
                        offer_third, "type C to CONTINUE."},
        .items = items,
        .case_rule = CaseRule::Ignored,
        .answer_limit = 11,
        .field_width = 16,
        .go_back = kGoBack,
        .grade_indent = 5,
        .grade_placement = GradePlacement::Lower,
        .summary = {.heading_row = 1, .heading = kSummaryHeading, .correct_column = 10, .answer_column = 30},
    };
}

}  // namespace

// Unlike the extras, this one has a MAGENTA title, a next_prompt, an answer limit of 19 instead of
// 11, the Upper grade placement and a summary heading one row lower. The record holds only the
// address of kNextScreen, which works because that constant lives as long as the program.
const SentencePick kExercise7{
    .title = "Exercise 7.",
    .title_colour = MAGENTA,
    .directions_row = 2,
    .directions_indent = 14,
    .directions = kExercise7Directions,
    .review_lists = &kPronounLists,
    .offer_lines = {"If you want to look at the lists", "of pronouns again before you",
                    "start Exercise 7, type R for", "REVIEW.  Or type C to continue."},
    .next_prompt = &kNextScreen,
    .items = kExercise7Items,
    .case_rule = CaseRule::Ignored,
    .answer_limit = 19,
    .field_width = 16,
    .go_back = kGoBack,
    .grade_indent = 5,
    .grade_placement = GradePlacement::Upper,
    .summary = {.heading_row = 2, .heading = kSummaryHeading, .correct_column = 10, .answer_column = 30},
};

const SentencePick kExtraExercise4 =
    extra("Extra Exercise 4.", "Exercise 4, type R for REVIEW.  Or", kExtraExercise4Items);
const SentencePick kExtraExercise5 =
    extra("Extra Exercise 5.", "Exercise 5, type R for REVIEW.  Or", kExtraExercise5Items);
const SentencePick kExtraExercise6 =
    extra("Extra Exercise 6.", "Exercise 6, type R for REVIEW.  Or", kExtraExercise6Items);

}  // namespace zeb::pronoun
