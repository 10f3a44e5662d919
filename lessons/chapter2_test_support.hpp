#pragma once
// What the Chapter 2 lessons' tests share: the eight parts of speech, and one
// exercise run to its grade.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "lessons/entry_content.hpp"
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

}  // namespace zeb::test

namespace zeb::test {

// One twenty-answer exercise run to its Z prompt: N past its directions, then the
// first `score` answers right and the others wrong.
struct GradeCase {
    const char* name;
    EntryContent run;  // the exercise's record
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
    LastKey last_key = 0;
    EXPECT_THROW(run_content(sys.con, c.run, last_key), ScriptExhausted);
    for (const auto& [row, text] : c.rows) EXPECT_EQ(trimmed_row(sys.screen(), row), text) << dump(sys.screen());
}

}  // namespace zeb::test
