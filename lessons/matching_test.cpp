#include "lessons/matching.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/noun/review_exercise.hpp"
#include "lessons/noun/word_lists.hpp"
#include "lessons/pronoun/word_lists.hpp"

namespace zeb {
namespace {

std::vector<std::string> times(int n, const std::string& word) { return std::vector(n, word); }

int score_of(const std::vector<MatchEntry>& list, const std::vector<std::string>& answers) {
    std::vector<MatchEntry> run = list;
    int score = 0;
    for (const std::string& a : answers) score_answer(a, run, score);
    return score;
}

TEST(ScoreAnswer, CountsEachWordAsOftenAsItOccurs) {
    const auto& jesus = noun::kExercise2List.matching;
    const auto& pronouns = pronoun::kExercise6List.matching;
    const auto& review = noun::kReviewA.matching;
    struct Case {
        const char* what;
        const std::vector<MatchEntry>& list;
        std::vector<std::string> answers;
        int score;
    } cases[] = {
        {"Jesus five times", jesus, times(5, "Jesus"), 4},
        {"any case of the letters", jesus, {"jesus", "JESUS", "jEsUs", "Jesus"}, 4},
        {"a word of one occurrence twice", jesus, {"Galilee", "galilee"}, 1},
        {"a trailing blank", jesus, {"Jesus "}, 0},
        {"a leading blank", jesus, {" sea"}, 0},
        {"a full stop", jesus, {"land."}, 0},
        {"a plural ending", jesus, {"lands"}, 0},
        {"a word not in the list", jesus, {"walked", ""}, 0},
        {"I and i together", pronouns, {"I", "i"}, 1},
        {"he nine times", pronouns, times(9, "he"), 8},
        {"He and he together", pronouns, {"He", "he", "HE"}, 3},
        {"God six times", review, times(6, "God"), 5},
        {"earth three times", review, times(3, "earth"), 2},
        {"Adam and adam", review, {"Adam", "adam"}, 1},
        {"every word of the paragraph", review,
         {noun::kReviewA.key.begin(), noun::kReviewA.key.end()}, 25},
    };
    for (const Case& c : cases) EXPECT_EQ(score_of(c.list, c.answers), c.score) << c.what;
}

TEST(ScoreAnswer, OnlyTheLettersFoldTogether) {
    // Characters that differ from a letter by the case bit must stay themselves.
    EXPECT_TRUE(equal_ignoring_case("Godlike", "GODLIKE"));
    EXPECT_FALSE(equal_ignoring_case("[", "{"));
    EXPECT_FALSE(equal_ignoring_case("@", "`"));
    EXPECT_FALSE(equal_ignoring_case("noun", "noun "));
    std::vector<MatchEntry> list{{"a@b"}};
    int score = 0;
    score_answer("A`B", list, score);
    EXPECT_EQ(score, 0);
    EXPECT_EQ(list[0].used, 0);
}

TEST(ScoreAnswer, TheFirstEqualWordTakesTheAnswer) {
    // A used-up word still takes the answer: it never falls through to a later entry.
    std::vector<MatchEntry> list{{"he", 1}, {"he", 1}};
    int score = 0;
    score_answer("he", list, score);
    score_answer("he", list, score);
    EXPECT_EQ(score, 1);
    EXPECT_EQ(list[0].used, 2);
    EXPECT_EQ(list[1].used, 0);
}

}  // namespace
}  // namespace zeb
