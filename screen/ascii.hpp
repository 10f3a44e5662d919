#pragma once
// The one case fold of the programs: only the letters a-z and A-Z fold, so that
// locale rules never touch anything else a student types or a key sends.
#include <cstddef>
#include <string_view>

namespace zeb {

constexpr int ascii_upper(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }
constexpr int ascii_lower(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

// True when the two texts are equal, taking a-z and A-Z as the same letters and
// every other character as itself.
constexpr bool equal_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
    return true;
}

}  // namespace zeb
