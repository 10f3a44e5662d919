// Exercise 19, page 35, and Extra Exercise 11, page A-11: the adverb of each sentence.
#include "lessons/adverb/sentence_picks.hpp"

#include "lessons/exercise_forms.hpp"
#include "lessons/adverb/sentence_pick_items.hpp"

namespace zeb::adverb {
namespace {

// The pieces run on from one another and only a newline character ends a row, so a red word
// carries the blank before it, as in " will". The first piece has no indent of its own, while the
// later rows of text hold five blanks, the same number as directions_indent.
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

// Here the red word opens a row, so the five blanks of the indent stand inside its piece; moving a
// line break means moving those blanks too.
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

// One message serves both exercises, so a change here shows in both.
constexpr std::string_view kGoBack = "You should go back to page thirty-one and study adverbs again.";

}  // namespace

// next_prompt keeps an address, so the prompt it points to must outlive this object. The
// initialisers must stay in the order in which the struct declares its members.
const SentencePick kExercise19{
    .title = "Exercise 19.",
    .title_colour = MAGENTA,
    .directions_row = 8,
    .directions_indent = 5,
    .directions = kExercise19Directions,
    .next_prompt = &forms::kDirectionsNextPrompt,
    .items = kExercise19Items,
    .case_rule = CaseRule::Ignored,
    .answer_limit = 19,
    .field_width = 18,
    .go_back = kGoBack,
    .grade_indent = 7,
    .grade_placement = GradePlacement::Upper,
    .summary = forms::pick_summary(2),
};

// Differs from Exercise 19 in its title, title colour, directions, items, grade placement and the
// argument of pick_summary; the remaining settings are equal.
const SentencePick kExtraExercise11{
    .title = "Extra Exercise 11.",
    .title_colour = BLACK,
    .directions_row = 8,
    .directions_indent = 5,
    .directions = kExtraDirections,
    .next_prompt = &forms::kDirectionsNextPrompt,
    .items = kExtraExercise11Items,
    .case_rule = CaseRule::Ignored,
    .answer_limit = 19,
    .field_width = 18,
    .go_back = kGoBack,
    .grade_indent = 7,
    .grade_placement = GradePlacement::Lower,
    .summary = forms::pick_summary(1),
};

}  // namespace zeb::adverb
