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
#include "lessons/interjection/sentence_picks.hpp"
#include "lessons/page_test_support.hpp"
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
    "okay", "oops", "ouch", "phew", "please", "ugh", "well", "whew", "wow", "yay", "yes",
    "yikes", "yippee",
};

bool shows_feeling(const std::string& word) {
    return std::find(std::begin(kFeelingWords), std::end(kFeelingWords), lower(word)) !=
           std::end(kFeelingWords);
}

const test::NamedItems kExercises[] = {
    {"Exercise 30", kExercise30Items},
    {"Extra Exercise 14", kExtraExercise14Items},
};

// The interjection opens its sentence, or the quoted speech after "said, " or "sing, ",
// and its mark follows it at once, so the student types the word alone; no other word
// of the sentence could show feeling by itself.
TEST(InterjectionSentences, OpenWithTheirOneInterjectionAndItsMark) {
    test::for_each_item(kExercises, [](const SentencePickItem& item) {
        const std::string_view s = item.sentence;
        EXPECT_TRUE(shows_feeling(std::string(item.answer)));
        const std::size_t quote = s.find(", \"");
        const std::size_t start = quote == std::string_view::npos ? 0 : quote + 3;
        ASSERT_GT(s.size(), start + item.answer.size()) << s;
        EXPECT_EQ(s.substr(start, item.answer.size()), item.answer) << s;
        EXPECT_NE(std::string_view("!,").find(s[start + item.answer.size()]),
                  std::string_view::npos) << s;
        for (const std::string& word : words_of(s))
            if (lower(word) != lower(item.answer)) {
                EXPECT_FALSE(shows_feeling(word)) << word;
            }
    });
}

// The extra practice asks for the same words as Exercise 30, never in the same place.
TEST(InterjectionSentences, TheExtraExerciseDoesNotRepeatExercise30ItemForItem) {
    for (std::size_t i = 0; i < kExercise30Items.size(); ++i)
        EXPECT_NE(kExercise30Items[i].answer, kExtraExercise14Items[i].answer) << i + 1;
}

// Page 55's list stands in ten-column slots, one word each, with no empty slot between.
TEST(InterjectionPages, TheListFillsItsSlotsInOrder) {
    const VideoMemory s =
        test::screen_after(test::with_last_key(test::shown_keyed<kInterjectionsDefinedPage>), test::keys_of("N"));
    EXPECT_TRUE(test::nothing_wrapped(s));
    for (int row = 6; row <= 8; ++row) {
        const std::string text = test::trimmed_row(s, row);
        bool ended = false;
        for (std::size_t slot = 16; slot < text.size(); slot += 10) {
            EXPECT_FALSE(ended) << "row " << row << " has an empty slot\n" << test::dump(s);
            ended = text[slot] == ' ';
            EXPECT_EQ(text[slot - 1], ' ') << "row " << row << ", column " << slot;
        }
    }
}

// Each rule of the review page is followed by its whole example on the row below it,
// and row 24 stays empty for the lesson's prompt.
TEST(InterjectionReviewPage, EachRuleAndItsWholeExampleAboveTheEmptyLastRows) {
    const VideoMemory s = test::screen_after(test::shown<kInterjectionReviewPage>, {});
    const std::vector<int> rows = {2, 3, 4, 5, 6, 8, 10, 12, 13, 14, 16, 17, 19, 20, 22, 23};
    EXPECT_EQ(test::text_rows(s), rows) << test::dump(s);
    EXPECT_TRUE(test::nothing_wrapped(s));
    EXPECT_TRUE(test::has_text(s, 10, 13, "exclamation point", WHITE, MAGENTA));
    EXPECT_TRUE(test::has_text(s, 1, 14, "         Wow!  Look at that.", YELLOW, MAGENTA));
    EXPECT_TRUE(test::has_text(s, 63, 16, "comma", WHITE, MAGENTA));
    EXPECT_TRUE(test::has_text(s, 1, 17, "         Oh, there you are.", YELLOW, MAGENTA));
}

TEST(InterjectionRewriting, EachSentenceHoldsOneBlankBeforeItsMark) {
    for (std::string_view s : kRewriting.sentences) {
        EXPECT_EQ(s.substr(0, 11), "__________" + std::string(1, s[10])) << s;
        EXPECT_NE(std::string_view("!,").find(s[10]), std::string_view::npos) << s;
        EXPECT_EQ(s.find('_', 11), std::string_view::npos) << s;
        EXPECT_LE(5 + s.size(), 79u) << s;
    }
}

TEST(InterjectionDrill, ExplanationsNameWhatTheWordIs) {
    const std::string interjection = "is an interjection.";
    const std::string closings[] = {interjection, interjection, "is an adverb.", interjection,
                                    "is a preposition.", "is a conjunction.", interjection,
                                    interjection, "is a noun.", interjection};
    for (std::size_t i = 0; i < std::size(closings); ++i)
        EXPECT_EQ(kDrill.items[i].closing, closings[i]) << kDrill.items[i].word;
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
        {"Exercise 30", &kExercise30, answers_of(kExercise30Items), 20,
         {{23, excellent}, {24, "       Type Z for a summary of your work on Exercise 30."}}},
        {"Exercise 30", &kExercise30, answers_of(kExercise30Items), 11, {{22, lowest}, {23, back}}},
        {"Extra Exercise 14", &kExtraExercise14, answers_of(kExtraExercise14Items), 11,
         {{23, lowest}, {24, back},
          {25, "       Type Z for a summary of your work on Extra Exercise 14."}}},
        {"Review H", &kReviewH, kReviewH.answers(), 20,
         {{21, excellent},
          {23, "       Type Z for a summary of your work on the review exercise."}}},
        {"Review H", &kReviewH, kReviewH.answers(), 11, {{21, lowest}, {22, back}}},
    };
    for (const test::GradeCase& c : cases) test::expect_grade(c);
}

}  // namespace
}  // namespace zeb::interjection
