#pragma once
// The forms that the lessons' exercises share: the texts, places and colours that
// the review exercise of Review exercise C's form, the word lists of Exercise 10's
// form and the sentence picks of Exercise 11's form have in common, so that each
// lesson's record holds only what is its own (its title, rows, paragraph, answers).
#include <string_view>
#include <vector>

#include "lessons/exercise_screens.hpp"
#include "lessons/paragraph_exercise.hpp"
#include "lessons/sentence_pick.hpp"

namespace zeb::forms {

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

// `heading` (" Review exercise C.  ") in MAGENTA at (5,5), then "On the next screen
// you will see a paragraph." and `rows` below it, a RED band over rows 12-15 and
// the N prompt at (5,22).
InstructionScreen review_instructions(std::string_view heading, std::vector<MarkedRow> rows);
// The whole screen RED, the paragraph from (1,2).
ParagraphScreen review_page(std::vector<std::string_view> rows);
// Five prompts in each of four columns from row 15: at columns 1, 20, 40 and 60
// with the numbers in six columns, or (narrow) at columns 1, 21, 41 and 61 with
// the numbers in four, which leaves room for "interjection" after each.
std::vector<NumberedColumn> review_prompts();
std::vector<NumberedColumn> review_narrow_prompts();
// The grade at (1,21), BLACK on RED, indented seven, the lowest rung's second row
// `go_back`; or the lowest rung's first row alone, on row 22.
GradeLines review_grade(std::string_view go_back);
GradeLines review_grade_lowest_row_alone();
Prompt review_z_prompt();
// RED bands on rows 1 and 7, the heading from row 3; the keys 1-10 from (1,10),
// 11-20 from `second_key_column`; the student's 1-10 from `first_answer_column`,
// 11-20 from column 60.
Summary review_summary(int second_key_column = 40, int first_answer_column = 22,
                       const SummaryHeading& heading = kSummaryHeading);
Prompt review_i_prompt();

// ---- Word lists: the twenty words of a kind in a paragraph, in any order.

// "Exercise 10" as `title`: its heading in MAGENTA at (1,5), then "The paragraph on
// the next screen holds twenty" and `rows`, RED bands on row 12 and rows 15-23 and
// the N prompt on rows 20 and 21.
InstructionScreen word_list_instructions(std::string_view title, std::vector<MarkedRow> rows);
// WHITE on RED, a BLUE band over rows 13-21 for the answers, the paragraph from (1,1).
ParagraphScreen word_list_page(std::vector<std::string_view> rows);
// Prompts 1-7 at column 1, 8-9 and 10-14 at column 25, 15-20 at column 50, from row
// 14, the numbers in six columns.
std::vector<NumberedColumn> word_list_prompts();
// BLACK on the RED left below the band: one-row rungs on row 23, two-row rungs from
// row 22, indented seven.
GradeLines word_list_grade(std::string_view go_back);
// GREEN on RED at (1,24), naming `title`.
Prompt word_list_z_prompt(std::string_view title);
// The heading from row 2, the list's points in column 13, the student's answers
// from column 31.
Summary word_list_summary(const SummaryHeading& heading = kWordListSummaryHeading);

// ---- Sentence picks: the word of a kind in each of twenty sentences.

// The stop after the directions.
inline constexpr NextPrompt kDirectionsNextPrompt{
    .background = BLUE,
    .blank_rows = 0,
    .text = {.column = 1, .row = 24, .text = "     When you understand the directions, type N for NEXT screen.  "}};
// The heading from `heading_row`, the correct answers' points in column 13, the
// student's answers from column 31.
constexpr PickSummary pick_summary(int heading_row, const SummaryHeading& heading = kSummaryHeading) {
    return {.heading_row = heading_row, .heading = heading, .correct_column = 11, .answer_column = 31};
}

}  // namespace zeb::forms
