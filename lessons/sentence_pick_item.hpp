#pragma once
#include <array>
#include <string_view>

namespace zeb {

// One numbered sentence of a sentence-pick exercise.
struct SentencePickItem {
    std::string_view sentence;  // shown after "NN.  ", at most 53 characters
    std::string_view answer;    // as compared, and as the summary shows it
};

using SentencePickItems = std::array<SentencePickItem, 20>;

}  // namespace zeb
