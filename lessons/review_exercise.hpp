#pragma once
#include <string_view>
#include <vector>

#include "lessons/exercise_screens.hpp"
#include "lessons/grade.hpp"
#include "lessons/matching.hpp"
#include "screen/console.hpp"

namespace zeb {

// Where the grade message of a review exercise stands and which ladder it uses.
struct ReviewGrade {
    GradeLadder ladder;
    std::string_view go_back;  // second row of the lowest rung; empty for none
    int row;
    int indent;
    int top_indent;            // of the rung for every answer right
    int lowest_row;            // where the lowest rung stands
};

// The paragraph that ends a lesson. With a matching list the student lists the
// paragraph's words in any order (`key` is then the list the summary shows);
// without one, answer k is compared with key k.
struct ReviewExercise {
    InstructionScreen instructions;
    ParagraphScreen page;
    std::vector<NumberedColumn> prompts;
    std::vector<MatchEntry> matching;
    std::vector<std::string_view> key;  // one per answer
    ReviewGrade grade;
    Prompt z_prompt;
    Summary summary;
    Prompt i_prompt;
};

void run_review_exercise(Console& con, const ReviewExercise& exercise);

}  // namespace zeb
