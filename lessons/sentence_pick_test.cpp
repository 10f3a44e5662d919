/*
 * Plays whole exercises from a scripted keyboard against a fake display, then checks the text,
 * colours and cursor in its video memory. A test builds its script with pass_directions and
 * answer, runs the exercise, and reads sys.screen(). A script that runs out stops the exercise
 * with ScriptExhausted at the screen to be examined, so the number and order of keys decide what
 * is seen; a complete script lets the run return with the summary showing. Tables of cases cover
 * the layouts, case rules, grades and answer limits that differ between the records.
 */
#include "lessons/sentence_pick.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "lessons/adjective/sentence_picks.hpp"
#include "lessons/adjective/entries.hpp"
#include "lessons/noun/entries.hpp"
#include "lessons/pronoun/entries.hpp"
#include "lessons/shell.hpp"
#include "lessons/noun/sentence_picks.hpp"
#include "lessons/pronoun/sentence_picks.hpp"
#include "screen/helpers.hpp"
#include "tests/support/fake_platform.hpp"
#include "tests/support/screen_assert.hpp"

namespace zeb {
namespace {

using test::FakeSystem;
using test::has_colours;
using test::has_text;
using test::is_blank;
using test::ScriptExhausted;
using test::ScriptedKeyboard;

// Stand-ins for the teaching pages that the exercises open, keeping their contract:
// each paints a screen of its own and returns on its one key.
constexpr PageStep kFakeLeadInSteps[] = {page::fill({.text = WHITE, .background = CYAN}),
                                         page::text("PROPER ADJECTIVES")};
// N closes this page, which is the key that pass_directions types first when a record has a
// lead-in.
constexpr PageScreen kFakeLeadInScreens[] = {{kFakeLeadInSteps, "N"}};
constexpr TeachingPage kFakeLeadIn{.screens = kFakeLeadInScreens};
constexpr PageStep kFakeListsSteps[] = {page::fill({.text = WHITE, .background = CYAN}), page::text("LISTS")};
// R closes the lists as well as opening them from the offer, so one look at them takes two R keys
// in a script.
constexpr PageScreen kFakeListsScreens[] = {{kFakeListsSteps, "R"}};
constexpr TeachingPage kFakeLists{.screens = kFakeListsScreens};

// How often the lists came up: each time the student is shown them after another screen.
void count_lists(FakeSystem& sys, int& shown) {
    shown = 0;
    // The watcher remembers whether the lists were up at its last look and counts only the change
    // from absent to present, so repeated looks at one showing add nothing. shown is held by
    // reference and must outlive the runs of this system.
    sys.display.watch = [&shown, was = false](const VideoMemory& v) mutable {
        const bool now = has_text(v, 1, 1, "LISTS");
        if (now && !was) ++shown;
        was = now;
    };
}

SentencePick with_fake_pages(const SentencePick& real) {
    // Works on a copy, whose items still refer to the real record's. Only pages that the record
    // has are replaced, so the exercise takes the same path and asks for the same keys.
    SentencePick pick = real;
    if (pick.lead_in) pick.lead_in = &kFakeLeadIn;
    if (pick.review_lists) pick.review_lists = &kFakeLists;
    return pick;
}

// The keys that lead from the start of a run to the first answer.
void pass_directions(ScriptedKeyboard& kb, const SentencePick& pick) {
    // The order is that of run_sentence_pick: the lead-in first, then C at the offer, then the N
    // stop. A record with both lists and a stop needs \"CN\".
    if (pick.lead_in) kb.type("N");
    if (pick.review_lists) kb.type("C");
    if (pick.next_prompt) kb.type("N");
}

// Answers every item with its key, except the items given in `typed` (by index).
void answer(ScriptedKeyboard& kb, const SentencePick& pick,
            const std::vector<std::pair<int, std::string>>& typed = {}) {
    // The number in each pair of typed is matched against k, so it counts from 1. Should an item
    // be given twice, the later pair wins.
    for (int k = 1; k <= 20; ++k) {
        std::string line(pick.items[k - 1].answer);
        for (const auto& [item, text] : typed)
            if (item == k) line = text;
        kb.line(line);
    }
}

// Items 1..wrong answered wrongly, the rest rightly.
std::vector<std::pair<int, std::string>> wrong_first(int wrong) {
    std::vector<std::pair<int, std::string>> typed;
    // The wrong answer must not be empty: an empty line is asked for again, and every later answer
    // would then land one item too early.
    for (int k = 1; k <= wrong; ++k) typed.emplace_back(k, "x");
    return typed;
}

// Spells the prompt out instead of calling z_prompt_text, so that a change of wording there makes
// the tests fail.
std::string z_prompt(const SentencePick& pick) {
    return std::string(static_cast<std::size_t>(pick.grade_indent), ' ') +
           "Type Z for a summary of your work on " + std::string(pick.title);
}

// Where the summary stands: its heading row, the correct answers' points and the
// start of the student's answers.
int summary_top(const SentencePick& pick) { return pick.summary.heading_row; }
// The number takes two columns, so its point stands two to the right of where the numbers start.
int dot_column(const SentencePick& pick) { return pick.summary.correct_column + 2; }
// This is where the numbers beside the student's answers start; the answer itself begins five
// columns on, after \"NN.  \".
int student_column(const SentencePick& pick) { return pick.summary.answer_column; }

// Runs until the routine waits for a key that the script does not have.
void run_until_waiting(FakeSystem& sys, const SentencePick& pick) {
    // The exception leaves the display as it stood at the wait, ready to be checked. A run that
    // returns by itself fails here, which shows that the exercise asked for fewer keys than
    // expected.
    EXPECT_THROW(run_sentence_pick(sys.con, pick), ScriptExhausted);
}

// Runs the exercise with item `item` typed as `typed` and every other item right, up
// to the Z prompt, or on to the summary when `summary`.
void run_one_typed(FakeSystem& sys, const SentencePick& real, int item, const std::string& typed,
                   bool summary) {
    const SentencePick pick = with_fake_pages(real);
    pass_directions(sys.keyboard, pick);
    answer(sys.keyboard, pick, {{item, typed}});
    // After Z the exercise waits for no further key, so the run has to return by itself; without Z
    // it stops with the grade and the prompt on the screen.
    if (summary) {
        sys.keyboard.type("Z");
        run_sentence_pick(sys.con, pick);
    } else {
        run_until_waiting(sys, pick);
    }
}

// ---- Directions --------------------------------------------------------------------

TEST(SentencePickDirections, Exercise3ShowsItsPiecesInTheirColours) {
    FakeSystem sys;
    sys.keyboard.type("x5").key(keys::Enter);  // ignored at the N prompt
    run_until_waiting(sys, noun::kExercise3);
    const VideoMemory& s = sys.screen();
    // The indent belongs to the title's colour, and the two blanks after the title are written
    // with it, so the WHITE text starts in column 18.
    EXPECT_TRUE(has_text(s, 1, 8, "    Exercise 3.  ", MAGENTA, BLUE));
    EXPECT_TRUE(has_text(s, 18, 8, "There will be twenty sentences coming up on the screen.", WHITE, BLUE));
    EXPECT_TRUE(has_text(s, 1, 9, "    From each sentence select the word that is a proper noun.  Type the"));
    EXPECT_TRUE(has_text(s, 1, 10, "    proper noun from each sentence.  When you type the proper noun,", WHITE, BLUE));
    EXPECT_TRUE(has_text(s, 68, 10, " start", GREEN, BLUE));
    EXPECT_TRUE(has_text(s, 1, 11, "    it with a capital letter.", GREEN, BLUE));
    EXPECT_TRUE(has_text(s, 30, 11, "  Remember--capitalize the first, but only", WHITE, BLUE));
    EXPECT_TRUE(has_text(s, 1, 12, "    the first, letter of each word.  You", WHITE, BLUE));
    EXPECT_TRUE(has_text(s, 41, 12, " will", RED, BLUE));
    EXPECT_TRUE(has_text(s, 46, 12, " have to list these nouns", WHITE, BLUE));
    EXPECT_TRUE(has_text(s, 1, 13, "    in order.  You can", WHITE, BLUE));
    EXPECT_TRUE(has_text(s, 23, 13, " not", RED, BLUE));
    EXPECT_TRUE(has_text(s, 27, 13, " skip and later go back.", WHITE, BLUE));
    // Blank rows on both sides pin the directions to rows 8 to 13, the six rows between them.
    EXPECT_TRUE(is_blank(s, 7, BLUE));
    EXPECT_TRUE(is_blank(s, 14, BLUE));
    EXPECT_TRUE(has_text(s, 20, 19, "  To continue, type N for NEXT screen.  ", GREEN, RED));
    // The RED background belongs to the prompt alone; the row above it must still be BLUE.
    EXPECT_TRUE(is_blank(s, 18, BLUE));
}

// Where each exercise's title and its way on from the directions stand.
struct DirectionsCase {
    const SentencePick* pick;
    int title_row;
    std::string title;  // with its indent
    // A colour of the screen palette, compared with the foreground of the title and its indent.
    int title_colour;
    int prompt_column, prompt_row;
    std::string prompt;
    int prompt_background;
};

// GoogleTest finds this by the type of its argument and uses it to name the case in a failure, in
// place of a dump of the object's bytes.
void PrintTo(const DirectionsCase& c, std::ostream* os) { *os << c.pick->title; }

class SentencePickDirectionsLayout : public ::testing::TestWithParam<DirectionsCase> {};

TEST_P(SentencePickDirectionsLayout, TitleAndWayOn) {
    const DirectionsCase& c = GetParam();
    const SentencePick pick = with_fake_pages(*c.pick);
    FakeSystem sys;
    // The x shows that the lead-in waits for its own key. No key is given after it, so the run
    // stops at the first prompt below the directions.
    if (pick.lead_in) sys.keyboard.type("xN");
    run_until_waiting(sys, pick);
    const VideoMemory& s = sys.screen();
    EXPECT_TRUE(has_text(s, 1, c.title_row, c.title + "  ", c.title_colour, BLUE));
    // The offer box is the one prompt on MAGENTA and is written in BLACK; the N prompts are GREEN
    // whatever their background.
    EXPECT_TRUE(has_text(s, c.prompt_column, c.prompt_row, c.prompt, c.prompt_background == MAGENTA ? BLACK : GREEN,
                         c.prompt_background));
    // The directions must have painted over the lead-in completely.
    EXPECT_FALSE(test::find_text(s, "PROPER ADJECTIVES"));
}

// For the two records with an offer box the prompt is one line of it, padded to the full 52
// columns: the first offer line is on row 11 (10 + 1) and the third on row 13. The other prompts
// are N stops on rows 19 and 24.
INSTANTIATE_TEST_SUITE_P(
    AllTen, SentencePickDirectionsLayout,
    ::testing::Values(
        DirectionsCase{&noun::kExtraExercise3, 8, "     Extra Exercise 3.", BLACK, 20, 19,
                       "  To continue, type N for NEXT screen.  ", RED},
        DirectionsCase{&pronoun::kExercise7, 2, "              Exercise 7.", MAGENTA, 15, 11,
                       "          If you want to look at the lists          ", MAGENTA},
        DirectionsCase{&pronoun::kExtraExercise5, 2, "          Extra Exercise 5.", BLACK, 15, 13,
                       "          Exercise 5, type R for REVIEW.  Or        ", MAGENTA},
        DirectionsCase{&adjective::kExercise11, 8, "     Exercise 11.", MAGENTA, 1, 24,
                       "     When you understand the directions, type N for NEXT screen.  ", BLUE},
        DirectionsCase{&adjective::kExtraExercise9, 8, "     Extra Exercise 9.", BLACK, 1, 24,
                       "     When you understand the directions, type N for NEXT screen.  ", BLUE}));

TEST(SentencePickOffer, ListsAsOftenAsAskedThenExercise7WaitsBelowTheBox) {
    const SentencePick pick = with_fake_pages(pronoun::kExercise7);
    FakeSystem sys;
    int lists_shown = 0;
    count_lists(sys, lists_shown);
    // x is ignored, R and R open and close the lists, r and R do so again, q is ignored and c
    // moves on. That makes two showings, and lower case must work like upper case.
    sys.keyboard.type("xR").type("R").type("r").type("R").type("qc");
    run_until_waiting(sys, pick);
    EXPECT_EQ(lists_shown, 2);
    const VideoMemory& s = sys.screen();
    // The directions are painted again after the lists close, so nothing of the lists may be left
    // behind them.
    EXPECT_FALSE(test::find_text(s, "LISTS"));
    EXPECT_TRUE(has_text(s, 15, 2, "Exercise 7.", MAGENTA, BLUE));
    // The box stays: six rows of 52 columns, BLACK on MAGENTA.
    EXPECT_TRUE(is_blank(s, 10, MAGENTA, 15, 66));
    // The fourth offer line stands on row 14 (10 + 1 + 3), right above the box's empty bottom row.
    EXPECT_TRUE(has_text(s, 15, 14, "          REVIEW.  Or type C to continue.           ", BLACK, MAGENTA));
    EXPECT_TRUE(is_blank(s, 15, MAGENTA, 15, 66));
    // Below it everything up to row 23, column 66 is blanked in BLUE.
    EXPECT_TRUE(is_blank(s, 15, BLUE, 67, 80));
    EXPECT_TRUE(is_blank(s, 16, BLUE));
    EXPECT_TRUE(is_blank(s, 21, BLUE));
    EXPECT_TRUE(has_text(s, 9, 22, "       When you understand the directions, type N for NEXT screen.", GREEN, BLUE));
    // The blanking begins at column 67 of row 15, where the box leaves the cursor. Whole rows of
    // 80 columns counted from there end in column 66, and eight of them reach row 23.
    EXPECT_TRUE(is_blank(s, 23, BLUE, 1, 66));
}

TEST(SentencePickOffer, ExtraExercisesGoStraightToTheSentencesOnC) {
    const SentencePick pick = with_fake_pages(pronoun::kExtraExercise4);
    FakeSystem sys;
    int lists_shown = 0;
    count_lists(sys, lists_shown);
    // R opens the lists, r closes them and c leaves the offer. The next wait is already for the
    // first answer, since this record has no N stop.
    sys.keyboard.type("Rrc");
    run_until_waiting(sys, pick);
    EXPECT_EQ(lists_shown, 1);
    EXPECT_TRUE(has_text(sys.screen(), 1, 2, " 1.  ", YELLOW, BLUE));
    EXPECT_TRUE(has_text(sys.screen(), 60, 2, " 1. ", WHITE, BLACK));
    // Column 64 is the field's start, 60, plus the four columns of the number \" 1. \".
    EXPECT_TRUE(test::cursor_at(sys.screen(), 64, 2));
}

// ---- Sentences and answers -----------------------------------------------------------

TEST(SentencePickSentences, Exercise3ScreenAndAnswerField) {
    FakeSystem sys;
    sys.keyboard.type("N");
    run_until_waiting(sys, noun::kExercise3);
    const VideoMemory& s = sys.screen();
    // The sentences start on row 2, so row 1 keeps the bare background.
    EXPECT_TRUE(is_blank(s, 1, BLUE));
    EXPECT_TRUE(has_text(s, 1, 2, " 1.  The anointed one is called jesus.", YELLOW, BLUE));
    EXPECT_TRUE(has_text(s, 1, 11, "10.  ", YELLOW, BLUE));
    EXPECT_TRUE(has_text(s, 1, 21, "20.  The title meaning", YELLOW, BLUE));
    // The last item comes from its coloured pieces, while its number stays YELLOW like the others.
    EXPECT_TRUE(has_text(s, 23, 21, " anointed one", RED, BLUE));
    EXPECT_TRUE(has_text(s, 36, 21, " is", YELLOW, BLUE));
    EXPECT_TRUE(has_text(s, 39, 21, " christ.", RED, BLUE));
    EXPECT_TRUE(is_blank(s, 22, BLUE));
    // Starts at row 3 because the field on row 2 already holds the number of the item being asked.
    // Columns 60 to 75 make a field of 16, and BLUE beyond it shows where it ends.
    for (int row = 3; row <= 21; ++row) {
        EXPECT_TRUE(is_blank(s, row, BLACK, 60, 75)) << row;
        EXPECT_TRUE(is_blank(s, row, BLUE, 76, 80)) << row;
    }
    EXPECT_TRUE(has_text(s, 60, 2, " 1. ", WHITE, BLACK));
    EXPECT_TRUE(test::cursor_at(s, 64, 2));
}

TEST(SentencePickSentences, AdjectiveFieldIsEighteenColumnsWide) {
    FakeSystem sys;
    sys.keyboard.type("N");
    run_until_waiting(sys, adjective::kExtraExercise8);
    // Row 21 belongs to item 20, whose field is still empty while item 1 is asked. Columns 60 to
    // 77 are the 18 of this record's field.
    EXPECT_TRUE(is_blank(sys.screen(), 21, BLACK, 60, 77));
    EXPECT_TRUE(is_blank(sys.screen(), 21, BLUE, 78, 80));
}

// Three of Extra Exercise 3's answers are names of two words: the directions say how
// such a name is typed, and the field is wide enough for the longest.
TEST(SentencePickSentences, ExtraExercise3TellsHowNamesAreTypedAndHoldsTheLongest) {
    // Two systems are needed because one run stops in one place: this one without keys at the
    // directions, the other with N and five answers at item 6.
    FakeSystem directions;
    run_until_waiting(directions, noun::kExtraExercise3);
    const VideoMemory& d = directions.screen();
    EXPECT_TRUE(has_text(d, 1, 12, "     order.  You can", WHITE, BLUE));
    EXPECT_TRUE(is_blank(d, 13, BLUE));
    const char* const note[] = {
        "     A name may be more than one word, as in Abraham Lincoln or Mrs. Smith.",
        "     Type the whole name: a capital letter at the start of each word, one",
        "     space between words, and the period after a title such as Mrs.",
    };
    for (int i = 0; i < 3; ++i) {
        // The whole row is compared first, so that nothing may follow the note; has_text then adds
        // the colours.
        EXPECT_EQ(test::trimmed_row(d, 14 + i), note[i]);
        EXPECT_TRUE(has_text(d, 1, 14 + i, note[i], WHITE, BLUE));
    }
    EXPECT_TRUE(is_blank(d, 17, BLUE));

    FakeSystem sys;
    sys.keyboard.type("N").line("pizza").line("house").line("Arnold").line("Mr. Dravik").line("George Oltmar");
    run_until_waiting(sys, noun::kExtraExercise3);
    const VideoMemory& s = sys.screen();
    // The fifth answer has 13 characters; with the number's four columns that makes 17 of the
    // field's 18, so one black blank is left at its end.
    EXPECT_TRUE(has_text(s, 60, 6, " 5. George Oltmar ", WHITE, BLACK));
    EXPECT_TRUE(is_blank(s, 6, BLUE, 78, 80));
    // Item 6 has its number but no answer yet, which shows that the five lines before it were
    // taken by items 1 to 5.
    EXPECT_TRUE(has_text(s, 60, 7, " 6. ", WHITE, BLACK));
    for (int row = 8; row <= 21; ++row) {
        EXPECT_TRUE(is_blank(s, row, BLACK, 60, 77)) << row;
        EXPECT_TRUE(is_blank(s, row, BLUE, 78, 80)) << row;
    }
}

TEST(SentencePickAnswers, EmptyLinesAreAskedForAgainOnTheSameRow) {
    FakeSystem sys;
    // Item 1 refuses two empty lines and takes the third; item 2 refuses one and takes the three
    // blanks. The script then ends with item 3 waiting on row 4.
    sys.keyboard.type("N").line("").line("").line("Jesus").line("").line("   ");
    run_until_waiting(sys, noun::kExercise3);
    const VideoMemory& s = sys.screen();
    EXPECT_TRUE(has_text(s, 60, 2, " 1. Jesus", WHITE, BLACK));
    EXPECT_TRUE(has_text(s, 60, 3, " 2.    ", WHITE, BLACK));  // blanks are an answer
    EXPECT_TRUE(has_text(s, 60, 4, " 3. ", WHITE, BLACK));
    EXPECT_TRUE(test::cursor_at(s, 64, 4));
    EXPECT_TRUE(is_blank(s, 5, BLACK, 60, 75));
    // Enter on an empty line must not scroll or shift the sentences, so item 2 still stands on row
    // 3.
    EXPECT_TRUE(has_text(s, 1, 3, " 2.  ", YELLOW, BLUE));
}

// One item typed differently, every other item right: the grade tells whether it counted.
struct CaseRuleCase {
    const SentencePick* pick;
    // The item's number, counted from 1 as in answer.
    int item;
    std::string typed;
    bool right;
};

void PrintTo(const CaseRuleCase& c, std::ostream* os) {
    *os << c.pick->title << " item " << c.item << " \"" << c.typed << "\"";
}

class SentencePickCaseRules : public ::testing::TestWithParam<CaseRuleCase> {};

TEST_P(SentencePickCaseRules, CountsOnlyWhatTheRuleAllows) {
    const CaseRuleCase& c = GetParam();
    FakeSystem sys;
    // Stops at the Z prompt, because the summary would paint over the grade that is read below.
    run_one_typed(sys, *c.pick, c.item, c.typed, false);
    const bool excellent = test::find_text(sys.screen(), "You got all 20 correct.").has_value();
    const bool missed_one = test::find_text(sys.screen(), "correct and only missed 1.").has_value();
    // Both wordings are checked in both directions, so a run that showed neither grade could not
    // pass as a wrong answer.
    EXPECT_EQ(excellent, c.right) << "\"" << c.typed << "\"\n" << test::dump(sys.screen());
    EXPECT_EQ(missed_one, !c.right);
}

// The noun records count a difference in capitals as wrong, the others do not. Blanks and marks
// count under either rule: \"his \" with a blank at its end is wrong even where \"hIs\" is right.
INSTANTIATE_TEST_SUITE_P(
    Table, SentencePickCaseRules,
    ::testing::Values(CaseRuleCase{&noun::kExercise3, 1, "Jesus", true},
                      CaseRuleCase{&noun::kExercise3, 1, "jesus", false},
                      CaseRuleCase{&noun::kExercise3, 1, "JESUS", false},
                      CaseRuleCase{&noun::kExercise3, 1, " Jesus", false},
                      CaseRuleCase{&noun::kExercise3, 1, "Jesus ", false},
                      CaseRuleCase{&noun::kExtraExercise3, 1, "pizza", true},
                      CaseRuleCase{&noun::kExtraExercise3, 1, "Pizza", false},
                      CaseRuleCase{&noun::kExtraExercise3, 4, "Mr. Dravik", true},
                      CaseRuleCase{&noun::kExtraExercise3, 4, "Mr Dravik", false},
                      CaseRuleCase{&noun::kExtraExercise3, 4, "Mr.  Dravik", false},
                      CaseRuleCase{&noun::kExtraExercise3, 4, "mr. dravik", false},
                      CaseRuleCase{&pronoun::kExercise7, 3, "his", true},
                      CaseRuleCase{&pronoun::kExercise7, 3, "HIS", true},
                      CaseRuleCase{&pronoun::kExercise7, 3, "hIs", true},
                      CaseRuleCase{&pronoun::kExercise7, 3, "his ", false},
                      CaseRuleCase{&pronoun::kExtraExercise5, 4, "their", true},
                      CaseRuleCase{&pronoun::kExtraExercise5, 4, "Some", false},
                      CaseRuleCase{&adjective::kExercise11, 1, "christian", true},
                      CaseRuleCase{&adjective::kExercise11, 1, "christians", false}));

TEST(SentencePickAnswers, IgnoringCaseFoldsOnlyTheLettersAToZ) {
    // The pairs below differ by 0x20, just as a capital and its small letter do. A fold that added
    // 0x20 to any byte would match them: '@' is 0x40 and '`' is 0x60.
    EXPECT_TRUE(answer_matches("hIS", "His", CaseRule::Ignored));
    // '@' and '`' sit next to 'A' and 'a'; accented bytes are not letters a-z.
    EXPECT_FALSE(answer_matches("@", "`", CaseRule::Ignored));
    // 0xC9 and 0xE9 are the same distance apart but lie outside A to Z, so they must stay
    // different.
    EXPECT_FALSE(answer_matches("\xC9", "\xE9", CaseRule::Ignored));
    // The beginning of a word is no match for the whole word.
    EXPECT_FALSE(answer_matches("hi", "his", CaseRule::Ignored));
}

// ---- Grade and Z prompt --------------------------------------------------------------

struct GradeCase {
    int score;
    std::string first;
    // \"GO BACK\" is a marker that check_grades replaces by the record's own go_back text, since
    // that text differs by exercise.
    std::string second;  // empty: one row
};

// The scores fall one at a time from 20 to 11, so each change of wording between them is crossed
// from both sides; 0 then checks the far end of the lowest rung.
const std::vector<GradeCase> kGrades = {
    {20, "That is excellent work.  You got all 20 correct.", ""},
    {19, "Very good work!  You got 19 correct and only missed 1.", ""},
    {18, "Very good work!  You got 18 correct and only missed 2.", ""},
    {17, "That is good work.  You got 17 correct and missed 3.", ""},
    {16, "That is good work.  You got 16 correct and missed 4.", ""},
    {15, "You did well.  You got 15 correct.", ""},
    {14, "You did well.  You got 14 correct.", ""},
    {13, "You are getting some of these.  You missed 7,", "but you got 13 correct."},
    {12, "You are getting some of these.  You missed 8,", "but you got 12 correct."},
    {11, "You got 11 correct.  However, you missed 9.", "GO BACK"},
    {0, "You got 0 correct.  However, you missed 20.", "GO BACK"},
};

// first_row_two is the row where a grade of two rows starts, first_row_one the row of a one-row
// grade, and z_row the row of the prompt. Each score gets a fresh system, so no rows are left over
// from the grade before.
void check_grades(const SentencePick& real, int first_row_two, int first_row_one, int z_row) {
    const SentencePick pick = with_fake_pages(real);
    const std::string indent(static_cast<std::size_t>(pick.grade_indent), ' ');
    for (const GradeCase& g : kGrades) {
        SCOPED_TRACE("score " + std::to_string(g.score));
        FakeSystem sys;
        pass_directions(sys.keyboard, pick);
        // For a score of 13 the items 1 to 7 are answered with \"x\" and 8 to 20 with their keys.
        answer(sys.keyboard, pick, wrong_first(20 - g.score));
        run_until_waiting(sys, pick);
        const VideoMemory& s = sys.screen();
        const std::string second = g.second == "GO BACK" ? std::string(pick.go_back) : g.second;
        // Whether a second row is expected decides the first row: in the upper placement score 13
        // starts on row 22, score 14 on row 23.
        const int row = second.empty() ? first_row_one : first_row_two;
        EXPECT_TRUE(has_text(s, 1, row, indent + g.first, BLACK, BLUE));
        // has_text proves the colours; comparing the whole trimmed row proves that nothing follows
        // the sentence.
        EXPECT_EQ(test::trimmed_row(s, row), indent + g.first);
        if (!second.empty()) {
            EXPECT_EQ(test::trimmed_row(s, row + 1), indent + second);
        }
        // Nothing else is written between the sentences and the Z prompt.
        for (int r = 22; r < z_row; ++r)
            if (r != row && !(r == row + 1 && !second.empty())) {
                // Passes over the one or two rows of the grade itself; in the lower placement a
                // one-row grade on row 23 leaves row 24 to be blank here.
                EXPECT_TRUE(is_blank(s, r, BLUE)) << r;
            }
        EXPECT_TRUE(has_text(s, 1, z_row, z_prompt(pick), GREEN, BLUE));
        EXPECT_EQ(test::trimmed_row(s, z_row), z_prompt(pick));
        EXPECT_TRUE(has_text(s, 1, 21, "20.  "));  // nothing scrolled
    }
}

// A two-row grade takes rows 22 and 23, a one-row grade row 23, and the prompt comes right below
// on row 24.
TEST(SentencePickGrade, UpperPlacementEndsOnRow23) { check_grades(noun::kExercise3, 22, 23, 24); }
// Here both kinds start on row 23, so a second row falls on 24 and pushes the prompt to the bottom
// row, 25.
TEST(SentencePickGrade, LowerPlacementStartsOnRow23) { check_grades(pronoun::kExtraExercise6, 23, 23, 25); }
TEST(SentencePickGrade, AdjectiveLowerPlacement) { check_grades(adjective::kExtraExercise7, 23, 23, 25); }

TEST(SentencePickZPrompt, OtherKeysWriteThePromptAgainInPlace) {
    const SentencePick pick = with_fake_pages(pronoun::kExtraExercise4);
    FakeSystem plain;
    pass_directions(plain.keyboard, pick);
    answer(plain.keyboard, pick);
    // The screen at the first wait for Z, kept as the pattern for the run with wrong keys.
    run_until_waiting(plain, pick);

    FakeSystem pressed;
    pass_directions(pressed.keyboard, pick);
    answer(pressed.keyboard, pick);
    // Letters, Enter, an extended key and a blank: none of them is Z, so the prompt must go on
    // waiting.
    pressed.keyboard.type("xN").key(keys::Enter).special(keys::scan::Down).type(" ");
    run_until_waiting(pressed, pick);
    // Comparing the whole screens catches an echoed key, a second copy of the prompt or a scroll.
    EXPECT_EQ(pressed.screen(), plain.screen()) << test::dump(pressed.screen());
    // The prompt starts in column 1, so the cursor rests one column past its last character.
    EXPECT_TRUE(test::cursor_at(pressed.screen(), 1 + static_cast<int>(z_prompt(pick).size()), 25));


    FakeSystem finished;
    pass_directions(finished.keyboard, pick);
    answer(finished.keyboard, pick);
    // A wrong key before z must not spoil it, and the small letter has to be accepted.
    finished.keyboard.type("xz");
    run_sentence_pick(finished.con, pick);
    EXPECT_TRUE(has_text(finished.screen(), 1, 1, "          The correct answers"));
}

// ---- Summary -------------------------------------------------------------------------

TEST(SentencePickSummary, NounColumnsAnswersAsTypedAndNoScroll) {
    FakeSystem sys;
    sys.keyboard.type("N");
    // Both answers are wrong because of a blank, one at the end and one at the start, and both
    // must reach the summary as they were typed.
    answer(sys.keyboard, noun::kExercise3, {{1, "Jesus "}, {2, " god"}});
    // The text after Z stands for keys typed ahead. The run has to drop it with its closing flush,
    // which is why no key may remain below.
    sys.keyboard.type("Z").type("typed ahead").flush_mark();
    run_sentence_pick(sys.con, noun::kExercise3);
    const VideoMemory& s = sys.screen();
    EXPECT_EQ(sys.keyboard.remaining(), 0u);
    EXPECT_TRUE(is_blank(s, 1, BLUE));
    EXPECT_TRUE(has_text(s, 1, 2, "          The correct answers are in white on the left.  Your", WHITE, BLUE));
    EXPECT_TRUE(has_text(s, 1, 3, "          answers are in black on the right.  Compare the two"));
    EXPECT_TRUE(has_text(s, 1, 4, "          lists carefully to see what you missed."));
    EXPECT_TRUE(is_blank(s, 5, BLUE));
    EXPECT_TRUE(has_text(s, 10, 6, " 1.  Jesus", WHITE, BLUE));
    EXPECT_TRUE(has_text(s, 28, 6, " 1.  Jesus ", BLACK, BLUE));
    // Three blanks after the point: two from the layout and one that was typed.
    EXPECT_TRUE(has_text(s, 28, 7, " 2.   god", BLACK, BLUE));
    // The heading starts on row 2 and the answers on row 6, so item 20 lands on the bottom row,
    // 25. Finding the heading still on row 2 shows that writing there did not scroll.
    EXPECT_TRUE(has_text(s, 10, 25, "20.  Christ", WHITE, BLUE));
    EXPECT_TRUE(has_text(s, 28, 25, "20.  Christ", BLACK, BLUE));
    // The black answer fields started in column 60, so BLUE there shows that the summary painted
    // the whole screen anew.
    for (int row = 4; row <= 25; ++row) EXPECT_TRUE(is_blank(s, row, BLUE, 59, 80)) << row;
    // The student's answers are written last, and their colours are what the exercise leaves in
    // force.
    EXPECT_EQ(sys.con.attribute(), make_attribute(BLACK, BLUE));
}

struct SummaryCase {
    const SentencePick* pick;
    int item;
    std::string typed;
    int row;  // of that item
    std::string correct_at_dot;  // from the dot column on
    int answer_column;            // where the typed answer starts
    // The second heading row, whose spacing after the full stop differs between the records.
    std::string heading_second;
};

void PrintTo(const SummaryCase& c, std::ostream* os) { *os << c.pick->title; }

class SentencePickSummaryLayout : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(SentencePickSummaryLayout, Columns) {
    const SummaryCase& c = GetParam();
    const SentencePick& pick = *c.pick;
    FakeSystem sys;
    run_one_typed(sys, pick, c.item, c.typed, true);
    const VideoMemory& s = sys.screen();
    const int top = summary_top(pick);
    EXPECT_TRUE(has_text(s, 1, top + 1, c.heading_second));
    EXPECT_TRUE(has_text(s, dot_column(pick), c.row, c.correct_at_dot, WHITE, BLUE));
    // A one-digit number with its point and two blanks takes four columns, so the text starts four
    // to the left of the answer. The items in the table below must therefore be below 10.
    EXPECT_TRUE(has_text(s, c.answer_column - 4, c.row, std::to_string(c.item) + ".  " + c.typed, BLACK, BLUE));
    EXPECT_TRUE(is_blank(s, top + 3, BLUE));
    // Item 20 stands 19 rows below the first answer, which is on row top + 4.
    EXPECT_TRUE(has_text(s, dot_column(pick) - 2, top + 23, "20.  ", WHITE, BLUE));
    // With the heading on row 1 the last answer is on row 24 and the bottom row stays empty; with
    // the heading on row 2 it is filled.
    if (top == 1) {
        EXPECT_TRUE(is_blank(s, 25, BLUE));
    }
}

// Each row is the heading row + 4 + item - 1: item 4 under a heading on row 1 and item 3 under one
// on row 2 both give row 8. The answers typed as \"HIS\" and \"christian\" show that the student's
// side keeps its own capitals while the other side shows the key.
INSTANTIATE_TEST_SUITE_P(
    Lessons, SentencePickSummaryLayout,
    ::testing::Values(
        SummaryCase{&noun::kExtraExercise3, 4, "Mr. Dravik", 8, ".  Mr. Dravik", 33,
                    "          answers are in black on the right.  Compare the two"},
        SummaryCase{&pronoun::kExtraExercise5, 4, "Some", 8, ".  their", 35,
                    "          answers are in black on the right. Compare the two"},
        SummaryCase{&pronoun::kExercise7, 3, "HIS", 8, ".  His", 35,
                    "          answers are in black on the right. Compare the two"},
        SummaryCase{&adjective::kExercise11, 1, "christian", 6, ".  Christian", 36,
                    "          answers are in black on the right. Compare the two"}));

// A line longer than the limit keeps no more than the limit; the limit itself shows whole.
struct LimitCase {
    const SentencePick* pick;
    std::string typed;
    // What must remain of typed, without any mark that something was cut off.
    std::string kept;
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.pick->title << " \"" << c.typed << "\"";
}

class SentencePickAnswerLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(SentencePickAnswerLimit, KeepsAtMostTheLimit) {
    const LimitCase& c = GetParam();
    const SentencePick& pick = *c.pick;
    FakeSystem sys;
    run_one_typed(sys, pick, 1, c.typed, true);
    const VideoMemory& s = sys.screen();
    const int row = summary_top(pick) + 4;
    // Steps over \"NN.  \" to the first character of the student's answer.
    const int column = student_column(pick) + 5;
    EXPECT_TRUE(has_text(s, column, row, c.kept, BLACK, BLUE));
    // The rest of the row has to be blank, or part of the cut text has come through.
    EXPECT_TRUE(is_blank(s, row, BLUE, column + static_cast<int>(c.kept.size()), 80));
    // Item 2 must show its own key: the characters beyond the limit are dropped and do not run on
    // into the next answer.
    EXPECT_TRUE(has_text(s, column, row + 1, std::string(pick.items[1].answer)));
}

// The first case has exactly 11 characters and the second goes past that limit. In the others 17
// are kept, the number of columns from 64, where an answer starts, to 80.
INSTANTIATE_TEST_SUITE_P(
    Limits, SentencePickAnswerLimit,
    ::testing::Values(LimitCase{&pronoun::kExtraExercise4, "abcdefghijk", "abcdefghijk"},
                      LimitCase{&pronoun::kExtraExercise4, "abcdefghijklmnop", "abcdefghijk"},
                      // The longer limits stop where the answer's row ends, at column 80.
                      LimitCase{&pronoun::kExercise7, "abcdefghijklmnopqrs", "abcdefghijklmnopq"},
                      LimitCase{&noun::kExercise3, "Jesus of Nazareth, the", "Jesus of Nazareth"},
                      LimitCase{&adjective::kExtraExercise9, "abcdefghijklmnopqrstu", "abcdefghijklmnopq"}));

TEST(SentencePickAnswerLimit, ALongAnswerNeverReachesTheNextRow) {
    FakeSystem sys;
    const SentencePick& pick = noun::kExercise3;
    pass_directions(sys.keyboard, pick);
    // Of the 26 letters the first 17 fill columns 64 to 80; one more would wrap to row 3 and write
    // over the sentence of item 2.
    sys.keyboard.line("abcdefghijklmnopqrstuvwxyz");
    EXPECT_THROW(run_sentence_pick(sys.con, pick), test::ScriptExhausted);
    EXPECT_TRUE(has_text(sys.screen(), 64, 2, "abcdefghijklmnopq"));
    EXPECT_TRUE(has_text(sys.screen(), 1, 3, " 2.  "));
    // The run now waits at item 2, so Enter closed the long line in the normal way.
    EXPECT_TRUE(has_text(sys.screen(), 60, 3, " 2. "));
}

// ---- Entry points --------------------------------------------------------------------

TEST(SentencePickEntries, NounEntriesRunTheirExercises) {
    for (const SentencePick* pick : {&noun::kExercise3, &noun::kExtraExercise3}) {
        // Looks the entry up by the address of its record, so the test fails if the contents list
        // does not lead to this very record.
        const auto entry = std::find_if(kNounContents.entries.begin(), kNounContents.entries.end(),
                                        [&](const ContentsEntry& e) { return e.content == EntryContent(pick); });
        ASSERT_NE(entry, kNounContents.entries.end());
        FakeSystem sys;
        pass_directions(sys.keyboard, *pick);
        answer(sys.keyboard, *pick);
        sys.keyboard.type("Z");
        LastKey last_key = 0;
        // Runs the exercise the way the contents do, through the entry, and not by a direct call
        // of run_sentence_pick.
        run_content(sys.con, entry->content, last_key);
        // The answer to item 20 is in the last row of the summary, so finding it shows that the
        // run got to its end.
        EXPECT_TRUE(test::find_text(sys.screen(), std::string(pick->items[19].answer)));
        EXPECT_EQ(sys.keyboard.remaining(), 0u);
    }
}

}  // namespace
}  // namespace zeb
