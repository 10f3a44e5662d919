// The Chapter 2 teaching pages cell by cell: for each screen, the rows that show
// text and where each begins, the bands, and every run of text that stands out from
// the screen's base colours (key words, examples, lists, prompts). A lost or moved
// row, a key word in another colour or a word that lost its colour fails here.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "lessons/adverb/entries.hpp"
#include "lessons/conjunction/entries.hpp"
#include "lessons/interjection/entries.hpp"
#include "lessons/page_test_support.hpp"
#include "lessons/preposition/entries.hpp"
#include "lessons/verb/entries.hpp"
#include "lessons/adverb/review_exercise.hpp"
#include "lessons/conjunction/review_exercise.hpp"
#include "lessons/interjection/review_exercise.hpp"
#include "lessons/preposition/review_exercise.hpp"
#include "lessons/verb/review_exercise.hpp"

namespace zeb {
namespace {

using test::keys_of;
using test::PageRoutine;
using test::screen_after;
using test::trimmed_row;

// A row that shows text, and the column where its text begins.
struct TextRow {
    // Both count from 1, and the row comes first, so {3, 23} is row 3, column 23. VideoMemory::at
    // takes them the other way round, column before row.
    int row, column;
    // The screen test compares whole vectors, which needs equality on their elements; here both
    // numbers must match.
    bool operator==(const TextRow&) const = default;
};

// Whole rows painted in another background.
struct Band {
    // Both ends are inclusive: {14, 19, RED} covers six rows, and a band of a single row has first
    // equal to last.
    int first, last;
    // The background colour of the rows. The colour of any text on them plays no part in a band.
    int colour;
    bool operator==(const Band&) const = default;
};

// Text in colours other than the screen's base: from its first to its last letter,
// with the blanks inside it that are in its colours, and with the blanks at its ends
// when they are painted in a background of their own (a prompt on a RED patch).
struct Run {
    // The column is that of the first cell of text, which may be a painted blank. The red prompt's
    // run therefore starts at column 23, while the same row's TextRow entry says 27, where its
    // first letter stands.
    int row, column;
    // Holds every cell of the run, inner blanks included, so the number of blanks between two
    // words counts in the comparison.
    std::string text;
    // An entry that gives only a foreground expects BLUE behind it. Text inside a band has to name
    // the band's colour, because the background is compared even where it is the same across the
    // whole row.
    int fg, bg = BLUE;
    bool operator==(const Run&) const = default;
};

// One screen and what it must show. The table below names the members it sets, so they have to
// keep this order, and a member left out takes its default.
struct ScreenCase {
    // Used only to label a failure, so that one entry of the table can be told from the next.
    const char* what;
    PageRoutine page;
    const char* reach;  // the keys that bring the page to this screen
    // The colours of ordinary text, against which runs and bands are measured. No entry of the
    // table sets them, so each screen there is judged as WHITE on BLUE.
    int base_fg = WHITE, base_bg = BLUE;
    std::vector<TextRow> rows{};
    // An entry that leaves this out expects no band at all, so a screen that gains one fails.
    std::vector<Band> bands{};
    std::vector<Run> runs{};
};

// Goes down the screen row by row, so the result is in ascending order, and an expected list must
// be too. Only characters count here: a painted blank is still blank. On page 34's second screen
// the band covers rows 8 to 12, but only rows 9, 10 and 11 appear in this list.
std::vector<TextRow> text_rows(const VideoMemory& s) {
    std::vector<TextRow> rows{};
    for (int row = 1; row <= kRows; ++row)
        for (int col = 1; col <= kColumns; ++col)
            if (s.at(col, row).ch != ' ') {
                // Column is the first cell that is not a blank, so a row that moves sideways by
                // one cell changes its entry.
                rows.push_back({row, col});
                // Leaves only the column loop, so a row gives at most one entry; a row of blanks
                // runs through to its end and gives none.
                break;
            }
    return rows;
}

// Takes the column before the row, as VideoMemory::at does and unlike the structs above. Both are
// plain ints, so the compiler will not notice a swap.
int background_at(const VideoMemory& s, int col, int row) { return background_of(s.at(col, row).attr); }

// Finds the rows whose background is one colour from edge to edge and not the base colour, and
// joins neighbours of the same colour into one entry. It looks at backgrounds only, so the blank
// rows above and below the text of a painted box belong to the band.
std::vector<Band> bands(const VideoMemory& s, int base_bg) {
    std::vector<Band> out;
    for (int row = 1; row <= kRows; ++row) {
        // The first cell stands for the row: if the row is of one colour, it must be this one.
        const int bg = background_at(s, 1, row);
        // A row that starts in the base colour cannot be a band, so whole is false from the start
        // and the loop below does not run for it.
        bool whole = bg != base_bg;
        // Stops at the first cell of another background, since one is enough to rule the row out.
        for (int col = 2; whole && col <= kColumns; ++col) whole = background_at(s, col, row) == bg;
        // A row painted only in part is passed over. The red patch behind the prompt on row 24
        // covers columns 23 to 53, so it makes a run and not a band.
        if (!whole) continue;
        // Grows the last band only when it ends on the row just above and has the same colour; a
        // gap or a change of colour starts a new one. With rows 14 to 19 in red, row 14 adds {14,
        // 14} and the next five rows move its end to 19. The test for empty must come first,
        // because back() on an empty vector is undefined.
        if (!out.empty() && out.back().last == row - 1 && out.back().colour == bg)
            out.back().last = row;
        else
            out.push_back({row, row, bg});
    }
    return out;
}

// Scans each row from left to right and gathers stretches of cells that share one attribute and
// differ from the base colours. The result is ordered by row and then by column, as the expected
// entries must be. Two words of one colour form one run when the blanks between them are in that
// colour too, and two runs when they are not: "Healed," and "saw" on page 23's second screen are
// both GREEN yet stand apart.
std::vector<Run> runs_off_base(const VideoMemory& s, int base_fg, int base_bg) {
    std::vector<Run> runs{};
    for (int row = 1; row <= kRows; ++row) {
        // The background that counts as ordinary on this row. It stays the screen's base colour
        // unless the whole row turns out to be painted alike.
        int row_bg = base_bg;
        // Unlike the flag in bands(), this one is also true for a row wholly in the base colour;
        // setting row_bg then changes nothing.
        bool whole = true;
        for (int col = 2; whole && col <= kColumns; ++col)
            whole = background_at(s, col, row) == background_at(s, 1, row);
        // Inside a band the band's own colour becomes the ordinary one. Text there in the base
        // foreground is then no run, and the blanks around a coloured run are trimmed. Without
        // this, the yellow lists in the red boxes would take in the blanks at their ends wherever
        // those share the text's colours.
        if (whole) row_bg = background_at(s, 1, row);
        // Reads a character of the current row. It refers to the loop's row, so it is made anew
        // for each one.
        const auto ch = [&](int col) { return s.at(col, row).ch; };
        // The header has no step: the body moves on by one cell when it skips, or past the whole
        // run when it records one. Any new path through the body must advance col too, or the loop
        // will not end.
        for (int col = 1; col <= kColumns;) {
            // The runs are cut by comparing this whole attribute, so a change of foreground alone
            // or of background alone ends a run.
            const TextAttribute a = s.at(col, row).attr;
            // A run is only ever entered at a visible character. Blanks are skipped whatever their
            // colour, so a painted patch without any text gives no run; painted blanks before a
            // letter are picked up afterwards by the walk to the left.
            if (ch(col) == ' ' || (foreground_of(a) == base_fg && background_of(a) == row_bg)) {
                ++col;
                continue;
            }
            // Blanks belong to the run when they are in its colours; at its ends only
            // when its background is not the row's.
            const int run_bg = background_of(a);
            // True for text on a patch that does not fill its row, such as the red prompt. Only
            // then are the blanks at the ends something the student can see as part of the run.
            const bool own_background = run_bg != row_bg;
            // The scan has skipped any painted blanks before the first letter, so the loop below
            // goes back for them: for the red prompt from column 27 to 23. It cannot enter the run
            // before, because that run went on to the last cell of its own attribute or has a
            // different background.
            int first = col;
            while (own_background && first > 1 && s.at(first - 1, row).attr == a) --first;
            // The first loop below goes right as far as the attribute holds, up to the edge of the
            // screen. The second then drops trailing blanks when they would not show against the
            // row; it stops at col at the latest, since the character there is not a blank.
            int last = col;
            while (last < kColumns && s.at(last + 1, row).attr == a) ++last;
            while (!own_background && ch(last) == ' ') --last;
            // Screen columns count from 1 and string positions from 0, hence first - 1; the length
            // takes in both ends. The red prompt covers columns 23 to 53, so it is cut from
            // position 22 with length 31.
            runs.push_back({row, first,
                            s.row_text(row).substr(static_cast<std::size_t>(first - 1),
                                                   static_cast<std::size_t>(last - first + 1)),
                            foreground_of(a), run_bg});
            // Goes on behind the run. Blanks trimmed from its end are met again here, and the test
            // for blanks skips them.
            col = last + 1;
        }
    }
    return runs;
}

// Writes the text as a string literal for the table. Only the double quote is escaped, so a run
// that holds one can still be pasted between quotes.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    // Both branches build a std::string because the conditional operator needs one common type for
    // its two results.
    for (char c : text) out += c == '"' ? std::string("\\\"") : std::string(1, c);
    return out + "\"";
}

// What the screen shows, written as the table's entries, for a failure to print.
std::string as_table(const VideoMemory& s, int base_fg, int base_bg) {
    // Calls the same three functions as the test does, so the printed table shows exactly the
    // values that were compared.
    std::ostringstream out;
    out << "rows: {";
    // Each entry is followed by a comma, the last one too, which a braced list in C++ allows.
    for (const TextRow& r : text_rows(s)) out << "{" << r.row << ", " << r.column << "}, ";
    out << "}\nbands: {";
    // Takes only the background, since the foreground does not matter for a band.
    for (const Band& b : bands(s, base_bg))
        out << "{" << b.first << ", " << b.last << ", " << test::colour_name(b.colour) << "}, ";
    out << "}\nruns:\n";
    // One run to a line, as in the table: a green word on page 23 comes out as {12, 24, "jumps.",
    // GREEN}, with a comma after it.
    for (const Run& r : runs_off_base(s, base_fg, base_bg)) {
        out << "    {" << r.row << ", " << r.column << ", " << quoted(r.text) << ", "
            << test::colour_name(r.fg);
        // Follows the default in Run: a BLUE background is left out, and another colour is written
        // as the fifth value.
        if (r.bg != BLUE) out << ", " << test::colour_name(r.bg);
        out << "},\n";
    }
    return out.str();
}

// These ten routines must stand above kScreens, which takes its page values from them: objects at
// namespace scope in one file that are initialised at run time are set up in the order of their
// definitions.
const PageRoutine kPage23 = test::with_last_key(test::shown_keyed<verb::kVerbsDefinedPage>);
const PageRoutine kPage26 = test::with_last_key(test::shown_keyed<verb::kLinkingAndHelpingVerbsPage>);
const PageRoutine kPage31 = test::with_last_key(test::shown_keyed<adverb::kAdverbsDefinedPage>);
const PageRoutine kPage34 = test::with_last_key(test::shown_keyed<adverb::kFindingAdverbsPage>);
const PageRoutine kPage39 = test::with_last_key(test::shown_keyed<preposition::kPrepositionsDefinedPage>);
const PageRoutine kPage42 = test::with_last_key(test::shown_keyed<preposition::kPrepositionOrAdverbPage>);
const PageRoutine kPage47 = test::with_last_key(test::shown_keyed<conjunction::kConjunctionsDefinedPage>);
const PageRoutine kPage50 = test::with_last_key(test::shown_keyed<conjunction::kSubordinatingConjunctionsPage>);
const PageRoutine kPage55 = test::with_last_key(test::shown_keyed<interjection::kInterjectionsDefinedPage>);
const PageRoutine kPage57 = test::with_last_key(test::shown_keyed<interjection::kPunctuatingInterjectionsPage>);

// The prompts, as every page writes them.
const Run kNextScreenOnRed{24, 23, "    Type N for NEXT screen.    ", GREEN, RED};
// The prompt of a screen with one before it and one after it. It has no patch of its own, so its
// run starts at its first letter, and the column given here is also the one in the screen's
// TextRow for row 24.
Run next_or_previous(int column) {
    return {24, column, "Type N for NEXT screen, or type P for PREVIOUS screen.", GREEN};
}
// The prompt of a page's last screen, where the next step is another page. As above, the column
// must agree with the entry for row 24: {24, 6} goes with next_page(6).
Run next_page(int column) {
    return {24, column, "Type N for NEXT page;   P for PREVIOUS screen;   I for INDEX.", GREEN};
}

// One entry for each screen, with rows from top to bottom and runs from left to right within a
// row, because the lists are compared in order. The reach has one N for each screen to leave: ""
// is the first, "NN" the third. First screens end in the red prompt, middle ones in
// next_or_previous and last ones in next_page. A changed word may need an edit in two places, its
// run and the column of a run further along the row. On a failure the test prints the entry's
// lists in this form.
const ScreenCase kScreens[] = {
    {.what = "page 23 screen 1",
     .page = kPage23,
     .reach = "",
     .rows = {{3, 23}, {5, 32}, {7, 10}, {8, 10}, {9, 10}, {10, 10}, {12, 15}, {14, 10},
              {15, 10}, {16, 10}, {17, 10}, {19, 15}, {24, 27}},
     .runs = {{12, 24, "jumps.", GREEN},
              {12, 42, "laughs.", GREEN},
              {12, 65, "is", GREEN},
              {14, 64, "Jumps", GREEN},
              {15, 10, "laughs", GREEN},
              {15, 69, "Is", GREEN},
              {19, 19, "A", YELLOW},
              {19, 21, "verb", RED},
              {19, 26, "is a word that shows action or a state of being.", YELLOW},
              kNextScreenOnRed}},
    {.what = "page 23 screen 2",
     .page = kPage23,
     .reach = "N",
     .rows = {{3, 11}, {4, 11}, {6, 11}, {7, 11}, {8, 11}, {10, 11}, {11, 11}, {13, 11},
              {14, 11}, {16, 11}, {17, 11}, {18, 11}, {24, 11}},
     .runs = {{3, 26, "action verbs.", RED},
              {6, 11, "write       throw       carry       build       sing        eat", YELLOW},
              {7, 11, "climb       shout       swim        dig         bake        knock", YELLOW},
              {8, 11, "chase       sweep       paint       laugh       clap        drive", YELLOW},
              {13, 11, "think       believe     know        remember    learn", YELLOW},
              {14, 11, "forget      decide      imagine     understand  expect", YELLOW},
              {16, 22, "healed", GREEN},
              {16, 53, "saw", GREEN},
              {17, 11, "believed", GREEN},
              {18, 11, "Healed,", GREEN},
              {18, 19, "saw", GREEN},
              {18, 27, "believed", GREEN},
              next_or_previous(11)}},
    {.what = "page 23 screen 3",
     .page = kPage23,
     .reach = "NN",
     .rows = {{3, 11}, {4, 11}, {5, 11}, {6, 11}, {8, 16}, {9, 16}, {11, 11}, {12, 11},
              {14, 16}, {15, 16}, {16, 16}, {18, 11}, {19, 11}, {20, 11}, {24, 6}},
     .runs = {{6, 35, "is", GREEN},
              {6, 41, "was", GREEN},
              {8, 29, "counted", GREEN},
              {9, 47, "counted.", RED},
              {14, 35, "counts", GREEN},
              {15, 39, "counted", GREEN},
              {16, 38, "will count", GREEN},
              {19, 43, "will count.", GREEN},
              next_page(6)}},
    {.what = "page 26 screen 1",
     .page = kPage26,
     .reach = "",
     .rows = {{3, 11}, {4, 11}, {5, 11}, {6, 11}, {8, 16}, {9, 16}, {11, 16}, {12, 16},
              {14, 11}, {16, 16}, {18, 11}, {19, 11}, {20, 11}, {24, 27}},
     .runs = {{5, 48, "linking verbs.", RED},
              {8, 22, "was", GREEN},
              {9, 34, "was", RED},
              {9, 44, "Moses", RED},
              {9, 62, "shepherd.", RED},
              {11, 26, "is", GREEN},
              {12, 34, "is", RED},
              {12, 43, "bread", RED},
              {12, 66, "fresh.", RED},
              {14, 67, "be:", RED},
              {16, 16, "am     is     are     was     were     be     being     been", YELLOW},
              kNextScreenOnRed}},
    {.what = "page 26 screen 2",
     .page = kPage26,
     .reach = "N",
     .rows = {{2, 11}, {4, 16}, {5, 16}, {7, 16}, {9, 11}, {10, 11}, {11, 11}, {12, 11},
              {14, 16}, {15, 16}, {17, 16}, {18, 16}, {20, 16}, {21, 16}, {22, 16}, {24, 11}},
     .runs = {{4, 16, "become     seem     appear     look     feel     taste", YELLOW},
              {5, 16, "smell      sound    grow       remain   stay", YELLOW},
              {7, 29, "seem", GREEN},
              {7, 58, "became", GREEN},
              {10, 47, "am, is, are, was", GREEN},
              {10, 67, "were", GREEN},
              {14, 25, "tastes", GREEN},
              {14, 58, "is", GREEN},
              {15, 17, "Tastes", RED},
              {17, 21, "tastes", GREEN},
              {17, 54, "is", GREEN},
              {18, 17, "Tastes", RED},
              {20, 27, "grew", GREEN},
              {20, 60, "was", GREEN},
              {21, 27, "grew", GREEN},
              {21, 60, "was", GREEN},
              {22, 17, "Grew", RED},
              next_or_previous(11)}},
    {.what = "page 26 screen 3",
     .page = kPage26,
     .reach = "NN",
     .rows = {{3, 11}, {5, 16}, {7, 11}, {8, 11}, {9, 11}, {10, 11}, {12, 11}, {15, 21},
              {16, 21}, {17, 21}, {18, 21}, {21, 11}, {22, 11}, {24, 11}},
     .bands = {{14, 19, RED}},
     .runs = {{5, 21, "has built", GREEN},
              {7, 23, "has built.", GREEN},
              {8, 11, "verb phrase.", RED},
              {8, 63, "main verb;", RED},
              {9, 40, "helping verbs.", RED},
              {9, 59, "has built", GREEN},
              {10, 27, "has", RED},
              {10, 52, "built.", RED},
              {15, 21, "am, is, are, was, were, be, being, been,", YELLOW, RED},
              {16, 21, "has, have, had,   do, does, did,", YELLOW, RED},
              {17, 21, "can, could,   may, might, must,", YELLOW, RED},
              {18, 21, "shall, should,   will, would", YELLOW, RED},
              {22, 15, "will go.", GREEN},
              {22, 30, "has been working.", GREEN},
              {22, 54, "might have been sleeping.", GREEN},
              next_or_previous(11)}},
    {.what = "page 26 screen 4",
     .page = kPage26,
     .reach = "NNN",
     .rows = {{3, 11}, {5, 11}, {6, 15}, {7, 20}, {9, 11}, {10, 15}, {11, 20}, {13, 11},
              {14, 15}, {15, 15}, {16, 20}, {17, 20}, {18, 20}, {19, 20}, {20, 20}, {22, 11},
              {23, 11}, {24, 6}},
     .runs = {{7, 30, "did", GREEN},
              {7, 38, "hurt", GREEN},
              {7, 69, "did hurt", RED},
              {11, 20, "Did", GREEN},
              {11, 32, "feed", GREEN},
              {11, 69, "Did feed", RED},
              {16, 25, "has", GREEN},
              {16, 50, "Has", RED},
              {17, 25, "has fed", GREEN},
              {17, 50, "Has", RED},
              {18, 30, "has", GREEN},
              {18, 50, "Has", RED},
              {19, 26, "was", GREEN},
              {19, 50, "Was", RED},
              {20, 26, "was fishing.", GREEN},
              {20, 50, "Was", RED},
              {23, 27, "has eaten", GREEN},
              {23, 57, "has become", GREEN},
              next_page(6)}},
    {.what = "page 31 screen 1",
     .page = kPage31,
     .reach = "",
     .rows = {{3, 23}, {5, 31}, {7, 15}, {9, 11}, {10, 11}, {11, 11}, {13, 19}, {15, 19},
              {17, 11}, {18, 11}, {20, 15}, {21, 19}, {24, 27}},
     .runs = {{11, 11, "sang", GREEN},
              {13, 19, "sang", GREEN},
              {13, 26, "softly", GREEN},
              {13, 52, "sang", GREEN},
              {13, 59, "loudly", GREEN},
              {15, 19, "sang", GREEN},
              {15, 26, "later", GREEN},
              {15, 52, "sang", GREEN},
              {15, 59, "outside", GREEN},
              {17, 20, "sang", GREEN},
              {20, 19, "An", YELLOW},
              {20, 22, "adverb", RED},
              {20, 29, "is a word used to modify a verb, an adjective,", YELLOW},
              {21, 19, "or another adverb.", YELLOW},
              kNextScreenOnRed}},
    {.what = "page 31 screen 2",
     .page = kPage31,
     .reach = "N",
     .rows = {{3, 10}, {4, 10}, {6, 35}, {7, 40}, {8, 40}, {10, 34}, {11, 40}, {12, 40},
              {14, 33}, {15, 40}, {16, 40}, {18, 24}, {19, 40}, {20, 40}, {22, 10}, {24, 11}},
     .runs = {{3, 39, "How? When? Where?", RED},
              {3, 61, "To what", RED},
              {4, 10, "extent?", RED},
              {6, 35, "How?", RED},
              {6, 40, "walked", YELLOW},
              {6, 47, "slowly", GREEN},
              {7, 40, "worked", YELLOW},
              {7, 47, "hard", GREEN},
              {8, 40, "sang", YELLOW},
              {8, 45, "well", GREEN},
              {10, 34, "When?", RED},
              {10, 40, "arrived", YELLOW},
              {10, 48, "late", GREEN},
              {11, 40, "will leave", YELLOW},
              {11, 51, "soon", GREEN},
              {12, 40, "always", GREEN},
              {12, 47, "prays", YELLOW},
              {14, 33, "Where?", RED},
              {14, 40, "played", YELLOW},
              {14, 47, "outside", GREEN},
              {15, 40, "stay", YELLOW},
              {15, 45, "here", GREEN},
              {16, 40, "looked", YELLOW},
              {16, 47, "everywhere", GREEN},
              {18, 24, "To what extent?", RED},
              {18, 40, "very", GREEN},
              {18, 45, "tall", YELLOW},
              {19, 40, "too", GREEN},
              {19, 44, "hot", YELLOW},
              {20, 40, "almost", GREEN},
              {20, 47, "empty", YELLOW},
              next_or_previous(11)}},
    {.what = "page 31 screen 3",
     .page = kPage31,
     .reach = "NN",
     .rows = {{3, 10}, {4, 10}, {6, 16}, {7, 16}, {9, 10}, {11, 16}, {12, 16}, {13, 16},
              {15, 10}, {16, 10}, {18, 10}, {19, 10}, {20, 10}, {24, 6}},
     .runs = {{4, 10, "adjective:", RED},
              {6, 29, "very", GREEN},
              {7, 28, "very", RED},
              {7, 56, "small.", RED},
              {9, 29, "another adverb:", RED},
              {11, 35, "quite", GREEN},
              {12, 28, "quite", RED},
              {12, 54, "slowly", RED},
              {12, 66, "slowly", RED},
              {13, 34, "crawled.", RED},
              {15, 26, "very, too, so, quite, rather", GREEN},
              {15, 59, "almost", GREEN},
              {18, 10, "NOTE:", RED},
              {18, 26, "not", GREEN},
              {18, 66, "not", GREEN},
              {19, 25, "not", GREEN},
              {20, 35, "n't", GREEN},
              {20, 50, "n't", GREEN},
              next_page(6)}},
    {.what = "page 34 screen 1",
     .page = kPage34,
     .reach = "",
     .rows = {{3, 10}, {5, 10}, {7, 15}, {8, 15}, {10, 10}, {11, 10}, {12, 10}, {14, 15},
              {16, 10}, {18, 10}, {19, 10}, {20, 10}, {24, 27}},
     .runs = {{5, 42, "-ly", RED},
              {7, 28, "quietly", GREEN},
              {7, 59, "gladly", GREEN},
              {8, 27, "softly", GREEN},
              {8, 62, "carefully", GREEN},
              {10, 16, "-ly", RED},
              {11, 69, "-ly", RED},
              {14, 17, "friendly", GREEN},
              {14, 41, "lovely", GREEN},
              {14, 64, "holy", GREEN},
              {16, 37, "-ly", RED},
              {16, 53, "lily, family, jelly.", GREEN},
              kNextScreenOnRed}},
    {.what = "page 34 screen 2",
     .page = kPage34,
     .reach = "N",
     .rows = {{3, 10}, {5, 10}, {6, 10}, {9, 17}, {10, 17}, {11, 17}, {14, 10}, {16, 16},
              {17, 16}, {18, 16}, {19, 16}, {21, 10}, {22, 10}, {24, 6}},
     .bands = {{8, 12, RED}},
     .runs = {{5, 37, "-ly", RED},
              {9, 17, "not, very, too, so, quite, almost, rather, now, then,", YELLOW, RED},
              {10, 17, "soon, often, always, never, again, here, there, away,", YELLOW, RED},
              {11, 17, "everywhere, well, fast, hard", YELLOW, RED},
              {16, 20, "fast", GREEN},
              {17, 17, "Fast", RED},
              {17, 40, "runner,", RED},
              {18, 31, "fast", GREEN},
              {19, 17, "Fast", RED},
              {19, 40, "ran,", RED},
              {21, 20, "hard, early, late", GREEN},
              {21, 42, "daily", GREEN},
              {22, 56, "so", GREEN},
              next_page(6)}},
    {.what = "page 39 screen 1",
     .page = kPage39,
     .reach = "",
     .rows = {{3, 23}, {5, 30}, {7, 10}, {8, 10}, {10, 19}, {11, 19}, {12, 19}, {14, 10},
              {15, 10}, {16, 10}, {17, 10}, {19, 15}, {20, 19}, {24, 27}},
     .runs = {{10, 34, "under", GREEN},
              {11, 34, "beside", GREEN},
              {12, 34, "behind", GREEN},
              {17, 42, "preposition.", RED},
              {19, 19, "A", YELLOW},
              {19, 21, "preposition", RED},
              {19, 33, "is a word that shows how a noun or pronoun", YELLOW},
              {20, 19, "relates to another word in the sentence.", YELLOW},
              kNextScreenOnRed}},
    {.what = "page 39 screen 2",
     .page = kPage39,
     .reach = "N",
     .rows = {{3, 10}, {4, 10}, {5, 10}, {6, 10}, {8, 15}, {9, 15}, {10, 15}, {12, 10},
              {13, 10}, {14, 10}, {16, 15}, {18, 10}, {19, 15}, {21, 10}, {22, 10}, {23, 10}, {24, 11}},
     .runs = {{3, 44, "object of the preposition", RED},
              {8, 28, "on", GREEN},
              {8, 35, "water", YELLOW},
              {9, 32, "toward", GREEN},
              {9, 39, "him", YELLOW},
              {10, 35, "in", GREEN},
              {10, 49, "field", YELLOW},
              {13, 26, "prepositional phrase.", RED},
              {16, 15, "on", GREEN},
              {16, 22, "water", YELLOW},
              {16, 37, "toward", GREEN},
              {16, 44, "him", YELLOW},
              {16, 57, "in", GREEN},
              {16, 71, "field", YELLOW},
              {19, 15, "After", GREEN},
              {19, 21, "lunch", YELLOW},
              {19, 38, "to", GREEN},
              {19, 45, "park", YELLOW},
              {21, 10, "NOTE:", RED},
              {23, 20, "for", GREEN},
              {23, 24, "her", YELLOW},
              {23, 29, "with", GREEN},
              {23, 34, "it", YELLOW},
              {23, 38, "between", GREEN},
              {23, 46, "you", YELLOW},
              {23, 54, "me", YELLOW},
              next_or_previous(11)}},
    {.what = "page 39 screen 3",
     .page = kPage39,
     .reach = "NN",
     .rows = {{3, 11}, {4, 11}, {7, 13}, {8, 13}, {9, 13}, {10, 13}, {11, 13}, {12, 13},
              {16, 11}, {17, 11}, {18, 11}, {19, 11}, {24, 6}},
     .bands = {{6, 14, RED}},
     .runs = {{7, 13, "about, above, across, after, against, along, among, around,", YELLOW, RED},
              {8, 13, "at, before, behind, below, beneath, beside, between, beyond,", YELLOW, RED},
              {9, 13, "by, down, during, except, for, from, in, inside, into, like,", YELLOW, RED},
              {10, 13, "near, of, off, on, onto, out, outside, over, past, since,", YELLOW, RED},
              {11, 13, "through, throughout, to, toward, under, underneath, until,", YELLOW, RED},
              {12, 13, "up, upon, with, within, without", YELLOW, RED},
              {16, 11, "NOTE:", RED},
              {18, 15, "before", GREEN},
              {18, 31, "before", GREEN},
              {18, 38, "breakfast", YELLOW},
              next_page(6)}},
    {.what = "page 42 screen 1",
     .page = kPage42,
     .reach = "",
     .rows = {{3, 10}, {5, 10}, {6, 10}, {7, 10}, {9, 11}, {11, 11}, {12, 11}, {13, 11},
              {14, 11}, {16, 10}, {17, 10}, {18, 10}, {19, 10}, {21, 10}, {22, 10}, {24, 27}},
     .runs = {{11, 19, "inside", GREEN},
              {11, 30, "house", YELLOW},
              {11, 57, "inside", GREEN},
              {12, 23, "around", GREEN},
              {12, 34, "barn", YELLOW},
              {12, 61, "around", GREEN},
              {13, 27, "up", GREEN},
              {13, 34, "tree", YELLOW},
              {13, 63, "up", GREEN},
              {14, 26, "past", GREEN},
              {14, 35, "church", YELLOW},
              {14, 64, "past", GREEN},
              {19, 19, "adverb.", RED},
              kNextScreenOnRed}},
    {.what = "page 42 screen 2",
     .page = kPage42,
     .reach = "N",
     .rows = {{3, 10}, {5, 10}, {6, 10}, {8, 15}, {10, 10}, {11, 10}, {12, 10}, {14, 15},
              {16, 10}, {17, 10}, {18, 10}, {24, 6}},
     .runs = {{5, 20, "to", GREEN},
              {8, 25, "to", GREEN},
              {8, 28, "church", YELLOW},
              {8, 59, "to", GREEN},
              {8, 62, "her", YELLOW},
              {10, 41, "to", GREEN},
              {11, 16, "to", GREEN},
              {12, 13, "infinitive,", RED},
              {14, 23, "to", GREEN},
              {14, 26, "church", YELLOW},
              {16, 21, "to", GREEN},
              {16, 41, "church", YELLOW},
              next_page(6)}},
    {.what = "page 47 screen 1",
     .page = kPage47,
     .reach = "",
     .rows = {{3, 23}, {5, 29}, {7, 10}, {8, 10}, {9, 10}, {10, 10}, {12, 15}, {13, 15},
              {14, 15}, {15, 15}, {17, 15}, {19, 10}, {20, 10}, {21, 10}, {24, 27}},
     .runs = {{12, 20, "and", GREEN},
              {12, 57, "two nouns", YELLOW},
              {13, 35, "or", GREEN},
              {13, 57, "two nouns", YELLOW},
              {14, 34, "but", GREEN},
              {14, 57, "two adjectives", YELLOW},
              {15, 28, "and", GREEN},
              {15, 57, "two sentences", YELLOW},
              {17, 19, "A", YELLOW},
              {17, 21, "conjunction", RED},
              {17, 33, "is a word that joins words or groups of words.", YELLOW},
              kNextScreenOnRed}},
    {.what = "page 47 screen 2",
     .page = kPage47,
     .reach = "N",
     .rows = {{3, 10}, {4, 10}, {5, 10}, {6, 10}, {9, 21}, {12, 10}, {13, 10}, {15, 15},
              {16, 15}, {17, 15}, {18, 15}, {19, 15}, {20, 15}, {21, 15}, {24, 11}},
     .bands = {{8, 10, RED}},
     .runs = {{5, 39, "coordinating conjunctions.", RED},
              {9, 21, "and     but     or     nor     for     so     yet", YELLOW, RED},
              {15, 35, "and", GREEN},
              {16, 47, "but", GREEN},
              {17, 34, "or", GREEN},
              {18, 32, "nor", GREEN},
              {19, 25, "for", GREEN},
              {20, 33, "so", GREEN},
              {21, 34, "yet", GREEN},
              next_or_previous(11)}},
    {.what = "page 47 screen 3",
     .page = kPage47,
     .reach = "NN",
     .rows = {{3, 10}, {4, 10}, {7, 21}, {8, 21}, {9, 21}, {12, 10}, {13, 10}, {15, 15},
              {16, 15}, {17, 15}, {18, 15}, {19, 15}, {24, 6}},
     .bands = {{6, 10, RED}},
     .runs = {{4, 10, "correlative conjunctions.", RED},
              {7, 21, "either ... or              neither ... nor", YELLOW, RED},
              {8, 21, "both ... and               not only ... but also", YELLOW, RED},
              {9, 21, "whether ... or", YELLOW, RED},
              {15, 15, "Either", GREEN},
              {15, 28, "or", GREEN},
              {16, 15, "Neither", GREEN},
              {16, 32, "nor", GREEN},
              {17, 15, "Both", GREEN},
              {17, 34, "and", GREEN},
              {18, 27, "not only", GREEN},
              {18, 42, "but also", GREEN},
              {19, 31, "whether", GREEN},
              {19, 48, "or", GREEN},
              next_page(6)}},
    {.what = "page 50 screen 1",
     .page = kPage50,
     .reach = "",
     .rows = {{3, 25}, {5, 10}, {6, 10}, {8, 15}, {9, 15}, {11, 10}, {12, 10}, {14, 15},
              {16, 10}, {17, 10}, {18, 10}, {20, 14}, {21, 14}, {22, 14}, {24, 27}},
     .bands = {{19, 23, RED}},
     .runs = {{5, 12, "clause", RED},
              {8, 15, "The game ended.", YELLOW},
              {9, 15, "when the bell rang", YELLOW},
              {11, 24, "when", GREEN},
              {14, 30, "when", GREEN},
              {17, 43, "subordinating conjunction.", RED},
              {20, 14, "after       because     since       though      when", YELLOW, RED},
              {21, 14, "although    before      so that     unless      whenever", YELLOW, RED},
              {22, 14, "as          if          than        until       while", YELLOW, RED},
              kNextScreenOnRed}},
    {.what = "page 50 screen 2",
     .page = kPage50,
     .reach = "N",
     .rows = {{3, 10}, {4, 10}, {5, 10}, {7, 15}, {8, 15}, {10, 10}, {12, 15}, {13, 15},
              {14, 15}, {15, 15}, {16, 15}, {17, 15}, {19, 10}, {21, 10}, {22, 15}, {24, 11}},
     .runs = {{7, 32, "because", GREEN},
              {8, 15, "Because", GREEN},
              {12, 15, "Although", GREEN},
              {13, 35, "when", GREEN},
              {14, 40, "so that", GREEN},
              {15, 15, "If", GREEN},
              {16, 35, "while", GREEN},
              {17, 25, "until", GREEN},
              {19, 22, "so that", GREEN},
              {21, 35, "you", GREEN},
              {22, 15, "(You)", GREEN},
              {22, 46, "(You)", GREEN},
              next_or_previous(11)}},
    {.what = "page 50 screen 3",
     .page = kPage50,
     .reach = "NN",
     .rows = {{3, 25}, {5, 10}, {7, 10}, {8, 10}, {9, 10}, {10, 10}, {12, 15},
              {13, 15}, {14, 15}, {16, 10}, {18, 15}, {19, 15}, {20, 15}, {22, 10}, {24, 6}},
     .runs = {{7, 10, "After, before, since", GREEN},
              {7, 35, "until", GREEN},
              {7, 45, "prepositions", RED},
              {8, 47, "conjunctions", RED},
              {10, 25, "after", GREEN},
              {10, 32, "before", GREEN},
              {10, 43, "since", GREEN},
              {10, 56, "adverbs", RED},
              {12, 25, "after", GREEN},
              {12, 54, "preposition", YELLOW},
              {13, 25, "after", GREEN},
              {13, 54, "conjunction", YELLOW},
              {14, 35, "before", GREEN},
              {14, 54, "adverb", YELLOW},
              {16, 20, "for", GREEN},
              {16, 25, "so", GREEN},
              {16, 32, "yet", GREEN},
              {18, 28, "for", GREEN},
              {18, 54, "preposition", YELLOW},
              {19, 21, "so", GREEN},
              {19, 54, "adverb", YELLOW},
              {20, 36, "yet", GREEN},
              {20, 54, "adverb", YELLOW},
              {22, 10, "NOTE:", RED},
              {22, 21, "When", GREEN},
              {22, 51, "when", GREEN},
              next_page(6)}},
    {.what = "page 55 screen 1",
     .page = kPage55,
     .reach = "",
     .rows = {{3, 23}, {5, 29}, {7, 10}, {8, 10}, {9, 10}, {10, 10}, {12, 15}, {13, 15},
              {14, 15}, {15, 15}, {17, 15}, {19, 10}, {20, 10}, {21, 10}, {24, 27}},
     .runs = {{12, 15, "Wow!", GREEN},
              {13, 15, "Ouch!", GREEN},
              {14, 15, "Hooray!", GREEN},
              {15, 15, "Oh,", GREEN},
              {17, 19, "An", YELLOW},
              {17, 22, "interjection", RED},
              {17, 35, "is a word that shows feeling or surprise.", YELLOW},
              kNextScreenOnRed}},
    {.what = "page 55 screen 2",
     .page = kPage55,
     .reach = "N",
     .rows = {{3, 10}, {6, 17}, {7, 17}, {8, 17}, {11, 10}, {12, 10}, {14, 15}, {15, 15},
              {16, 15}, {18, 10}, {19, 10}, {20, 10}, {24, 6}},
     .bands = {{5, 9, RED}},
     .runs = {{6, 17, "ah        aha       alas      bravo     hey       hooray", YELLOW, RED},
              {7, 17, "oh        oops      ouch      phew      ugh       whew", YELLOW, RED},
              {8, 17, "wow       yikes     hosanna   hallelujah", YELLOW, RED},
              {14, 15, "Well,", GREEN},
              {14, 53, "usually an adverb", YELLOW},
              {15, 15, "Goodness!", GREEN},
              {15, 53, "usually a noun", YELLOW},
              {16, 15, "My,", GREEN},
              {16, 53, "usually a pronoun", YELLOW},
              {19, 49, "well", GREEN},
              {19, 65, "well", GREEN},
              next_page(6)}},
    {.what = "page 57 screen 1",
     .page = kPage57,
     .reach = "",
     .rows = {{3, 25}, {5, 10}, {6, 10}, {7, 10}, {9, 15}, {10, 15}, {11, 15}, {13, 10},
              {14, 10}, {15, 10}, {17, 15}, {18, 15}, {19, 15}, {21, 10}, {24, 27}},
     .runs = {{6, 10, "exclamation point", RED},
              {9, 15, "Hooray!", GREEN},
              {10, 15, "Ouch!", GREEN},
              {11, 15, "Wow!", GREEN},
              {14, 10, "comma.", RED},
              {17, 15, "Oh,", GREEN},
              {18, 15, "Well,", GREEN},
              {19, 15, "Ah,", GREEN},
              {21, 63, "Whew!", GREEN},
              kNextScreenOnRed}},
    {.what = "page 57 screen 2",
     .page = kPage57,
     .reach = "N",
     .rows = {{3, 25}, {5, 10}, {6, 10}, {7, 10}, {8, 10}, {10, 10}, {11, 10}, {13, 10},
              {15, 15}, {16, 36}, {18, 15}, {19, 36}, {24, 6}},
     .runs = {{6, 31, "Hosanna!", GREEN},
              {7, 10, "hallelujah", GREEN},
              {15, 36, "Wow!", GREEN},
              {16, 36, "exclamation point, then a capital", YELLOW},
              {18, 36, "Oh,", GREEN},
              {19, 36, "comma, then the sentence goes on", YELLOW},
              next_page(6)}},
};

// Takes each entry of the table through the same steps: reach the screen, read its three lists
// back and compare them with the expected ones. One failing screen does not stop the others.
TEST(Chapter2Pages, EachScreenShowsItsRowsBandsAndColouredRuns) {
    for (const ScreenCase& c : kScreens) {
        // Adds the screen's name to each failure reported before the end of this turn of the loop,
        // since the line number alone is the same for every entry.
        SCOPED_TRACE(c.what);
        // The page is run again for each entry, with the keys for that screen, so an entry does
        // not depend on the one before it and the table can be reordered.
        const VideoMemory s = screen_after(c.page, keys_of(c.reach));
        // The lists must agree in length, order and value. The comparison stops at the first list
        // that differs, which loses nothing, because the message below prints all three.
        const bool same = text_rows(s) == c.rows && bands(s, c.base_bg) == c.bands &&
                          runs_off_base(s, c.base_fg, c.base_bg) == c.runs;
        // Uses EXPECT, so the loop carries on after a failure. The text after << is built only
        // when the check fails; it gives the lists as they are now, followed by the dump.
        EXPECT_TRUE(same) << "the screen shows\n" << as_table(s, c.base_fg, c.base_bg) << test::dump(s);
        // A check of its own, made even when the lists above already differ.
        EXPECT_TRUE(test::nothing_wrapped(s));
    }
}

// Every list of three or more parts of speech takes the serial comma, as the first
// chapter's own lists do ("Noun, Pronoun, and Adjective"): the teaching pages, the
// review pages and the directions of the reviews, each row as the student reads it.
TEST(Chapter2Texts, ListsOfThePartsOfSpeechTakeTheSerialComma) {
    // One row of one screen and the exact text it must hold.
    struct RowCase {
        const char* what;
        // Holds a page or an exercise: test::shown and test::running both give something that can
        // be stored here, so one loop serves the two kinds.
        PageRoutine screen;
        // Empty for the first screen, which for the exercises here is the one with their
        // directions.
        const char* reach;
        // Counts from 1, as in the tables above.
        int row;
        // The row from column 1, so the indent is part of it, but without blanks at the end. On
        // page 31, row 20 has 14 blanks before "2b.", which puts the text in column 15, as the
        // {20, 15} of the table above says.
        const char* text;
    };
    // A list that runs over two rows may need an entry for each, as Review D has for rows 6 and 7.
    // The text is fixed up to the last character, so rewrapping a paragraph means editing its rows
    // here as well.
    const RowCase cases[] = {
        {"page 31", kPage31, "", 20,
         "              2b. An adverb is a word used to modify a verb, an adjective,"},
        {"page 34", kPage34, "", 19,
         "         it modifies a verb, an adjective, or an adverb, it is an adverb.  If"},
        {"page 37", test::shown<adverb::kAdverbReviewPage>, "", 16,
         "         An adverb modifies a verb, an adjective, or another adverb."},
        {"page 47", kPage47, "N", 4,
         "         job in a sentence: two nouns, two verbs, two adjectives, or two"},
        {"page 60", test::shown<interjection::kInterjectionReviewPage>, "", 23,
         "         adverb, preposition, conjunction, and interjection."},
        {"Review D", test::running(&verb::kReviewD), "", 6,
         "     Each numbered yellow word is a noun, a pronoun, an adjective, or a verb."},
        {"Review D", test::running(&verb::kReviewD), "", 7,
         "     Beside its number below the paragraph, type noun, pronoun, adjective,"},
        {"Review E", test::running(&adverb::kReviewE), "", 7,
         "     pronoun, adjective, verb, or adverb.  Type it beside the word's"},
        {"Review F", test::running(&preposition::kReviewF), "", 7,
         "     adjective, verb, adverb, or preposition.  Type it beside the word's"},
        {"Review G", test::running(&conjunction::kReviewG), "", 7,
         "     noun, pronoun, adjective, verb, adverb, preposition, or conjunction,"},
        {"Review H", test::running(&interjection::kReviewH), "", 7,
         "     noun, pronoun, adjective, verb, adverb, preposition, conjunction, or"},
        {"Review H", test::running(&interjection::kReviewH), "", 8,
         "     interjection, beside its number below the paragraph.  Then press Enter."},
    };
    // Runs the screen anew for each entry, also where two of them look at the same one.
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.what);
        const VideoMemory s = screen_after(c.screen, keys_of(c.reach));
        // trimmed_row gives a string object, so this compares the characters with the literal and
        // not two addresses.
        EXPECT_EQ(trimmed_row(s, c.row), c.text) << test::dump(s);
    }
}

