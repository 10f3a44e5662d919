/*
 * Checks the three block-letter review pages, 7, 14 and 21, by running them on a fake console and
 * comparing the rows, colours and captions they leave. The first three tests loop over the pages
 * and pin down what they share: the letters between red rows and the noun statements. The later
 * tests take one page at a time, where they differ: pages 7 and 21 return without reading a key,
 * while page 14 waits for R or C. Rows and columns count from 1, and a place is given as column,
 * then row.
 */
#include <gtest/gtest.h>

#include "lessons/adjective/entries.hpp"
#include "lessons/noun/entries.hpp"
#include "lessons/pronoun/entries.hpp"
#include "lessons/page_test_support.hpp"

namespace zeb {
namespace {

using test::FakeSystem;
using test::has_text;
using test::is_blank;
using test::keys_of;
using test::screen_after;

// String i belongs on row 2 + i, so the five fill rows 2 to 6. They are matched from column 1,
// blanks included.
const char* const kReviewLetters[] = {
    "                     ***    ****   *   *   ***   ****   *     * ",
    "                     *  *   *      *   *    *    *      *  *  * ",
    "                     ****   ***    *   *    *    ***    *  *  * ",
    "                     * *    *       * *     *    *      * * * * ",
    "                     *  *   ****     *     ***   ****    *   *  ",
};

struct ReviewPage {
    const char* what;
    void (*page)(Console&);
    std::vector<int> rows;  // the rows that hold text
};

// The rows are compared as a whole list, so a stray row of text fails as surely as a missing one.
// Rows 2 to 6 are the block letters, the statements follow on alternate rows, and page 14 adds its
// prompt on row 20.
const ReviewPage kReviewPages[] = {
    {"page 7", test::shown<noun::kNounReviewPage>, {2, 3, 4, 5, 6, 9, 11, 13, 15, 17}},
    {"page 14", test::shown<pronoun::kPronounReviewPage>, {2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 20}},
    {"page 21", test::shown<adjective::kSpeechReviewPage>, {2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18}},
};

TEST(ReviewPages, ReviewLettersBetweenRedRowsThenTheirStatementRows) {
    for (const auto& p : kReviewPages) {
        SCOPED_TRACE(p.what);
        const VideoMemory s = screen_after(p.page, {});
        EXPECT_TRUE(is_blank(s, 1, RED));
        for (int i = 0; i < 5; ++i)
            EXPECT_TRUE(has_text(s, 1, 2 + i, kReviewLetters[i], BLUE, MAGENTA));
        EXPECT_TRUE(is_blank(s, 7, RED));
        EXPECT_TRUE(test::is_picture(s, 2, 6));
        EXPECT_EQ(test::text_rows(s), p.rows) << test::dump(s);
        EXPECT_TRUE(test::nothing_wrapped(s));
        // Statements open nine blanks in, in yellow.
        for (int row : p.rows) {
            // Rows up to 7 are the heading and its red row; row 20, on page 14, is a green prompt
            // and not a statement.
            if (row > 7 && row < 20) {
                EXPECT_TRUE(has_text(s, 1, row, "         A", YELLOW, MAGENTA));
            }
        }
    }
}

TEST(ReviewPages, AScreenReaderGetsTheWordOfTheBlockLetters) {
    for (const auto& p : kReviewPages) {
        SCOPED_TRACE(p.what);
        FakeSystem sys;
        sys.keyboard.type("c");
        // A page may return or may ask for more keys than the script holds. Its caption has been
        // given by then, so either ending will do.
        try {
            p.page(sys.con);
        } catch (const test::ScriptExhausted&) {
        }
        EXPECT_EQ(sys.display.captions, (std::vector<test::Caption>{{2, 6, "REVIEW"}}));
    }
}

TEST(ReviewPages, NounStatementsWithTheirWhiteWords) {
    struct Case {
        const char* what;
        void (*page)(Console&);
        int first_row;
    };
    const Case cases[] = {
        {"page 7", test::shown<noun::kNounReviewPage>, 9},
        {"page 14", test::shown<pronoun::kPronounReviewPage>, 8},
        {"page 21", test::shown<adjective::kSpeechReviewPage>, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const VideoMemory s = screen_after(c.page, {});
        // Page 7 has its desk-and-love statement third; the later pages leave it out.
        const int have_row = c.first_row + (c.first_row == 9 ? 6 : 4);
        // Nine blanks and "A " fill columns 1 to 11, which puts the white word at column 12. The
        // "have" statement is on row 9 + 6 = 15 of page 7 and on row 8 + 4 = 12 of the others.
        EXPECT_TRUE(has_text(s, 12, c.first_row, "noun ", WHITE, MAGENTA));
        EXPECT_TRUE(test::find_text(s, "something ") ==
                    std::make_pair(26, c.first_row + 2));
        EXPECT_TRUE(test::has_colours(s, 26, c.first_row + 2, WHITE, MAGENTA));
        EXPECT_TRUE(has_text(s, 12, have_row, "noun ", WHITE, MAGENTA));
        EXPECT_TRUE(test::trimmed_row(s, have_row).ends_with("have."));
        // The five characters of "have." end the row, as the check above makes sure, so they start
        // at its length minus 4: a row of 49 characters has them from column 45.
        const int have_at = static_cast<int>(test::trimmed_row(s, have_row).size()) - 4;
        EXPECT_TRUE(has_text(s, have_at, have_row, "have.", WHITE, MAGENTA));
        EXPECT_TRUE(has_text(s, 12, have_row + 2, "proper noun ", WHITE, MAGENTA));
    }
}

TEST(Page7, DeskAndLoveThenBandsWithRow23LeftForTheLesson) {
    FakeSystem sys;  // no keys: the page must not read one
    show_page(sys.con, noun::kNounReviewPage);
    const VideoMemory& s = sys.screen();
    EXPECT_TRUE(is_blank(s, 8, MAGENTA));
    EXPECT_TRUE(has_text(s, 12, 13, "desk ", WHITE, MAGENTA));
    const auto love = test::find_text(s, "  Love ");
    ASSERT_TRUE(love.has_value());
    EXPECT_EQ(love->second, 13);
    EXPECT_TRUE(has_text(s, love->first, 13, "  Love ", WHITE, MAGENTA));
    EXPECT_TRUE(is_blank(s, 19, RED));
    EXPECT_TRUE(is_blank(s, 20, MAGENTA));
    EXPECT_TRUE(is_blank(s, 21, MAGENTA));
    for (int row = 22; row <= 24; ++row) EXPECT_TRUE(is_blank(s, row, RED)) << row;
    EXPECT_TRUE(is_blank(s, 25, MAGENTA));
    // The lesson's prompt follows in the band's colours.
    EXPECT_EQ(background_of(sys.con.attribute()), RED);
}

TEST(Page21, PronounAndAdjectiveStatementsWithRow24LeftForTheLesson) {
    FakeSystem sys;
    show_page(sys.con, adjective::kSpeechReviewPage);
    const VideoMemory& s = sys.screen();
    EXPECT_TRUE(has_text(s, 12, 16, "pronoun ", WHITE, MAGENTA));
    EXPECT_TRUE(has_text(s, 20, 16, "is a substitute for a noun.", YELLOW, MAGENTA));
    EXPECT_TRUE(has_text(s, 1, 18, "         An ", YELLOW, MAGENTA));
    EXPECT_TRUE(has_text(s, 13, 18, "adjective ", WHITE, MAGENTA));
    EXPECT_TRUE(has_text(s, 23, 18, "modifies a noun or a pronoun.  ", YELLOW, MAGENTA));
    for (int row = 19; row <= 25; ++row) EXPECT_TRUE(is_blank(s, row, MAGENTA)) << row;
    EXPECT_EQ(background_of(sys.con.attribute()), MAGENTA);
}

TEST(Page14, PromptOnRow20) {
    const VideoMemory s = screen_after(test::shown<pronoun::kPronounReviewPage>, {});
    EXPECT_TRUE(has_text(s, 12, 16, "pronoun ", WHITE, MAGENTA));
    EXPECT_TRUE(has_text(s, 20, 16, "is a substitue for a noun.", YELLOW, MAGENTA));
    EXPECT_TRUE(has_text(
        s, 1, 20, "  To review the lists of pronouns type R for review.  Or type C  to continue.  ",
        GREEN, MAGENTA));
    for (int row : {17, 18, 19, 21, 22, 23, 24, 25}) EXPECT_TRUE(is_blank(s, row, MAGENTA)) << row;
}

TEST(Page14, OnlyCLeavesAndRComesBackThroughTheLists) {
    struct Case {
        const char* what;
        const char* keys;
    };
    // R opens the lists, N goes on to their next screen and R comes back to the page, so RNRC is
    // one round before C leaves. In RCNCRC the first two C's fall on list screens and are ignored.
    const Case cases[] = {
        {"C at once", "C"},
        {"lower case c", "c"},
        {"R, the lists' N and R, then C", "RNRC"},
        {"lower case throughout, twice round", "rnrrnrc"},
        {"C does nothing on the list screens", "RCNCRC"},
        {"other letters do nothing on the page", "NPIZrnrC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSystem sys;
        sys.keyboard.type(c.keys);
        show_page(sys.con, pronoun::kPronounReviewPage);
        // A page that left too early would leave keys unread; one that missed its C would run the
        // script out and throw.
        EXPECT_EQ(sys.keyboard.remaining(), 0u) << "the page ended before its last key";
    }
}

TEST(Page14, ListsOpenOnRAndThePageIsPaintedAgainAfterThem) {
    const VideoMemory page = screen_after(test::shown<pronoun::kPronounReviewPage>, {});
    const VideoMemory lists = screen_after(test::shown<pronoun::kPronounLists>, {});
    // The script ends right after R, which leaves the lists' opening screen to compare. RNR ends
    // back on the page, where the whole screen must match the first painting, so nothing of the
    // lists may show through.
    EXPECT_EQ(screen_after(test::shown<pronoun::kPronounReviewPage>, keys_of("R")), lists);
    const VideoMemory again = screen_after(test::shown<pronoun::kPronounReviewPage>, keys_of("RNR"));
    EXPECT_EQ(again, page) << test::dump(again);
}

TEST(Page14, KeysItDoesNotTakeChangeNothing) {
    const VideoMemory waiting = screen_after(test::shown<pronoun::kPronounReviewPage>, {});
    std::vector<int> keys = test::keys_never_accepted();
    for (int key : test::letters_not_in("RC")) keys.push_back(key);
    const VideoMemory after = screen_after(test::shown<pronoun::kPronounReviewPage>, keys);
    EXPECT_EQ(after, waiting) << test::dump(after);
}

}  // namespace
}  // namespace zeb
