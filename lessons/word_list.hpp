#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "lessons/exercise_screens.hpp"
#include "lessons/matching.hpp"
#include "screen/console.hpp"

namespace zeb {

// One exercise in which the student lists the twenty words of a kind that a
// paragraph holds, in any order.
struct WordListExercise {
    std::optional<InstructionScreen> instructions;
    ParagraphScreen page;
    std::vector<NumberedColumn> prompts;  // the twenty answer prompts
    std::vector<MatchEntry> matching;     // tried in this order
    std::vector<std::string_view> display;  // the answers as the summary lists them
    GradeLines grade;
    Prompt z_prompt;
    Summary summary;
};

void run_word_list_exercise(Console& con, const WordListExercise& exercise);

}  // namespace zeb
