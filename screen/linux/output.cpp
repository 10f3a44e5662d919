#include "screen/linux/output.hpp"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>

namespace zeb {

bool TerminalOutput::start() {
    screen_ = newterm(nullptr, stdout, stdin);
    if (!screen_) return false;
    active_ = true;
    raw();
    noecho();
    nonl();
    typeahead(-1);  // draw every update, even while keys are waiting
    intrflush(stdscr, FALSE);
    leaveok(stdscr, FALSE);
    curs_set(1);
    palette_ = Palette::for_terminal();
    palette_.install();
    bkgdset(palette_.blank_black());
    erase();
    return true;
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
    winsize ws{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
        resize_term(ws.ws_row, ws.ws_col);
    bkgdset(palette_.blank_black());
    erase();
    clearok(curscr, TRUE);
    shown_valid_ = false;
    showing_notice_ = false;
    draw();
}

void TerminalOutput::show_notice() {
    if (showing_notice_) return;
    bkgdset(palette_.blank_black());
    erase();
    attrset(palette_.notice());
    mvaddnstr(0, 0, "Please make the terminal at least 80 columns by 25 rows.", COLS);
    showing_notice_ = true;
    shown_valid_ = false;
    refresh();
}

// Sends only the cells that changed since the last drawing.
void TerminalOutput::draw() {
    behind_ = false;
    if (!active_) return;
    if (!fits()) {
        show_notice();
        return;
    }
    if (showing_notice_) {
        bkgdset(palette_.blank_black());
        erase();
        showing_notice_ = false;
        shown_valid_ = false;
    }
    if (!have_wanted_) {
        refresh();
        return;
    }
    for (int row = 1; row <= kRows; ++row) {
        for (int col = 1; col <= kColumns; ++col) {
            const Cell& cell = wanted_.at(col, row);
            if (shown_valid_ && shown_.at(col, row) == cell) continue;
            const char ch = cell.ch >= 32 && cell.ch <= 126 ? cell.ch : ' ';
            mvaddch(row - 1, col - 1, static_cast<chtype>(ch) | palette_.attr(cell.attr));
        }
    }
    shown_ = wanted_;
    shown_valid_ = true;
    move(wanted_.cursor_row() - 1, wanted_.cursor_column() - 1);
    refresh();
}

}  // namespace zeb
