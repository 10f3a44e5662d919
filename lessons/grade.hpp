#pragma once
#include <string>
#include <string_view>

namespace zeb {

// One rung of the grade ladder of the twenty-answer exercises, numbers filled in,
// without indent or line ends. `second` is empty for the one-row rungs.
struct GradeRung {
    std::string first;
    std::string second;
    bool two_rows() const { return !second.empty(); }
};

// The rung for `score` out of 20; the lowest rung's second row is `go_back`.
GradeRung grade_rung(int score, std::string_view go_back);

}  // namespace zeb
