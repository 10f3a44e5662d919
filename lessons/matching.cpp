#include "lessons/matching.hpp"

namespace zeb {

namespace {
// Only the letters fold; locale rules must not touch anything else a student types.
char fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

void score_answer(std::string_view answer, std::span<MatchEntry> list, int& score) {
    for (MatchEntry& entry : list) {
        if (!equal_ignoring_case(answer, entry.word)) continue;
        ++entry.used;
        if (entry.used <= entry.allowed) ++score;
        return;
    }
}

}  // namespace zeb
