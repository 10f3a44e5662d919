/*
 * Runs the lesson shell against a FakeSystem, with a scripted keyboard, in-memory screen, loader
 * and clock, and checks what the student would see. Four parts follow one another: the drawn table
 * of contents, the chains that N follows from entry to entry, the ways out of a lesson, and a few
 * single tests for the title, the footnotes and spoken prompts. The parameterized parts take their
 * cases from tables that spell out the expected texts, colours and keys. A lesson keeps asking for
 * keys, so tests end it by exception: ScriptExhausted when the typed keys run out, ProgramStarted
 * or ProgramExited when it is left. The chain tests swap the pages for fakes that log into the
 * shared `runs`, which a new FakedLesson empties.
 */
#include "lessons/shell.hpp"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "lessons/adjective/entries.hpp"
#include "lessons/conjunction/entries.hpp"
#include "lessons/exercise_screens.hpp"
#include "lessons/interjection/entries.hpp"
#include "lessons/noun/entries.hpp"
#include "lessons/preposition/entries.hpp"
#include "lessons/pronoun/entries.hpp"
#include "lessons/text.hpp"
#include "lessons/verb/entries.hpp"
#include "screen/helpers.hpp"
#include "tests/support/fake_platform.hpp"
#include "tests/support/screen_assert.hpp"

