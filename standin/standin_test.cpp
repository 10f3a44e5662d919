#include "standin/standin.hpp"

#include <gtest/gtest.h>

#include "tests/support/fake_platform.hpp"
#include "tests/support/screen_assert.hpp"

namespace zeb {
namespace {

using test::has_text;

constexpr MissingLesson kPreposition{"Preposition", "preposition"};

TEST(Standin, NamesTheLessonAndOnlyMAndDAct) {
    test::FakeSystem sys;
    // None of these keys is M or D, so the screen must pass over them all until the script runs
    // out.
    sys.keyboard.type("xN\r").special(keys::scan::Down);
    EXPECT_THROW(run_standin(sys.con, kPreposition), test::ScriptExhausted);
    const VideoMemory& s = sys.screen();
    EXPECT_TRUE(test::find_text(s, "Chapter 2  -  Preposition").has_value()) << test::dump(s);
    EXPECT_TRUE(has_text(s, 11, 10, "The lesson on the preposition is not included in this tutorial.", WHITE, BLUE));
    EXPECT_TRUE(has_text(s, 11, 20, "Type M for the MAIN MENU, or type D to return to DOS.", GREEN, BLUE));
    // Lower case must work too, on a second run that draws the screen afresh.
    sys.keyboard.type("d");
    EXPECT_THROW(run_standin(sys.con, kPreposition), test::ProgramExited);
    EXPECT_TRUE(test::is_blank(sys.screen(), 1, BLUE));
    EXPECT_TRUE(test::cursor_at(sys.screen(), 1, 1));
}

TEST(Standin, MStartsTheMainMenuOrReportsWhyNot) {
    test::FakeSystem sys;
    sys.loader.install("A:\\ZEB.EXE");
    sys.keyboard.type("m");
    try {
        run_standin(sys.con, kPreposition);
    } catch (const test::ProgramStarted& started) {
        EXPECT_EQ(started.path, "A:\\ZEB.EXE");
        EXPECT_EQ(started.name, "ZEB.EXE");
    }
    // The message must already be on the screen that the menu receives.
    EXPECT_TRUE(has_text(sys.loader.handed_over, 35, 12, "Loading Main Menu...", GREEN, BLUE));

    // With no menu installed the start fails; the reason is noted and the program exits.
    test::FakeSystem missing;
    missing.keyboard.type("M");
    EXPECT_THROW(run_standin(missing.con, kPreposition), test::ProgramExited);
    ASSERT_EQ(missing.loader.failures.size(), 1u);
    EXPECT_EQ(missing.loader.failures[0], "ZEB: No such file or directory");
}

}  // namespace
}  // namespace zeb