// The review pages, row by row: a statement row that reached column 80 would push the
// rows after it one down, and the last of them under the lesson's prompt on row 24.
TEST(Chapter2Pages, ReviewPagesWriteExactlyTheirRows) {
    // Here only row numbers are kept, because the point is where the text lands. On page 37 the
    // statements are parted by two newlines and so fall on rows 8, 10, 12, 14, 16, 18 and 20; the
    // last of them goes on after a single newline, which gives row 21. One wrap near the top would
    // raise the numbers after it by one.
    const struct {
        const char* what;
        // A plain function pointer is enough, since these pages are shown without keys or any
        // other state to carry along.
        void (*page)(Console&);
        // The rows that hold text, from top to bottom; a row not named here must be blank.
        std::vector<int> rows;
    } pages[] = {
        {"page 29", test::shown<verb::kVerbReviewPage>, {2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 19, 21, 22}},
        {"page 37", test::shown<adverb::kAdverbReviewPage>, {2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 21}},
        {"page 45", test::shown<preposition::kPrepositionReviewPage>, {2, 3, 4, 5, 6, 8, 10, 12, 13, 15, 16, 18, 19}},
        {"page 53", test::shown<conjunction::kConjunctionReviewPage>,
         {2, 3, 4, 5, 6, 8, 10, 11, 13, 14, 16, 17, 18, 19, 21, 22, 23}},
        {"page 60", test::shown<interjection::kInterjectionReviewPage>,
         {2, 3, 4, 5, 6, 8, 10, 12, 13, 14, 16, 17, 19, 20, 22, 23}},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.what);
        // No keys are passed: each review page is looked at as it first appears.
        const VideoMemory s = screen_after(p.page, {});
        // The test:: is needed: this helper gives bare row numbers, while the text_rows of this
        // file gives a column with each row and could not be compared with the list.
        EXPECT_EQ(test::text_rows(s), p.rows) << test::dump(s);
        // None of the lists names row 24, so this repeats part of the check above, but its failure
        // says outright that the page has written on the row kept for the prompt.
        EXPECT_TRUE(trimmed_row(s, 24).empty());
    }
}

