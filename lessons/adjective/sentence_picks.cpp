#include "lessons/adjective/sentence_picks.hpp"

#include "lessons/adjective/sentence_pick_items.hpp"
#include "lessons/entries.hpp"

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
    BLUE, 0, 1, 24, "     When you understand the directions, type N for NEXT screen.  "};

constexpr std::string_view kGoBack =
    "You should go back to page sixteen and study adjectives again.";

constexpr std::string_view kSummaryHeading =
    "          The correct answers are in white on the left.  Your\n"
    "          answers are in black on the right. Compare the two\n"
    "          lists carefully to see what you missed.\n";

// Exercise 11 and the extra exercises differ in what the table below spells out.
constexpr SentencePick pick(std::string_view title, int title_colour,
                            std::span<const TextPiece> directions, void (*lead_in)(Console&),
                            const SentencePickItems& items, GradePlacement placement,
                            int summary_top) {
    return SentencePick{
        .title = title,
        .title_colour = title_colour,
        .directions_row = 8,
        .directions_indent = 5,
        .directions = directions,
        .lead_in = lead_in,
        .review_lists = nullptr,
        .offer_lines = {},
        .next_prompt = &kNextScreen,
        .items = items,
        .last_item_pieces = {},
        .case_rule = CaseRule::Ignored,
        .answer_limit = 19,
        .field_width = 18,
        .grade_placement = placement,
        .grade_indent = 7,
        .go_back = kGoBack,
        .summary_heading = kSummaryHeading,
        .summary_top = summary_top,
        .dot_column = 13,
        .student_column = 31,
    };
}

}  // namespace

const SentencePick kExercise11 = pick("Exercise 11.", MAGENTA, kExercise11Directions,
                                      proper_adjectives_screen, kExercise11Items,
                                      GradePlacement::Upper, 2);
const SentencePick kExtraExercise7 = pick("Extra Exercise 7.", BLACK, kExtraDirections, nullptr,
                                          kExtraExercise7Items, GradePlacement::Lower, 1);
const SentencePick kExtraExercise8 = pick("Extra Exercise 8.", BLACK, kExtraDirections, nullptr,
                                          kExtraExercise8Items, GradePlacement::Lower, 1);
const SentencePick kExtraExercise9 = pick("Extra Exercise 9.", BLACK, kExtraDirections, nullptr,
                                          kExtraExercise9Items, GradePlacement::Lower, 1);

void exercise_11(Console& con) { run_sentence_pick(con, kExercise11); }
void extra_exercise_7(Console& con) { run_sentence_pick(con, kExtraExercise7); }
void extra_exercise_8(Console& con) { run_sentence_pick(con, kExtraExercise8); }
void extra_exercise_9(Console& con) { run_sentence_pick(con, kExtraExercise9); }

}  // namespace zeb::adjective
