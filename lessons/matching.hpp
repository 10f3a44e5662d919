#pragma once
#include <span>
#include <string_view>

namespace zeb {

// A word the student may list, and how often it may be counted in one run.
struct MatchEntry {
    std::string_view word;  // lower case, as the comparison folds case anyway
    int allowed = 1;        // how many times it occurs in the paragraph
    int used = 0;           // how many times it has been typed in this run
};

// True when the two texts are equal, taking a-z and A-Z as the same letters and
// every other character as itself.
bool equal_ignoring_case(std::string_view a, std::string_view b);

// Counts one typed answer against the list: the first equal word takes the answer,
// and it adds to `score` only while that word has not been used up. The answer is
// compared whole: a blank or a full stop makes it equal to nothing.
void score_answer(std::string_view answer, std::span<MatchEntry> list, int& score);

}  // namespace zeb
