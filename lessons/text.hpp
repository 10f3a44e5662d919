#pragma once
#include <string>
#include <string_view>

namespace zeb {

// `text` without the blanks at its ends.
inline std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// `text` as it is read aloud: one blank between words, none at the ends.
inline std::string spoken(std::string_view text) {
    std::string words;
    for (char c : text) {
        if (c == ' ' && (words.empty() || words.back() == ' ')) continue;
        words += c;
    }
    return trimmed(words);
}

}  // namespace zeb
