/*
 * Turns a finished exercise's answers into the result that is recorded. Listed answers are scored
 * again against a fresh copy of the word table, keyed answers are compared by position, and both
 * pass through one tally; rewritten sentences are copied without a score. The overloads that take
 * GradeLines score first and then look up the message, since the grade depends on the number
 * right.
 */
#include "lessons/exercise_result.hpp"

#include <algorithm>
#include <vector>

#include "lessons/text.hpp"

namespace zeb {

namespace {

// The total is the number of answers given, counted or not. It is read before the answers are
// moved away.
ExerciseResult scored(std::vector<RecordedAnswer> answers, std::string grade) {
    ExerciseResult result;
    for (const RecordedAnswer& a : answers) result.right += a.counted ? 1 : 0;
    result.total = static_cast<int>(answers.size());
    result.grade = std::move(grade);
    result.answers = std::move(answers);
    return result;
}

}  // namespace

// Drops a blank that follows a blank already kept; the test for an empty name guards the call to
// back().
std::string exercise_name(std::string_view entry_text) {
    std::string name;
    for (char c : trimmed(entry_text))
        if (c != ' ' || name.empty() || name.back() != ' ') name.push_back(c);
    return name;
}

std::string grade_text(std::string_view shown) { return trimmed(shown); }

// Joins the rung's rows after trimming both, so the indent of the second does not end up inside
// the message.
std::string grade_text(const GradeLines& grade, int score) {
    const GradeRung rung = grade_rung(score, grade.ladder, grade.go_back);
    return rung.two_rows() ? trimmed(rung.first) + " " + trimmed(rung.second) : trimmed(rung.first);
}

ExerciseResult listed_result(std::span<const std::string> answers, std::span<const MatchEntry> matching,
                             std::string grade) {
    std::vector<MatchEntry> uses(matching.begin(), matching.end());
    // Clears the uses left from the exercise itself, which would otherwise count against these
    // answers. The caller's table stays unchanged.
    for (MatchEntry& entry : uses) entry.used = 0;
    std::vector<RecordedAnswer> recorded;
    int score = 0;
    for (const std::string& answer : answers) {
        // Whether an answer counted is read from the rise in the score.
        const int before = score;
        score_answer(answer, uses, score);
        RecordedAnswer kept{.text = answer, .counted = score > before};
        if (kept.counted)
            for (const MatchEntry& entry : uses)
                if (answer_matches(answer, entry.word, CaseRule::Ignored)) {
                    // Keeps the table's spelling, not the student's, from the first entry that
                    // matches with case ignored.
                    kept.item = kept.expected = std::string(entry.word);
                    break;
                }
        recorded.push_back(std::move(kept));
    }
    ExerciseResult result = scored(std::move(recorded), std::move(grade));
    // A word is listed once for each use still open: allowed 2 and used 1 gives it one time. The
    // min holds the difference at zero when used exceeds allowed.
    for (const MatchEntry& entry : uses)
        for (int left = entry.allowed - std::min(entry.used, entry.allowed); left > 0; --left)
            result.not_found.emplace_back(entry.word);
    return result;
}

ExerciseResult listed_result(std::span<const std::string> answers, std::span<const MatchEntry> matching,
                             const GradeLines& grade) {
    ExerciseResult result = listed_result(answers, matching, std::string());
    result.grade = grade_text(grade, result.right);
    return result;
}

// An answer beyond the end of the key is still recorded, uncounted and with nothing expected:
// three answers to two keys give a total of 3. Keys beyond the last answer leave no trace.
ExerciseResult keyed_result(std::span<const std::string> answers, std::span<const std::string_view> key,
                            std::span<const std::string> items, CaseRule rule, std::string grade) {
    std::vector<RecordedAnswer> recorded;
    for (std::size_t k = 0; k < answers.size(); ++k) {
        const bool counted = k < key.size() && answer_matches(answers[k], key[k], rule);
        recorded.push_back({.text = answers[k],
                            .counted = counted,
                            .item = k < items.size() ? items[k] : std::string(),
                            .expected = k < key.size() ? std::string(key[k]) : std::string()});
    }
    return scored(std::move(recorded), std::move(grade));
}

ExerciseResult keyed_result(std::span<const std::string> answers, std::span<const std::string_view> key,
                            std::span<const std::string> items, CaseRule rule, const GradeLines& grade) {
    // The empty string selects the overload that takes a finished grade; the real one is filled in
    // once `right` is known.
    ExerciseResult result = keyed_result(answers, key, items, rule, std::string());
    result.grade = grade_text(grade, result.right);
    return result;
}

// Leaves the score, total and grade at their defaults.
ExerciseResult rewritten_result(std::span<const std::string> sentences) {
    ExerciseResult result;
    result.sentences.assign(sentences.begin(), sentences.end());
    return result;
}

}  // namespace zeb
