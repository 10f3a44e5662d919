#include "lessons/matching.hpp"

namespace zeb {

void score_answer(std::string_view answer, std::span<MatchEntry> list, int& score) {
    for (MatchEntry& entry : list) {
        if (!answer_matches(answer, entry.word, CaseRule::Ignored)) continue;
        ++entry.used;
        if (entry.used <= entry.allowed) ++score;
        return;
    }
}

}  // namespace zeb
