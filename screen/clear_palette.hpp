#pragma once
// The colours the screen is shown in: the PC's own sixteen, and the clear colours
// for students who need more contrast. Both platforms take them from here (the
// page's style sheet holds a copy that a test compares with these).
#include <array>
#include <cmath>
#include <cstdint>

#include "screen/colour.hpp"

namespace zeb {

struct Rgb {
    std::uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};

// The PC text screen's palette, by colour number (BLUE 0,0,170; BROWN 170,85,0 ...).
inline constexpr std::array<Rgb, 16> kPcColours{{
    {0, 0, 0},       {0, 0, 170},    {0, 170, 0},    {0, 170, 170},
    {170, 0, 0},     {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
    {85, 85, 85},    {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
    {255, 85, 85},   {255, 85, 255}, {255, 255, 85}, {255, 255, 255},
}};

// The clear colours. The lessons put BLACK and WHITE text on one BLUE background,
// beside five more colours: no single blue gives all of them 4.5:1, so the clear
// colours keep the two roles apart. Every background is a dark shade of its
// colour, and every text colour a light tint of its own, BLACK a middle grey
// that still reads as the dimmer text beside WHITE. Each is one of the xterm
// 256-colour cube or grey ramp, so a terminal shows exactly these.
inline constexpr std::array<Rgb, 16> kClearText{{
    {0xa8, 0xa8, 0xa8},  // BLACK: grey
    {0xaf, 0xd7, 0xff},  // BLUE: pale blue
    {0x87, 0xff, 0x87},  // GREEN
    {0x87, 0xff, 0xff},  // CYAN
    {0xff, 0x87, 0x87},  // RED: salmon
    {0xd7, 0x87, 0xff},  // MAGENTA: violet
    {0xff, 0xaf, 0x5f},  // BROWN: orange
    {0xd0, 0xd0, 0xd0},  // LIGHTGRAY
    {0xbc, 0xbc, 0xbc},  // DARKGRAY
    {0x87, 0xaf, 0xff},  // LIGHTBLUE
    {0xaf, 0xff, 0xaf},  // LIGHTGREEN
    {0xaf, 0xff, 0xff},  // LIGHTCYAN
    {0xff, 0xaf, 0xaf},  // LIGHTRED
    {0xff, 0xaf, 0xff},  // LIGHTMAGENTA
    {0xff, 0xff, 0x5f},  // YELLOW
    {0xff, 0xff, 0xff},  // WHITE
}};
inline constexpr std::array<Rgb, 8> kClearBackground{{
    {0x00, 0x00, 0x00},  // BLACK
    {0x00, 0x00, 0x5f},  // BLUE: navy
    {0x00, 0x5f, 0x00},  // GREEN
    {0x00, 0x5f, 0x5f},  // CYAN: teal
    {0x5f, 0x00, 0x00},  // RED: maroon
    {0x5f, 0x00, 0x5f},  // MAGENTA: plum
    {0x5f, 0x5f, 0x00},  // BROWN: olive
    {0x30, 0x30, 0x30},  // LIGHTGRAY: dark grey
}};

// An sRGB channel as the light it gives, 0 to 1.
inline double linear_channel(std::uint8_t v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

// WCAG's relative luminance, 0 for black to 1 for white.
inline double relative_luminance(Rgb c) {
    return 0.2126 * linear_channel(c.r) + 0.7152 * linear_channel(c.g) + 0.0722 * linear_channel(c.b);
}

// WCAG's contrast ratio, 1 to 21; body text needs 4.5.
inline double contrast_ratio(Rgb a, Rgb b) {
    const double la = relative_luminance(a), lb = relative_luminance(b);
    return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

}  // namespace zeb
