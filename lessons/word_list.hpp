#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "lessons/exercise_screens.hpp"
#include "lessons/matching.hpp"
#include "screen/console.hpp"

namespace zeb {

// Where and how the grade message of a word-list exercise stands. A one-row rung
// stands on row 23.
struct WordListGrade {
    int indent;
    int two_row_first;          // the first row of a two-row rung
    Colour background;
    std::optional<Band> band;   // painted before the message
    std::string_view advice;    // second row of the lowest rung
};

// One exercise in which the student lists the twenty words of a kind that a
// paragraph holds, in any order.
struct WordListExercise {
    std::optional<InstructionScreen> instructions;
    ParagraphScreen page;
    std::vector<NumberedColumn> prompts;  // the twenty answer prompts
    std::vector<MatchEntry> matching;     // tried in this order
    std::vector<std::string_view> display;  // the answers as the summary lists them
    WordListGrade grade;
    Prompt z_prompt;
    Summary summary;
};

void run_word_list_exercise(Console& con, const WordListExercise& exercise);

}  // namespace zeb
