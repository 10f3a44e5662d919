/*
 * Draws the screens of an exercise and reads its answers, from the instructions through the
 * paragraph and the numbered prompts to the grade and the summary. The larger routines are put
 * together from small writers that use the cursor and colours in force on the console. Order
 * therefore matters: fills and bands come before the text that stands on them, and colours are set
 * again after a step that may have changed them.
 */
#include "lessons/exercise_screens.hpp"

#include <algorithm>

#include "lessons/numbering.hpp"
#include "screen/helpers.hpp"

namespace zeb {

void write_marked(Console& con, std::string_view text, Colour base, Colour mark) {
    con.set_text_color(base);
    std::size_t start = 0;
    // Runs one step past the last character so that the text after the last brace is written too.
    // "press {Enter.}  You" goes out as "press " in base, "Enter." in mark and "  You" in base.
    // Braces do not nest: any closing one returns to base.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size();
        if (!end && text[i] != '{' && text[i] != '}') continue;
        if (i > start) con.write_text(text.substr(start, i - start));
        if (!end) con.set_text_color(text[i] == '{' ? mark : base);
        start = i + 1;
    }
}

void write_placed(Console& con, const PlacedText& placed) {
    con.go_to(placed.column, placed.row);
    con.write_text(placed.text);
}

void write_instructions(Console& con, const Instructions& text) {
    con.set_text_color(text.heading_colour);
    write_placed(con, text.heading);
    for (std::size_t i = 0; i < text.rows.size(); ++i) {
        // Row 0 has no move of its own, as it carries on where the heading left the cursor; row i
        // stands i rows below the heading.
        if (i > 0) con.go_to(1, text.heading.row + static_cast<int>(i));
        write_marked(con, text.rows[i].text, YELLOW, text.rows[i].mark);
    }
}

void write_prompt(Console& con, const Prompt& prompt) {
    con.set_text_color(prompt.colours.text);
    con.set_text_background(prompt.colours.background);
    for (const PlacedText& piece : prompt.pieces) write_placed(con, piece);
}

void show_instruction_screen(Console& con, const InstructionScreen& screen) {
    con.set_text_background(BLUE);
    fill_screen(con);
    write_instructions(con, screen.text);
    // The bands come after the text and would cover any of it that lies in their rows; the prompt
    // comes last so that it can stand on a band.
    for (const Band& band : screen.bands) paint_band(con, band);
    write_prompt(con, screen.prompt);
    await_key(con, "N");
}

void show_paragraph_screen(Console& con, const ParagraphScreen& screen) {
    con.set_text_color(screen.fill.text);
    con.set_text_background(screen.fill.background);
    fill_screen(con);
    if (screen.instructions) write_instructions(con, *screen.instructions);
    for (const Band& band : screen.bands) paint_band(con, band);
    // Set only now because the instructions and bands above may leave another background in force.
    con.set_text_background(RED);
    const Paragraph& p = screen.paragraph;
    for (std::size_t i = 0; i < p.rows.size(); ++i) {
        con.go_to(i == 0 ? p.column : 1, p.row + static_cast<int>(i));
        write_marked(con, p.rows[i], WHITE, YELLOW);
    }
}

// With k 7 and width 2, "sea" gives " 7.  sea", so the points of 7 and 12 stand in one column.
std::string numbered(int k, int width, std::string_view text) {
    return right_aligned(k, width) + ".  " + std::string(text);
}

void write_numbered(Console& con, std::span<const NumberedColumn> columns, int k,
                    std::string_view text) {
    // The first column whose range holds k wins, and a k outside every range writes nothing. In a
    // column for 6-10 that starts at row 12, entry 8 lands on row 14.
    for (const NumberedColumn& c : columns) {
        if (k < c.first || k > c.last) continue;
        con.go_to(c.column, c.row + (k - c.first));
        con.write_text(numbered(k, c.number_width, text));
        return;
    }
}

