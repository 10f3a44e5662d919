// Exercise 27 (page 51) and Extra Exercise 13 (page A-13): one conjunction from each sentence.
#include "lessons/exercise_forms.hpp"
#include "lessons/conjunction/sentence_picks.hpp"
#include "lessons/conjunction/sentence_pick_items.hpp"

namespace zeb::conjunction {
namespace {

// A piece has one colour, so a row is split wherever a red word stands, and only the piece that
// ends a row carries the newline. The blank before a red word belongs to that word's piece, as in
// " will".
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

// Here "will" opens its row, so the five-blank margin is a white piece of its own and the red word
// has no leading blank.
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

// Both exercises share this text, so an edit changes both.
constexpr std::string_view kGoBack = "You should go back to page forty-seven and study conjunctions again.";

}  // namespace

// With case ignored, "But" at the head of a sentence satisfies the answer "but". The directions
// promise twenty sentences with one conjunction each, so the items must keep to that.
const SentencePick kExercise27{
    .title = "Exercise 27.",
    .title_colour = MAGENTA,
    .directions_row = 8,
    .directions_indent = 5,
    .directions = kExercise27Directions,
    .next_prompt = &forms::kDirectionsNextPrompt,
    .items = kExercise27Items,
    .case_rule = CaseRule::Ignored,
    .answer_limit = 19,
    .field_width = 18,
    .go_back = kGoBack,
    .grade_indent = 7,
    .grade_placement = GradePlacement::Upper,
    .summary = forms::pick_summary(2),
};

// Differs from Exercise 27 in its title and colour, directions, items, grade placement and summary
// argument; a change to the other settings there probably belongs here too.
const SentencePick kExtraExercise13{
    .title = "Extra Exercise 13.",
    .title_colour = BLACK,
    .directions_row = 8,
    .directions_indent = 5,
    .directions = kExtraDirections,
    .next_prompt = &forms::kDirectionsNextPrompt,
    .items = kExtraExercise13Items,
    .case_rule = CaseRule::Ignored,
    .answer_limit = 19,
    .field_width = 18,
    .go_back = kGoBack,
    .grade_indent = 7,
    .grade_placement = GradePlacement::Lower,
    .summary = forms::pick_summary(1),
};

}  // namespace zeb::conjunction
