#include "lessons/footnotes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/fake_platform.hpp"
#include "tests/support/screen_assert.hpp"

namespace zeb {
namespace {

using test::FakeSystem;
using test::has_text;
using test::is_blank;

const std::vector<std::string> kMenuRows = {
    "- Terms \"Enter\" or \"Carriage Return\"",
    "- Computer checking of exercises",
    "- Printing what is on the screen",
    "- Using only one disk drive",
    "- Reviewing lists",
    "- RETURN to Index",
};

TEST(FootnotesMenu, ShowsTheLettersAndReturnsOnlyOnR) {
    FakeSystem sys;
    sys.keyboard.type("AGZ1").special(keys::scan::Down).type("r");
    show_footnotes(sys.con);
    EXPECT_EQ(sys.keyboard.remaining(), 0u);
    const VideoMemory& s = sys.screen();
    EXPECT_TRUE(has_text(s, 11, 6, "The following is a list of footnotes.  Type the letter", GREEN, RED));
    EXPECT_TRUE(has_text(s, 11, 7, "of the one you want to read:", GREEN, RED));
    const std::string letters = "BCDEFR";
    for (int i = 0; i < 6; ++i) {
        const int row = 10 + i;
        EXPECT_TRUE(is_blank(s, row, RED, 1, 26));
        EXPECT_TRUE(has_text(s, 27, row, std::string(1, letters[i]), YELLOW, RED));
        EXPECT_TRUE(has_text(s, 30, row, kMenuRows[i], GREEN, RED));
    }
    for (int row : {1, 5, 8, 9, 16, 25}) EXPECT_TRUE(is_blank(s, row, RED)) << "row " << row;
}

TEST(FootnotesMenu, IsPaintedAfreshAfterEachNote) {
    FakeSystem sys;
    sys.keyboard.type("dR");
    EXPECT_THROW(show_footnotes(sys.con), test::ScriptExhausted);
    const VideoMemory& s = sys.screen();
    EXPECT_FALSE(test::find_text(s, "NOTE:"));
    EXPECT_FALSE(test::find_text(s, "Type R to RETURN."));
    EXPECT_TRUE(has_text(s, 30, 12, kMenuRows[2], GREEN, RED));
    EXPECT_TRUE(is_blank(s, 22, RED));
}

struct NoteCase {
    char letter;
    std::vector<int> rows;  // rows holding text, from row 6
    int note_column;        // of "NOTE:"
    std::string first_line;
    int indent;             // of the later lines and of the return prompt
};

const std::vector<NoteCase> kNotes = {
    {'B', {6, 7, 8, 9, 10, 11}, 13, "NOTE:  Some computers call the big key for", 19},
    {'C', {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 23, "NOTE:  When you hit the space bar, the", 29},
    {'D', {6, 7, 8, 9, 10, 12, 13, 14, 15}, 13, "NOTE:  There might be times when you want to", 19},
    {'E', {6, 7, 8, 10, 11, 12}, 12, "NOTE:  If you only have one disk drive, the Main Menu", 18},
    {'F', {6, 7, 8, 9, 10, 12, 13, 14}, 13, "NOTE:  Sometimes before an exercise you are", 19},
};

void PrintTo(const NoteCase& c, std::ostream* os) { *os << c.letter; }

class Note : public ::testing::TestWithParam<NoteCase> {};

const Footnote& footnote(char letter) {
    for (const Footnote& f : kFootnotes)
        if (f.letter == letter) return f;
    throw std::out_of_range("no such footnote");
}

TEST_P(Note, StandsOnItsRowsAndLeavesOnlyOnR) {
    const NoteCase& c = GetParam();
    FakeSystem sys;
    // Chosen from the menu; keys other than R do nothing on the note.
    sys.keyboard.type(std::string(1, static_cast<char>(c.letter | 0x20)));
    sys.keyboard.type("NIC").special(keys::scan::Up);
    EXPECT_THROW(show_footnotes(sys.con), test::ScriptExhausted);
    const VideoMemory& s = sys.screen();

    EXPECT_TRUE(is_blank(s, 6, RED, 1, c.note_column - 1));
    EXPECT_TRUE(has_text(s, c.note_column, 6, c.first_line, GREEN, RED));
    for (int row = 1; row <= 25; ++row) {
        const bool text = std::find(c.rows.begin(), c.rows.end(), row) != c.rows.end();
        if (row == 22) {
            EXPECT_TRUE(is_blank(s, 22, RED, 1, c.indent));
            EXPECT_TRUE(has_text(s, c.indent + 1, 22, "Type R to RETURN.      ", LIGHTBLUE, RED));
            EXPECT_TRUE(is_blank(s, 22, RED, c.indent + 24));
        } else if (!text) {
            EXPECT_TRUE(is_blank(s, row, RED)) << "row " << row;
        } else if (row > 6) {
            // Later lines line up after "NOTE:  ".
            EXPECT_TRUE(is_blank(s, row, RED, 1, c.indent)) << "row " << row;
            EXPECT_NE(s.at(c.indent + 1, row).ch, ' ') << "row " << row;
            EXPECT_TRUE(test::has_colours(s, c.indent + 1, row, GREEN, RED));
        }
    }

    sys.keyboard.type("r");
    show_note(sys.con, footnote(c.letter));
    EXPECT_EQ(sys.keyboard.remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Footnotes, Note, ::testing::ValuesIn(kNotes),
                         [](const ::testing::TestParamInfo<NoteCase>& p) {
                             return std::string(1, p.param.letter);
                         });

TEST(FootnotesContent, EveryRowFitsTheScreen) {
    for (const Footnote& f : kFootnotes) {
        EXPECT_LE(29 + f.menu_text.size() - 1, 80u) << f.letter;  // less its line end
        std::istringstream lines{std::string(f.lines)};
        for (std::string line; std::getline(lines, line);)
            EXPECT_LE(line.size(), 80u) << f.letter << ": " << line;
        EXPECT_LE(f.prompt_indent + 23, 80) << f.letter;
    }
}

}  // namespace
}  // namespace zeb
