/*
 * Describes two exercises in which the student types one noun out of each sentence, as constant
 * records with no logic of their own. Each record joins its own directions and sentences with a
 * prompt, a go-back message and a summary heading that both share, so a change to one of those
 * three reaches both exercises. The directions are cut into coloured pieces whose blanks have to
 * agree with the indent set in the record.
 */
#include "lessons/noun/sentence_picks.hpp"

#include "lessons/exercise_forms.hpp"
#include "lessons/noun/sentence_pick_items.hpp"

namespace zeb::noun {
namespace {

// Each piece after the first begins with the blank that parts it from the one before; without it
// the words would run together.
constexpr TextPiece kExercise3LastItem[] = {
    {YELLOW, "The title meaning"},
    {RED, " anointed one"},
    {YELLOW, " is"},
    {RED, " christ."},
};

// Rows after the first start with four blanks, to match directions_indent. Some are split between
// pieces: three blanks after the newline and one at the front of the next piece.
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

// The indent is five blanks here. Counted from directions_row 8, the first paragraph takes rows 8
// to 12, the extra newline leaves row 13 empty, and the text ends on row 16, above the prompt on
// row 19.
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
    // Three answers are names of two words; say so before the student meets them.
    {WHITE, "\n     A name may be more than one word, as in Abraham Lincoln or Mrs. Smith.\n"},
    {WHITE, "     Type the whole name: a capital letter at the start of each word, one\n"},
    {WHITE, "     space between words, and the period after a title such as Mrs.\n"},
};

// Both records keep the address of this object, so it must live as long as they do, as a
// namespace-scope constant does.
constexpr NextPrompt kNextScreen{
    .background = RED,
    .blank_rows = 0,
    .text = {.column = 20, .row = 19, .text = "  To continue, type N for NEXT screen.  "}};

constexpr std::string_view kGoBack = "You should go back to page one and study nouns again.";

constexpr const SummaryHeading& kSummaryHeading = forms::kSummaryHeadingTwoBlanks;

}  // namespace

// The case rule goes with the green words of the directions: the student is told to use a capital
// letter, so case counts in the answer.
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
    .go_back = kGoBack,
    .grade_indent = 7,
    .grade_placement = GradePlacement::Upper,
    .summary = {.heading_row = 2, .heading = kSummaryHeading, .correct_column = 10, .answer_column = 28},
};

// The directions and directions_indent have to change together, since the five blanks are also
// typed into the text.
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
    // Wide enough for the longest name, "George Oltmar", after the item's number.
    .field_width = 18,
    .go_back = kGoBack,
    .grade_indent = 7,
    .grade_placement = GradePlacement::Upper,
    .summary = {.heading_row = 1, .heading = kSummaryHeading, .correct_column = 10, .answer_column = 28},
};

}  // namespace zeb::noun
