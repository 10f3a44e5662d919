#include "lessons/grade.hpp"

namespace zeb {

GradeRung grade_rung(int score, std::string_view go_back) {
    const int missed = 20 - score;
    const std::string s = std::to_string(score);
    const std::string m = std::to_string(missed);
    if (score >= 20) return {"That is excellent work.  You got all 20 correct.", ""};
    if (score >= 18) return {"Very good work!  You got " + s + " correct and only missed " + m + ".", ""};
    if (score >= 16) return {"That is good work.  You got " + s + " correct and missed " + m + ".", ""};
    if (score >= 14) return {"You did well.  You got " + s + " correct.", ""};
    if (score >= 12)
        return {"You are getting some of these.  You missed " + m + ",", "but you got " + s + " correct."};
    return {"You got " + s + " correct.  However, you missed " + m + ".", std::string(go_back)};
}

}  // namespace zeb
