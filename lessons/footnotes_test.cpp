/*
 * Checks the footnote screens for text, place and colour, and then the texts themselves. The
 * expected menu rows and notes are written out here instead of being read from kFootnotes, so a
 * change of wording has to be made in both places. To look at a screen, a test lets the script run
 * out while that screen waits for a key, and expects the exception; to check that R leaves it, the
 * call must return with no keys left. The two content tests read kFootnotes directly and need no
 * screen.
 */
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

// In the order of the letters B to F and R, without the line ends and padding blanks of the menu
// texts.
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
    // A and G lie just outside the letters B to F. If one of these keys opened a note, the r would
    // close that note instead of the menu, and the call would end in ScriptExhausted.
    sys.keyboard.type("AGZ1").special(keys::scan::Down).type("r");
    show_footnotes(sys.con);
    EXPECT_EQ(sys.keyboard.remaining(), 0u);
    const VideoMemory& s = sys.screen();
    EXPECT_TRUE(has_text(s, 11, 6, "The following is a list of footnotes.  Type the letter", GREEN, RED));
    EXPECT_TRUE(has_text(s, 11, 7, "of the one you want to read:", GREEN, RED));
    const std::string letters = "BCDEFR";
    for (int i = 0; i < 6; ++i) {
        const int row = 10 + i;
        // Each row is blank up to its letter in column 27; the entry follows in column 30.
        EXPECT_TRUE(is_blank(s, row, RED, 1, 26));
        EXPECT_TRUE(has_text(s, 27, row, std::string(1, letters[i]), YELLOW, RED));
        EXPECT_TRUE(has_text(s, 30, row, kMenuRows[i], GREEN, RED));
    }
    // The rows next to the text and the gap between heading and list must be clear; row 16 is the
    // one just under R.
    for (int row : {1, 5, 8, 9, 16, 25}) EXPECT_TRUE(is_blank(s, row, RED)) << "row " << row;
}

TEST(FootnotesMenu, IsPaintedAfreshAfterEachNote) {
    FakeSystem sys;
    // d opens a note and R closes it, so the script runs out on the menu painted the second time.
    sys.keyboard.type("dR");
    EXPECT_THROW(show_footnotes(sys.con), test::ScriptExhausted);
    const VideoMemory& s = sys.screen();
    EXPECT_FALSE(test::find_text(s, "NOTE:"));
    EXPECT_FALSE(test::find_text(s, "Type R to RETURN."));
    EXPECT_TRUE(has_text(s, 30, 12, kMenuRows[2], GREEN, RED));
    // Row 22 held the note's return prompt, and nothing on the menu writes there.
    EXPECT_TRUE(is_blank(s, 22, RED));
}

// `note_column` counts from 1 and `indent` is a number of blanks, so the indent is note_column - 1
// + 7, the 7 being the length of "NOTE:  ". For B that is 13 - 1 + 7 = 19.
struct NoteCase {
    char letter;
    int note_column;  // of "NOTE:"
    int indent;       // of the later lines and of the return prompt
    // The note's rows from row 6, as the student reads them; "" for a gap row.
    std::vector<std::string> text;
};

const std::vector<NoteCase> kNotes = {
    {'B', 13, 19,
     {"NOTE:  Some computers call the big key for",
      "going to the beginning of the next",
      "line the \"Carriage Return\" key.  Others",
      "call it the \"Enter\" key.  Both names",
      "stand for the same key.  In this tutorial",
      "it is called the \"Enter\" key."}},
    {'C', 23, 29,
     {"NOTE:  When you hit the space bar, the",
      "computer puts a space on the",
      "screen.  A space looks like",
      "nothing at all, but the computer",
      "counts it just as it counts a",
      "letter.  If you type two words",
      "where only one word belongs and",
      "then erase the second word, be",
      "sure to erase the space in front",
      "of it too.  Otherwise the computer",
      "will mark your answer wrong."}},
    {'D', 13, 19,
     {"NOTE:  There might be times when you want to",
      "keep a copy of what is on the screen.",
      "For example, you may want to show the",
      "results of an exercise to your teacher",
      "or to your parents.",
      "",
      "To print a copy of the screen, hold",
      "down the \"Shift\" key and press the",
      "\"PrtSc\" key.  Everything that is on",
      "the screen will be printed."}},
    {'E', 12, 18,
     {"NOTE:  If you only have one disk drive, the Main Menu",
      "cannot load the lessons on the adverb, the",
      "preposition, the conjunction, and the interjection.",
      "",
      "To use one of these lessons, put Disk #2 in the",
      "drive, type the name of the part of speech at",
      "the DOS prompt (for example, ADVERB) and press Enter."}},
    {'F', 13, 19,
     {"NOTE:  Sometimes before an exercise you are",
      "offered a review of a list.  You must",
      "go through the whole review before",
      "you go on to the exercise, so look",
      "at each list carefully.",
      "",
      "If you need a list during an exercise,",
      "print it from the screen before you",
      "start.  Footnote D tells you how."}},
};

