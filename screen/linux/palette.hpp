#pragma once
#include <curses.h>

#include "screen/colour.hpp"

namespace zeb {

// How the sixteen PC colours are shown on this terminal.
class Palette {
public:
    enum class Depth { Mono, Eight, Sixteen, Full };

    explicit Palette(Depth depth = Depth::Mono) : depth_(depth) {}
    // Needs curses started on the terminal.
    static Palette for_terminal();
    Depth depth() const { return depth_; }
    // The terminal colour that stands for a PC colour at this depth.
    static int terminal_colour(Depth depth, int pc_colour);

    void install() const;
    chtype attr(TextAttribute a) const;
    // A character in its colours. Without colours a blank is never underlined, so
    // that a prompt draws no rule under its blanks.
    chtype cell(char ch, TextAttribute a) const;
    // A blank in the terminal's own colours, for the cells around the screen.
    chtype blank_outside() const;
    // The too-small notice, in the terminal's own colours.
    chtype notice() const;

private:
    short pair_for(int fg, int bg) const;
    Depth depth_ = Depth::Mono;
};

}  // namespace zeb
