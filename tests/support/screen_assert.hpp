#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "screen/video.hpp"

namespace zeb::test {

// "BLUE", "YELLOW", ...
std::string colour_name(int colour);

// The screen as text, one numbered row a line, each followed by its colour runs:
//  5|    Table of Contents                                                   |
//   |1-80 BLACK on LIGHTGRAY|
std::string dump(const VideoMemory& video);

// `text` stands at (column, row).
::testing::AssertionResult has_text(const VideoMemory& video, int column, int row,
                                    std::string_view text);
// `text` stands at (column, row), every cell of it in `fg` on `bg`.
::testing::AssertionResult has_text(const VideoMemory& video, int column, int row,
                                    std::string_view text, int fg, int bg);
// Every cell of columns from..to on `row` has background `bg` (any text).
::testing::AssertionResult has_background(const VideoMemory& video, int row, int bg,
                                          int from = 1, int to = kColumns);
// Columns from..to of `row` are blanks on `bg`.
::testing::AssertionResult is_blank(const VideoMemory& video, int row, int bg, int from = 1,
                                    int to = kColumns);
// The cell at (column, row) shows `fg` on `bg`.
::testing::AssertionResult has_colours(const VideoMemory& video, int column, int row, int fg,
                                       int bg);
::testing::AssertionResult cursor_at(const VideoMemory& video, int column, int row);

// Rows top..bottom hold only "*" and blanks, each at least one "*", and the rows
// beside them none: a picture of block letters, whole.
::testing::AssertionResult is_picture(const VideoMemory& video, int top, int bottom);

// The row's text without trailing blanks.
std::string trimmed_row(const VideoMemory& video, int row);
// Where `text` first stands on the screen (column, row).
std::optional<std::pair<int, int>> find_text(const VideoMemory& video, std::string_view text);

}  // namespace zeb::test
