// Program starts in a real terminal: what comes while one program hands the
// terminal to the next.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "tests/e2e/tmux_terminal.hpp"

namespace zeb::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A chain of programs, each starting the next at once, so that most of the time
// is spent in starts. A signal sent at any moment ends the chain, as it ends a
// program at any other time: the terminal as it was, the status of that signal.
TEST(ProgramStart, ASignalDuringAStartIsNeitherLostNorLeavesTheTerminalBehind) {
    DriveTree drives;
    fs::copy_file(ZEB_CHAIN_PROBE, drives.program('A', "CHAIN.EXE"));
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> delay_us(20000, 150000);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        for (int round = 0; round < 8; ++round) {
            const std::string what = std::string(strsignal(sig)) + ", round " + std::to_string(round);
            TmuxTerminal::Options options;
            options.cwd = drives.root().string();  // a core file, if any, goes with the folder
            TmuxTerminal term(drives.program('A', "CHAIN.EXE").string(), options);
            int pid = 0;
            for (int i = 0; i < 500 && pid == 0; ++i) {
                pid = term.program_pid();
                if (pid == 0) usleep(10000);
            }
            ASSERT_GT(pid, 0) << what;
            usleep(static_cast<useconds_t>(delay_us(random)));
            ASSERT_EQ(kill(pid, sig), 0) << what;
            const auto status = term.wait_for_exit(20s);
            ASSERT_TRUE(status.has_value()) << what << ": the chain went on";
            EXPECT_EQ(*status, 128 + sig) << what;
            EXPECT_EQ(term.stty_after(), term.stty_before()) << what;
            EXPECT_TRUE(term.wait_for_text("user shell screen", 3s)) << what << ": the alternate screen is still on";
        }
    }
}

bool main_menu_shown(const VideoMemory& v) {
    return v.row_text(23).find("Type the letter of your choice.") != std::string::npos &&
           v.row_text(16).find("B.  Chapter 1") != std::string::npos;
}

// After a start that failed the program is itself again: a signal ends it.
TEST(ProgramStart, AfterAFailedStartASignalStillEndsTheProgram) {
    DriveTree drives;
    fs::remove(drives.program('A', "VERB.EXE"));
    TmuxTerminal term(drives.program('A', "ZEB.EXE").string());
    ASSERT_TRUE(term.wait_for(main_menu_shown));
    term.type("C1");
    ASSERT_TRUE(term.wait_for_text("VERB: No such file or directory"));
    kill(term.program_pid(), SIGTERM);
    ASSERT_EQ(term.wait_for_exit(5s), 128 + SIGTERM);
    EXPECT_EQ(term.stty_after(), term.stty_before());
    EXPECT_TRUE(term.wait_for_text("user shell screen"));
}

// Keys pasted in one go arrive together, and the menu reads them all before
// it acts on the first: those after the start's key belong to the next program.
TEST(ProgramStart, KeysTypedAheadGoToTheProgramStarted) {
    DriveTree drives;
    TmuxTerminal term(drives.program('A', "ZEB.EXE").string());
    ASSERT_TRUE(term.wait_for(main_menu_shown));
    term.paste("B1A");  // Chapter 1, the noun lesson, and its first page
    ASSERT_TRUE(term.wait_for_text("The first of the eight parts of speech is the noun."));

    // In a lesson that starts ZEB, through its title, into a chapter menu.
    TmuxTerminal lesson(drives.program('A', "NOUN.EXE").string());
    ASSERT_TRUE(lesson.wait_for_text("Table of Contents"));
    lesson.paste("jb");
    ASSERT_TRUE(lesson.wait_for_text("RETURN TO MAIN MENU"));
}

}  // namespace
}  // namespace zeb::test
