/*
 * Runs one review exercise from its instructions to the wait for I, scoring each answer as it is
 * read. An exercise with matching entries takes its words in any order; one without them compares
 * answer k, counted from 1, with entry k - 1 of the key.
 */
#include "lessons/review_exercise.hpp"

#include <string>

#include "lessons/exercise_result.hpp"
#include "screen/helpers.hpp"

namespace zeb {

void run_review_exercise(Console& con, const ReviewExercise& exercise) {
    show_instruction_screen(con, exercise.instructions);
    show_paragraph_screen(con, exercise.page);

    const bool listing = !exercise.matching.empty();
    // The scoring works on this copy, so listed_result below still gets the exercise's own
    // entries.
    std::vector<MatchEntry> matching = exercise.matching;  // use counts start at 0
    int score = 0;
    const std::vector<std::string> slots = read_answers(
        con, exercise.prompts, static_cast<int>(exercise.key.size()),
        [&](int k, const std::string& answer) {
            if (listing)
                score_answer(answer, matching, score);
            else if (answer_matches(answer, exercise.key[static_cast<std::size_t>(k - 1)], CaseRule::Ignored))
                ++score;
        });

    write_grade(con, exercise.grade, score);
    await_key_with_prompt(con, exercise.z_prompt, "Z");
    show_summary(con, exercise.summary, exercise.key, slots);
    con.record(listing ? listed_result(slots, exercise.matching, exercise.grade)
                       : keyed_result(slots, exercise.key, CaseRule::Ignored, exercise.grade));
    write_prompt(con, exercise.i_prompt);
    await_key(con, "I");
    con.flush_input();
}

}  // namespace zeb
