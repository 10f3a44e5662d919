#pragma once
// The teaching and review pages are fixed screens of text. Each screen is a list of
// painting steps that reads like the screen it draws; one routine paints them and
// one routine moves between the screens of a page on its prompt keys.
#include <cstddef>
#include <span>
#include <string_view>

#include "lessons/last_key.hpp"
#include "screen/console.hpp"

namespace zeb {

struct PageStep {
    enum class Kind { Fill, At, Colour, Background, Text, Word, Band, Include };
    Kind kind;
    int a = 0;
    int b = 0;
    int c = 0;
    std::string_view text{};
    const PageStep* steps = nullptr;  // Include: another list of steps
    std::size_t count = 0;
};

namespace page {
// Background and base text colour, then the whole screen painted.
constexpr PageStep fill(int background, int colour) {
    return {PageStep::Kind::Fill, background, colour};
}
constexpr PageStep at(int column, int row) { return {PageStep::Kind::At, column, row}; }
// A new base text colour.
constexpr PageStep colour(int c) { return {PageStep::Kind::Colour, c}; }
constexpr PageStep background(int c) { return {PageStep::Kind::Background, c}; }
constexpr PageStep text(std::string_view t) { return {PageStep::Kind::Text, 0, 0, 0, t}; }
// A key word: written in its own colour, then the base colour is back.
constexpr PageStep word(int c, std::string_view t) { return {PageStep::Kind::Word, c, 0, 0, t}; }
// Whole rows first_row..last_row painted in `background`, which stays in force.
constexpr PageStep band(int background, int first_row, int last_row) {
    return {PageStep::Kind::Band, background, first_row, last_row};
}
template <std::size_t N>
constexpr PageStep include(const PageStep (&steps)[N]) {
    return {PageStep::Kind::Include, 0, 0, 0, {}, steps, N};
}
}  // namespace page

struct PageScreen {
    std::span<const PageStep> steps;
    // The keys its prompt accepts; none on a last screen that the caller's prompt follows.
    std::string_view keys;
};

void paint_screen(Console& con, std::span<const PageStep> steps);

// Paints the first screen and follows the keys: N goes on to the next screen and
// P back to the one before; any other accepted key, or N on the last screen, ends
// the page and is returned as typed. A screen without keys ends the page with 0.
int show_screens(Console& con, std::span<const PageScreen> screens);

// The same for a page that ends on its own N-or-I prompt: the key is also left
// in the shell's last_key.
int show_screens(Console& con, std::span<const PageScreen> screens, LastKey& last_key);

}  // namespace zeb
