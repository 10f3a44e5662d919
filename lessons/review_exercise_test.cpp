#include "lessons/review_exercise.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/adjective/review_exercise.hpp"
#include "lessons/exercise_test_support.hpp"
#include "lessons/noun/review_exercise.hpp"
#include "lessons/pronoun/review_exercise.hpp"
#include "screen/keys.hpp"
#include "tests/support/fake_platform.hpp"
#include "tests/support/screen_assert.hpp"

namespace zeb {
namespace {

using test::FakeSystem;
using test::has_colours;
using test::has_text;
using test::Row;
using test::ScriptExhausted;

// The references give the three exercises short names for the tables below without copying them.
const ReviewExercise& kA = noun::kReviewA;
const ReviewExercise& kB = pronoun::kReviewB;
const ReviewExercise& kC = adjective::kReviewC;

// The first `score` answers right (the key in its order), the others wrong.
std::vector<std::string> answers_scoring(const ReviewExercise& e, int score) {
    return test::answers_scoring(e.answers(), score);
}

void type_answers(test::ScriptedKeyboard& keyboard, const std::vector<std::string>& answers) {
    test::type_answers(keyboard, true, answers);
}

// Runs the exercise until it asks for a key that the script does not have. The exception leaves
// the screen as it stood at that wait. An exercise that returns by itself fails here, so this also
// proves that it was still waiting.
void run_until_stuck(FakeSystem& sys, const ReviewExercise& e) {
    EXPECT_THROW(run_review_exercise(sys.con, e), ScriptExhausted);
}

// The scores sit at the edges of the ladder's rungs: in C, 12 right still earns "You are getting
// some of these", while 11 right brings the "However" wording. With 25 times "god" A gives 5
// correct, so a repeated answer counts only as often as the key holds it, and capitals do not
// matter. In B "PRONOUN" passes too, but "pronoun " with a blank after it is wrong and leaves 19.
TEST(ReviewGrade, OneRungOfTheMembersLadderAboveTheZPrompt) {
    // Takes the list by value, so all_b stays all right for the next case. The index counts from
    // 0: 3 changes the answer to word 4, whose key is "pronoun".
    auto with = [](std::vector<std::string> answers, std::size_t k, const char* answer) {
        answers[k] = answer;
        return answers;
    };
    const auto all_b = answers_scoring(kB, 20);
    struct Case {
        const char* what;
        const ReviewExercise& exercise;
        std::vector<std::string> answers;
        std::vector<Row> grade;
        std::vector<int> empty_rows;
        PlacedText z;
    } cases[] = {
        {"A 25", kA, answers_scoring(kA, 25),
         {{20, "       That is excellent work.  You got all 25 correct."}}, {21},
         {3, 23, "     Type Z for a summary of your work on the review exercise. "}},
        {"A 24", kA, answers_scoring(kA, 24),
         {{20, "       Very good work!  You got 24 correct and only missed 1."}}, {21}, {3, 23, "     Type Z"}},
        {"A 22", kA, answers_scoring(kA, 22),
         {{20, "       That is good work.  You got 22 correct and missed 3."}}, {21}, {3, 23, "     Type Z"}},
        {"A 18", kA, answers_scoring(kA, 18), {{20, "       You did well.  You got 18 correct."}}, {21},
         {3, 23, "     Type Z"}},
        {"A 17", kA, answers_scoring(kA, 17),
         {{20, "       You are getting some of these.  You missed 8,"},
          {21, "       but you got 17 correct."}}, {22}, {3, 23, "     Type Z"}},
        {"A 14", kA, answers_scoring(kA, 14),
         {{20, "       You got 14 correct.  However, you missed 11."},
          {21, "       You should go back to page one and study nouns again."}}, {22}, {3, 23, "     Type Z"}},
        {"A God 25 times", kA, std::vector<std::string>(25, "god"),
         {{20, "       You got 5 correct.  However, you missed 20."}}, {}, {3, 23, "     Type Z"}},
        {"B 20", kB, all_b, {{21, "     That is excellent work.  You got all 20 correct."}}, {22},
         {3, 23, "     Type Z for a summary of your work on the review exercise. "}},
        {"B 11", kB, answers_scoring(kB, 11),
         {{21, "       You got 11 correct.  However, you missed 9."},
          {22, "       You should go back to page nine and study pronouns again."}}, {}, {3, 23, "     Type Z"}},
        {"B Pronoun", kB, with(all_b, 3, "Pronoun"), {{21, "     That is excellent work."}}, {}, {3, 23, "     Type Z"}},
        {"B PRONOUN", kB, with(all_b, 3, "PRONOUN"), {{21, "     That is excellent work."}}, {}, {3, 23, "     Type Z"}},
        {"B pronoun and a blank", kB, with(all_b, 3, "pronoun "),
         {{21, "       Very good work!  You got 19 correct and only missed 1."}}, {}, {3, 23, "     Type Z"}},
        {"B noun for a pronoun", kB, with(all_b, 3, "noun"), {{21, "       Very good work!  You got 19"}}, {},
         {3, 23, "     Type Z"}},
        {"C 12", kC, answers_scoring(kC, 12),
         {{21, "       You are getting some of these.  You missed 8,"},
          {22, "       but you got 12 correct."}}, {},
         {1, 23, "       Type Z for a summary of your work on the review exercise. "}},
        {"C 11", kC, answers_scoring(kC, 11),
         {{22, "       You got 11 correct.  However, you missed 9."}}, {21}, {1, 23, "       Type Z"}},
    };
    // Each case gets a fresh system, so no text from an earlier grade can satisfy a later check.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSystem sys;
        type_answers(sys.keyboard, c.answers);
        run_until_stuck(sys, c.exercise);
        for (const Row& r : c.grade) EXPECT_TRUE(has_text(sys.screen(), 1, r.row, r.text, BLACK, RED));
        // The empty rows show that no second rung was printed beside the expected one, and that a
        // one-row grade leaves its neighbour row alone.
        for (int row : c.empty_rows) EXPECT_EQ(test::trimmed_row(sys.screen(), row), "") << row;
        EXPECT_TRUE(has_text(sys.screen(), c.z.column, c.z.row, c.z.text, GREEN, RED));
    }
}

// At the Z prompt no other key leaves the grade, and each one writes the prompt
// again in place; Z in either case goes on to the summary.
TEST(ReviewZPrompt, OnlyZLeavesTheGrade) {
    // Three right answers are enough, as the test is about the keys after the grade and not about
    // the score.
    for (const ReviewExercise* e : {&kA, &kB, &kC}) {
        SCOPED_TRACE(e->z_prompt.pieces.front().text);
        // The grade screen with no further key is the pattern that the second run has to match.
        FakeSystem plain;
        type_answers(plain.keyboard, answers_scoring(*e, 3));
        run_until_stuck(plain, *e);

        FakeSystem pressed;
        type_answers(pressed.keyboard, answers_scoring(*e, 3));
        // Tries each printable ASCII character from blank to tilde except the two that would leave
        // the screen.
        for (int key = ' '; key <= '~'; ++key)
            if (key != 'z' && key != 'Z') pressed.keyboard.key(key);
        // The last key is a special key whose code equals the letter Z. It must not be taken for a
        // typed Z, so the code alone cannot decide.
        pressed.keyboard.key(keys::Enter).key(keys::Escape).special(keys::scan::Down).special('Z');
        run_until_stuck(pressed, *e);
        // Comparing whole screens catches a prompt that moved or was written twice, which a search
        // for its text would miss.
        EXPECT_EQ(pressed.screen(), plain.screen()) << test::dump(pressed.screen());

        // The summary's first line at its heading row proves that the Z was taken; the script then
        // ends, and the exercise waits there.
        for (const char* z : {"z", "Z"}) {
            FakeSystem summary;
            type_answers(summary.keyboard, answers_scoring(*e, 3));
            summary.keyboard.type(z);
            run_until_stuck(summary, *e);
            EXPECT_TRUE(has_text(summary.screen(), 1, e->summary.heading_row,
                                 "          The correct answers are in white on the left.")) << z;
        }
    }
}

// Each answer is "w" and its own number, so an answer that lands at the wrong prompt shows at
// once. The places checked are mostly the ends of the columns: in A, 9 closes the first column at
// row 18 and 10 opens the next at row 10.
TEST(ReviewAnswers, PromptsInTheirColumnsAndEmptyLinesRefused) {
    struct Place {
        int k;
        int answer_column;
        int row;
    };
    struct Case {
        const char* what;
        const ReviewExercise& exercise;
        std::vector<Place> places;
    } cases[] = {
        {"A", kA, {{1, 10, 10}, {9, 10, 18}, {10, 35, 10}, {18, 35, 18}, {19, 60, 10}, {25, 60, 16}}},
        {"B", kB, {{1, 10, 15}, {5, 10, 19}, {6, 29, 15}, {10, 29, 19}, {11, 49, 15}, {20, 69, 19}}},
        {"C", kC, {{1, 10, 15}, {10, 29, 19}, {16, 69, 15}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSystem sys;
        // The empty line before the first answer must not use up prompt 1, or w1 would stand
        // beside number 2.
        sys.keyboard.type("n").line("");
        std::vector<std::string> answers;
        for (std::size_t k = 1; k <= c.exercise.answer_count(); ++k) {
            answers.push_back("w" + std::to_string(k));
            sys.keyboard.line(answers.back());
            // Two more empty lines after the first answer: if they counted, w2 would land at
            // prompt 4.
            if (k == 1) sys.keyboard.line("").line("");
        }
        run_until_stuck(sys, c.exercise);
        for (const Place& p : c.places) {
            const std::string number = std::to_string(p.k);
            // The dot keeps its column whether the number has one digit or two. For answer 1 at
            // column 10 the dot is at 7 and the checked text starts at 5; for answer 10 at column
            // 35 the dot is at 32 and the text starts at 29, one column further left of the dot.
            const int dot = p.answer_column - 3;
            EXPECT_TRUE(has_text(sys.screen(), dot - static_cast<int>(number.size()) - 1, p.row,
                                 " " + number + ".  ", YELLOW, BLUE)) << p.k;
            // The blank after the answer is part of the check, so nothing may follow directly on
            // the typed word.
            EXPECT_TRUE(has_text(sys.screen(), p.answer_column, p.row, "w" + number + " ", YELLOW, RED))
                << p.k;
        }
    }
}

// After N alone the exercise waits for the first answer with the paragraph already drawn. In B the
// first 16 columns are white, "1.beginning " takes columns 17 to 28 in yellow, and column 29 is
// white again.
TEST(ReviewParagraph, MarksTheNumberedTargetWordsInYellow) {
    FakeSystem sys;
    sys.keyboard.type("N");
    run_until_stuck(sys, kB);
    EXPECT_TRUE(has_text(sys.screen(), 1, 2, "         In the ", WHITE, RED));
    EXPECT_TRUE(has_text(sys.screen(), 17, 2, "1.beginning ", YELLOW, RED));
    EXPECT_TRUE(has_colours(sys.screen(), 29, 2, WHITE, RED));
    // Looked up by its text, so the test does not depend on where the row breaks. "15.his 16.name
    // " is 15 characters long, which puts the w of "was" at first + 15, where the colour must be
    // back to white.
    const auto name = test::find_text(sys.screen(), "15.his 16.name was");
    ASSERT_TRUE(name);
    EXPECT_TRUE(has_text(sys.screen(), name->first, name->second, "15.his 16.name ", YELLOW, RED));
    EXPECT_TRUE(has_colours(sys.screen(), name->first + 15, name->second, WHITE, RED));

    FakeSystem a;
    a.keyboard.type("N");
    run_until_stuck(a, kA);
    // Columns 1 to 3 of the first row are blank but already RED, since the text there starts at
    // column 4.
    EXPECT_TRUE(test::is_blank(a.screen(), 2, RED, 1, 3));
    EXPECT_TRUE(has_text(a.screen(), 4, 2, "     Way back when time began, God created the heavens and the ",
                         WHITE, RED));
    // Only the first row stands in from column 1: the later rows start at column 1.
    EXPECT_TRUE(has_text(a.screen(), 1, 3, "   earth.  God said, \"Let there be light,\"", WHITE, RED));
    EXPECT_TRUE(has_text(a.screen(), 1, 6, "   birds, and he formed Adam and brought him into existence.", WHITE, RED));
    EXPECT_TRUE(has_text(a.screen(), 1, 8, "   goodness, kindness and love.", WHITE, RED));
    // A's nouns are not marked: the student must find them.
    for (int row = 2; row <= 8; ++row)
        for (int col = 1; col <= kColumns; ++col)
            if (a.screen().at(col, row).ch != ' ') {
                // Blank cells are passed over because no text colour shows in them.
                EXPECT_TRUE(has_colours(a.screen(), col, row, WHITE, RED));
            }
}

// The keys x, i, Z and Down are typed and N is not, so finding the instructions still on the
// screen proves that none of the four leaves it. In A the red text is empty, which means that
// there is no such row to check.
TEST(ReviewInstructions, BandAndPromptThenOnlyN) {
    struct Case {
        const char* what;
        const ReviewExercise& exercise;
        Row heading;
        int heading_column;
        int band_first, band_last;
        PlacedText prompt;
        PlacedText red;
    } cases[] = {
        {"A", kA, {5, " Review Exercise A.  On the next screen you will see a paragraph."}, 5, 13, 14,
         {6, 22, "After you understand the directions, type the letter N. "}, {1, 1, ""}},
        {"B", kB, {5, "          Review exercise B.  On the next screen"}, 1, 16, 17,
         {11, 22, "After you understand the directions, type the letter N. "}, {1, 8, "          noun "}},
        {"C", kC, {5, " Review exercise C.  On the next screen you will see a paragraph."}, 5, 12, 15,
         {5, 22, " After you understand the directions, type the letter N. "}, {1, 7, "     adjective "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSystem sys;
        sys.keyboard.type("xiZ").special(keys::scan::Down);
        run_until_stuck(sys, c.exercise);
        const VideoMemory& s = sys.screen();
        EXPECT_TRUE(has_text(s, c.heading_column, c.heading.row, c.heading.text));
        // One column further on, because the headings of A and C begin with a blank; their first
        // letter is at column 6.
        EXPECT_TRUE(has_colours(s, c.heading_column + 1, c.heading.row, MAGENTA, BLUE));
        // The rows just above and below must be BLUE, so the band can be neither taller nor
        // shifted.
        EXPECT_TRUE(test::is_blank(s, c.band_first - 1, BLUE));
        for (int row = c.band_first; row <= c.band_last; ++row) EXPECT_TRUE(test::is_blank(s, row, RED));
        EXPECT_TRUE(test::is_blank(s, c.band_last + 1, BLUE));
        EXPECT_TRUE(has_text(s, c.prompt.column, c.prompt.row, c.prompt.text, GREEN, BLUE));
        if (!c.red.text.empty()) {
            EXPECT_TRUE(has_text(s, c.red.column, c.red.row, c.red.text, RED, BLUE));
        }
    }
}

// The numbered words are read off the paragraph's markup: the letters after each
// run's number, whatever punctuation and blanks follow; runs without a number (a
// word in another colour) name none.
TEST(ReviewParagraph, TheNumberedWordsAreReadFromTheMarkup) {
    // The number 20 comes before a second 3 here, and "keep" has no number. The result follows the
    // order of the text, not of the numbers, and a number used twice gives two words.
    const std::vector<std::string_view> rows = {
        "     In the {1.beginning }the {2.Word }was with {3.God.  }{4.He }was",
        "     {5.life, }and {keep }{10.men.  }{20.Hallelujah!}",
        "     {3.his}"};
    EXPECT_EQ(numbered_words(rows), (std::vector<std::string_view>{"beginning", "Word", "God", "He", "life",
                                                                    "men", "Hallelujah", "his"}));
    // Review B's words 4 and 20 with their answers, as the record files them.
    ASSERT_EQ(pronoun::kReviewB.numbered().size(), 20u);
    // Positions count from 0, so word 4 is at 3 and word 20 at 19. The size is asserted first
    // because a shorter list would make these reads run past its end.
    EXPECT_EQ(pronoun::kReviewB.numbered()[3].word, "He");
    EXPECT_EQ(pronoun::kReviewB.numbered()[3].answer, "pronoun");
    EXPECT_EQ(pronoun::kReviewB.numbered()[19].word, "world");
    EXPECT_EQ(pronoun::kReviewB.numbered()[19].answer, "noun");
}

// C keys "his" and "our" before nouns as pronouns, and its directions say so before
// the student meets them.
TEST(ReviewInstructions, CSaysHowItCallsPronounsBeforeNouns) {
    // The word is asserted before its answer, so a paragraph that has been renumbered stops the
    // test here instead of checking the key of some other word.
    ASSERT_EQ(kC.numbered()[2].word, "his");
    EXPECT_EQ(kC.numbered()[2].answer, "pronoun");
    ASSERT_EQ(kC.numbered()[11].word, "our");
    EXPECT_EQ(kC.numbered()[11].answer, "pronoun");
    // With no key scripted the exercise stops at its very first wait, with the instructions on the
    // screen.
    FakeSystem sys;
    run_until_stuck(sys, kC);
    const VideoMemory& s = sys.screen();
    EXPECT_TRUE(has_text(s, 1, 9, "     so make sure that each word is spelled correctly before you press Enter.",
                         YELLOW, BLUE));
    EXPECT_TRUE(has_text(s, 1, 10, "     Words such as his and our count as pronouns here, even before a noun.",
                         YELLOW, BLUE));
}

// Goes through to the end of the exercise and checks that both lists stand beside each other, the
// key in white and the student's answers in black exactly as typed. For " god" this means three
// blanks after "2.": two from the list and one from the answer.
TEST(ReviewSummary, ListsBesideTheAnswersAsTypedThenOnlyI) {
    struct Place {
        int column;
        int row;
        const char* text;
        int colour;
    };
    struct Case {
        const char* what;
        const ReviewExercise& exercise;
        std::vector<int> red_rows;
        std::vector<Place> places;
    } cases[] = {
        {"A", kA, {6},
         {{1, 2, "          The correct answers are in white on the left.  Your", WHITE},
          {1, 4, "          lists carefully to see what you missed", WHITE},
          {1, 7, "         1.  time", WHITE}, {1, 16, "        10.  God", WHITE},
          {1, 21, "        15.  birds", WHITE}, {40, 7, "    16.  Adam", WHITE},
          {40, 16, "    25.  love", WHITE},
          {24, 7, " 1.  Love", BLACK}, {24, 8, " 2.   god", BLACK}, {24, 21, "15.  %s", BLACK},
          {60, 7, "16.  w16", BLACK}, {60, 16, "25.  w25", BLACK},
          {5, 24, "Type I for INDEX. ", GREEN}}},
        {"B", kB, {1, 7},
         {{1, 3, "          The correct answers are in white on the left.  Your ", WHITE},
          {1, 5, "          lists carefully to see what you missed. ", WHITE},
          {1, 10, "     1.  noun", WHITE}, {1, 13, "     4.  pronoun", WHITE},
          {1, 19, "    10.  noun", WHITE}, {40, 10, "11.  noun", WHITE}, {40, 19, "20.  noun", WHITE},
          {20, 10, " 1.  Love", BLACK}, {20, 11, " 2.   god", BLACK}, {20, 19, "10.  w10", BLACK},
          {60, 10, "11.  w11", BLACK}, {60, 19, "20.  w20", BLACK},
          {5, 22, "Type I for INDEX. ", GREEN}}},
        {"C", kC, {1, 7},
         {{1, 4, "          answers are in black on the right. Compare the two", WHITE},
          {1, 10, "     1.  adjective", WHITE}, {1, 12, "     3.  pronoun", WHITE},
          {40, 19, "20.  adjective", WHITE}, {22, 10, " 1.  Love", BLACK}, {60, 19, "20.  w20", BLACK},
          {32, 22, "Type I for INDEX. ", GREEN}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSystem sys;
        std::vector<std::string> answers{"Love", " god"};
        // The other answers are w3, w4 and so on, so a row in the summary names the prompt it came
        // from.
        for (std::size_t k = 3; k <= c.exercise.answer_count(); ++k) answers.push_back("w" + std::to_string(k));
        // Answer 15 of A is a printf conversion. It has to appear as the two characters typed,
        // which fails if an answer is ever used as a format string.
        if (c.exercise.answer_count() == 25) answers[14] = "%s";
        type_answers(sys.keyboard, answers);
        // The x is ignored at the grade and z opens the summary; there N and Z do nothing, and the
        // small i ends the exercise as a capital would.
        sys.keyboard.type("xz").type("NZ").type("i");
        // Called directly and not through run_until_stuck, because this time the exercise has to
        // return.
        run_review_exercise(sys.con, c.exercise);
        EXPECT_EQ(sys.keyboard.remaining(), 0u);  // the I was read: N and Z did not end it
        EXPECT_EQ(sys.keyboard.flushes(), 1);
        for (int row : c.red_rows) EXPECT_TRUE(test::is_blank(sys.screen(), row, RED)) << row;
        for (const Place& p : c.places)
            EXPECT_TRUE(has_text(sys.screen(), p.column, p.row, p.text, p.colour, BLUE)) << p.text;
        // The colour left set on return matters as well: whatever the caller writes next starts on
        // BLUE.
        EXPECT_EQ(background_of(sys.con.attribute()), BLUE);
    }
}

// The last column's answers start at column 69: a long one stops at column 80
// instead of running over the prompt at the start of the row below.
TEST(ReviewAnswers, ALongAnswerStopsAtTheEndOfItsRow) {
    // Fifteen right answers bring the exercise to prompt 16, the first in the last column.
    FakeSystem sys;
    std::vector<std::string> answers = answers_scoring(kB, 15);
    // Nineteen letters from column 69 would need columns 69 to 87. Only twelve cells remain up to
    // column 80, so the answer ends at l.
    answers[15] = "abcdefghijklmnopqrs";
    type_answers(sys.keyboard, answers);
    run_until_stuck(sys, kB);
    EXPECT_TRUE(has_text(sys.screen(), 60, 15, "    16.  abcdefghijkl"));
    // Had the rest wrapped, "mnopqrs" would have overwritten the start of this row, where prompt 2
    // and its answer stand.
    EXPECT_TRUE(has_text(sys.screen(), 1, 16, "     2.  noun "));

    FakeSystem summary;
    type_answers(summary.keyboard, answers);
    summary.keyboard.type("zi");
    run_review_exercise(summary.con, kB);
    // In the summary the same answer starts at column 65, so its twelve letters end at 76 and
    // there is room for four more. The blank at column 77 shows that the answer itself was kept at
    // twelve letters and not merely cut off by the edge of the screen.
    EXPECT_TRUE(has_text(summary.screen(), 60, 15, "16.  abcdefghijkl", BLACK, BLUE));
    EXPECT_TRUE(has_text(summary.screen(), 77, 15, " "));
}

}  // namespace
}  // namespace zeb
