// Each exercise of the preposition lesson run with right and wrong answers: the score
// and the grade lines that the student reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/entry_content.hpp"
#include "lessons/preposition/drill.hpp"
#include "lessons/preposition/review_exercise.hpp"
#include "lessons/preposition/sentence_picks.hpp"
#include "lessons/preposition/word_lists.hpp"
#include "tests/support/fake_platform.hpp"
#include "tests/support/screen_assert.hpp"

namespace zeb::preposition {
namespace {

using test::FakeSystem;

// Runs the exercise on the scripted keys until it waits for one more.
VideoMemory screen_after(const EntryContent& exercise, FakeSystem& sys) {
    LastKey last_key = 0;
    // Running out of keys is the expected end here: the throw stops the exercise while it waits,
    // with its last screen still in place. An exercise that returned on its own would fail this
    // expectation.
    EXPECT_THROW(run_content(sys.con, exercise, last_key), test::ScriptExhausted);
    return sys.screen();
}

// The leading x answers no item; the ten signs after it do. The drill is called directly, without
// screen_after, because it returns by itself after the tenth item.
TEST(PrepositionExercises, DrillWithTwoWrongIsVeryGood) {
    FakeSystem sys;
    // The keys are + + - + - - + + - +; items 3 and 10 answered wrong.
    sys.keyboard.type("x++++--++--");
    sys.con.set_text_background(BLUE);  // as the table and the pages leave it
    run_marking_drill(sys.con, kDrill);
    const VideoMemory& s = sys.screen();
    EXPECT_TRUE(test::has_text(s, 28, 7, "No, it shows an action.  ", BLACK, BLUE)) << test::dump(s);
    // The reason starts in column 28 and is 25 characters long with its two blanks, so the word
    // follows in column 53. The item holds "sang"; the capital is added when it is shown.
    EXPECT_TRUE(test::has_text(s, 53, 7, "Sang ", RED, BLUE));
    EXPECT_TRUE(test::find_text(s, "     Very good job!"));
    EXPECT_TRUE(test::find_text(s, "     Your number correct is 8.  Your number wrong is 2."));
}

// Each right answer uses up one place where the word stands, and case does not matter: "Of" and
// "of" both count, as do "on" and "On". Three of the twenty answers fail, which leaves 17.
TEST(PrepositionExercises, WordListCountsEachPrepositionAsOftenAsItStands) {
    FakeSystem sys;
    sys.keyboard.type("N");
    // "for" three times counts three; a fourth "FOR", "with" and "to " with its blank count nothing.
    const std::vector<std::string> answers = {
        "for", "Of", "from", "FOR", "during", "into", "in", "of", "among", "on",
        "at", "over", "inside", "for", "FOR", "onto", "to ", "against", "with", "On"};
    for (const std::string& a : answers) sys.keyboard.line(a);
    const VideoMemory s = screen_after(&kExercise22List, sys);
    EXPECT_TRUE(test::has_text(s, 1, 23, "       That is good work.  You got 17 correct and missed 3.",
                               BLACK, RED))
        << test::dump(s);
}

// The first eleven answers are right, in mixed case, and the nine from "the" onward are wrong,
// which gives the 11 and 9 of the grade line.
TEST(PrepositionExercises, SentencePickWithElevenRightSendsTheStudentBackToPage39) {
    FakeSystem sys;
    // A small n must open the exercise just as N does in the other tests.
    sys.keyboard.type("n");
    const std::vector<std::string> answers = {
        "among", "OF", "to", "under", "for", "near", "through", "between", "after", "with",
        "Around", "the", "kitten", "open", "breakfast", "home", "East", "road", "test", "Jesus"};
    for (const std::string& a : answers) sys.keyboard.line(a);
    const VideoMemory s = screen_after(&kExercise23, sys);
    EXPECT_TRUE(test::has_text(s, 1, 22, "       You got 11 correct.  However, you missed 9.")) << test::dump(s);
    EXPECT_TRUE(test::has_text(s, 1, 23,
                               "       You should go back to page thirty-nine and study prepositions again."));
    EXPECT_TRUE(test::has_text(s, 1, 24, "       Type Z for a summary of your work on Exercise 23.", GREEN, BLUE));
}

TEST(PrepositionExercises, ReviewFTakesEachPartOfSpeechInAnyCase) {
    FakeSystem sys;
    sys.keyboard.type("N");
    const std::vector<std::string> answers = {
        "verb", "Preposition", "noun", "pronoun", "noun", "adverb", "adjective", "adverb",
        "adverb", "ADJECTIVE", "verb", "noun", "preposition", "pronoun", "verb", "adjective",
        "verb", "preposition", "verb", "noun"};
    for (const std::string& a : answers) sys.keyboard.line(a);
    VideoMemory s = screen_after(&kReviewF, sys);
    EXPECT_TRUE(test::has_text(s, 1, 21, "       That is excellent work.  You got all 20 correct.")) << test::dump(s);

    // A second FakeSystem gives this run its own script and screen, so nothing is left over from
    // the perfect run.
    FakeSystem wrong;
    wrong.keyboard.type("N");
    // The index counts from 0, so 1 and 12 are the second and thirteenth answers. "adverb" is a
    // real part of speech but the wrong one for both words, and 20 less 2 gives 18.
    for (std::size_t k = 0; k < answers.size(); ++k)
        wrong.keyboard.line(k == 1 || k == 12 ? "adverb" : answers[k]);  // "in" and "from"
    s = screen_after(&kReviewF, wrong);
    EXPECT_TRUE(test::has_text(s, 1, 21, "       Very good work!  You got 18 correct and only missed 2."))
        << test::dump(s);

    // The lowest rung sends the student back to page 39, as every review does.
    FakeSystem eleven;
    eleven.keyboard.type("N");
    // Indexes 0 to 10 keep their right answers and the other nine become "x", so the score is 11
    // right and 9 wrong.
    for (std::size_t k = 0; k < answers.size(); ++k) eleven.keyboard.line(k < 11 ? answers[k] : "x");
    s = screen_after(&kReviewF, eleven);
    EXPECT_TRUE(test::has_text(s, 1, 21, "       You got 11 correct.  However, you missed 9.", BLACK, RED))
        << test::dump(s);
    EXPECT_TRUE(test::has_text(s, 1, 22,
                               "       You should go back to page thirty-nine and study prepositions again.",
                               BLACK, RED));
    EXPECT_TRUE(test::has_text(s, 1, 23, "       Type Z for a summary of your work on the review exercise. ",
                               GREEN, RED));
}

}  // namespace
}  // namespace zeb::preposition
