// Guards on the interjection lesson's records: every item has one right answer, and
// every row fits its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "lessons/chapter2_test_support.hpp"
#include "lessons/interjection/drill.hpp"
#include "lessons/interjection/entries.hpp"
#include "lessons/interjection/review_exercise.hpp"
#include "lessons/interjection/rewriting.hpp"
#include "lessons/interjection/sentence_pick_items.hpp"
#include "tests/support/sentence_words.hpp"

namespace zeb::interjection {
namespace {

using test::lower;
using test::words_of;

// Words that can show feeling on their own. None may stand in a sentence besides its
// answer. ("my" is left out: the sentences use it only as the possessive.)
constexpr std::string_view kFeelingWords[] = {
    "ah", "aha", "ahem", "alas", "amen", "aw", "bravo", "eek", "gee", "goodness", "great",
    "hallelujah", "help", "hey", "hi", "hello", "hooray", "hosanna", "hurray", "no", "oh", "ok",
    "okay", "oops", "ouch", "phew", "please", "ugh", "well", "whew", "wow", "yes", "yikes",
    "yippee",
};

bool shows_feeling(const std::string& word) {
    return std::find(std::begin(kFeelingWords), std::end(kFeelingWords), lower(word)) !=
           std::end(kFeelingWords);
}

const test::NamedItems kExercises[] = {
    {"Exercise 30", kExercise30Items},
    {"Extra Exercise 14", kExtraExercise14Items},
};

TEST(InterjectionSentences, FitBeforeTheAnswerFieldAsWholeSentences) {
    test::for_each_item(kExercises, test::expect_sentence_form);
}

TEST(InterjectionSentences, HoldTheAnswerOnceAsKeyed) {
    test::for_each_item(kExercises, test::expect_answer_once_as_keyed);
}

// The interjection opens its sentence and its mark follows it at once, so the student
// types the word alone; no other word of the sentence could show feeling by itself.
TEST(InterjectionSentences, OpenWithTheirOneInterjectionAndItsMark) {
    test::for_each_item(kExercises, [](const SentencePickItem& item) {
        const std::string_view s = item.sentence;
        EXPECT_TRUE(shows_feeling(std::string(item.answer)));
        ASSERT_GT(s.size(), item.answer.size());
        EXPECT_EQ(s.substr(0, item.answer.size()), item.answer);
        EXPECT_NE(std::string_view("!,").find(s[item.answer.size()]), std::string_view::npos);
        for (const std::string& word : words_of(s))
            if (lower(word) != lower(item.answer)) {
                EXPECT_FALSE(shows_feeling(word)) << word;
            }
    });
}

TEST(InterjectionRewriting, EachSentenceHoldsOneBlankBeforeItsMark) {
    for (std::string_view s : kRewriting.sentences) {
        EXPECT_EQ(s.substr(0, 11), "__________" + std::string(1, s[10])) << s;
        EXPECT_NE(std::string_view("!,").find(s[10]), std::string_view::npos) << s;
        EXPECT_EQ(s.find('_', 11), std::string_view::npos) << s;
        EXPECT_LE(5 + s.size(), 79u) << s;
    }
}

TEST(InterjectionDrill, ItemsFitTheirRowsAndNameTheWord) {
    test::expect_drill_fits(kDrill, {5, 6});
    const std::string interjection = "is an interjection.";
    const std::string closings[] = {interjection, interjection, "is an adverb.", interjection,
                                    "is a preposition.", "is a conjunction.", interjection,
                                    interjection, "is a noun.", interjection};
    for (std::size_t i = 0; i < std::size(closings); ++i)
        EXPECT_EQ(kDrill.items[i].closing, closings[i]) << kDrill.items[i].word;
}

TEST(InterjectionDrill, EveryAnswerWrongKeepsTheScreenStill) {
    test::expect_drill_all_wrong_fits(kDrill, "     Exercise 29  ", 20);
}

TEST(InterjectionReview, ParagraphMarksItsTwentyWordsAndEachKeyIsAPartOfSpeech) {
    test::expect_review_targets(kReviewH,
                                {"morning", "walked", "with", "Suddenly", "and", "heavy",
                                 "trembled", "not", "He", "quickly", "toward", "Oh", "he",
                                 "Hallelujah", "disciples", "wonderful", "but", "doubted", "them",
                                 "Soon"});
}

TEST(InterjectionReview, LongNamesStayWholeWhileTheyAreTyped) {
    test::expect_review_answers_stay_whole(kReviewH);
}

std::vector<std::string_view> answers_of(const SentencePickItems& items) {
    std::vector<std::string_view> answers;
    for (const SentencePickItem& item : items) answers.push_back(item.answer);
    return answers;
}

// Every answer right, and the lowest rung with the way back to page 55, each where
// the exercise puts it, above its Z prompt.
TEST(InterjectionGrades, AllRightAndElevenRightAboveTheZPrompt) {
    const std::string back = "       You should go back to page fifty-five and study interjections again.";
    const std::string excellent = "       That is excellent work.  You got all 20 correct.";
    const std::string lowest = "       You got 11 correct.  However, you missed 9.";
    const test::GradeCase cases[] = {
        {"Exercise 30", exercise_30, answers_of(kExercise30Items), 20,
         {{23, excellent}, {24, "       Type Z for a summary of your work on Exercise 30."}}},
        {"Exercise 30", exercise_30, answers_of(kExercise30Items), 11, {{22, lowest}, {23, back}}},
        {"Extra Exercise 14", extra_exercise_14, answers_of(kExtraExercise14Items), 11,
         {{23, lowest}, {24, back},
          {25, "       Type Z for a summary of your work on Extra Exercise 14."}}},
        {"Review H", review_exercise_h, kReviewH.key, 20,
         {{21, excellent},
          {23, "       Type Z for a summary of your work on the review exercise."}}},
        {"Review H", review_exercise_h, kReviewH.key, 11, {{21, lowest}, {22, back}}},
    };
    for (const test::GradeCase& c : cases) test::expect_grade(c);
}

}  // namespace
}  // namespace zeb::interjection
