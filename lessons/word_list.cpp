#include "lessons/word_list.hpp"

#include <string>

#include "lessons/grade.hpp"
#include "screen/helpers.hpp"

namespace zeb {

namespace {

constexpr int kAnswers = 20;
constexpr int kOneRowRung = 23;

void write_grade(Console& con, const WordListGrade& grade, int score) {
    con.set_text_background(grade.background);
    if (grade.band) paint_band(con, *grade.band);
    con.set_text_color(BLACK);
    con.set_text_background(grade.background);
    const GradeRung rung = grade_rung(score, grade.advice);
    const std::string indent(static_cast<std::size_t>(grade.indent), ' ');
    con.go_to(1, rung.two_rows() ? grade.two_row_first : kOneRowRung);
    con.write_text(indent + rung.first);
    if (rung.two_rows()) {
        con.go_to(1, grade.two_row_first + 1);
        con.write_text(indent + rung.second);
    }
}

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
    con.flush_input();
}

}  // namespace zeb
