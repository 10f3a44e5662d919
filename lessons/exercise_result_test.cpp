/*
 * Plays exercises from scripted keys on a fake platform and checks what each one hands to the
 * record: its name, marks, grade, answers, words not found or typed sentences. A script opens with
 * the letter of a table entry, goes on with the answers and ends when the lesson asks for a key
 * that is not there; the record is read only after that. The small helpers split an answer into
 * what was typed and marked, and which item it belonged to, so that the two can be compared
 * separately. The first test only normalises names, and the last runs a drill with no record at
 * all.
 */
#include "lessons/exercise_result.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/marking_drill.hpp"
#include "lessons/noun/drill.hpp"
#include "lessons/noun/entries.hpp"
#include "lessons/noun/review_exercise.hpp"
#include "lessons/noun/sentence_picks.hpp"
#include "lessons/noun/word_lists.hpp"
#include "lessons/pronoun/entries.hpp"
#include "lessons/pronoun/review_exercise.hpp"
#include "lessons/shell.hpp"
#include "tests/support/fake_platform.hpp"
#include "tests/support/screen_assert.hpp"

namespace zeb {
namespace {

using test::FakeSystem;
using test::ScriptExhausted;

// Runs a lesson from its table on `keys` until the script runs out; returns what
// the record got.
std::vector<ExerciseResult> results_of(const LessonContents& lesson, FakeSystem& sys) {
    // Running out of keys is the expected end: a lesson that returned by itself would fail here.
    // The failure is not fatal, so the results are still handed back for the caller's own checks.
    EXPECT_THROW(run_lesson(sys.con, lesson), ScriptExhausted);
    return sys.record.results;
}

// Pairs text i with letter i of `counted`: Y is an answer that counted, every other letter one
// that did not. `counted` needs at least as many letters as there are texts, since it is indexed
// without a check.
std::vector<RecordedAnswer> answered(const std::vector<std::string>& texts, std::string_view counted) {
    std::vector<RecordedAnswer> answers;
    for (std::size_t i = 0; i < texts.size(); ++i) answers.push_back({texts[i], counted[i] == 'Y'});
    return answers;
}

// The answers as typed and marked, without the items they answered.
std::vector<RecordedAnswer> marks(std::vector<RecordedAnswer> answers) {
    // The vector came in by value, so the caller's record keeps its items for the checks that
    // follow.
    for (RecordedAnswer& a : answers) a.item = a.expected = "";
    return answers;
}

// Each answer's item and what was right there, "item=expected".
std::vector<std::string> items_of(const std::vector<RecordedAnswer>& answers) {
    // An item "dog" whose right answer is "+" becomes "dog=+", so one vector comparison covers
    // both fields and their order.
    std::vector<std::string> items;
    for (const RecordedAnswer& a : answers) items.push_back(a.item + "=" + a.expected);
    return items;
}

// The keys that lead through a sentence pick's directions to its first answer.
void pass_directions(test::ScriptedKeyboard& kb, const SentencePick& pick) {
    // The keys follow the order of the screens, and each is typed only if the pick has that
    // screen. A key too many would run into the first answer.
    if (pick.lead_in) kb.type("N");
    if (pick.review_lists) kb.type("C");
    if (pick.next_prompt) kb.type("N");
}

TEST(ExerciseResult, NamesAreTheTableEntriesWithSingleBlanks) {
    // Runs of blanks shrink to one; the third name also loses the blanks at both ends.
    EXPECT_EQ(exercise_name("Page 2   -  Exercise #1"), "Page 2 - Exercise #1");
    EXPECT_EQ(exercise_name("Page A-10 - Extra Exercise #10"), "Page A-10 - Extra Exercise #10");
    EXPECT_EQ(exercise_name("  Page  9  -  Pronouns defined  "), "Page 9 - Pronouns defined");
}

TEST(ExerciseResult, TheDrillHandsEachKeyWithItsMarkAndTheGradeShown) {
    FakeSystem sys;
    // Items 1-7 right, 8-10 wrong (the keys are + + - + - - + + - +).
    sys.keyboard.type("B").type("x++-+--+-+-");
    // Twelve keys went in, but only the ten signs after the x come back as answers.
    const auto results = results_of(kNounContents, sys);
    ASSERT_EQ(results.size(), 1u);
    const ExerciseResult& r = results[0];
    EXPECT_EQ(r.program, "NOUN");
    EXPECT_EQ(r.exercise, "Page 2 - Exercise #1");
    EXPECT_EQ(r.right, 7);
    EXPECT_EQ(r.total, 10);
    EXPECT_EQ(r.grade, "That's not too bad.");
    // The screen has the grade behind five blanks; the record has it without them.
    EXPECT_TRUE(test::find_text(sys.screen(), "     That's not too bad."));
    EXPECT_EQ(marks(r.answers), answered({"+", "+", "-", "+", "-", "-", "+", "-", "+", "-"}, "YYYYYYYNNN"));
    EXPECT_EQ(items_of(r.answers), (std::vector<std::string>{"dog=+", "tree=+", "silly=-", "Jesus=+", "funny=-",
                                                              "invite=-", "car=+", "horse=+", "quickly=-", "gold=+"}));
    EXPECT_TRUE(r.not_found.empty());
    // The fields that serve other kinds of exercise stay at zero or empty.
    EXPECT_EQ(r.round, 0);
    EXPECT_TRUE(r.sentences.empty());
}

TEST(ExerciseResult, AWordListCountsAnAnswerOnlyWhileItsWordIsNotUsedUp) {
    FakeSystem sys;
    // "Jesus" stands four times in the paragraph: the fifth does not count.
    std::vector<std::string> typed = {"jesus", "JESUS", "Jesus", "jesus", "Jesus"};
    for (const char* w : {"sea", "men", "earth", "galilee", "women", "roads", "fields", "israel",
                          "people", "diseases", "pharisees", "peter", "james", "john"})
        typed.emplace_back(w);
    typed.emplace_back("land ");  // a blank makes it another word
    // Twenty answers are typed: five times Jesus, fourteen other words and "land " with its blank.
    // Two of them do not count, the fifth and the twentieth, which leaves 18.
    sys.keyboard.type("C");
    for (const std::string& t : typed) sys.keyboard.line(t);
    sys.keyboard.type("Z");
    const auto results = results_of(kNounContents, sys);
    ASSERT_EQ(results.size(), 1u);
    const ExerciseResult& r = results[0];
    EXPECT_EQ(r.exercise, "Page 3 - Exercise #2");
    EXPECT_EQ(r.right, 18);
    EXPECT_EQ(r.total, 20);
    EXPECT_EQ(r.grade, "Very good work!  You got 18 correct and only missed 2.");
    EXPECT_EQ(marks(r.answers), answered(typed, "YYYYNYYYYYYYYYYYYYYN"));
    // A word found is named as the paragraph spells it; the words that no answer found are kept.
    EXPECT_EQ(r.answers[1].item, "Jesus");
    // An answer that counts for nothing has no item to name.
    EXPECT_EQ(r.answers[4].item, "");
    // "disciples" was not typed at all, and "land " did not match "land". With the 18 found, these
    // two make up the total of 20.
    EXPECT_EQ(r.not_found, (std::vector<std::string>{"disciples", "land"}));
}

TEST(ExerciseResult, SentencePicksAndTheirExtrasHandTheirAnswers) {
    // `pick` is a reference, so a case must name an object that outlives the loop, as these two
    // constants do.
    struct Case {
        char letter;
        const SentencePick& pick;
        const char* name;
    };
    for (const Case& c : {Case{'E', noun::kExercise3, "Page 5 - Exercise #3"},
                          Case{'N', noun::kExtraExercise3, "Page A-3 - Extra Exercise #3"}}) {
        SCOPED_TRACE(c.name);
        FakeSystem sys;
        sys.keyboard.type(std::string(1, c.letter));
        pass_directions(sys.keyboard, c.pick);
        std::vector<std::string> typed;
        // The first six answers are wrong and the other fourteen are the pick's own, which gives
        // 14 of 20, the lowest score of the `well` rung in kTwentyAnswers.
        for (int k = 0; k < 20; ++k) typed.emplace_back(k < 6 ? std::string("x") : std::string(c.pick.items[k].answer));
        for (const std::string& t : typed) sys.keyboard.line(t);
        sys.keyboard.type("Z");
        const auto results = results_of(kNounContents, sys);
        ASSERT_EQ(results.size(), 1u);
        const ExerciseResult& r = results[0];
        EXPECT_EQ(r.exercise, c.name);
        EXPECT_EQ(r.right, 14);
        EXPECT_EQ(r.total, 20);
        EXPECT_EQ(r.grade, "You did well.  You got 14 correct.");
        EXPECT_EQ(marks(r.answers), answered(typed, "NNNNNNYYYYYYYYYYYYYY"));
        // Items are named by their number counted from 1, so index 0 is "1" and index 19 is "20".
        EXPECT_EQ(r.answers[0].item, "1");
        EXPECT_EQ(r.answers[0].expected, c.pick.items[0].answer);
        EXPECT_EQ(r.answers[19].item, "20");
    }
}

TEST(ExerciseResult, ARewritingHandsItsTenSentencesOnceHoweverOftenItIsPrinted) {
    FakeSystem sys;
    std::vector<std::string> typed;
    // The quotation marks and the comma must reach the record unchanged.
    for (int k = 1; k <= 10; ++k) typed.push_back("Sentence \"" + std::to_string(k) + "\", as typed.");
    typed[4] = "";  // Enter alone is kept as an empty sentence
    sys.keyboard.type("Fn");
    for (const std::string& t : typed) sys.keyboard.line(t);
    // P is typed twice after the sentences. A result handed over at each printing would make the
    // count below more than one.
    sys.keyboard.type("zPP");
    const auto results = results_of(kNounContents, sys);
    ASSERT_EQ(results.size(), 1u);
    const ExerciseResult& r = results[0];
    EXPECT_EQ(r.program, "NOUN");
    EXPECT_EQ(r.exercise, "Page 6 - Exercise #4");
    EXPECT_EQ(r.sentences, typed);
    // Nothing is marked in a rewriting, so it has sentences but no total, answers or grade.
    EXPECT_EQ(r.total, 0);
    EXPECT_TRUE(r.answers.empty());
    EXPECT_TRUE(r.grade.empty());
}

TEST(ExerciseResult, ReviewExercisesByListAndByKey) {
    {
        // Review A: listed in any order; "God" counts five times only.
        FakeSystem sys;
        std::vector<std::string> typed(noun::kReviewA.listed.begin(), noun::kReviewA.listed.end());
        typed[0] = "God";  // a sixth God, in place of "time"
        sys.keyboard.type("Hn");
        for (const std::string& t : typed) sys.keyboard.line(t);
        sys.keyboard.type("Z");
        const auto results = results_of(kNounContents, sys);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].exercise, "Page 8 - Review Exercise A");
        EXPECT_EQ(results[0].right, 24);
        EXPECT_EQ(results[0].total, 25);
        EXPECT_EQ(results[0].grade, "Very good work!  You got 24 correct and only missed 1.");
        // The typed God of answer 18 is the sixth.
        std::string counted(25, 'Y');
        // Marks go by the order of typing. The God put in as answer 1 counts, and so do the next
        // four, so the one left over is answer 18 and not the one that was added.
        counted[17] = 'N';
        EXPECT_EQ(marks(results[0].answers), answered(typed, counted));
        EXPECT_EQ(results[0].not_found, std::vector<std::string>{"time"});
    }
    // Review B, run alone and straight after page 14: named after its own entry both
    // times, with the two rows of its lowest rung joined.
    for (const char* way : {"G", "FC"}) {
        SCOPED_TRACE(way);
        FakeSystem sys;
        std::vector<std::string> typed;
        for (std::size_t k = 0; k < pronoun::kReviewB.answer_count(); ++k)
            typed.push_back(k < 5 ? "Noun" : "verb");
        sys.keyboard.type(way).type("n");
        for (const std::string& t : typed) sys.keyboard.line(t);
        sys.keyboard.type("ZI");
        const auto results = results_of(kPronounContents, sys);
        ASSERT_EQ(results.size(), 1u);
        const ExerciseResult& r = results[0];
        EXPECT_EQ(r.program, "PRONOUN");
        EXPECT_EQ(r.exercise, "Page 15 - Review Exercise B");
        EXPECT_EQ(r.right, 3);  // words 1-3 are nouns, 4 and 5 pronouns
        EXPECT_EQ(r.total, 20);
        // A score of 3 lies below the 12 that kTwentyAnswers needs for `some`, so this is the rung
        // with two rows. One blank joins them in the record.
        EXPECT_EQ(r.grade, "You got 3 correct.  However, you missed 17. "
                           "You should go back to page nine and study pronouns again.");
        EXPECT_EQ(marks(r.answers), answered(typed, "YYYNNNNNNNNNNNNNNNNN"));
        // Here an item is its number and word together; index 3 is word 4.
        EXPECT_EQ(r.answers[3].item, "4. " + std::string(pronoun::kReviewB.numbered()[3].word));
        EXPECT_EQ(r.answers[3].expected, "pronoun");
        // Back at the table, nothing more is handed.
        EXPECT_TRUE(test::find_text(sys.screen(), "Table of Contents"));
    }
}

TEST(ExerciseResult, AProgramWithNoRecordWiredRunsAsBefore) {
    // The fakes are declared before the platform and the console built from them, so they are
    // destroyed after both.
    test::ScriptedKeyboard keyboard;
    test::FakeDisplay display;
    test::FakeLoader loader;
    test::FakePrinter printer;
    test::FakeClock clock;
    Platform platform{display, keyboard, loader, printer, clock};
    Console con(platform, FillForm::AllRows);
    // These are the ten right signs, in the order of the items listed in the drill test above, so
    // the top grade is due.
    keyboard.type("++-+--++-+");
    con.set_text_background(BLUE);
    run_marking_drill(con, noun::kDrill);
    EXPECT_TRUE(test::find_text(con.video(), "     Excellent!  Excellent!  Excellent!"));
    // The drill has returned by itself, having read exactly the ten keys.
    EXPECT_EQ(keyboard.remaining(), 0u);
}

}  // namespace
}  // namespace zeb
