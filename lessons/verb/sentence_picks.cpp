// Exercise 15 (page 27) and Extra Exercise 10 (page A-10): the verb of each sentence.
#include "lessons/verb/sentence_picks.hpp"

#include "lessons/exercise_forms.hpp"
#include "lessons/verb/sentence_pick_items.hpp"

namespace zeb::verb {
namespace {

// A row is split into pieces only where its colour changes, so " will" and " not" stand alone in
// RED with their own leading blank. The first piece has no indent of its own, while the later rows
// carry five blanks, the same number as directions_indent.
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

// These directions allow verb phrases but still ask for one word: for a phrase such as "has been
// singing", the student types "singing".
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

// Both exercises share this text. The view points at a string literal, which lives as long as the
// program.
constexpr std::string_view kGoBack = "You should go back to page twenty-three and study verbs again.";

}  // namespace

// The directions say "twenty" in fixed text, so a change in the number of items needs new wording
// there as well. The next prompt is held by address, so it has to outlive the exercise.
const SentencePick kExercise15{
    .title = "Exercise 15.",
    .title_colour = MAGENTA,
    .directions_row = 8,
    .directions_indent = 5,
    .directions = kExercise15Directions,
    .next_prompt = &forms::kDirectionsNextPrompt,
    .items = kExercise15Items,
    .case_rule = CaseRule::Ignored,
    .answer_limit = 19,
    .field_width = 18,
    .go_back = kGoBack,
    .grade_indent = 7,
    .grade_placement = GradePlacement::Upper,
    .summary = forms::pick_summary(2),
};

// This differs from Exercise 15 in its title, directions and items, in the BLACK title, in the
// Lower grade placement and in the argument to pick_summary.
const SentencePick kExtraExercise10{
    .title = "Extra Exercise 10.",
    .title_colour = BLACK,
    .directions_row = 8,
    .directions_indent = 5,
    .directions = kExtraDirections,
    .next_prompt = &forms::kDirectionsNextPrompt,
    .items = kExtraExercise10Items,
    .case_rule = CaseRule::Ignored,
    .answer_limit = 19,
    .field_width = 18,
    .go_back = kGoBack,
    .grade_indent = 7,
    .grade_placement = GradePlacement::Lower,
    .summary = forms::pick_summary(1),
};

}  // namespace zeb::verb
