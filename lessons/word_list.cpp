/*
 * Takes the student through a word-list exercise, from the instructions to the recorded result.
 * The answers are scored as they are read, against a copy of the matching entries, so the exercise
 * itself stays unchanged for another run. The score then gives the grade, and the slots give the
 * summary and the record.
 */
#include "lessons/word_list.hpp"

#include <string>

#include "lessons/exercise_result.hpp"
#include "screen/helpers.hpp"

namespace zeb {

namespace {
constexpr int kAnswers = 20;
}  // namespace

void run_word_list_exercise(Console& con, const WordListExercise& exercise) {
    if (exercise.instructions) show_instruction_screen(con, *exercise.instructions);
    show_paragraph_screen(con, exercise.page);

    std::vector<MatchEntry> matching = exercise.matching;  // use counts start at 0
    int score = 0;
    const std::vector<std::string> slots =
        read_answers(con, exercise.prompts, kAnswers,
                     [&](int, const std::string& answer) { score_answer(answer, matching, score); });

    write_grade(con, exercise.grade, score);
    await_key_with_prompt(con, exercise.z_prompt, "Z");
    show_summary(con, exercise.summary, exercise.display, slots);
    con.record(listed_result(slots, exercise.matching, exercise.grade));
    con.flush_input();
}

}  // namespace zeb
