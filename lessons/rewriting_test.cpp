#include "lessons/rewriting.hpp"

#include <gtest/gtest.h>

#include <functional>

#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "lessons/adjective/rewriting.hpp"
#include "lessons/adverb/rewriting.hpp"
#include "lessons/conjunction/rewriting.hpp"
#include "lessons/interjection/rewriting.hpp"
#include "lessons/noun/rewriting.hpp"
#include "lessons/preposition/rewriting.hpp"
#include "lessons/pronoun/rewriting.hpp"
#include "lessons/verb/rewriting.hpp"
#include "tests/support/fake_platform.hpp"
#include "tests/support/screen_assert.hpp"
#include "screen/ascii.hpp"

namespace zeb {
namespace {

using test::dump;
using test::FakeSystem;
using test::has_colours;
using test::has_text;
using test::is_blank;
using test::trimmed_row;

using Entry = const RewritingExercise*;

// One character short of a full row, so that it wraps behind a number: 75 characters fit beside
// the five columns of the entry screen's label, and 73 beside the seven of the listing's.
const std::string kLong79 =
    "Mary Jones and her brother Peter took the train from Boston to Chicago in March";

// Ten answers, one for each sentence, among them an empty one and one longer than the field. The
// exercise reads exactly ten lines, so the scripts built on these depend on the count.
std::vector<std::string> sample_answers() {
    return {
        "Jane Wells bought a book at Hill Books.",
        "",
        kLong79 + "XXXXXX",  // six keys past the field's end are refused
        "Our dog Rex ran down Elm Street.",
        "Tim visited Aunt Rose on Easter.",
        "We crossed the Red River to climb Mount Baker.",
        "Dr. Lee works at Bay Hospital.",
        "My friend Sam moved to Spain in June.",
        "Captain Ortiz flew over Lake Erie.",
        "Mr. Hall from Pine School spoke at Grace Church.",
    };
}

// The keys that bring an exercise to its listing screen with these answers.
void reach_listing(test::ScriptedKeyboard& keyboard, const std::vector<std::string>& answers) {
    // N leaves the instructions and Z the list prompt. With fewer than ten answers between them,
    // the Z would be typed into an answer.
    keyboard.type("N");
    for (const std::string& a : answers) keyboard.line(a);
    keyboard.type("Z");
}

// What print_sentences must give for the sample answers, with each line end arriving as a carriage
// return and a line feed. The empty answer keeps its number, and the long one has lost its six
// X's. kLong79 has to be defined above this string, since the two are initialised in the order
// they stand in the file.
const std::string kPrintout =
    "  1.  Jane Wells bought a book at Hill Books.\r\n"
    "  2.  \r\n"
    "  3.  " + kLong79 + "\r\n"
    "  4.  Our dog Rex ran down Elm Street.\r\n"
    "  5.  Tim visited Aunt Rose on Easter.\r\n"
    "  6.  We crossed the Red River to climb Mount Baker.\r\n"
    "  7.  Dr. Lee works at Bay Hospital.\r\n"
    "  8.  My friend Sam moved to Spain in June.\r\n"
    "  9.  Captain Ortiz flew over Lake Erie.\r\n"
    " 10.  Mr. Hall from Pine School spoke at Grace Church.\r\n"
    " \r\n"
    " ";

TEST(Rewriting, PrintsTheNumberedAnswersOnly) {
    ASSERT_EQ(kLong79.size(), 79u);
    FakeSystem sys;
    reach_listing(sys.keyboard, sample_answers());
    sys.keyboard.type("PN");
    LastKey last_key = 0;
    EXPECT_EQ(rewriting_exercise(sys.con, noun::kRewriting, last_key), 'N');
    EXPECT_EQ(last_key, 'N');
    ASSERT_EQ(sys.printer.printouts.size(), 1u);
    EXPECT_EQ(sys.printer.printouts[0], kPrintout);
    EXPECT_FALSE(sys.printer.is_open);
}

TEST(Rewriting, EachPPrintsOneWholeListingAndLeavesTheScreenAlone) {
    // The run without a P gives the screen that the other two runs are compared with, so a print
    // that wrote a message or disturbed a band would show up as a difference.
    FakeSystem plain;
    reach_listing(plain.keyboard, sample_answers());
    plain.keyboard.type("N");
    LastKey key = 0;
    rewriting_exercise(plain.con, pronoun::kRewriting, key);

    FakeSystem twice;
    reach_listing(twice.keyboard, sample_answers());
    twice.keyboard.type("P").pause().type("PI");
    key = 0;
    EXPECT_EQ(rewriting_exercise(twice.con, pronoun::kRewriting, key), 'I');
    EXPECT_EQ(key, 'I');
    EXPECT_EQ(twice.printer.printouts, (std::vector<std::string>{kPrintout, kPrintout}));
    EXPECT_EQ(twice.screen(), plain.screen()) << dump(twice.screen());

    // Without a printer nothing is printed, nothing is said, and N still goes on.
    FakeSystem offline;
    offline.printer.available = false;
    reach_listing(offline.keyboard, sample_answers());
    offline.keyboard.type("PN");
    key = 0;
    EXPECT_EQ(rewriting_exercise(offline.con, pronoun::kRewriting, key), 'N');
    EXPECT_EQ(key, 'N');
    EXPECT_TRUE(offline.printer.printouts.empty());
    EXPECT_EQ(offline.screen(), plain.screen()) << dump(offline.screen());
}

TEST(Rewriting, LowerCaseKeysActAsCapitalsAndComeBackAsTyped) {
    FakeSystem sys;
    sys.keyboard.type("xZn");  // only N leaves the instructions
    for (const std::string& a : sample_answers()) sys.keyboard.line(a);
    sys.keyboard.type("nPz");  // only Z leaves the list prompt
    sys.keyboard.type("zxpi");
    LastKey last_key = 0;
    EXPECT_EQ(rewriting_exercise(sys.con, adjective::kRewriting, last_key), 'i');
    EXPECT_EQ(last_key, 'i');
    EXPECT_EQ(sys.printer.printouts, std::vector<std::string>{kPrintout});
}

// Each press of P prints, also a second one soon after the first; a held P (its
// repeats come 30 times a second, after a delay) or a pasted run of P's prints
// once. A P after another key is a press of its own.
TEST(Rewriting, OnePrintoutForEachPress) {
    struct Case {
        const char* name;
        std::function<void(test::ScriptedKeyboard&)> keys;
        std::size_t printouts;
    };
    // `n` repeats of a held P, 30 a second.
    const auto repeats = [](test::ScriptedKeyboard& k, int n) {
        for (int i = 0; i < n; ++i) k.after(33).type("P");
    };
    // The cases with 400 ms and with 500 ms before the second P want different counts, 2 and 1:
    // what sets the held key apart is the run of repeats 33 ms apart that follows. Upper and lower
    // case P in one run are the same key. In PPPxPPP the x does nothing itself but parts the run,
    // giving two printouts, and in PPPi the i is still there to end the exercise.
    const Case cases[] = {
        {"two presses 400 ms apart", [](auto& k) { k.type("P").after(400).type("P").pause().type("N"); }, 2},
        {"three presses 200 ms apart", [](auto& k) { k.type("P").after(200).type("P").after(200).type("P").type("N"); }, 3},
        {"held, 90 repeats at once", [&](auto& k) { k.type("P"); repeats(k, 90); k.after(400).type("N"); }, 1},
        {"held, 90 repeats after the delay", [&](auto& k) { k.type("P").after(500).type("P"); repeats(k, 90); k.type("N"); }, 1},
        {"held twice", [&](auto& k) { k.type("P"); repeats(k, 30); k.pause().type("P").after(660).type("P"); repeats(k, 30); k.type("N"); }, 2},
        {"held, typed ahead", [](auto& k) { k.type("PpPPPP").flush_mark().type("P").flush_mark().type("N"); }, 1},
        {"pasted after a pause", [](auto& k) { k.type("P").pause().type(std::string(2000, 'P')).pause().type("N"); }, 2},
        {"after another key", [](auto& k) { k.type("PPPxPPP").type("N"); }, 2},
        {"the key after the press acts", [](auto& k) { k.type("PPPi"); }, 1},
        // Where the keyboard tells a repeat from a press, no time is needed.
        {"told: two quick presses", [](auto& k) { k.tell_repeats().type("PP").type("N"); }, 2},
        {"told: held", [](auto& k) { k.tell_repeats().type("P").repeats(std::string(90, 'P')).type("PN"); }, 2},
    };
    for (const Case& c : cases) {
        FakeSystem sys;
        reach_listing(sys.keyboard, sample_answers());
        c.keys(sys.keyboard);
        LastKey last_key = 0;
        rewriting_exercise(sys.con, noun::kRewriting, last_key);
        EXPECT_EQ(sys.printer.printouts.size(), c.printouts) << c.name;
        // The whole script must be used up by the time the exercise returns, so that no repeat is
        // left for the next screen.
        EXPECT_EQ(sys.keyboard.remaining(), 0u) << c.name;
    }
}

TEST(Rewriting, KeysTypedAheadAreDiscardedOnlyWhenItEnds) {
    // The answers are typed ahead too: they must survive until the listing.
    FakeSystem sys;
    reach_listing(sys.keyboard, sample_answers());
    // The n ends the exercise, and the eight letters after it must be gone when it returns, or the
    // next screen would take them.
    sys.keyboard.type("nleftover").flush_mark();
    LastKey last_key = 0;
    EXPECT_EQ(rewriting_exercise(sys.con, noun::kRewriting, last_key), 'n');
    EXPECT_EQ(sys.keyboard.remaining(), 0u);
    EXPECT_TRUE(has_text(sys.screen(), 4, 5, "1.  Jane Wells bought a book at Hill Books."));
}

// What an instruction screen must show. There is no field for the first instruction, whose place
// follows from the heading, and an empty red_word means that the rewritten example is not checked
// for one.
struct InstructionScreen {
    Entry entry;
    int heading_column, heading_row;
    std::string_view heading;
    int example_row;  // "Example sentence," or "Example,"
    std::string_view example_label;
    std::string_view red_word;  // in the rewritten example
    int prompt_column;
    std::string_view prompt;
};

TEST(Rewriting, InstructionScreensWaitForN) {
    const InstructionScreen screens[] = {
        {&noun::kRewriting, 1, 4, "          Exercise 4.  ", 12, "     Example sentence,", "",
         30, "Type N for NEXT screen.  "},
        {&pronoun::kRewriting, 5, 5, " Exercise 8.  ", 13, "     Example sentence,", "they ",
         5, "     If you understand what to do, type N for NEXT screen.  "},
        {&adjective::kRewriting, 5, 5, " Exercise 12.  ", 13, "     Example,", "exciting ",
         5, "     If you understand what to do, type N for NEXT screen.  "},
    };
    for (const InstructionScreen& is : screens) {
        SCOPED_TRACE(is.heading);
        FakeSystem sys;
        sys.keyboard.type("ZIp\r");
        LastKey last_key = 0;
        EXPECT_THROW(rewriting_exercise(sys.con, *is.entry, last_key), test::ScriptExhausted);
        const VideoMemory& s = sys.screen();
        EXPECT_TRUE(has_text(s, is.heading_column, is.heading_row, is.heading, MAGENTA, BLUE)) << dump(s);
        // The first instruction row follows the heading, in WHITE.
        const int after = is.heading_column + static_cast<int>(is.heading.size());
        EXPECT_TRUE(has_text(s, after, is.heading_row, "Type", WHITE, BLUE));
        auto not_at = test::find_text(s, "not press");
        ASSERT_TRUE(not_at);
        EXPECT_TRUE(has_text(s, not_at->first, not_at->second, "not ", RED, BLUE));
        EXPECT_TRUE(has_text(s, 1, is.example_row, is.example_label, MAGENTA, BLUE));
        auto rewritten = test::find_text(s, "     Example rewritten,");
        ASSERT_TRUE(rewritten);
        EXPECT_TRUE(has_colours(s, 1, rewritten->second, MAGENTA, BLUE));
        if (!is.red_word.empty()) {
            auto red = test::find_text(s, is.red_word);
            ASSERT_TRUE(red);
            // The search may find the word anywhere on the screen. This makes sure that it is the
            // one in the rewritten example, one row below its label.
            EXPECT_EQ(red->second, rewritten->second + 1);
            EXPECT_TRUE(has_text(s, red->first, red->second, is.red_word, RED, BLUE));
        }
        EXPECT_TRUE(has_text(s, is.prompt_column, 24, is.prompt, GREEN, BLUE));
        EXPECT_EQ(sys.keyboard.keys_read(), 4);  // still waiting for N
    }
}

TEST(Rewriting, NounEntryScreenPutsEachAnswerBelowItsSentence) {
    FakeSystem sys;
    sys.keyboard.type("N");
    // No Z follows the answers, so the run stops at the list prompt with the entry screen still
    // up.
    for (const std::string& a : sample_answers()) sys.keyboard.line(a);
    LastKey last_key = 0;
    EXPECT_THROW(rewriting_exercise(sys.con, noun::kRewriting, last_key), test::ScriptExhausted);
    const VideoMemory& s = sys.screen();
    EXPECT_TRUE(has_text(s, 1, 1, " 1.  The girl bought a book.", YELLOW, BLUE)) << dump(s);
    EXPECT_TRUE(has_text(s, 1, 2, " 1.  ", WHITE, BLUE));
    EXPECT_TRUE(has_text(s, 6, 2, "Jane Wells bought a book at Hill Books."));
    EXPECT_TRUE(has_text(s, 1, 3, " 2.  My uncle"));
    EXPECT_TRUE(is_blank(s, 4, BLUE, 6));  // the empty answer
    // Answer 3 fills row 6 and wraps, so sentence 4 comes a row lower.
    EXPECT_TRUE(has_text(s, 6, 6, kLong79.substr(0, 75)));
    // The first 75 characters of answer 3 fill columns 6 to 80 and the other four go on to row 7.
    // Sentence k, otherwise on row 2k - 1, is one lower from here on: sentence 4 on row 8 and
    // sentence 10 on row 20.
    EXPECT_TRUE(has_text(s, 1, 8, " 4.  Our dog ran down the street."));
    EXPECT_TRUE(has_text(s, 1, 20, "10.  A man from the school spoke at our church.", YELLOW, BLUE));
    EXPECT_TRUE(has_text(s, 1, 21, "10.  Mr. Hall"));
    EXPECT_TRUE(has_text(s, 1, 24, "     Type Z for a list of your sentence. ", GREEN, BLUE));
}

TEST(Rewriting, FixedRowEntryScreenTypesAnswerKOnRow2kPlus1) {
    // Just the first and last answers have text, which checks both ends of the rule: answer 1 on
    // row 3 and answer 10 on row 21.
    std::vector<std::string> answers(10, "");
    answers[0] = "Mary lost her coat at the game.";
    answers[9] = "Bill asked Sue if she would help him.";
    FakeSystem sys;
    sys.keyboard.type("N");
    for (const std::string& a : answers) sys.keyboard.line(a);
    LastKey last_key = 0;
    EXPECT_THROW(rewriting_exercise(sys.con, pronoun::kRewriting, last_key), test::ScriptExhausted);
    const VideoMemory& s = sys.screen();
    EXPECT_TRUE(is_blank(s, 1, BLUE)) << dump(s);
    EXPECT_TRUE(has_text(s, 1, 2, " 1.  Mary lost Mary's coat at the game.", YELLOW, BLUE));
    // The answer echoes in the WHITE that its number's padding painted.
    EXPECT_TRUE(has_text(s, 1, 3, " 1.  Mary lost her coat at the game.", WHITE, BLUE));
    // Column 66 is the last one the padding painted and lies well beyond the answer, so its white
    // cannot come from typed text.
    EXPECT_TRUE(has_colours(s, 66, 3, WHITE, BLUE));
    EXPECT_TRUE(has_text(s, 1, 4, " 2.  The dog wagged"));
    EXPECT_TRUE(has_text(s, 1, 20, "10.  Bill asked Sue if Sue would help Bill"));
    EXPECT_TRUE(has_text(s, 1, 21, "10.  Bill asked Sue if she would help him.", WHITE, BLUE));
    EXPECT_TRUE(has_text(s, 5, 24, "Type Z for a list of your sentence. ", GREEN, BLUE));
}

// What the lower part of a listing must show. band_text is the colour of the printer and continue
// rows; the index row has a pair of its own, because two of the lessons below write it on RED
// within the LIGHTGRAY band. The second printer row and the continue row are checked from column
// 1, so their strings carry their leading blanks.
struct Bands {
    Entry entry;
    int printer_column;
    std::string_view printer_first, printer_second;
    Colour band_text;
    std::string_view continue_text;
    int index_column;
    std::string_view index_text;
    Colour index_colour, index_background;
};

TEST(Rewriting, ListingScreenShowsTheAnswersOverThreeBands) {
    const Bands lessons[] = {
        {&noun::kRewriting, 1,
         "     For a printout of you answers, turn your printer on and",
         "     type the letter P for the printer.", WHITE,
         "     To continue without printing, type N.", 6, "To return to INDEX, type I.", GREEN, RED},
        {&pronoun::kRewriting, 6,
         "     For a printout of your answers, turn your printer on and",
         "          type the letter P for PRINTER.", WHITE,
         "          To continue without printing, type N.", 1, "          To return to INDEX, type I.",
         WHITE, LIGHTGRAY},
        {&adjective::kRewriting, 1,
         "     For a printout of your answers, turn your printer on and",
         "     type the letter P for PRINTER.", GREEN,
         "     To continue without printing, type N.", 6, "To return to INDEX, type I.", GREEN, RED},
    };
    for (const Bands& b : lessons) {
        SCOPED_TRACE(b.printer_second);
        FakeSystem sys;
        reach_listing(sys.keyboard, sample_answers());
        LastKey last_key = 0;
        EXPECT_THROW(rewriting_exercise(sys.con, *b.entry, last_key), test::ScriptExhausted);
        const VideoMemory& s = sys.screen();
        EXPECT_TRUE(has_text(s, 1, 5, "   1.  Jane Wells bought a book at Hill Books.", WHITE, BLUE)) << dump(s);
        EXPECT_EQ(trimmed_row(s, 6), "   2.");
        // Answer 3 is too long for its row and pushes the others down one row.
        EXPECT_TRUE(has_text(s, 1, 7, "   3.  " + kLong79.substr(0, 73)));
        // The number and its blanks take seven columns, which leaves 73 for the answer; its last
        // six characters start row 8 at the left edge.
        EXPECT_EQ(trimmed_row(s, 8), kLong79.substr(73));
        EXPECT_TRUE(has_text(s, 1, 9, "   4.  Our dog Rex ran down Elm Street."));
        EXPECT_TRUE(has_text(s, 1, 15, "  10.  Mr. Hall from Pine School spoke at Grace Church.", WHITE, BLUE));

        EXPECT_TRUE(is_blank(s, 16, RED));
        EXPECT_TRUE(has_text(s, b.printer_column, 17, b.printer_first, b.band_text, RED));
        EXPECT_TRUE(has_text(s, 1, 18, b.printer_second, b.band_text, RED));
        EXPECT_TRUE(is_blank(s, 19, RED));
        EXPECT_TRUE(is_blank(s, 20, MAGENTA));
        EXPECT_TRUE(has_text(s, 1, 21, b.continue_text, b.band_text, MAGENTA));
        EXPECT_TRUE(is_blank(s, 22, MAGENTA));
        EXPECT_TRUE(is_blank(s, 23, LIGHTGRAY));
        EXPECT_TRUE(has_text(s, b.index_column, 24, b.index_text, b.index_colour, b.index_background));
        // With the text at column 6 this covers the five cells before it; at column 1 there are
        // none. The texts end before column 40, so from there on the band must be blank.
        EXPECT_TRUE(test::has_background(s, 24, LIGHTGRAY, 1, b.index_column - 1));
        EXPECT_TRUE(is_blank(s, 24, LIGHTGRAY, 40));
    }
}

TEST(Rewriting, BandsCoverListingTextThatReachesThem) {
    // A number and 79 characters need 86 columns, so each answer takes two rows: answer k starts
    // on row 5 + 2(k - 1), the sixth on row 15 and the tenth on row 23. The last line end leaves
    // the cursor on row 25, still on the screen, which is why row 1 stays blank. The bands then
    // have to cover the text on rows 16 to 24.
    std::vector<std::string> answers(10, kLong79);
    FakeSystem sys;
    reach_listing(sys.keyboard, answers);
    LastKey last_key = 0;
    EXPECT_THROW(rewriting_exercise(sys.con, noun::kRewriting, last_key), test::ScriptExhausted);
    const VideoMemory& s = sys.screen();
    EXPECT_TRUE(is_blank(s, 1, BLUE)) << dump(s);  // nothing scrolled
    EXPECT_TRUE(has_text(s, 1, 5, "   1.  " + kLong79.substr(0, 73)));
    EXPECT_TRUE(has_text(s, 1, 15, "   6.  "));
    for (int row : {16, 19}) EXPECT_TRUE(is_blank(s, row, RED)) << row;
    for (int row : {20, 22}) EXPECT_TRUE(is_blank(s, row, MAGENTA)) << row;
    EXPECT_TRUE(is_blank(s, 23, LIGHTGRAY));
    EXPECT_EQ(trimmed_row(s, 17), "     For a printout of you answers, turn your printer on and");
    EXPECT_EQ(trimmed_row(s, 18), "     type the letter P for the printer.");
    EXPECT_EQ(trimmed_row(s, 21), "     To continue without printing, type N.");
    EXPECT_EQ(trimmed_row(s, 24), "     To return to INDEX, type I.");
}

// The text a row shows: braces mark RED words and take no room.
std::size_t shown_width(std::string_view text) {
    // Line ends are not counted either, so a text of two lines gives the sum of both, and a limit
    // on the sum holds for each line. "{not }press" counts 9.
    std::size_t width = 0;
    for (char c : text)
        if (c != '{' && c != '}' && c != '\n') ++width;
    return width;
}

// Every lesson's rewriting exercise.
const RewritingExercise* const kAllRewriting[] = {
    &noun::kRewriting,        &pronoun::kRewriting,     &adjective::kRewriting,
    &verb::kRewriting,        &adverb::kRewriting,      &preposition::kRewriting,
    &conjunction::kRewriting, &interjection::kRewriting,
};

// Rows end before column 80, so that a line end after them starts just one row.
TEST(RewritingContent, EveryRowFits) {
    for (const RewritingExercise* ex : kAllRewriting) {
        SCOPED_TRACE(ex->heading.text);
        // The first instruction shares its row with the heading, so the blanks before the heading,
        // the heading and the instruction are added up.
        EXPECT_LE(ex->heading.column - 1 + ex->heading.text.size() + shown_width(ex->instructions[0]), 79u);
        for (std::size_t i = 1; i < ex->instructions.size(); ++i)
            EXPECT_LE(ex->instruction_column - 1 + shown_width(ex->instructions[i]), 79u) << i;
        EXPECT_LE(shown_width(ex->example), 79u);
        EXPECT_LE(shown_width(ex->rewritten), 79u);
        // The number and its blanks take five columns, which leaves 74 for a sentence.
        for (std::string_view sentence : ex->sentences) EXPECT_LE(5 + sentence.size(), 79u) << sentence;
    }
}

// A sentence left out of a record's ten would stand as an empty one: each of the ten
// holds words, and the entry screen shows it whole, numbered, on its own row.
TEST(RewritingContent, EachOfTheTenSentencesStandsOnItsRow) {
    for (const RewritingExercise* ex : kAllRewriting) {
        SCOPED_TRACE(ex->heading.text);
        FakeSystem sys;
        sys.keyboard.type("N");
        for (int k = 1; k <= 10; ++k) sys.keyboard.line("x");
        LastKey last_key = 0;
        EXPECT_THROW(rewriting_exercise(sys.con, *ex, last_key), test::ScriptExhausted);
        const VideoMemory& s = sys.screen();
        for (int k = 1; k <= 10; ++k) {
            const std::string_view sentence = ex->sentences[static_cast<std::size_t>(k - 1)];
            EXPECT_NE(sentence.find_first_not_of(' '), std::string_view::npos) << "sentence " << k;
            EXPECT_EQ(sentence.find('\n'), std::string_view::npos) << sentence;
            // The fixed-rows screen begins with a blank row, so sentence k is on row 2k there and
            // on row 2k - 1 otherwise: sentence 10 on row 20 or 19. The one-letter answers do not
            // wrap, so k alone decides the row.
            const int row = ex->answer_place == AnswerPlace::fixed_rows ? 2 * k : 2 * k - 1;
            const std::string number = (k < 10 ? " " : "") + std::to_string(k) + ".  ";
            EXPECT_EQ(trimmed_row(s, row), number + std::string(sentence)) << dump(s);
            EXPECT_TRUE(has_colours(s, 6, row, YELLOW, BLUE)) << row;
        }
    }
}

TEST(RewritingContent, AdjectiveSentencesHoldOneBlankOfTenOrElevenUnderscores) {
    for (std::string_view sentence : adjective::kRewriting.sentences) {
        SCOPED_TRACE(sentence);
        std::vector<std::size_t> runs;
        // Steps over other characters one at a time and over a run of underscores in one go, so
        // that runs gets one length for each run: "A ___ b" would give a single 3.
        for (std::size_t i = 0; i < sentence.size();) {
            if (sentence[i] != '_') { ++i; continue; }
            std::size_t j = i;
            while (j < sentence.size() && sentence[j] == '_') ++j;
            runs.push_back(j - i);
            i = j;
        }
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_TRUE(runs[0] == 10 || runs[0] == 11) << runs[0];
    }
}

TEST(RewritingContent, PronounSentencesEachRepeatANoun) {
    // These words recur in ordinary sentences, so they do not count as the repeated noun.
    const std::set<std::string> small_words{"the", "a", "and", "an"};
    for (std::string_view sentence : pronoun::kRewriting.sentences) {
        std::set<std::string> seen;
        bool repeats = false;
        std::istringstream words{std::string(sentence)};
        for (std::string w; words >> w;) {
            std::string word;
            for (char c : w)
                if (std::isalpha(static_cast<unsigned char>(c))) word += static_cast<char>(ascii_lower(c));
                else if (c == '\'') break;  // "Mary's" repeats "Mary"
            if (small_words.count(word)) continue;
            // insert reports false for a word already in the set. "Mary lost Mary's coat" gives
            // mary, lost, mary, and the third sets repeats, which then stays set.
            repeats = repeats || !seen.insert(word).second;
        }
        EXPECT_TRUE(repeats) << sentence;
    }
}

}  // namespace
}  // namespace zeb
