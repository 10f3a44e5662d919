#include "screen/linux/palette.hpp"

#include <cstdio>
#include <set>
#include <string>
#include <utility>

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

// Curses started for a terminal type, drawing nowhere.
class CursesFor {
public:
    explicit CursesFor(const char* type)
        : out_(std::fopen("/dev/null", "w")), in_(std::fopen("/dev/null", "r")) {
        screen_ = newterm(type, out_, in_);
    }
    ~CursesFor() {
        if (screen_) {
            endwin();
            delscreen(screen_);
        }
        std::fclose(out_);
        std::fclose(in_);
    }
    bool started() const { return screen_ != nullptr; }

private:
    std::FILE* out_;
    std::FILE* in_;
    SCREEN* screen_ = nullptr;
};

// With eight colours (TERM=xterm, 64 pairs) each of the 128 PC colour bytes is a
// pair of its own ANSI colours, with a bright text colour as bold; LIGHTGRAY on
// BLACK is pair 0, the terminal's own colours.
TEST(Palette, EightColoursGiveEachColourByteItsPairAndBrightAsBold) {
    CursesFor curses("xterm");
    ASSERT_TRUE(curses.started());
    const Palette palette = Palette::for_terminal();
    ASSERT_EQ(palette.depth(), Depth::Eight);
    palette.install();
    std::set<chtype> seen;
    for (int bg = 0; bg < 8; ++bg)
        for (int fg = 0; fg < 16; ++fg) {
            const chtype shown = palette.attr(make_attribute(fg, bg));
            seen.insert(shown);
            EXPECT_EQ((shown & A_BOLD) != 0, fg >= 8) << fg << " on " << bg;
            const short pair = static_cast<short>(PAIR_NUMBER(shown));
            if ((fg & 7) == LIGHTGRAY && bg == BLACK) {
                EXPECT_EQ(pair, 0) << fg << " on " << bg;
                continue;
            }
            short text = -1, back = -1;
            ASSERT_EQ(pair_content(pair, &text, &back), OK) << fg << " on " << bg;
            EXPECT_EQ(text, Palette::terminal_colour(Depth::Eight, fg)) << fg << " on " << bg;
            EXPECT_EQ(back, Palette::terminal_colour(Depth::Eight, bg)) << fg << " on " << bg;
        }
    EXPECT_EQ(seen.size(), 128u);
}

// Without colours (TERM=vt100) what colour tells apart on the screens stays apart
// in bold, underline and reverse: the word a drill asks about from the rest of its
// row, a page's key words from the text around them, prompts and headings from
// the text; the backgrounds are the terminal's own.
TEST(Palette, WithoutColoursWhatColourTellsApartStaysApart) {
    {
        CursesFor curses("vt100");
        ASSERT_TRUE(curses.started());
        EXPECT_EQ(Palette::for_terminal().depth(), Depth::Mono);
    }
    const Palette mono(Depth::Mono);
    const auto on_blue = [&](int fg) { return mono.attr(make_attribute(fg, BLUE)); };
    struct Apart {
        const char* what;
        int one, other;
    };
    for (const Apart& c : {
             Apart{"the word to judge and the rest of the drill's row", GREEN, YELLOW},
             Apart{"a key word in a page's text", RED, WHITE},
             Apart{"a key word in a definition", RED, YELLOW},
             Apart{"a definition and the page's text", YELLOW, WHITE},
             Apart{"a prompt and the text", GREEN, WHITE},
             Apart{"a prompt and a key word", GREEN, RED},
             Apart{"a heading and the text", MAGENTA, WHITE},
             Apart{"a heading and a key name", MAGENTA, RED},
             Apart{"a wrong answer's key word and its reason", RED, BLACK},
             Apart{"the grade and the counts", LIGHTBLUE, BLACK},
         })
        EXPECT_NE(on_blue(c.one), on_blue(c.other)) << c.what;
    EXPECT_EQ(on_blue(WHITE), A_NORMAL);
    EXPECT_EQ(on_blue(GREEN), A_UNDERLINE);
    EXPECT_EQ(on_blue(RED), A_BOLD | A_UNDERLINE);
    EXPECT_EQ(on_blue(MAGENTA), A_REVERSE);
    for (int bg = 0; bg < 8; ++bg)
        for (int fg = 0; fg < 16; ++fg) {
            const TextAttribute a = make_attribute(fg, bg);
            EXPECT_EQ(mono.attr(a), on_blue(fg)) << fg << " on " << bg;
            EXPECT_EQ(PAIR_NUMBER(mono.attr(a)), 0) << fg << " on " << bg;
            // A blank draws no underline, so a prompt's blanks draw no rule.
            EXPECT_EQ(mono.cell(' ', a) & A_UNDERLINE, 0u) << fg << " on " << bg;
            EXPECT_EQ(mono.cell('x', a), 'x' | mono.attr(a)) << fg << " on " << bg;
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

// The pairs that curses is given on a real 256-colour terminal type hold the clear
// colours; on eight colours the PC's.
TEST(Palette, ClearColoursAreThePairsOfATwoHundredFiftySixColourTerminal) {
    for (const char* type : {"xterm-256color", "xterm"}) {
        SCOPED_TRACE(type);
        CursesFor curses(type);
        ASSERT_TRUE(curses.started());
        const Palette palette = Palette::for_terminal(Palette::Scheme::Clear);
        const bool full = std::string(type) == "xterm-256color";
        ASSERT_EQ(palette.depth(), full ? Depth::Full : Depth::Eight);
        palette.install();
        for (int bg = 0; bg < 8; ++bg)
            for (int fg = 0; fg < 16; ++fg) {
                const short pair = static_cast<short>(PAIR_NUMBER(palette.attr(make_attribute(fg, bg))));
                if (pair == 0) continue;  // the terminal's own colours
                short text = -1, back = -1;
                ASSERT_EQ(pair_content(pair, &text, &back), OK) << fg << " on " << bg;
                if (full) {
                    EXPECT_EQ(Palette::xterm_colour(text), kClearText[static_cast<std::size_t>(fg)]) << fg << " on " << bg;
                    EXPECT_EQ(Palette::xterm_colour(back), kClearBackground[static_cast<std::size_t>(bg)]) << fg << " on " << bg;
                } else {
                    EXPECT_EQ(text, Palette::terminal_colour(Depth::Eight, fg)) << fg << " on " << bg;
                    EXPECT_EQ(back, Palette::terminal_colour(Depth::Eight, bg)) << fg << " on " << bg;
                }
            }
    }
}

}  // namespace
}  // namespace zeb
