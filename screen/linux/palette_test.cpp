#include "screen/linux/palette.hpp"

#include <gtest/gtest.h>

namespace zeb {
namespace {

using Depth = Palette::Depth;

// The terminal colour numbers that stand for each PC colour, worked out by hand:
// on 256 colours the nearest of the xterm colour cube (levels 0, 95, 135, 175, 215,
// 255) and grey ramp (8, 18, ... 238) to the PC's own colour; on 16 and 8 colours
// the ANSI colour of that name (PC BLUE is ANSI 4, PC BROWN is ANSI yellow 3).
TEST(Palette, EachPcColourHasItsFixedTerminalColour) {
    struct Case {
        int pc;
        int full, sixteen, eight;
    };
    for (const Case& c : {
             Case{BLACK, 16, 0, 0},          // 0,0,0
             Case{BLUE, 19, 4, 4},           // 0,0,170 -> 0,0,175
             Case{GREEN, 34, 2, 2},          // 0,170,0 -> 0,175,0
             Case{CYAN, 37, 6, 6},           // 0,170,170 -> 0,175,175
             Case{RED, 124, 1, 1},           // 170,0,0 -> 175,0,0
             Case{MAGENTA, 127, 5, 5},       // 170,0,170 -> 175,0,175
             Case{BROWN, 130, 3, 3},         // 170,85,0 -> 175,95,0
             Case{LIGHTGRAY, 248, 7, 7},     // 170,170,170 -> grey 168
             Case{DARKGRAY, 240, 8, 0},      // 85,85,85 -> grey 88
             Case{LIGHTBLUE, 63, 12, 4},     // 85,85,255 -> 95,95,255
             Case{LIGHTGREEN, 83, 10, 2},    // 85,255,85 -> 95,255,95
             Case{LIGHTCYAN, 87, 14, 6},     // 85,255,255 -> 95,255,255
             Case{LIGHTRED, 203, 9, 1},      // 255,85,85 -> 255,95,95
             Case{LIGHTMAGENTA, 207, 13, 5}, // 255,85,255 -> 255,95,255
             Case{YELLOW, 227, 11, 3},       // 255,255,85 -> 255,255,95
             Case{WHITE, 231, 15, 7},        // 255,255,255
         }) {
        EXPECT_EQ(Palette::terminal_colour(Depth::Full, c.pc), c.full) << c.pc;
        EXPECT_EQ(Palette::terminal_colour(Depth::Sixteen, c.pc), c.sixteen) << c.pc;
        EXPECT_EQ(Palette::terminal_colour(Depth::Eight, c.pc), c.eight) << c.pc;
    }
}

// On 256 colours the clear colours are exactly the ones the kit defines (each is a
// colour of the cube or the grey ramp), so their contrast is what the kit's table
// test measured; with fewer colours the PC's mapping stands.
TEST(Palette, ClearColoursOnTwoHundredFiftySixColoursAreExactlyTheKits) {
    for (int fg = 0; fg < 16; ++fg) {
        for (int bg = 0; bg < 8; ++bg) {
            const auto clear = Palette::terminal_pair(Depth::Full, Palette::Scheme::Clear, fg, bg);
            EXPECT_GE(clear.fg, 16) << fg;  // never one of the sixteen that follow the user's theme
            EXPECT_EQ(Palette::xterm_colour(clear.fg), kClearText[static_cast<std::size_t>(fg)]) << fg;
            EXPECT_EQ(Palette::xterm_colour(clear.bg), kClearBackground[static_cast<std::size_t>(bg)]) << bg;
            const auto pc = Palette::terminal_pair(Depth::Full, Palette::Scheme::Pc, fg, bg);
            EXPECT_EQ(pc.fg, Palette::terminal_colour(Depth::Full, fg));
            EXPECT_EQ(pc.bg, Palette::terminal_colour(Depth::Full, bg));
            for (Depth fewer : {Depth::Sixteen, Depth::Eight}) {
                const auto kept = Palette::terminal_pair(fewer, Palette::Scheme::Clear, fg, bg);
                EXPECT_EQ(kept.fg, Palette::terminal_colour(fewer, fg));
                EXPECT_EQ(kept.bg, Palette::terminal_colour(fewer, bg));
            }
        }
    }
    // A few by number: BLACK text grey 168 (248) on the navy of BLUE (17).
    EXPECT_EQ(Palette::terminal_pair(Depth::Full, Palette::Scheme::Clear, BLACK, BLUE).fg, 248);
    EXPECT_EQ(Palette::terminal_pair(Depth::Full, Palette::Scheme::Clear, BLACK, BLUE).bg, 17);
    EXPECT_EQ(Palette::terminal_pair(Depth::Full, Palette::Scheme::Clear, WHITE, LIGHTGRAY).bg, 236);
}

}  // namespace
}  // namespace zeb