std::vector<std::string> read_answers(Console& con, std::span<const NumberedColumn> prompts,
                                      int count,
                                      const std::function<void(int k, const std::string&)>& take) {
    // Set once for all the prompts, so `take` must leave these colours in force.
    con.set_text_color(YELLOW);
    con.set_text_background(BLUE);
    std::vector<std::string> slots;
    for (int k = 1; k <= count; ++k) {
        std::string line = read_answer(con, kSlotLength, [&] { write_numbered(con, prompts, k, ""); });
        // `take` sees the line before it is moved into the list, so it must copy whatever it wants
        // to keep.
        take(k, line);
        slots.push_back(std::move(line));
    }
    return slots;
}

std::string read_answer(Console& con, std::size_t limit, const std::function<void()>& write_prompt) {
    for (;;) {
        write_prompt();
        // An answer that ran past column 80 would go on over the start of the row
        // below, where other prompts and sentences stand; so no more is kept than
        // fits on the answer's own row.
        const auto room = static_cast<std::size_t>(kColumns - con.video().cursor_column() + 1);
        // With the cursor at column 70 there is room for 11 characters, so a limit of 19 is cut to
        // 11; input_line is given one more than the number to be kept.
        std::string line = con.input_line(std::min(limit, room) + 1);
        if (!line.empty()) return line;
    }
}

int await_key_with_prompt(Console& con, const Prompt& prompt, std::string_view keys) {
    for (;;) {
        write_prompt(con, prompt);
        const int key = read_plain_key(con);
        // Returns the key as it was read, not the character of `keys` that it matched.
        for (char wanted : keys)
            if (is_key(key, wanted)) return key;
    }
}

void write_grade(Console& con, const GradeLines& grade, int score) {
    if (grade.band) paint_band(con, *grade.band);
    con.set_text_color(BLACK);
    con.set_text_background(grade.background);
    const GradeLadder& ladder = grade.ladder;
    const GradeRung rung = grade_rung(score, ladder, grade.go_back);
    // The special indent applies only when every answer is right; the other rungs use the common
    // one.
    const int indent =
        score >= ladder.total && grade.excellent_indent ? *grade.excellent_indent : grade.indent;
    // Rows follow the score: below `some` the lowest rung's, below `well` the middle one's,
    // otherwise that of the one-row messages. A second line goes one row further down.
    const int row = score < ladder.some ? grade.lowest_row : score < ladder.well ? grade.some_row : grade.row;
    const std::string blanks(static_cast<std::size_t>(indent), ' ');
    con.go_to(1, row);
    con.write_text(blanks + rung.first);
    if (!rung.two_rows()) return;
    con.go_to(1, row + 1);
    con.write_text(blanks + rung.second);
}

void show_summary(Console& con, const Summary& summary, std::span<const std::string_view> correct,
                  std::span<const std::string> answers) {
    con.set_text_color(WHITE);
    con.set_text_background(BLUE);
    fill_screen(con);
    for (const Band& band : summary.bands) paint_band(con, band);
    // Set again because the bands have colours of their own, and the heading and correct list must
    // be WHITE on BLUE.
    con.set_text_color(WHITE);
    con.set_text_background(BLUE);
    for (std::size_t i = 0; i < summary.heading.size(); ++i) {
        con.go_to(1, summary.heading_row + static_cast<int>(i));
        con.write_text(summary.heading[i]);
    }
    for (std::size_t i = 0; i < correct.size(); ++i)
        write_numbered(con, summary.correct, static_cast<int>(i) + 1, correct[i]);
    con.set_text_color(BLACK);
    // Entries are numbered from 1, so answers[0] is written as number 1 and stands beside
    // correct[0] when both column sets match.
    for (std::size_t i = 0; i < answers.size(); ++i)
        write_numbered(con, summary.answers, static_cast<int>(i) + 1, answers[i]);
}

}  // namespace zeb
