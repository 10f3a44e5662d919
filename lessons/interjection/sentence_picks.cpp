// Exercise 30 (page 58) and Extra Exercise 14 (page A-14): one interjection from each sentence.
#include "lessons/exercise_forms.hpp"
#include "lessons/interjection/sentence_picks.hpp"
#include "lessons/interjection/sentence_pick_items.hpp"

namespace zeb::interjection {
namespace {

// One running text, cut where the colour changes: a red word brings its own leading space, and the
// white piece after it starts with one too. The first line has no indent of its own, while the
// later ones carry five spaces, the same as directions_indent.
constexpr TextPiece kExercise30Directions[] = {
    {WHITE, "There will be twenty sentences coming up on the screen.\n"},
    {WHITE, "     From each sentence select the word that is an interjection.  Each\n"},
    {WHITE, "     sentence has only one.  Type the interjection without the mark that\n"},
    {WHITE, "     follows it.  You"},
    {RED, " will"},
    {WHITE, " have to list these interjections in order.\n"},
    {WHITE, "     You can"},
    {RED, " not"},
    {WHITE, " skip and later go back.\n"},
};

// The wording of Exercise 30 with its lines broken elsewhere, so a change of wording has to be
// made in both arrays. "Twenty" is plain text and does not follow the item lists.
constexpr TextPiece kExtraDirections[] = {
    {WHITE, "There will be twenty sentences coming up on the\n"},
    {WHITE, "     screen.  From each sentence select the word that is an interjection.\n"},
    {WHITE, "     Each sentence has only one.  Type the interjection without the mark\n"},
    {WHITE, "     that follows it.  You"},
    {RED, " will"},
    {WHITE, " have to list these interjections in order.\n"},
    {WHITE, "     You can"},
    {RED, " not"},
    {WHITE, " skip and later go back.\n"},
};

constexpr std::string_view kGoBack = "You should go back to page fifty-five and study interjections again.";

}  // namespace

// The extern declaration in the header gives this const external linkage; without that include it
// would be private to this source file.
const SentencePick kExercise30{
    .title = "Exercise 30.",
    .title_colour = MAGENTA,
    .directions_row = 8,
    .directions_indent = 5,
    .directions = kExercise30Directions,
    .next_prompt = &forms::kDirectionsNextPrompt,
    .items = kExercise30Items,
    .case_rule = CaseRule::Ignored,
    .answer_limit = 19,
    .field_width = 18,
    .go_back = kGoBack,
    .grade_indent = 7,
    .grade_placement = GradePlacement::Upper,
    .summary = forms::pick_summary(2),
};

// The settings shared with Exercise 30 are repeated by hand, apart from the go-back text, and do
// not follow a change made there.
const SentencePick kExtraExercise14{
    .title = "Extra Exercise 14.",
    .title_colour = BLACK,
    .directions_row = 8,
    .directions_indent = 5,
    .directions = kExtraDirections,
    .next_prompt = &forms::kDirectionsNextPrompt,
    .items = kExtraExercise14Items,
    .case_rule = CaseRule::Ignored,
    .answer_limit = 19,
    .field_width = 18,
    .go_back = kGoBack,
    .grade_indent = 7,
    .grade_placement = GradePlacement::Lower,
    .summary = forms::pick_summary(1),
};

}  // namespace zeb::interjection
