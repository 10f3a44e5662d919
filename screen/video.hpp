#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "screen/colour.hpp"

namespace zeb {

constexpr int kColumns = 80;
constexpr int kRows = 25;

struct Cell {
    char ch = ' ';
    TextAttribute attr = make_attribute(LIGHTGRAY, BLACK);
    bool operator==(const Cell&) const = default;
};

// The checksum that ends every entry handed from one program to the next.
std::uint32_t handover_checksum(std::string_view data);

// The 80x25 text screen: one character and one attribute per cell, and the cursor.
// Columns and rows are 1-based throughout, as on the screen.
class VideoMemory {
public:
    VideoMemory() { cells_.fill(Cell{}); }

    Cell& at(int column, int row) { return cells_[index(column, row)]; }
    const Cell& at(int column, int row) const { return cells_[index(column, row)]; }

    int cursor_column() const { return cursor_column_; }
    int cursor_row() const { return cursor_row_; }
    void set_cursor(int column, int row) { cursor_column_ = column; cursor_row_ = row; }

    // Moves rows 2-25 up one row; the new row 25 is blank in `attr`.
    void scroll_up(TextAttribute attr);

    // The text of one row (80 characters).
    std::string row_text(int row) const;

    bool operator==(const VideoMemory&) const = default;

    // A compact byte form for handing the screen to the next program.
    std::string serialize() const;
    // Restores a screen from serialize()'s form; false (and this unchanged) when damaged.
    bool deserialize(std::string_view data);

private:
    static std::size_t index(int column, int row) {
        return static_cast<std::size_t>((row - 1) * kColumns + (column - 1));
    }
    std::array<Cell, kColumns * kRows> cells_{};
    int cursor_column_ = 1;
    int cursor_row_ = 1;
};

}  // namespace zeb
