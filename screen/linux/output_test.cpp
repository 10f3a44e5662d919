#include "screen/linux/output.hpp"

#include <gtest/gtest.h>

namespace zeb {
namespace {

VideoMemory screen_with(std::initializer_list<int> rows_with_text, int cursor_row) {
    VideoMemory video;
    for (int row : rows_with_text) video.at(10, row).ch = 'x';
    video.set_cursor(5, cursor_row);
    return video;
}

// On a terminal of 24 rows the row left out is never the cursor's, and a blank
// one (a band of colour) before one with text; with text on both, the last row,
// as the first holds the heading and the cursor is not at a prompt on the last.
TEST(TerminalOutput, TwentyFourRowsLeaveOutTheRowTheStudentNeedsLeast) {
    struct Case {
        const char* what;
        VideoMemory video;
        int terminal_rows, first;
    };
    for (const Case& c : {
             Case{"25 rows show all", screen_with({1, 25}, 25), 25, 1},
             Case{"a larger terminal shows all", screen_with({1, 25}, 25), 40, 1},
             Case{"a prompt on row 25 with the cursor", screen_with({1, 25}, 25), 24, 2},
             Case{"the cursor on row 25 of a blank row", screen_with({1}, 25), 24, 2},
             Case{"the cursor on row 1", screen_with({1, 25}, 1), 24, 1},
             Case{"row 25 blank", screen_with({1, 24}, 12), 24, 1},
             Case{"row 1 blank, text on row 25", screen_with({2, 25}, 12), 24, 2},
             Case{"text on both, the heading kept", screen_with({1, 25}, 12), 24, 1},
             Case{"both blank", screen_with({12}, 12), 24, 1},
         })
        EXPECT_EQ(first_row_shown(c.video, c.terminal_rows), c.first) << c.what;
}

}  // namespace
}  // namespace zeb
