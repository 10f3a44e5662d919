// A teacher's lesson file: the worked example runs through the shell into the
// record, and each broken file is refused with the line of its mistake and a
// sentence that says what to change.
#include "lessons/lesson_file.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "tests/support/fake_platform.hpp"
#include "tests/support/screen_assert.hpp"

namespace zeb {
namespace {

// Opens the file in binary so that its bytes reach the parser with no newline translation; line
// and column checks count on that. A file that cannot be opened yields an empty string and no
// failure here, so the tests that use it fail later, at their searches or at the missing lesson.
std::string example() {
    std::ifstream in(ZEB_SOURCE_DIR "/tests/fixtures/lessons/harbour.lesson", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The number of the example's line that holds `needle`.
int line_of(const std::string& text, std::string_view needle) {
    // The first match decides, so a needle must be long enough that it stands nowhere earlier in
    // the text than on the line meant.
    const auto at = text.find(needle);
    EXPECT_NE(at, std::string::npos) << needle;
    // Counts the newlines before the match and adds one, to agree with the parser's lines, which
    // start from 1. A needle on the first line has none before it and gives 1; one after four
    // newlines gives 5.
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

// Works on its own copy and changes only the first occurrence, so the caller's text stays as it
// was. When `from` is not found the test is marked failed with that text named, and the copy comes
// back unchanged: an edit to the example that drops a phrase used here shows up by that phrase.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// One pass over the whole path: the same bytes go through the check, the parser and the shell, and
// the result is read back from the fake record. The keys depend on the example's order of entries
// and on the signs of its drill items, so a change to either needs a change here.
TEST(LessonFile, TheExampleIsSoundAndRunsThroughTheShellIntoTheRecord) {
    const std::string bytes = example();
    std::ostringstream out;
    EXPECT_EQ(check_lesson_file(bytes, "harbour.lesson", out), 0);
    EXPECT_EQ(out.str(), "harbour.lesson: the lesson file is sound.\n");

    const LessonFileResult parsed = parse_lesson_file(bytes);
    // An assertion that stops the test, since `lesson` is null when there are errors and is
    // dereferenced below.
    ASSERT_TRUE(parsed.lesson);
    test::FakeSystem sys;
    // Page 1 and its second screen, then the drill with every answer right.
    sys.keyboard.type("an");
    // This N answers the prompt after the page's last screen. It runs the entry below directly, so
    // no letter is picked from the table before the drill begins.
    sys.keyboard.type("n");
    // One key for each of the ten items, in the order the drill asks them; 10 right of 10 below
    // holds only while the signs match the items.
    sys.keyboard.type("++-+-+-+++");
    // The script running out is the expected end: the shell would go on waiting for keys, and the
    // exception hands control back with the screen and the record as the last key left them.
    EXPECT_THROW(run_lesson(sys.con, parsed.lesson->contents()), test::ScriptExhausted);
    // Stops here unless exactly one result was stored, because the next line indexes the first. It
    // also shows that leaving the page stored nothing.
    ASSERT_EQ(sys.record.results.size(), 1u);
    const ExerciseResult& r = sys.record.results[0];
    EXPECT_EQ(r.program, "Nouns at the harbour");
    EXPECT_EQ(r.right, 10);
    EXPECT_EQ(r.total, 10);
    EXPECT_TRUE(test::has_text(sys.screen(), 6, 2, "Exercise 1", MAGENTA, BLUE)) << test::dump(sys.screen());
}

TEST(LessonFile, ThePagesShowTheTableAndKeyWordsInTheirColours) {
    const LessonFileResult parsed = parse_lesson_file(example());
    ASSERT_TRUE(parsed.lesson);
    {
        // No keys are typed, so the run stops at its first read and the screen still holds the
        // table.
        test::FakeSystem sys;
        EXPECT_THROW(run_lesson(sys.con, parsed.lesson->contents()), test::ScriptExhausted);
        EXPECT_TRUE(test::has_text(sys.screen(), 31, 3, "Nouns at the harbour"));
        EXPECT_TRUE(test::has_text(sys.screen(), 24, 6, "A    Page 1   -  What a noun is", RED, LIGHTGRAY));
        // The first entry is on row 6 and each takes a row and a letter, so six entries, A to F,
        // put FOOTNOTES on row 12 with G. Adding an entry to the example moves both.
        EXPECT_TRUE(test::has_text(sys.screen(), 24, 12, "G    FOOTNOTES", RED, LIGHTGRAY));
    }
    // A fresh system, so that nothing drawn or recorded in the block above can satisfy the checks
    // on the page.
    test::FakeSystem sys;
    sys.keyboard.type("a");
    EXPECT_THROW(run_lesson(sys.con, parsed.lesson->contents()), test::ScriptExhausted);
    const VideoMemory& screen = sys.screen();
    // The braces round a key word change its colour and take no columns: 'A ' starts at column 11,
    // 'noun' follows at 11 + 2 = 13, and the rest of the sentence at 13 + 4 = 17.
    EXPECT_TRUE(test::has_text(screen, 11, 2, "A ", WHITE, BLUE)) << test::dump(screen);
    EXPECT_TRUE(test::has_text(screen, 13, 2, "noun", GREEN, BLUE));
    EXPECT_TRUE(test::has_text(screen, 17, 2, " is a name for something.", WHITE, BLUE));
    EXPECT_TRUE(test::has_text(screen, 27, 24, "Type N for NEXT screen.", GREEN, BLUE));
}

// The page that documents the format shows the example whole, as the tests run it.
std::string doc_page() {
    std::ifstream in(ZEB_SOURCE_DIR "/doc/lesson-file.md", std::ios::binary);
    std::stringstream page;
    page << in.rdbuf();
    return page.str();
}

// Compares the first `lesson` block of the page with the example byte for byte, the last newline
// included. Editing either one alone fails here, so the two must be changed together.
TEST(LessonFile, TheDocumentedExampleIsTheOneTheTestsRun) {
    const std::string text = doc_page();
    // The newline is part of the search text, so the body starts at the lesson's own first line.
    // The closing fence is then sought from the body on, or the opening one would be found again.
    const auto start = text.find("```lesson\n");
    ASSERT_NE(start, std::string::npos);
    const auto body = start + std::string_view("```lesson\n").size();
    EXPECT_EQ(text.substr(body, text.find("```", body) - body), example());
}

TEST(LessonFile, APagesPlacementLinesPlaceItsTextAndBandsInTheirColours) {
    const LessonFileResult parsed = parse_lesson_file(example());
    ASSERT_TRUE(parsed.lesson);
    test::FakeSystem sys;
    sys.keyboard.type("an");  // page 1, then its second screen
    EXPECT_THROW(run_lesson(sys.con, parsed.lesson->contents()), test::ScriptExhausted);
    const VideoMemory& s = sys.screen();
    EXPECT_TRUE(test::is_blank(s, 2, BLUE)) << test::dump(s);
    EXPECT_TRUE(test::has_text(s, 11, 3, "Nouns name people, places, things and ideas.", WHITE, BLUE));
    // The red band covers rows 6 to 8 in full width. Row 7 also carries text, so only its first
    // ten columns are checked as blank, and the blue rows 2 and 9 show that the band does not
    // spill over.
    for (int row : {6, 8}) EXPECT_TRUE(test::is_blank(s, row, RED)) << row;
    EXPECT_TRUE(test::is_blank(s, 7, RED, 1, 10));
    // The lead-in is 30 characters from column 11, which puts 'boat' at 41 and the comma after it
    // at 45. Key words turn white while the words between them return to the yellow set for the
    // text, all on the band's red.
    EXPECT_TRUE(test::has_text(s, 11, 7, "Here are some at the harbour: ", YELLOW, RED));
    EXPECT_TRUE(test::has_text(s, 41, 7, "boat", WHITE, RED));
    EXPECT_TRUE(test::has_text(s, 45, 7, ", ", YELLOW, RED));
    EXPECT_TRUE(test::has_text(s, 64, 7, "tide", WHITE, RED));
    EXPECT_TRUE(test::is_blank(s, 9, BLUE));
    // The shell's prompt follows on the background the page left in force.
    EXPECT_TRUE(test::has_text(s, 1, 24, "     Type N for NEXT page;  I for Index.  ", GREEN, BLUE));
}

// The page's example of placement lines is a page that the check passes.
TEST(LessonFile, TheDocumentedPlacedPageIsSound) {
    const std::string text = doc_page();
    // The search includes '[page]' to pick the right `text` block, but only the fence is skipped
    // below, so the section heading stays in the lesson that is built.
    const auto start = text.find("```text\n[page]");
    ASSERT_NE(start, std::string::npos);
    const auto body = start + std::string_view("```text\n").size();
    // The documented block is a section alone, and a file without a title is refused, so a title
    // line is put in front.
    const std::string file = "title: Placed\n" + text.substr(body, text.find("```", body) - body);
    std::ostringstream out;
    EXPECT_EQ(check_lesson_file(file, "placed", out), 0) << out.str();
    const LessonFileResult parsed = parse_lesson_file(file);
    ASSERT_TRUE(parsed.lesson);
    // Its one screen takes N itself: the page ends on its own prompt.
    EXPECT_EQ(parsed.lesson->contents().entries[0].kind, EntryKind::KeyedPage);
    test::FakeSystem sys;
    sys.keyboard.type("a");
    EXPECT_THROW(run_lesson(sys.con, parsed.lesson->contents()), test::ScriptExhausted);
    EXPECT_TRUE(test::has_text(sys.screen(), 19, 6, "A ", YELLOW, BLUE)) << test::dump(sys.screen());
    EXPECT_TRUE(test::has_text(sys.screen(), 21, 6, "noun ", RED, BLUE));
    EXPECT_TRUE(test::has_text(sys.screen(), 23, 24, "    Type N for NEXT screen.    ", GREEN, RED));
    // The prompt is 31 characters with its blanks, from column 23, so the cursor rests at 23 + 31
    // = 54, just after the last one.
    EXPECT_TRUE(test::cursor_at(sys.screen(), 54, 24));
}

// An entry that gives keys but no prompt text gets its own prompt: the drill's pieces with the new
// keys. The built-in prompt is shared by other lessons' records, so writing into it would change
// them too.
TEST(LessonFile, AnEntrysPromptKeysAloneChangeACopyOfItsKindsPrompt) {
    const std::string bytes =
        replaced(example(), "entry: Page 2   -  Exercise 1", "entry: Page 2   -  Exercise 1\nprompt keys: I");
    const LessonFileResult parsed = parse_lesson_file(bytes);
    ASSERT_TRUE(parsed.lesson);
    // Index 1 is the second entry of the table, Page 2, the one the added line belongs to.
    const ContinuePrompt* prompt = parsed.lesson->contents().entries[1].prompt;
    ASSERT_NE(prompt, nullptr);
    EXPECT_NE(prompt, &kDrillPrompt);
    EXPECT_EQ(prompt->keys, "I");
    EXPECT_EQ(prompt->pieces[0].text, kDrillPrompt.pieces[0].text);
    EXPECT_EQ(kDrillPrompt.keys, "NI");
}

// One mistake made in the sound example. `line` is not stored: it is worked out from `at` in the
// changed text, so the cases survive lines being added to the example. `message` may be just the
// start of the expected sentence.
struct Broken {
    const char* name;
    std::string_view from;  // a text of the example, and what takes its place
    std::string_view to;
    std::string_view at;    // the text of the line the error names (in the broken file)
    int column;
    std::string_view message;
};

// The end of the placed screen of Page 1, where a page's own lines and a section after it go.
constexpr std::string_view kListsFrom = "@background: blue\n\n[drill]";

// Each edit must cause exactly one error, so where a change would upset a second rule the row has
// to be chosen to avoid it. The error may stand elsewhere than the edit: a word missing from a
// paragraph is reported where the paragraph starts. Columns count from 1, so a sentence after
// 'item: ' is at 7. The literals split after \xff and \xa9 keep the next letter, a hex digit, out
// of the escape.
const Broken kBroken[] = {
    {"LongSentence", "item: The boat is red. | boat",
     "item: The boat is red and it is the largest of all the boats in port. | boat",
     "item: The boat is red and", 7, "the sentence is 63 characters; at most 53 fit beside the answer field"},
    {"AnswerNotWholeWord", "item: We saw a gull. | gull", "item: We saw a seagull. | gull", "item: We saw a seagull",
     7, "the answer 'gull' is not in the sentence as a whole word"},
    {"PickItemWithoutAnswer", "item: The tide is high. | tide", "item: The tide is high.", "item: The tide is high",
     7, "an item is 'sentence | answer'"},
    {"ParagraphMissesAWord", "and then slept by the mast.", "and then slept by the pole.", "paragraph:      The boat left",
     1, "the paragraph holds 19 of the 20 words: 'mast' is missing"},
    {"WordTwiceInParagraph", "and then slept", "and the rope slept", "paragraph:      The boat left", 1,
     "'rope' stands twice in the paragraph but once in the list: list it each time it stands"},
    {"ListOutOfOrder", "words: boat, harbour, dawn", "words: harbour, boat, dawn", "paragraph:      The boat left", 1,
     "word 1 of the list is 'harbour' but the paragraph has 'boat' there"},
    {"NineteenWords", ", mast\n", "\n", "words: boat, harbour", 1, "the exercise takes twenty words; this lists 19"},
    {"DrillShort", "item: + tide | Yes! | No, the tide is the rise and fall of the sea.  | is a noun.\n", "", "[drill] Exercise 1",
     1, "the drill holds 9 items; it needs ten 'item:' lines"},
    {"DrillItemParts", "item: + sea | Right! | No, the sea is a place you can sail on.  | is a noun.",
     "item: + sea | Right! | is a noun.", "item: + sea", 7,
     "an item is '+ word | praise | reason | what it is', four parts between ' | '; this has 3"},
    {"DrillRowWithoutKey", "type + for", "type plus for", "row: As each word", 6, "the first row must name the key '+ '"},
    {"ReviewNumbering", "{10.it }", "{11.it }", "paragraph:      The {1.old }", 1,
     "marked word 10 is {11.it }: it must start with '10.'"},
    {"RewriteNine", "sentence: A man sang a song.\n", "", "[rewrite] Exercise 4", 1,
     "a rewrite holds ten 'sentence:' lines; this has 9"},
    {"PageRowTooWide", "We call a place a {harbour}.",
     "We call a place a {harbour}, and the white tower standing by it a {lighthouse}.", "We call a place", 1,
     "the row is 85 characters; at most 80 fit from column 1"},
    {"UnclosedMark", "a {boat}.", "a {boat.", "A {noun} is", 1, "a '{' is never closed: end the key word with '}'"},
    {"UnknownKey", "go back: You should", "go home: You should", "go home:", 1,
     "'go home' is not a key of [list]: use direction, paragraph, words, go back, entry, prompt, prompt keys, after "
     "or then, or a layout line of instructions, page, prompts, grade, z prompt, summary and i prompt"},
    {"UnknownSection", "[rewrite]", "[retype]", "[retype]", 2,
     "unknown section 'retype': use page, drill, list, review, pick, rewrite, "
     "screens, footnotes, menu or exit"},
    {"SectionWithoutTitle", "[drill] Exercise 1", "[drill]", "[drill]", 8,
     "the [drill] section needs a title after [drill]"},
    {"PlacementUnknown", "@colour: yellow", "@size: 3", "@size: 3", 1, "'@size' is not a placement line"},
    {"PlacementColour", "@colour: yellow", "@colour: pink", "@colour: pink", 10, "'pink' is not a colour"},
    {"PlacementPlace", "@at: column 11, row 7", "@at: column 90, row 7", "@at: column 90", 13,
     "a number from 1 to 80 is wanted here"},
    {"PageRunsPastTheLastRow", "@at: column 11, row 7", "@at: column 11, row 25", "Here are some", 1,
     "the page runs past the screen's last row"},
    {"PageRowTooWideFromItsPlace", "@at: column 11, row 7", "@at: column 31, row 7", "Here are some", 1,
     "the row is 58 characters; at most 50 fit from column 31"},
    {"PageThenNoExercise", "@background: blue", "@background: blue\n@then: Page 9", "@then: Page 9", 8,
     "no exercise of the table is 'Page 9'"},
    {"PageListsNoScreens", "@background: blue", "@background: blue\n@keys: RC\n@lists: The lists", "@lists: The lists", 9,
     "no [screens] or [page] section is called 'The lists'"},
    // The page and its lists take turns until C: each waits for a key, and C is one.
    {"ListsFromAPageWithoutKeys", kListsFrom,
     "@background: blue\n@lists: Name lists\n\n[screens] Name lists\nSome names.\n@keys: R\n\n[drill]",
     "@lists: Name lists", 1, "a page with '@lists:' ends on its own prompt: end its last screen with '@keys: RC'"},
    {"ListsFromAPageWithoutC", kListsFrom,
     "@background: blue\n@keys: RN\n@lists: Name lists\n\n[screens] Name lists\nSome names.\n@keys: R\n\n[drill]",
     "@lists: Name lists", 1, "the last screen's '@keys: RN' has no C, the key that leaves the page and its lists"},
    {"ListsWithoutTheirKeys", kListsFrom,
     "@background: blue\n@keys: RC\n@lists: Name lists\n\n[screens] Name lists\nSome names.\n\n[drill]",
     "@lists: Name lists", 9,
     "the lists come back to the page on their own prompt: end the last screen of [screens] Name lists with "
     "'@keys: R'"},
    {"EntryAfter", "entry: Page 2   -  Exercise 1", "entry: Page 2   -  Exercise 1\nafter: later", "after: later", 8,
     "'after:' is 'next' (N runs the entry below) or 'table'"},
    {"EntryPromptKeysWithoutPrompt", "entry: Page 2   -  Exercise 1",
     "entry: Page 2   -  Exercise 1\nprompt: none\nprompt keys: NI", "prompt keys: NI", 1,
     "'prompt keys:' goes with the 'prompt:' pieces they belong to"},
    {"EntryPromptPlace", "entry: Page 2   -  Exercise 1",
     "entry: Page 2   -  Exercise 1\nprompt: row 24: Type N.", "prompt: row 24", 9,
     "write the place and the text: 'column 6, row 24: Type N ...'"},
    {"LayoutUnknownField", "item: We sat on the deck.", "colour: red\nitem: We sat on the deck.", "colour: red", 1,
     "'colour' is not a key of [pick]: use direction, item, capitals, go back, entry, prompt, prompt keys, after or "
     "then, or a layout line of title, title colour, directions row, directions indent, directions, lead in, review "
     "lists, offer, next prompt, last item, answer limit, field width, grade indent, grade placement and summary"},
    {"DrillUnknownKey", "row: As each word", "feedback: 3\nrow: As each word", "feedback: 3", 1,
     "'feedback' is not a key of [drill]: use row, item, feedback column, study again, entry, prompt, prompt keys, "
     "after or then, or a layout line of heading"},
    {"LayoutUnknownPart", "item: We sat on the deck.", "summary.lines: 3\nitem: We sat on the deck.", "summary.lines",
     16,
     "'summary.lines' names no part of the exercise's layout: 'summary' holds heading row, heading, correct column "
     "and answer column"},
    {"LayoutPartOfALeaf", "row: As each word", "heading.colour: red\nrow: As each word", "heading.colour", 17,
     "'heading.colour' names no part of the exercise's layout: 'heading' holds no parts: write 'heading: ...'"},
    {"LayoutPartsOfAPrompt", "sentence: A man sang", "printer rows.width: 3\nsentence: A man sang",
     "printer rows.width", 21, "'printer rows.width' names no part of the exercise's layout: 'printer rows' holds "
     "colours and text"},
    {"LayoutNumber", "item: We sat on the deck.", "summary.correct column: 99\nitem: We sat on the deck.",
     "summary.correct column", 25,
     "a number from 1 to 80 is wanted here"},
    {"LayoutColumnPart", "go back: You should", "prompts.50: 1 to 7, column 4, row 15, width 6\ngo back: You should",
     "prompts.50", 13, "'50' is not a part of 'prompts': number its parts from 1 to 40"},
    {"LayoutBand", "go back: You should", "page.bands.1: rows 9 to 4, white on red\ngo back: You should",
     "page.bands.1", 25, "a number from 9 to 25 is wanted here"},
    {"TableColour", "title: Nouns at the harbour\n", "title: Nouns at the harbour\ntable: red on pink\n",
     "table: red on pink", 15, "'pink' is not a colour"},
    {"TableSetting", "title: Nouns at the harbour\n", "title: Nouns at the harbour\ntable colour: red\n",
     "table colour", 1, "'table colour' is not a setting of the lesson"},
    {"NoTitle", "title: Nouns at the harbour\n", "", "# A teacher's", 1,
     "the file has no 'title: ...' line: name the lesson on its first line"},
    // Refused for its letter alone: the title line is there.
    {"TitleNotPlainText", "title: Nouns at the harbour", "title: Nouns at the h\xc3\xa9rbour", "title: Nouns", 22,
     "the character \xc3\xa9 cannot be shown on the lesson screen"},
    {"NotUtf8", "a {boat}.", "a {bo\xff" "at}.", "A {noun} is", 69, "the bytes here are not UTF-8 text: save the file as UTF-8"},
    {"EscapeSequence", "a {boat}.", "a {bo\x1b[2Jat}.", "A {noun} is", 69,
     "the character \\x1b cannot be shown on the lesson screen"},
    {"WideCharacter", "a {boat}.", "a {bo\xc3\xa9" "at}.", "A {noun} is", 69,
     "the character \xc3\xa9 cannot be shown on the lesson screen"},
};

// A page that offers lists shows them on R, comes back on R and goes on at C,
// a key read each time.
TEST(LessonFile, APageShowsItsListsUntilC) {
    // Gives the page's last screen the keys R and C and adds the section it names. The replaced
    // text includes the next section's heading so that the new section lands between the page and
    // the drill.
    const std::string bytes = replaced(example(), kListsFrom,
                                       "@background: blue\n@keys: RC\n@lists: Name lists\n\n"
                                       "[screens] Name lists\n@fill: white on red\n@at: column 3, row 4\n"
                                       "Some names: Anna, Tom, Leeds.\n@keys: R\n\n[drill]");
    const LessonFileResult parsed = parse_lesson_file(bytes);
    ASSERT_TRUE(parsed.lesson) << (parsed.errors.empty() ? "" : describe(parsed.errors[0]));
    // Runs the lesson from the table with the given keys on a system of its own, so each string
    // below is a whole path and not a continuation of the last call. The system is handed back so
    // that its screen can be read after the run has ended.
    const auto shown = [&](std::string_view keys) {
        auto sys = std::make_unique<test::FakeSystem>();
        sys->keyboard.type(std::string(keys));
        EXPECT_THROW(run_lesson(sys->con, parsed.lesson->contents()), test::ScriptExhausted) << keys;
        return sys;
    };
    const std::string_view kPlaced = "Nouns name people, places, things and ideas.";
    EXPECT_TRUE(test::has_text(shown("an")->screen(), 11, 3, kPlaced, WHITE, BLUE));
    auto lists = shown("anr");
    EXPECT_TRUE(test::has_text(lists->screen(), 3, 4, "Some names: Anna, Tom, Leeds.", WHITE, RED))
        << test::dump(lists->screen());
    // Back on the screen the student left, not the page's first.
    EXPECT_TRUE(test::has_text(shown("anrr")->screen(), 11, 3, kPlaced, WHITE, BLUE));
    EXPECT_TRUE(test::has_text(shown("anrrr")->screen(), 3, 4, "Some names: Anna, Tom, Leeds.", WHITE, RED));
    // The second R has come back to the page, and C leaves it from there. The shell's own prompt
    // for the end of a page then appears, which the page's own keys had held back until now.
    auto after = shown("anrrc");
    EXPECT_TRUE(test::has_text(after->screen(), 6, 24, "Type N for NEXT page;  I for Index."))
        << test::dump(after->screen());
}

// The shape that once ran without reading a key: the page and its lists each
// ended at once and called the other again. Now --check refuses it.
TEST(LessonFile, ListsThatCannotEndAreRefused) {
    const std::string bytes = "title: T\n\n[page] Page 1   -  Lists\n@lists: Name lists\n"
                              "Press R to see the lists, C to go on.\n\n[screens] Name lists\n"
                              "Some names: Anna, Tom, Leeds.\n";
    std::ostringstream out;
    EXPECT_EQ(check_lesson_file(bytes, "hang.lesson", out), 1);
    EXPECT_EQ(out.str(),
              "hang.lesson: line 4, column 1: a page with '@lists:' ends on its own prompt: end its last screen with "
              "'@keys: RC' (C goes on, any other key shows the lists)\n"
              "hang.lesson: line 4, column 9: the lists come back to the page on their own prompt: end the last "
              "screen of [screens] Name lists with '@keys: R'\n");
}

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of `Broken`.
// Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const Broken& b, std::ostream* os) { *os << b.name; }

class BrokenFile : public ::testing::TestWithParam<Broken> {};

// Makes the edit, then holds the parser and the check to the same single error, so that what a
// teacher reads is exactly what the parser found.
TEST_P(BrokenFile, IsRefusedWithItsLineAndWhatToChange) {
    const Broken& b = GetParam();
    const std::string bytes = replaced(example(), b.from, b.to);
    const LessonFileResult parsed = parse_lesson_file(bytes);
    EXPECT_FALSE(parsed.lesson);
    // Gathers every error first, so that when the count is not one the failure shows them all.
    std::string all;
    for (const LessonFileError& e : parsed.errors) all += describe(e) + "\n";
    // More than one error would mean that a single mistake sets off others, and the teacher would
    // be sent to lines that are sound.
    ASSERT_EQ(parsed.errors.size(), 1u) << all;
    const LessonFileError& e = parsed.errors.front();
    EXPECT_EQ(e.line, line_of(bytes, b.at));
    EXPECT_EQ(e.column, b.column);
    // Compares only as many characters as the case gives, so a row may leave out the end of a long
    // message. A message shorter than expected still fails.
    EXPECT_EQ(e.message.substr(0, b.message.size()), b.message);
    std::ostringstream out;
    EXPECT_EQ(check_lesson_file(bytes, "week3.lesson", out), 1);
    EXPECT_EQ(out.str(), "week3.lesson: " + describe(e) + "\n");
}

// The case's name becomes part of the test's name, so each must be unique and made of letters and
// digits, without blanks.
INSTANTIATE_TEST_SUITE_P(LessonFile, BrokenFile, ::testing::ValuesIn(kBroken),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(LessonFile, SizeAndLineLengthAreBounded) {
    // One byte over the limit. The text is also a single line far beyond 200 bytes, yet one error
    // comes back: the size is judged before any line is read. The error belongs to the whole file,
    // so its description has no line or column.
    const LessonFileResult huge = parse_lesson_file(std::string(kLongestLessonFile + 1, 'a'));
    ASSERT_EQ(huge.errors.size(), 1u);
    EXPECT_EQ(describe(huge.errors[0]), "the file is 262145 bytes; a lesson file holds at most 262144");

    // The example's line is 72 bytes; taking out 11 and putting in 202 makes 263. The column is
    // 201, the first byte past the limit, and this error comes first although the line also holds
    // a tab.
    const std::string bytes = replaced(example(), "A {noun} is", std::string(201, 'x') + "\t");
    const LessonFileResult parsed = parse_lesson_file(bytes);
    ASSERT_FALSE(parsed.errors.empty());
    EXPECT_EQ(describe(parsed.errors[0]), "line 5, column 201: the line is 263 bytes; a line holds at most 200");

    // The tab replaces the two blanks before 'A', the ninth and tenth characters of the line, so
    // it is reported at column 9.
    const LessonFileResult tab = parse_lesson_file(replaced(example(), "  A {noun}", "\tA {noun}"));
    ASSERT_FALSE(tab.errors.empty());
    EXPECT_EQ(describe(tab.errors[0]), "line 5, column 9: a tab: write blanks instead, as the screen shows them");
}

}  // namespace
}  // namespace zeb
