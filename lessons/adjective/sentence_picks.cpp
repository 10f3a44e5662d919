/*
 * Sets up four exercises in which the student picks the adjective out of each sentence. The
 * sentences come from separate item lists, while titles, directions and grading choices are filled
 * in here. The three extra exercises go through one helper that holds their common settings.
 * Exercise 11 is written out in full because its title colour, directions, lead-in, grade
 * placement and summary differ.
 */
#include "lessons/adjective/sentence_picks.hpp"

#include "lessons/adjective/sentence_pick_items.hpp"
#include "lessons/adjective/entries.hpp"
#include "lessons/exercise_forms.hpp"

namespace zeb::adjective {
namespace {

// The first row has no blanks of its own because directions_indent supplies its five; later rows
// carry theirs. Counted from row 8, the text ends on row 14.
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

// All four exercises here share this sentence. Exercise 10's word list has its own copy, so a new
// page number must go into both.
constexpr std::string_view kGoBack = "You should go back to page sixteen and study adjectives again.";

// The extra exercises differ only in their titles and sentences.
SentencePick extra(std::string_view title, const SentencePickItems& items) {
    // No lead_in is named, so that member takes its default.
    return SentencePick{
        .title = title,
        .title_colour = BLACK,
        .directions_row = 8,
        .directions_indent = 5,
        .directions = kExtraDirections,
        .next_prompt = &forms::kDirectionsNextPrompt,
        .items = items,
        .case_rule = CaseRule::Ignored,
        .answer_limit = 19,
        .field_width = 18,
        .go_back = kGoBack,
        .grade_indent = 7,
        .grade_placement = GradePlacement::Lower,
        .summary = forms::pick_summary(1),
    };
}

}  // namespace

// The lead-in on proper adjectives goes with the last two rows of these directions, which the
// extras lack.
const SentencePick kExercise11{
    .title = "Exercise 11.",
    .title_colour = MAGENTA,
    .directions_row = 8,
    .directions_indent = 5,
    .directions = kExercise11Directions,
    .lead_in = &kProperAdjectivesScreen,
    .next_prompt = &forms::kDirectionsNextPrompt,
    .items = kExercise11Items,
    .case_rule = CaseRule::Ignored,
    .answer_limit = 19,
    .field_width = 18,
    .go_back = kGoBack,
    .grade_indent = 7,
    .grade_placement = GradePlacement::Upper,
    .summary = forms::pick_summary(2),
};

const SentencePick kExtraExercise7 =
    extra("Extra Exercise 7.", kExtraExercise7Items);
const SentencePick kExtraExercise8 =
    extra("Extra Exercise 8.", kExtraExercise8Items);
const SentencePick kExtraExercise9 =
    extra("Extra Exercise 9.", kExtraExercise9Items);

}  // namespace zeb::adjective
