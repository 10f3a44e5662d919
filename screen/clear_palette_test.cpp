// The page's style sheet holds a copy of both palettes; it must say what the
// kit says, colour for colour.
#include "screen/clear_palette.hpp"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

namespace zeb {
namespace {

// An entry stays empty until a rule for it is read, and an empty optional never equals an Rgb, so
// a colour missing from the sheet fails its comparison instead of passing as black.
struct SheetColours {
    std::array<std::optional<Rgb>, 16> pc_text, clear_text;
    std::array<std::optional<Rgb>, 8> pc_background, clear_background;
    int rules = 0;
};

SheetColours read_sheet() {
    // If the sheet cannot be opened the text stays empty, no rule matches, and the count in the
    // test below fails.
    std::ifstream in(ZEB_SOURCE_DIR "/web/zeb.css");
    std::stringstream text;
    text << in.rdbuf();
    const std::string sheet = text.str();
    SheetColours found;
    // The spacing and lower-case hex digits must match exactly. For example, ".clear .b1 {
    // background: #00005f }" sets clear_background[1] to 0,0,95.
    const std::regex rule(R"((\.clear )?\.([fb])(\d+) \{ (color|background): #([0-9a-f]{6}) \})");
    for (auto it = std::sregex_iterator(sheet.begin(), sheet.end(), rule); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        const bool clear = m[1].matched, text_colour = m[2] == "f";
        const auto index = static_cast<std::size_t>(std::stoi(m[3]));
        const unsigned long hex = std::stoul(m[5], nullptr, 16);
        // Each cast keeps the low byte: afd7ff shifted by 16 gives af, by 8 gives afd7 and so d7,
        // and unshifted gives ff.
        const Rgb rgb{static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
                      static_cast<std::uint8_t>(hex)};
        EXPECT_EQ(text_colour, m[4] == "color") << m[0];
        if (text_colour) {
            // A number past the table is dropped before the write and is not counted.
            if (index >= 16) continue;
            (clear ? found.clear_text : found.pc_text)[index] = rgb;
        } else {
            if (index >= 8) continue;
            (clear ? found.clear_background : found.pc_background)[index] = rgb;
        }
        ++found.rules;
    }
    return found;
}

TEST(Palettes, ThePagesStyleSheetHoldsTheSameColours) {
    const SheetColours sheet = read_sheet();
    // The count also catches a repeated rule, whose later value would silently replace the earlier
    // one.
    EXPECT_EQ(sheet.rules, 2 * (16 + 8));
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(sheet.pc_text[i], kPcColours[i]) << "text colour " << i;
        EXPECT_EQ(sheet.clear_text[i], kClearText[i]) << "clear text colour " << i;
    }
    for (std::size_t i = 0; i < 8; ++i) {
        // A background has only three bits, so the PC backgrounds are the first eight text
        // colours.
        EXPECT_EQ(sheet.pc_background[i], kPcColours[i]) << "background " << i;
        EXPECT_EQ(sheet.clear_background[i], kClearBackground[i]) << "clear background " << i;
    }
}

TEST(Palettes, ContrastFollowsTheWcagFormula) {
    // White over black is (1 + 0.05) / (0 + 0.05) = 21, the top of the scale.
    EXPECT_DOUBLE_EQ(contrast_ratio({0, 0, 0}, {255, 255, 255}), 21.0);
    EXPECT_DOUBLE_EQ(contrast_ratio({255, 255, 255}, {0, 0, 0}), 21.0);
    EXPECT_DOUBLE_EQ(contrast_ratio({119, 119, 119}, {119, 119, 119}), 1.0);
    // Figures of the PC colours that fall short, as measured on the page.
    EXPECT_NEAR(contrast_ratio(kPcColours[BLACK], kPcColours[BLUE]), 1.58, 0.01);
    EXPECT_NEAR(contrast_ratio(kPcColours[GREEN], kPcColours[RED]), 2.49, 0.01);
    EXPECT_NEAR(contrast_ratio(kPcColours[GREEN], kPcColours[BLUE]), 4.27, 0.01);
}

}  // namespace
}  // namespace zeb
