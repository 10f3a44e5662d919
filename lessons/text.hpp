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

}  // namespace zeb
