// The verb lesson's exercises run through with right and wrong answers: the score
// and the grade lines that the student reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/exercise_test_support.hpp"
#include "lessons/verb/drill.hpp"
#include "lessons/verb/review_exercise.hpp"
#include "lessons/verb/sentence_pick_items.hpp"
#include "lessons/verb/sentence_picks.hpp"
#include "lessons/verb/word_lists.hpp"
#include "tests/support/screen_assert.hpp"

namespace zeb::verb {
namespace {

using test::FakeSystem;
using test::has_text;

// Runs whole exercises against a fake system and reads the score and advice rows off its screen.
// Each test queues keystrokes, then runs the exercise until it asks for a key the script does not
// have; the ScriptExhausted thrown there ends the run and leaves the last screen to be checked.
// This helper pulls the answer key out of a sentence list so that it can be turned into a script
// with a chosen score. The result holds views, so the items must outlive it.
std::vector<std::string_view> answers_of(const SentencePickItems& items) {
    std::vector<std::string_view> answers;
    for (const SentencePickItem& item : items) answers.push_back(item.answer);
    return answers;
}

TEST(VerbExercises, WordListGradesWithTheLessonsAdviceRow) {
    struct Case {
        int score;
        int row;
        const char* text;
    };
    // Both ends of the grading share row 23: full marks bring praise, while 11 of 20 brings the
    // advice to go back to page twenty-three.
    for (const Case& c : {Case{20, 23, "       That is excellent work.  You got all 20 correct."},
                          Case{11, 23, "       You should go back to page twenty-three and study "
                                       "verbs again."}}) {
        SCOPED_TRACE(c.score);
        FakeSystem sys;
        test::type_answers(sys.keyboard, true,
                           test::answers_scoring(kExercise14List.listed, c.score));
        // The throw is the expected way out: the exercise still waits for a key after grading, and
        // the script has run dry.
        EXPECT_THROW(run_word_list_exercise(sys.con, kExercise14List), test::ScriptExhausted);
        EXPECT_TRUE(has_text(sys.screen(), 1, c.row, c.text, BLACK, RED));
    }
}

// In Extra Exercise 10 the whole verb phrase is not the answer: only its main verb is.
TEST(VerbExercises, SentencePicksTakeTheMainVerbAlone) {
    FakeSystem sys;
    std::vector<std::string> typed =
        test::answers_scoring(answers_of(kExtraExercise10Items), 20);
    // The script starts with 20 right. The whole phrase "has planted" must count as a miss, while
    // "LED" must still count in capitals, so the score is 20 - 1 = 19.
    typed[0] = "has planted";
    typed[1] = "LED";
    test::type_answers(sys.keyboard, true, typed);
    EXPECT_THROW(run_sentence_pick(sys.con, kExtraExercise10), test::ScriptExhausted);
    const VideoMemory& s = sys.screen();
    EXPECT_TRUE(has_text(s, 1, 23, "       Very good work!  You got 19 correct and only missed 1.",
                         BLACK, BLUE));
    EXPECT_TRUE(has_text(s, 1, 25, "       Type Z for a summary of your work on Extra Exercise 10.",
                         GREEN, BLUE));

    // A second system gives the low score its own keyboard script and screen, so nothing from the
    // first run can satisfy these checks. Of 20 answers 11 are right, which leaves 9 missed.
    FakeSystem low;
    test::type_answers(low.keyboard, true, test::answers_scoring(answers_of(kExercise15Items), 11));
    EXPECT_THROW(run_sentence_pick(low.con, kExercise15), test::ScriptExhausted);
    EXPECT_TRUE(has_text(low.screen(), 1, 22, "       You got 11 correct.  However, you missed 9.",
                         BLACK, BLUE));
    EXPECT_TRUE(has_text(low.screen(), 1, 23,
                         "       You should go back to page twenty-three and study verbs again.",
                         BLACK, BLUE));
}

// No key is queued, so the run stops at the first one it asks for and the instructions are still
// on the screen. Row 11 must stay blue to set the text apart from the red band on rows 12 to 15.
TEST(VerbExercises, ReviewExerciseDInstructionsAboveTheirRedBand) {
    FakeSystem sys;
    EXPECT_THROW(run_review_exercise(sys.con, kReviewD), test::ScriptExhausted);
    const VideoMemory& s = sys.screen();
    EXPECT_TRUE(has_text(s, 5, 5, " Review exercise D.  ", MAGENTA, BLUE));
    EXPECT_TRUE(has_text(s, 50, 7, "noun, ", RED, BLUE));
    EXPECT_TRUE(has_text(s, 9, 8, "verb ", RED, BLUE));
    EXPECT_TRUE(test::is_blank(s, 11, BLUE));
    for (int row = 12; row <= 15; ++row) EXPECT_TRUE(test::is_blank(s, row, RED)) << row;
    EXPECT_TRUE(has_text(s, 5, 22, " After you understand the directions, type the letter N. ",
                         GREEN, BLUE));
}

// Putting the first answer in capitals must leave the score at 11 right and 9 missed.
TEST(VerbExercises, ReviewExerciseDAcceptsAnyCaseAndGradesWithItsGoBackRow) {
    FakeSystem sys;
    std::vector<std::string> typed = test::answers_scoring(kReviewD.answers(), 11);
    typed[0] = "VERB";
    test::type_answers(sys.keyboard, true, typed);
    EXPECT_THROW(run_review_exercise(sys.con, kReviewD), test::ScriptExhausted);
    const VideoMemory& s = sys.screen();
    EXPECT_TRUE(has_text(s, 1, 21, "       You got 11 correct.  However, you missed 9.", BLACK, RED));
    EXPECT_TRUE(has_text(s, 1, 22,
                         "       You should go back to page twenty-three and study verbs again.",
                         BLACK, RED));
}

}  // namespace
}  // namespace zeb::verb
