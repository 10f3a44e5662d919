#include "screen/linux/palette.hpp"

namespace zeb {

namespace {

// PC colour number -> ANSI colour number (PC blue is ANSI 4, PC red ANSI 1 ...).
constexpr int kAnsi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

int nearest_xterm(const Rgb& c) {
    int best = 16;
    long best_d = -1;
    // Only the colour cube and the grey ramp: the first sixteen follow the user's theme.
    for (int i = 16; i < 256; ++i) {
        Rgb x = Palette::xterm_colour(i);
        const long dr = long(x.r) - c.r, dg = long(x.g) - c.g, db = long(x.b) - c.b;
        const long d = dr * dr + dg * dg + db * db;
        if (best_d < 0 || d < best_d) {
            best = i;
            best_d = d;
        }
    }
    return best;
}

// Without colours, what colour tells apart on the screens stays apart: the usual
// text (WHITE, LIGHTGRAY, BLACK) plain, the text around key words when it is not
// the usual (YELLOW) bold, key words (RED) bold and underlined, prompts and the word
// a drill asks about (GREEN) underlined, headings (MAGENTA) reversed. The
// backgrounds, bands of colour that hold nothing to read, all show as the
// terminal's own.
constexpr chtype kMonoForeground[16] = {
    A_NORMAL,    A_NORMAL,               // BLACK, BLUE
    A_UNDERLINE, A_UNDERLINE,            // GREEN, CYAN
    A_BOLD | A_UNDERLINE, A_REVERSE,     // RED, MAGENTA
    A_BOLD,      A_NORMAL,               // BROWN, LIGHTGRAY
    A_NORMAL,    A_BOLD,                 // DARKGRAY, LIGHTBLUE
    A_UNDERLINE, A_UNDERLINE,            // LIGHTGREEN, LIGHTCYAN
    A_BOLD | A_UNDERLINE, A_REVERSE,     // LIGHTRED, LIGHTMAGENTA
    A_BOLD,      A_NORMAL,               // YELLOW, WHITE
};

}  // namespace

Rgb Palette::xterm_colour(int index) {
    const auto v = [](int n) { return static_cast<std::uint8_t>(n); };
    if (index >= 232) {
        const int grey = 8 + 10 * (index - 232);
        return {v(grey), v(grey), v(grey)};
    }
    static const int level[6] = {0, 95, 135, 175, 215, 255};
    const int i = index - 16;
    return {v(level[i / 36]), v(level[(i / 6) % 6]), v(level[i % 6])};
}

int Palette::terminal_colour(Depth depth, int pc) {
    pc &= 15;
    switch (depth) {
        case Depth::Full: return nearest_xterm(kPcColours[pc]);
        case Depth::Sixteen: return kAnsi[pc];
        default: return kAnsi[pc & 7];
    }
}

Palette::TerminalPair Palette::terminal_pair(Depth depth, Scheme scheme, int fg, int bg) {
    fg &= 15;
    bg &= 7;
    if (scheme == Scheme::Clear && depth == Depth::Full)
        return {nearest_xterm(kClearText[fg]), nearest_xterm(kClearBackground[bg])};
    return {terminal_colour(depth, fg), terminal_colour(depth, bg)};
}

Palette Palette::for_terminal(Scheme scheme) {
    Palette p;
    p.scheme_ = scheme;
    if (!has_colors() || start_color() == ERR) return p;
    // Sixteen colours and more need a pair for each of the 128 combinations besides
    // pair 0, which keeps the terminal's own colours.
    if (COLORS >= 256 && COLOR_PAIRS > 128) p.depth_ = Depth::Full;
    else if (COLORS >= 16 && COLOR_PAIRS > 128) p.depth_ = Depth::Sixteen;
    else if (COLORS >= 8 && COLOR_PAIRS >= 64) p.depth_ = Depth::Eight;
    return p;
}

// Pair 0 is the terminal's own colours, which the cells around the screen keep.
// With eight colours there are only 64 pairs, one for each combination: LIGHTGRAY
// on BLACK, the usual start, is pair 0 there and so shows in the terminal's own
// colours (on the Linux console those are LIGHTGRAY on BLACK).
short Palette::pair_for(int fg, int bg) const {
    if (depth_ == Depth::Eight) return static_cast<short>(bg * 8 + ((fg & 7) ^ 7));
    return static_cast<short>(1 + bg * 16 + fg);
}

void Palette::install() const {
    if (depth_ == Depth::Mono) return;
    const int fgs = depth_ == Depth::Eight ? 8 : 16;
    use_default_colors();
    for (int bg = 0; bg < 8; ++bg)
        for (int fg = 0; fg < fgs; ++fg) {
            short pair = pair_for(fg, bg);
            if (pair == 0) continue;
            const TerminalPair colours = terminal_pair(depth_, scheme_, fg, bg);
            init_pair(pair, static_cast<short>(colours.fg), static_cast<short>(colours.bg));
        }
}

chtype Palette::attr(TextAttribute a) const {
    const int fg = foreground_of(a), bg = background_of(a);
    switch (depth_) {
        case Depth::Mono:
            return kMonoForeground[fg];
        case Depth::Eight:
            return COLOR_PAIR(pair_for(fg, bg)) | (fg >= 8 ? A_BOLD : A_NORMAL);
        default:
            return COLOR_PAIR(pair_for(fg, bg));
    }
}

chtype Palette::cell(char ch, TextAttribute a) const {
    chtype shown = attr(a);
    if (ch == ' ' && depth_ == Depth::Mono) shown &= ~static_cast<chtype>(A_UNDERLINE);
    return static_cast<unsigned char>(ch) | shown;
}

chtype Palette::blank_outside() const { return ' ' | COLOR_PAIR(0); }
chtype Palette::notice() const { return COLOR_PAIR(0); }

}  // namespace zeb
