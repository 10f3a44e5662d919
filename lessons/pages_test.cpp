/*
 * Drives lesson pages with scripted keys on a fake console and checks what they leave behind: the
 * key returned, the rows that hold text, and the characters and colours at given cells. A test
 * either builds its own FakeSystem or hands a page and its keys to screen_after, so no screen or
 * keyboard state passes from one test to the next. Tables of cases cover what is common to several
 * pages, such as keys, repainting and occupied rows, and the tests named after a page check its
 * exact runs through expect_shown. The closing tests check the descriptions that put a named
 * colour into words.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lessons/adjective/entries.hpp"
#include "lessons/adjective/sentence_pick_items.hpp"
#include "lessons/adjective/word_lists.hpp"
#include "lessons/noun/entries.hpp"
#include "lessons/pronoun/entries.hpp"
#include "lessons/page.hpp"
#include "lessons/page_test_support.hpp"

namespace zeb {
namespace {

using test::FakeSystem;
using test::has_background;
using test::has_text;
using test::is_blank;
using test::keys_of;
using test::PageRoutine;
using test::screen_after;

// These two pages take a LastKey besides the console. Wrapping them with with_last_key gives a
// routine that is called with the console alone, which is the form screen_after and the tables
// below work with.
const PageRoutine kPage1 = test::with_last_key(test::shown_keyed<noun::kNounsDefinedPage>);
const PageRoutine kPage9 = test::with_last_key(test::shown_keyed<pronoun::kPronounsDefinedPage>);

// ---- Keys: where they lead and what a page returns

struct KeyedPageCase {
    const char* what;
    int (*page)(Console&, LastKey&);
    // The whole script, one character for each key press. Its last character has to be the key
    // that ends the page, because the test also checks that nothing is left over.
    const char* keys;
    // Compared with both the return value and last_key. Case counts: a page ended with n must give
    // 'n', not 'N'.
    int returned;
};

TEST(DefinitionPages, EndOnTheirLastScreenWithTheKeyAsTyped) {
    const KeyedPageCase cases[] = {
        {"page 1 straight through", test::shown_keyed<noun::kNounsDefinedPage>, "NN", 'N'},
        {"page 1 in lower case", test::shown_keyed<noun::kNounsDefinedPage>, "ni", 'i'},
        {"page 1: P and I wait on the first screen", test::shown_keyed<noun::kNounsDefinedPage>, "PInI", 'I'},
        {"page 1 back and forth", test::shown_keyed<noun::kNounsDefinedPage>, "NPNpNPnn", 'n'},
        {"page 1: P on the first screen after going back", test::shown_keyed<noun::kNounsDefinedPage>, "NPPNi", 'i'},
        {"page 9 straight through", test::shown_keyed<pronoun::kPronounsDefinedPage>, "NNN", 'N'},
        {"page 9 in lower case", test::shown_keyed<pronoun::kPronounsDefinedPage>, "nni", 'i'},
        {"page 9: I waits on the first two screens", test::shown_keyed<pronoun::kPronounsDefinedPage>, "ININI", 'I'},
        {"page 9: P on the third screen goes to the second", test::shown_keyed<pronoun::kPronounsDefinedPage>,
         "NNPNn", 'n'},
        {"page 9: P on the second screen goes to the first", test::shown_keyed<pronoun::kPronounsDefinedPage>,
         "NPNNN", 'N'},
        {"page 9: P twice from the third screen", test::shown_keyed<pronoun::kPronounsDefinedPage>, "NNPpPNNI",
         'I'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSystem sys;
        sys.keyboard.type(c.keys);
        // Starts as a key that no case returns, so a page that forgets to set last_key fails the
        // comparison below instead of passing by luck.
        LastKey last_key = 'X';
        EXPECT_EQ(c.page(sys.con, last_key), c.returned);
        EXPECT_EQ(last_key, c.returned);
        // The return value alone would not show a page that ended too soon on a key of the same
        // letter: with "NNN" a page that stopped after two keys would still return 'N', but one
        // key would remain.
        EXPECT_EQ(sys.keyboard.remaining(), 0u) << "the page ended before its last key";
    }
}

struct PageCase {
    const char* what;
    // These pages return nothing, so the count of keys left in the script is the evidence of where
    // they stopped.
    void (*page)(Console&);
    const char* keys;
};

TEST(OtherPages, ReturnAfterExactlyTheirKeys) {
    const PageCase cases[] = {
        {"page 4 reads no key", test::shown<noun::kProperNounsPage>, ""},
        {"page 16: N twice, no key after the third screen", test::shown<adjective::kAdjectivesDefinedPage>,
         "NN"},
        {"page 16 in lower case, P and I ignored", test::shown<adjective::kAdjectivesDefinedPage>, "nPIpin"},
        {"lists: N then R", test::shown<pronoun::kPronounLists>, "NR"},
        {"lists: R waits on the first screen, P and C on the second", test::shown<pronoun::kPronounLists>,
         "RnPCIr"},
        {"proper adjectives: N", test::shown<adjective::kProperAdjectivesScreen>, "N"},
        {"proper adjectives: n after ignored letters", test::shown<adjective::kProperAdjectivesScreen>,
         "PIRCn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSystem sys;
        sys.keyboard.type(c.keys);
        c.page(sys.con);
        EXPECT_EQ(sys.keyboard.remaining(), 0u) << "the page ended before its last key";
    }
}

// Compares the whole video memory of a first visit with that of a return visit, so text or colour
// left over from the later screen would show as a difference. For the third case "N" stops on
// screen 2 and "NNP" goes to screen 3 and back to 2.
TEST(DefinitionPages, GoingBackRepaintsTheEarlierScreenAsFirstShown) {
    struct Case {
        const char* what;
        // A reference is enough here because kPage1 and kPage9 live at namespace scope and outlast
        // the table.
        const PageRoutine& page;
        const char* first_visit;
        const char* after_going_back;
    };
    const Case cases[] = {
        {"page 1: P on screen 2 shows screen 1", kPage1, "", "NP"},
        {"page 9: P on screen 2 shows screen 1", kPage9, "", "NP"},
        {"page 9: P on screen 3 shows screen 2", kPage9, "N", "NNP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The keys run out while the page is still waiting for the next one, and the screen as it
        // stands at that moment is what gets compared.
        const VideoMemory first = screen_after(c.page, keys_of(c.first_visit));
        const VideoMemory again = screen_after(c.page, keys_of(c.after_going_back));
        EXPECT_EQ(again, first) << test::dump(again);
    }
}

// Each screen that waits for a key, with the keys that reach it and the keys it takes.
struct WaitingScreen {
    const char* what;
    PageRoutine page;
    // Empty for a page's first screen, which is shown before any key is read.
    const char* reach;
    // Written in capitals, although the pages take the small letters as well, as the key tests
    // above show.
    const char* accepted;
};

// Page 4 and the third screen of page 16 have no entry because they return without waiting for a
// key. The table copies kPage1 and kPage9, so it has to stand below them: objects at namespace
// scope in one source file are initialized in the order of their definitions.
const WaitingScreen kWaitingScreens[] = {
    {"page 1 screen 1", kPage1, "", "N"},
    {"page 1 screen 2", kPage1, "N", "NPI"},
    {"page 9 screen 1", kPage9, "", "N"},
    {"page 9 screen 2", kPage9, "N", "NP"},
    {"page 9 screen 3", kPage9, "NN", "NPI"},
    {"page 16 screen 1", test::shown<adjective::kAdjectivesDefinedPage>, "", "N"},
    {"page 16 screen 2", test::shown<adjective::kAdjectivesDefinedPage>, "N", "N"},
    {"lists screen 1", test::shown<pronoun::kPronounLists>, "", "N"},
    {"lists screen 2", test::shown<pronoun::kPronounLists>, "N", "R"},
    {"proper adjectives", test::shown<adjective::kProperAdjectivesScreen>, "", "N"},
};

// Types every key to be ignored in one run after the keys that reach the screen. If the page took
// one of them, it would move to another screen or return, and the final screen would normally no
// longer equal the one it was waiting on.
TEST(PageScreens, KeysTheyDoNotTakeChangeNothing) {
    for (const auto& s : kWaitingScreens) {
        SCOPED_TRACE(s.what);
        std::vector<int> keys = keys_of(s.reach);
        // Taken before the ignored keys are appended, since the same vector is then extended and
        // replayed from the page's start.
        const VideoMemory waiting = screen_after(s.page, keys);
        for (int key : test::keys_never_accepted()) keys.push_back(key);
        for (int key : test::letters_not_in(s.accepted)) keys.push_back(key);
        const VideoMemory after = screen_after(s.page, keys);
        EXPECT_EQ(after, waiting) << test::dump(after);
    }
}

// ---- What each screen shows

struct ShownScreen {
    const char* what;
    PageRoutine page;
    const char* reach;
    std::vector<int> rows;  // the rows that hold text
};

// Expands runs whose two ends are both included: {{6, 6}, {10, 12}} gives 6, 10, 11, 12. The
// result is compared as a vector, so order counts and the runs have to be written from the top of
// the screen down.
std::vector<int> rows(std::initializer_list<std::pair<int, int>> runs) {
    std::vector<int> out;
    for (auto [from, to] : runs)
        for (int r = from; r <= to; ++r) out.push_back(r);
    return out;
}

// Equality of the row lists catches a missing row as well as a stray one. Rows that carry colour
// but no words do not count: on page 9's second screen the red bands also cover rows 5, 13, 20 and
// 22, and none of these is listed.
TEST(PageScreens, WriteExactlyTheirRowsAndNothingPastColumn80) {
    const ShownScreen screens[] = {
        {"page 1 screen 1", kPage1, "", rows({{6, 6}, {8, 8}, {10, 15}, {17, 17}, {24, 24}})},
        {"page 1 screen 2", kPage1, "N",
         rows({{3, 5}, {7, 9}, {11, 12}, {14, 16}, {18, 21}, {24, 24}})},
        {"page 4", test::shown<noun::kProperNounsPage>, "", rows({{4, 9}, {11, 11}, {13, 19}})},
        {"page 9 screen 1", kPage9, "",
         rows({{3, 3}, {5, 5}, {7, 14}, {16, 16}, {18, 19}, {21, 22}, {24, 24}})},
        {"page 9 screen 2", kPage9, "N", rows({{2, 3}, {6, 12}, {15, 18}, {21, 21}, {24, 24}})},
        {"page 9 screen 3", kPage9, "NN", rows({{3, 3}, {6, 8}, {11, 12}, {15, 19}, {23, 24}})},
        {"lists screen 1", test::shown<pronoun::kPronounLists>, "",
         rows({{2, 3}, {6, 12}, {15, 18}, {21, 21}, {24, 24}})},
        {"lists screen 2", test::shown<pronoun::kPronounLists>, "N",
         rows({{3, 3}, {6, 8}, {11, 12}, {15, 19}, {23, 23}})},
        {"page 16 screen 1", test::shown<adjective::kAdjectivesDefinedPage>, "",
         rows({{3, 3}, {5, 5}, {7, 9}, {11, 11}, {13, 13}, {15, 17}, {19, 21}, {23, 24}})},
        {"page 16 screen 2", test::shown<adjective::kAdjectivesDefinedPage>, "N",
         rows({{3, 4}, {6, 14}, {16, 17}, {19, 22}, {24, 24}})},
        {"page 16 screen 3", test::shown<adjective::kAdjectivesDefinedPage>, "NN",
         rows({{5, 5}, {7, 10}, {12, 12}, {14, 15}, {17, 17}, {19, 20}})},
        {"proper adjectives", test::shown<adjective::kProperAdjectivesScreen>, "",
         rows({{5, 5}, {7, 9}, {11, 11}, {13, 15}, {17, 17}, {22, 22}})},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.what);
        const VideoMemory screen = screen_after(s.page, keys_of(s.reach));
        EXPECT_EQ(test::text_rows(screen), s.rows) << test::dump(screen);
        // The row list alone could miss a line that is too long, because its tail would land in
        // the next row, which may be expected to hold text anyway.
        EXPECT_TRUE(test::nothing_wrapped(screen));
    }
}

// One cell run that a screen must show: text and colours.
struct Shown {
    // Both count from 1, so the top left cell is column 1, row 1.
    int column, row;
    // Blanks at either end belong to the run. They fix where the neighbouring run begins and make
    // the check cover the indent or the gap after a word.
    const char* text;
    int fg, bg;
};

// Looks at the listed runs and nothing else, so cells between them go unchecked. A failed run does
// not stop the loop, and one test reports every run that is wrong.
void expect_shown(const VideoMemory& screen, std::initializer_list<Shown> runs) {
    for (const Shown& s : runs)
        EXPECT_TRUE(has_text(screen, s.column, s.row, s.text, s.fg, s.bg));
}

// Runs in a row are listed so that each begins where the one before ends. In row 17 the 18
// characters up to "1a. " put "A " at column 19, its two characters put "noun " at 21, and five
// more put the rest at 26.
TEST(Page1, FirstScreenDefinesTheNoun) {
    const VideoMemory s = screen_after(kPage1, {});
    expect_shown(s, {
        {23, 6, "Chapter 1  -  The Parts of Speech", WHITE, BLUE},
        {32, 8, "Part A  -  Noun", WHITE, BLUE},
        {15, 10, "The first of the eight parts of speech is the noun.", WHITE, BLUE},
        {40, 13, "desk.  ", GREEN, BLUE},
        {11, 14, "pencil.  ", GREEN, BLUE},
        {50, 14, "book, ", GREEN, BLUE},
        {1, 17, "              1a. ", WHITE, BLUE},
        {19, 17, "A ", YELLOW, BLUE},
        {21, 17, "noun ", RED, BLUE},
        {26, 17, "is a name for something.", YELLOW, BLUE},
        {23, 24, "    Type N for NEXT screen.    ", GREEN, RED},
    });
    // The prompt is 31 characters long and starts at column 23, so its red background covers
    // columns 23 to 53. Columns 1 to 22 and 54 to 80 must have stayed blue.
    EXPECT_TRUE(has_background(s, 24, BLUE, 1, 22));
    EXPECT_TRUE(has_background(s, 24, BLUE, 54, 80));
    // Column 54 is the first one after the prompt, 23 + 31, so the cursor waits directly behind
    // the text.
    EXPECT_TRUE(test::cursor_at(s, 54, 24));
}

TEST(Page1, SecondScreenListsPhysicalAndNonphysicalNouns) {
    const VideoMemory s = screen_after(kPage1, keys_of("N"));
    expect_shown(s, {
        {1, 7, "          air      car      truck      water      pen      student", YELLOW, BLUE},
        {1, 14, "          love     security     peace     righteousness     kindness", YELLOW,
         BLUE},
        {1, 4, "          can be seen, heard, touched, tasted or smelled.  Or the thing may be", WHITE, BLUE},
        {1, 11, "          A nonphysical thing is known with the mind and the heart, not with", WHITE, BLUE},
        {1, 12, "          the five senses.  These nouns name nonphysical things:", WHITE, BLUE},
        {6, 20, "     noun ", RED, BLUE},
        {11, 21, "desk; ", GREEN, BLUE},
        {29, 21, "love", GREEN, BLUE},
        {51, 21, " Pennsylvania ", GREEN, BLUE},
        {1, 24, "     Type N for NEXT page;   P for PREVIOUS screen;   I for INDEX.", GREEN, BLUE},
    });
    // The runs above spell out the first row of each word list. This covers the colour of all
    // three rows of both lists at column 11, the first column after their indent of ten blanks.
    for (int row : {7, 8, 9, 14, 15, 16}) EXPECT_TRUE(test::has_colours(s, 11, row, YELLOW, BLUE));
}

TEST(Page4, ProperNounsBesideCommonNounsAndRow24LeftEmpty) {
    // Uses a FakeSystem directly instead of screen_after because the console's current attribute
    // is checked after the page has returned, and the video memory alone does not hold it.
    FakeSystem sys;
    show_page(sys.con, noun::kProperNounsPage);
    const VideoMemory& s = sys.screen();
    expect_shown(s, {
        {20, 7, " proper nouns.  Proper nouns ", RED, BLUE},
        {1, 11, "             common nouns           proper nouns", YELLOW, BLUE},
    });
    // The table has two columns of words, one from column 16 and one from column 39. A blank at
    // column 38 proves that the longest common noun does not run into the proper noun beside it.
    for (int row = 13; row <= 19; ++row) {
        EXPECT_TRUE(is_blank(s, row, BLUE, 1, 15));
        EXPECT_TRUE(test::has_colours(s, 16, row, YELLOW, BLUE));
        EXPECT_NE(s.at(16, row).ch, ' ') << row;
        EXPECT_EQ(s.at(38, row).ch, ' ') << row;
        EXPECT_NE(s.at(39, row).ch, ' ') << row;
        EXPECT_TRUE(test::has_colours(s, 39, row, YELLOW, BLUE));
    }
    EXPECT_TRUE(is_blank(s, 24, BLUE));
    // The current attribute outlives the page: whatever is written next without setting a
    // background stands on blue, like the empty row 24.
    EXPECT_EQ(background_of(sys.con.attribute()), BLUE);
}

TEST(Page9, FirstScreenShowsTheBoysNameGivingWayToHe) {
    const VideoMemory s = screen_after(kPage9, {});
    expect_shown(s, {
        {23, 3, "Chapter 1  -  The Parts of Speech", WHITE, BLUE},
        {32, 5, "Part B  -  Pronoun", WHITE, BLUE},
        {10, 7, "The second of the eight parts of speech is the pronoun.", WHITE, BLUE},
        {1, 16, "                1b. ", WHITE, BLUE},
        {21, 16, "A ", YELLOW, BLUE},
        {23, 16, "pronoun ", RED, BLUE},
        {31, 16, "is a substitute for a noun.", YELLOW, BLUE},
        {15, 24, "               Type N for NEXT screen.               ", GREEN, RED},
    });
    // The red words of the second sentence are the three pronouns, nothing else.
    std::string red;
    // Stops at row 14 because the key word of the definition in row 16 is red too. Blanks with a
    // red foreground would be collected as well, so the result matches only if each red run ends
    // with its word.
    for (int row = 8; row <= 14; ++row)
        for (int col = 1; col <= kColumns; ++col)
            if (foreground_of(s.at(col, row).attr) == RED) red += s.at(col, row).ch;
    EXPECT_EQ(red, "hehehe");
    // The name stands four times in the first sentence and once in the second.
    std::string sentences;
    // The blank added after each row keeps the last word of one row from joining the first word of
    // the next.
    for (int row = 11; row <= 14; ++row) sentences += test::trimmed_row(s, row) + " ";
    const std::string first = test::trimmed_row(s, 11);
    const auto start = first.find_first_not_of(' ');
    // The name is read off the screen as the first word of row 11, so the test need not spell it
    // out. With start at 10 and the next blank at 16, substr takes six characters.
    const std::string name = first.substr(start, first.find(' ', start) - start);
    int count = 0;
    // Searching again from at + 1 finds each further place. The total of 5 is the four in the
    // first sentence plus the one in the second.
    for (auto at = sentences.find(name); at != std::string::npos; at = sentences.find(name, at + 1))
        ++count;
    EXPECT_EQ(count, 5) << sentences;
}

TEST(Page9, SecondScreenListsThePersonalPronounsOnRedBands) {
    const VideoMemory s = screen_after(kPage9, keys_of("N"));
    expect_shown(s, {
        {11, 2, "There are several kinds of pronouns.  One kind is called", WHITE, BLUE},
        {1, 3, "          personal pronouns.", RED, BLUE},
        {29, 3, "  The following are ", WHITE, BLUE},
        {49, 3, " personal pronouns:", RED, BLUE},
        {1, 6, "                    I, me, mine, my, myself,", YELLOW, RED},
        {21, 7, "you, your, yours, yourself, yourselves,", YELLOW, RED},
        {21, 12, "they, them, their, theirs, themselves", YELLOW, RED},
        {1, 15, "          NOTE:  ", RED, BLUE},
        {1, 17, "          possessive pronouns.  ", RED, BLUE},
        {1, 18, "          Here are some of the personal pronouns that are ", WHITE, BLUE},
        {59, 18, "possessive", RED, BLUE},
        {21, 21, "my, mine, his, hers, its, your, yours, their, theirs", YELLOW, RED},
        {1, 24, "          Type N for NEXT screen, or type P for PREVIOUS screen.   ", GREEN, BLUE},
    });
    // Each band reaches one row above and one below its words: the list in rows 6 to 12 lies on
    // rows 5 to 13, and the list in row 21 on rows 20 to 22.
    for (int row = 5; row <= 13; ++row) EXPECT_TRUE(has_background(s, row, RED)) << row;
    for (int row = 20; row <= 22; ++row) EXPECT_TRUE(has_background(s, row, RED)) << row;
    // Rows 4, 14, 19 and 23 border the bands, so a band that grew by a row in either direction
    // would fail here.
    for (int row : {4, 14, 19, 23, 25}) EXPECT_TRUE(is_blank(s, row, BLUE)) << row;
}

TEST(Page9, ThirdScreenListsTheOtherPronouns) {
    const VideoMemory s = screen_after(kPage9, keys_of("NN"));
    expect_shown(s, {
        {1, 3, "               Some other commonly used pronouns are", WHITE, BLUE},
        {1, 6, "                    who, whom, whoever, whomever, everybody,", YELLOW, RED},
        {21, 8, "someone, none, others", YELLOW, RED},
        {1, 11, "               The following list includes words that are pronouns if", WHITE,
         BLUE},
        {16, 12, "they are used to substitue for nouns:", WHITE, BLUE},
        {21, 15, "what, which, whatever, whichever, whose,", YELLOW, RED},
        {21, 19, "several, few, all, either, neither", YELLOW, RED},
        {6, 23, "          Type N for NEXT screen; type P for PREVIOUS screen; or ", GREEN, BLUE},
        {6, 24, "          type I for INDEX.                                      ", GREEN, BLUE},
    });
    // These are the edges of the two bands, one row outside the words in rows 6 to 8 and 15 to 19.
    // The blue rows checked next lie directly beyond them.
    for (int row : {5, 9, 14, 20}) EXPECT_TRUE(has_background(s, row, RED)) << row;
    for (int row : {4, 10, 13, 21}) EXPECT_TRUE(is_blank(s, row, BLUE)) << row;
}

TEST(PronounLists, AreThePage9ListsWithTheirOwnPromptsAndIndents) {
    const VideoMemory first = screen_after(test::shown<pronoun::kPronounLists>, {});
    const VideoMemory page9 = screen_after(kPage9, keys_of("N"));
    // Compares characters, not colours, and stops before row 21, where the screens part: the list
    // there starts at column 20 here and at column 21 on page 9. The prompts in row 24 differ too.
    for (int row = 1; row <= 20; ++row)
        EXPECT_EQ(first.row_text(row), page9.row_text(row)) << row;
    expect_shown(first, {
        {20, 21, "my, mine, his, hers, its, your, yours, their, theirs", YELLOW, RED},
        {1, 24, "          Type N for NEXT screen. ", GREEN, BLUE},
    });
    // The list starts one column earlier than on page 9, but the band still has to be red from
    // column 1.
    EXPECT_TRUE(is_blank(first, 21, RED, 1, 19));

    // The sentences are indented by ten blanks here and by fifteen on page 9, so these rows are
    // spelled out instead of being compared with that page.
    const VideoMemory second = screen_after(test::shown<pronoun::kPronounLists>, keys_of("N"));
    expect_shown(second, {
        {1, 3, "          Some other commonly used pronouns are", WHITE, BLUE},
        {1, 11, "          The following list includes words that are pronouns if", WHITE, BLUE},
        {1, 12, "          they are used to substitue for nouns:", WHITE, BLUE},
        {21, 6, "who, whom, whoever, whomever, everybody,", YELLOW, RED},
        {21, 19, "several, few, all, either, neither", YELLOW, RED},
        {1, 23, "          Type R to return.         ", GREEN, BLUE},
    });
    EXPECT_TRUE(is_blank(second, 14, RED));  // the band covers the blank after row 12
    EXPECT_TRUE(is_blank(second, 24, BLUE));
}

TEST(Page16, FirstScreenDefinesTheAdjective) {
    const VideoMemory s = screen_after(test::shown<adjective::kAdjectivesDefinedPage>, {});
    expect_shown(s, {
        {23, 3, "Chapter 1  -  The Parts of Speech", YELLOW, BLUE},
        {30, 5, "Part C  -  Adjective", YELLOW, BLUE},
        {10, 7, "The third of the eight parts of speech is the adjective.", YELLOW, BLUE},
        {19, 11, "girl ", GREEN, BLUE},
        {24, 11, "+ ", YELLOW, BLUE},
        {26, 11, "intelligent", GREEN, BLUE},
        {1, 19, "         Modify ", RED, BLUE},
        {1, 23, "          1c. ", YELLOW, BLUE},
        {15, 23, "An ", WHITE, BLUE},
        {18, 23, "adjective ", RED, BLUE},
        {28, 23, "is a word used to modify a noun.", WHITE, BLUE},
        {30, 24, "Type N for NEXT page.    ", GREEN, BLUE},
    });
    // Every "girl" on the screen is green.
    for (int row = 8; row <= 17; ++row) {
        const std::string text = s.row_text(row);
        // A position in row_text counts from 0 and a screen column from 1, hence the + 1: a "girl"
        // found at position 18 stands at column 19, as in row 11. Starting again at at + 1 finds a
        // second one in the same row.
        for (auto at = text.find("girl"); at != std::string::npos; at = text.find("girl", at + 1))
            EXPECT_TRUE(has_text(s, static_cast<int>(at) + 1, row, "girl", GREEN, BLUE)) << row;
    }
}

// The question headings end at different starting points but meet the answers at one column: "What
// kind? " has 11 characters from column 29, "ones? " 6 from 34 and "How much? " 10 from 30, and
// each time the next column is 40.
TEST(Page16, SecondScreenAnswersTheQuestionsFromColumn40) {
    const VideoMemory s = screen_after(test::shown<adjective::kAdjectivesDefinedPage>, keys_of("N"));
    expect_shown(s, {
        {1, 3, "         Adjectives answer the questions ", YELLOW, BLUE},
        {42, 3, "What kind? Which one? How many? ", RED, BLUE},
        {1, 4, " ", RED, BLUE},
        {2, 4, "    or ", YELLOW, BLUE},
        {9, 4, "How much?  ", RED, BLUE},
        {20, 4, "The adjectives in the following examples are in green.", YELLOW, BLUE},
        {29, 6, "What kind? ", RED, BLUE},
        {40, 6, "funny ", GREEN, BLUE},
        {46, 6, "clowns", YELLOW, BLUE},
        {21, 9, "Which one ", RED, BLUE},
        {31, 9, "or ", YELLOW, BLUE},
        {34, 9, "ones? ", RED, BLUE},
        {18, 12, "How many ", RED, BLUE},
        {27, 12, "or ", YELLOW, BLUE},
        {30, 12, "How much? ", RED, BLUE},
        {40, 14, "no ", GREEN, BLUE},
        {1, 19, "      Examples  ", WHITE, BLUE},
        {17, 19, "The horse, ", YELLOW, BLUE},
        {28, 19, "tired and wet, ", GREEN, BLUE},
        {43, 19, "headed for the barn. ", YELLOW, BLUE},
        {1, 20, "                [The adjectives ", YELLOW, BLUE},
        {33, 20, "tired ", RED, BLUE},
        {1, 21, "                The cup is ", YELLOW, BLUE},
        {28, 21, "full. ", GREEN, BLUE},
        {1, 22, "                [The adjective ", YELLOW, BLUE},
        {32, 22, "full ", RED, BLUE},
        {30, 24, "Type N for NEXT screen.    ", GREEN, BLUE},
    });
    // Every row of the block has to open with a green word at column 40, including the rows that
    // have no heading of their own.
    for (int row = 6; row <= 14; ++row) {
        EXPECT_TRUE(test::has_colours(s, 40, row, GREEN, BLUE)) << row;
        EXPECT_NE(s.at(40, row).ch, ' ') << row;
    }
    // The headings stand in rows 6, 9 and 12. The rows left over may hold nothing to the left of
    // their answers.
    for (int row : {7, 8, 10, 11, 13, 14}) EXPECT_TRUE(is_blank(s, row, BLUE, 1, 39)) << row;
}

TEST(Page16, ArticlesScreenThenRow22LeftToTheLesson) {
    FakeSystem sys;
    // Two keys are enough: the third screen is painted after the second N and the page then
    // returns by itself. Going through show_page leaves the console at hand for the check of its
    // attribute at the end.
    sys.keyboard.type("NN");
    show_page(sys.con, adjective::kAdjectivesDefinedPage);
    const VideoMemory& s = sys.screen();
    expect_shown(s, {
        {1, 5, "          The Article     ", WHITE, BLUE},
        {1, 7, "          The words ", YELLOW, BLUE},
        {21, 7, "a, an, ", GREEN, BLUE},
        {28, 7, "the ", GREEN, BLUE},
        {32, 7, "are called ", YELLOW, BLUE},
        {43, 7, "articles. ", RED, BLUE},
    });
    // The quoted pieces follow one another with nothing between them.
    EXPECT_TRUE(test::trimmed_row(s, 7).starts_with(
        "          The words a, an, the are called articles. "));
    // The end of row 10 closes the passage on articles, and the next run checked starts in row 12.
    EXPECT_TRUE(test::trimmed_row(s, 10).ends_with("are adjectives, but do not list them."));
    // An adjective that modifies a pronoun, and nouns that work as adjectives.
    expect_shown(s, {
        {1, 12, "          An adjective may modify a pronoun as well as a noun:", YELLOW, BLUE},
        {1, 14, "                She is ", YELLOW, BLUE},
        {24, 14, "tall. ", GREEN, BLUE},
        {1, 15, "                [The adjective ", YELLOW, BLUE},
        {32, 15, "tall ", RED, BLUE},
        {37, 15, "modifies the pronoun ", YELLOW, BLUE},
        {58, 15, "She.", RED, BLUE},
        {62, 15, "]", YELLOW, BLUE},
        {1, 17, "          A noun before another noun may tell what kind, as an adjective does:", YELLOW, BLUE},
        {1, 19, "                We ate ", YELLOW, BLUE},
        {24, 19, "apple ", GREEN, BLUE},
        {30, 19, "pie after the ", YELLOW, BLUE},
        {44, 19, "school ", GREEN, BLUE},
        {51, 19, "play.", YELLOW, BLUE},
        {1, 20, "                [", YELLOW, BLUE},
        {18, 20, "Apple ", RED, BLUE},
        {24, 20, "and ", YELLOW, BLUE},
        {28, 20, "school ", RED, BLUE},
        {35, 20, "are nouns, but here they work as adjectives.]", YELLOW, BLUE},
    });
    EXPECT_TRUE(is_blank(s, 18, BLUE));
    EXPECT_TRUE(is_blank(s, 21, BLUE));
    // The page must leave this row empty, along with a blue background as the current one, for
    // what the lesson writes there.
    EXPECT_TRUE(is_blank(s, 22, BLUE));
    EXPECT_EQ(background_of(sys.con.attribute()), BLUE);
}

// The nouns that the page shows working as adjectives are its own: an exercise that
// keys one of them would have its answer given away.
TEST(Page16, NounsShownAsAdjectivesAreNoExercisesAnswer) {
    FakeSystem sys;
    sys.keyboard.type("NN");
    show_page(sys.con, adjective::kAdjectivesDefinedPage);
    const VideoMemory& s = sys.screen();
    std::vector<std::string> shown;
    std::string word;
    // Runs one column past the screen on purpose. The extra step counts as not green and so closes
    // a word that reaches column 80, and the test on kColumns comes first so that no cell beyond
    // the edge is read.
    for (int col = 1; col <= kColumns + 1; ++col) {
        // A blank ends a word even if it is painted green, as the one after "apple" is. Without
        // this test the blank would become part of the word.
        const bool green = col <= kColumns && s.at(col, 19).ch != ' ' &&
                           test::has_colours(s, col, 19, GREEN, BLUE);
        // std::tolower is defined for values of unsigned char and for EOF, so a char that may be
        // negative has to be cast first.
        if (green) word += static_cast<char>(std::tolower(static_cast<unsigned char>(s.at(col, 19).ch)));
        else if (!word.empty()) shown.push_back(std::exchange(word, {}));
    }
    // Stops the test when the page's words are not the expected two. With an empty list the search
    // below would find nothing and the test would pass without checking anything.
    ASSERT_EQ(shown, (std::vector<std::string>{"apple", "school"}));
    // Gathers the answers from two shapes of exercise: exercise 10 has a plain word list, while
    // the other four keep one answer in each sentence item.
    std::vector<std::string_view> keys(adjective::kExercise10List.listed.begin(),
                                       adjective::kExercise10List.listed.end());
    for (const SentencePickItems* items : {&adjective::kExercise11Items, &adjective::kExtraExercise7Items,
                                           &adjective::kExtraExercise8Items, &adjective::kExtraExercise9Items})
        for (const SentencePickItem& item : *items) keys.push_back(item.answer);
    // The words from the screen are already in small letters, so each key is lowered as well and
    // then compared as a whole.
    for (std::string_view key : keys) {
        std::string lowered;
        for (char c : key) lowered += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(std::find(shown.begin(), shown.end(), lowered), shown.end()) << key;
    }
}

// The runs carry their own indents, so this also fixes the columns: the nouns in rows 13 to 15
// start at column 16 and the adjectives at column 40, below their headings in row 11.
TEST(ProperAdjectives, TableOfProperNounsAndTheirAdjectives) {
    const VideoMemory s = screen_after(test::shown<adjective::kProperAdjectivesScreen>, {});
    expect_shown(s, {
        {1, 5, "     Proper Adjectives", WHITE, BLUE},
        {1, 11, "               Proper Nouns            Proper Adjectives ", WHITE, BLUE},
        {1, 13, "               America", YELLOW, BLUE},
        {23, 13, "                 American ", RED, BLUE},
        {49, 13, "boy", YELLOW, BLUE},
        {16, 14, "Christian", YELLOW, BLUE},
        {40, 14, "Christian ", RED, BLUE},
        {50, 14, "school", YELLOW, BLUE},
        {16, 15, "Pennsylvania", YELLOW, BLUE},
        {40, 15, "Pennsylvanian ", RED, BLUE},
        {54, 15, "farmer", YELLOW, BLUE},
        {1, 17, "     Notice that the proper adjectives begin with capital letters.", YELLOW, BLUE},
        {30, 22, "Type N for NEXT screen.    ", GREEN, BLUE},
    });
    // Column 6 is the first one after the indent of five blanks that the sentences on this screen
    // share.
    for (int row = 7; row <= 9; ++row) EXPECT_TRUE(test::has_colours(s, 6, row, YELLOW, BLUE));
}

// ---- Colours that the text names, said in words where the screen is read aloud

// The descriptions a page's first screen gives.
std::vector<test::Description> descriptions_of(const PageRoutine& page) {
    FakeSystem sys;
    // No key is typed, so a page that waits throws ScriptExhausted at its first prompt. That is
    // the expected end here, and the descriptions given up to then are kept. A page that returns
    // by itself takes the same way out.
    try {
        page(sys.con);
    } catch (const test::ScriptExhausted&) {
    }
    return sys.display.descriptions;
}

TEST(NamedColours, RowsWithWordsInANamedColourSayWhichTheyAre) {
    // Green and yellow are declared as named colours and red is not, so "How?" adds nothing to the
    // description of its row. Row 3 mentions green but has no word painted in it, and the prompt
    // in row 24 turns green through page::colour, not page::word. Neither row may be described.
    constexpr PageStep kSteps[] = {
        page::fill({.text = WHITE, .background = BLUE}),
        page::named(GREEN, "green"),
        page::named(YELLOW, "yellow"),
        page::at({.column = 1, .row = 3}),
        page::text("    The examples are in green:\n"),
        page::text("    He went "), page::word(GREEN, "inside"), page::text(" the "), page::word(YELLOW, "house"),
        page::text(".   He went "), page::word(GREEN, "inside"), page::text(".\n"),
        page::word(RED, "    How? "), page::word(GREEN, "walked  slowly"), page::text("\n"),
        page::text("    The cup is "), page::word(GREEN, "full.\n"),
        page::at({.column = 23, .row = 24}), page::colour(GREEN), page::text("    Type N for NEXT screen.    "),
    };
    FakeSystem sys;
    paint_screen(sys.con, kSteps);
    // Each entry holds the row, its text as shown and the wording with the colours added. The
    // shown text keeps the double blank in "walked  slowly" while the wording has a single one,
    // and a word painted twice is listed twice.
    EXPECT_EQ(sys.display.descriptions,
              (std::vector<test::Description>{
                  {4, "He went inside the house.   He went inside.",
                   "He went inside the house. He went inside. (in green: \"inside\", \"inside\"; in yellow: \"house\")"},
                  {5, "How? walked  slowly", "How? walked slowly (in green: \"walked slowly\")"},
                  // The words without the stop that ends their sentence.
                  {6, "The cup is full.", "The cup is full. (in green: \"full\")"}}));
}

TEST(NamedColours, PagesThatNameAColourDescribeTheirExamples) {
    const auto page9 = descriptions_of(kPage9);
    // Found by its row, so that a missing description and a wrong one fail at different checks.
    // The ASSERT after it keeps the end iterator from being dereferenced.
    const auto sentence = std::find_if(page9.begin(), page9.end(), [](const auto& d) { return d.row == 14; });
    ASSERT_NE(sentence, page9.end());
    EXPECT_EQ(sentence->words,
              "Jeremy hoped he would win, so he trained until he was strong. (in red: \"he\", \"he\", \"he\")");
    // Its definition's key word is red too, but it is not one of the pronouns the text means.
    EXPECT_EQ(page9.size(), 1u);
    // A page that names no colour says nothing more than its rows.
    EXPECT_TRUE(descriptions_of(kPage1).empty());
}

}  // namespace
}  // namespace zeb
