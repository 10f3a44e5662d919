/*
 * Marks a finished exercise's typed answers and packs them with the score and the grade message
 * into one ExerciseResult. The listed and keyed builders differ in how an answer earns its mark;
 * both then look up the message for the final score and end in the same helper. A rewriting has
 * nothing to mark, so its sentences are copied as they stand.
 */
#include "lessons/exercise_result.hpp"

#include <vector>

#include "lessons/text.hpp"

namespace zeb {

namespace {

ExerciseResult scored(std::vector<RecordedAnswer> answers, std::string grade) {
    ExerciseResult result;
    for (const RecordedAnswer& a : answers) result.right += a.counted ? 1 : 0;
    // Taken before the answers are moved away below; it counts what was typed, not the length of
    // the key.
    result.total = static_cast<int>(answers.size());
    result.grade = std::move(grade);
    result.answers = std::move(answers);
    return result;
}

}  // namespace

std::string exercise_name(std::string_view entry_text) {
    std::string name;
    // A blank is dropped only after another blank, so "2   -" becomes "2 -"; the empty test keeps
    // back() off an empty string.
    for (char c : trimmed(entry_text))
        if (c != ' ' || name.empty() || name.back() != ' ') name.push_back(c);
    return name;
}

std::string grade_text(std::string_view shown) { return trimmed(shown); }

std::string grade_text(const GradeLines& grade, int score) {
    const GradeRung rung = grade_rung(score, grade.ladder, grade.go_back);
    return rung.two_rows() ? trimmed(rung.first) + " " + trimmed(rung.second) : trimmed(rung.first);
}

ExerciseResult listed_result(std::span<const std::string> answers, std::span<const MatchEntry> matching,
                             const GradeLines& grade) {
    // Marking uses the entries up, so it works on a copy whose counts start at zero and leaves the
    // caller's entries as they were.
    std::vector<MatchEntry> uses(matching.begin(), matching.end());
    for (MatchEntry& entry : uses) entry.used = 0;
    std::vector<RecordedAnswer> recorded;
    int score = 0;
    for (const std::string& answer : answers) {
        const int before = score;
        score_answer(answer, uses, score);
        recorded.push_back({.text = answer, .counted = score > before});
    }
    return scored(std::move(recorded), grade_text(grade, score));
}

ExerciseResult keyed_result(std::span<const std::string> answers, std::span<const std::string_view> key,
                            CaseRule rule, const GradeLines& grade) {
    std::vector<RecordedAnswer> recorded;
    int score = 0;
    for (std::size_t k = 0; k < answers.size(); ++k) {
        // An answer past the end of the key is wrong but still adds to the total.
        const bool counted = k < key.size() && answer_matches(answers[k], key[k], rule);
        score += counted ? 1 : 0;
        recorded.push_back({.text = answers[k], .counted = counted});
    }
    return scored(std::move(recorded), grade_text(grade, score));
}

ExerciseResult rewritten_result(std::span<const std::string> sentences) {
    ExerciseResult result;
    result.sentences.assign(sentences.begin(), sentences.end());
    return result;
}

}  // namespace zeb
