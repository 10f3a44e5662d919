/*
 * Splits a link's text at its first slash into a name and an optional one-letter entry, both put
 * in capitals.
 */
#include "screen/open_target.hpp"

#include "screen/ascii.hpp"

namespace zeb {

namespace {

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

std::optional<OpenTarget> parse_open_target(std::string_view text) {
    const std::size_t slash = text.find('/');
    // Without a slash, `slash` is npos and this takes the whole text.
    const std::string_view program = text.substr(0, slash);
    if (program.empty() || program.size() > 12) return std::nullopt;
    OpenTarget target;
    for (char c : program) {
        if (!is_letter(c)) return std::nullopt;
        target.program += static_cast<char>(ascii_upper(c));
    }
    if (slash == std::string_view::npos) return target;
    const std::string_view entry = text.substr(slash + 1);
    // "NOUN/" leaves an empty entry and "NOUN/E/" leaves "E/", so both are refused here.
    if (entry.size() != 1 || !is_letter(entry[0])) return std::nullopt;
    target.entry = static_cast<char>(ascii_upper(entry[0]));
    return target;
}

}  // namespace zeb
