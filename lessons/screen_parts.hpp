#pragma once
// The small parts that content records place on the screen, by name: a record
// reads {.column = 6, .row = 24, .text = "..."}, never a run of numbers.
#include <string_view>

#include "screen/colour.hpp"
#include "screen/console.hpp"

namespace zeb {

struct Colours {
    Colour text;
    Colour background;
};

struct Position {
    int column;
    int row;
};

struct PlacedText {
    int column;
    int row;
    std::string_view text;
};

// Rows first to last, both included.
struct Rows {
    int first;
    int last;
};

// Whole rows painted in one pair of colours (blank_row from column 1); text
// echoed on them later takes the text colour.
struct Band {
    Rows rows;
    Colours colours;
};

// Blanks whole rows in the attribute in force, from column 1 of the first; the
// cursor is left at column 1 of the row below the last.
void blank_rows(Console& con, Rows rows);
// The band's colours, then its rows; the colours stay in force.
void paint_band(Console& con, const Band& band);

}  // namespace zeb
