// Exercise 15 (page 27) and Extra Exercise 10 (page A-10): the verb of each sentence.
#include "lessons/verb/records.hpp"
#include "lessons/verb/verb.hpp"

namespace zeb::verb {
namespace {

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

constexpr TextPiece kExtraDirections[] = {
    {WHITE, "There will be twenty sentences coming up on the\n"},
    {WHITE, "     screen.  From each sentence select the verb and type it.  In some\n"},
    {WHITE, "     sentences the verb is a verb phrase: a main verb with helping verbs.\n"},
    {WHITE, "     Then type only the main verb, the last word of the verb phrase.\n"},
    {WHITE, "     You"},
    {RED, " will"},
    {WHITE, " have to list these verbs in order.  You can"},
    {RED, " not"},
    {WHITE, " skip and\n"},
    {WHITE, "     later go back.\n"},
};

constexpr NextPrompt kNextScreen{
    BLUE, 0, 1, 24, "     When you understand the directions, type N for NEXT screen.  "};

constexpr std::string_view kGoBack = "You should go back to page twenty-three and study verbs again.";

constexpr std::string_view kSummaryHeading =
    "          The correct answers are in white on the left.  Your\n"
    "          answers are in black on the right. Compare the two\n"
    "          lists carefully to see what you missed.\n";

// The exercise and the extra exercise differ in what the table below spells out.
constexpr SentencePick pick(std::string_view title, int title_colour,
                            std::span<const TextPiece> directions, const SentencePickItems& items,
                            GradePlacement placement, int summary_top) {
    return SentencePick{
        .title = title,
        .title_colour = title_colour,
        .directions_row = 8,
        .directions_indent = 5,
        .directions = directions,
        .lead_in = nullptr,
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

const SentencePick kExercise15 = pick("Exercise 15.", MAGENTA, kExercise15Directions,
                                      kExercise15Items, GradePlacement::Upper, 2);
const SentencePick kExtraExercise10 = pick("Extra Exercise 10.", BLACK, kExtraDirections,
                                           kExtraExercise10Items, GradePlacement::Lower, 1);

void exercise_15(Console& con) { run_sentence_pick(con, kExercise15); }
void extra_exercise_10(Console& con) { run_sentence_pick(con, kExtraExercise10); }

}  // namespace zeb::verb
