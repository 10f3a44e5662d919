#pragma once
#include <string>

namespace zeb {

// `n` right-aligned in `width` columns: the numbered lists keep their points in one column.
inline std::string right_aligned(int n, int width) {
    std::string s = std::to_string(n);
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
    return s;
}

}  // namespace zeb
