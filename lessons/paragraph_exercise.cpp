/*
 * Runs one exercise from its optional instructions to the recorded result. Whether `listed` is
 * empty decides the grading throughout: against the list as a whole, or question by question with
 * case ignored. Answers are scored while they are read, then the grade, summary and record follow.
 */
#include "lessons/paragraph_exercise.hpp"

#include <string>

#include "lessons/exercise_result.hpp"
#include "lessons/matching.hpp"
#include "screen/helpers.hpp"

namespace zeb {

std::vector<std::string_view> ParagraphExercise::answers() const {
    if (!listed.empty()) return listed;
    std::vector<std::string_view> keys;
    for (const NumberedAnswer& n : numbered) keys.push_back(n.answer);
    return keys;
}

void run_paragraph_exercise(Console& con, const ParagraphExercise& exercise) {
    if (exercise.instructions) show_instruction_screen(con, *exercise.instructions);
    show_paragraph_screen(con, exercise.page);

    const std::vector<std::string_view> correct = exercise.answers();
    // Kept apart from `matching`, whose use counts belong to the live scoring, so the recorded
    // result starts from unused entries.
    const std::vector<MatchEntry> words = matching_list(exercise.listed);
    std::vector<MatchEntry> matching = words;  // use counts start at 0
    int score = 0;
    const std::vector<std::string> slots = read_answers(
        con, exercise.prompts, static_cast<int>(correct.size()), [&](int k, const std::string& answer) {
            // Without a list, k picks the key; it counts from 1, so question 1 is compared with
            // correct[0].
            if (!exercise.listed.empty())
                score_answer(answer, matching, score);
            else if (answer_matches(answer, correct[static_cast<std::size_t>(k - 1)], CaseRule::Ignored))
                ++score;
        });

    write_grade(con, exercise.grade, score);
    await_key_with_prompt(con, exercise.z_prompt, "Z");
    show_summary(con, exercise.summary, correct, slots);
    con.record(exercise.listed.empty() ? keyed_result(slots, correct, CaseRule::Ignored, exercise.grade)
                                       : listed_result(slots, words, exercise.grade));
    if (exercise.i_prompt) {
        write_prompt(con, *exercise.i_prompt);
        await_key(con, "I");
    }
    con.flush_input();
}

}  // namespace zeb
