#include "lessons/review_exercise.hpp"

#include <string>

#include "screen/helpers.hpp"

namespace zeb {

namespace {

void write_grade(Console& con, const ReviewGrade& grade, int score) {
    con.set_text_color(BLACK);
    con.set_text_background(RED);
    const GradeRung rung = grade_rung(score, grade.ladder, grade.go_back);
    const int indent = score >= grade.ladder.total ? grade.top_indent : grade.indent;
    const std::string blanks(static_cast<std::size_t>(indent), ' ');
    con.go_to(1, score < grade.ladder.some ? grade.lowest_row : grade.row);
    con.put_text("%s\n", blanks + rung.first);
    if (rung.two_rows()) con.put_text("%s\n", blanks + rung.second);
}

}  // namespace

void run_review_exercise(Console& con, const ReviewExercise& exercise) {
    show_instruction_screen(con, exercise.instructions);
    show_paragraph_screen(con, exercise.page);

    const bool listing = !exercise.matching.empty();
    std::vector<MatchEntry> matching = exercise.matching;  // use counts start at 0
    int score = 0;
    const std::vector<std::string> slots = read_answers(
        con, exercise.prompts, static_cast<int>(exercise.key.size()),
        [&](int k, const std::string& answer) {
            if (listing)
                score_answer(answer, matching, score);
            else if (equal_ignoring_case(answer, exercise.key[static_cast<std::size_t>(k - 1)]))
                ++score;
        });

    write_grade(con, exercise.grade, score);
    await_key_with_prompt(con, exercise.z_prompt, "Z");
    show_summary(con, exercise.summary, exercise.key, slots);
    write_prompt(con, exercise.i_prompt);
    await_key(con, "I");
    con.flush_input();
}

}  // namespace zeb
