#include "screen/linux/output.hpp"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

}  // namespace

std::string TerminalOutput::start(Palette::Scheme scheme) {
    // Looked at before curses takes the terminal, so that a refusal leaves it untouched.
    int found = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &found) != OK) {
        if (no_descriptor_left())
            return std::string("This tutorial cannot read the description of the terminal: ") +
                   std::strerror(EMFILE) + ".";
        return "This tutorial cannot work with the terminal type " + quoted_terminal_type() + ".";
    }
    const bool can_draw = has_capability("cup") && has_capability("clear");
    del_curterm(cur_term);
    if (!can_draw)
        return "This tutorial cannot work with the terminal type " + quoted_terminal_type() +
               ": it needs a terminal that can move the cursor and clear the screen.";
    screen_ = newterm(nullptr, stdout, stdin);
    if (!screen_) {
        if (no_descriptor_left())
            return std::string("This tutorial cannot read the description of the terminal: ") +
                   std::strerror(EMFILE) + ".";
        return "This tutorial cannot work with the terminal type " + quoted_terminal_type() + ".";
    }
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
    return {};
}

void TerminalOutput::stop() {
    if (!active_) return;
    active_ = false;
    endwin();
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

bool TerminalOutput::fits() const { return LINES >= kRows && COLS >= kColumns; }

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
    const std::string notice_rows[] = {
        "This terminal is " + count_of(COLS, "column") + " by " + count_of(LINES, "row") + ".",
        "The tutorial needs at least 80 columns by 25 rows.",
        "Please make the terminal larger, or press Ctrl-C to leave.",
    };
    int row = 0;
    for (const std::string& line : notice_rows)
        for (const std::string& part : wrapped(line, COLS)) mvaddnstr(row++, 0, part.c_str(), COLS);
    showing_notice_ = true;
    shown_valid_ = false;
    refresh();
}

// Sends only the cells that changed since the last drawing. The screen stands in
// the middle of a larger terminal.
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
    const int top = (LINES - kRows) / 2, left = (COLS - kColumns) / 2;
    for (int row = 1; row <= kRows; ++row) {
        for (int col = 1; col <= kColumns; ++col) {
            const Cell& cell = wanted_.at(col, row);
            if (shown_valid_ && shown_.at(col, row) == cell) continue;
            const char ch = cell.ch >= 32 && cell.ch <= 126 ? cell.ch : ' ';
            mvaddch(top + row - 1, left + col - 1, static_cast<chtype>(ch) | palette_.attr(cell.attr));
        }
    }
    shown_ = wanted_;
    shown_valid_ = true;
    move(top + wanted_.cursor_row() - 1, left + wanted_.cursor_column() - 1);
    refresh();
}

}  // namespace zeb
