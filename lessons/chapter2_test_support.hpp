#pragma once
// Checks that the Chapter 2 lessons' content tests share: a drill's rows, a review
// exercise whose answers are any of the eight parts of speech.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "lessons/exercise_screens.hpp"
#include "lessons/marking_drill.hpp"
#include "lessons/review_exercise.hpp"
#include "tests/support/fake_platform.hpp"
#include "tests/support/screen_assert.hpp"

namespace zeb::test {

inline constexpr std::string_view kDrillKeys = "++-+--++-+";

inline constexpr std::string_view kPartsOfSpeech[] = {
    "noun", "pronoun", "adjective", "verb", "adverb", "preposition", "conjunction", "interjection",
};

// The text without the braces that mark its coloured parts.
inline std::string unmarked(std::string_view marked) {
    std::string out;
    for (char c : marked)
        if (c != '{' && c != '}') out += c;
    return out;
}

// The heading and the rows after it, each within 80 columns.
inline void expect_rows_fit(const Instructions& text) {
    for (std::size_t i = 0; i < text.rows.size(); ++i) {
        const std::size_t before =
            i == 0 ? static_cast<std::size_t>(text.heading.column - 1) + text.heading.text.size() : 0;
        EXPECT_LE(before + unmarked(text.rows[i].text).size(), 80u) << text.rows[i].text;
    }
}

// The key pattern of every drill; each word shown before the feedback column; the red
// word the shown word with a capital; explanation rows (two for the items listed,
// one for the others) and praise ending before column 80.
inline void expect_drill_fits(const MarkingDrill& drill, std::initializer_list<int> two_row_items) {
    EXPECT_LE(drill.heading.size() + drill.instruction.before_plus.size() + 2 +
                  drill.instruction.after_plus.size(), 79u);
    EXPECT_LE(drill.instruction.before_minus.size() + 2 + drill.instruction.after_minus.size(), 79u);
    for (std::size_t i = 0; i < drill.items.size(); ++i) {
        const DrillItem& item = drill.items[i];
        SCOPED_TRACE(std::string(item.word));
        EXPECT_EQ(item.expected, kDrillKeys[i]);
        EXPECT_LT(9 + item.word.size() + 2, static_cast<std::size_t>(drill.feedback_column));
        std::string capital(item.word);
        capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[0])));
        EXPECT_EQ(item.red_word, capital + " ");
        const std::string explanation =
            std::string(item.reason) + std::string(item.red_word) + std::string(item.closing);
        std::vector<std::string> rows;
        for (std::size_t start = 0;;) {
            const std::size_t end = explanation.find('\n', start);
            rows.push_back(explanation.substr(start, end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        const int number = static_cast<int>(i) + 1;
        const bool two = std::find(two_row_items.begin(), two_row_items.end(), number) !=
                         two_row_items.end();
        EXPECT_EQ(rows.size(), two ? 2u : 1u);
        for (const std::string& row : rows)
            EXPECT_LE(drill.feedback_column - 1 + static_cast<int>(row.size()), 79) << row;
        EXPECT_LE(drill.feedback_column - 1 + static_cast<int>(item.praise.size()), 79);
    }
}

// Every answer wrong: the heading stays on row 2 and the counts row stands on
// `counts_row`, with the rows below it empty for the lesson's prompt.
inline void expect_drill_all_wrong_fits(const MarkingDrill& drill, std::string_view heading,
                                        int counts_row) {
    FakeSystem sys;
    sys.con.set_text_background(BLUE);
    for (char key : kDrillKeys) sys.keyboard.type(key == '+' ? "-" : "+");
    run_marking_drill(sys.con, drill);
    const VideoMemory& s = sys.screen();
    EXPECT_TRUE(has_text(s, 1, 2, heading, MAGENTA, BLUE)) << dump(s);
    EXPECT_TRUE(has_text(s, 1, counts_row, "     Your number correct is 0.  Your number wrong is 10.",
                         BLACK, BLUE)) << dump(s);
    for (int row = counts_row + 1; row <= 25; ++row) EXPECT_TRUE(is_blank(s, row, BLUE)) << row;
}

// The paragraph marks "k.word" for k = 1 to 20 in order, and each key names one of
// the eight parts of speech.
inline void expect_review_targets(const ReviewExercise& e, const std::vector<std::string>& targets) {
    ASSERT_EQ(e.key.size(), 20u);
    ASSERT_EQ(targets.size(), 20u);
    std::vector<std::string> runs;
    for (std::string_view row : e.page.paragraph.rows) {
        EXPECT_LE(unmarked(row).size(), 79u) << row;
        for (auto open = row.find('{'); open != std::string_view::npos; open = row.find('{', open + 1))
            runs.emplace_back(row.substr(open + 1, row.find('}', open) - open - 1));
    }
    ASSERT_EQ(runs.size(), 20u);
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const std::string head = std::to_string(k + 1) + "." + targets[k];
        EXPECT_EQ(runs[k].substr(0, head.size()), head);
        for (char tail : runs[k].substr(std::min(head.size(), runs[k].size())))
            EXPECT_FALSE(std::isalnum(static_cast<unsigned char>(tail))) << runs[k];
    }
    for (std::string_view key : e.key)
        EXPECT_NE(std::find(std::begin(kPartsOfSpeech), std::end(kPartsOfSpeech), key),
                  std::end(kPartsOfSpeech)) << key;
    expect_rows_fit(e.instructions.text);
}

// The longest name, typed at every prompt, still stands whole on the paragraph
// screen once all twenty are in: no later prompt covers part of it.
inline void expect_review_answers_stay_whole(const ReviewExercise& e) {
    FakeSystem sys;
    sys.keyboard.type("n");
    for (int k = 1; k <= 20; ++k) sys.keyboard.line("interjection");
    EXPECT_THROW(run_review_exercise(sys.con, e), ScriptExhausted);
    const VideoMemory& s = sys.screen();
    for (const NumberedColumn& c : e.prompts)
        for (int k = c.first; k <= c.last; ++k)
            EXPECT_TRUE(has_text(s, c.column + c.number_width + 3, c.row + k - c.first,
                                 "interjection"))
                << "answer " << k << "\n" << dump(s);
}

}  // namespace zeb::test

namespace zeb::test {

// One twenty-answer exercise run to its Z prompt: N past its directions, then the
// first `score` answers right and the others wrong.
struct GradeCase {
    const char* name;
    void (*run)(Console&);
    std::vector<std::string_view> right;  // the twenty right answers in order
    int score;
    std::vector<std::pair<int, std::string>> rows;  // what the grade and Z prompt read
};

inline void expect_grade(const GradeCase& c) {
    SCOPED_TRACE(std::string(c.name) + " with " + std::to_string(c.score) + " right");
    FakeSystem sys;
    sys.con.set_text_background(BLUE);
    sys.keyboard.type("n");
    for (int k = 0; k < 20; ++k) sys.keyboard.line(k < c.score ? c.right[k] : "x");
    EXPECT_THROW(c.run(sys.con), ScriptExhausted);
    for (const auto& [row, text] : c.rows) EXPECT_EQ(trimmed_row(sys.screen(), row), text) << dump(sys.screen());
}

}  // namespace zeb::test
