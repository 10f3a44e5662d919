#pragma once
#include <cstdint>

namespace zeb {

// The sixteen colours of the PC text palette, by number.
enum Colour : int {
    BLACK = 0, BLUE = 1, GREEN = 2, CYAN = 3, RED = 4, MAGENTA = 5, BROWN = 6, LIGHTGRAY = 7,
    DARKGRAY = 8, LIGHTBLUE = 9, LIGHTGREEN = 10, LIGHTCYAN = 11, LIGHTRED = 12,
    LIGHTMAGENTA = 13, YELLOW = 14, WHITE = 15,
};

// The colour byte of a cell: bits 0-3 foreground, 4-6 background, 7 blink.
using TextAttribute = std::uint8_t;

constexpr TextAttribute make_attribute(int fg, int bg) {
    return static_cast<TextAttribute>((fg & 0x0F) | ((bg & 0x07) << 4));
}
constexpr int foreground_of(TextAttribute a) { return a & 0x0F; }
constexpr int background_of(TextAttribute a) { return (a >> 4) & 0x07; }

}  // namespace zeb
