#pragma once
// The forms that the lessons' exercises share: the texts, places and colours that
// the exercises made in the form of the adjective lesson's (Review exercise C,
// Exercise 10, Exercise 11, Exercise 12) have in common, so that each lesson's
// record holds only what is its own (its title, rows, paragraph, answers).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "lessons/exercise_screens.hpp"
#include "lessons/paragraph_exercise.hpp"
#include "lessons/review_exercise.hpp"
#include "lessons/rewriting.hpp"
#include "lessons/sentence_pick.hpp"
#include "lessons/word_list.hpp"

namespace zeb::forms {

// A text made once from a title when the records are built, kept for the program's
// life as the records' own texts are.
std::string_view lasting(std::string text);

// The three rows above a summary's two lists, with one blank after "right.".
inline constexpr SummaryHeading kSummaryHeading{
    "          The correct answers are in white on the left.  Your",
    "          answers are in black on the right. Compare the two",
    "          lists carefully to see what you missed."};
// The same with two blanks after "right.".
inline constexpr SummaryHeading kSummaryHeadingTwoBlanks{
    "          The correct answers are in white on the left.  Your",
    "          answers are in black on the right.  Compare the two",
    "          lists carefully to see what you missed."};
// The word lists' own, with a blank after "Your".
inline constexpr SummaryHeading kWordListSummaryHeading{
    "          The correct answers are in white on the left.  Your ",
    "          answers are in black on the right. Compare the two",
    "          lists carefully to see what you missed."};

// ---- Review exercises: the part of speech of each numbered word.

// Five prompts in each of four columns below the paragraph; the narrow ones number
// their answers in fewer columns, which leaves room for "interjection" after each.
std::vector<NumberedColumn> review_prompts();
std::vector<NumberedColumn> review_narrow_prompts();

// What a review exercise of this form holds of its own.
struct ReviewForm {
    std::string_view heading;                 // " Review exercise C.  "
    std::vector<MarkedRow> instruction_rows;  // after "On the next screen you will see a paragraph."
    std::vector<std::string_view> paragraph;
    std::vector<NumberedColumn> prompts = review_prompts();
    std::vector<std::string_view> numbered_answers;  // as in ReviewExercise
    // The lowest rung's second row; without one, its first row stands alone, one
    // row lower.
    std::string_view go_back{};
    int second_key_column = 40;    // of the summary's keys 11-20
    int first_answer_column = 22;  // of the student's answers 1-10
    SummaryHeading summary_heading = kSummaryHeading;
};

// The heading in MAGENTA above the instruction rows, a RED band and the N prompt;
// the paragraph on a RED screen, the numbered words in YELLOW; the grade BLACK on
// RED and the Z prompt below it; the summary between RED bands, then I.
// Texts made from the title are kept by `keep` (a lesson read from a file keeps
// its own).
using Keep = std::function<std::string_view(std::string)>;
ReviewExercise review(ReviewForm form, const Keep& keep = lasting);

// ---- Word lists: the twenty words of a kind in a paragraph, in any order.

// What a word list of this form holds of its own.
struct WordListForm {
    std::string_view title;                   // "Exercise 10": its heading and Z prompt name it
    std::vector<MarkedRow> instruction_rows;  // after "The paragraph on the next screen holds twenty"
    std::vector<std::string_view> paragraph;
    std::vector<std::string_view> listed;     // as in WordListExercise
    std::string_view go_back;
    SummaryHeading summary_heading = kWordListSummaryHeading;
};

// The heading in MAGENTA above the instruction rows, two RED bands and the N prompt
// on the lower one; the paragraph WHITE on RED above a BLUE band that holds the
// answers' prompts in three columns; the grade BLACK on the RED left below the band
// and the Z prompt GREEN on RED below it; the correct list with the student's
// answers beside it.
WordListExercise word_list(WordListForm form, const Keep& keep = lasting);

// ---- Rewriting exercises: ten sentences typed again, listed and printed.

// The stop after the instructions.
inline constexpr PlacedText kRewritingNextPrompt{
    .column = 5, .row = 24, .text = "     If you understand what to do, type N for NEXT screen.  "};
// The listing's three rows in GREEN over its bands: printing, going on, the table.
Prompt rewriting_printer_rows();
Prompt rewriting_continue_row();
Prompt rewriting_index_row();

// ---- Sentence picks: the word of a kind in each of twenty sentences.

// The stop after the directions.
inline constexpr NextPrompt kDirectionsNextPrompt{
    .background = BLUE,
    .blank_rows = 0,
    .text = {.column = 1, .row = 24, .text = "     When you understand the directions, type N for NEXT screen.  "}};
// The heading from `heading_row`, the correct answers and the student's beside them.
constexpr PickSummary pick_summary(int heading_row, const SummaryHeading& heading = kSummaryHeading) {
    return {.heading_row = heading_row, .heading = heading, .correct_column = 11, .answer_column = 31};
}

}  // namespace zeb::forms
