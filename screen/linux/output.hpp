#pragma once
#include <curses.h>

#include <functional>
#include <string>

#include "screen/linux/palette.hpp"
#include "screen/platform.hpp"

namespace zeb {

// The fewest rows that the tutorial runs in: the usual terminal window of 24 rows
// shows 24 of the screen's 25.
constexpr int kFewestRows = kRows - 1;

// The first row of the screen that a terminal of `terminal_rows` shows. With one
// row too few, the row left out is the one the student needs least: never the
// cursor's, else a blank one (a band of colour), else the last, as headings stand
// on the first rows and prompts wait with the cursor.
int first_row_shown(const VideoMemory& video, int terminal_rows);

// Draws the video memory on the terminal with curses: the 80x25 screen in the
// middle, the cells around it in the terminal's own colours, the 24 rows of it
// that matter on a terminal of 24 rows, and a notice instead while the terminal
// is smaller than that.
class TerminalOutput : public Display {
public:
    // `keys_waiting` tells whether typed keys are queued for the program.
    explicit TerminalOutput(std::function<bool()> keys_waiting) : keys_waiting_(std::move(keys_waiting)) {}

    // Takes over the terminal (alternate screen, raw modes, colours in `scheme`).
    // When it cannot, returns the line that says why, and the terminal is untouched.
    std::string start(Palette::Scheme scheme = Palette::Scheme::Pc);
    // Leaves the terminal as the user had it. Harmless when not started.
    void stop();
    // Before another program takes over the terminal: the user's modes back, the
    // alternate screen and its picture kept.
    void suspend();
    // After a start that failed: this program's modes again.
    void resume();
    // Before the program stops for the shell: the terminal as the user had it. The
    // next drawing takes it back.
    void leave_for_stop();

    // With keys already waiting (a paste, fast typing) the program will not wait
    // before its next change, so the drawing is left for the moment it does.
    void present(const VideoMemory& video) override;
    // Draws what present() left for later.
    void catch_up();
    // The terminal is large enough for the screen (24 rows will do).
    bool fits() const;
    // The terminal changed size: takes the new size and repaints everything.
    void resized();
    // Draws every cell of the terminal again, whatever is on it now.
    void repaint();

private:
    void draw();
    void show_notice();
    void ask_for_a_row_more();
    void show_short_terminal_hint();
    void give_back_the_row();

    std::function<bool()> keys_waiting_;
    SCREEN* screen_ = nullptr;
    bool active_ = false;
    Palette palette_;
    VideoMemory wanted_;
    VideoMemory shown_;
    bool have_wanted_ = false;
    bool shown_valid_ = false;
    bool showing_notice_ = false;
    int first_row_ = 1;  // the screen's row on the terminal's first row
    bool behind_ = false;  // the terminal has not been shown the latest screen yet
};

}  // namespace zeb
