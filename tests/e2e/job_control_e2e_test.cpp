// Job control as a user of an interactive shell meets it: a tmux pane running
// bash, the tutorial started from its prompt, stopped, killed and brought back
// with the shell's own commands.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "tests/e2e/tmux_terminal.hpp"

namespace zeb::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string contents(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The state letter of a process (R, S, T ...), or 0 when it is gone.
char process_state(int pid) {
    const std::string stat = contents("/proc/" + std::to_string(pid) + "/stat");
    const auto close = stat.rfind(')');
    return close == std::string::npos || close + 2 >= stat.size() ? 0 : stat[close + 2];
}

// The process has ended: gone, or dead and waiting for its shell to take its status
// (a shell busy elsewhere, as on a loaded machine, may take a while).
bool ended(int pid) { return kill(pid, 0) != 0 || process_state(pid) == 'Z'; }

bool within(std::chrono::milliseconds timeout, const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// Sends `pid` 2 to 30 stops and continues, each up to 3 ms after the one before
// (a few of them closer still), then one stop; true once it has stopped.
bool burst_then_stop(int pid, std::mt19937& random) {
    std::uniform_int_distribution<int> length(2, 30), gap_us(0, 3000), close(0, 3);
    const int signals = length(random);
    for (int i = 0; i < signals; ++i) {
        kill(pid, i % 2 == 0 ? SIGTSTP : SIGCONT);
        usleep(static_cast<useconds_t>(close(random) == 0 ? gap_us(random) / 20 : gap_us(random)));
    }
    kill(pid, SIGTSTP);
    return within(3s, [&] { return process_state(pid) == 'T'; });
}

// An interactive bash in the pane, with the chain probe on a drive of its own.
class BashSession {
public:
    explicit BashSession(int chain_starts, std::string name = "CHAIN.EXE", int columns = 80, int rows = 25)
        : term("bash --norc --noprofile -i", options(columns, rows)), name_(std::move(name)) {
        fs::copy_file(ZEB_CHAIN_PROBE, drives.program('A', "CHAIN.EXE"));
        chain = drives.program('A', name_).string();
        starts = chain_starts;
        EXPECT_TRUE(within(5s, [&] { return term.pane_text().find("bash$") != std::string::npos; }));
    }

    // Runs a command line and gives what it wrote, once the shell has run it.
    std::string run(const std::string& command) {
        const fs::path out = term.folder() / ("out" + std::to_string(++runs_));
        const std::string end = "-- end of the output --\n";
        term.type(command + " > " + out.string() + " 2>&1; echo '" + end.substr(0, end.size() - 1) + "' >> " + out.string() + "\r");
        std::string got;
        EXPECT_TRUE(within(5s, [&] {
            got = contents(out);
            return got.size() >= end.size() && got.compare(got.size() - end.size(), end.size(), end) == 0;
        })) << command;
        return got.size() >= end.size() ? got.substr(0, got.size() - end.size()) : got;
    }

    // Starts the chain from the prompt (through `through`, a command line that
    // takes it as $0); the process id of the program.
    int start_chain(const std::string& through = "") {
        const std::string command = "CHAIN_STARTS=" + std::to_string(starts) + " " + chain;
        term.type((through.empty() ? command : through + " " + command) + "\r");
        int pid = 0;
        EXPECT_TRUE(within(5s, [&] { return (pid = program()) > 0; }));
        return pid;
    }

    // The shell's screen, with its report of the stop.
    bool shell_screen() const { return term.wait_for_text("Stopped", 5s); }
    // The chain's screen: the count of starts at the top left, nothing of the shell's.
    bool chain_screen() const {
        return term.wait_for(
            [](const VideoMemory& v) {
                for (int row = 1; row <= kRows; ++row)
                    if (v.row_text(row).find("bash$") != std::string::npos) return false;
                return v.row_text(1)[0] >= '1' && v.row_text(1)[0] <= '9';
            },
            5s);
    }

    DriveTree drives;
    TmuxTerminal term;
    std::string chain;
    int starts = 1;

private:
    static TmuxTerminal::Options options(int columns, int rows) {
        TmuxTerminal::Options o;
        o.columns = columns;
        o.rows = rows;
        o.env = {"PS1=bash$ ", "HISTFILE=/dev/null"};
        return o;
    }
    // The parent of a process, 0 when it is gone.
    static int parent_of(int pid) {
        const std::string stat = contents("/proc/" + std::to_string(pid) + "/stat");
        const auto close = stat.rfind(')');
        if (close == std::string::npos) return 0;
        std::istringstream rest(stat.substr(close + 2));
        char state;
        int parent = 0;
        rest >> state >> parent;
        return parent;
    }
    // The program started from bash's prompt, directly or through another shell.
    int program() const {
        const int bash = term.program_pid();
        if (bash <= 0) return 0;
        for (const auto& entry : fs::directory_iterator("/proc")) {
            const std::string name = entry.path().filename();
            if (name.find_first_not_of("0123456789") != std::string::npos) continue;
            if (contents(entry.path() / "comm") != name_ + "\n") continue;
            for (int up = std::stoi(name); up > 1; up = parent_of(up))
                if (up == bash) return std::stoi(name);
        }
        return 0;
    }
    std::string name_;
    int runs_ = 0;
};

// Ctrl-Z, then `kill %1`: the shell continues the job so that it gets the signal
// (bash does that for TERM and HUP; INT and QUIT wait, as for any program, until
// the job goes on, here with a continue in the background), and the tutorial,
// which has given the terminal back already, ends without taking it again.
TEST(JobControl, KillOfAStoppedTutorialEndsIt) {
    for (const std::string sig : {"TERM", "INT", "HUP", "QUIT"}) {
        BashSession bash(1);
        const std::string before = bash.run("stty -g");
        const int pid = bash.start_chain();
        ASSERT_TRUE(bash.term.wait_for_text("end of the chain")) << sig;
        bash.term.key("C-z");
        ASSERT_TRUE(within(5s, [&] { return process_state(pid) == 'T'; })) << sig;
        ASSERT_TRUE(bash.shell_screen()) << sig;
        const bool continued_by_bash = sig == "TERM" || sig == "HUP";
        bash.term.type("kill -" + sig + " %1" + (continued_by_bash ? "" : "; kill -CONT %1") + "\r");
        EXPECT_TRUE(within(5s, [&] { return ended(pid); })) << sig << ": still there, state " << process_state(pid);
        EXPECT_EQ(bash.run("stty -g"), before) << sig;
        EXPECT_EQ(bash.run("jobs"), "") << sig;
        EXPECT_EQ(bash.term.pane_text().find("Stopped (tty output)"), std::string::npos) << sig;
        if (kill(pid, 0) == 0) kill(pid, SIGKILL);
    }
}

// Stops and continues in quick bursts, then one stop: the tutorial is stopped
// every time, and a continue brings it back. It runs under a shell without job
// control, so that it keeps the terminal while stopped and each continue finds it
// in the foreground, ready to take the terminal again at once; in a large pane,
// so that drawing the screen again after each continue takes a while.
TEST(JobControl, AStopAfterABurstOfStopsAndContinuesIsNeverLost) {
    BashSession bash(1, "ZEB.EXE", 250, 70);
    const int pid = bash.start_chain("sh -c '\"$@\"; :' sh env");
    const auto menu = [](const VideoMemory& v) { return v.row_text(23).find("Type the letter of your choice.") != std::string::npos; };
    ASSERT_TRUE(bash.term.wait_for(menu));
    std::mt19937 random(20261225);
    for (int round = 0; round < 60; ++round) {
        ASSERT_TRUE(burst_then_stop(pid, random)) << "round " << round << ": running on, state " << process_state(pid);
        ASSERT_TRUE(bash.term.wait_for([&](const VideoMemory& v) { return !menu(v); }, 3s))
            << "round " << round << ": the tutorial's screen is still up";
        kill(pid, SIGCONT);
        // A lost continue never brings the menu back; a loaded machine (the browser
        // tests run beside this one) may take seconds to.
        ASSERT_TRUE(bash.term.wait_for(menu, 10s)) << "round " << round << ": state " << process_state(pid);
    }
    kill(pid, SIGTERM);
    EXPECT_TRUE(within(5s, [&] { return ended(pid); }));
}

// The same through bash's own job control: the shell takes the terminal at the
// first stop, so the continues after it find the tutorial in the background.
TEST(JobControl, StopsAndContinuesOfAJobLeaveItStoppedWithTheShellsModes) {
    BashSession bash(1);
    const std::string before = bash.run("stty -g");
    const int pid = bash.start_chain();
    ASSERT_TRUE(bash.term.wait_for_text("end of the chain"));
    std::mt19937 random(20261227);
    for (int round = 0; round < 10; ++round) {
        ASSERT_TRUE(burst_then_stop(pid, random)) << "round " << round << ": running on, state " << process_state(pid);
        ASSERT_TRUE(bash.shell_screen()) << "round " << round;
        EXPECT_EQ(bash.run("stty -g"), before) << "round " << round;
        bash.term.type("clear; fg\r");
        ASSERT_TRUE(bash.term.wait_for_text("end of the chain")) << "round " << round;
    }
    EXPECT_EQ(bash.term.pane_text().find("Stopped (tty output)"), std::string::npos);
    bash.term.type("x");
    EXPECT_TRUE(within(5s, [&] { return ended(pid); }));
    EXPECT_EQ(bash.run("stty -g"), before);
}

// A stop at any moment of a program start stops the tutorial with the shell's
// screen and modes; fg brings back the screen of the program started.
TEST(JobControl, AStopDuringAProgramStartStopsTheTutorial) {
    std::mt19937 random(20261226);
    std::uniform_int_distribution<int> delay_us(5000, 120000);
    BashSession bash(100000);
    const std::string before = bash.run("stty -g");
    const int pid = bash.start_chain();
    ASSERT_TRUE(bash.chain_screen());
    for (int round = 0; round < 12; ++round) {
        usleep(static_cast<useconds_t>(delay_us(random)));
        kill(pid, SIGTSTP);
        ASSERT_TRUE(within(3s, [&] { return process_state(pid) == 'T'; }))
            << "round " << round << ": running on, state " << process_state(pid);
        ASSERT_TRUE(bash.shell_screen()) << "round " << round;
        EXPECT_EQ(bash.run("stty -g"), before) << "round " << round;
        bash.term.type("clear; fg\r");
        EXPECT_TRUE(bash.chain_screen()) << "round " << round;
    }
    kill(pid, SIGTERM);
    EXPECT_TRUE(within(5s, [&] { return ended(pid); }));
    EXPECT_EQ(bash.run("stty -g"), before);
}

// Ctrl-Z stops the job the tutorial runs in, not the tutorial alone: a shell script
// that started it stops with it, and goes on past it only after the tutorial ends.
TEST(JobControl, CtrlZStopsTheWholeJobOfTheScriptThatStartedIt) {
    BashSession bash(1, "ZEB.EXE");
    const int pid = bash.start_chain("bash -c '\"$@\"; echo after\"\" the tutorial' bash env");
    const auto menu = [](const VideoMemory& v) { return v.row_text(23).find("Type the letter of your choice.") != std::string::npos; };
    ASSERT_TRUE(bash.term.wait_for(menu, 15s));
    bash.term.key("C-z");
    ASSERT_TRUE(bash.shell_screen());
    EXPECT_EQ(bash.term.pane_text().find("after the tutorial"), std::string::npos);
    EXPECT_NE(bash.run("jobs"), "");
    bash.term.type("fg\r");
    ASSERT_TRUE(bash.term.wait_for(menu, 5s));
    kill(pid, SIGTERM);
    EXPECT_TRUE(bash.term.wait_for_text("after the tutorial", 5s));
}

// A tutorial ended by a signal dies of it once the terminal is restored: the shell
// that waits for it sees the signal, as for any program.
TEST(JobControl, ATutorialEndedBySigtermIsSeenAsEndedByIt) {
    BashSession bash(1, "ZEB.EXE");
    const std::string before = bash.run("stty -g");
    const int pid = bash.start_chain();
    const auto menu = [](const VideoMemory& v) { return v.row_text(23).find("Type the letter of your choice.") != std::string::npos; };
    ASSERT_TRUE(bash.term.wait_for(menu, 15s));
    kill(pid, SIGTERM);
    EXPECT_TRUE(within(5s, [&] { return ended(pid); }));
    EXPECT_EQ(bash.run("echo $?"), "143\n");  // 128 + SIGTERM
    EXPECT_EQ(bash.run("stty -g"), before);
}

}  // namespace
}  // namespace zeb::test
