#pragma once
#include <curses.h>

#include <functional>

#include "screen/linux/palette.hpp"
#include "screen/platform.hpp"

namespace zeb {

// Draws the video memory on the terminal with curses: the 80x25 screen at the top
// left, the rest black, and a one-line notice instead while the terminal is too
// small for it.
class TerminalOutput : public Display {
public:
    // `keys_waiting` tells whether typed keys are queued for the program.
    explicit TerminalOutput(std::function<bool()> keys_waiting) : keys_waiting_(std::move(keys_waiting)) {}

    // Takes over the terminal (alternate screen, raw modes, colours); false when
    // the terminal type is not one curses can drive.
    bool start();
    // Leaves the terminal as the user had it. Harmless when not started.
    void stop();
    // Before another program takes over the terminal: the user's modes back, the
    // alternate screen and its picture kept.
    void suspend();
    // After a start that failed: this program's modes again.
    void resume();

    // With keys already waiting (a paste, fast typing) the program will not wait
    // before its next change, so the drawing is left for the moment it does.
    void present(const VideoMemory& video) override;
    // Draws what present() left for later.
    void catch_up();
    // The terminal is large enough for the screen.
    bool fits() const;
    // The terminal changed size: takes the new size and repaints everything.
    void resized();

private:
    void draw();
    void show_notice();

    std::function<bool()> keys_waiting_;
    SCREEN* screen_ = nullptr;
    bool active_ = false;
    Palette palette_;
    VideoMemory wanted_;
    VideoMemory shown_;
    bool have_wanted_ = false;
    bool shown_valid_ = false;
    bool showing_notice_ = false;
    bool behind_ = false;  // the terminal has not been shown the latest screen yet
};

}  // namespace zeb
