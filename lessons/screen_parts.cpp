/*
 * Blanks and paints whole rows; one go_to serves a run because each blank_row leaves the cursor on
 * the next row.
 */
#include "lessons/screen_parts.hpp"

#include "screen/helpers.hpp"

namespace zeb {

void blank_rows(Console& con, Rows rows) {
    con.go_to(1, rows.first);
    for (int row = rows.first; row <= rows.last; ++row) blank_row(con);
}

void paint_band(Console& con, const Band& band) {
    con.set_text_color(band.colours.text);
    con.set_text_background(band.colours.background);
    blank_rows(con, band.rows);
}

}  // namespace zeb
