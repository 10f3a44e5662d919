// Every lesson's grade ladders at the edges of their rungs, and every continue
// prompt's keys against the words that name them.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "lessons/adjective/entries.hpp"
#include "lessons/adverb/entries.hpp"
#include "lessons/conjunction/entries.hpp"
#include "lessons/interjection/entries.hpp"
#include "lessons/lessons_test_support.hpp"
#include "lessons/noun/entries.hpp"
#include "lessons/preposition/entries.hpp"
#include "lessons/pronoun/entries.hpp"
#include "lessons/shell.hpp"
#include "lessons/text.hpp"
#include "lessons/verb/entries.hpp"
#include "tests/support/fake_platform.hpp"
#include "tests/support/screen_assert.hpp"

namespace zeb {
namespace {

// The rungs from the top down, by the words each one starts with.
constexpr std::string_view kRungWords[] = {"That is excellent work.", "Very good work!", "That is good work.",
                                           "You did well.", "You are getting some of these.", "You got "};

// Which rung's words `score` gets, from 0 at the top.
int rung_of(const GradeLadder& ladder, int score) {
    const GradeRung rung = grade_rung(score, ladder, "Go back.");
    // None of the six openings begins another, so at most one can match. The 6 must keep pace with
    // kRungWords.
    for (int i = 0; i < 6; ++i)
        if (rung.first.starts_with(kRungWords[i])) return i;
    // Words outside the table give -1, which is no rung from 0 to 5, so the comparisons in
    // check_ladder fail for them.
    return -1;
}

// Checks the five thresholds against the expected ones, then grade_rung's own choice on both sides
// of each, so that a right table read with a wrong comparison still fails.
void check_ladder(const GradeLadder& ladder, const GradeLadder& expected) {
    EXPECT_EQ(ladder.total, expected.total);
    EXPECT_EQ(ladder.very_good, expected.very_good);
    EXPECT_EQ(ladder.good, expected.good);
    EXPECT_EQ(ladder.well, expected.well);
    EXPECT_EQ(ladder.some, expected.some);
    // The lowest score of each rung reaches it; one below reaches the rung below.
    const int lowest[] = {ladder.total, ladder.very_good, ladder.good, ladder.well, ladder.some};
    // With 20, 18, 16, 14 and 12, a score of 18 must give rung 1 and 17 rung 2; at the end 12
    // gives rung 4 and 11 rung 5. This needs strictly falling thresholds: if two were equal, one
    // score would have to be on two rungs at once.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(rung_of(ladder, lowest[i]), i) << "score " << lowest[i];
        EXPECT_EQ(rung_of(ladder, lowest[i] - 1), i + 1) << "score " << lowest[i] - 1;
    }
    EXPECT_EQ(rung_of(ladder, 0), 5);
}

TEST(GradeLadders, EveryTwentyAnswerExerciseAtTheEdgesOfItsRungs) {
    const GradeLadder twenty{.total = 20, .very_good = 18, .good = 16, .well = 14, .some = 12};
    test::for_each_record([](const test::LessonRecords& l) { return l.word_lists; },
                          [&](const WordListExercise& e) { check_ladder(e.grade.ladder, twenty); });
    test::for_each_record([](const test::LessonRecords& l) { return l.sentence_picks; },
                          [&](const SentencePick& p) { check_ladder(grade_lines(p).ladder, twenty); });
    // A lesson has one review, so it goes into a list of one to suit for_each_record. Holding its
    // address, not a copy, lets the check below recognise kReviewA by identity.
    test::for_each_record([](const test::LessonRecords& l) { return std::vector<const ReviewExercise*>{&l.review}; },
                          [&](const ReviewExercise& e) {
                              // Review A is marked out of 25, so 14 right is its highest score on
                              // the bottom rung, against 11 for the other reviews.
                              check_ladder(e.grade.ladder, &e == &noun::kReviewA
                                                               ? GradeLadder{.total = 25, .very_good = 23, .good = 20,
                                                                             .well = 18, .some = 15}
                                                               : twenty);
                          });
}

TEST(GradeLadders, EveryDrillAtTheEdgesOfItsMessages) {
    for (const test::LessonRecords& lesson : test::kLessons) {
        SCOPED_TRACE(lesson.name);
        const MarkingDrill& drill = lesson.drill;
        struct Edge {
            int right;
            std::string message;
        };
        // Both ends of each middle band are tried, 9 and 8, then 7 and 6; 5 is the highest score
        // that gets the lesson's own study_again text.
        for (const Edge& e : {Edge{10, "     Excellent!  Excellent!  Excellent!"}, Edge{9, "     Very good job!"},
                              Edge{8, "     Very good job!"}, Edge{7, "     That's not too bad."},
                              Edge{6, "     That's not too bad."}, Edge{5, std::string(drill.study_again)}}) {
            // A new system for each score keeps one run's results out of the next; the check below
            // for exactly one result depends on it.
            test::FakeSystem sys;
            sys.con.set_text_background(BLUE);
            for (int k = 0; k < 10; ++k) {
                const char expected = drill.items[static_cast<std::size_t>(k)].expected;
                // The first e.right items get the expected mark and the rest the opposite one: for
                // 7 right, items 0 to 6 are answered correctly and 7 to 9 wrongly.
                sys.keyboard.key(k < e.right ? expected : (expected == '+' ? '-' : '+'));
            }
            run_marking_drill(sys.con, drill);
            EXPECT_TRUE(test::find_text(sys.screen(), e.message + "\n") || test::find_text(sys.screen(), e.message))
                << e.right << " right";
            ASSERT_EQ(sys.record.results.size(), 1u);
            EXPECT_EQ(sys.record.results[0].grade, trimmed(e.message)) << e.right << " right";
        }
    }
}

// The keys a prompt's words name: each capital letter that stands as a word of its own.
std::set<char> named_keys(const ContinuePrompt& prompt) {
    std::set<char> keys;
    for (const PlacedText& piece : prompt.pieces) {
        // The added blanks keep text[i - 1] and text[i + 1] in range at both ends. Each piece is
        // padded by itself, so a capital cut off from its word by a piece break would count as a
        // key.
        const std::string text = " " + std::string(piece.text) + " ";
        for (std::size_t i = 1; i + 1 < text.size(); ++i)
            if (text[i] >= 'A' && text[i] <= 'Z' && !std::isalpha(static_cast<unsigned char>(text[i - 1])) &&
                !std::isalpha(static_cast<unsigned char>(text[i + 1])))
                keys.insert(text[i]);
    }
    return keys;
}

TEST(ContinuePrompts, EveryPromptTakesTheKeysItsWordsName) {
    for (const LessonContents* lesson : {&kNounContents, &kPronounContents, &kAdjectiveContents, &kVerbContents,
                                         &kAdverbContents, &kPrepositionContents, &kConjunctionContents,
                                         &kInterjectionContents}) {
        for (const ContentsEntry& entry : lesson->entries) {
            if (entry.prompt == nullptr) continue;
            SCOPED_TRACE(std::string(lesson->program) + " " + std::string(entry.text));
            // As sets, the keys compare without regard to order or repeats, and the check works
            // both ways: a key named but not taken fails, and so does one taken but not named.
            const std::set<char> keys(entry.prompt->keys.begin(), entry.prompt->keys.end());
            EXPECT_EQ(named_keys(*entry.prompt), keys);
            // N is taken only where N leads on.
            EXPECT_EQ(keys.contains('N'), entry.on_n == OnN::NextEntry);
        }
    }
}

}  // namespace
}  // namespace zeb
