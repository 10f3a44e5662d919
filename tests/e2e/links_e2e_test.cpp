// A link to one place in a real terminal: `zeb --open LESSON/ENTRY` starts the
// lesson at that entry of its table, after the lesson's title, and only once.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/student.hpp"
#include "tests/e2e/tmux_terminal.hpp"
#include "tests/support/screen_assert.hpp"

namespace zeb::test {
namespace {

std::string quoted(const std::string& s) { return "'" + s + "'"; }

TEST(LinkTerminal, OpenStartsTheLessonAtItsEntryAndThenGoesOnAsUsual) {
    DriveTree drives;
    TmuxTerminal term(quoted(drives.program('A', "ZEB.EXE").string()) + " --open noun/b");
    Student s(term);
    s.see("As each ");  // the drill, after NOUN's title
    term.type("++-+--++-+");
    s.see("     Type N for NEXT page;  I for Index.  ");
    VideoMemory table = s.press("i", "Type the letter of your choice.");
    EXPECT_TRUE(has_text(table, 24, 6, "A    Page 1   -  Nouns defined", RED, LIGHTGRAY));
    s.press("j", "B.  Chapter 1");  // back to the main menu, which opens nothing again
    term.type("d");
    ASSERT_EQ(term.wait_for_exit(), 0);
    EXPECT_EQ(term.stty_after(), term.stty_before());
}

TEST(LinkTerminal, ALessonOnTheSecondDiskOpensWithoutTheDiskPromptAndAWrongEntryAtItsTable) {
    DriveTree drives;
    TmuxTerminal term(quoted(drives.program('A', "ZEB.EXE").string()) + " --open PREPOSIT/Z");
    Student s(term);
    VideoMemory table = s.see("Type the letter of your choice.");
    EXPECT_FALSE(find_text(table, "Place Disk #2"));
    EXPECT_TRUE(find_text(table, "Table of Contents"));
    term.key("C-c");
    term.wait_for_exit();
    EXPECT_EQ(term.stty_after(), term.stty_before());
}

}  // namespace
}  // namespace zeb::test
