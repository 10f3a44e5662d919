#pragma once
// How a typed answer is matched, for every exercise that marks typed answers.
#include <span>
#include <string_view>
#include <vector>

#include "screen/ascii.hpp"

namespace zeb {

// Whether the capitals of an answer count: the noun lesson's sentence picks ask
// for them; everywhere else a-z and A-Z are the same letters.
enum class CaseRule { Matters, Ignored };

// Whether `typed` is `answer` under `rule`. The answer is compared whole, never
// trimmed: a blank or a full stop makes it a different answer.
constexpr bool answer_matches(std::string_view typed, std::string_view answer, CaseRule rule) {
    return rule == CaseRule::Matters ? typed == answer : equal_ignoring_case(typed, answer);
}

// A word the student may list, and how often it may be counted in one run.
struct MatchEntry {
    std::string_view word;  // in any case: the comparison folds it
    int allowed = 1;        // how many times it occurs in the paragraph
    int used = 0;           // how many times it has been typed in this run
};

// The words of a list to be typed in any order, each once (case folded), allowed as
// often as it stands in `words`, in the order in which they first stand there.
std::vector<MatchEntry> matching_list(std::span<const std::string_view> words);

// Counts one typed answer against the list, case ignored: the first matching word
// takes the answer, and it adds to `score` only while that word has not been used up.
void score_answer(std::string_view answer, std::span<MatchEntry> list, int& score);

}  // namespace zeb
