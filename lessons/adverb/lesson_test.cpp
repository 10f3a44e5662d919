// The adverb lesson as the student meets it: the table of contents, each letter's
// page, and one walk along the whole chain with right and wrong answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/adverb/entries.hpp"
#include "lessons/shell.hpp"
#include "tests/support/fake_platform.hpp"
#include "tests/support/screen_assert.hpp"

namespace zeb::adverb {
namespace {

using test::FakeSystem;
using test::has_text;
using test::is_blank;

// The screen once the lesson has read every key of `keys`.
VideoMemory after(const std::string& keys) {
    FakeSystem sys;
    // The whole script is queued before the lesson starts, and each call builds its own
    // FakeSystem, so nothing carries over from one key sequence to the next.
    sys.keyboard.type(keys);
    // The lesson is expected to end only by asking for a key beyond the script. Leaving any other
    // way, such as through ProgramExited, fails the check but still returns the screen, and the
    // message names the keys.
    EXPECT_THROW(run_lesson(sys.con, kAdverbContents), test::ScriptExhausted) << keys;
    return sys.screen();
}

// Ends each answer with a carriage return, the Enter key, so {"a", "b"} becomes "a\rb\r". Letter
// case is kept, which lets the tests try answers in capitals.
std::string lines(const std::vector<std::string>& answers) {
    std::string keys;
    for (const std::string& a : answers) keys += a + "\r";
    return keys;
}

TEST(AdverbLesson, TableOfContentsCellByCell) {
    const VideoMemory s = after("");
    const char* const texts[] = {
        "Page 31  -  Adverbs defined", "Page 32  -  Exercise #17", "Page 33  -  Exercise #18",
        "Page 34  -  Finding adverbs", "Page 35  -  Exercise #19", "Page 36  -  Exercise #20",
        "Page 37  -  Review of adverbs", "Page 38  -  Review Exercise E", "FOOTNOTES",
        "MAIN MENU", "EXIT     -  Return to DOS", "Page A-11 - Extra Exercise #11",
    };
    EXPECT_TRUE(has_text(s, 28, 4, "Table of Contents  ", BLACK, RED));
    // Letters and rows advance together: i = 9 gives row 15, letter J and "MAIN MENU". The limit
    // of 12 must match the number of texts.
    for (int i = 0; i < 12; ++i) {
        const int row = 6 + i;
        EXPECT_TRUE(is_blank(s, row, RED, 1, 21)) << row;
        EXPECT_TRUE(has_text(s, 22, row, std::string(1, static_cast<char>('A' + i)), WHITE, RED));
        EXPECT_TRUE(is_blank(s, row, RED, 23, 27)) << row;
        EXPECT_TRUE(has_text(s, 28, row, texts[i], YELLOW, RED));
        // The text starts at column 28, so 27 cells stand before it. "FOOTNOTES" has 9 letters and
        // must give a trimmed length of 36; a longer row would mean something trails the entry.
        EXPECT_EQ(test::trimmed_row(s, row).size(), 27 + std::string(texts[i]).size());
    }
    // With the title on row 4, the entries on rows 6 to 17 and the prompt on row 22, these two
    // lists account for all 25 rows, so stray output on any of them is caught.
    for (int row : {1, 2, 3, 5, 18, 19, 24, 25}) EXPECT_TRUE(is_blank(s, row, RED)) << row;
    for (int row : {20, 21, 23}) EXPECT_TRUE(is_blank(s, row, BLUE)) << row;
    EXPECT_TRUE(has_text(s, 22, 22, "Type the letter of your choice.   ", GREEN, BLUE));
    // The prompt is 34 cells long with its three trailing spaces, so a start at column 22 leaves
    // the cursor at 56.
    EXPECT_TRUE(test::cursor_at(s, 56, 22));
}

// What each letter opens, by a text that only that page shows.
struct Reach {
    const char* keys;
    int column, row;
    const char* text;
    int fg, bg;
};

// Small and capital letters are mixed to show that both are accepted. J and K are absent because
// they leave the lesson instead of opening a page in it; MainMenuAndExitEntries covers them.
const Reach kReaches[] = {
    {"A", 31, 5, "Part B  -  Adverb", WHITE, BLUE},
    {"b", 1, 2, "     Exercise 17  ", MAGENTA, BLUE},
    {"C", 1, 5, "         Exercise 18 - ", MAGENTA, BLUE},
    {"d", 10, 3, "The -ly Ending", WHITE, BLUE},
    {"E", 1, 8, "     Exercise 19.  ", MAGENTA, BLUE},
    {"F", 5, 5, " Exercise 20.  ", MAGENTA, BLUE},
    {"G", 13, 16, "adverb ", WHITE, MAGENTA},
    {"H", 5, 5, " Review exercise E.  ", MAGENTA, BLUE},
    {"I", 11, 6, "The following is a list of footnotes.", GREEN, RED},
    {"L", 1, 8, "     Extra Exercise 11.  ", BLACK, BLUE},
};

TEST(AdverbLesson, EveryLetterOpensItsPage) {
    for (const Reach& r : kReaches) {
        // Names the letter in a failure, since the same check runs for each row of the table.
        SCOPED_TRACE(r.keys);
        EXPECT_TRUE(has_text(after(r.keys), r.column, r.row, r.text, r.fg, r.bg));
    }
}

TEST(AdverbLesson, MainMenuAndExitEntries) {
    {
        FakeSystem sys;
        sys.loader.install("A:\\ZEB.EXE");
        sys.keyboard.type("j");
        // In the fake system, starting a program ends the run with an exception that carries the
        // path and name. The screen stays readable afterwards, so the loading message can be
        // checked below.
        try {
            run_lesson(sys.con, kAdverbContents);
        } catch (const test::ProgramStarted& started) {
            EXPECT_EQ(started.path, "A:\\ZEB.EXE");
            EXPECT_EQ(started.name, "ZEB.EXE");
        }
        EXPECT_TRUE(has_text(sys.screen(), 35, 12, "Loading Main Menu...", GREEN, BLUE));
    }
    // A second system with a screen and loader of its own, so the message and the program start
    // caused by J cannot affect the checks for K.
    FakeSystem sys;
    sys.keyboard.type("K");
    try {
        run_lesson(sys.con, kAdverbContents);
    } catch (const test::ProgramExited& exited) {
        EXPECT_EQ(exited.status, 0);
    }
    // Exit must not go through the loader, and row 12, where the main menu choice writes its
    // loading message, must stay empty.
    EXPECT_TRUE(sys.loader.starts.empty());
    EXPECT_TRUE(is_blank(sys.screen(), 12, BLUE));
}

// The chain from page 31 to Review exercise E, step by step: each step's keys
// follow all the keys before it, and the screen then shows the step's text.
struct Step {
    // May be empty: the step then checks one more text on the screen that the step before it
    // reached.
    std::string keys;
    int column, row;
    std::string text;
    int fg, bg;
    bool ends_row = false;  // nothing stands after the text on its row
};

// In paragraph order, with "QUICKLY" and "early" typed in another case than the paragraph has
// them, to show that case does not count.
const std::vector<std::string> kWordListAnswers = {
    "highly", "secretly", "together", "cleverly", "faithfully", "daily", "always",
    "Soon", "QUICKLY", "very", "reluctantly", "hardly", "early", "anxiously",
    "loudly", "calmly", "not", "immediately", "gladly", "completely"};
// Exercise 19 with seven wrong: the four -ly adjectives taken for adverbs (3, 7, 13,
// 19) and three words that the adverbs modify (2, 10, 16).
const std::vector<std::string> kPickAnswers = {
    "gently", "rowed", "friendly", "beautifully", "too", "faithfully", "lonely", "not",
    "outside", "run", "very", "never", "ugly", "well", "soon", "full", "often", "here",
    "lovely", "already"};
// Review E with the first eleven right and the last nine wrong.
const std::vector<std::string> kReviewAnswers = {
    "noun", "verb", "adjective", "adverb", "Adverb", "adjective", "noun", "adverb", "verb",
    "pronoun", "PRONOUN", "preposition", "preposition", "preposition", "preposition",
    "preposition", "preposition", "preposition", "preposition", "preposition"};

// Order matters, because a step's keys make sense only on the screen left by the steps before it.
// The P step returns to the first screen of page 31, for instance, so the next step needs two N
// keys to reach the third. Adding or removing a screen anywhere means changing the keys of the
// step that crosses it.
const std::vector<Step> kChain = {
    {"A", 23, 24, "    Type N for NEXT screen.    ", GREEN, RED},
    {"N", 35, 6, "How? ", RED, BLUE},
    {"P", 31, 5, "Part B  -  Adverb", WHITE, BLUE},
    {"NN", 10, 18, "NOTE:", RED, BLUE},
    // Page 32: every answer right.
    {"N++-+--++-+", 1, 17, "     Excellent!  Excellent!  Excellent!", LIGHTBLUE, BLUE},
    {"", 1, 24, "     Type N for NEXT page;  I for Index.  ", GREEN, BLUE},
    // Page 33: twenty right, in any case.
    {"NN" + lines(kWordListAnswers), 1, 23, "       That is excellent work.  You got all 20 correct.", BLACK, RED},
    {"Z", 59, 19, "type N for NEXT page", GREEN, BLUE, true},
    // Page 34.
    {"N", 10, 3, "The -ly Ending", WHITE, BLUE},
    {"N", 17, 9, "not, very, too, so,", YELLOW, RED},
    // Page 35: thirteen right, on the two rows above the Z prompt.
    {"NN" + lines(kPickAnswers), 1, 22, "       You are getting some of these.  You missed 7,", BLACK, BLUE},
    {"", 1, 23, "       but you got 13 correct.", BLACK, BLUE, true},
    {"Z", 59, 19, "type N for NEXT", GREEN, BLUE, true},
    // Page 36.
    {"NN" + lines({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}), 6, 24,
     "Type Z for a list of your sentences. ", GREEN, BLUE},
    {"ZN", 1, 24, "          Type N for NEXT page;  I for Index.  ", GREEN, MAGENTA},
    // Page 38: eleven right, so the advice to study again.
    {"NN" + lines(kReviewAnswers), 1, 21, "       You got 11 correct.  However, you missed 9.", BLACK, RED},
    {"", 1, 22, "       You should go back to page thirty-one and study adverbs again.", BLACK, RED},
    {"Z", 32, 22, "Type I for INDEX. ", GREEN, BLUE},
    {"I", 22, 22, "Type the letter of your choice.   ", GREEN, BLUE},
};

TEST(AdverbLesson, NLeadsFromPage31ToTheReviewExerciseAndBackToTheTable) {
    std::string keys;
    for (const Step& step : kChain) {
        // The keys pile up, and each step replays the lesson from the table of contents in a new
        // system. A fault early in the chain therefore tends to fail the later steps too; the
        // first failure is the one to look at.
        keys += step.keys;
        SCOPED_TRACE(keys);
        const VideoMemory s = after(keys);
        EXPECT_TRUE(has_text(s, step.column, step.row, step.text, step.fg, step.bg));
        if (step.ends_row) {
            // Tells apart prompts that begin alike: at column 59, "type N for NEXT" must end the
            // row at 73 cells, while "type N for NEXT page" ends it at 78.
            EXPECT_EQ(test::trimmed_row(s, step.row).size(), step.column - 1 + step.text.size());
        }
    }
}

TEST(AdverbLesson, DrillWithEveryAnswerWrongStaysOnTheScreen) {
    // B opens the drill, and the ten signs after it are the exact opposites of those in the
    // chain's step for page 32, where every answer is right.
    const VideoMemory s = after("B--+-++--+-");
    EXPECT_TRUE(has_text(s, 1, 2, "     Exercise 17  ", MAGENTA, BLUE));  // nothing scrolled
    EXPECT_TRUE(has_text(s, 29, 5, "No, it tells how someone prayed, so it modifies", BLACK, BLUE));
    EXPECT_TRUE(has_text(s, 29, 6, "the verb \"prayed.\"  ", BLACK, BLUE));
    // The text before it starts at column 29 and is 20 cells long, so the red word follows at
    // column 49.
    EXPECT_TRUE(has_text(s, 49, 6, "Quietly ", RED, BLUE));
    EXPECT_TRUE(has_text(s, 1, 22, "     You need to study again from page 31.", LIGHTBLUE, BLUE));
    EXPECT_TRUE(has_text(s, 1, 23, "     Your number correct is 0.  Your number wrong is 10.", BLACK, BLUE));
}

TEST(AdverbLesson, ExtraExerciseEndsOnIAlone) {
    std::vector<std::string> answers = {
        "peacefully", "quickly", "far", "always", "joyfully", "extremely", "upstairs",
        "finally", "not", "daily", "politely", "high", "boldly", "everywhere", "rather",
        "immediately", "rapidly", "early", "loudly", "again"};
    // L opens the page, N goes past its directions, and then come the twenty answers of
    // kExtraExercise11Items in order, each with Enter.
    const std::string keys = "LN" + lines(answers);
    const VideoMemory graded = after(keys);
    EXPECT_TRUE(has_text(graded, 1, 23, "       That is excellent work.  You got all 20 correct.",
                         BLACK, BLUE));
    EXPECT_TRUE(has_text(graded, 1, 25, "       Type Z for a summary of your work on Extra Exercise 11.",
                         GREEN, BLUE));
    const VideoMemory s = after(keys + "ZN");  // N does nothing here
    EXPECT_TRUE(has_text(s, 59, 19, "type I for INDEX.", GREEN, BLUE));
    EXPECT_TRUE(has_text(after(keys + "ZNI"), 28, 4, "Table of Contents  ", BLACK, RED));
}

}  // namespace
}  // namespace zeb::adverb
