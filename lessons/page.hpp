#pragma once
// The teaching and review pages are fixed screens of text. Each screen is a list of
// painting steps that reads like the screen it draws; one routine paints them and
// one routine moves between the screens of a page on its prompt keys.
#include <cstddef>
#include <span>
#include <string_view>

#include "lessons/last_key.hpp"
#include "lessons/screen_parts.hpp"
#include "screen/console.hpp"

namespace zeb {

// One painting step of a page screen; the helpers below make each kind.
struct PageStep {
    enum class Kind { Fill, At, Colour, Background, Text, Word, Band, Include, Caption, Named };
    Kind kind;
    Colours colours{};  // Fill: both; Colour and Word: the text; Background and Band: the background
    Position at{};      // At
    Rows rows{};        // Band, Caption and Named
    std::string_view text{};             // Text, Word and Caption
    std::span<const PageStep> steps{};   // Include
    // Named: the colour's name as the screen's text uses it ("green"), in `text`,
    // and the colour in colours.text.
};

namespace page {
// The base text colour and the background, then the whole screen painted:
// fill({.text = WHITE, .background = BLUE}).
constexpr PageStep fill(Colours colours) { return {.kind = PageStep::Kind::Fill, .colours = colours}; }
// at({.column = 1, .row = 6})
constexpr PageStep at(Position position) { return {.kind = PageStep::Kind::At, .at = position}; }
// A new base text colour.
constexpr PageStep colour(Colour c) {
    return {.kind = PageStep::Kind::Colour, .colours = {.text = c, .background = BLACK}};
}
constexpr PageStep background(Colour c) {
    return {.kind = PageStep::Kind::Background, .colours = {.text = BLACK, .background = c}};
}
constexpr PageStep text(std::string_view t) { return {.kind = PageStep::Kind::Text, .text = t}; }
// A key word: written in its own colour, then the base colour is back.
constexpr PageStep word(Colour c, std::string_view t) {
    return {.kind = PageStep::Kind::Word, .colours = {.text = c, .background = BLACK}, .text = t};
}
// Whole rows painted in `background`, which stays in force:
// band(RED, {.first = 5, .last = 13}).
constexpr PageStep band(Colour background, Rows rows) {
    return {.kind = PageStep::Kind::Band, .colours = {.text = BLACK, .background = background}, .rows = rows};
}
// Rows already painted with block letters, and the words they read as:
// caption({.first = 2, .last = 6}, "REVIEW").
constexpr PageStep caption(Rows rows, std::string_view words) {
    return {.kind = PageStep::Kind::Caption, .rows = rows, .text = words};
}
// The screen's text names a colour ("The adverbs ... are in green."): read aloud,
// each row that holds words in that colour beside words in others also says which
// they are ("walked slowly (in green: "slowly")"), since the colour alone says it on
// the screen. Where the colour also marks other words on the screen (a key term in
// red), the rows that the text means are given: named(RED, "red", {.first = 14, .last = 14}).
// named(GREEN, "green").
constexpr PageStep named(Colour c, std::string_view name, Rows rows = {.first = 1, .last = kRows}) {
    return {.kind = PageStep::Kind::Named, .colours = {.text = c, .background = BLACK}, .rows = rows, .text = name};
}
template <std::size_t N>
constexpr PageStep include(const PageStep (&steps)[N]) {
    return {.kind = PageStep::Kind::Include, .steps = steps};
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

// A teaching page: what a table entry, a sentence pick's lead-in or its offer of
// lists shows. A page whose last screen takes keys ends on its own prompt; one
// that offers `lists` shows them on any key but C (R, as its prompt says), and
// they come back to the page until C ends it.
struct TeachingPage {
    std::span<const PageScreen> screens;
    const TeachingPage* lists = nullptr;
};

// Whether the page ends on its own prompt, so that the shell writes none after it.
constexpr bool ends_on_own_prompt(const TeachingPage& page) {
    return page.lists == nullptr && !page.screens.empty() && !page.screens.back().keys.empty();
}

// Shows the page and returns the key that ended it, as typed (0 when its last
// screen takes none).
int show_page(Console& con, const TeachingPage& page);

}  // namespace zeb
