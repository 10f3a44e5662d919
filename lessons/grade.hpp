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

// The lowest score of each rung, from the top one (every answer right) down; below
// `some` lies the lowest rung.
struct GradeLadder {
    int total;
    int very_good;
    int good;
    int well;
    int some;
};

inline constexpr GradeLadder kTwentyAnswers{
    .total = 20, .very_good = 18, .good = 16, .well = 14, .some = 12};

// The rung for `score` on `ladder`; the lowest rung's second row is `go_back`.
GradeRung grade_rung(int score, const GradeLadder& ladder, std::string_view go_back);

}  // namespace zeb
