/*
 * Fills exercise records from a short form: the caller's rows, paragraph and answers are moved in,
 * and the shared places, colours and prompts are set around them. The records hold views of text,
 * so a text joined from pieces at run time goes through `keep`, which must return a view that
 * outlives the record. Literals need no such care. The layouts depend on one another by row
 * number, so moving a band, prompt or list means checking its neighbours on the same screen.
 */
#include "lessons/exercise_forms.hpp"

#include <deque>
#include <string>
#include <utility>

#include "lessons/grade.hpp"

namespace zeb::forms {

// The view points into the stored string, and a short string keeps its characters inside the
// object itself, so a container that moved its elements would leave earlier views dangling.
// Nothing is removed or shared: the same text passed twice is stored twice. The deque is built on
// the first call, so records made during static initialization can use it too.
std::string_view lasting(std::string text) {
    static std::deque<std::string> texts;  // a deque never moves what it holds
    return texts.emplace_back(std::move(text));
}

namespace {

// Puts the form's fixed opening row before the lesson's own. Row 0 continues on the heading's
// line, so the lesson's rows begin one line below it. An empty list still yields that one row.
std::vector<MarkedRow> after(MarkedRow first, std::vector<MarkedRow> rows) {
    rows.insert(rows.begin(), first);
    return rows;
}

// Ends in a blank so that the exercise's name can follow directly: the title "Exercise 10" gives
// "...your work on Exercise 10. ".
constexpr std::string_view kZPromptStart = "       Type Z for a summary of your work on ";

}  // namespace

// Answer k stands at row 15 + k - first, so answer 8 is at 15 + 8 - 6 = 17 and the columns end at
// row 19, clear of the grade at 21. Typing starts at column + number_width + 3: the first column's
// answers start at 10 and have ten places before the next prompt at 20.
std::vector<NumberedColumn> review_prompts() {
    return {{.first = 1, .last = 5, .column = 1, .row = 15, .number_width = 6},
            {.first = 6, .last = 10, .column = 20, .row = 15, .number_width = 6},
            {.first = 11, .last = 15, .column = 40, .row = 15, .number_width = 6},
            {.first = 16, .last = 20, .column = 60, .row = 15, .number_width = 6}};
}

// With a width of 4 the first column's answers start at 1 + 4 + 3 = 8 and have thirteen places
// before column 21, enough for the twelve letters of "interjection".
std::vector<NumberedColumn> review_narrow_prompts() {
    return {{.first = 1, .last = 5, .column = 1, .row = 15, .number_width = 4},
            {.first = 6, .last = 10, .column = 21, .row = 15, .number_width = 4},
            {.first = 11, .last = 15, .column = 41, .row = 15, .number_width = 4},
            {.first = 16, .last = 20, .column = 61, .row = 15, .number_width = 4}};
}

// The paragraph starts at row 2 and must end above the prompts, at row 14 or higher when they
// start at 15. The instructions start at row 5 and must leave one blank row above the band at 12:
// 5 + 6 rows + 1 = 12, so the form supplies five rows and `after` the sixth. A lowest grade with a
// second row takes 21 and 22; without one it moves to 22, next to the Z prompt at 23. The
// summary's lists share rows 10 to 19, key beside answer.
ReviewExercise review(ReviewForm form, const Keep& keep) {
    return {
        .instructions = InstructionScreen{
            .text = {.heading = {.column = 5, .row = 5, .text = form.heading},
                     .heading_colour = MAGENTA,
                     .rows = after({"On the next screen you will see a paragraph."},
                                   std::move(form.instruction_rows))},
            .bands = {{.rows = {.first = 12, .last = 15}, .colours = {.text = YELLOW, .background = RED}}},
            .prompt = {.colours = {.text = GREEN, .background = BLUE},
                       .pieces = {{.column = 5, .row = 22,
                                   .text = " After you understand the directions, type the letter N. "}}}},
        .page = {.fill = {.text = YELLOW, .background = RED},
                 .instructions = std::nullopt,
                 .bands = {},
                 .paragraph = {.column = 1, .row = 2, .rows = std::move(form.paragraph)}},
        .prompts = std::move(form.prompts),
        .numbered_answers = std::move(form.numbered_answers),
        .grade = {.ladder = kTwentyAnswers,
                  .go_back = form.go_back,
                  .background = RED,
                  .indent = 7,
                  .row = 21,
                  .some_row = 21,
                  .lowest_row = form.go_back.empty() ? 22 : 21},
        .z_prompt = {.colours = {.text = GREEN, .background = RED},
                     .pieces = {{.column = 1, .row = 23,
                                 .text = keep(std::string(kZPromptStart) + "the review exercise. ")}}},
        .summary = {.bands = {{.rows = {.first = 1, .last = 1}, .colours = {.text = WHITE, .background = RED}},
                              {.rows = {.first = 7, .last = 7}, .colours = {.text = WHITE, .background = RED}}},
                    .heading_row = 3,
                    .heading = form.summary_heading,
                    .correct = {{.first = 1, .last = 10, .column = 1, .row = 10, .number_width = 6},
                                {.first = 11, .last = 20, .column = form.second_key_column, .row = 10,
                                 .number_width = 2}},
                    .answers = {{.first = 1, .last = 10, .column = form.first_answer_column, .row = 10,
                                 .number_width = 2},
                                {.first = 11, .last = 20, .column = 60, .row = 10, .number_width = 2}}},
        .i_prompt = Prompt{.colours = {.text = GREEN, .background = BLUE},
                           .pieces = {{.column = 32, .row = 22, .text = "Type I for INDEX. "}}}};
}

// The paragraph has rows 1 to 12, since the BLUE band starts at 13. The prompts lie within the
// band at rows 14 to 20; 8-9 and 10-14 form one unbroken column, because 10 starts at row 16,
// right after 9 at 15. Grade and Z prompt use rows 22 to 24, below the band. In the summary, word
// k and answer k share row 5 + k, so the twentieth pair is on row 25.
WordListExercise word_list(WordListForm form, const Keep& keep) {
    // Copied to a string so that it can be joined with literals. The heading and the Z prompt are
    // two separate texts, so `keep` is called twice.
    const std::string title(form.title);
    return {
        .instructions = InstructionScreen{
            .text = {.heading = {.column = 1, .row = 5, .text = keep("         " + title + " - ")},
                     .heading_colour = MAGENTA,
                     .rows = after({"The paragraph on the next screen holds twenty"},
                                   std::move(form.instruction_rows))},
            .bands = {{.rows = {.first = 12, .last = 12}, .colours = {.text = YELLOW, .background = RED}},
                      {.rows = {.first = 15, .last = 23}, .colours = {.text = YELLOW, .background = RED}}},
            .prompt = {.colours = {.text = GREEN, .background = RED},
                       .pieces = {{.column = 1, .row = 20,
                                   .text = "         When you are sure you understand the instructions, press   "},
                                  {.column = 1, .row = 21, .text = "         N for NEXT screen. "}}}},
        .page = {.fill = {.text = WHITE, .background = RED},
                 .instructions = std::nullopt,
                 .bands = {{.rows = {.first = 13, .last = 21}, .colours = {.text = YELLOW, .background = BLUE}}},
                 .paragraph = {.column = 1, .row = 1, .rows = std::move(form.paragraph)}},
        .prompts = {{.first = 1, .last = 7, .column = 1, .row = 14, .number_width = 6},
                    {.first = 8, .last = 9, .column = 25, .row = 14, .number_width = 6},
                    {.first = 10, .last = 14, .column = 25, .row = 16, .number_width = 6},
                    {.first = 15, .last = 20, .column = 50, .row = 14, .number_width = 6}},
        .listed = std::move(form.listed),
        // The rows below the BLUE band are still RED from the paragraph screen.
        .grade = {.ladder = kTwentyAnswers,
                  .go_back = form.go_back,
                  .background = RED,
                  .indent = 7,
                  .row = 23,
                  .some_row = 22,
                  .lowest_row = 22},
        .z_prompt = {.colours = {.text = GREEN, .background = RED},
                     .pieces = {{.column = 1, .row = 24, .text = keep(std::string(kZPromptStart) + title + ". ")}}},
        .summary = {.bands = {},
                    .heading_row = 2,
                    .heading = form.summary_heading,
                    .correct = {{.first = 1, .last = 20, .column = 1, .row = 6, .number_width = 12}},
                    .answers = {{.first = 1, .last = 20, .column = 31, .row = 6, .number_width = 2}}}};
}

// The line breaks are part of the text: from row 17 it fills 17 and 18 and leaves 19 blank. A
// longer text would run towards the next prompt at row 21.
Prompt rewriting_printer_rows() {
    return {.colours = {.text = GREEN, .background = RED},
            .pieces = {{.column = 1, .row = 17,
                        .text = "     For a printout of your answers, turn your printer on and\n"
                                "     type the letter P for PRINTER.\n\n"}}};
}

Prompt rewriting_continue_row() {
    return {.colours = {.text = GREEN, .background = MAGENTA},
            .pieces = {{.column = 1, .row = 21, .text = "     To continue without printing, type N. \n\n"}}};
}

// Placed at column 6 instead of written with five leading blanks like the two prompts above, so
// its colours do not cover columns 1 to 5.
Prompt rewriting_index_row() {
    return {.colours = {.text = GREEN, .background = RED},
            .pieces = {{.column = 6, .row = 24, .text = "To return to INDEX, type I.  "}}};
}

}  // namespace zeb::forms
