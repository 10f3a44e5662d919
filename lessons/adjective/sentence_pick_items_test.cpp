/*
 * Guards the wording of the adjective lesson's numbered sentences, so that each has one adjective
 * to find. Each test walks all four exercises through the same helper. Two of them pass a shared
 * check from the test support code, and the third looks for a second modifier by a word list, a
 * possessive ending and digits.
 */
#include "lessons/adjective/sentence_pick_items.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/sentence_words.hpp"

namespace zeb::adjective {
namespace {

using test::lower;
using test::words_of;

// Words that modify nouns in almost any sentence: determiners, possessives,
// quantities and numbers. A sentence holding one besides its answer would
// give the student a second adjective to find.
constexpr std::string_view kModifyingWords[] = {
    "this", "that", "these", "those", "my", "your", "his", "her", "its", "our", "their",
    "some", "any", "many", "much", "more", "most", "every", "each", "no", "all", "both",
    "few", "several", "other", "another", "either", "neither", "what", "which", "whose",
    "own", "such", "enough", "last", "next", "first", "second", "third",
    "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
};

// An exercise added to this table comes under all the tests below; the name tells its failures
// apart.
const test::NamedItems kExercises[] = {
    {"Exercise 11", kExercise11Items},
    {"Extra Exercise 7", kExtraExercise7Items},
    {"Extra Exercise 8", kExtraExercise8Items},
    {"Extra Exercise 9", kExtraExercise9Items},
};

template <typename Check>
void for_each_item(Check check) {
    test::for_each_item(kExercises, check);
}

TEST(AdjectiveSentences, FitBeforeTheAnswerFieldAsWholeSentences) {
    for_each_item(test::expect_sentence_form);
}

// The key's capitals count: "That" opens its sentence, "Easter" keeps its capital.
TEST(AdjectiveSentences, HoldTheAnswerOnceAsKeyed) {
    for_each_item(test::expect_answer_once_as_keyed);
}

TEST(AdjectiveSentences, HoldNoOtherDeterminerNumberOrPossessive) {
    for_each_item([](const SentencePickItem& item) {
        const std::string answer = lower(item.answer);
        for (const std::string& word : words_of(item.sentence)) {
            const std::string w = lower(word);
            // The answer may be a listed word itself, such as "seven." Both sides are in lower
            // case, so the key "That" matches too.
            if (w == answer) continue;
            // Whole words are compared, so "everyone" is not taken for "every."
            EXPECT_EQ(std::find(std::begin(kModifyingWords), std::end(kModifyingWords), w),
                      std::end(kModifyingWords))
                << "second modifier: " << word;
        }
        // This also stops contractions such as "it's," so the sentences do without them.
        EXPECT_EQ(std::string_view(item.sentence).find("'s"), std::string_view::npos)
            << "possessive noun";
        // The cast is needed because std::isdigit is undefined for a negative char other than EOF.
        EXPECT_EQ(std::find_if(item.sentence.begin(), item.sentence.end(),
                               [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }),
                  item.sentence.end())
            << "number in figures";
    });
}

}  // namespace
}  // namespace zeb::adjective
