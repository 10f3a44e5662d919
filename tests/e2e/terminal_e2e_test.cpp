// The terminal as any full-screen command should treat it: terminals that cannot
// show the screen, a larger terminal, a terminal that reads nothing, a program
// killed outright.
#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/tmux_terminal.hpp"
#include "tests/support/screen_assert.hpp"

namespace zeb::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool main_menu_shown(const VideoMemory& v) {
    return v.row_text(23).find("Type the letter of your choice.") != std::string::npos &&
           v.row_text(16).find("B.  Chapter 1") != std::string::npos;
}

std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// The rows of the screen from `first` on, as one text, blanks at row ends left
// off: a line the program broke in two at a blank reads as it was.
std::string text_from_row(const VideoMemory& v, int first) {
    std::string all;
    for (int row = first; row <= kRows; ++row) {
        const std::string text = trimmed(v.row_text(row));
        if (!text.empty()) all += (all.empty() ? "" : " ") + text;
    }
    return all;
}

// Two descriptions of terminals that curses knows but that cannot show the
// screen: one cannot place the cursor, the other cannot clear.
void write_poor_terminals(const fs::path& folder) {
    fs::create_directories(folder);
    const fs::path source = folder / "poor.ti";
    {
        std::ofstream ti(source);
        ti << "zeb-nocup|a terminal that cannot place the cursor,\n"
              "\tam, cols#80, lines#25, bel=^G, clear=\\E[H\\E[2J, cr=\\r, cud1=\\n, cuf1=\\E[C,\n"
              "\tcuu1=\\E[A, home=\\E[H,\n"
              "zeb-noclear|a terminal that cannot clear,\n"
              "\tam, cols#80, lines#25, bel=^G, cr=\\r, cud1=\\n, cup=\\E[%i%p1%d;%p2%dH,\n";
    }
    const std::string cmd = "tic -o '" + folder.string() + "' '" + source.string() + "' 2>/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
}

// A terminal the tutorial cannot draw on, or cannot read the description of, is
// refused before it is touched: one line that says why, status 1, the shell's
// screen and modes as they were.
TEST(Terminal, ATerminalThatCannotShowTheScreenIsRefusedUntouched) {
    DriveTree drives;
    const fs::path terminfo = drives.root() / "terminfo";
    write_poor_terminals(terminfo);
    const std::string zeb = drives.program('A', "ZEB.EXE").string();
    const std::string cannot_draw = ": it needs a terminal that can move the cursor and clear the screen.";
    struct Case {
        std::string term, command, line;
    };
    for (const Case& c : {
             Case{"dumb", zeb, "This tutorial cannot work with the terminal type \"dumb\"" + cannot_draw},
             Case{"zeb-nocup", zeb, "This tutorial cannot work with the terminal type \"zeb-nocup\"" + cannot_draw},
             Case{"zeb-noclear", zeb, "This tutorial cannot work with the terminal type \"zeb-noclear\"" + cannot_draw},
             // A type that the system has no description of is not blamed: the
             // description is missing, and ncurses-term has most of them.
             Case{"no-such-terminal", zeb,
                  "This tutorial finds no description of the terminal type \"no-such-terminal\" on this "
                  "system: the package ncurses-term has it if the type is right."},
             // Five descriptors: the signal pipe takes the last two, and none is
             // left for a printout.
             Case{"screen-256color", "sh -c 'ulimit -n 5; exec " + zeb + "'",
                  "This tutorial cannot open the files it needs for printing: Too many open files (ulimit -n is 5)."},
             Case{"screen-256color", "sh -c 'ulimit -n 4; exec " + zeb + "'",
                  "This tutorial cannot open the pipe it needs for signals: Too many open files."},
         }) {
        TmuxTerminal::Options options;
        options.term = c.term;
        options.env = {"TERMINFO=" + terminfo.string()};
        TmuxTerminal term(c.command, options);
        EXPECT_EQ(term.wait_for_exit(), 1) << c.term;
        EXPECT_EQ(term.stty_after(), term.stty_before()) << c.term;
        ASSERT_TRUE(term.wait_for_text("This tutorial")) << c.term;
        VideoMemory shell = term.settled();
        EXPECT_EQ(trimmed(shell.row_text(1)), "user shell screen") << c.term;
        EXPECT_EQ(text_from_row(shell, 2), c.line) << c.term;
        // Broken at a blank before the terminal's last column, never by the terminal.
        for (int row = 2; row <= kRows; ++row)
            EXPECT_LE(trimmed(shell.row_text(row)).size(), 79u) << c.term << ", row " << row;
    }
}