// GoogleTest finds this by the type's namespace and prints the letter for a failing case, in place
// of the bytes of the struct.
void PrintTo(const NoteCase& c, std::ostream* os) { *os << c.letter; }

class Note : public ::testing::TestWithParam<NoteCase> {};

// A letter without a note throws, which fails the test instead of returning a reference to
// nothing.
const Footnote& footnote(char letter) {
    for (std::size_t i = 0; i < kFootnotes.size(); ++i)
        if (footnote_letter(i) == letter) return kFootnotes[i];
    throw std::out_of_range("no such footnote");
}

// Each note's whole text, row by row: "NOTE:" in its column, the later rows lined
// up after "NOTE:  ", GREEN on RED, and the return prompt on row 22 in that indent.
TEST_P(Note, ReadsRowByRowAndLeavesOnlyOnR) {
    const NoteCase& c = GetParam();
    FakeSystem sys;
    // Chosen from the menu; keys other than R do nothing on the note.
    sys.keyboard.type(std::string(1, static_cast<char>(c.letter | 0x20)));
    // C is the letter of a note in the menu, but on a note screen it must do nothing, like the
    // others.
    sys.keyboard.type("NIC").special(keys::scan::Up);
    // The script ends while the note still waits, so the screen examined below is the note and not
    // the menu.
    EXPECT_THROW(show_footnotes(sys.con), test::ScriptExhausted);
    const VideoMemory& s = sys.screen();

    for (int row = 1; row <= 25; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        // Above row 6 the subtraction is negative and turns into a huge index. It is not used
        // there, because `row < 6` is tested before the text is indexed.
        const std::size_t line = static_cast<std::size_t>(row - 6);
        // Has to come first: row 22 lies past the end of every note, so the next branch would
        // expect it to be blank.
        if (row == 22) {
            EXPECT_TRUE(is_blank(s, 22, RED, 1, c.indent));
            EXPECT_TRUE(has_text(s, c.indent + 1, 22, "Type R to RETURN.      ", LIGHTBLUE, RED));
            // The prompt is 23 characters long, its blanks included. With an indent of 19 it fills
            // columns 20 to 42, and the rest is blank from 43.
            EXPECT_TRUE(is_blank(s, 22, RED, c.indent + 24));
        } else if (row < 6 || line >= c.text.size() || c.text[line].empty()) {
            EXPECT_TRUE(is_blank(s, row, RED));
        } else {
            // Only the first row starts at "NOTE:"; the later ones start right after the indent.
            const int column = row == 6 ? c.note_column : c.indent + 1;
            EXPECT_TRUE(is_blank(s, row, RED, 1, column - 1));
            EXPECT_TRUE(has_text(s, column, row, c.text[line], GREEN, RED)) << test::dump(s);
            EXPECT_TRUE(is_blank(s, row, RED, column + static_cast<int>(c.text[line].size())));
        }
    }

    sys.keyboard.type("r");
    // Called directly, so that its return on r shows without the menu asking for another key.
    show_note(sys.con, footnote(c.letter));
    EXPECT_EQ(sys.keyboard.remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Footnotes, Note, ::testing::ValuesIn(kNotes),
                         [](const ::testing::TestParamInfo<NoteCase>& p) {
                             // The letter becomes the end of the test's name, so no two cases may
                             // share one.
                             return std::string(1, p.param.letter);
                         });

TEST(FootnotesContent, EveryRowFitsTheScreen) {
    for (const Footnote& f : kFootnotes) {
        // The entry follows 29 blanks, and its line end takes no column.
        EXPECT_LE(29 + f.menu_text.size() - 1, 80u) << f.menu_text;  // less its line end
        std::istringstream lines{std::string(f.lines)};
        for (std::string line; std::getline(lines, line);)
            EXPECT_LE(line.size(), 80u) << f.menu_text << ": " << line;
        // 23 is the length of the return prompt. The widest case is the second note, with 29 + 23
        // = 52.
        EXPECT_LE(note_indent(f) + 23, 80u) << f.menu_text;
    }
}

// A note that sends the student to another names it by the letter the menu gives it.
TEST(FootnotesContent, ANoteNamesAnotherByItsMenuLetter) {
    const std::string_view lists = kFootnotes[4].lines;
    // "Footnote " has 9 characters, so the letter stands at `at` + 9.
    const std::size_t at = lists.find("Footnote ");
    ASSERT_NE(at, std::string_view::npos);
    const char named = lists[at + 9];
    // The letter must lie in the range of the notes before it is turned into an index. D gives 'D'
    // - 'B' = 2, the note on printing.
    ASSERT_GE(named, footnote_letter(0));
    ASSERT_LT(static_cast<std::size_t>(named - footnote_letter(0)), kFootnotes.size());
    EXPECT_EQ(kFootnotes[static_cast<std::size_t>(named - footnote_letter(0))].menu_text.substr(0, 10),
              "- Printing");
}

}  // namespace
}  // namespace zeb
