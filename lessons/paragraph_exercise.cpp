/*
 * Runs an exercise on a paragraph, in which the learner either lists words in any order or gives
 * one answer for each numbered word; whether exercise.listed is empty decides between the two
 * throughout. run_paragraph_exercise shows the paragraph, scores each answer as it is read, shows
 * the grade and summary, records the result and then offers practice. A practice round goes
 * through run_round, which asks for what is still missed and shortens that list for the round
 * after it.
 */
#include "lessons/paragraph_exercise.hpp"

#include <span>
#include <string>

#include "lessons/exercise_result.hpp"
#include "lessons/matching.hpp"
#include "lessons/practice.hpp"
#include "screen/ascii.hpp"
#include "screen/helpers.hpp"

namespace zeb {

namespace {
constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
// Plain ASCII letters in either case. An apostrophe or hyphen is not a letter and therefore ends a
// numbered word.
constexpr bool is_letter(char c) { return ascii_lower(c) >= 'a' && ascii_lower(c) <= 'z'; }
}  // namespace

// Collects the words marked as brace, digits, full stop, word. In "saw {4.him} go" the brace is at
// 4, the digit at 5 and the stop at 6, so the word runs from 7 up to 10. The views point into the
// text of the rows, which must outlive them.
std::vector<std::string_view> numbered_words(std::span<const std::string_view> rows) {
    std::vector<std::string_view> words;
    for (std::string_view row : rows) {
        for (std::size_t open = row.find('{'); open != std::string_view::npos; open = row.find('{', open + 1)) {
            std::size_t from = open + 1;
            while (from < row.size() && is_digit(row[from])) ++from;
            // The length test must come before row[from] is read, since the digits may run to the
            // end of the row.
            if (from == open + 1 || from >= row.size() || row[from] != '.') continue;  // not numbered
            std::size_t to = ++from;
            while (to < row.size() && is_letter(row[to])) ++to;
            words.push_back(row.substr(from, to - from));
        }
    }
    return words;
}

std::vector<std::string_view> ParagraphExercise::answers() const {
    return listed.empty() ? numbered_answers : listed;
}

std::vector<NumberedAnswer> ParagraphExercise::numbered() const {
    // Words and answers are paired by their order in the paragraph, not by the printed number. An
    // answer without a marked word gets an empty word, and surplus marked words are dropped.
    const std::vector<std::string_view> words = numbered_words(page.paragraph.rows);
    std::vector<NumberedAnswer> pairs;
    for (std::size_t k = 0; k < numbered_answers.size(); ++k)
        pairs.push_back({.word = k < words.size() ? words[k] : std::string_view{}, .answer = numbered_answers[k]});
    return pairs;
}

namespace {

// Writes number `n` at the place of slot `slot` (from 1) of the columns.
void write_slot_number(Console& con, std::span<const NumberedColumn> columns, int slot, int n) {
    for (const NumberedColumn& c : columns) {
        if (slot < c.first || slot > c.last) continue;
        // For a column with first 11 and row 5, slot 13 goes to row 7. A slot that lies in none of
        // the columns writes nothing.
        con.go_to(c.column, c.row + (slot - c.first));
        con.write_text(numbered(n, c.number_width, ""));
        return;
    }
}

// The record's name for numbered word k: "4. him".
std::string numbered_item(const ParagraphExercise& exercise, int k) {
    // k counts from 1 and may not exceed the number of numbered answers, because the index is not
    // checked.
    return std::to_string(k) + ". " + std::string(exercise.numbered()[static_cast<std::size_t>(k - 1)].word);
}

// A round on what is still missed: the paragraph again, with a slot for each word
// not yet found (a list) or for each numbered word still wrong, then the round's summary.
int run_round(Console& con, const ParagraphExercise& exercise, std::vector<int>& missed,
              std::vector<std::string_view>& not_found, int round, bool n_offered) {
    show_paragraph_screen(con, exercise.page);
    const bool listed = !exercise.listed.empty();
    const int count = static_cast<int>(listed ? not_found.size() : missed.size());
    con.set_text_color(YELLOW);
    con.set_text_background(BLUE);
    std::vector<std::string> answers;
    for (int slot = 1; slot <= count; ++slot)
        answers.push_back(read_answer(con, kSlotLength, [&] {
            // A list numbers its slots afresh, while a numbered word keeps its own number: with 2
            // and 5 missed, slots 1 and 2 are labelled 2 and 5.
            write_slot_number(con, exercise.prompts, slot, listed ? slot : missed[static_cast<std::size_t>(slot - 1)]);
        }));

    ExerciseResult result;
    std::vector<RoundItem> shown;
    if (listed) {
        result = listed_result(answers, matching_list(not_found), std::string());
        // Holds views taken from the old not_found, which point to the exercise's text. Views of
        // the strings in result would dangle once this round is over.
        std::vector<std::string_view> still;
        for (const std::string& word : result.not_found)
            for (std::string_view w : not_found)
                if (w == word) { still.push_back(w); break; }
        // Listed in any order, an answer is shown beside the word it found: the words
        // still to find stay for the next round.
        for (int i = 0; i < count; ++i) {
            const RecordedAnswer& a = result.answers[static_cast<std::size_t>(i)];
            shown.push_back({.number = i + 1, .right = a.item, .typed = a.text, .counted = a.counted});
        }
        not_found = std::move(still);
    } else {
        // Key, items and answers share one order, that of missed, so index i means the same word
        // in all three.
        std::vector<std::string_view> key;
        std::vector<std::string> items;
        for (int k : missed) {
            key.push_back(exercise.numbered_answers[static_cast<std::size_t>(k - 1)]);
            items.push_back(numbered_item(exercise, k));
        }
        result = keyed_result(answers, key, items, CaseRule::Ignored, std::string());
        std::vector<int> still;
        for (int i = 0; i < count; ++i) {
            const auto at = static_cast<std::size_t>(i);
            shown.push_back({.number = missed[at], .right = std::string(key[at]), .typed = answers[at],
                             .counted = result.answers[at].counted});
            if (!result.answers[at].counted) still.push_back(missed[at]);
        }
        missed = std::move(still);
    }
    // The line is built from right and total, so it has to be set before result is moved into the
    // record.
    result.grade = round_line(result.right, result.total);
    result.round = round;
    con.record(std::move(result));
    return show_round_summary(con, round, shown, n_offered, listed ? RoundColumn::WordsFound : RoundColumn::RightAnswers);
}

}  // namespace

void run_paragraph_exercise(Console& con, const ParagraphExercise& exercise) {
    if (exercise.instructions) show_instruction_screen(con, *exercise.instructions);
    show_paragraph_screen(con, exercise.page);

    const std::vector<std::string_view> correct = exercise.answers();
    // Kept apart from the working copy below, whose use counts change as answers are scored, so
    // that the final result is judged from unused entries.
    const std::vector<MatchEntry> words = matching_list(exercise.listed);
    std::vector<MatchEntry> matching = words;  // use counts start at 0
    int score = 0;
    const std::vector<std::string> slots = read_answers(
        con, exercise.prompts, static_cast<int>(correct.size()), [&](int k, const std::string& answer) {
            // A listed word is matched against the words as used so far. A numbered one is
            // compared with the answer of its own slot, k counting from 1.
            if (!exercise.listed.empty())
                score_answer(answer, matching, score);
            else if (answer_matches(answer, correct[static_cast<std::size_t>(k - 1)], CaseRule::Ignored))
                ++score;
        });

    write_grade(con, exercise.grade, score);
    await_key_with_prompt(con, exercise.z_prompt, "Z");
    show_summary(con, exercise.summary, correct, slots);
    std::vector<std::string> items;
    for (int k = 1; k <= static_cast<int>(exercise.numbered_answers.size()); ++k)
        items.push_back(numbered_item(exercise, k));
    ExerciseResult result = exercise.listed.empty()
                                ? keyed_result(slots, correct, items, CaseRule::Ignored, exercise.grade)
                                : listed_result(slots, words, exercise.grade);
    // Stays empty for a list, just as not_found below stays empty for numbered words.
    std::vector<int> missed;
    for (std::size_t i = 0; i < result.answers.size() && exercise.listed.empty(); ++i)
        if (!result.answers[i].counted) missed.push_back(static_cast<int>(i) + 1);
    std::vector<std::string_view> not_found;
    for (const std::string& word : result.not_found)
        for (std::string_view w : exercise.listed)
            if (equal_ignoring_case(w, word)) { not_found.push_back(w); break; }
    // Both counts are read here because result is moved away in the record call.
    const int asked = result.total;
    const int missed_count = result.total - result.right;
    con.record(std::move(result));
    if (exercise.i_prompt) {
        write_prompt(con, *exercise.i_prompt);
        await_key(con, "I");
    }
    // The callback owns copies of missed and not_found and is mutable, so what one round leaves
    // over is what the next one asks. The exercise is held by reference and must outlive the
    // practice.
    con.offer_practice({.missed = missed_count, .asked = asked, .kind = "words",
                        .round = [&exercise, missed, not_found](Console& c, int round, bool n_offered) mutable {
                            return run_round(c, exercise, missed, not_found, round, n_offered);
                        }});
    con.flush_input();
}

}  // namespace zeb
