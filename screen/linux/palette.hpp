#pragma once
#include <curses.h>

#include "screen/clear_palette.hpp"
#include "screen/colour.hpp"

namespace zeb {

// How the sixteen PC colours are shown on this terminal.
class Palette {
public:
    enum class Depth { Mono, Eight, Sixteen, Full };
    // The PC's own colours, or the clear colours (screen/clear_palette.hpp), which
    // need a terminal of 256 colours: with fewer the PC colours stand.
    enum class Scheme { Pc, Clear };

    explicit Palette(Depth depth = Depth::Mono, Scheme scheme = Scheme::Pc) : depth_(depth), scheme_(scheme) {}
    // Needs curses started on the terminal.
    static Palette for_terminal(Scheme scheme = Scheme::Pc);
    Depth depth() const { return depth_; }
    // The terminal colour that stands for a PC colour at this depth.
    static int terminal_colour(Depth depth, int pc_colour);
    // The terminal colours (foreground, background) of a pair of PC colours.
    struct TerminalPair {
        int fg, bg;
    };
    static TerminalPair terminal_pair(Depth depth, Scheme scheme, int fg, int bg);
    // The colour of a number of the xterm 256-colour cube and grey ramp.
    static Rgb xterm_colour(int index);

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
    Scheme scheme_ = Scheme::Pc;
};

}  // namespace zeb
