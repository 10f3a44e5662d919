// The verb lesson's teaching pages and review page as the student sees them.
#include <gtest/gtest.h>

#include "lessons/page_test_support.hpp"
#include "lessons/verb/entries.hpp"

namespace zeb::verb {
namespace {

using test::FakeSystem;
using test::has_text;
using test::is_blank;
using test::keys_of;
using test::PageRoutine;
using test::screen_after;

// Both routines stand above kScreens because its rows use them, and objects in one file are
// initialized from top to bottom.
const PageRoutine kPage23 = test::with_last_key(test::shown_keyed<kVerbsDefinedPage>);
const PageRoutine kPage26 = test::with_last_key(test::shown_keyed<kLinkingAndHelpingVerbsPage>);

// One run through a page: the whole key string is typed ahead, and returned is the key that should
// end the page, in the case it was typed.
struct KeyedCase {
    const char* what;
    int (*page)(Console&, LastKey&);
    const char* keys;
    int returned;
};

// In "InIni" both capital I's are ignored, each n moves on one screen, and the small i ends the
// page from the third. The result must be 'i', not 'I'.
TEST(VerbPages, EndOnTheirLastScreenWithTheKeyAsTyped) {
    const KeyedCase cases[] = {
        {"page 23 straight through", test::shown_keyed<kVerbsDefinedPage>, "NNN", 'N'},
        {"page 23: I waits on the first two screens", test::shown_keyed<kVerbsDefinedPage>, "InIni", 'i'},
        {"page 23: P on the third screen goes to the second", test::shown_keyed<kVerbsDefinedPage>, "NNPNn", 'n'},
        {"page 23: P on the second goes to the first", test::shown_keyed<kVerbsDefinedPage>, "NPNNI", 'I'},
        {"page 26 straight through", test::shown_keyed<kLinkingAndHelpingVerbsPage>, "NNNN", 'N'},
        {"page 26: back from the last screen to the first", test::shown_keyed<kLinkingAndHelpingVerbsPage>,
         "NNNPPPNNNi", 'i'},
        {"page 26: I waits on the first three screens", test::shown_keyed<kLinkingAndHelpingVerbsPage>,
         "INInInI", 'I'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSystem sys;
        sys.keyboard.type(c.keys);
        // No case ends with X, so a page that never stores its last key fails the check below.
        LastKey last_key = 'X';
        EXPECT_EQ(c.page(sys.con, last_key), c.returned);
        EXPECT_EQ(last_key, c.returned);
        // Comparing the returned key is not enough: "NNN" would also give 'N' if the page ended
        // one screen early, but a key would then be left over.
        EXPECT_EQ(sys.keyboard.remaining(), 0u) << "the page ended before its last key";
    }
}

// A screen at rest: reach holds the keys that lead to it from the start of the page, and accepted
// repeats the keys from the screen's row in pages.cpp.
struct WaitingScreen {
    const char* what;
    PageRoutine page;
    const char* reach;
    const char* accepted;
    std::vector<int> rows;  // the rows that hold text
};

// Expands runs, both ends included: {3, 3}, {5, 5}, {7, 10} gives 3, 5, 7, 8, 9, 10. The runs keep
// the order given, so they are listed from top to bottom.
std::vector<int> rows(std::initializer_list<std::pair<int, int>> runs) {
    std::vector<int> out;
    for (auto [from, to] : runs)
        for (int r = from; r <= to; ++r) out.push_back(r);
    return out;
}

// The row lists follow from the newlines in pages.cpp, so a line added there shifts the numbers
// here. On page 26 screen 4 the body meets the prompt, hence the single run 22 to 24.
const WaitingScreen kScreens[] = {
    {"page 23 screen 1", kPage23, "", "N",
     rows({{3, 3}, {5, 5}, {7, 10}, {12, 12}, {14, 17}, {19, 19}, {24, 24}})},
    {"page 23 screen 2", kPage23, "N", "NP",
     rows({{3, 4}, {6, 8}, {10, 11}, {13, 14}, {16, 18}, {24, 24}})},
    {"page 23 screen 3", kPage23, "NN", "NPI",
     rows({{3, 6}, {8, 9}, {11, 12}, {14, 16}, {18, 20}, {24, 24}})},
    {"page 26 screen 1", kPage26, "", "N",
     rows({{3, 6}, {8, 9}, {11, 12}, {14, 14}, {16, 16}, {18, 20}, {24, 24}})},
    {"page 26 screen 2", kPage26, "N", "NP",
     rows({{2, 2}, {4, 5}, {7, 7}, {9, 12}, {14, 15}, {17, 18}, {20, 22}, {24, 24}})},
    {"page 26 screen 3", kPage26, "NN", "NP",
     rows({{3, 3}, {5, 5}, {7, 10}, {12, 12}, {15, 18}, {21, 22}, {24, 24}})},
    {"page 26 screen 4", kPage26, "NNN", "NPI",
     rows({{3, 3}, {5, 7}, {9, 11}, {13, 20}, {22, 24}})},
};

// The lists are compared whole, so a stray line fails as surely as a lost one.
TEST(VerbPages, EachScreenWritesExactlyItsRowsAndNothingPastColumn80) {
    for (const auto& s : kScreens) {
        SCOPED_TRACE(s.what);
        const VideoMemory screen = screen_after(s.page, keys_of(s.reach));
        EXPECT_EQ(test::text_rows(screen), s.rows) << test::dump(screen);
        EXPECT_TRUE(test::nothing_wrapped(screen));
    }
}

// The refused keys are added after the first picture is taken, and all go into a single second
// run. One of them being accepted would move the page on and change the picture.
TEST(VerbPages, KeysAScreenDoesNotTakeChangeNothing) {
    for (const auto& s : kScreens) {
        SCOPED_TRACE(s.what);
        std::vector<int> keys = keys_of(s.reach);
        const VideoMemory waiting = screen_after(s.page, keys);
        for (int key : test::keys_never_accepted()) keys.push_back(key);
        for (int key : test::letters_not_in(s.accepted)) keys.push_back(key);
        EXPECT_EQ(screen_after(s.page, keys), waiting);
    }
}

// Holds because each screen begins with a full fill and sets its own colours. Without that, the
// red of a prompt or of the helping verb band could stay behind.
TEST(VerbPages, GoingBackRepaintsTheScreenAsFirstShown) {
    EXPECT_EQ(screen_after(kPage23, keys_of("NP")), screen_after(kPage23, {}));
    EXPECT_EQ(screen_after(kPage23, keys_of("NNP")), screen_after(kPage23, keys_of("N")));
    EXPECT_EQ(screen_after(kPage26, keys_of("NNNP")), screen_after(kPage26, keys_of("NN")));
}

struct Shown {
    int column, row;
    const char* text;
    int fg, bg;
};

// EXPECT rather than ASSERT lets one run report each string that is out of place.
void expect_shown(const VideoMemory& screen, std::initializer_list<Shown> runs) {
    for (const Shown& s : runs) EXPECT_TRUE(has_text(screen, s.column, s.row, s.text, s.fg, s.bg));
}

// Columns count from 1: 14 spaces and "The lamb " fill 23 columns, so "jumps." starts in column
// 24. The white " warm." proves that a coloured word does not change the text after it.
TEST(Page23, DefinesTheVerbWithItsExamplesInGreen) {
    const VideoMemory s = screen_after(kPage23, {});
    expect_shown(s, {
        {23, 3, "Chapter 2  -  The Parts of Speech", WHITE, BLUE},
        {32, 5, "Part A  -  Verb", WHITE, BLUE},
        {10, 7, "The fourth of the eight parts of speech is the verb.", WHITE, BLUE},
        {24, 12, "jumps.", GREEN, BLUE},
        {42, 12, "laughs.", GREEN, BLUE},
        {65, 12, "is", GREEN, BLUE},
        {67, 12, " warm.", WHITE, BLUE},
        {1, 19, "              2a. ", WHITE, BLUE},
        {19, 19, "A ", YELLOW, BLUE},
        {21, 19, "verb ", RED, BLUE},
        {26, 19, "is a word that shows action or a state of being.", YELLOW, BLUE},
        {23, 24, "    Type N for NEXT screen.    ", GREEN, RED},
    });
    // 31 characters from column 23 end in column 53.
    EXPECT_TRUE(test::cursor_at(s, 54, 24));
}

TEST(Page23, ActionVerbsSeenAndUnseenThenTheTestOfTime) {
    const VideoMemory two = screen_after(kPage23, keys_of("N"));
    expect_shown(two, {
        {26, 3, "action verbs.", RED, BLUE},
        {1, 6, "          write       throw       carry       build       sing        eat", YELLOW,
         BLUE},
        {1, 14, "          forget      decide      imagine     understand  expect", YELLOW, BLUE},
        {1, 24, "          Type N for NEXT screen, or type P for PREVIOUS screen.   ", GREEN, BLUE},
    });
    // The prompt is checked as one string although two steps write it, so a gap between them would
    // show.
    const VideoMemory three = screen_after(kPage23, keys_of("NN"));
    expect_shown(three, {
        {29, 8, "counted", GREEN, BLUE},
        {47, 9, "counted.", RED, BLUE},
        {38, 16, "will count", GREEN, BLUE},
        {1, 24, "     Type N for NEXT page;   P for PREVIOUS screen;   I for INDEX.", GREEN, BLUE},
    });
}

TEST(Page26, LinkingVerbsThenHelpingVerbsOnARedBand) {
    const VideoMemory one = screen_after(kPage26, {});
    expect_shown(one, {
        {48, 5, "linking verbs.", RED, BLUE},
        {22, 8, "was", GREEN, BLUE},
        {67, 14, "be:", RED, BLUE},
        {1, 16, "               am     is     are     was     were     be     being     been",
         YELLOW, BLUE},
        {23, 24, "    Type N for NEXT screen.    ", GREEN, RED},
    });
    const VideoMemory three = screen_after(kPage26, keys_of("NN"));
    expect_shown(three, {
        {11, 8, "verb phrase.", RED, BLUE},
        {63, 8, "main verb;", RED, BLUE},
        {40, 9, "helping verbs.", RED, BLUE},
        {1, 15, "                    am, is, are, was, were, be, being, been,", YELLOW, RED},
        {1, 18, "                    shall, should,   will, would", YELLOW, RED},
    });
    // Rows 14 and 19 hold no text, so only this loop sees the margins of the band; the blank blue
    // row 20 shows where it stops.
    for (int row = 14; row <= 19; ++row) EXPECT_TRUE(test::has_background(three, row, RED)) << row;
    EXPECT_TRUE(is_blank(three, 20, BLUE));
}

// This page goes through show_page and reads no key. Rows 23 to 25 must stay blank because the
// contents table supplies the prompt for row 24. Red down to row 7 and magenta from row 8 divide
// the earlier parts from the statements checked here.
TEST(Page29, VerbStatementsBelowTheEarlierPartsWithRow24LeftForTheLesson) {
    FakeSystem sys;
    show_page(sys.con, kVerbReviewPage);
    const VideoMemory& s = sys.screen();
    EXPECT_TRUE(is_blank(s, 1, RED));
    EXPECT_TRUE(is_blank(s, 7, RED));
    EXPECT_EQ(test::text_rows(s), rows({{2, 6}, {8, 8}, {10, 10}, {12, 12}, {14, 14}, {16, 16},
                                        {18, 19}, {21, 22}}))
        << test::dump(s);
    EXPECT_TRUE(test::nothing_wrapped(s));
    expect_shown(s, {
        {12, 8, "noun ", WHITE, MAGENTA},
        {12, 10, "pronoun ", WHITE, MAGENTA},
        {13, 12, "adjective ", WHITE, MAGENTA},
        {12, 14, "verb ", WHITE, MAGENTA},
        {17, 14, "shows action or a state of being.", YELLOW, MAGENTA},
        {13, 16, "action verb ", WHITE, MAGENTA},
        {12, 18, "linking verb ", WHITE, MAGENTA},
        {12, 21, "helping verb ", WHITE, MAGENTA},
        {12, 22, "verb phrase.", WHITE, MAGENTA},
    });
    for (int row = 23; row <= 25; ++row) EXPECT_TRUE(is_blank(s, row, MAGENTA)) << row;
}

}  // namespace
}  // namespace zeb::verb
