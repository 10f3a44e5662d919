#include "lessons/pronoun/sentence_pick_items.hpp"
#include "tests/support/sentence_words.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <iterator>
#include <string_view>
#include <vector>

namespace zeb::pronoun {
namespace {

// Every word the lesson's list screens teach as a pronoun (personal and
// possessive pronouns, the other common pronouns, and the words that are
// pronouns when they stand for nouns). "no one" is caught by "one".
constexpr std::string_view kLessonPronouns[] = {
    "i", "me", "mine", "my", "myself",
    "you", "your", "yours", "yourself", "yourselves",
    "he", "him", "his", "himself",
    "she", "her", "hers", "herself",
    "it", "its", "itself",
    "we", "us", "our", "ours", "ourselves",
    "they", "them", "their", "theirs", "themselves",
    "who", "whom", "whoever", "whomever", "everybody",
    "everyone", "nobody", "one", "somebody",
    "someone", "none", "others",
    "what", "which", "whatever", "whichever", "whose",
    "this", "that", "these", "those",
    "each", "some", "any", "other", "another",
    "many", "more", "much", "most", "both",
    "several", "few", "all", "either", "neither",
};

// Pronouns the lists leave out that a student could still fairly pick.
constexpr std::string_view kOtherPronouns[] = {
    "anyone", "anybody", "anything", "nothing", "something", "everything", "ones", "oneself",
};

using test::lower;
using test::NamedItems;
using test::words_of;

const std::array<NamedItems, 4> kExercises = {{
    {"Exercise 7", kExercise7Items},
    {"Extra Exercise 4", kExtraExercise4Items},
    {"Extra Exercise 5", kExtraExercise5Items},
    {"Extra Exercise 6", kExtraExercise6Items},
}};

bool is_pronoun(const std::string& lowered) {
    auto in = [&](const auto& list) {
        return std::find(std::begin(list), std::end(list), lowered) != std::end(list);
    };
    return in(kLessonPronouns) || in(kOtherPronouns);
}

template <typename Check>
void for_each_item(Check check) {
    test::for_each_item(kExercises, check);
}

TEST(PronounSentences, FitBeforeTheAnswerFieldAsWholeSentences) {
    for_each_item([](const SentencePickItem& item) { test::expect_sentence_form(item); });
}

TEST(PronounSentences, HoldTheAnswerOnceWithItsCapital) {
    for_each_item([](const SentencePickItem& item) {
        test::expect_answer_once_as_keyed(item);
        // A capitalised key word opens its sentence ("I" may stand anywhere).
        if (item.answer != "I" && std::isupper(static_cast<unsigned char>(item.answer.front()))) {
            const std::vector<std::string> words = words_of(item.sentence);
            ASSERT_FALSE(words.empty());
            EXPECT_EQ(words.front(), item.answer);
        }
    });
}

TEST(PronounSentences, HoldNoPronounButTheAnswer) {
    for_each_item([](const SentencePickItem& item) {
        for (const std::string& word : words_of(item.sentence)) {
            const std::string w = lower(word);
            if (w != lower(item.answer)) {
                EXPECT_FALSE(is_pronoun(w)) << "second pronoun: " << word;
            }
        }
    });
}

// The checks above must see a second pronoun, even one hidden in a contraction.
TEST(PronounSentences, WordSplittingFindsHiddenPronouns) {
    const std::vector<std::string> words = words_of("Nobody knew it's late, no one.");
    const std::vector<std::string> expected = {"Nobody", "knew", "it", "s", "late", "no", "one"};
    EXPECT_EQ(words, expected);
}

}  // namespace
}  // namespace zeb::pronoun
