#pragma once
// Text that came from outside (a name typed on a command line, a record file
// edited by hand) shown on a terminal as text only: no character in it may move
// the cursor, change colours, turn the line around or hide what follows.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zeb {

// The longest student's name, in characters (not bytes).
inline constexpr std::size_t kLongestStudentName = 64;

// The character that starts at `text[i]`, and `i` moved past it; nothing, and `i`
// moved by one byte, when the bytes there are not valid UTF-8 (a stray byte, a
// cut or overlong sequence, a surrogate, a value past U+10FFFF).
std::optional<char32_t> next_code_point(std::string_view text, std::size_t& i);

// The characters that must never reach a terminal: the C0 and C1 controls and
// DEL, the line and paragraph separators, and the invisible format characters,
// the bidirectional overrides and isolates among them.
bool must_not_reach_terminal(char32_t c);

// `text` with each such character written as an escape ("\x1b" for a C0 control
// or DEL, "\u202e", "\U000e0001") and each byte that is not valid UTF-8 as "\x9b".
std::string shown_on_terminal(std::string_view text);

// Columns that valid UTF-8 text takes on a terminal: a wide (East Asian) character
// two, a combining mark none, any other one. A byte that is not UTF-8 counts one.
std::size_t columns_of(std::string_view text);

// Why a student's name cannot be used; empty when it can.
std::string student_name_problem(std::string_view name);

}  // namespace zeb
