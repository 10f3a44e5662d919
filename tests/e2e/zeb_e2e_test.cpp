// ZEB in a real terminal: menus, program starts, exits and the terminal left behind.
#include <signal.h>
#include <unistd.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "tests/e2e/tmux_terminal.hpp"
#include "tests/support/screen_assert.hpp"

namespace zeb::test {
namespace {

namespace fs = std::filesystem;

// The prompt alone would not do, since the lesson tables show it too (see table_of); the Chapter 1
// line on row 16 tells the main menu from them.
bool main_menu_shown(const VideoMemory& v) {
    return v.row_text(23).find("Type the letter of your choice.") != std::string::npos &&
           v.row_text(16).find("B.  Chapter 1") != std::string::npos;
}

std::string zeb_in(const DriveTree& drives) { return drives.program('A', "ZEB.EXE").string(); }

// --clear-colours shows ZEB in the clear colours, and every program started after
// it, through exec, in them too; on a terminal of fewer colours the PC's stand.
TEST(ZebTerminal, ClearColoursReachEveryProgramStarted) {
    DriveTree drives;
    // With this option the helper reads the pane's colour numbers back by the clear colours, so
    // the checks below can name the same PC colours as the plain test does.
    TmuxTerminal::Options clear;
    clear.clear_colours = true;
    TmuxTerminal term(zeb_in(drives) + " --clear-colours", clear);
    ASSERT_TRUE(term.wait_for(main_menu_shown));
    VideoMemory menu = term.settled();
    EXPECT_TRUE(has_text(menu, 1, 16, "         B.  Chapter 1  -  Noun, Pronoun, and Adjective", BLUE, CYAN))
        << dump(menu);
    EXPECT_TRUE(has_text(menu, 23, 23, "letter ", RED, BLUE));
    term.type("b1");
    ASSERT_TRUE(term.wait_for_text("Table of Contents"));
    VideoMemory contents = term.settled();
    EXPECT_TRUE(has_text(contents, 29, 3, "Table of Contents", BLACK, LIGHTGRAY)) << dump(contents);
    EXPECT_TRUE(has_text(contents, 24, 6, "A    Page 1   -  Nouns defined", RED, LIGHTGRAY));
    term.type("j");  // NOUN starts ZEB again
    ASSERT_TRUE(term.wait_for(main_menu_shown));
    EXPECT_TRUE(has_text(term.settled(), 23, 23, "letter ", RED, BLUE));

    TmuxTerminal::Options eight;
    // Here clear_colours stays false although the flag is passed: the PC's colours are expected,
    // so the cells must be read back by the PC's numbers.
    eight.term = "screen";
    TmuxTerminal few(zeb_in(drives) + " --clear-colours", eight);
    ASSERT_TRUE(few.wait_for(main_menu_shown));
    EXPECT_TRUE(has_text(few.settled(), 23, 23, "letter ", RED, BLUE));
}

TEST(ZebTerminal, TitleMenusAndExitLeaveTheTerminalAsItWas) {
    DriveTree drives;
    TmuxTerminal term(zeb_in(drives));
    ASSERT_TRUE(term.wait_for_text("***************"));
    // Taken at once with screen(): settled() wants 300 ms without a change and could return the
    // menu that follows the title.
    VideoMemory title = term.screen();
    EXPECT_TRUE(has_text(title, 5, 4, "***************", GREEN, RED));
    EXPECT_TRUE(has_colours(title, 17, 6, YELLOW, RED));

    ASSERT_TRUE(term.wait_for(main_menu_shown));
    VideoMemory menu = term.settled();
    EXPECT_TRUE(has_text(menu, 1, 16, "         B.  Chapter 1  -  Noun, Pronoun, and Adjective", BLUE, CYAN));
    EXPECT_TRUE(is_blank(menu, 2, RED));
    EXPECT_TRUE(has_text(menu, 23, 23, "letter ", RED, BLUE));
    // "letter " at column 23 puts the start of the prompt at column 14; its 31 characters end at
    // column 44, and the cursor waits at 47.
    EXPECT_TRUE(cursor_at(menu, 47, 23));

    // Keys without a character, and keys the menu does not take, change nothing.
    for (const char* k : {"Down", "Up", "PageUp", "F1", "F8", "Escape", "Enter", "x"}) term.key(k);
    // Ignored keys give no new text to wait for, so the test waits for a quiet screen and then
    // compares the whole picture, cursor included.
    EXPECT_TRUE(same_picture(term.settled(), menu));

    term.type("b");
    ASSERT_TRUE(term.wait_for_text("RETURN TO MAIN MENU"));
    EXPECT_TRUE(has_text(term.settled(), 1, 16, "                 1.  Noun", WHITE, BLUE));
    term.type("9");
    ASSERT_TRUE(term.wait_for(main_menu_shown));
    // Many small updates end in the same picture as the first full paint.
    EXPECT_TRUE(same_picture(term.settled(), menu));

    term.type("D");
    auto status = term.wait_for_exit();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, 0);
    // Compared only after wait_for_exit, because the wrapper shell records the second set of modes
    // once the command has ended.
    EXPECT_EQ(term.stty_after(), term.stty_before());
    ASSERT_TRUE(term.wait_for_text("user shell screen"));
    // The banner alone could show beside leftovers of the menu; this checks that none of its
    // chapter lines remain.
    EXPECT_FALSE(find_text(term.screen(), "Chapter").has_value());
}

TEST(ZebTerminal, CtrlCAndSignalsRestoreTheTerminal) {
    struct Case {
        const char* name;
        // The signals go straight to the process, while Ctrl-C passes through the terminal as a
        // key, so both ways out are tried.
        int signal;  // 0: Ctrl-C typed
    };
    for (const Case& c : {Case{"Ctrl-C", 0}, Case{"SIGTERM", SIGTERM}, Case{"SIGHUP", SIGHUP}, Case{"SIGINT", SIGINT}}) {
        DriveTree drives;
        TmuxTerminal term(zeb_in(drives));
        ASSERT_TRUE(term.wait_for_text("***************")) << c.name;
        if (c.signal == 0) term.key("C-c");  // during the title pause
        else kill(term.program_pid(), c.signal);
        // Only the fact of an exit is required, not its number; what counts is the state of the
        // terminal checked next.
        ASSERT_TRUE(term.wait_for_exit().has_value()) << c.name;
        EXPECT_EQ(term.stty_after(), term.stty_before()) << c.name;
        EXPECT_TRUE(term.wait_for_text("user shell screen")) << c.name;
    }
}

// Every lesson of the second chapter from the main menu: its program starts (the
// last four after the second-disk prompt), shows its title and table, leads back
// to the main menu with row 25 as it left it, and its exit entry ends cleanly.
struct ChapterTwoLesson {
    const char* name;
    char digit;              // on the Chapter 2 menu
    bool second_disk;        // drive B: the disk prompt and R first
    const char* first_entry;  // the table's first row
    const char* menu_letter;  // the table's main-menu entry
    const char* exit_letter;  // the table's exit entry
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ChapterTwoLesson; a failing case is then printed by its name.
void PrintTo(const ChapterTwoLesson& lesson, std::ostream* os) { *os << lesson.name; }

// Holds nothing but the parameter: the test body builds its own drive tree and terminal for each
// lesson.
class ChapterTwo : public ::testing::TestWithParam<ChapterTwoLesson> {};

// The prompt alone would match the main menu as well, so the lesson's own first row is asked for
// too. Both are searched for on the whole screen, so the tables need not share a layout.
bool table_of(const VideoMemory& v, const char* first_entry) {
    return find_text(v, first_entry).has_value() &&
           find_text(v, "Type the letter of your choice.").has_value();
}

// Expects the main menu to be on its way, from a fresh start or from a lesson that led back. It
// must return void for the ASSERT macros, and a failed one ends this function, not the test that
// called it.
void start_from_menu(TmuxTerminal& term, const ChapterTwoLesson& lesson) {
    ASSERT_TRUE(term.wait_for(main_menu_shown)) << lesson.name;
    term.type("c");
    ASSERT_TRUE(term.wait_for_text("5.  Interjection")) << lesson.name;
    term.type(std::string(1, lesson.digit));
    if (lesson.second_disk) {
        // The R is held back until the prompt is up, so it answers the prompt and not the menu.
        ASSERT_TRUE(term.wait_for_text("Place Disk #2 in Drive 2 and then type R for READY."));
        term.type("r");
    }
    ASSERT_TRUE(term.wait_for([&](const VideoMemory& v) { return table_of(v, lesson.first_entry); },
                              std::chrono::seconds(20)))
        << lesson.name;
}

TEST_P(ChapterTwo, TheLessonStartsShowsItsTableAndLeadsBack) {
    const ChapterTwoLesson& lesson = GetParam();
    DriveTree drives;
    TmuxTerminal term(zeb_in(drives));
    start_from_menu(term, lesson);
    EXPECT_TRUE(is_blank(term.settled(), 25, RED)) << lesson.name;
    term.type(lesson.menu_letter);
    ASSERT_TRUE(term.wait_for_text("***************")) << lesson.name;
    ASSERT_TRUE(term.wait_for(main_menu_shown)) << lesson.name;
    // ZEB paints rows 1 to 24 only: row 25 keeps the BLUE of the lesson's loading screen.
    VideoMemory menu = term.settled();
    EXPECT_TRUE(is_blank(menu, 25, BLUE)) << lesson.name;
    EXPECT_TRUE(is_blank(menu, 1, RED)) << lesson.name;

    // The second round starts from a menu that a lesson brought up, not the shell, so the exit
    // below comes at the end of a chain of programs.
    start_from_menu(term, lesson);
    term.type(lesson.exit_letter);
    // An empty optional is unequal to 0, so a program that never ends fails here just as a wrong
    // status does.
    ASSERT_EQ(term.wait_for_exit(), 0) << lesson.name;
    EXPECT_EQ(term.stty_after(), term.stty_before()) << lesson.name;
}

// GoogleTest takes only letters, digits and underscores here and wants each name once, so the
// lesson names must keep to that.
std::string lesson_name(const ::testing::TestParamInfo<ChapterTwoLesson>& info) {
    return info.param.name;
}

// Verb alone starts without the second disk, and Interjection's menu and exit letters come one
// earlier than the others'.
INSTANTIATE_TEST_SUITE_P(
    ZebTerminal, ChapterTwo,
    ::testing::Values(ChapterTwoLesson{"Verb", '1', false, "Page 23  -  Verbs defined", "j", "k"},
                      ChapterTwoLesson{"Adverb", '2', true, "Page 31  -  Adverbs defined", "j", "k"},
                      ChapterTwoLesson{"Preposition", '3', true, "Page 39  -  Prepositions defined", "j", "k"},
                      ChapterTwoLesson{"Conjunction", '4', true, "Page 47  -  Conjunctions defined", "j", "k"},
                      ChapterTwoLesson{"Interjection", '5', true, "Page 55  -  Interjections defined", "i", "j"}),
    lesson_name);

TEST(ZebTerminal, FailedStartsReportTheSystemsReason) {
    DriveTree drives;
    fs::remove(drives.program('A', "VERB.EXE"));
    // ADVERB.EXE still exists but on the wrong drive, so choosing it must fail as if it were
    // missing. The copy made from drive A below relies on this move.
    fs::rename(drives.program('B', "ADVERB.EXE"), drives.program('A', "ADVERB.EXE"));
    { std::ofstream(drives.program('B', "CONJUNCT.EXE")) << "this is not a program\n"; }
    // The execute bit is set on a text file, so the start gets past the permission check and fails
    // on the contents: "Exec format error".
    fs::permissions(drives.program('B', "CONJUNCT.EXE"), fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    // The reverse case: a real program without the execute bit, which gives "Permission denied".
    fs::permissions(drives.program('B', "INTERJEC.EXE"), fs::perms::owner_read | fs::perms::owner_write);
    // A program of the right name elsewhere is never used.
    fs::copy_file(drives.program('A', "ADVERB.EXE"), drives.root() / "VERB.EXE");
    fs::copy_file(drives.program('B', "PREPOSIT.EXE"), drives.program('B', "VERB.EXE"));
    TmuxTerminal::Options options;
    // Starting in the folder that holds the stray VERB.EXE would expose a search of the current
    // folder.
    options.cwd = drives.root().string();
    TmuxTerminal term(zeb_in(drives), options);
    ASSERT_TRUE(term.wait_for(main_menu_shown));
    term.type("C1");
    ASSERT_TRUE(term.wait_for_text("VERB: No such file or directory"));
    VideoMemory s = term.settled();
    EXPECT_TRUE(has_text(s, 35, 12, "Loading VERB...", GREEN, BLUE));
    EXPECT_TRUE(has_text(s, 1, 13, "VERB: No such file or directory", GREEN, BLUE));
    // Typed on the screen that reports the failure: 2 picks the next lesson and R answers its disk
    // prompt, which shows that a failed start leaves the menu working.
    term.type("2R");
    ASSERT_TRUE(term.wait_for_text("ADVERB: No such file or directory"));
    term.type("4r");
    ASSERT_TRUE(term.wait_for_text("CONJUNCT: Exec format error"));
    term.type("5r");
    ASSERT_TRUE(term.wait_for_text("INTERJEC: Permission denied"));
    EXPECT_TRUE(has_text(term.settled(), 15, 6, "Place Disk #2 in Drive 2 and then type R for READY.", GREEN, BLUE));
    term.type("9");
    ASSERT_TRUE(term.wait_for(main_menu_shown));
}

TEST(ZebTerminal, ALessonGetsItsNameAloneFromTheExactPath) {
    DriveTree drives;
    // The probe stands in for the lesson and writes what it was started with to the file named in
    // ARGV_PROBE_OUT.
    fs::copy_file(ZEB_ARGV_PROBE, drives.program('A', "NOUN.EXE"), fs::copy_options::overwrite_existing);
    fs::path out = drives.root() / "probe.txt";
    TmuxTerminal::Options options;
    options.env = {"ARGV_PROBE_OUT=" + out.string()};
    TmuxTerminal term(zeb_in(drives), options);
    ASSERT_TRUE(term.wait_for(main_menu_shown));
    term.type("B1");
    // The file is read only after the exit, when the probe has finished writing it.
    ASSERT_EQ(term.wait_for_exit(), 0);
    std::ifstream in(out);
    std::stringstream got;
    got << in.rdbuf();
    // argc=1 and a bare NOUN.EXE: the program gets its name without the drive's path and no
    // further arguments.
    EXPECT_EQ(got.str(), "argc=1\nNOUN.EXE\nscreen=handed over\n");
}

TEST(ZebTerminal, AKeyTypedDuringTheTitleIsTheFirstKeyTheMenuReads) {
    DriveTree drives;
    TmuxTerminal term(zeb_in(drives));
    ASSERT_TRUE(term.wait_for_text("***************"));
    // Sent without waiting for the menu; if the title threw away pending keys, the chapter menu
    // would never come and the next wait would time out.
    term.type("b");
    ASSERT_TRUE(term.wait_for_text("RETURN TO MAIN MENU"));
    EXPECT_TRUE(has_text(term.settled(), 1, 16, "                 1.  Noun", WHITE, BLUE));
}

TEST(ZebTerminal, ALostTerminalEndsTheProgram) {
    DriveTree drives;
    int pid = 0;
    {
        TmuxTerminal term(zeb_in(drives));
        ASSERT_TRUE(term.wait_for(main_menu_shown));
        // Must be asked for while the terminal still exists; the number outlives it.
        pid = term.program_pid();
        ASSERT_GT(pid, 0);
    }  // the terminal closes under the program
    bool gone = false;
    for (int i = 0; i < 250 && !gone; ++i) {
        // Signal 0 delivers nothing and only tests whether the process exists. With 250 tries 20
        // ms apart, the program has about 5 seconds to go.
        gone = kill(pid, 0) != 0;
        if (!gone) usleep(20000);
    }
    EXPECT_TRUE(gone);
}

TEST(ZebTerminal, WithoutATerminalItSaysSoAndEnds) {
    DriveTree drives;
    // All three standard streams lead away from the terminal, and the message is caught in a file
    // that goes with the drive tree.
    std::string cmd = zeb_in(drives) + " </dev/null >/dev/null 2>" + (drives.root() / "err").string();
    EXPECT_NE(std::system(cmd.c_str()), 0);
    std::ifstream in(drives.root() / "err");
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "This tutorial needs a terminal to run in.");
}

TEST(ZebTerminal, ASmallTerminalShowsANoticeAndActsOnNoKey) {
    DriveTree drives;
    TmuxTerminal term(zeb_in(drives));
    ASSERT_TRUE(term.wait_for(main_menu_shown));
    VideoMemory menu = term.settled();
    term.resize(70, 20);
    ASSERT_TRUE(term.wait_for_text("at least 80 columns by 24 rows"));
    term.type("B");  // not acted on while the notice shows
    // Gives the program time to take the B while the notice is up; enlarged at once, the menu
    // might read it as a choice.
    term.settled();
    term.resize(80, 25);
    ASSERT_TRUE(term.wait_for(main_menu_shown));
    EXPECT_TRUE(same_picture(term.settled(), menu));
    // The menu must still take keys after the notice, and d ends the program normally.
    term.type("d");
    ASSERT_EQ(term.wait_for_exit(), 0);
}

// A terminal that cannot be made larger must not hold the student in the program.
TEST(ZebTerminal, CtrlCEndsTheProgramWhileTheNoticeShows) {
    DriveTree drives;
    TmuxTerminal::Options small;
    // Small from the start, so the notice comes up without a resize and before any menu was shown.
    small.columns = 70;
    small.rows = 20;
    TmuxTerminal term(zeb_in(drives), small);
    ASSERT_TRUE(term.wait_for_text("at least 80 columns by 24 rows"));
    term.key("C-c");
    ASSERT_TRUE(term.wait_for_exit().has_value());
    EXPECT_EQ(term.stty_after(), term.stty_before());
    EXPECT_TRUE(term.wait_for_text("user shell screen"));
}

}  // namespace
}  // namespace zeb::test
