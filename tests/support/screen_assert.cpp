/*
 * Turns the simulated screen into text and checks it for tests, with columns and rows counted from
 * 1. The checks read cells or row text from the VideoMemory they are given and leave it unchanged.
 * Each returns a gtest AssertionResult, and a failed one carries the reason followed by a dump of
 * the whole screen, so a failing test shows what was there. The checks build on each other:
 * has_text with colours first runs the plain has_text, and is_blank ends in has_background.
 */
#include "tests/support/screen_assert.hpp"

#include <sstream>

namespace zeb::test {

std::string colour_name(int colour) {
    static const char* names[] = {"BLACK",     "BLUE",       "GREEN",      "CYAN",
                                  "RED",       "MAGENTA",    "BROWN",      "LIGHTGRAY",
                                  "DARKGRAY",  "LIGHTBLUE",  "LIGHTGREEN", "LIGHTCYAN",
                                  "LIGHTRED",  "LIGHTMAGENTA", "YELLOW",   "WHITE"};
    // A number outside the table is spelled out, so 16 gives "colour16" and a wrong expected value
    // still shows up in a failure message.
    if (colour < 0 || colour > 15) return "colour" + std::to_string(colour);
    return names[colour];
}

std::string dump(const VideoMemory& video) {
    std::ostringstream out;
    out << "cursor at " << video.cursor_column() << "," << video.cursor_row() << "\n";
    for (int row = 1; row <= kRows; ++row) {
        out << (row < 10 ? " " : "") << row << "|" << video.row_text(row) << "|\n  |";
        int start = 1;
        // Runs one column past the edge so that the last run is written too. With 80 columns and a
        // colour change at column 11, column 11 writes "1-10" and moves start to 11, then column
        // 81 writes "11-80".
        for (int col = 2; col <= kColumns + 1; ++col) {
            // The column test comes first, which keeps at() from being asked for the column past
            // the edge. Whole attributes are compared, so a change of blinking alone also starts a
            // new run.
            if (col <= kColumns && video.at(col, row).attr == video.at(start, row).attr) continue;
            TextAttribute a = video.at(start, row).attr;
            out << (start > 1 ? ", " : "") << start << "-" << col - 1 << " "
                << colour_name(foreground_of(a)) << " on " << colour_name(background_of(a));
            if (a & 0x80) out << " blink";
            start = col;
        }
        out << "|\n";
    }
    return out.str();
}

namespace {

::testing::AssertionResult fail_with(const VideoMemory& video, const std::string& what) {
    return ::testing::AssertionFailure() << what << "\n" << dump(video);
}

bool in_screen(int column, int row) {
    return column >= 1 && column <= kColumns && row >= 1 && row <= kRows;
}

}  // namespace

::testing::AssertionResult has_text(const VideoMemory& video, int column, int row,
                                    std::string_view text) {
    // An empty text passes at any position, even off the screen, because no cell is looked at.
    for (std::size_t i = 0; i < text.size(); ++i) {
        int c = column + static_cast<int>(i);
        // Text that runs over the right edge fails here instead of going on in the next row.
        if (!in_screen(c, row) || video.at(c, row).ch != text[i]) {
            // The row is cut only when the starting cell is on the screen, since column - 1 is the
            // offset into it. "abc" at column 79 of 80 fails at its third letter and reports the
            // two characters that are there.
            std::string found = in_screen(column, row)
                                    ? video.row_text(row).substr(static_cast<std::size_t>(column - 1))
                                    : "(off the screen)";
            return fail_with(video, "expected \"" + std::string(text) + "\" at " +
                                        std::to_string(column) + "," + std::to_string(row) +
                                        ", found \"" + found.substr(0, text.size()) + "\"");
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult has_text(const VideoMemory& video, int column, int row,
                                    std::string_view text, int fg, int bg) {
    auto r = has_text(video, column, row, text);
    // Returning here keeps the colour loop to cells already known to be on the screen, and a wrong
    // text is reported as such before its colours.
    if (!r) return r;
    for (std::size_t i = 0; i < text.size(); ++i) {
        int c = column + static_cast<int>(i);
        TextAttribute a = video.at(c, row).attr;
        if (foreground_of(a) != fg || background_of(a) != bg)
            return fail_with(video, "\"" + std::string(text) + "\" at " + std::to_string(column) +
                                        "," + std::to_string(row) + ": expected " +
                                        colour_name(fg) + " on " + colour_name(bg) +
                                        ", column " + std::to_string(c) + " is " +
                                        colour_name(foreground_of(a)) + " on " +
                                        colour_name(background_of(a)));
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult has_background(const VideoMemory& video, int row, int bg, int from,
                                          int to) {
    // Both ends are included, and a range with from greater than to passes without a look at any
    // cell. The caller keeps row and columns on the screen.
    for (int c = from; c <= to; ++c) {
        if (background_of(video.at(c, row).attr) != bg)
            return fail_with(video, "row " + std::to_string(row) + " column " + std::to_string(c) +
                                        ": expected background " + colour_name(bg) + ", found " +
                                        colour_name(background_of(video.at(c, row).attr)));
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult is_blank(const VideoMemory& video, int row, int bg, int from, int to) {
    for (int c = from; c <= to; ++c) {
        if (video.at(c, row).ch != ' ')
            return fail_with(video, "row " + std::to_string(row) + " column " + std::to_string(c) +
                                        ": expected a blank, found '" + video.at(c, row).ch + "'");
    }
    // Characters are checked over the whole range first, so a stray letter is reported ahead of a
    // wrong background. The foreground of a blank is not compared.
    return has_background(video, row, bg, from, to);
}

::testing::AssertionResult has_colours(const VideoMemory& video, int column, int row, int fg,
                                       int bg) {
    TextAttribute a = video.at(column, row).attr;
    if (foreground_of(a) == fg && background_of(a) == bg) return ::testing::AssertionSuccess();
    return fail_with(video, "cell " + std::to_string(column) + "," + std::to_string(row) +
                                ": expected " + colour_name(fg) + " on " + colour_name(bg) +
                                ", found " + colour_name(foreground_of(a)) + " on " +
                                colour_name(background_of(a)));
}

::testing::AssertionResult cursor_at(const VideoMemory& video, int column, int row) {
    if (video.cursor_column() == column && video.cursor_row() == row)
        return ::testing::AssertionSuccess();
    return fail_with(video, "expected the cursor at " + std::to_string(column) + "," +
                                std::to_string(row));
}

std::string trimmed_row(const VideoMemory& video, int row) {
    // A row of nothing but blanks comes back as an empty string; leading blanks stay, so columns
    // still match.
    std::string text = video.row_text(row);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::optional<std::pair<int, int>> find_text(const VideoMemory& video, std::string_view text) {
    for (int row = 1; row <= kRows; ++row) {
        // Each row is searched by itself, so text broken over two rows is not found. The topmost
        // row wins, then the leftmost place in it; the offset from 0 becomes a column from 1.
        auto pos = video.row_text(row).find(text);
        if (pos != std::string::npos) return std::make_pair(static_cast<int>(pos) + 1, row);
    }
    return std::nullopt;
}

::testing::AssertionResult is_picture(const VideoMemory& video, int top, int bottom) {
    // A row counts only if it has a star and nothing but stars and blanks. An empty row is
    // therefore no picture row, and neither is a line of words with a star in it.
    auto picture_row = [&](int row) {
        const std::string text = video.row_text(row);
        return text.find('*') != std::string::npos && text.find_first_not_of("* ") == std::string::npos;
    };
    for (int row = top; row <= bottom; ++row)
        if (!picture_row(row)) return ::testing::AssertionFailure() << "row " << row << " is no picture\n" << dump(video);
    // The neighbours show that the picture is not cut short: for rows 3 to 9, rows 2 and 10 must
    // not be picture rows. A neighbour off the screen, such as row 0 when top is 1, is skipped.
    for (int row : {top - 1, bottom + 1})
        if (row >= 1 && row <= kRows && picture_row(row))
            return ::testing::AssertionFailure() << "the picture goes on in row " << row << "\n" << dump(video);
    return ::testing::AssertionSuccess();
}

}  // namespace zeb::test
