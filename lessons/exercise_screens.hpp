#pragma once
// The screen parts that the exercises share: instruction screens, the paragraph,
// numbered prompts and lists, answers read one a line, prompts that wait for a key,
// the grade and the summary.
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lessons/grade.hpp"
#include "lessons/screen_parts.hpp"
#include "screen/colour.hpp"
#include "screen/console.hpp"

namespace zeb {

// A row of text in which the parts between braces stand out in `mark`:
// "press {Enter.}  You will" writes "Enter." in the mark colour.
struct MarkedRow {
    std::string_view text;
    Colour mark = RED;
};

// A heading followed on its own row by YELLOW instruction rows; the later rows
// start at column 1 of the rows below.
struct Instructions {
    PlacedText heading;
    Colour heading_colour;
    std::vector<MarkedRow> rows;
};

// Texts written in one colour pair, such as a prompt that names its key.
struct Prompt {
    Colours colours;
    std::vector<PlacedText> pieces;
};

// A screen of instructions that waits for N.
struct InstructionScreen {
    Instructions text;
    std::vector<Band> bands;  // painted after the instructions
    Prompt prompt;
};

// WHITE rows on RED from (column, row), the first at `column`, the others at
// column 1; words between braces in YELLOW.
struct Paragraph {
    int column;
    int row;
    std::vector<std::string_view> rows;
};

// The screen on which the paragraph is read and the answers are typed.
struct ParagraphScreen {
    Colours fill;                              // the whole screen first
    std::optional<Instructions> instructions;  // above the paragraph
    std::vector<Band> bands;
    Paragraph paragraph;
};

// Entries first..last, one a row down from (column, row), each numbered: the
// number right-aligned in `number_width` columns, a point and two blanks.
struct NumberedColumn {
    int first;
    int last;
    int column;
    int row;
    int number_width;
};

// Where the grade message of a twenty-answer exercise stands: BLACK on
// `background`, each row from column 1 after `indent` blanks. The row of its
// first line depends on the rung.
struct GradeLines {
    GradeLadder ladder;
    std::string_view go_back;           // second row of the lowest rung; empty for none
    Colour background;
    int indent;
    std::optional<int> excellent_indent{};  // of the rung for every answer right, if not `indent`
    int row;                            // the one-row rungs
    int some_row;                       // "You are getting some of these.", two rows
    int lowest_row;                     // the lowest rung
    std::optional<Band> band{};         // painted before the message
};

// The three rows above the two lists of a summary.
using SummaryHeading = std::array<std::string_view, 3>;

// The correct answers in WHITE on the left and the student's in BLACK on the right.
struct Summary {
    std::vector<Band> bands;
    int heading_row;
    SummaryHeading heading;
    std::vector<NumberedColumn> correct;
    std::vector<NumberedColumn> answers;
};

// Writes `text` at the cursor in `base`, the braced parts in `mark`.
void write_marked(Console& con, std::string_view text, Colour base, Colour mark);
// Goes to the text's place and writes it in the colours in force.
void write_placed(Console& con, const PlacedText& placed);
void write_instructions(Console& con, const Instructions& text);
void write_prompt(Console& con, const Prompt& prompt);

// Paints the instruction screen and waits for N.
void show_instruction_screen(Console& con, const InstructionScreen& screen);
void show_paragraph_screen(Console& con, const ParagraphScreen& screen);

// Number k as its column shows it, followed by `text`.
std::string numbered(int k, int width, std::string_view text);
// Writes the numbered text of entry k at its place in the columns.
void write_numbered(Console& con, std::span<const NumberedColumn> columns, int k,
                    std::string_view text);

// The longest answer a word-list or review slot keeps.
inline constexpr std::size_t kSlotLength = 19;

// Writes the prompt and reads one line of at most `limit` characters after it,
// echoed in the colours already on the screen, and no longer than fits on the
// row; an empty line is refused and the prompt written again.
std::string read_answer(Console& con, std::size_t limit, const std::function<void()>& write_prompt);

// Reads answers 1 to `count` with read_answer, each after its prompt in YELLOW on
// BLUE, at most kSlotLength characters. `take` sees each answer as it comes.
std::vector<std::string> read_answers(Console& con, std::span<const NumberedColumn> prompts,
                                      int count,
                                      const std::function<void(int k, const std::string&)>& take);

// Writes the prompt and waits for one of `keys`, writing the prompt again after
// every other key.
int await_key_with_prompt(Console& con, const Prompt& prompt, std::string_view keys);

// Writes the rung of the grade ladder that `score` reaches.
void write_grade(Console& con, const GradeLines& grade, int score);

// Paints the summary screen; leaves BLACK on BLUE in force.
void show_summary(Console& con, const Summary& summary, std::span<const std::string_view> correct,
                  std::span<const std::string> answers);

}  // namespace zeb