// Review H's closing cry is said today, not in the story: it stands as a paragraph of
// its own, indented as the story's first row, under the story's last.
TEST(Chapter2Texts, ReviewHsClosingCryStartsAParagraphOfItsOwn) {
    // One N leaves the directions, which the empty reach shows, for the screen with the story.
    const VideoMemory s = screen_after(test::running(&interjection::kReviewH), keys_of("N"));
    // The opening words of the story, whose place gives the indent that a paragraph has to have.
    const auto story = test::find_text(s, "Early on Sunday");
    // The closing words of the story, used for their row only.
    const auto end = test::find_text(s, "doubt turned to joy.");
    // The cry is searched for with its numbers, as it stands on the screen, so renumbering the
    // words of this exercise means a change here.
    const auto cry = test::find_text(s, "Today we can say, \"18.Oh, 19.he is alive!  20.Hallelujah!\"");
    // ASSERT and not EXPECT, because the lines below read through all three results; if one text
    // is not found, the test has to stop here.
    ASSERT_TRUE(story && end && cry) << test::dump(s);
    // In these results first is the column and second the row, the reverse of TextRow.
    EXPECT_EQ(story->first, 11);
    // Measured against the story and not against 11 again, so the two paragraphs are held to the
    // same indent.
    EXPECT_EQ(cry->first, story->first);
    // Exactly one row further down: the cry may neither run on in the story's last row nor have a
    // blank row before it.
    EXPECT_EQ(cry->second, end->second + 1);
}

