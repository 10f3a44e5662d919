// A link to one place: a lesson started at an entry of its table, after its title,
// and the main menu that starts a linked lesson at once.
#include <gtest/gtest.h>

#include "lessons/noun/entries.hpp"
#include "lessons/pronoun/entries.hpp"
#include "lessons/shell.hpp"
#include "menu/main_menu.hpp"
#include "screen/open_target.hpp"
#include "tests/support/fake_platform.hpp"
#include "tests/support/screen_assert.hpp"

namespace zeb {
namespace {

using test::FakeSystem;
using test::find_text;
using test::has_text;

TEST(OpenTarget, ALessonAndALetterInEitherCase) {
    struct Case {
        const char* text;
        bool good;
        const char* program;
        char entry;
    };
    for (const Case& c : {Case{"NOUN/E", true, "NOUN", 'E'}, Case{"noun/e", true, "NOUN", 'E'},
                          Case{"Pronoun", true, "PRONOUN", 0}, Case{"NOUN/", false}, Case{"/E", false},
                          Case{"NOUN/EE", false}, Case{"NO UN/E", false}, Case{"NOUN/3", false},
                          Case{"../../etc", false}, Case{"", false}, Case{"ABCDEFGHIJKLM", false}}) {
        const auto t = parse_open_target(c.text);
        EXPECT_EQ(t.has_value(), c.good) << c.text;
        if (!t || !c.good) continue;
        EXPECT_EQ(t->program, c.program);
        EXPECT_EQ(t->entry, c.entry);
    }
}

// Runs the lesson with a link until the script runs out.
void run_linked(FakeSystem& sys, const LessonContents& lesson, const char* link) {
    sys.platform.open = link;
    EXPECT_THROW(run_lesson(sys.con, lesson), test::ScriptExhausted);
}

TEST(Links, ALessonOpensAtTheEntryItNamesAfterItsTitle) {
    // NOUN E: Exercise 3's directions, and after it N leads on as from the table.
    FakeSystem sys;
    run_linked(sys, kNounContents, "noun/e");
    EXPECT_FALSE(find_text(sys.screen(), "Table of Contents"));
    EXPECT_TRUE(find_text(sys.screen(), "Exercise 3")) << test::dump(sys.screen());
    EXPECT_EQ(sys.clock.pauses.front(), 5000u);  // the lesson's title came first

    // PRONOUN B, its drill: done, then I at its prompt goes to the table.
    FakeSystem drill;
    drill.keyboard.type("++++++++++").type("I");
    run_linked(drill, kPronounContents, "PRONOUN/B");
    EXPECT_TRUE(find_text(drill.screen(), "Table of Contents"));
    ASSERT_EQ(drill.record.results.size(), 1u);
    EXPECT_EQ(drill.record.results[0].exercise, "Page 10 - Exercise #5");
}

TEST(Links, AWrongEntryOrLessonOpensTheTable) {
    for (const char* link : {"NOUN/Z", "NOUN/J", "NOUN/K", "PRONOUN/B", "NOUN"}) {
        FakeSystem sys;
        run_linked(sys, kNounContents, link);
        EXPECT_TRUE(has_text(sys.screen(), 29, 3, "Table of Contents")) << link;
        EXPECT_TRUE(sys.loader.starts.empty()) << link;
    }
    // A link is followed once: the table after the linked page is the table.
    FakeSystem once;
    once.keyboard.type("++-+--++-+").type("I");
    run_linked(once, kNounContents, "NOUN/B");
    EXPECT_TRUE(has_text(once.screen(), 29, 3, "Table of Contents"));
    EXPECT_TRUE(once.platform.open.empty());
}

TEST(Links, TheMainMenuStartsTheLinkedLessonAtOnceAndHandsItTheLink) {
    FakeSystem sys(FillForm::AboveBottomRow);
    sys.loader.install("B:\\ADVERB.EXE");
    sys.platform.open = "adverb/c";
    EXPECT_THROW(run_zeb(sys.con), test::ProgramStarted);
    EXPECT_TRUE(find_text(sys.screen(), "Loading ADVERB..."));
    EXPECT_FALSE(find_text(sys.screen(), "Place Disk #2"));  // no disk to ask for
    EXPECT_TRUE(sys.clock.pauses.empty());                   // nor the menu's title
    EXPECT_EQ(sys.loader.opened_next, std::vector<std::string>{"adverb/c"});

    // No such lesson: the title and the main menu, as any start.
    FakeSystem wrong(FillForm::AboveBottomRow);
    wrong.platform.open = "FOO/B";
    EXPECT_THROW(run_zeb(wrong.con), test::ScriptExhausted);
    EXPECT_TRUE(find_text(wrong.screen(), "B.  Chapter 1"));
    EXPECT_TRUE(wrong.loader.opened_next.empty());
}

}  // namespace
}  // namespace zeb
