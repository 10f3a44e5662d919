/*
 * Drives the title, menus and lesson starts with scripted keys on a fake system and checks the
 * text and colors left on screen. The menu loop has no normal return, so a run of it ends in an
 * exception: ScriptExhausted when the keys run out while it still waits, ProgramExited on an exit,
 * ProgramStarted when a lesson takes over. Afterwards the same FakeSystem shows the screen, the
 * pauses and the attempted starts. Tests that need another run build a new FakeSystem, so no keys
 * or screen contents carry over.
 */
#include "menu/main_menu.hpp"

#include <gtest/gtest.h>

#include "screen/helpers.hpp"
#include "tests/support/fake_platform.hpp"
#include "tests/support/screen_assert.hpp"

namespace zeb {
namespace {

using test::FakeSystem;
using test::has_text;
using test::is_blank;
using test::ProgramExited;
using test::ProgramStarted;
using test::ScriptExhausted;

struct Zeb : ::testing::Test {
    // The same fill form as in main, so row 25 lies outside the fills here too.
    FakeSystem sys{FillForm::AboveBottomRow};
    const VideoMemory& screen() const { return sys.screen(); }
    // Runs ZEB until the script runs out.
    void run() { EXPECT_THROW(main_menu(sys.con), ScriptExhausted); }
};

// Samples the block letters by their first and last rows and checks the other rows down to 24.
// Tests that come back from a chapter menu or a lesson screen use it as well, since leftovers on
// those rows would make it fail.
void expect_main_menu(const VideoMemory& s) {
    for (int row : {1, 2, 3, 11, 12, 13}) EXPECT_TRUE(is_blank(s, row, RED)) << row;
    EXPECT_TRUE(has_text(s, 1, 4, "              **       **     ********     **     **     **     ** ", YELLOW, RED));
    EXPECT_TRUE(has_text(s, 1, 10, "              **       **     ********     **     **     ********* ", YELLOW, RED));
    for (int row : {14, 15, 20, 21}) EXPECT_TRUE(is_blank(s, row, CYAN)) << row;
    EXPECT_TRUE(has_text(s, 1, 16, "         B.  Chapter 1  -  Noun, Pronoun, and Adjective", BLUE, CYAN));
    EXPECT_TRUE(has_text(s, 1, 17, "         C.  Chapter 2  -  Verb , Adverb, Preposition,", BLUE, CYAN));
    EXPECT_TRUE(has_text(s, 1, 18, "                           Conjunction, and Interjection", BLUE, CYAN));
    EXPECT_TRUE(has_text(s, 1, 19, "         D.  EXIT       -  Return to DOS", BLUE, CYAN));
    EXPECT_TRUE(test::has_background(s, 19, CYAN));
    EXPECT_TRUE(is_blank(s, 22, BLUE));
    EXPECT_TRUE(is_blank(s, 24, BLUE));
    EXPECT_TRUE(has_text(s, 1, 23, "             Type the ", GREEN, BLUE));
    // The columns follow from the text lengths: 13 blanks and 9 characters end at column 22,
    // "letter " takes 23 to 29, and 17 more characters from 30 leave the cursor on 47.
    EXPECT_TRUE(has_text(s, 23, 23, "letter ", RED, BLUE));
    EXPECT_TRUE(has_text(s, 30, 23, "of your choice.  ", GREEN, BLUE));
    EXPECT_TRUE(test::cursor_at(s, 47, 23));
}

TEST_F(Zeb, TitleThenMainMenuAndAKeyTypedDuringThePauseIsReadByTheMenu) {
    // The key is queued before the title appears. One key read and a normal exit show that the
    // title neither consumed nor dropped it.
    sys.keyboard.type("d");
    EXPECT_THROW(run_zeb(sys.con), ProgramExited);
    EXPECT_EQ(sys.clock.pauses, std::vector<unsigned>{6000});
    EXPECT_EQ(sys.keyboard.keys_read(), 1);
}

TEST_F(Zeb, TitleScreenGeometry) {
    show_title(sys.con, kMenuTitle);
    const VideoMemory& s = screen();
    // A screen reader gets the words of the block letters, the cross with the first.
    using test::Caption;
    EXPECT_EQ(sys.display.captions, (std::vector<Caption>{{2, 12, "ORVANEL"}, {16, 22, "MAROK"}}));
    for (const Caption& c : sys.display.captions) EXPECT_TRUE(test::is_picture(s, c.top, c.bottom)) << c.words;
    EXPECT_TRUE(has_text(s, 12, 2, "*", GREEN, RED));
    EXPECT_TRUE(has_text(s, 12, 3, "*", GREEN, RED));
    // The crossbar covers columns 4 to 18 on row 5 and meets the upright, which stands in column
    // 12 from row 2 down to row 12.
    EXPECT_TRUE(has_text(s, 5, 4, "***************", GREEN, RED));
    for (int row = 5; row <= 12; ++row) EXPECT_TRUE(has_text(s, 12, row, "*", GREEN, RED)) << row;
    EXPECT_TRUE(has_text(s, 16, 6, " **** ", YELLOW, RED));   // O of ORVANEL
    EXPECT_TRUE(has_text(s, 25, 16, "*    *", YELLOW, RED));   // M of MAROK
    // Eleven blanks before the star show that nothing else stands to the left of the upright's
    // foot.
    EXPECT_EQ(test::trimmed_row(s, 12).substr(0, 12), "           *");
    for (int row : {1, 13, 14, 15, 23, 24}) EXPECT_TRUE(is_blank(s, row, RED)) << row;
    EXPECT_EQ(sys.clock.pauses, std::vector<unsigned>{6000});
}

// The K that ends MAROK, each of its seven rows whole, with the blanks around it.
TEST_F(Zeb, TitlesKIsAWholeSevenRowLetter) {
    show_title(sys.con, kMenuTitle);
    const char* k[] = {"**  **", "** ** ", "****  ", "***   ", "****  ", "** ** ", "**  **"};
    for (int r = 0; r < 7; ++r) {
        SCOPED_TRACE(r);
        // Three blanks take columns 58 to 60 and the letter 61 to 66, so the blank check that
        // follows starts at 67.
        EXPECT_TRUE(has_text(screen(), 58, 16 + r, std::string("   ") + k[r], YELLOW, RED)) << test::dump(screen());
        EXPECT_TRUE(is_blank(screen(), 16 + r, RED, 67));
    }
}

// The M that begins MENU, seven rows, each whole from column 15.
TEST_F(Zeb, MenusMIsAWholeSevenRowLetter) {
    // No menu choice, so the script ends with the first painting still on screen.
    sys.keyboard.type("x");
    run();
    const char* m[] = {"**       **", "***     ***", "** *   * **", "**  * *  **",
                       "**   *   **", "**       **", "**       **"};
    for (int r = 0; r < 7; ++r) {
        SCOPED_TRACE(r);
        EXPECT_TRUE(is_blank(screen(), 4 + r, RED, 1, 14));
        // The letter is 11 wide and fills columns 15 to 25; the five blanks after it reach column
        // 30, just before the E.
        EXPECT_TRUE(has_text(screen(), 15, 4 + r, std::string(m[r]) + "     ", YELLOW, RED)) << test::dump(screen());
    }
}

TEST_F(Zeb, MainMenuRowByRowAndOtherKeysChangeNothing) {
    // None of these is B, C or D, including the digit 1, which counts only inside a chapter menu.
    // If one were taken as a choice, the screen or the exception would differ.
    sys.keyboard.type("xA1 \r\x1b").special(keys::scan::Down).special(keys::scan::F1);
    run();
    expect_main_menu(screen());
    // Each painting of the menu names its block letters.
    ASSERT_FALSE(sys.display.captions.empty());
    // The check for an empty list comes first because this loop would pass without testing
    // anything if no caption had been recorded.
    for (const test::Caption& c : sys.display.captions) {
        EXPECT_EQ(c, (test::Caption{4, 10, "MENU"}));
        EXPECT_TRUE(test::is_picture(screen(), c.top, c.bottom));
    }
}

// Starts from a screen whose row 25 is already blue. The title and the main menu both fill with
// red, so a fill that reached the bottom row would change it.
TEST_F(Zeb, FillLeavesRow25AsTheLessonLeftIt) {
    VideoMemory left;
    for (int c = 1; c <= 80; ++c) left.at(c, 25) = Cell{' ', make_attribute(WHITE, BLUE)};
    left.set_cursor(1, 25);
    FakeSystem zeb(FillForm::AboveBottomRow, left);
    zeb.keyboard.type("q");
    EXPECT_THROW(run_zeb(zeb.con), ScriptExhausted);
    EXPECT_TRUE(is_blank(zeb.screen(), 25, BLUE));
}

TEST_F(Zeb, DExitsBlueWithTheCursorOnRow25) {
    sys.keyboard.type("D");
    // The try block gives access to the exit status. A different exception, such as
    // ScriptExhausted, is not caught here and fails the test.
    try {
        main_menu(sys.con);
    } catch (const ProgramExited& e) {
        EXPECT_EQ(e.status, 0);
    }
    // These rows were red, cyan and blue under the main menu, so an even blue shows that the exit
    // cleared them.
    for (int row = 1; row <= 24; ++row) EXPECT_TRUE(is_blank(screen(), row, BLUE)) << row;
    EXPECT_TRUE(test::cursor_at(screen(), 1, 25));
    EXPECT_EQ(foreground_of(sys.con.attribute()), WHITE);
}

TEST_F(Zeb, ChapterOneMenu) {
    // After b opens the menu, the rest must be ignored: chapter 1 has no lessons 4 to 8, and M
    // means something only at the disk prompt.
    sys.keyboard.type("b45678xM");
    run();
    const VideoMemory& s = screen();
    EXPECT_TRUE(has_text(s, 1, 4, "              **       **", YELLOW, RED));  // MENU stays
    EXPECT_TRUE(is_blank(s, 11, RED));
    EXPECT_TRUE(is_blank(s, 12, MAGENTA));
    // Rows 13 to 15 lie above the list, 21 and 22 between it and the prompt, and 24 below.
    for (int row : {13, 14, 15, 21, 22, 24}) EXPECT_TRUE(is_blank(s, row, BLUE)) << row;
    EXPECT_TRUE(has_text(s, 1, 16, "                 1.  Noun", WHITE, BLUE));
    EXPECT_TRUE(has_text(s, 1, 17, "                 2.  Pronoun", WHITE, BLUE));
    EXPECT_TRUE(has_text(s, 1, 18, "                 3.  Adjective", WHITE, BLUE));
    EXPECT_TRUE(has_text(s, 1, 19, "                 9.  RETURN TO MAIN MENU", WHITE, BLUE));
    EXPECT_TRUE(has_text(s, 1, 20, "                 0.  Exit  -  Return to DOS", WHITE, BLUE));
    EXPECT_TRUE(has_text(s, 1, 23, "                 Type the ", GREEN, BLUE));
    EXPECT_TRUE(has_text(s, 27, 23, "number ", RED, BLUE));
    EXPECT_TRUE(has_text(s, 34, 23, "of the part of speech that you want to study.  ", GREEN, BLUE));
    // The prompt fills row 23 to column 80, so the cursor waits at the start of row 24.
    EXPECT_TRUE(test::cursor_at(s, 1, 24));
}

TEST_F(Zeb, ChapterTwoMenuAndNineRepaintsTheMainMenu) {
    sys.keyboard.type("C");
    run();
    const VideoMemory& s = screen();
    // The list begins two rows higher than in chapter 1, so that its two extra lessons still leave
    // 9 and 0 on rows 19 and 20.
    EXPECT_TRUE(has_text(s, 1, 14, "                 1.  Verb", WHITE, BLUE));
    EXPECT_TRUE(has_text(s, 1, 18, "                 5.  Interjection", WHITE, BLUE));
    EXPECT_TRUE(has_text(s, 1, 19, "                 9.  RETURN TO MAIN MENU", WHITE, BLUE));
    EXPECT_TRUE(has_text(s, 1, 20, "                 0.  Exit  -  Return to DOS", WHITE, BLUE));
    EXPECT_TRUE(has_text(s, 1, 23, "                 Type the ", GREEN, BLUE));

    FakeSystem again{FillForm::AboveBottomRow};
    // The 9 must bring back the whole main menu, including the rows from 12 down that the chapter
    // menu had painted over.
    again.keyboard.type("c9");
    EXPECT_THROW(main_menu(again.con), ScriptExhausted);
    expect_main_menu(again.screen());
    EXPECT_TRUE(again.loader.starts.empty());
    EXPECT_EQ(again.clock.pauses.size(), 0u);  // no title on the way back
}

TEST_F(Zeb, ZeroExitsFromEitherChapterMenu) {
    for (const char* keys : {"B0", "c0"}) {
        FakeSystem z{FillForm::AboveBottomRow};
        z.keyboard.type(keys);
        EXPECT_THROW(main_menu(z.con), ProgramExited) << keys;
        // Row 1 is still red while a chapter menu is shown, so blue here can come only from the
        // exit.
        EXPECT_TRUE(is_blank(z.screen(), 1, BLUE));
    }
}

// Every lesson on drive B asks for the second disk first and starts only on R;
// the others start at once.
TEST_F(Zeb, EveryLaunchStartsItsExactPathAndName) {
    struct Case {
        const char* keys;  // up to the start, the disk prompt's R included
        const char* path;
        const char* name;
        const char* loading;
        int column;
        bool disk_prompt;
    };
    // One case for each entry of kLaunchTable, with the strings written out again so that a slip
    // in the table is caught. The loading text and the file name can differ, as with PREPOSITION
    // and PREPOSIT. Upper and lower case letters are mixed to cover both.
    for (const Case& c : {Case{"B1", "A:\\NOUN.EXE", "NOUN.EXE", "Loading NOUN...", 35, false},
                          Case{"b2", "A:\\PRONOUN.EXE", "PRONOUN.EXE", "Loading PRONOUN...", 35, false},
                          Case{"B3", "A:\\ADJECTIVE.EXE", "ADJECTIVE.EXE", "Loading ADJECTIVE...", 35, false},
                          Case{"C1", "A:\\VERB.EXE", "VERB.EXE", "Loading VERB...", 35, false},
                          Case{"C2R", "B:\\ADVERB.EXE", "ADVERB.EXE", "Loading ADVERB...", 15, true},
                          Case{"c3r", "B:\\PREPOSIT.EXE", "PREPOSIT.EXE", "Loading PREPOSITION...", 15, true},
                          Case{"C4R", "B:\\CONJUNCT.EXE", "CONJUNCT.EXE", "Loading CONJUNCTION...", 15, true},
                          Case{"C5R", "B:\\INTERJEC.EXE", "INTERJEC.EXE", "Loading INTERJECTION...", 15, true}}) {
        SCOPED_TRACE(c.keys);
        FakeSystem z{FillForm::AboveBottomRow};
        // Only an installed path can start; without this the loader would report a missing file
        // and the menu would wait for more keys.
        z.loader.install(c.path);
        z.keyboard.type(c.keys);
        try {
            main_menu(z.con);
            ADD_FAILURE() << "no start for " << c.keys;
        } catch (const ProgramStarted& started) {
            EXPECT_EQ(started.path, c.path);
            EXPECT_EQ(started.name, c.name);
        }
        // The screen as the started program receives it. The loading text ends in a newline, so
        // the cursor has moved from row 12 to the start of row 13.
        const VideoMemory& left = z.loader.handed_over;
        EXPECT_TRUE(has_text(left, c.column, 12, c.loading, GREEN, BLUE));
        EXPECT_TRUE(test::cursor_at(left, 1, 13));
        if (c.disk_prompt) {
            EXPECT_TRUE(has_text(left, 15, 6, "Place Disk #2 in Drive 2 and then type R for READY.", GREEN, BLUE));
            EXPECT_TRUE(has_text(left, 15, 8, "Or type M to go back to MAIN MENU.", GREEN, BLUE));
            // Without the R nothing starts.
            FakeSystem waiting{FillForm::AboveBottomRow};
            waiting.loader.install(c.path);
            // Keeps the first two keys, so "C2R" becomes "C2" and the run stops at the disk
            // prompt.
            waiting.keyboard.type(std::string(c.keys, 2));
            EXPECT_THROW(main_menu(waiting.con), ScriptExhausted);
            EXPECT_TRUE(waiting.loader.starts.empty());
            EXPECT_TRUE(has_text(waiting.screen(), 15, 6, "Place Disk #2 in Drive 2"));
        } else {
            // Without a disk prompt nothing is written above the loading text, and the menu that
            // stood there has been cleared.
            for (int row = 1; row <= 11; ++row) EXPECT_TRUE(is_blank(left, row, BLUE)) << row;
        }
    }
}

TEST_F(Zeb, AFailedStartIsReportedOnRow13AndTheMenuKeysActOn) {
    // Nothing is installed in this fake system, so the start fails and control comes back to the
    // chapter menu's key loop.
    sys.keyboard.type("B1");
    run();
    const VideoMemory& s = screen();
    EXPECT_TRUE(has_text(s, 35, 12, "Loading NOUN...", GREEN, BLUE));
    EXPECT_TRUE(has_text(s, 1, 13, "NOUN: No such file or directory", GREEN, BLUE));
    for (int row : {1, 11, 14, 16, 24}) EXPECT_TRUE(is_blank(s, row, BLUE)) << row;
    // The report ends its line, which moves the cursor on from row 13.
    EXPECT_TRUE(test::cursor_at(s, 1, 14));

    FakeSystem z{FillForm::AboveBottomRow};
    z.loader.fail("A:\\PRONOUN.EXE", "Permission denied");
    // After the failed start, x and 4 are ignored because chapter 1 has no fourth lesson, and 9
    // still returns. The single recorded start shows that neither of them launched anything.
    z.keyboard.type("B2x4").type("9");
    EXPECT_THROW(main_menu(z.con), ScriptExhausted);
    expect_main_menu(z.screen());
    EXPECT_EQ(z.loader.starts.size(), 1u);
}

TEST_F(Zeb, TheSameDigitTriesAgainFromAClearScreen) {
    // The first 1 fails and the second is read by the same chapter menu. Its loading text goes to
    // row 12 again, so the new report lands on row 13 and does not add a line on row 14.
    sys.keyboard.type("B11");
    run();
    EXPECT_EQ(sys.loader.starts.size(), 2u);
    EXPECT_TRUE(has_text(screen(), 1, 13, "NOUN: No such file or directory"));
    EXPECT_TRUE(is_blank(screen(), 14, BLUE));
}

TEST_F(Zeb, SecondDiskPrompt) {
    // M goes back to the main menu without a start.
    sys.keyboard.type("C3xm");
    run();
    expect_main_menu(screen());
    EXPECT_TRUE(sys.loader.starts.empty());

    // R with nothing on drive B: the prompt, the loading line and the report stay.
    FakeSystem z{FillForm::AboveBottomRow};
    // R passes the prompt, but the start fails. start_lesson clears the screen before the prompt
    // and not again, so all three texts remain together. The report uses the entry's short label,
    // while the loading line has the full word.
    z.keyboard.type("C3R");
    EXPECT_THROW(main_menu(z.con), ScriptExhausted);
    const VideoMemory& s = z.screen();
    EXPECT_TRUE(has_text(s, 15, 6, "Place Disk #2 in Drive 2 and then type R for READY.", GREEN, BLUE));
    EXPECT_TRUE(has_text(s, 15, 8, "Or type M to go back to MAIN MENU.", GREEN, BLUE));
    EXPECT_TRUE(has_text(s, 15, 12, "Loading PREPOSITION...", GREEN, BLUE));
    EXPECT_TRUE(has_text(s, 1, 13, "PREPOSIT: No such file or directory", GREEN, BLUE));
}

}  // namespace
}  // namespace zeb