// The rules as they are stated, row by row: each holds where a careful student would
// test it ("Ruth has." has a helping verb; a command has a subject; "Hooray!" shouted
// the children).
TEST(Chapter2Texts, RulesHoldForTheCasesThatTestThem) {
    // The same shape as the struct in the serial comma test; each is local to its own test, so one
    // can change without the other.
    struct RowCase {
        const char* what;
        PageRoutine screen;
        const char* reach;
        int row;
        // Given with its indent and without blanks at the end, so a row that moves sideways fails
        // as surely as a reworded one.
        const char* text;
    };
    // A rule that fills several rows has an entry for each, and they only make sense together: on
    // page 26, rows 13, 14 and 15 are one sentence after another. Their indents of 10, 14 and 14
    // blanks agree with the columns 11, 15 and 15 in the table of screens, so moving this text
    // means changing both places.
    const RowCase cases[] = {
        {"page 23 screen 3", kPage23, "NN", 11,
         "          Here is a second test: most verbs change their form to show time."},
        {"page 23 screen 3", kPage23, "NN", 12,
         "          Put \"today,\" \"yesterday\" or \"tomorrow\" in front of the sentence:"},
        {"page 26 screen 4", kPage26, "NNN", 13,
         "          3.  Has, have, had, do, does, did and forms of \"be\" can be helping"},
        {"page 26 screen 4", kPage26, "NNN", 14,
         "              verbs or main verbs.  When one of them is the only verb and no"},
        {"page 26 screen 4", kPage26, "NNN", 15, "              verb is left out after it, it is the main verb."},
        {"page 50 screen 1", kPage50, "", 5,
         "         A clause is a group of words with a subject (the noun or pronoun"},
        {"page 50 screen 1", kPage50, "", 6,
         "         it is about) and a verb.  Some clauses can stand alone; some cannot:"},
        {"page 50 screen 2", kPage50, "N", 21,
         "         In a command the subject you is understood, though it is not written:"},
        {"page 50 screen 2", kPage50, "N", 22,
         "              (You) ask your teacher.        (You) wait here until I come back."},
        {"page 53", test::shown<conjunction::kConjunctionReviewPage>, "", 13,
         "         Correlative conjunctions come in pairs: either ... or,"},
        {"page 53", test::shown<conjunction::kConjunctionReviewPage>, "", 14,
         "         neither ... nor, both ... and, not only ... but also, whether ... or."},
        {"page 53", test::shown<conjunction::kConjunctionReviewPage>, "", 16,
         "         A clause is a group of words with a subject (the noun or pronoun it"},
        {"page 53", test::shown<conjunction::kConjunctionReviewPage>, "", 17,
         "         is about) and a verb.  In a command the subject \"you\" is understood."},
        {"page 57 screen 1", kPage57, "", 6,
         "         exclamation point (!).  Usually the next word begins a new sentence"},
        {"page 57 screen 1", kPage57, "", 7, "         and starts with a capital letter:"},
        {"page 60", test::shown<interjection::kInterjectionReviewPage>, "", 13,
         "         exclamation point; the next word usually starts with a capital letter:"},
    };
    // A failure in one row does not end the loop, so a rule that has been rewrapped shows all of
    // its changed rows in one go.
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts the page from its beginning and presses the keys of the entry: "NNN" leads to
        // page 26's fourth screen.
        const VideoMemory s = screen_after(c.screen, keys_of(c.reach));
        // Compares the full row, not a part of it, so words added before or after the rule on the
        // same row fail too.
        EXPECT_EQ(trimmed_row(s, c.row), c.text) << test::dump(s);
    }
}

}  // namespace
}  // namespace zeb
