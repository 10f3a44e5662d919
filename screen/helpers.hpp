#pragma once
#include <cstdint>
#include <string_view>

#include "screen/ascii.hpp"
#include "screen/console.hpp"

namespace zeb {

// 80 blanks in the current attribute: one whole row when standing at column 1.
void blank_row(Console& con);

// Paints the screen in the current background, as the console's FillForm says:
// all 25 rows (cursor back at 1,1), or the 24 above the bottom row (cursor left
// at 1,25, row 25 untouched).
void fill_screen(Console& con);

// The key with a-z made capital; every other key stays as it is.
constexpr int key_upper(int key) { return ascii_upper(key); }
// True when `key` is `letter` typed in either case.
constexpr bool is_key(int key, char letter) {
    return key_upper(key) == key_upper(static_cast<unsigned char>(letter));
}

// The next key with a character; a key without a character is read whole and
// gives 0. For prompts that are written again after any other key.
int read_plain_key(Console& con);

// Reads keys until one of `accepted` arrives and returns it as typed. A letter
// matches in either case. Keys without a character never match.
int await_key(Console& con, std::string_view accepted);

// BLUE screen, WHITE text, and the program ends with status 0.
[[noreturn]] void exit_to_dos(Console& con);

// Clears the screen in its background, writes `loading_text` in GREEN at 35,12 and
// starts the main menu in place of this program. When that fails, the reason
// stands at 35,17 under `failure_label` and the program returns to DOS.
[[noreturn]] void start_main_menu(Console& con, std::string_view loading_text,
                                  std::string_view failure_label);

struct TitleStyle {
    Colour background;
    Colour cross;
    Colour words;
    std::uint16_t pause_ms;
};

inline constexpr TitleStyle kMenuTitle{.background = RED, .cross = GREEN, .words = YELLOW, .pause_ms = 6000};
inline constexpr TitleStyle kLessonTitle{.background = BLUE, .cross = RED, .words = WHITE, .pause_ms = 5000};

// The title screen: a cross and the words ORVANEL and MAROK in block letters.
void show_title(Console& con, const TitleStyle& style);

}  // namespace zeb
