#pragma once
// Scripting the answers of the word-list and review exercises in a test.
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/fake_platform.hpp"

namespace zeb::test {

// The first `score` of the right answers, then wrong ones for the rest.
inline std::vector<std::string> answers_scoring(const std::vector<std::string_view>& right, int score) {
    std::vector<std::string> answers;
    for (std::size_t k = 0; k < right.size(); ++k)
        answers.push_back(static_cast<int>(k) < score ? std::string(right[k]) : "x");
    return answers;
}

// Types the N of an instruction screen (when there is one) and one line per answer.
inline void type_answers(ScriptedKeyboard& keyboard, bool instructions,
                         const std::vector<std::string>& answers) {
    if (instructions) keyboard.type("n");
    for (const std::string& a : answers) keyboard.line(a);
}

// A row of the screen and the text that starts it.
struct Row {
    int row;
    const char* text;
};

}  // namespace zeb::test
