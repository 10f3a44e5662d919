/*
 * Merges repeated words into entries with an allowance, then marks typed answers by raising each
 * entry's own tally, so a list remembers its run.
 */
#include "lessons/matching.hpp"

namespace zeb {

std::vector<MatchEntry> matching_list(std::span<const std::string_view> words) {
    std::vector<MatchEntry> list;
    for (std::string_view word : words) {
        MatchEntry* same = nullptr;
        for (MatchEntry& entry : list)
            if (equal_ignoring_case(entry.word, word)) same = &entry;
        // `same` points into `list`; push_back may move the entries.
        if (same) ++same->allowed;
        else list.push_back({.word = word});
    }
    return list;
}

void score_answer(std::string_view answer, std::span<MatchEntry> list, int& score) {
    for (MatchEntry& entry : list) {
        if (!answer_matches(answer, entry.word, CaseRule::Ignored)) continue;
        ++entry.used;
        if (entry.used <= entry.allowed) ++score;
        return;
    }
}

}  // namespace zeb
