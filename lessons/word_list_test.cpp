/*
 * Runs whole word-list exercises against a fake platform and compares the resulting screen with
 * expected text, places and colours. Each test queues its keys first and then starts the exercise.
 * Many runs end when the script has no key left: the ScriptExhausted thrown then freezes the
 * screen at the moment the exercise waits, and the checks read it there. Others supply enough keys
 * for the exercise to return by itself. The noun, pronoun and adjective exercises are tried side
 * by side because their rows, columns and colours differ, so the expected places stand in tables
 * of cases.
 */
#include "lessons/word_list.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "lessons/adjective/word_lists.hpp"
#include "lessons/noun/word_lists.hpp"
#include "lessons/exercise_test_support.hpp"
#include "lessons/pronoun/word_lists.hpp"
#include "tests/support/fake_platform.hpp"
#include "tests/support/screen_assert.hpp"

namespace zeb {
namespace {

using test::FakeSystem;
using test::has_colours;
using test::has_text;
using test::Row;
using test::ScriptExhausted;

// These are references, not copies. Binding them reads nothing from the exercises, so it does not
// matter in which order the source files initialize their objects.
const WordListExercise& kNoun2 = noun::kExercise2List;
const WordListExercise& kExtra1 = noun::kExtraExercise1List;
const WordListExercise& kExtra2 = noun::kExtraExercise2List;
const WordListExercise& kPronoun6 = pronoun::kExercise6List;
const WordListExercise& kAdjective10 = adjective::kExercise10List;

// Builds the lines to type from the exercise's own list, so the tests need no change when the
// words of a paragraph do.
std::vector<std::string> answers_scoring(const WordListExercise& e, int score) {
    return test::answers_scoring(e.listed, score);
}

// An exercise with an instruction screen needs a key to leave it before the first answer, so the
// helper is told whether there is one.
void type_answers(test::ScriptedKeyboard& keyboard, const WordListExercise& e,
                  const std::vector<std::string>& answers) {
    test::type_answers(keyboard, e.instructions.has_value(), answers);
}

// Runs the exercise until it waits for a key that the script does not have.
void run_until_stuck(FakeSystem& sys, const WordListExercise& e) {
    // The throw is the expected end of the run. If the exercise returned by itself, this
    // expectation would fail, so it also shows that the exercise was still waiting for a key. The
    // caller can go on to inspect the screen either way.
    EXPECT_THROW(run_word_list_exercise(sys.con, e), ScriptExhausted);
}

// Each case fixes a score and the wording it must bring. The two counts in a message add up to 20:
// a score of 11 reports 9 missed, and 12 reports 8. A score of 11 already sends the student back
// to study, while 12 still gets the milder "You are getting some of these."
TEST(WordListGrade, OneRungOnTheMembersRowsWithItsZPrompt) {
    struct Case {
        const char* what;
        const WordListExercise& exercise;
        int score;
        std::vector<Row> grade;
        std::vector<int> empty_rows;
        int background;
        std::vector<PlacedText> z;
        int z_background;
    } cases[] = {
        {"noun 20", kNoun2, 20, {{23, "        That is excellent work.  You got all 20 correct."}}, {22}, BLUE,
         {{1, 24, "        Type Z for a summary of your work on Exercise 2."}}, BLUE},
        {"noun 14", kNoun2, 14, {{23, "        You did well.  You got 14 correct."}}, {22}, BLUE,
         {{1, 24, "        Type Z for a summary"}}, BLUE},
        {"noun 11", kNoun2, 11,
         {{22, "        You got 11 correct.  However, you missed 9."},
          {23, "        You should go back to page one and study nouns again."}}, {}, BLUE,
         {{1, 24, "        Type Z for a summary"}}, BLUE},
        {"extra 1 at 12", kExtra1, 12,
         {{23, "        You are getting some of these.  You missed 8,"},
          {24, "        but you got 12 correct."}}, {22}, BLUE,
         {{1, 25, "        Type Z for a summary of your work on Extra Exercise 1."}}, BLUE},
        {"extra 2 at 11", kExtra2, 11,
         {{23, "        You got 11 correct.  However, you missed 9."},
          {24, "        You should go back to page one and study nouns again."}}, {22}, BLUE,
         {{1, 25, "        Type Z for a summary of your work on Extra Exercise 2."}}, BLUE},
        {"extra 1 at 20", kExtra1, 20, {{23, "        That is excellent work."}}, {22, 24}, BLUE,
         {{1, 25, "        Type Z"}}, BLUE},
        {"pronoun 18", kPronoun6, 18,
         {{23, "     Very good work!  You got 18 correct and only missed 2."}}, {22, 24}, RED,
         {{59, 18, " Type Z for a        "}, {59, 19, " summary of your     "},
          {59, 20, " work on Exercise 6. "}}, BLUE},
        {"pronoun 11", kPronoun6, 11,
         {{22, "     You got 11 correct.  However, you missed 9."},
          {23, "     You should go back to page nine and study pronouns again."}}, {24}, RED,
         {{59, 18, " Type Z for a        "}}, BLUE},
        {"adjective 16", kAdjective10, 16,
         {{23, "       That is good work.  You got 16 correct and missed 4."}}, {22}, RED,
         {{1, 24, "       Type Z for a summary of your work on Exercise 10. "}}, RED},
        {"adjective 11", kAdjective10, 11,
         {{22, "       You got 11 correct.  However, you missed 9."},
          {23, "       You should go back to page sixteen and study adjectives again."}}, {}, RED,
         {{1, 24, "       Type Z for a summary"}}, RED},
    };
    // Every case gets a new FakeSystem, so neither text nor unread keys pass from one case to the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSystem sys;
        type_answers(sys.keyboard, c.exercise, answers_scoring(c.exercise, c.score));
        run_until_stuck(sys, c.exercise);
        for (const Row& r : c.grade)
            EXPECT_TRUE(has_text(sys.screen(), 1, r.row, r.text, BLACK, c.background));
        // A one-row grade must leave its neighbours without text but still in the grade's
        // background. A row left over from another grade, or a gap in the coloured band, would
        // fail here.
        for (int row : c.empty_rows) {
            EXPECT_EQ(test::trimmed_row(sys.screen(), row), "") << "row " << row;
            EXPECT_TRUE(test::has_background(sys.screen(), row, c.background));
        }
        // The prompt is a list of pieces because the pronoun exercise stacks it in three rows at
        // column 59, where the others use one row from column 1.
        for (const PlacedText& z : c.z)
            EXPECT_TRUE(has_text(sys.screen(), z.column, z.row, z.text, GREEN, c.z_background));
    }
}

// A keyboard that wipes the screen's text when it hands out '?', and keeps the
// screen as it stood each time a key was asked for.
class WipingKeyboard : public Keyboard {
public:
    // The keys are handed out from left to right, and a newline in the string stands for Enter.
    explicit WipingKeyboard(std::string keys) : keys_(keys.begin(), keys.end()) {}
    // The screen is saved before the key is acted on. The picture saved for a '?' therefore still
    // shows the text, and whatever the exercise redraws after the wipe appears in the picture
    // saved for the next key.
    int next_key() override {
        // Throwing before the save keeps one saved screen for each key handed out, which the test
        // relies on when it counts back from the end.
        if (keys_.empty()) throw ScriptExhausted();
        seen.push_back(video->video());
        const int key = keys_.front() == '\n' ? keys::Enter : keys_.front();
        keys_.pop_front();
        // Only the characters are blanked and the colours stay. Rows and columns count from 1, so
        // both loops include their upper bound.
        if (key == '?')
            for (int row = 1; row <= kRows; ++row)
                for (int col = 1; col <= kColumns; ++col) video->video().at(col, row).ch = ' ';
        return key;
    }
    // Does nothing, so that an exercise that discards waiting keys cannot lose part of the script.
    void discard_pending() override {}
    // Not owned. The console is built on a platform that already holds this keyboard, so the
    // pointer can only be filled in afterwards, and it must be set before the first key is asked
    // for.
    Console* video = nullptr;
    // One whole screen for each key, in the order the keys were asked for.
    std::vector<VideoMemory> seen;

private:
    std::deque<char> keys_;
};

// Wiping the text behind the exercise's back shows whether the prompt is really written again:
// without the wipe, the old prompt would still be there and the check would pass for nothing.
TEST(WordListZPrompt, IsWrittenAgainAfterEveryOtherKey) {
    for (const WordListExercise* e : {&kExtra1, &kPronoun6}) {
        // Both exercises open with an instruction screen, and the n leaves it.
        std::string keys = "n";
        for (const std::string& a : answers_scoring(*e, 0)) keys += a + "\n";
        // The Z is the last key asked for, so counting back from the end of the saved screens
        // gives 1 for Z, 2 for the second '?', 3 for x and 4 for the first '?'. Only 3 and 1 come
        // straight after a wipe.
        keys += "?x?Z";
        test::FakeDisplay display;
        WipingKeyboard keyboard(keys);
        test::FakeLoader loader;
        test::FakePrinter printer;
        test::FakeClock clock;
        Platform platform{display, keyboard, loader, printer, clock};
        Console con(platform, FillForm::AllRows);
        // Must come before the run, since next_key reads the screen through this pointer.
        keyboard.video = &con;
        run_word_list_exercise(con, *e);
        // The screen as it stood when the x and the Z were asked for, each after a wipe.
        for (std::size_t back : {3u, 1u}) {
            const VideoMemory& seen = keyboard.seen[keyboard.seen.size() - back];
            for (const PlacedText& piece : e->z_prompt.pieces)
                EXPECT_TRUE(has_text(seen, piece.column, piece.row, piece.text)) << back;
        }
        // The summary's heading shows that Z was accepted at the end. It stands on row 1 for Extra
        // Exercise 1 and on row 2 for Exercise 6.
        EXPECT_TRUE(has_text(con.video(), 1, e == &kExtra1 ? 1 : 2, "          The correct answers"));
    }
}

// The twenty prompts stand in three columns of 7, 7 and 6. The row is the first row plus (k - 1)
// modulo 7: with the first row at 15, answer 9 stands on row 16 and answer 20 on row 20.
TEST(WordListAnswers, PromptsStandAtTheirPlacesAndAnswersEchoBesideThem) {
    // The place is given by the column of the dot, because the numbers are aligned on it whether
    // they have one digit or two.
    struct Place {
        int k;
        int dot_column;
        int row;
    };
    struct Case {
        const char* what;
        const WordListExercise& exercise;
        std::vector<Place> places;
        int echo_background;
    } cases[] = {
        {"noun", kNoun2,
         {{1, 10, 15}, {7, 10, 21}, {8, 34, 15}, {9, 34, 16}, {10, 34, 17}, {14, 34, 21},
          {15, 60, 15}, {20, 60, 20}}, BLUE},
        {"noun extra", kExtra2, {{1, 10, 15}, {9, 34, 16}, {10, 34, 17}, {20, 60, 20}}, BLUE},
        {"pronoun", kPronoun6,
         {{1, 7, 15}, {7, 7, 21}, {8, 21, 15}, {10, 21, 17}, {14, 21, 21}, {15, 36, 15},
          {20, 36, 20}}, RED},
        {"adjective", kAdjective10,
         {{1, 7, 14}, {7, 7, 20}, {8, 31, 14}, {10, 31, 16}, {14, 31, 20}, {15, 56, 14},
          {20, 56, 19}}, BLUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSystem sys;
        std::vector<std::string> answers;
        // Each answer is different, so one that lands in the wrong slot cannot pass for its
        // neighbour.
        for (int k = 1; k <= 20; ++k) answers.push_back("w" + std::to_string(k));
        type_answers(sys.keyboard, c.exercise, answers);
        run_until_stuck(sys, c.exercise);
        for (const Place& p : c.places) {
            const std::string number = std::to_string(p.k);
            // The number ends just before its dot. With the dot at column 34, "10" starts at 32,
            // the text checked starts one blank earlier at 31, and the answer starts at 37, three
            // columns after the dot.
            const int start = p.dot_column - static_cast<int>(number.size());
            EXPECT_TRUE(has_text(sys.screen(), start - 1, p.row, " " + number + ".  ", YELLOW, BLUE))
                << p.k;
            EXPECT_TRUE(has_text(sys.screen(), p.dot_column + 3, p.row, "w" + number, YELLOW,
                                 c.echo_background)) << p.k;
        }
    }
}

// An empty line must leave the exercise at the same number, while a line of blanks counts as an
// answer.
TEST(WordListAnswers, EmptyLinesAreRefusedInPlaceAndBlanksAreTaken) {
    FakeSystem sys;
    // Answer 1 refuses one empty line before "Jesus", and answer 2 refuses two before it takes the
    // three blanks. The loop therefore goes on from 3. No N comes first, since this exercise opens
    // without an instruction screen.
    sys.keyboard.line("").line("Jesus").line("").line("").line("   ");
    for (int k = 3; k <= 20; ++k) sys.keyboard.line("a" + std::to_string(k));
    sys.keyboard.type("z");
    run_word_list_exercise(sys.con, kNoun2);
    // Twenty answers and the Z used every key: the empty lines filled no slot.
    EXPECT_EQ(sys.keyboard.remaining(), 0u);
    EXPECT_TRUE(has_text(sys.screen(), 30, 6, " 1.  Jesus  "));
    EXPECT_TRUE(has_text(sys.screen(), 30, 7, " 2.      "));
    // Finding a3 beside number 3 shows that the refused lines did not shift the later answers.
    EXPECT_TRUE(has_text(sys.screen(), 30, 8, " 3.  a3  "));

    // A second run stops right after a refused line, to see the screen before anything else is
    // typed.
    FakeSystem stopped;
    stopped.keyboard.line("").line("Jesus").line("");
    run_until_stuck(stopped, kNoun2);
    EXPECT_TRUE(has_text(stopped.screen(), 4, 15, "     1.  Jesus  "));
    EXPECT_TRUE(has_text(stopped.screen(), 4, 16, "     2.          "));
    // The cursor is back where answer 2 begins: three columns after the dot at column 10, one row
    // below the first prompt's row 15.
    EXPECT_TRUE(test::cursor_at(stopped.screen(), 13, 16));
}

// The summary must show answers as they were typed, right or wrong, beside the correct list.
TEST(WordListSummary, ShowsTheListBesideEverySlotExactlyAsTyped) {
    struct Case {
        const char* what;
        const WordListExercise& exercise;
        int heading_row;
        const char* second_heading;
        int k;
        const char* correct;  // the list entry of answer k, from column 1
        int answer_column;
        const char* kept;  // of the long last answer
    } cases[] = {
        {"noun", kNoun2, 2, "          answers are in black on the right.  Compare the two", 4,
         "          4.  Galilee", 30, "twenty-one charact"},
        {"noun extra", kExtra1, 1, "          answers are in black on the right.  Compare the two", 3,
         "          3.  Lightning", 30, "twenty-one charact"},
        {"pronoun", kPronoun6, 2, "          answers are in black on the right. Compare the two", 1,
         "          1.  He", 30, "twenty-one characte"},
        {"adjective", kAdjective10, 2, "          answers are in black on the right. Compare the two", 4,
         "           4.  One", 31, "twenty-one characte"},
    };
    // The first entries try capitals, a leading blank, a full stop and "%d%s", which must come out
    // as it stands and not be used as a format. The last entry has 21 characters, more than a slot
    // can hold.
    const std::vector<std::string> typed{
        "jESUS", " earth", "sea.", "%d%s", "x", "men", "", "", "", "",
        "", "", "", "", "", "", "", "", "", "twenty-one characters"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSystem sys;
        std::vector<std::string> answers = typed;
        // The exercise refuses empty lines, so each unused entry gets a filler: index 6 becomes
        // "a7". Left empty, they would shift the long line out of slot 20.
        for (std::size_t i = 0; i < answers.size(); ++i)
            if (answers[i].empty()) answers[i] = "a" + std::to_string(i + 1);
        type_answers(sys.keyboard, c.exercise, answers);
        // The z opens the summary. The "zN" after it plays the part of keys typed ahead, which are
        // to be dropped, and the "I" beyond the mark must survive, which is why one key remains at
        // the end.
        sys.keyboard.type("z").type("zN").flush_mark().type("I");
        run_word_list_exercise(sys.con, c.exercise);
        const VideoMemory& screen = sys.screen();
        // The list starts four rows below the heading's first row. With the heading on row 2,
        // answer 1 is on row 6 and answer 20 on row 25.
        const int list = c.heading_row + 4;
        EXPECT_TRUE(has_text(screen, 1, c.heading_row,
                             "          The correct answers are in white on the left.  Your ", WHITE, BLUE));
        EXPECT_TRUE(has_text(screen, 1, c.heading_row + 1, c.second_heading, WHITE, BLUE));
        EXPECT_TRUE(has_text(screen, 1, c.heading_row + 2,
                             "          lists carefully to see what you missed.", WHITE, BLUE));
        EXPECT_TRUE(has_text(screen, 1, list - 1 + c.k, c.correct, WHITE, BLUE));
        const int col = c.answer_column;
        EXPECT_TRUE(has_text(screen, col, list, " 1.  jESUS", BLACK, BLUE));
        EXPECT_TRUE(has_text(screen, col, list + 1, " 2.   earth", BLACK, BLUE));
        EXPECT_TRUE(has_text(screen, col, list + 2, " 3.  sea.", BLACK, BLUE));
        EXPECT_TRUE(has_text(screen, col, list + 3, " 4.  %d%s", BLACK, BLUE));
        // " 4.  %d%s" takes nine columns, so this looks just past it for characters that a format
        // might have added.
        EXPECT_TRUE(has_text(screen, col + 9, list + 3, "  "));
        // A slot holds 19 characters of a longer line, and in the noun members'
        // last column, whose answers start at column 63, only the 18 that fit.
        const std::string kept = std::string("20.  ") + c.kept;
        EXPECT_TRUE(has_text(screen, col, list + 19, kept, BLACK, BLUE));
        // The blank after the kept part proves that the line was cut there and did not run on.
        EXPECT_TRUE(has_text(screen, col + static_cast<int>(kept.size()), list + 19, " "));
        // Row 1 must hold text exactly when the heading starts there, and must be empty in the
        // other cases.
        EXPECT_EQ(test::trimmed_row(screen, 1).empty(), c.heading_row != 1);
        // Returned in BLACK on BLUE, with the keys typed ahead of the summary discarded.
        EXPECT_EQ(sys.con.attribute(), make_attribute(BLACK, BLUE));
        EXPECT_EQ(sys.keyboard.remaining(), 1u);
    }
}

// Exercise 6's paragraph keeps its right edge: every row ends by column 72, as its
// longest rows do, so that none juts out past the others.
TEST(WordListParagraph, Exercise6KeepsItsRightEdge) {
    // N leaves the instructions, and the run then stops at the first answer with the whole
    // paragraph on the screen.
    FakeSystem sys;
    sys.keyboard.type("N");
    run_until_stuck(sys, kPronoun6);
    for (int row = 1; row <= 12; ++row) EXPECT_LE(test::trimmed_row(sys.screen(), row).size(), 72u) << row;
}

// Other letters and a special key must leave the instructions standing, and n must work in either
// case.
TEST(WordListInstructions, WaitForNAlone) {
    struct Case {
        const char* what;
        const WordListExercise& exercise;
        PlacedText prompt;
        int prompt_colour;
        int prompt_background;
        Row heading;
        int red_row;  // a row of the RED band, or 0
    } cases[] = {
        {"noun extra", kExtra1,
         {1, 15, "     When you understand the directions, type N for NEXT screen."}, YELLOW, BLUE,
         {4, "     Extra Exercise 1.  "}, 0},
        {"pronoun", kPronoun6,
         {10, 23, "       N for NEXT screen.                                        "}, GREEN, RED,
         {6, "          Exercise 6 - "}, 0},
        {"adjective", kAdjective10,
         {1, 20, "         When you are sure you understand the instructions, press   "}, GREEN, RED,
         {5, "         Exercise 10 - "}, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSystem sys;
        // None of these keys may open the paragraph, so the run has to end with the instructions
        // still showing.
        sys.keyboard.type("xZ").special(keys::scan::Down);
        run_until_stuck(sys, c.exercise);
        EXPECT_TRUE(has_text(sys.screen(), c.prompt.column, c.prompt.row, c.prompt.text,
                             c.prompt_colour, c.prompt_background));
        EXPECT_TRUE(has_text(sys.screen(), 1, c.heading.row, c.heading.text));
        const auto enter = test::find_text(sys.screen(), "Enter.");
        // Ends the test if the word is missing, because the next line reads the position found.
        ASSERT_TRUE(enter);
        EXPECT_TRUE(has_colours(sys.screen(), enter->first, enter->second, RED, BLUE));
        if (c.red_row) {
            EXPECT_TRUE(test::is_blank(sys.screen(), c.red_row, RED));
        }

        // Lower-case n opens the paragraph; the keys before it typed nothing.
        FakeSystem next;
        // The same refused keys come first here, so the test also shows that they do not spoil the
        // n that follows.
        next.keyboard.type("xZ").special(keys::scan::Down).type("n");
        run_until_stuck(next, c.exercise);
        EXPECT_TRUE(has_colours(next.screen(), 1, 5, WHITE, RED));
        // "Enter." belongs to the instructions, so its absence shows that their screen is gone.
        EXPECT_FALSE(test::find_text(next.screen(), "Enter."));
        EXPECT_FALSE(test::find_text(next.screen(), "xZ"));
    }
}

}  // namespace
}  // namespace zeb
