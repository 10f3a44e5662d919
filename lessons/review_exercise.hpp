#pragma once
#include <string_view>
#include <vector>

#include "lessons/exercise_screens.hpp"
#include "lessons/grade.hpp"
#include "lessons/matching.hpp"
#include "screen/console.hpp"

namespace zeb {

// The paragraph that ends a lesson. With a matching list the student lists the
// paragraph's words in any order (`key` is then the list the summary shows);
// without one, answer k is compared with key k.
struct ReviewExercise {
    InstructionScreen instructions;
    ParagraphScreen page;
    std::vector<NumberedColumn> prompts;
    std::vector<MatchEntry> matching;
    std::vector<std::string_view> key;  // one per answer
    GradeLines grade;
    Prompt z_prompt;
    Summary summary;
    Prompt i_prompt;
};

void run_review_exercise(Console& con, const ReviewExercise& exercise);

}  // namespace zeb
