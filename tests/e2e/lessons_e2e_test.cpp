// The lesson programs in a real terminal: starting ZEB, ending, printing, installing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <signal.h>
#include <unistd.h>

#include "tests/e2e/tmux_terminal.hpp"
#include "tests/support/screen_assert.hpp"

namespace zeb::test {
namespace {

namespace fs = std::filesystem;

bool table_shown(const VideoMemory& v) {
    return v.row_text(22).find("Type the letter of your choice.") != std::string::npos &&
           (v.row_text(3) + v.row_text(4)).find("Table of Contents") != std::string::npos;
}

bool zeb_menu_shown(const VideoMemory& v) {
    return v.row_text(23).find("Type the letter of your choice.") != std::string::npos &&
           v.row_text(16).find("B.  Chapter 1") != std::string::npos;
}

std::string read_all(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(LessonTerminal, TheMainMenuEntryStartsZebWhichKeepsTheLessonsRow25) {
    DriveTree drives;
    TmuxTerminal term(drives.program('A', "NOUN.EXE").string());
    ASSERT_TRUE(term.wait_for(table_shown));
    VideoMemory table = term.settled();
    EXPECT_TRUE(has_text(table, 24, 6, "A    Page 1   -  Nouns defined", RED, LIGHTGRAY));
    term.type("j");
    ASSERT_TRUE(term.wait_for(zeb_menu_shown));
    VideoMemory menu = term.settled();
    EXPECT_TRUE(is_blank(menu, 25, BLUE));
    term.type("D");
    ASSERT_EQ(term.wait_for_exit(), 0);
    EXPECT_EQ(term.stty_after(), term.stty_before());
}

TEST(LessonTerminal, WithoutZebTheLessonEndsAndLeavesTheReasonOnTheTerminal) {
    DriveTree drives;
    fs::remove(drives.program('A', "ZEB.EXE"));
    for (const char* lesson : {"PRONOUN.EXE", "ADJECTIVE.EXE"}) {
        TmuxTerminal term(drives.program('A', lesson).string());
        ASSERT_TRUE(term.wait_for(table_shown)) << lesson;
        term.type("i");  // MAIN MENU in these two lessons
        ASSERT_EQ(term.wait_for_exit(), 0) << lesson;
        EXPECT_EQ(term.stty_after(), term.stty_before());
        const char* expected = std::string(lesson) == "PRONOUN.EXE" ? "ZEB: No such file or directory"
                                                                     : "MENU: No such file or directory";
        EXPECT_TRUE(term.wait_for_text(expected)) << lesson;
        EXPECT_TRUE(term.wait_for_text("user shell screen")) << lesson;
    }
}

// Types the ten sentences of the noun lesson's rewriting exercise and lists them.
void rewrite_ten(TmuxTerminal& term) {
    ASSERT_TRUE(term.wait_for(table_shown));
    term.type("f");
    ASSERT_TRUE(term.wait_for_text("Type N for NEXT screen."));
    term.type("n");
    for (int k = 1; k <= 10; ++k) {
        if (k != 4) term.type("Sentence number " + std::to_string(k) + " by Anna Lee.");
        term.key("Enter");
    }
    ASSERT_TRUE(term.wait_for_text("Type Z for a list of your sentence."));
    term.type("z");
    ASSERT_TRUE(term.wait_for_text("To return to INDEX, type I."));
}

// A stand-in spooler in a folder of its own: each printout becomes a file
// job.<pid> once the spooler has taken it all, after `delay` (sleep's form). It
// also talks, as real ones do.
fs::path stand_in_spooler(const DriveTree& drives, const std::string& delay = "0") {
    fs::path spool = drives.root() / "spool";
    fs::create_directories(spool);
    {
        std::ofstream lp(spool / "lp");
        lp << "#!/bin/sh\n/bin/cat > " << spool.string() << "/tmp.$$\nsleep " << delay
           << "\necho request id is printer-1\necho warning >&2\n"
           << "exec /bin/mv " << spool.string() << "/tmp.$$ " << spool.string() << "/job.$$\n";
    }
    fs::permissions(spool / "lp", fs::perms::owner_all);
    return spool;
}

// The printouts in the spool, once there are `wanted` of them (or after 5 s).
std::vector<fs::path> printouts(const fs::path& spool, std::size_t wanted) {
    std::vector<fs::path> found;
    for (int i = 0; i < 250 && (i == 0 || found.size() < wanted); ++i) {
        if (i > 0) usleep(20000);
        found.clear();
        for (const auto& f : fs::directory_iterator(spool))
            if (f.path().filename().string().rfind("job.", 0) == 0) found.push_back(f.path());
    }
    return found;
}

TEST(LessonTerminal, PrintingSendsTheListingToTheSpooler) {
    DriveTree drives;
    const fs::path spool = stand_in_spooler(drives);
    TmuxTerminal::Options options;
    options.env = {"PATH=" + spool.string() + ":/usr/bin:/bin"};
    TmuxTerminal term(drives.program('A', "NOUN.EXE").string(), options);
    rewrite_ten(term);
    VideoMemory listing = term.settled();
    EXPECT_TRUE(has_text(listing, 4, 5, "1.  Sentence number 1 by Anna Lee.", WHITE, BLUE));
    EXPECT_TRUE(has_text(listing, 3, 14, "10.  Sentence number 10 by Anna Lee.", WHITE, BLUE));
    std::string expected = "  1.  Sentence number 1 by Anna Lee.";
    for (int k = 2; k <= 10; ++k)
        expected += "\r\n " + std::string(k < 10 ? " " : "") + std::to_string(k) + ".  " +
                    (k == 4 ? std::string() : "Sentence number " + std::to_string(k) + " by Anna Lee.");
    expected += "\r\n \r\n ";
    // Each P is a printout of its own, once the student has let go of the last
    // (a student's next P comes a while after the first).
    term.type("p");
    ASSERT_EQ(printouts(spool, 1).size(), 1u);
    usleep(1000000);
    term.type("P");
    ASSERT_EQ(printouts(spool, 2).size(), 2u);
    usleep(1000000);
    // A paste of P's is one request: one printout, not one for each.
    term.paste(std::string(2000, 'P'));
    ASSERT_EQ(printouts(spool, 3).size(), 3u);
    usleep(1000000);
    EXPECT_EQ(printouts(spool, 0).size(), 3u);
    for (const fs::path& job : printouts(spool, 3)) EXPECT_EQ(read_all(job), expected) << job;
    // Nothing the spooler printed reaches the screen.
    EXPECT_TRUE(same_picture(term.settled(), listing));
    term.type("n");
    ASSERT_TRUE(term.wait_for_text("To continue, type N.  To return the INDEX, type I."));
}

// A held P: the key repeats 30 times a second for three seconds. With a quick
// spooler and with one that takes a while, that is one printout; two presses
// 400 ms apart are two, and so are two with another key between them.
TEST(LessonTerminal, AHeldPPrintsOnceAndEachPressPrints) {
    for (const std::string delay : {"0", "0.05"}) {
        DriveTree drives;
        const fs::path spool = stand_in_spooler(drives, delay);
        TmuxTerminal::Options options;
        options.env = {"PATH=" + spool.string() + ":/usr/bin:/bin"};
        TmuxTerminal term(drives.program('A', "NOUN.EXE").string(), options);
        rewrite_ten(term);
        term.settled();
        for (int repeat = 0; repeat < 90; ++repeat) {
            term.type("P");
            usleep(33000);
        }
        usleep(1500000);
        EXPECT_EQ(printouts(spool, 0).size(), 1u) << "spooler taking " << delay << " s";
        term.type("p");
        usleep(400000);
        term.type("p");
        ASSERT_EQ(printouts(spool, 3).size(), 3u) << "spooler taking " << delay << " s";
        usleep(1500000);
        for (const char* key : {"p", "x", "p"}) {
            term.type(key);
            usleep(200000);  // as fast as a student types
        }
        ASSERT_EQ(printouts(spool, 5).size(), 5u) << "spooler taking " << delay << " s";
        usleep(1500000);
        EXPECT_EQ(printouts(spool, 0).size(), 5u) << "spooler taking " << delay << " s";
        term.type("n");
        ASSERT_TRUE(term.wait_for_text("To continue, type N.  To return the INDEX, type I."));
    }
}

TEST(LessonTerminal, WithoutASpoolerPrintingDoesNothingVisible) {
    DriveTree drives;
    TmuxTerminal::Options options;
    options.env = {"PATH=" + (drives.root() / "empty").string()};
    TmuxTerminal term(drives.program('A', "NOUN.EXE").string(), options);
    rewrite_ten(term);
    VideoMemory listing = term.settled();
    term.type("p");
    EXPECT_TRUE(same_picture(term.settled(), listing));
    term.type("N");  // on to the review page, as after a printout
    ASSERT_TRUE(term.wait_for_text("To continue, type N.  To return the INDEX, type I."));
}

TEST(LessonTerminal, AnInstalledZebRunsFromAnyFolder) {
    fs::path prefix = fs::temp_directory_path() / ("zeb-install-" + std::to_string(getpid()));
    fs::remove_all(prefix);
    std::string cmd = "cmake --install " + std::string(ZEB_BUILD_DIR) + " --prefix " + prefix.string() + " >/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    ASSERT_TRUE(fs::is_symlink(prefix / "bin" / "zeb"));
    TmuxTerminal::Options options;
    options.cwd = "/";
    TmuxTerminal term((prefix / "bin" / "zeb").string(), options);
    ASSERT_TRUE(term.wait_for(zeb_menu_shown));
    term.type("B3");
    ASSERT_TRUE(term.wait_for(table_shown));
    EXPECT_TRUE(find_text(term.screen(), "Page 16  -  Adjectives defined").has_value());
    term.type("j");
    ASSERT_EQ(term.wait_for_exit(), 0);
    fs::remove_all(prefix);
}

}  // namespace
}  // namespace zeb::test

namespace zeb::test {
namespace {

// Half-way through typing an answer, the break key or a signal still leaves the
// terminal as the student had it.
TEST(LessonTerminal, BreakingOffInsideAnAnswerRestoresTheTerminal) {
    for (const char* how : {"C-c", "TERM", "HUP"}) {
        DriveTree drives;
        TmuxTerminal term(drives.program('A', "NOUN.EXE").string());
        ASSERT_TRUE(term.wait_for(table_shown)) << how;
        term.type("c");  // Exercise 2: the answers are typed below the paragraph
        ASSERT_TRUE(term.wait_for_text(" 1.")) << how;
        term.type("Jes");
        ASSERT_TRUE(term.wait_for_text("1.  Jes")) << how;
        if (std::string(how) == "C-c") term.key("C-c");
        else kill(term.program_pid(), std::string(how) == "TERM" ? SIGTERM : SIGHUP);
        ASSERT_TRUE(term.wait_for_exit().has_value()) << how;
        EXPECT_EQ(term.stty_after(), term.stty_before()) << how;
        EXPECT_TRUE(term.wait_for_text("user shell screen")) << how;
    }
}

}  // namespace
}  // namespace zeb::test
