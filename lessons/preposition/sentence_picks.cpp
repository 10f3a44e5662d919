/*
 * Sets up two exercises in which the student types the one preposition found in each of twenty
 * sentences. Both are constant records with no logic of their own: the coloured directions and the
 * go-back sentence are written here, the sentences come from the items header, and the next prompt
 * and summary layout come from the shared forms. The records agree in case rule, answer limit and
 * field width, so a change to one of these normally belongs in both.
 */
#include "lessons/preposition/sentence_picks.hpp"

#include "lessons/exercise_forms.hpp"
#include "lessons/preposition/sentence_pick_items.hpp"

namespace zeb::preposition {
namespace {

// The first piece has no indent because it carries on in the row of the title, while later rows
// bring their own five spaces. Rows are broken by hand with the newline in a white piece, and a
// red word carries the space before it: "You" is followed by " will", so dropping that space would
// join the words.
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

// Both records below share this sentence. The view refers to a string literal, which lives as long
// as the program, so storing it in them is sound. The page number is spelled out in words, and the
// same sentence is written again in kReviewF and kExercise22List, so a change of page has to be
// made in all three places.
constexpr std::string_view kGoBack = "You should go back to page thirty-nine and study prepositions again.";

}  // namespace

// The indent of 5 equals the five spaces that open the later rows of kExercise23Directions; change
// the two together or the left edge becomes uneven. The next prompt is held by address, so this
// exercise and kExtraExercise12 point at one shared object, and editing it alters both.
const SentencePick kExercise23{
    .title = "Exercise 23.",
    .title_colour = MAGENTA,
    .directions_row = 8,
    .directions_indent = 5,
    .directions = kExercise23Directions,
    .next_prompt = &forms::kDirectionsNextPrompt,
    .items = kExercise23Items,
    .case_rule = CaseRule::Ignored,
    .answer_limit = 19,
    .field_width = 18,
    .go_back = kGoBack,
    .grade_indent = 7,
    .grade_placement = GradePlacement::Upper,
    .summary = forms::pick_summary(2),
};

// Repeats the settings of kExercise23 apart from the title and its colour, the directions, the
// items, the grade placement and the argument to pick_summary. The directions are a separate array
// because their row breaks are fitted to this longer title; swapping in the other array would put
// too much text beside it.
const SentencePick kExtraExercise12{
    .title = "Extra Exercise 12.",
    .title_colour = BLACK,
    .directions_row = 8,
    .directions_indent = 5,
    .directions = kExtraDirections,
    .next_prompt = &forms::kDirectionsNextPrompt,
    .items = kExtraExercise12Items,
    .case_rule = CaseRule::Ignored,
    .answer_limit = 19,
    .field_width = 18,
    .go_back = kGoBack,
    .grade_indent = 7,
    .grade_placement = GradePlacement::Lower,
    .summary = forms::pick_summary(1),
};

}  // namespace zeb::preposition
