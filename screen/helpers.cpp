/*
 * Draws full screens and reads single keys through the Console. Blanks take the current attribute,
 * so fill_screen paints in whatever background was set before it. read_plain_key turns a two-part
 * key into a single 0, which await_key skips. start_main_menu falls into exit_to_dos when the
 * start fails, so control comes back from neither. show_title builds its words from the glyph
 * tables with block_word.
 */
#include "screen/helpers.hpp"

#include <array>

namespace zeb {

void blank_row(Console& con) {
    con.put_text("                                                                                ");
}

void fill_screen(Console& con) {
    con.begin_screen();
    con.go_to(1, 1);
    // No go_to is needed between rows: 80 blanks carry the cursor to column 1 of the next one.
    const int rows = con.fill_form() == FillForm::AboveBottomRow ? kRows - 1 : kRows;
    for (int i = 0; i < rows; ++i) blank_row(con);
    if (con.fill_form() == FillForm::AllRows) con.go_to(1, 1);
}

int read_plain_key(Console& con) {
    int key = con.read_key();
    // The second read must happen here. Left waiting, the scan code would pass for a character
    // next time: Up sends 0 and then 72, which is also 'H'.
    if (key == 0) {
        con.read_key();  // its scan code
        return 0;
    }
    return key;
}

int await_key(Console& con, std::string_view accepted) {
    for (;;) {
        int key = read_plain_key(con);
        if (key == 0) continue;
        // With "yn", a typed 'Y' matches 'y' and comes back as 'Y'. An empty `accepted` matches
        // nothing, so the loop would never end.
        for (char a : accepted)
            if (is_key(key, a)) return key;
    }
}

void exit_to_dos(Console& con) {
    con.set_text_background(BLUE);
    con.set_text_color(WHITE);
    fill_screen(con);
    con.exit(0);
}

void start_main_menu(Console& con, std::string_view loading_text, std::string_view failure_label) {
    fill_screen(con);
    con.go_to(35, 12);
    con.set_text_color(GREEN);
    con.write_text(loading_text);
    con.run_program("A:\\ZEB.EXE", "ZEB.EXE");
    // Only a failed start comes back; the final painting covers the report.
    con.go_to(35, 17);
    con.report_failure(failure_label);
    exit_to_dos(con);
}

namespace {

using Glyph = std::array<const char*, 7>;

// Block letters, seven rows high, six columns wide.
constexpr Glyph kO{" **** ", "**  **", "**  **", "**  **", "**  **", "**  **", " **** "};
constexpr Glyph kR{"***** ", "**  **", "**  **", "***** ", "** ** ", "**  **", "**  **"};
constexpr Glyph kV{"**  **", "**  **", "**  **", "**  **", "**  **", " *  * ", "  **  "};
constexpr Glyph kA{"  **  ", " *  * ", "**  **", "******", "**  **", "**  **", "**  **"};
constexpr Glyph kN{"**   *", "***  *", "** * *", "** * *", "**  **", "**  **", "**   *"};
constexpr Glyph kE{"******", "**    ", "**    ", "***** ", "**    ", "**    ", "******"};
constexpr Glyph kL{"**    ", "**    ", "**    ", "**    ", "**    ", "**    ", "******"};
constexpr Glyph kM{"*    *", "**  **", "* ** *", "*    *", "*    *", "*    *", "*    *"};
constexpr Glyph kK{"**  **", "** ** ", "****  ", "***   ", "****  ", "** ** ", "**  **"};

// Joins one row of all the letters before writing it. N letters take 6N columns plus 3 for each
// gap: seven from column 16 fill 60 and end at 75, five from column 25 fill 42 and end at 66.
template <std::size_t N>
void block_word(Console& con, const std::array<const Glyph*, N>& letters, int column, int top) {
    for (int r = 0; r < 7; ++r) {
        std::string row;
        for (std::size_t i = 0; i < N; ++i) {
            if (i > 0) row += "   ";
            row += (*letters[i])[static_cast<std::size_t>(r)];
        }
        con.go_to(column, top + r);
        con.write_text(row);
    }
}

}  // namespace

void show_title(Console& con, const TitleStyle& style) {
    con.set_text_background(style.background);
    fill_screen(con);
    con.set_text_color(style.cross);
    con.go_to(12, 2);
    con.put_text("*");
    con.go_to(12, 3);
    con.put_text("*");
    // Fifteen stars from column 5 reach column 19, with the upright's column 12 in the middle.
    con.go_to(5, 4);
    con.put_text("***************");
    for (int row = 5; row <= 12; ++row) {
        con.go_to(12, row);
        con.put_text("*");
    }
    con.set_text_color(style.words);
    block_word(con, std::array<const Glyph*, 7>{&kO, &kR, &kV, &kA, &kN, &kE, &kL}, 16, 6);
    block_word(con, std::array<const Glyph*, 5>{&kM, &kA, &kR, &kO, &kK}, 25, 16);
    // The cross above the first word is part of its picture.
    con.caption_rows(2, 12, "ORVANEL");
    con.caption_rows(16, 22, "MAROK");
    con.pause_ms(style.pause_ms);
}

}  // namespace zeb
