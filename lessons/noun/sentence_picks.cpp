#include "lessons/noun/sentence_picks.hpp"

#include "lessons/entries.hpp"

namespace zeb::noun {
namespace {

// Proper nouns stand all in lower case, so that the student supplies the capitals.
constexpr SentencePickItems kExercise3Items = {{
    {"The anointed one is called jesus.", "Jesus"},
    {"We should always pray to god.", "God"},
    {"She was engaged to marry joseph.", "Joseph"},
    {"He was born to mary.", "Mary"},
    {"They traveled south to bethlehem.", "Bethlehem"},
    {"He was baptized by john.", "John"},
    {"The one who denied him was peter.", "Peter"},
    {"He wept for lazarus, whom he loved.", "Lazarus"},
    {"He told peter to follow him.", "Peter"},
    {"He followed jairus home.", "Jairus"},
    {"He preached throughout israel.", "Israel"},
    {"He grew up in galilee.", "Galilee"},
    {"They were invited to a wedding in cana.", "Cana"},
    {"They sailed across to bethsaida.", "Bethsaida"},
    {"He made blind bartimaeus see again.", "Bartimaeus"},
    {"Everyone wanted to see jesus.", "Jesus"},
    {"He often stayed in capernaum.", "Capernaum"},
    {"They went down into the jordan together.", "Jordan"},
    {"He was secretly visited by nicodemus.", "Nicodemus"},
    {"The title meaning anointed one is christ.", "Christ"},
}};

constexpr TextPiece kExercise3LastItem[] = {
    {YELLOW, "The title meaning"},
    {RED, " anointed one"},
    {YELLOW, " is"},
    {RED, " christ."},
};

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

constexpr SentencePickItems kExtraExercise3Items = {{
    {"We all love to eat pizza.", "pizza"},
    {"Their house is very old.", "house"},
    {"arnold is taller than I am.", "Arnold"},
    {"mr. dravik is very strict but fair.", "Mr. Dravik"},
    {"Everyone likes george oltmar.", "George Oltmar"},
    {"I sat right next to monica.", "Monica"},
    {"mary sings very beautifully.", "Mary"},
    {"Her dream finally came true.", "dream"},
    {"They live near harrisburg.", "Harrisburg"},
    {"It is almost time to go.", "time"},
    {"We walked to school together.", "school"},
    {"The meeting ended late.", "meeting"},
    {"The old horse ran very fast.", "horse"},
    {"We will be moving away in june.", "June"},
    {"I can never remember their names.", "names"},
    {"Please help me get this splinter out.", "splinter"},
    {"She sang a lovely song.", "song"},
    {"ted is coming with us.", "Ted"},
    {"Many people came to see us.", "people"},
    {"Have you ever visited hershey park?", "Hershey Park"},
}};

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
};

constexpr NextPrompt kNextScreen{RED, 0, 20, 19, "  To continue, type N for NEXT screen.  "};

constexpr std::string_view kGoBack = "You should go back to page one and study nouns again.";

constexpr std::string_view kSummaryHeading =
    "          The correct answers are in white on the left.  Your\n"
    "          answers are in black on the right.  Compare the two\n"
    "          lists carefully to see what you missed.\n";

}  // namespace

const SentencePick kExercise3{
    .title = "Exercise 3.",
    .title_colour = MAGENTA,
    .directions_row = 8,
    .directions_indent = 4,
    .directions = kExercise3Directions,
    .lead_in = nullptr,
    .review_lists = nullptr,
    .offer_lines = {},
    .next_prompt = &kNextScreen,
    .items = kExercise3Items,
    .last_item_pieces = kExercise3LastItem,
    .case_rule = CaseRule::Matters,
    .answer_limit = 19,
    .field_width = 16,
    .grade_placement = GradePlacement::Upper,
    .grade_indent = 7,
    .go_back = kGoBack,
    .summary_heading = kSummaryHeading,
    .summary_top = 2,
    .dot_column = 12,
    .student_column = 28,
};

const SentencePick kExtraExercise3{
    .title = "Extra Exercise 3.",
    .title_colour = BLACK,
    .directions_row = 8,
    .directions_indent = 5,
    .directions = kExtraExercise3Directions,
    .lead_in = nullptr,
    .review_lists = nullptr,
    .offer_lines = {},
    .next_prompt = &kNextScreen,
    .items = kExtraExercise3Items,
    .last_item_pieces = {},
    .case_rule = CaseRule::Matters,
    .answer_limit = 19,
    .field_width = 16,
    .grade_placement = GradePlacement::Upper,
    .grade_indent = 7,
    .go_back = kGoBack,
    .summary_heading = kSummaryHeading,
    .summary_top = 1,
    .dot_column = 12,
    .student_column = 28,
};

void exercise_3(Console& con) { run_sentence_pick(con, kExercise3); }
void extra_exercise_3(Console& con) { run_sentence_pick(con, kExtraExercise3); }

}  // namespace zeb::noun