namespace zeb {
namespace {

using test::FakeSystem;
using test::has_text;
using test::is_blank;

// Each case is named in test names and failure reports by its `name`.
template <typename Case>
std::string case_name(const ::testing::TestParamInfo<Case>& p) {
    // GoogleTest appends this to the test's name, so a case's name has to be unique within its
    // table and hold nothing but letters, digits and underscores.
    return p.param.name;
}

// --- The table of contents as the student sees it -------------------------------

struct TableCase {
    // The length of `texts` sets much of what is expected: the last letter, the last row and the
    // first key that must be refused. Noun has 14 texts from row 6, so its letters run A to N and
    // its rows 6 to 19.
    const char* name;
    const LessonContents* lesson;
    int background;
    int title_column, title_row;
    int first_row;
    // When false, letter and text are one RED string that starts with 23 blanks, which puts the
    // letter at column 24 and the text at column 29.
    bool letters_apart;  // letters WHITE at column 22, texts YELLOW from 28
    int prompt_column;
    std::vector<std::string> texts;  // entries A, B, ... in order
};

// The wording and spacing differ between lessons on purpose of the comparison: "MENU     -  Return
// to MAIN MENU" stands in one table and plain "MAIN MENU" in the others, and "Page A-10 - " has
// one blank after its dash. Evening them out here would make the tests fail.
const std::vector<TableCase> kTables = {
    {"Noun", &kNounContents, LIGHTGRAY, 29, 3, 6, false, 24,
     {"Page 1   -  Nouns defined", "Page 2   -  Exercise #1", "Page 3   -  Exercise #2",
      "Page 4   -  Proper nouns defined", "Page 5   -  Exercise #3", "Page 6   -  Exercise #4",
      "Page 7   -  Review of nouns", "Page 8   -  Review Exercise A", "FOOTNOTES",
      "MENU     -  Return to MAIN MENU", "EXIT     -  Return to DOS",
      "Page A-1 -  Extra Exercise #1", "Page A-2 -  Extra Exercise #2",
      "Page A-3 -  Extra Exercise #3"}},
    {"Pronoun", &kPronounContents, RED, 28, 4, 7, true, 22,
     {"Page  9  -  Pronouns defined", "Page 10  -  Exercise #5", "Page 11  -  Exercise #6",
      "Page 12  -  Exercise #7", "Page 13  -  Exercise #8",
      "Page 14  -  Review nouns and pronouns", "Page 15  -  Review Exercise B", "FOOTNOTES",
      "MAIN MENU", "EXIT     -  Return to DOS", "Page A-4 -  Extra Exercise #4",
      "Page A-5 -  Extra Exercise #5", "Page A-6 -  Extra Exercise #6"}},
    {"Adjective", &kAdjectiveContents, RED, 28, 4, 6, true, 22,
     {"Page 16  -  Adjectives defined", "Page 17  -  Exercise #9", "Page 18  -  Exercise #10",
      "Page 19  -  Exercise #11", "Page 20  -  Exercise #12",
      "Page 21  -  Review parts of speech", "Page 22  -  Review Exercise C", "FOOTNOTES",
      "MAIN MENU", "EXIT     -  Return to DOS", "Page A-7 -  Extra Exercise #7",
      "Page A-8 -  Extra Exercise #8", "Page A-9 -  Extra Exercise #9"}},
    {"Verb", &kVerbContents, RED, 28, 4, 6, true, 22,
     {"Page 23  -  Verbs defined", "Page 24  -  Exercise #13", "Page 25  -  Exercise #14",
      "Page 26  -  Linking and helping verbs", "Page 27  -  Exercise #15",
      "Page 28  -  Exercise #16", "Page 29  -  Review of verbs", "Page 30  -  Review Exercise D",
      "FOOTNOTES", "MAIN MENU", "EXIT     -  Return to DOS", "Page A-10 - Extra Exercise #10"}},
    {"Conjunction", &kConjunctionContents, RED, 28, 4, 6, true, 22,
     {"Page 47  -  Conjunctions defined", "Page 48  -  Exercise #25", "Page 49  -  Exercise #26",
      "Page 50  -  Subordinating conjunctions", "Page 51  -  Exercise #27",
      "Page 52  -  Exercise #28", "Page 53  -  Review of conjunctions",
      "Page 54  -  Review Exercise G", "FOOTNOTES", "MAIN MENU", "EXIT     -  Return to DOS",
      "Page A-13 - Extra Exercise #13"}},
    {"Interjection", &kInterjectionContents, RED, 28, 4, 6, true, 22,
     {"Page 55  -  Interjections defined", "Page 56  -  Exercise #29",
      "Page 57  -  Punctuating interjections", "Page 58  -  Exercise #30",
      "Page 59  -  Exercise #31", "Page 60  -  Review of interjections",
      "Page 61  -  Review Exercise H", "FOOTNOTES", "MAIN MENU", "EXIT     -  Return to DOS",
      "Page A-14 - Extra Exercise #14"}},
    {"Preposition", &kPrepositionContents, RED, 28, 4, 6, true, 22,
     {"Page 39  -  Prepositions defined", "Page 40  -  Exercise #21", "Page 41  -  Exercise #22",
      "Page 42  -  Prepositions, adverbs, and the word \"to\"", "Page 43  -  Exercise #23", "Page 44  -  Exercise #24",
      "Page 45  -  Review of prepositions", "Page 46  -  Review Exercise F", "FOOTNOTES",
      "MAIN MENU", "EXIT     -  Return to DOS", "Page A-12 - Extra Exercise #12"}},
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing parameter
// instead of the bytes of the struct.
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

class TableOfContents : public ::testing::TestWithParam<TableCase> {};

// Types refused keys first and an accepted one last, then compares the screen row by row. Since
// the comparison comes after the refused keys, anything they had echoed or moved would show up.
TEST_P(TableOfContents, IsDrawnCellByCellAndIgnoresOtherKeys) {
    const TableCase& t = GetParam();
    FakeSystem sys;
    // Keys that are not the lesson's letters change nothing; the choice comes back as typed.
    const char last = static_cast<char>('A' + t.texts.size() - 1);
    // The letter just past the table's end is the boundary case: with Noun's 14 entries `last` is
    // 'N' and 'O' is typed, while Verb's 12 entries make it 'M'.
    sys.keyboard.type("Z0 +").type(std::string(1, static_cast<char>(last + 1)));
    sys.keyboard.special(keys::scan::Down).type("c");
    // The lower-case result shows that the choice is accepted in either case but handed back
    // without conversion.
    EXPECT_EQ(show_contents(sys.con, *t.lesson), 'c');
    // Nothing may be left over: the refused keys have to be read and dropped, and the accepted one
    // read last.
    EXPECT_EQ(sys.keyboard.remaining(), 0u);
    const VideoMemory& s = sys.screen();

    EXPECT_TRUE(has_text(s, t.title_column, t.title_row, "Table of Contents", BLACK, t.background));
    // Pronoun has 13 entries from row 7, so its last is on row 7 + 13 - 1 = 19, the lowest row
    // above the blue band.
    const int last_row = t.first_row + static_cast<int>(t.texts.size()) - 1;
    // Rows 1 to 19 carry the table's own background; from row 20 the prompt's band begins and is
    // checked after the loop.
    for (int row = 1; row < 20; ++row) {
        if (row == t.title_row) continue;
        if (row < t.first_row || row > last_row) {
            EXPECT_TRUE(is_blank(s, row, t.background)) << "row " << row;
            continue;
        }
        const std::size_t i = static_cast<std::size_t>(row - t.first_row);
        const std::string letter(1, static_cast<char>('A' + i));
        const std::string& text = t.texts[i];
        if (t.letters_apart) {
            EXPECT_TRUE(is_blank(s, row, t.background, 1, 21));
            EXPECT_TRUE(has_text(s, 22, row, letter, WHITE, t.background));
            EXPECT_TRUE(is_blank(s, row, t.background, 23, 27));
            EXPECT_TRUE(has_text(s, 28, row, text, YELLOW, t.background));
        } else {
            EXPECT_TRUE(has_text(s, 1, row, std::string(23, ' ') + letter + "    " + text, RED,
                                 t.background));
        }
        // Catches stray characters to the right of the text, which the checks above do not look
        // at. The fixed part counts the columns before the text: 27 when it starts at column 28,
        // 28 when it starts at column 29.
        EXPECT_EQ(test::trimmed_row(s, row).size(),
                  static_cast<std::size_t>(t.letters_apart ? 27 : 28) + text.size());
    }
    for (int row : {20, 21, 23}) EXPECT_TRUE(is_blank(s, row, BLUE)) << "row " << row;
    // The prompt is 34 characters long with its three closing blanks, so the blank stretch
    // resumes, and the cursor waits, at `prompt_column` + 34: column 58 for Noun, 56 for the
    // others.
    EXPECT_TRUE(is_blank(s, 22, BLUE, 1, t.prompt_column - 1));
    EXPECT_TRUE(has_text(s, t.prompt_column, 22, "Type the letter of your choice.   ", GREEN, BLUE));
    EXPECT_TRUE(is_blank(s, 22, BLUE, t.prompt_column + 34));
    for (int row : {24, 25}) EXPECT_TRUE(is_blank(s, row, t.background)) << "row " << row;
    EXPECT_TRUE(test::cursor_at(s, t.prompt_column + 34, 22));
}

INSTANTIATE_TEST_SUITE_P(Lessons, TableOfContents, ::testing::ValuesIn(kTables), case_name<TableCase>);

// --- Chains, run on the real tables with the pages swapped for fakes ------------

// What a fake page saw when it started: which entry it is and the screen the
// shell left for it.
struct PageRun {
    char letter;
    // Held by value, because the live screen is painted over right after the run is noted.
    VideoMemory seen;
};
// Global because the fakes are plain functions that receive nothing but the console and so have
// nowhere else to report. It carries over between tests until FakedLesson's constructor clears it.
std::vector<PageRun> runs;

void fake_screen(Console& con, char letter) {
    // Has to come before any painting: the copy must show what the previous entry and the shell
    // left behind, not this page's own cyan screen.
    runs.push_back({letter, con.video()});
    con.set_text_background(CYAN);
    fill_screen(con);
    // The letter lands at column 1 of row 1, where the next run's snapshot is searched for it to
    // prove that the screen was not redrawn in between.
    con.write_text(std::string(1, letter));
    // As the exercises leave it.
    con.set_text_background(BLUE);
    con.set_text_color(BLACK);
}

// The letter is a template argument so that each instance has the bare `Console&` signature of a
// page and still knows which entry it stands for.
template <char L>
void fake_page(Console& con) {
    fake_screen(con, L);
}

// Builds the array so that index and letter agree: element 0 is fake_page<'A'>, element 5
// fake_page<'F'>.
template <std::size_t... I>
constexpr auto fake_pages(std::index_sequence<I...>) {
    return std::array{&fake_page<static_cast<char>('A' + I)>...};
}
// Fourteen matches the longest table, Noun's A to N. FakedLesson indexes this array by entry
// without a bounds check, so a longer table needs a larger count here, in `kFakeKeyed` and in
// `kLetters`.
constexpr auto kFakes = fake_pages(std::make_index_sequence<14>());

// A page that ends on its own prompt is a record: it paints its letter as the fakes
// above do and takes the key the student typed there; the run is noted with the
// entry's place (see FakedLesson).
constexpr std::string_view kLetters = "ABCDEFGHIJKLMN";
// A variable template gives each letter its own steps with static storage, so the constant screens
// and pages built on them can go on referring to them.
template <std::size_t I>
constexpr PageStep kFakeKeyedSteps[] = {
    page::fill({.text = BLACK, .background = CYAN}),
    page::text(kLetters.substr(I, 1)),
    page::background(BLUE),
    page::colour(BLACK),
};
template <std::size_t I>
constexpr PageScreen kFakeKeyedScreens[] = {{kFakeKeyedSteps<I>, "NIP"}};
template <std::size_t... I>
constexpr auto fake_keyed_pages(std::index_sequence<I...>) {
    return std::array{TeachingPage{.screens = kFakeKeyedScreens<I>}...};
}
constexpr auto kFakeKeyed = fake_keyed_pages(std::make_index_sequence<14>());

// The lesson's own table, letters, prompts and chain, with fakes for the pages.
struct FakedLesson {
    // Copies the real table and replaces just the page contents, so the order, the letters, the
    // prompts and the links between entries under test remain the lesson's own.
    explicit FakedLesson(const LessonContents& real)
        : entries(real.entries.begin(), real.entries.end()), contents(real) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            ContentsEntry& e = entries[i];
            // One index picks both entry and fake, so entry B gets the fake that writes "B".
            // Entries of kinds other than Page and KeyedPage keep their real content.
            if (e.kind == EntryKind::Page) e.content = kFakes[i];
            // shows as the entry's letter again
            if (!std::holds_alternative<std::monostate>(e.then)) e.then = kFakes[i];
            if (e.kind == EntryKind::KeyedPage) e.content = &kFakeKeyed[i];
        }
        // Until this line the copied contents still carry the real entries, and running them would
        // open the real pages instead of the fakes.
        contents.entries = entries;
        runs.clear();
    }
    // A keyed fake's run, seen as its place is noted, just before it paints.
    void watch(FakeSystem& sys) {
        // The callback holds `this` and `sys` by reference, so both have to stay alive and in
        // place while the lesson runs.
        sys.record.on_place = [this, &sys](char letter) {
            // Letter 0 means the table and not an entry; subtracting 'A' from it would give an
            // index far outside the vector.
            if (letter == 0) return;
            const ContentsEntry& e = entries[static_cast<std::size_t>(letter - 'A')];
            // Limited to keyed pages because an ordinary fake logs itself in fake_screen and would
            // otherwise be counted twice.
            if (e.kind == EntryKind::KeyedPage) runs.push_back({letter, sys.con.video()});
        };
    }
    std::vector<ContentsEntry> entries;
    LessonContents contents;
};

// One run of prompt text and where it starts. Leading and trailing blanks belong to the expected
// text, as they too are painted in the prompt's colours over the page.
struct Piece {
    int column, row;
    std::string text;
};
using Prompt = std::vector<Piece>;  // empty: the page ended on its own prompt

const Prompt kNone;
const Prompt kDrill{{1, 24, "     Type N for NEXT page;  I for Index.  "}};
const Prompt kSummary{{59, 17, "When you are ready,"}, {59, 19, "type N for NEXT page"},
                      {59, 21, "or I for INDEX."}};
// Differs from `kSummary` in its middle piece alone, which ends in "NEXT " without the word
// "page".
const Prompt kSentenceSummary{{59, 17, "When you are ready,"}, {59, 19, "type N for NEXT "},
                              {59, 21, "or I for INDEX."}};
const Prompt kProperNouns{{6, 24, "To continue, type N for NEXT page; type I for INDEX.  "}};
const Prompt kNounReview{{10, 23, "To continue, type N.  To return the INDEX, type I."}};
const Prompt kNounExtra{{1, 25, "         Type N for NEXT page;  I for Index.  "}};
const Prompt kNounLast{{1, 25, "         Type I for Index.  "}};
const Prompt kLastSummary{{59, 17, "When you are ready,"}, {59, 19, "type I for INDEX."}};
const Prompt kAdjectives{{1, 22, "          Type N for NEXT page;  I for Index.  "}};
const Prompt kSpeechReview{{1, 24, "          Type N for NEXT page;  I for Index.  "}};

::testing::AssertionResult shows_prompt(const VideoMemory& s, const Prompt& prompt) {
    // An empty prompt passes without looking at anything, so a caller that expects no prompt has
    // to check the screen for that itself.
    for (const Piece& p : prompt) {
        auto r = has_text(s, p.column, p.row, p.text, GREEN, BLUE);
        if (!r) return r;
    }
    return ::testing::AssertionSuccess();
}

// One walk through a lesson. `between` has one element fewer than `ran` has letters, since the
// first entry begins from the table; element 0 is what stood there when the second entry began.
struct ChainCase {
    const char* name;
    const LessonContents* lesson;
    std::string keys;              // the table's letter, then each page's or prompt's key
    std::string ran;               // the entries run, in order
    std::vector<Prompt> between;   // what stood on the screen as each later entry began
    // With a prompt given here, surplus keys at the end of `keys` show that it refuses them. In
    // NounExtras, "LNnN" picks L, moves on to M and N, and the last N is typed at a prompt that
    // offers nothing but I.
    const Prompt* ends_at;         // the script runs out at this prompt; nullptr: at the table
};

// NounPages traced: A picks the first entry and the seven N's that follow, in mixed case, lead
// through B to H. H then returns to the table without a key, where the script runs out, so
// `ends_at` is null.
const std::vector<ChainCase> kChains = {
    {"NounPages", &kNounContents, "ANNnNNnN", "ABCDEFGH",
     {kNone, kDrill, kSummary, kProperNouns, kSentenceSummary, kNone, kNounReview}, nullptr},
    {"NounExtras", &kNounContents, "LNnN", "LMN", {kNounExtra, kNounExtra}, &kNounLast},
    {"NounPromptToIndex", &kNounContents, "Bi", "B", {}, nullptr},
    {"NounKeyedToIndex", &kNounContents, "fi", "F", {}, nullptr},
    // Page 14 is followed by Review Exercise B with nothing between.
    {"PronounPages", &kPronounContents, "anNNNN", "ABCDEFF",
     {kNone, kDrill, kSummary, kSentenceSummary, kNone, kNone}, nullptr},
    {"PronounReviewAlone", &kPronounContents, "G", "G", {}, nullptr},
    {"PronounExtras", &kPronounContents, "KNNnN", "KLM", {kSummary, kSummary}, &kLastSummary},
    {"AdjectivePages", &kAdjectiveContents, "ANNNNNN", "ABCDEFG",
     {kAdjectives, kDrill, kSummary, kSentenceSummary, kNone, kSpeechReview}, nullptr},
    {"AdjectiveExtras", &kAdjectiveContents, "kNnn", "KLM", {kSummary, kSummary}, &kLastSummary},
    {"AdjectivePromptToIndex", &kAdjectiveContents, "FI", "F", {}, nullptr},
    // A, D and F end on their own prompts; G is followed by the review's prompt on row 24.
    {"VerbPages", &kVerbContents, "ANNnNnNN", "ABCDEFGH",
     {kNone, kDrill, kSummary, kNone, kSentenceSummary, kNone, kSpeechReview}, nullptr},
    {"VerbExtra", &kVerbContents, "lN", "L", {}, &kLastSummary},
    {"VerbKeyedToIndex", &kVerbContents, "Di", "D", {}, nullptr},
    {"VerbReviewToIndex", &kVerbContents, "gI", "G", {}, nullptr},
    // Both teaching pages and the rewriting end on their own prompts.
    {"ConjunctionPages", &kConjunctionContents, "AnNNnNnN", "ABCDEFGH",
     {kNone, kDrill, kSummary, kNone, kSentenceSummary, kNone, kSpeechReview}, nullptr},
    {"ConjunctionExtra", &kConjunctionContents, "L", "L", {}, &kLastSummary},
    {"ConjunctionKeyedToIndex", &kConjunctionContents, "di", "D", {}, nullptr},
    {"InterjectionPages", &kInterjectionContents, "anNnNnN", "ABCDEFG",
     {kNone, kDrill, kNone, kSentenceSummary, kNone, kSpeechReview}, nullptr},
    {"InterjectionExtra", &kInterjectionContents, "k", "K", {}, &kLastSummary},
    {"InterjectionPromptToIndex", &kInterjectionContents, "Fi", "F", {}, nullptr},
    // Pages 39 and 42 and the rewriting exercise end on their own prompts.
    {"PrepositionPages", &kPrepositionContents, "aNnNNnNN", "ABCDEFGH",
     {kNone, kDrill, kSummary, kNone, kSentenceSummary, kNone, kSpeechReview}, nullptr},
    {"PrepositionExtra", &kPrepositionContents, "l", "L", {}, &kLastSummary},
    {"PrepositionReviewToIndex", &kPrepositionContents, "Gi", "G", {}, nullptr},
    {"PrepositionKeyedToIndex", &kPrepositionContents, "DI", "D", {}, nullptr},
};

void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

class Chain : public ::testing::TestWithParam<ChainCase> {};

// Plays the keys on the faked lesson, then checks in turn the order of the runs, the places
// reported to the record, the screen each later entry began with and the screen left at the end.
TEST_P(Chain, NFollowsTheChainWithNoTableBetween) {
    const ChainCase& c = GetParam();
    FakedLesson lesson(*c.lesson);
    FakeSystem sys;
    lesson.watch(sys);
    sys.keyboard.type(c.keys);
    // The lesson does not return by itself here; running out of keys is the expected end, and it
    // leaves the screen at whatever was waiting for input.
    EXPECT_THROW(run_lesson(sys.con, lesson.contents), test::ScriptExhausted);

    std::string ran;
    for (const PageRun& r : runs) ran += r.letter;
    EXPECT_EQ(ran, c.ran);
    // The record is told where the student is: the table, each entry run, the table again.
    const std::string program(c.lesson->program);
    std::vector<std::string> places{program + "."};
    // Equal neighbours are folded into one place. PronounPages runs "ABCDEFF", seven runs, but
    // reports six entries, with the table before and after them.
    for (std::size_t i = 0; i < c.ran.size(); ++i)
        if (i == 0 || c.ran[i] != c.ran[i - 1]) places.push_back(program + " " + c.ran[i]);  // a page and its `then` are one entry
    // A chain that stops at a prompt never gets back to the table, so the closing table entry is
    // expected just for the others.
    if (!c.ends_at) places.push_back(program + ".");
    EXPECT_EQ(sys.record.places, places);
    // Fatal on purpose: the next line reads the first run, which does not exist if nothing ran.
    ASSERT_FALSE(runs.empty());
    // The first entry starts while the table is still on the screen, since clearing it is left to
    // the page.
    EXPECT_TRUE(test::find_text(runs.front().seen, "Table of Contents"));
    // Bounded by both lengths, so a chain that ran too far or stopped too early is reported by the
    // comparison of `ran` above instead of reading past either vector.
    for (std::size_t i = 1; i < runs.size() && i <= c.between.size(); ++i) {
        const VideoMemory& seen = runs[i].seen;
        SCOPED_TRACE(std::string("as ") + runs[i].letter + " began");
        // The screen is the one the entry before painted, plus the shell's prompt.
        EXPECT_TRUE(has_text(seen, 1, 1, std::string(1, runs[i - 1].letter)));
        EXPECT_FALSE(test::find_text(seen, "Table of Contents"));
        EXPECT_TRUE(shows_prompt(seen, c.between[i - 1]));
        if (c.between[i - 1].empty()) {
            // With no prompt expected, row 24 must still be the previous page's cyan; a shell
            // prompt painted there would have turned it blue.
            EXPECT_TRUE(is_blank(seen, 24, CYAN));
        }
    }
    if (c.ends_at) {
        EXPECT_TRUE(shows_prompt(sys.screen(), *c.ends_at));
    } else {
        // A fresh table: nothing of the last page is left.
        EXPECT_TRUE(has_text(sys.screen(), lesson.contents.look.title_column,
                             lesson.contents.look.title_row, "Table of Contents"));
        // The fakes write their letter on row 1 over cyan, so a blank row 1 in the table's colour
        // proves that the whole screen was repainted.
        EXPECT_TRUE(is_blank(sys.screen(), 1, lesson.contents.look.background));
    }
}

INSTANTIATE_TEST_SUITE_P(Lessons, Chain, ::testing::ValuesIn(kChains), case_name<ChainCase>);

// --- Leaving the lesson -----------------------------------------------------------

struct LeaveCase {
    // Both letters follow from the entry's place in the table: MENU is Noun's tenth entry, hence
    // J, and Pronoun's ninth, hence I. Their case varies from row to row so that both forms are
    // exercised.
    const char* name;
    const LessonContents* lesson;
    char main_menu;
    std::string loading;
    // The word in front of the error text when the main menu cannot be started.
    std::string label;
    char exit;
};

const std::vector<LeaveCase> kLeaves = {
    {"Noun", &kNounContents, 'J', "Loading Main Menu...", "ZEB", 'k'},
    {"Pronoun", &kPronounContents, 'i', "Loading Main Menu. . .", "ZEB", 'J'},
    {"Adjective", &kAdjectiveContents, 'I', "Loading Main Menu . . .  .", "MENU", 'j'},
    {"Verb", &kVerbContents, 'j', "Loading Main Menu...", "ZEB", 'K'},
    {"Conjunction", &kConjunctionContents, 'J', "Loading Main Menu...", "ZEB", 'k'},
    {"Interjection", &kInterjectionContents, 'i', "Loading Main Menu...", "ZEB", 'J'},
    {"Preposition", &kPrepositionContents, 'j', "Loading Main Menu...", "ZEB", 'K'},
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class Leaving : public ::testing::TestWithParam<LeaveCase> {};

// Runs the lesson on `keys` until it ends the way `Ending` says.
template <typename Ending>
Ending run_to_end(FakeSystem& sys, const LessonContents& lesson, char key) {
    // A single key is enough, because the entries tested here leave the lesson straight from the
    // table.
    sys.keyboard.type(std::string(1, key));
    try {
        run_lesson(sys.con, lesson);
    } catch (const Ending& ending) {
        // The exception is copied out so that the caller can inspect its path or status. An
        // exception of another type passes through and fails the test that called.
        return ending;
    }
}

::testing::AssertionResult blue_screen_cursor_home(const VideoMemory& s) {
    // Stops at the first row that is not blank blue and returns that row's own message; the cursor
    // is looked at once the rows have passed.
    for (int row = 1; row <= 25; ++row)
        if (auto r = is_blank(s, row, BLUE); !r) return r;
    return test::cursor_at(s, 1, 1);
}

TEST_P(Leaving, MainMenuEntryStartsTheMainMenuProgram) {
    const LeaveCase& c = GetParam();
    FakeSystem sys;
    // The fake loader can start what has been installed, so this line is what separates a
    // successful start from the failing one in the next test.
    sys.loader.install("A:\\ZEB.EXE");
    const auto started = run_to_end<test::ProgramStarted>(sys, *c.lesson, c.main_menu);
    EXPECT_EQ(started.path, "A:\\ZEB.EXE");
    EXPECT_EQ(started.name, "ZEB.EXE");
    const VideoMemory& s = sys.screen();
    EXPECT_TRUE(has_text(s, 35, 12, c.loading, GREEN, BLUE));
    // Row 12 holds the loading text; the other 24 rows must have been cleared of the table.
    for (int row = 1; row <= 25; ++row) {
        if (row != 12) {
            EXPECT_TRUE(is_blank(s, row, BLUE)) << "row " << row;
        }
    }
    EXPECT_TRUE(test::cursor_at(s, 1, 14));  // after the loading text's two line ends
}

TEST_P(Leaving, FailedStartOfTheMainMenuEndsTheLesson) {
    const LeaveCase& c = GetParam();
    FakeSystem sys;
    // No program is installed, so the start fails and the lesson ends with status 0 instead of
    // going back to its table.
    EXPECT_EQ(run_to_end<test::ProgramExited>(sys, *c.lesson, c.main_menu).status, 0);
    ASSERT_EQ(sys.loader.starts.size(), 1u);
    EXPECT_FALSE(sys.loader.starts[0].succeeded);
    EXPECT_EQ(sys.loader.failures, std::vector<std::string>{c.label + ": No such file or directory"});
    // The loading text must be gone as well: the screen is cleared after the failed attempt, not
    // just before it.
    EXPECT_TRUE(blue_screen_cursor_home(sys.screen()));
}

TEST_P(Leaving, ExitEntryReturnsToTheOperatingSystem) {
    const LeaveCase& c = GetParam();
    FakeSystem sys;
    EXPECT_EQ(run_to_end<test::ProgramExited>(sys, *c.lesson, c.exit).status, 0);
    // EXIT ends the program directly, without a start being attempted, which tells it apart from a
    // failed move to the main menu that leaves the same screen.
    EXPECT_TRUE(sys.loader.starts.empty());
    EXPECT_TRUE(blue_screen_cursor_home(sys.screen()));
}

INSTANTIATE_TEST_SUITE_P(Lessons, Leaving, ::testing::ValuesIn(kLeaves), case_name<LeaveCase>);

// --- The title screen and the footnotes entry -------------------------------------

TEST(Lesson, TitleOnceThenTheFootnotesAndBackToAFreshTable) {
    {
        // Run twice with separate systems: this script stops inside the footnotes so that their
        // screen can be seen, the second goes on with R and stops at the table.
        FakeSystem sys;
        sys.keyboard.type("I");  // on the table I is the footnotes' own letter
        EXPECT_THROW(run_lesson(sys.con, kNounContents), test::ScriptExhausted);
        EXPECT_EQ(sys.clock.pauses, std::vector<unsigned>{5000});
        EXPECT_TRUE(test::find_text(sys.screen(), "The following is a list of footnotes."));
    }
    FakeSystem sys;
    sys.keyboard.type("IR");
    EXPECT_THROW(run_lesson(sys.con, kNounContents), test::ScriptExhausted);
    // Still a single pause after coming back from the footnotes, so the title was not shown a
    // second time.
    EXPECT_EQ(sys.clock.pauses, std::vector<unsigned>{5000});
    EXPECT_TRUE(has_text(sys.screen(), 29, 3, "Table of Contents", BLACK, LIGHTGRAY));
    EXPECT_FALSE(test::find_text(sys.screen(), "footnotes"));
    EXPECT_TRUE(is_blank(sys.screen(), 1, LIGHTGRAY));
}

TEST(Lesson, FootnotesEntryOfThePronounAndAdjectiveLessons) {
    for (const LessonContents* lesson : {&kPronounContents, &kAdjectiveContents}) {
        FakeSystem sys;
        sys.keyboard.type("h");
        EXPECT_THROW(run_lesson(sys.con, *lesson), test::ScriptExhausted);
        EXPECT_TRUE(test::find_text(sys.screen(), "The following is a list of footnotes."));
    }
}

TEST(Lesson, FootnotesEntryOfTheConjunctionAndInterjectionLessons) {
    // The letters differ because the tables do: eight pages come before Conjunction's footnotes,
    // making them I, and seven before Interjection's, making them H.
    for (auto [lesson, letter] : {std::pair{&kConjunctionContents, "i"}, std::pair{&kInterjectionContents, "H"}}) {
        FakeSystem sys;
        sys.keyboard.type(letter);
        EXPECT_THROW(run_lesson(sys.con, *lesson), test::ScriptExhausted);
        EXPECT_TRUE(test::find_text(sys.screen(), "The following is a list of footnotes."));
    }
}

// A summary's prompt stands beside its two lists: read aloud, the rows go without it
// and it comes whole after the last row; lists that end above it leave it its own rows.
TEST(Lesson, ASummarysPromptBesideItsListsIsSaidWholeAfterThem) {
    // The three pieces of the prompt joined by single blanks, the way they are to be spoken.
    const std::string prompt = "When you are ready, type N for NEXT page or I for INDEX.";
    struct Case {
        int lists_end;                                // the last row of the two lists, from row 6
        std::vector<std::pair<int, std::string>> said;  // each row described, and its words
    };
    // The prompt stands on rows 17, 19 and 21. Lists to row 25 share all three, so these are said
    // without it and row 25 takes it whole. Lists to row 19 leave row 21 to the prompt alone,
    // which is said there in full. Lists to row 15 share none, and no description is expected.
    const std::vector<Case> cases = {
        {25, {{17, "12. w12 12. y12"}, {19, "14. w14 14. y14"}, {21, "16. w16 16. y16"},
              {25, "20. w20 20. y20 " + prompt}}},
        {19, {{17, "12. w12 12. y12"}, {19, "14. w14 14. y14"}, {21, prompt}}},
        {15, {}},  // the prompt stands below the lists: it is read last as it is
    };
    for (const Case& c : cases) {
        FakeSystem sys;
        for (int row = 6; row <= c.lists_end; ++row) {
            // Numbers start at 1 on row 6, so row 17 holds item 12 and row 25 item 20, as in the
            // expected words above.
            const std::string n = std::to_string(row - 5);
            sys.con.go_to(5, row);
            sys.con.write_text(n + ". w" + n);
            sys.con.go_to(35, row);
            sys.con.write_text(n + ". y" + n);
        }
        // Written after the lists and before the call, since the descriptions pair a row's text on
        // the screen with the words to be said for it.
        for (const PlacedText& piece : kSummaryPrompt.pieces) write_placed(sys.con, piece);
        describe_prompt_beside(sys.con, kSummaryPrompt);
        std::vector<test::Description> expected;
        // The middle field is the row as it appears, prompt piece included, with its inner gaps
        // kept; the words beside it have single blanks.
        for (const auto& [row, words] : c.said) expected.push_back({row, trimmed(sys.screen().row_text(row)), words});
        EXPECT_EQ(sys.display.descriptions, expected) << "lists to row " << c.lists_end;
    }
}

}  // namespace
}  // namespace zeb
