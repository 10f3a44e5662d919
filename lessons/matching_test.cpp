/*
 * Checks list building and answer counting together, first on the lessons' own word lists and then
 * on small hand-made ones that isolate one rule each. Score_of replays a series of answers on a
 * copy of a list and returns the total, which lets many cases share a list. The remaining tests
 * call the comparison and scoring functions directly, because they also look at `used` or at
 * single characters.
 */
#include "lessons/matching.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lessons/noun/review_exercise.hpp"
#include "lessons/noun/word_lists.hpp"
#include "lessons/pronoun/word_lists.hpp"

namespace zeb {
namespace {

// The parentheses select the count-and-value constructor: times(3, "earth") gives three equal
// strings.
std::vector<std::string> times(int n, const std::string& word) { return std::vector(n, word); }

int score_of(const std::vector<MatchEntry>& list, const std::vector<std::string>& answers) {
    // Scoring raises `used` in the entries, so each series works on its own copy and starts from
    // the counts in `list`.
    std::vector<MatchEntry> run = list;
    int score = 0;
    for (const std::string& a : answers) score_answer(a, run, score);
    return score;
}

TEST(ScoreAnswer, CountsEachWordAsOftenAsItOccurs) {
    const auto jesus = matching_list(noun::kExercise2List.listed);
    const auto pronouns = matching_list(pronoun::kExercise6List.listed);
    const auto review = matching_list(noun::kReviewA.listed);
    // `list` is a reference, so the three lists above must outlive this table.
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
         {noun::kReviewA.listed.begin(), noun::kReviewA.listed.end()}, 25},
    };
    // Five times "Jesus" takes `used` to 5 against an allowance of 4, so the last one adds
    // nothing. The final case types each word as often as it stands in the review, so nothing is
    // surplus and all 25 count.
    for (const Case& c : cases) EXPECT_EQ(score_of(c.list, c.answers), c.score) << c.what;
}

TEST(ScoreAnswer, OnlyTheLettersFoldTogether) {
    // Characters that differ from a letter by the case bit must stay themselves.
    EXPECT_TRUE(equal_ignoring_case("Godlike", "GODLIKE"));
    // The codes are 0x5B and 0x7B, exactly as far apart as 'A' and 'a', so a fold that ignored the
    // letter range would join them.
    EXPECT_FALSE(equal_ignoring_case("[", "{"));
    EXPECT_FALSE(equal_ignoring_case("@", "`"));
    EXPECT_FALSE(equal_ignoring_case("noun", "noun "));
    std::vector<MatchEntry> list{{"a@b"}};
    int score = 0;
    score_answer("A`B", list, score);
    // The letters fold but '@' and '`' do not, so no entry takes the answer and both counts stay
    // at zero.
    EXPECT_EQ(score, 0);
    EXPECT_EQ(list[0].used, 0);
}

// Every letter from A to Z folds with its small letter, the two ends included,
// and nothing else folds: the characters just outside the two alphabets stay
// themselves.
TEST(AnswerMatches, EveryLetterFoldsWithItsSmallLetterAndNothingElse) {
    // The two alphabets run in step: index i must give the same letter in both.
    constexpr std::string_view kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr std::string_view kSmall = "abcdefghijklmnopqrstuvwxyz";
    for (std::size_t i = 0; i < kCapitals.size(); ++i) {
        const std::string capital(1, kCapitals[i]);
        const std::string small(1, kSmall[i]);
        // Adds the letter to any failure message from this pass of the loop.
        SCOPED_TRACE(capital);
        EXPECT_TRUE(answer_matches(capital, small, CaseRule::Ignored));
        EXPECT_TRUE(answer_matches(small, capital, CaseRule::Ignored));
        EXPECT_FALSE(answer_matches(capital, small, CaseRule::Matters));
        EXPECT_EQ(ascii_upper(kSmall[i]), kCapitals[i]);
        EXPECT_EQ(ascii_lower(kCapitals[i]), kSmall[i]);
    }
    EXPECT_TRUE(answer_matches(kCapitals, kSmall, CaseRule::Ignored));
    // Each pair is 32 apart, like a capital and its small letter, but lies outside both alphabets.
    for (auto [a, b] : {std::pair{'@', '`'}, {'[', '{'}, {'\\', '|'}, {']', '}'}, {'^', '~'}}) {
        EXPECT_FALSE(answer_matches(std::string(1, a), std::string(1, b), CaseRule::Ignored)) << a;
        EXPECT_EQ(ascii_upper(b), b);
        EXPECT_EQ(ascii_lower(a), a);
    }
    // The counter is an int because a char could not reach 256; where char is signed these bytes
    // are negative, which a range test must also leave alone.
    for (int c = 128; c < 256; ++c) {
        const char byte = static_cast<char>(c);
        EXPECT_EQ(ascii_lower(byte), byte) << c;
        EXPECT_EQ(ascii_upper(byte), byte) << c;
    }

    // The word lists and reviews count through the same fold.
    std::vector<MatchEntry> list{{"zeal", 3}, {"amaze"}};
    int score = 0;
    for (std::string_view typed : {"Zeal", "ZEAL", "zEaL", "AMAZE", "amaze"}) score_answer(typed, list, score);
    // All three spellings of "zeal" fit its allowance of 3, while the second "amaze" exceeds its
    // 1: 3 + 1 = 4.
    EXPECT_EQ(score, 4);
    EXPECT_EQ(list[1].used, 2);
}

// The list follows from the words as the summary shows them: each word once, case
// folded, allowed as often as it stands there.
TEST(MatchingList, CountsEachWordAsOftenAsItStandsWhateverItsCapitals) {
    // "He", "he" and "HE" merge into one entry with 3, and "His" and "his" into one with 2. The
    // first spelling is kept, and "It's" stays apart from "it".
    const std::vector<std::string_view> words{"He", "he", "it", "His", "HE", "his", "It's"};
    const std::vector<MatchEntry> list = matching_list(words);
    // Stops the test on a wrong size, since the loop below indexes the four expected pairs by the
    // list's length.
    ASSERT_EQ(list.size(), 4u);
    const std::pair<std::string_view, int> expected[] = {{"He", 3}, {"it", 1}, {"His", 2}, {"It's", 1}};
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].word, expected[i].first);
        EXPECT_EQ(list[i].allowed, expected[i].second) << list[i].word;
        EXPECT_EQ(list[i].used, 0);
    }
}

TEST(ScoreAnswer, TheFirstEqualWordTakesTheAnswer) {
    // A used-up word still takes the answer: it never falls through to a later entry.
    std::vector<MatchEntry> list{{"he", 1}, {"he", 1}};
    int score = 0;
    score_answer("he", list, score);
    score_answer("he", list, score);
    // The first answer makes `used` 1, within the allowance; the second makes it 2 and returns
    // without scoring.
    EXPECT_EQ(score, 1);
    EXPECT_EQ(list[0].used, 2);
    EXPECT_EQ(list[1].used, 0);
}

}  // namespace
}  // namespace zeb
