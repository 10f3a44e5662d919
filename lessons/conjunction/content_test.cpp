// Guards on the conjunction lesson's records: every item has one right answer, and
// every row fits its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "lessons/conjunction/drill.hpp"
#include "lessons/conjunction/entries.hpp"
#include "lessons/conjunction/review_exercise.hpp"
#include "lessons/conjunction/sentence_pick_items.hpp"
#include "lessons/conjunction/sentence_picks.hpp"
#include "lessons/conjunction/word_lists.hpp"
#include "lessons/chapter2_test_support.hpp"
#include "tests/support/sentence_words.hpp"

namespace zeb::conjunction {
namespace {

using test::lower;
using test::words_of;

// Words that join, or that a careful student could take for a conjunction: none may
// stand in a sentence or in the word-list paragraph unless it is the answer.
// ("like" is left out: the sentences use it only as a verb.)
constexpr std::string_view kJoiningWords[] = {
    "and", "but", "or", "nor", "for", "so", "yet", "because", "although", "though",
    "when", "whenever", "while", "if", "unless", "until", "till", "since", "after", "before",
    "as", "than", "that", "where", "wherever", "whether", "once", "both", "either", "neither",
    "then", "however", "therefore", "also", "still", "besides", "otherwise", "thus", "whereas",
    "lest", "plus",
};

// Goes by spelling alone and ignores case: "For" counts even where it is a preposition, as in "for
// you", so the sentences must avoid such words whatever job they do.
bool joins(const std::string& word) {
    return std::find(std::begin(kJoiningWords), std::end(kJoiningWords), lower(word)) !=
           std::end(kJoiningWords);
}

// The sentence exercises that the next test walks through; another one is checked only once it is
// added here. Exercise 26 is a paragraph with a word list and has its own test.
const test::NamedItems kExercises[] = {
    {"Exercise 27", kExercise27Items},
    {"Extra Exercise 13", kExtraExercise13Items},
};

TEST(ConjunctionSentences, HoldNoOtherWordThatJoins) {
    test::for_each_item(kExercises, [](const SentencePickItem& item) {
        // The answer must itself be in kJoiningWords, or the same word could stand unnoticed as a
        // wrong choice in another sentence. The list holds single words, so a two-word answer such
        // as "so that" fails here.
        EXPECT_TRUE(joins(std::string(item.answer)));
        for (const std::string& word : words_of(item.sentence))
            if (lower(word) != lower(item.answer)) {
                EXPECT_FALSE(joins(word)) << word;
            }
    });
}

// Collects the joining words in reading order and compares the whole list at once, so a missing,
// extra or misplaced word fails. The search ignores case but the comparison does not: a word must
// be listed with the capitals it has in the paragraph.
TEST(ConjunctionWordList, ParagraphHoldsItsTwentyConjunctionsInOrderAndNoOtherJoiningWord) {
    const WordListExercise& e = kExercise26List;
    std::vector<std::string> joining;
    for (std::string_view row : e.page.paragraph.rows)
        for (const std::string& word : words_of(row))
            if (joins(word)) joining.push_back(word);
    EXPECT_EQ(joining, std::vector<std::string>(e.listed.begin(), e.listed.end()));
}

TEST(ConjunctionDrill, ExplanationsNameWhatTheWordIs) {
    const std::string conjunction = "is a conjunction.", pair = "is a correlative conjunction.";
    // Matched to the drill by position: the third closing belongs to "happy". An item that moves
    // in kDrill must move here too. The six conjunction closings stand where the drill expects
    // '+'.
    const std::string closings[] = {conjunction, conjunction, "is an adjective.", conjunction,
                                    "is a preposition.", "is a verb.", pair, pair,
                                    "is an adverb.", pair};
    for (std::size_t i = 0; i < std::size(closings); ++i)
        EXPECT_EQ(kDrill.items[i].closing, closings[i]) << kDrill.items[i].word;
}

// Keeps item order, because expect_grade types right[k] as the reply to question k.
std::vector<std::string_view> answers_of(const SentencePickItems& items) {
    std::vector<std::string_view> answers;
    for (const SentencePickItem& item : items) answers.push_back(item.answer);
    return answers;
}

// Every answer right, and the lowest rung with the way back to page 47, each where
// the exercise puts it, above its Z prompt.
TEST(ConjunctionGrades, AllRightAndElevenRightAboveTheZPrompt) {
    const std::string back = "       You should go back to page forty-seven and study conjunctions again.";
    const std::string excellent = "       That is excellent work.  You got all 20 correct.";
    const std::string lowest = "       You got 11 correct.  However, you missed 9.";
    const auto list = kExercise26List.listed;
    // Only the rows named are compared. A score of 11 means eleven right answers and then nine
    // times "x", hence "missed 9". In Exercises 26 and 27 the one-line grade stands on row 23 and
    // the two-line grade starts on row 22, so both end just above the prompt on row 24; Extra
    // Exercise 13 sits one row lower, and Review G starts both on row 21.
    const test::GradeCase cases[] = {
        {"Exercise 26", &kExercise26List, list, 20,
         {{23, excellent}, {24, "       Type Z for a summary of your work on Exercise 26."}}},
        {"Exercise 26", &kExercise26List, list, 11, {{22, lowest}, {23, back}}},
        {"Exercise 27", &kExercise27, answers_of(kExercise27Items), 20,
         {{23, excellent}, {24, "       Type Z for a summary of your work on Exercise 27."}}},
        {"Exercise 27", &kExercise27, answers_of(kExercise27Items), 11, {{22, lowest}, {23, back}}},
        {"Extra Exercise 13", &kExtraExercise13, answers_of(kExtraExercise13Items), 11,
         {{23, lowest}, {24, back},
          {25, "       Type Z for a summary of your work on Extra Exercise 13."}}},
        {"Review G", &kReviewG, kReviewG.answers(), 20,
         {{21, excellent},
          {23, "       Type Z for a summary of your work on the review exercise."}}},
        {"Review G", &kReviewG, kReviewG.answers(), 11, {{21, lowest}, {22, back}}},
    };
    for (const test::GradeCase& c : cases) test::expect_grade(c);
}

}  // namespace
}  // namespace zeb::conjunction
