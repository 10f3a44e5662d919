#include "screen/linux/output.hpp"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <string>
#include <vector>

namespace zeb {

namespace {

// A string capability that the terminal's description has.
bool has_capability(const char* name) {
    const char* value = tigetstr(name);
    return value != nullptr && value != reinterpret_cast<const char*>(-1) && *value != '\0';
}

// True when no file can be opened because the program or the system has none left.
bool no_descriptor_left() {
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    return errno == EMFILE || errno == ENFILE;
}

std::string quoted_terminal_type() {
    const char* type = std::getenv("TERM");
    return std::string("\"") + (type ? type : "") + "\"";
}

std::string count_of(int n, const char* what) {
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

// Splits `text` into rows of at most `width` characters, at blanks where it can.
std::vector<std::string> wrapped(const std::string& text, int width) {
    std::vector<std::string> rows;
    if (width < 1) return rows;
    const auto w = static_cast<std::size_t>(width);
    std::size_t at = 0;
    while (at < text.size()) {
        if (text.size() - at <= w) {
            rows.push_back(text.substr(at));
            break;
        }
        std::size_t cut = text.rfind(' ', at + w);
        if (cut == std::string::npos || cut <= at) cut = at + w;
        rows.push_back(text.substr(at, cut - at));
        at = cut;
        while (at < text.size() && text[at] == ' ') ++at;
    }
    return rows;
}

// Why the terminal's description could not be read. `found` is what setupterm
// said: 0 when the type is not among the descriptions installed, -1 when there
// are none. Most terminal types are described in ncurses-term, which a system
// need not have; the common ones in ncurses-base.
std::string no_description(int found) {
    if (no_descriptor_left())
        return std::string("This tutorial cannot read the description of the terminal: ") +
               std::strerror(EMFILE) + ".";
    if (found < 0)
        return "This tutorial finds no terminal descriptions (terminfo) on this system: "
               "the package ncurses-base has them.";
    return "This tutorial finds no description of the terminal type " + quoted_terminal_type() +
           " on this system: the package ncurses-term has it if the type is right.";
}

// What the programs of one run of the tutorial note for one another about a
// terminal of 24 rows: "grown" when it was asked for a row more and took it,
// "hinted" when it was not and the hint was shown. Either way once a run.
constexpr const char* kShortTerminalNote = "ZEB_SHORT_TERMINAL";

// Whether the note is there (with `value`, if one is given).
bool short_terminal_noted(const char* value) {
    const char* note = std::getenv(kShortTerminalNote);
    return note != nullptr && (value == nullptr || std::strcmp(note, value) == 0);
}

// Terminals known to take the request for a size in rows and columns
// (CSI 8 ; rows ; columns t): xterm and those built on VTE, each of which puts an
// entry of its own in the environment. Inside tmux or screen those entries are the
// outer terminal's, which never sees the request.
bool honours_size_request() {
    if (std::getenv("TMUX") != nullptr || std::getenv("STY") != nullptr) return false;
    const char* type = std::getenv("TERM");
    if (type == nullptr || std::strncmp(type, "xterm", 5) != 0) return false;
    return std::getenv("XTERM_VERSION") != nullptr || std::getenv("VTE_VERSION") != nullptr;
}

bool terminal_size(int& height, int& width) {
    winsize ws{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0 || ws.ws_row == 0 || ws.ws_col == 0) return false;
    height = ws.ws_row;
    width = ws.ws_col;
    return true;
}

void ask_for_size(int height, int width) {
    std::fprintf(stdout, "\033[8;%d;%dt", height, width);
    std::fflush(stdout);
}

// Writes `texts` from the top row down in the current colours, each wrapped to
// the terminal's width.
void put_rows(std::initializer_list<std::string> texts) {
    int row = 0;
    for (const std::string& line : texts)
        for (const std::string& part : wrapped(line, COLS)) mvaddnstr(row++, 0, part.c_str(), COLS);
}

// Sleeps for `milliseconds`, or less when a signal comes: the program acts on it then.
void pause_unless_signalled(int milliseconds) {
    timespec wait{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    nanosleep(&wait, nullptr);
}

}  // namespace

int first_row_shown(const VideoMemory& video, int terminal_rows) {
    if (terminal_rows >= kRows) return 1;
    const auto blank = [&](int row) { return video.row_text(row).find_first_not_of(' ') == std::string::npos; };
    const int cursor = video.cursor_row();
    if (cursor >= kRows) return 2;
    if (cursor <= 1 || blank(kRows)) return 1;
    return blank(1) ? 2 : 1;
}

std::string TerminalOutput::start(Palette::Scheme scheme) {
    // Looked at before curses takes the terminal, so that a refusal leaves it untouched.
    int found = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &found) != OK) return no_description(found);
    const bool can_draw = has_capability("cup") && has_capability("clear");
    del_curterm(cur_term);
    if (!can_draw)
        return "This tutorial cannot work with the terminal type " + quoted_terminal_type() +
               ": it needs a terminal that can move the cursor and clear the screen.";
    ask_for_a_row_more();
    screen_ = newterm(nullptr, stdout, stdin);
    if (!screen_) return no_description(0);
    active_ = true;
    raw();
    noecho();
    nonl();
    typeahead(-1);  // draw every update, even while keys are waiting
    intrflush(stdscr, FALSE);
    leaveok(stdscr, FALSE);
    curs_set(1);
    palette_ = Palette::for_terminal(scheme);
    palette_.install();
    bkgdset(palette_.blank_outside());
    erase();
    show_short_terminal_hint();
    return {};
}

// A terminal of 24 rows that takes the request is asked for the 25th, once a run of
// the tutorial; the size it has afterwards says whether it did.
void TerminalOutput::ask_for_a_row_more() {
    int height = 0, width = 0;
    if (!terminal_size(height, width) || height != kFewestRows || width < kColumns) return;
    if (short_terminal_noted(nullptr) || !honours_size_request()) return;
    ask_for_size(kRows, width);
    for (int waited = 0; waited < 500 && terminal_size(height, width) && height < kRows; waited += 20)
        pause_unless_signalled(20);
    if (height >= kRows) setenv(kShortTerminalNote, "grown", 1);
}

// On a terminal of 24 rows, once a run: what the student will see, for a moment
// before the first screen, so that it stands in the place of nothing.
void TerminalOutput::show_short_terminal_hint() {
    if (LINES != kFewestRows || COLS < kColumns || short_terminal_noted(nullptr)) return;
    setenv(kShortTerminalNote, "hinted", 1);
    attrset(palette_.notice());
    put_rows({
        "This terminal is " + count_of(COLS, "column") + " by " + count_of(LINES, "row") +
            "; the tutorial's screens have 25 rows.",
        "It shows the 24 rows of each screen that hold what you read and type.",
        "A terminal of 25 rows shows every screen whole.",
    });
    refresh();
    pause_unless_signalled(3000);
    erase();
}

// The row the tutorial asked for is given back when the tutorial ends, unless the
// user has changed the size since.
void TerminalOutput::give_back_the_row() {
    int height = 0, width = 0;
    if (!short_terminal_noted("grown") || !terminal_size(height, width) || height != kRows) return;
    ask_for_size(kFewestRows, width);
    unsetenv(kShortTerminalNote);
}

void TerminalOutput::stop() {
    if (!active_) return;
    active_ = false;
    if (isendwin()) return;  // left for a stop: the terminal is the user's already
    endwin();
    give_back_the_row();
    std::fflush(stdout);
}

void TerminalOutput::suspend() {
    reset_shell_mode();
    std::fflush(stdout);
}

void TerminalOutput::resume() { reset_prog_mode(); }

void TerminalOutput::leave_for_stop() {
    if (!active_) return;
    endwin();
    std::fflush(stdout);
}

void TerminalOutput::present(const VideoMemory& video) {
    wanted_ = video;
    have_wanted_ = true;
    if (keys_waiting_() && fits()) {
        behind_ = true;
        return;
    }
    draw();
}

void TerminalOutput::catch_up() {
    if (behind_) draw();
}

bool TerminalOutput::fits() const { return LINES >= kFewestRows && COLS >= kColumns; }

void TerminalOutput::resized() {
    if (!active_) return;
    winsize ws{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
        resize_term(ws.ws_row, ws.ws_col);
    repaint();
}

void TerminalOutput::repaint() {
    if (!active_) return;
    bkgdset(palette_.blank_outside());
    erase();
    clearok(curscr, TRUE);
    shown_valid_ = false;
    showing_notice_ = false;
    draw();
}

void TerminalOutput::show_notice() {
    if (showing_notice_) return;
    bkgdset(palette_.blank_outside());
    erase();
    attrset(palette_.notice());
    put_rows({
        "This terminal is " + count_of(COLS, "column") + " by " + count_of(LINES, "row") + ".",
        "The tutorial needs at least 80 columns by 24 rows (25 show it whole).",
        "Please make the terminal larger, or press Ctrl-C to leave.",
    });
    showing_notice_ = true;
    shown_valid_ = false;
    refresh();
}

// Sends only the cells that changed since the last drawing. The screen stands in
// the middle of a larger terminal; on one of 24 rows its rows move up by one when
// the first is the one left out.
void TerminalOutput::draw() {
    behind_ = false;
    if (!active_) return;
    if (!fits()) {
        show_notice();
        return;
    }
    if (showing_notice_) {
        bkgdset(palette_.blank_outside());
        erase();
        showing_notice_ = false;
        shown_valid_ = false;
    }
    if (!have_wanted_) {
        refresh();
        return;
    }
    const int first = first_row_shown(wanted_, LINES);
    if (first != first_row_) {
        first_row_ = first;
        shown_valid_ = false;
    }
    const int top = LINES >= kRows ? (LINES - kRows) / 2 : 1 - first;
    const int left = (COLS - kColumns) / 2;
    for (int row = first; row < first + std::min(LINES, kRows); ++row) {
        for (int col = 1; col <= kColumns; ++col) {
            const Cell& cell = wanted_.at(col, row);
            if (shown_valid_ && shown_.at(col, row) == cell) continue;
            const char ch = cell.ch >= 32 && cell.ch <= 126 ? cell.ch : ' ';
            mvaddch(top + row - 1, left + col - 1, palette_.cell(ch, cell.attr));
        }
    }
    shown_ = wanted_;
    shown_valid_ = true;
    move(top + wanted_.cursor_row() - 1, left + wanted_.cursor_column() - 1);
    refresh();
}

}  // namespace zeb