// Under any limit on open files the program either refuses at its start, with a
// line that says why, or prints when asked: never a P that silently does nothing.
// The record's descriptor counts with those of a printout.
TEST(Terminal, ALimitOnOpenFilesIsRefusedAtTheStartOrPrinting) {
    DriveTree drives;
    const fs::path chain = drives.program('A', "CHAIN.EXE");
    fs::copy_file(ZEB_CHAIN_PROBE, chain);
    const fs::path spool = drives.root() / "spool";
    fs::create_directories(spool);
    fs::copy_file(ZEB_SPOOLER_PROBE, spool / "lp");
    const std::string record = (drives.root() / "class.csv").string();
    for (const std::string with : {std::string(), " --record " + record}) {
        int refused = 0, printed = 0;
        for (int limit = 4; limit <= 12; ++limit) {
            const std::string what = "ulimit -n " + std::to_string(limit) + with;
            TmuxTerminal::Options options;
            options.env = {"CHAIN_STARTS=1", "PATH=" + spool.string() + ":/usr/bin:/bin"};
            TmuxTerminal term("sh -c 'ulimit -n " + std::to_string(limit) + "; exec " + chain.string() + with + "'",
                              options);
            ASSERT_TRUE(term.wait_for([](const VideoMemory& v) {
                return v.row_text(3).find("end of the chain") != std::string::npos ||
                       text_from_row(v, 2).find("Too many open files") != std::string::npos;
            })) << what;
            if (text_from_row(term.screen(), 2).find("Too many open files") != std::string::npos) {
                EXPECT_EQ(term.wait_for_exit(), 1) << what;
                EXPECT_EQ(term.stty_after(), term.stty_before()) << what;
                ++refused;
                continue;
            }
            for (int printout = 1; printout <= 2; ++printout) {
                term.type("p");
                EXPECT_TRUE(term.wait_for_text("printed    ", std::chrono::seconds(5))) << what << ": P did nothing";
                std::size_t jobs = 0;
                for (int i = 0; i < 100 && jobs == 0; ++i) {
                    jobs = std::distance(fs::directory_iterator(spool), fs::directory_iterator()) - 1;
                    if (jobs == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
                EXPECT_EQ(jobs, 1u) << what << ", printout " << printout;
                for (const auto& f : fs::directory_iterator(spool))
                    if (f.path().filename() != "lp") fs::remove(f.path());
            }
            term.type("x");
            EXPECT_EQ(term.wait_for_exit(), 0) << what;
            ++printed;
        }
        EXPECT_GT(refused, 0) << with;
        EXPECT_GT(printed, 0) << with;
    }
}

// In a larger terminal the screen stands in the middle, and the cells around it
// keep the terminal's own background; a terminal too small says how large it is.
TEST(Terminal, ALargerTerminalShowsTheScreenInTheMiddle) {
    DriveTree drives;
    TmuxTerminal::Options larger;
    larger.columns = 120;
    larger.rows = 40;
    TmuxTerminal term(drives.program('A', "ZEB.EXE").string(), larger);
    ASSERT_TRUE(term.wait_for(main_menu_shown));
    VideoMemory menu = term.settled();
    EXPECT_TRUE(has_text(menu, 1, 16, "         B.  Chapter 1  -  Noun, Pronoun, and Adjective", BLUE, CYAN));
    EXPECT_TRUE(is_blank(menu, 1, RED));
    EXPECT_TRUE(cursor_at(menu, 47, 23));
    EXPECT_EQ(term.painted_around_the_screen(), std::vector<std::string>{});

    // An odd size: the extra column goes to the right, the extra row below.
    term.resize(101, 30);
    EXPECT_TRUE(term.wait_for([&](const VideoMemory& v) { return bool(same_picture(v, menu)); }));
    EXPECT_EQ(term.painted_around_the_screen(), std::vector<std::string>{});

    term.resize(70, 20);
    ASSERT_TRUE(term.wait_for_text("This terminal is 70 columns by 20 rows."));
    VideoMemory notice = term.settled();
    EXPECT_EQ(trimmed(notice.row_text(2)),
              "The tutorial needs at least 80 columns by 24 rows (25 show it whole).");
    EXPECT_EQ(trimmed(notice.row_text(3)), "Please make the terminal larger, or press Ctrl-C to leave.");

    term.resize(120, 40);
    EXPECT_TRUE(term.wait_for([&](const VideoMemory& v) { return bool(same_picture(v, menu)); }));
    EXPECT_EQ(term.painted_around_the_screen(), std::vector<std::string>{});
    term.type("d");
    ASSERT_EQ(term.wait_for_exit(), 0);
    EXPECT_EQ(term.stty_after(), term.stty_before());
}

const char* const kShortHint = "This terminal is 80 columns by 24 rows; the tutorial's screens have 25 rows.";

// The usual terminal window of 80x24 runs the tutorial: a hint once that 25 rows
// show the screens whole, then every screen in 24 rows; the notice only for less.
TEST(Terminal, ATerminalOf24RowsRunsTheTutorial) {
    DriveTree drives;
    TmuxTerminal::Options usual;
    usual.rows = 24;
    TmuxTerminal term(drives.program('A', "ZEB.EXE").string(), usual);
    ASSERT_TRUE(term.wait_for_text(kShortHint));
    EXPECT_EQ(trimmed(term.row_text(3)), "A terminal of 25 rows shows every screen whole.");
    ASSERT_TRUE(term.wait_for_text("***************"));
    EXPECT_FALSE(term.wait_for_text(kShortHint, 100ms));
    // The menu leaves its blank row 25 out: the 24 rows from the top, as in 25.
    ASSERT_TRUE(term.wait_for(main_menu_shown));
    VideoMemory menu = term.settled();
    EXPECT_TRUE(has_text(menu, 1, 16, "         B.  Chapter 1  -  Noun, Pronoun, and Adjective", BLUE, CYAN));
    EXPECT_TRUE(is_blank(menu, 1, RED));
    EXPECT_TRUE(has_text(menu, 14, 23, "Type the letter of your choice."));
    EXPECT_TRUE(cursor_at(menu, 47, 23));

    for (const auto& [columns, rows] : {std::pair{80, 23}, std::pair{79, 24}}) {
        term.resize(columns, rows);
        ASSERT_TRUE(term.wait_for_text("This terminal is " + std::to_string(columns) + " columns by " +
                                       std::to_string(rows) + " rows."));
        term.type("c");  // acts on nothing while the notice shows
    }
    term.resize(80, 24);
    EXPECT_TRUE(term.wait_for([&](const VideoMemory& v) { return bool(same_picture(v, menu)); }));
    EXPECT_FALSE(term.wait_for_text(kShortHint, 300ms)) << "the hint is shown once";
    term.type("d");
    ASSERT_EQ(term.wait_for_exit(), 0);
    EXPECT_EQ(term.stty_after(), term.stty_before());
}

// A screen with text on its last row and its first row blank (a summary, rows 2
// to 25) shows from row 2: the last answer and the heading both.
TEST(Terminal, TwentyFourRowsShowASummaryToItsLastRow) {
    DriveTree drives;
    TmuxTerminal::Options usual;
    usual.rows = 24;
    TmuxTerminal term(drives.program('A', "NOUN.EXE").string(), usual);
    ASSERT_TRUE(term.wait_for_text("choice."));
    term.type("c");
    ASSERT_TRUE(term.wait_for_text("twenty nouns"));
    for (int k = 1; k <= 20; ++k) {
        term.type("word" + std::to_string(k));
        term.key("Enter");
    }
    ASSERT_TRUE(term.wait_for_text("Type Z for a summary"));
    term.type("z");
    ASSERT_TRUE(term.wait_for_text("20.  word20"));
    VideoMemory summary = term.settled();
    EXPECT_TRUE(has_text(summary, 11, 1, "The correct answers are in white on the left.", WHITE, BLUE));
    EXPECT_TRUE(has_text(summary, 10, 24, "20.  land", WHITE, BLUE));
    EXPECT_TRUE(has_text(summary, 30, 24, "20.  word20", BLACK, BLUE));
    term.key("C-c");
    ASSERT_EQ(term.wait_for_exit(), 0);
    EXPECT_EQ(term.stty_after(), term.stty_before());
}

// A program on a pseudo-terminal that the test holds both ends of: it can stop
// reading what the program draws, and it shares the program's open terminal, as
// a shell does, so that it sees the flags the program leaves on it.
class PtyProgram {
public:
    explicit PtyProgram(const fs::path& program, std::vector<std::string> env = {"TERM=screen-256color"},
                        int rows = 25) {
        winsize size{};
        size.ws_row = static_cast<unsigned short>(rows);
        size.ws_col = 80;
        if (openpty(&master_, &shared_, nullptr, nullptr, &size) != 0) return;
        tcgetattr(shared_, &modes_before_);
        flags_before_ = fcntl(shared_, F_GETFL);
        fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
        pid_ = fork();
        if (pid_ == 0) {
            close(master_);
            if (login_tty(shared_) != 0) _exit(126);
            unsetenv("TMUX");
            unsetenv("STY");
            for (const std::string& entry : env) putenv(const_cast<char*>(entry.c_str()));
            const std::string name = program.filename().string();
            execl(program.c_str(), name.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~PtyProgram() {
        if (pid_ > 0 && !status_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) close(master_);
        if (shared_ >= 0) close(shared_);
    }

    int pid() const { return pid_; }

    // Reads what the program draws until `text` has come.
    bool read_until(const std::string& text, std::chrono::milliseconds timeout = 15s) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            char buf[4096];
            const ssize_t n = read(master_, buf, sizeof buf);
            if (n > 0) {
                drawn_.append(buf, static_cast<std::size_t>(n));
                if (drawn_.find(text) != std::string::npos) return true;
            } else {
                std::this_thread::sleep_for(10ms);
            }
        }
        return false;
    }

    const std::string& drawn() const { return drawn_; }

    // Types what the terminal takes now; returns how much that was.
    std::size_t type_some(const std::string& bytes) {
        const ssize_t n = write(master_, bytes.data(), bytes.size());
        return n > 0 ? static_cast<std::size_t>(n) : 0;
    }

    // Changes the terminal's size, which has the program draw everything again.
    void resize(int columns, int rows) {
        winsize size{};
        size.ws_row = static_cast<unsigned short>(rows);
        size.ws_col = static_cast<unsigned short>(columns);
        ioctl(master_, TIOCSWINSZ, &size);
    }

    // Bytes the program has drawn that nobody has read yet.
    int unread() const {
        int n = 0;
        ioctl(master_, FIONREAD, &n);
        return n;
    }

    std::optional<int> wait(std::chrono::milliseconds timeout) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (!status_ && std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
            else std::this_thread::sleep_for(10ms);
        }
        return status_;
    }

    ::testing::AssertionResult modes_as_before() const {
        termios now{};
        tcgetattr(shared_, &now);
        if (now.c_iflag == modes_before_.c_iflag && now.c_oflag == modes_before_.c_oflag &&
            now.c_cflag == modes_before_.c_cflag && now.c_lflag == modes_before_.c_lflag &&
            std::memcmp(now.c_cc, modes_before_.c_cc, sizeof now.c_cc) == 0)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the terminal's modes changed: lflag " << std::hex
                                             << modes_before_.c_lflag << " -> " << now.c_lflag;
    }
    int flags_before() const { return flags_before_; }
    int flags_now() const { return fcntl(shared_, F_GETFL); }

private:
    int master_ = -1;
    int shared_ = -1;
    pid_t pid_ = -1;
    termios modes_before_{};
    int flags_before_ = -1;
    std::optional<int> status_;
    std::string drawn_;
};

// A terminal of 24 rows known to take a request for its size (xterm) is asked
// for 25 and then runs without a hint; it gets its 24 rows back at the end. One
// that does not take it shows the hint.
TEST(Terminal, A24RowTerminalThatTakesTheRequestIsAskedForARowMore) {
    DriveTree drives;
    const std::string grow = "\x1b[8;25;80t", give_back = "\x1b[8;24;80t";
    for (const bool takes_it : {true, false}) {
        PtyProgram zeb(drives.program('A', "ZEB.EXE"), {"TERM=xterm-256color", "XTERM_VERSION=XTerm(390)"}, 24);
        ASSERT_GT(zeb.pid(), 0);
        ASSERT_TRUE(zeb.read_until(grow)) << takes_it;
        if (takes_it) zeb.resize(80, 25);
        // The title's first star (the terminal may draw the rest as a repeat).
        ASSERT_TRUE(zeb.read_until("*")) << takes_it;
        EXPECT_EQ(zeb.drawn().find("This terminal is 80 columns by 24 rows") != std::string::npos, !takes_it);
        zeb.type_some("\x03");
        ASSERT_TRUE(zeb.wait(5s).has_value()) << takes_it;
        zeb.read_until("\x01", 200ms);
        EXPECT_EQ(zeb.drawn().find(give_back) != std::string::npos, takes_it);
        EXPECT_TRUE(zeb.modes_as_before()) << takes_it;
    }
}

// Nobody reads the terminal any more (a frozen terminal window): the program
// blocks writing its screen. A SIGTERM still ends it, with the terminal's modes
// given back.
TEST(Terminal, SigtermEndsAProgramWhoseOutputIsBlocked) {
    DriveTree drives;
    PtyProgram zeb(drives.program('A', "ZEB.EXE"));
    ASSERT_GT(zeb.pid(), 0);
    ASSERT_TRUE(zeb.read_until("***************"));
    // Each change of size draws the whole screen again, until the terminal holds no more.
    int last = -1, same = 0;
    for (int round = 0; round < 500 && same < 10; ++round) {
        zeb.resize(round % 2 ? 81 : 80, 25);
        std::this_thread::sleep_for(20ms);
        const int now = zeb.unread();
        same = now == last ? same + 1 : 0;
        last = now;
    }
    ASSERT_EQ(same, 10) << "the program's output never filled the terminal";
    ASSERT_FALSE(zeb.wait(100ms).has_value());

    kill(zeb.pid(), SIGTERM);
    const auto status = zeb.wait(5s);
    ASSERT_TRUE(status.has_value()) << "SIGTERM did not end the program";
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM);
    EXPECT_TRUE(zeb.modes_as_before());
}

// kill -9 in the middle of a paste leaves the terminal's open flags, which the
// program shares with the shell, as the shell had them (a terminal left
// non-blocking breaks the shell's next read).
TEST(Terminal, AProgramKilledDuringAPasteLeavesTheShellsFlags) {
    DriveTree drives;
    for (int attempt = 0; attempt < 3; ++attempt) {
        PtyProgram noun(drives.program('A', "NOUN.EXE"));
        ASSERT_GT(noun.pid(), 0);
        ASSERT_TRUE(noun.read_until("choice."));
        noun.type_some("c");
        ASSERT_TRUE(noun.read_until("twenty nouns"));
        std::string paste;
        for (int i = 0; i < 2000; ++i) paste += "Jesus\r";
        std::size_t sent = 0;
        for (int round = 0; round < 200 && sent < paste.size() / 2; ++round) {
            sent += noun.type_some(paste.substr(sent, 512));
            noun.read_until("\x01", 5ms);  // takes what was drawn, so that the program goes on
        }
        kill(noun.pid(), SIGKILL);
        ASSERT_TRUE(noun.wait(5s).has_value());
        EXPECT_EQ(noun.flags_now(), noun.flags_before()) << "attempt " << attempt;
    }
}

}  // namespace
}  // namespace zeb::test
