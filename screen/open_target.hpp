#pragma once
// A link to one place of the tutorial: a lesson ("NOUN") or an entry of its table
// of contents ("NOUN/E", the letter as the table shows it, in either case), as
// `zeb --open` and the page's address name it.
#include <optional>
#include <string>
#include <string_view>

namespace zeb {

struct OpenTarget {
    std::string program;  // in capitals: "NOUN"
    char entry = 0;       // 'A' to 'Z', or 0 for the lesson's table
};

// Nothing when `text` is not a program's name of letters, with or without "/" and
// one letter.
std::optional<OpenTarget> parse_open_target(std::string_view text);

}  // namespace zeb
