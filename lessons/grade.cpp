/*
 * Picks the grade sentence for a score by trying the ladder from its top rung down, so the first
 * lower limit reached decides.
 */
#include "lessons/grade.hpp"

namespace zeb {

GradeRung grade_rung(int score, const GradeLadder& ladder, std::string_view go_back) {
    const int missed = ladder.total - score;
    const std::string s = std::to_string(score);
    const std::string m = std::to_string(missed);
    if (score >= ladder.total)
        return {"That is excellent work.  You got all " + std::to_string(ladder.total) + " correct.", ""};
    if (score >= ladder.very_good)
        return {"Very good work!  You got " + s + " correct and only missed " + m + ".", ""};
    // On kTwentyAnswers a score of 17 falls short of 20 and 18 but reaches 16, so it lands here
    // with 3 missed.
    if (score >= ladder.good) return {"That is good work.  You got " + s + " correct and missed " + m + ".", ""};
    if (score >= ladder.well) return {"You did well.  You got " + s + " correct.", ""};
    if (score >= ladder.some)
        return {"You are getting some of these.  You missed " + m + ",", "but you got " + s + " correct."};
    // Reached below `some`, as with 11 of 20. go_back is copied, so the result does not depend on
    // the caller's text.
    return {"You got " + s + " correct.  However, you missed " + m + ".", std::string(go_back)};
}

}  // namespace zeb
