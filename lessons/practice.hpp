#pragma once
// Practice of the items an exercise missed, when the student has it turned on: a
// screen after the summary offers a round (R), and each round asks again only the
// items still missed, in the exercise's own form, until none is left or the student
// goes on with N or I. The exercises run their rounds; the parts here are what
// their rounds share.
#include <span>
#include <string>
#include <string_view>

#include "screen/console.hpp"

namespace zeb {

// "3 of the 4 you missed are right now."
std::string round_line(int right, int asked);

// One item of a round, as the round's summary shows it.
struct RoundItem {
    int number;             // as the exercise numbers it
    std::string right;      // the right answer; for a list, the word the answer found (or none)
    std::string typed;      // the student's answer this round
    bool counted;
};

// The prompt after a drill's round, on the drill's prompt row: R while items are
// still missed, N when `n_offered`, and I. Returns the key.
int await_round_prompt_below(Console& con, bool missed_left, bool n_offered);

// What the left column of a round's summary holds: each item's right answer, or
// (for a list, answered in any order) the word each answer found.
enum class RoundColumn { RightAnswers, WordsFound };

// The summary of a round of typed answers: its line on top, the left column beside
// the student's answers, and the prompt beside them. Returns the key.
int show_round_summary(Console& con, int round, std::span<const RoundItem> items, bool n_offered,
                       RoundColumn left = RoundColumn::RightAnswers);

// After an entry's summary and the key that left it (N or I): when its exercise
// left an offer, the offer screen and the rounds that follow. Returns the key that
// leaves practice (N or I), or `key` when nothing was offered.
int practise_missed(Console& con, int key, bool n_offered);

}  // namespace zeb
