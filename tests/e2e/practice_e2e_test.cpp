// Practice of the missed items in a real terminal: turned on at the main menu,
// handed on to the lesson, each round kept in the record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "screen/linux/record_file.hpp"
#include "tests/e2e/student.hpp"
#include "tests/e2e/tmux_terminal.hpp"
#include "tests/support/screen_assert.hpp"

namespace zeb::test {
namespace {

namespace fs = std::filesystem;

// Drives one sitting in a terminal: ZEB alone is given the practice and record options, the noun
// lesson is entered through its menus, and a drill with three misses is retried in shrinking
// rounds. Each step waits for its screen before the next keys go out, so their order matters. The
// record is read back only after the program has ended, and its rows must agree with the rounds
// seen on screen.
std::string quoted(const std::string& s) { return "'" + s + "'"; }

std::vector<RecordRow> kept_rows(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<RecordRow> rows;
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line)) {
        // getline cuts at the newline only, so the carriage return of a CRLF line end is still
        // there and has to go before parsing.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A line that does not parse is dropped silently; the test's check on the number of rows
        // is what notices it.
        if (auto row = parse_record_line(line)) rows.push_back(*row);
    }
    return rows;
}

TEST(PracticeTerminal, NounsDrillWithThreeWrongIsPractisedUntilNoneIsLeft) {
    DriveTree drives;
    const fs::path file = drives.root() / "record.csv";
    TmuxTerminal term(quoted(drives.program('A', "ZEB.EXE").string()) + " --practice --record " + quoted(file.string()));
    Student s(term);
    s.see("B.  Chapter 1");
    s.press("b", "RETURN TO MAIN MENU");
    s.press("1", "Page 1   -  Nouns defined");
    // Items 2, 5 and 9 wrong.
    s.drill("b", "+--++-++++", "Your number wrong is 3.");
    VideoMemory offer = s.press("n", "You missed 3 of the 10 words.");
    EXPECT_TRUE(has_text(offer, 1, 4, "     Practice", MAGENTA, BLUE));
    EXPECT_TRUE(has_text(offer, 1, 14, "     Type R to RETRY the ones you missed.", GREEN, BLUE));
    EXPECT_TRUE(has_text(offer, 1, 16, "     Type N for NEXT page;  I for Index.", GREEN, BLUE));

    // Round 1: tree right, funny wrong again, quickly right.
    s.open("r");
    s.see("     2.  tree");
    // The keys answer items 2, 5 and 9 in turn; funny needs a minus, so its plus is the one miss
    // and 2 of 3 are right.
    term.type("++-");
    VideoMemory round = s.see("2 of the 3 you missed are right now.");
    EXPECT_TRUE(has_text(round, 1, 5, "     2.  tree", YELLOW, BLUE));
    EXPECT_TRUE(has_text(round, 1, 6, "     5.  funny", YELLOW, BLUE));
    EXPECT_TRUE(has_text(round, 1, 24, "     Type R to RETRY the ones you missed;  N for NEXT page;  I for Index.  ",
                         GREEN, BLUE));
    // dog was answered rightly in the drill, so the round's list must leave it out.
    EXPECT_FALSE(find_text(round, "1.  dog"));

    // Round 2: funny alone, right; R is no longer offered.
    s.open("r");
    s.see("     5.  funny");
    term.type("-");
    VideoMemory last = s.see("The one you missed is right now.");
    EXPECT_TRUE(has_text(last, 1, 24, "     Type N for NEXT page;  I for Index.  ", GREEN, BLUE));
    EXPECT_TRUE(s.ignores("r"));
    s.press("i", "Type the letter of your choice.");
    term.type("k");
    ASSERT_EQ(term.wait_for_exit(), 0);
    EXPECT_EQ(term.stty_after(), term.stty_before());

    const std::vector<RecordRow> rows = kept_rows(file);
    // An ASSERT, because the lines below index rows[0] to rows[2].
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].right, 7);
    EXPECT_EQ(rows[1].right, 2);
    EXPECT_EQ(rows[1].total, 3);
    EXPECT_EQ(rows[2].right, 1);
    EXPECT_EQ(rows[2].total, 1);
    // Rounds are kept under the drill's own exercise name; their totals, 3 and 1, count only the
    // items asked again.
    for (const RecordRow& r : rows) EXPECT_EQ(r.exercise, "Page 2 - Exercise #1");
}

}  // namespace
}  // namespace zeb::test
