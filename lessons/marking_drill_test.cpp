#include "lessons/marking_drill.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "lessons/adjective/drill.hpp"
#include "lessons/lessons_test_support.hpp"
#include "lessons/noun/drill.hpp"
#include "lessons/pronoun/drill.hpp"
#include "screen/helpers.hpp"
#include "screen/keys.hpp"
#include "tests/support/fake_platform.hpp"
#include "tests/support/screen_assert.hpp"
#include "screen/ascii.hpp"

namespace zeb {
namespace {

using test::cursor_at;
using test::dump;
using test::FakeSystem;
using test::has_text;
using test::is_blank;
using test::trimmed_row;

constexpr std::string_view kExpectedKeys = "++-+--++-+";

// The answers that get the first `right` items right and the rest wrong.
std::string answers_with(int right) {
    std::string keys(kExpectedKeys);
    for (std::size_t i = static_cast<std::size_t>(right); i < keys.size(); ++i)
        keys[i] = keys[i] == '+' ? '-' : '+';
    return keys;
}

// A drill run from a BLUE screen, as the table of contents leaves it.
void run_on_blue(FakeSystem& sys, const MarkingDrill& drill) {
    sys.con.set_text_background(BLUE);
    run_marking_drill(sys.con, drill);
}

int counts_row(const VideoMemory& screen) {
    auto at = test::find_text(screen, "     Your number correct is ");
    return at ? at->second : 0;
}

TEST(MarkingDrill, GradesByTheNumberRight) {
    struct Case {
        int right;
        std::string_view message;
    };
    const Case cases[] = {
        {10, "     Excellent!  Excellent!  Excellent!"},
        {8, "     Very good job!"},
        {7, "     That's not too bad."},
        {6, "     That's not too bad."},
        {5, "     You need to study again from page 1."},
        {0, "     You need to study again from page 1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right);
        FakeSystem sys;
        sys.keyboard.type(answers_with(c.right));
        run_on_blue(sys, noun::kDrill);
        const VideoMemory& s = sys.screen();
        const int row = counts_row(s);
        ASSERT_GT(row, 0) << dump(s);
        EXPECT_EQ(trimmed_row(s, row - 1), c.message) << dump(s);
        EXPECT_TRUE(has_text(s, 1, row - 1, c.message, LIGHTBLUE, BLUE));
        // Two empty rows between the last item's feedback and the grade.
        EXPECT_TRUE(is_blank(s, row - 2, BLUE));
        EXPECT_TRUE(is_blank(s, row - 3, BLUE));
        const std::string counts = "     Your number correct is " + std::to_string(c.right) +
                                   ".  Your number wrong is " + std::to_string(10 - c.right) + ".";
        EXPECT_EQ(trimmed_row(s, row), counts);
        EXPECT_TRUE(has_text(s, 1, row, counts, BLACK, BLUE));
        // Left for the shell's prompt: column 1 of the second row below, in BLACK on BLUE.
        EXPECT_TRUE(cursor_at(s, 1, row + 2));
        EXPECT_EQ(sys.con.attribute(), make_attribute(BLACK, BLUE));
    }
}

// Every right answer is praised on its own row from the feedback column, in WHITE,
// with the lesson's own words for that item.
TEST(MarkingDrill, EachRightAnswerGetsItsPraise) {
    constexpr std::array<std::string_view, 10> kLaterLessons = {
        "Correct!", "Correct!", "Correct!", "Yes, you are correct!", "Correct!",
        "Correct again!", "Right!", "Right again!", "Yes, you are right!", "Yes!  You are right."};
    std::array<std::string_view, 10> noun = kLaterLessons;
    noun[3] = "Praise the Lord!  Yes, we can have Jesus, can't we!";
    struct Case {
        const char* what;
        const MarkingDrill& drill;
        std::array<std::string_view, 10> praise;
    } cases[] = {
        {"noun", noun::kDrill, noun},
        {"pronoun", pronoun::kDrill, kLaterLessons},
        {"adjective", adjective::kDrill, kLaterLessons},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSystem sys;
        sys.keyboard.type(kExpectedKeys);
        run_on_blue(sys, c.drill);
        const VideoMemory& s = sys.screen();
        for (int k = 1; k <= 10; ++k) {
            const int row = 4 + k;
            const std::string_view praise = c.praise[static_cast<std::size_t>(k - 1)];
            EXPECT_TRUE(has_text(s, c.drill.feedback_column, row, praise, WHITE, BLUE)) << dump(s);
            EXPECT_EQ(trimmed_row(s, row).size(), c.drill.feedback_column - 1 + praise.size()) << row;
        }
    }
}

TEST(MarkingDrill, ShowsTheHeadingInstructionAndItems) {
    FakeSystem sys;
    sys.keyboard.type("+-");
    EXPECT_THROW(run_on_blue(sys, noun::kDrill), test::ScriptExhausted);
    const VideoMemory& s = sys.screen();
    EXPECT_TRUE(has_text(s, 1, 2, "     Exercise 1  ", MAGENTA, BLUE)) << dump(s);
    EXPECT_TRUE(has_text(s, 18, 2, "As each word comes up on the screen, type ", WHITE, BLUE));
    EXPECT_TRUE(has_text(s, 60, 2, "+ ", RED, BLUE));
    EXPECT_TRUE(has_text(s, 62, 2, "for", WHITE, BLUE));
    EXPECT_TRUE(has_text(s, 1, 3, "     nouns or ", WHITE, BLUE));
    EXPECT_TRUE(has_text(s, 15, 3, "- ", RED, BLUE));
    EXPECT_TRUE(has_text(s, 17, 3, "for a word that is not a noun.", WHITE, BLUE));
    EXPECT_TRUE(is_blank(s, 4, BLUE));
    // Right: praise in WHITE from the feedback column.
    EXPECT_TRUE(has_text(s, 1, 5, "     1.  dog      ", YELLOW, BLUE));
    EXPECT_TRUE(has_text(s, 19, 5, "Correct!", WHITE, BLUE));
    // Wrong: the reason, the word in RED and the closing, all on the item's row.
    EXPECT_TRUE(has_text(s, 19, 6, "No, a tree is a thing you can touch.  ", BLACK, BLUE));
    EXPECT_TRUE(has_text(s, 57, 6, "Tree ", RED, BLUE));
    EXPECT_TRUE(has_text(s, 62, 6, "is a noun.", BLACK, BLUE));
    // The third item waits with the cursor at the feedback column.
    EXPECT_TRUE(has_text(s, 1, 7, "     3.  silly", YELLOW, BLUE));
    EXPECT_TRUE(cursor_at(s, 19, 7));
}

TEST(MarkingDrill, PhrasesShowTheJudgedWordInGreen) {
    FakeSystem sys;
    sys.keyboard.type("+");
    EXPECT_THROW(run_on_blue(sys, adjective::kDrill), test::ScriptExhausted);
    const VideoMemory& s = sys.screen();
    EXPECT_TRUE(has_text(s, 1, 2, "     Exercise 9  ", MAGENTA, BLUE)) << dump(s);
    EXPECT_TRUE(has_text(s, 1, 3, "     green word is an adjective or ", WHITE, BLUE));
    EXPECT_TRUE(has_text(s, 1, 5, "     1.  funny ", GREEN, BLUE));
    EXPECT_TRUE(has_text(s, 16, 5, "picture", YELLOW, BLUE));
    EXPECT_TRUE(has_text(s, 28, 5, "Correct!", WHITE, BLUE));
    EXPECT_TRUE(has_text(s, 1, 6, "     2.  windy ", GREEN, BLUE));
    EXPECT_TRUE(cursor_at(s, 28, 6));
    // Read aloud, each phrase names its green word: the colour alone says it on the screen.
    EXPECT_EQ(sys.display.descriptions,
              (std::vector<test::Description>{{5, "1.  funny picture", "1. funny picture. The green word is \"funny\"."},
                                              {6, "2.  windy day", "2. windy day. The green word is \"windy\"."}}));
}

// A phrase that is a sentence of its own keeps its one full stop.
TEST(MarkingDrill, APhraseThatIsASentenceIsSaidWithOneFullStop) {
    FakeSystem sys;
    sys.keyboard.type("++++");
    EXPECT_THROW(run_on_blue(sys, adjective::kDrill), test::ScriptExhausted);
    ASSERT_GE(sys.display.descriptions.size(), 5u);
    EXPECT_EQ(sys.display.descriptions[4].words, "5. Go quickly. The green word is \"Go\".");
}

TEST(MarkingDrill, SingleWordsNeedNoWordsOfTheirColour) {
    FakeSystem sys;
    sys.keyboard.type("+");
    EXPECT_THROW(run_on_blue(sys, noun::kDrill), test::ScriptExhausted);
    EXPECT_TRUE(sys.display.descriptions.empty());
}

TEST(MarkingDrill, TwoRowExplanationsContinueAtTheFeedbackColumn) {
    FakeSystem sys;
    sys.keyboard.type("++--");  // item 4 (Jesus) wrong
    EXPECT_THROW(run_on_blue(sys, noun::kDrill), test::ScriptExhausted);
    const VideoMemory& s = sys.screen();
    EXPECT_TRUE(has_text(s, 19, 8, "No, this word is the name of a person.", BLACK, BLUE)) << dump(s);
    EXPECT_TRUE(is_blank(s, 9, BLUE, 1, 18));
    EXPECT_TRUE(has_text(s, 19, 9, "places and things are nouns, so ", BLACK, BLUE));
    EXPECT_TRUE(has_text(s, 51, 9, "Jesus ", RED, BLUE));
    EXPECT_TRUE(has_text(s, 57, 9, "is a noun.", BLACK, BLUE));
    EXPECT_TRUE(has_text(s, 1, 10, "     5.  funny", YELLOW, BLUE));
}

// The explanation names the word as the record spells it once: capitalised, or in
// double quotes where the word is named rather than begins the sentence.
TEST(MarkingDrill, TheRedWordComesFromTheItemsWord) {
    const struct {
        DrillItem item;
        std::string red;
    } cases[] = {
        {{.word = "dog", .expected = '+', .praise = "", .reason = "", .closing = ""}, "Dog "},
        {{.word = "Jesus", .expected = '+', .praise = "", .reason = "", .closing = ""}, "Jesus "},
        {{.word = "easily", .rest = "done", .expected = '-', .praise = "", .reason = "",
          .red = RedWord::Quoted, .closing = ""}, "\"easily\" "},
    };
    for (const auto& c : cases) EXPECT_EQ(red_word(c.item), c.red);
    // On the screen: the phrase drill's quoted word after its reason.
    FakeSystem sys;
    sys.keyboard.type("+++");  // item 3 (easily) wrong
    EXPECT_THROW(run_on_blue(sys, adjective::kDrill), test::ScriptExhausted);
    EXPECT_TRUE(test::find_text(sys.screen(), "No, \"easily\" does not modify a noun or pronoun."))
        << dump(sys.screen());
}

TEST(MarkingDrill, OnlyPlusAndMinusAnswer) {
    const std::string answers = answers_with(7);
    FakeSystem clean;
    clean.keyboard.type(answers);
    run_on_blue(clean, noun::kDrill);

    FakeSystem noisy;
    for (char answer : answers) {
        noisy.keyboard.type("aZ7=\r").key(keys::Escape).special(keys::scan::Down);
        noisy.keyboard.type(std::string(1, answer));
    }
    run_on_blue(noisy, noun::kDrill);
    EXPECT_EQ(noisy.screen(), clean.screen()) << dump(noisy.screen());

    // While an item waits, other keys write nothing at all.
    FakeSystem waiting;
    waiting.keyboard.type("+");
    EXPECT_THROW(run_on_blue(waiting, noun::kDrill), test::ScriptExhausted);
    FakeSystem pressed;
    pressed.keyboard.type("+xN0\r").key(keys::Escape);
    EXPECT_THROW(run_on_blue(pressed, noun::kDrill), test::ScriptExhausted);
    EXPECT_EQ(pressed.screen(), waiting.screen());
}

TEST(MarkingDrill, AllRightPutsTheGradeOnRow17InEveryLesson) {
    for (const MarkingDrill* drill : {&noun::kDrill, &pronoun::kDrill, &adjective::kDrill}) {
        FakeSystem sys;
        sys.con.set_text_background(BLUE);
        sys.keyboard.type(kExpectedKeys);
        run_marking_drill(sys.con, *drill);
        const VideoMemory& s = sys.screen();
        EXPECT_TRUE(has_text(s, 1, 17, "     Excellent!  Excellent!  Excellent!", LIGHTBLUE, BLUE))
            << dump(s);
        EXPECT_TRUE(has_text(s, 1, 18, "     Your number correct is 10.  Your number wrong is 0."));
        EXPECT_TRUE(cursor_at(s, 1, 20));
    }
}

TEST(MarkingDrill, PhraseDrillAllWrongScrollsOnceAndLeavesRow24ForThePrompt) {
    FakeSystem sys;
    sys.con.set_text_background(BLUE);
    sys.keyboard.type(answers_with(0));
    run_marking_drill(sys.con, adjective::kDrill);
    // The shell writes its prompt on row 24.
    sys.con.go_to(1, 24);
    sys.con.set_text_color(GREEN);
    sys.con.put_text("     Type N for NEXT page;  I for Index.  ");

    const VideoMemory& s = sys.screen();
    EXPECT_TRUE(has_text(s, 1, 1, "     Exercise 9  ", MAGENTA, BLUE)) << dump(s);
    EXPECT_TRUE(has_text(s, 1, 4, "     1.  funny "));
    EXPECT_TRUE(has_text(s, 1, 22, "     You need to study again from page 16.", LIGHTBLUE, BLUE));
    EXPECT_TRUE(has_text(s, 1, 23, "     Your number correct is 0.  Your number wrong is 10.", BLACK, BLUE));
    EXPECT_TRUE(has_text(s, 1, 24, "     Type N for NEXT page;  I for Index.  ", GREEN, BLUE));
    EXPECT_TRUE(is_blank(s, 25, BLUE));
}

// The explanation rows of a wrong answer to each item.
std::vector<std::string> explanation_rows(const DrillItem& item) {
    const std::string explanation = std::string(item.reason) + red_word(item) + std::string(item.closing);
    std::vector<std::string> rows;
    for (std::size_t start = 0;;) {
        const std::size_t end = explanation.find('\n', start);
        rows.push_back(explanation.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return rows;
}

// Each wrong answer's explanation keeps to one row or two, within the screen, so the
// drill's rows come out as planned, in every lesson.
TEST(MarkingDrillContent, ItemsFitTheirRowsAndNameTheWord) {
    for (const test::LessonRecords& lesson : test::kLessons) {
        const MarkingDrill& drill = lesson.drill;
        SCOPED_TRACE(lesson.name);
        // Row 2 and row 3 of the instruction, with the key names.
        EXPECT_LE(drill.heading.size() + drill.instruction.before_plus.size() + 2 +
                      drill.instruction.after_plus.size(), 79u);
        EXPECT_LE(drill.instruction.before_minus.size() + 2 + drill.instruction.after_minus.size(), 79u);
        int number = 0;
        for (const DrillItem& item : drill.items) {
            ++number;
            SCOPED_TRACE(item.word);
            EXPECT_EQ(item.expected, kExpectedKeys[static_cast<std::size_t>(number - 1)]);
            const std::size_t shown = 9 + item.word.size() + (item.rest.empty() ? 0 : 1 + item.rest.size());
            // Two blanks at least stand between the shown text and the feedback.
            EXPECT_LE(shown + 3, static_cast<std::size_t>(drill.feedback_column));
            // The word in RED: capitalised, or in double quotes.
            std::string capital(item.word);
            capital[0] = static_cast<char>(ascii_upper(capital[0]));
            const std::string quoted = "\"" + std::string(item.word) + "\" ";
            EXPECT_TRUE(red_word(item) == capital + " " || red_word(item) == quoted) << red_word(item);
            // Rows end before column 80, so that the line end after them starts just one row.
            const std::vector<std::string> rows = explanation_rows(item);
            EXPECT_TRUE(rows.size() == 1 || rows.size() == 2);
            for (const std::string& row : rows)
                EXPECT_LE(drill.feedback_column - 1 + static_cast<int>(row.size()), 79) << row;
            EXPECT_LE(drill.feedback_column - 1 + static_cast<int>(item.praise.size()), 79);
        }
    }
}

// A word named capitalised begins the explanation's sentence ("...a man or boy.  He is a
// pronoun."), so that its capital stands where a capital belongs; only a name may stand
// inside a sentence. In every lesson, and on the screen.
TEST(MarkingDrillContent, ACapitalisedWordBeginsItsSentence) {
    for (const test::LessonRecords& lesson : test::kLessons) {
        SCOPED_TRACE(lesson.name);
        for (const DrillItem& item : lesson.drill.items) {
            if (item.red != RedWord::Capitalised || ascii_upper(item.word[0]) == item.word[0]) continue;
            // The reason ends a sentence (a closing quote may follow its stop), then two
            // blanks or the line end.
            std::string_view reason = item.reason;
            const bool gap = reason.ends_with("  ") || reason.ends_with("\n");
            while (!reason.empty() && (reason.back() == ' ' || reason.back() == '\n')) reason.remove_suffix(1);
            if (reason.ends_with("\"")) reason.remove_suffix(1);
            const bool after_sentence = gap && (reason.ends_with('.') || reason.ends_with('!') ||
                                                reason.ends_with('?'));
            EXPECT_TRUE(after_sentence) << item.word << ": \"" << item.reason << "\"";
        }
    }
    FakeSystem sys;
    sys.keyboard.type("-");  // item 1 (he) wrong
    EXPECT_THROW(run_on_blue(sys, pronoun::kDrill), test::ScriptExhausted);
    const VideoMemory& s = sys.screen();
    EXPECT_TRUE(has_text(s, 17, 5, "No, it stands for a man or boy.  ", BLACK, BLUE)) << dump(s);
    EXPECT_TRUE(has_text(s, 50, 5, "He ", RED, BLUE));
    EXPECT_TRUE(has_text(s, 53, 5, "is a pronoun.", BLACK, BLUE));
}

// The items whose explanations take two rows, where that is set down.
TEST(MarkingDrillContent, TwoRowExplanationsWhereTheyArePlanned) {
    const std::pair<const MarkingDrill*, std::vector<int>> planned[] = {
        {&noun::kDrill, {4, 6}},
        {&pronoun::kDrill, {4, 7, 10}},
        {&adjective::kDrill, {1, 2, 4, 7, 8, 10}},
        {&conjunction::kDrill, {5, 7, 8, 10}},
        {&interjection::kDrill, {5, 6}},
    };
    for (const auto& [drill, two_rows] : planned) {
        std::vector<int> found;
        for (std::size_t i = 0; i < drill->items.size(); ++i)
            if (explanation_rows(drill->items[i]).size() == 2) found.push_back(static_cast<int>(i) + 1);
        EXPECT_EQ(found, two_rows) << drill->heading;
    }
}

// With every answer wrong the heading stays on row 2 and the counts stand three rows
// below the last explanation, with the rows under them empty for the lesson's prompt;
// only a drill whose rows run past row 23 scrolls (the phrase drill, above).
TEST(MarkingDrillContent, EveryAnswerWrongKeepsTheScreenStillWhereItFits) {
    for (const test::LessonRecords& lesson : test::kLessons) {
        SCOPED_TRACE(lesson.name);
        const MarkingDrill& drill = lesson.drill;
        int rows = 0;
        for (const DrillItem& item : drill.items) rows += static_cast<int>(explanation_rows(item).size());
        const int counts_row = 8 + rows;
        if (counts_row > 23) continue;
        FakeSystem sys;
        sys.con.set_text_background(BLUE);
        sys.keyboard.type(answers_with(0));
        run_marking_drill(sys.con, drill);
        const VideoMemory& s = sys.screen();
        EXPECT_TRUE(has_text(s, 1, 2, drill.heading, MAGENTA, BLUE)) << dump(s);
        EXPECT_TRUE(has_text(s, 1, counts_row, "     Your number correct is 0.  Your number wrong is 10.",
                             BLACK, BLUE)) << dump(s);
        for (int row = counts_row + 1; row <= 25; ++row) EXPECT_TRUE(is_blank(s, row, BLUE)) << row;
        // A row that ran past column 80 would go on in column 1 of the row below.
        for (int row = 1; row <= 25; ++row) EXPECT_EQ(s.at(1, row).ch, ' ') << "row " << row;
    }
}

// A wrong answer is told what the word really is: the closing ends by naming the
// word's part of speech, so "is a noun." never stands where "is a proper noun." belongs.
TEST(MarkingDrillContent, ExplanationsNameTheWordsPartOfSpeech) {
    const std::string noun = "is a noun.", adjective = "is an adjective.", verb = "is a verb.",
                      adverb = "is an adverb.", pronoun = "is a pronoun.",
                      proper = "is a proper noun.", neither = "does not modify a noun or pronoun.";
    const std::pair<const MarkingDrill*, std::array<std::string, 10>> lessons[] = {
        {&noun::kDrill,
         {noun, noun, adjective, noun, adjective, verb, noun, noun, adverb, noun}},
        {&pronoun::kDrill,
         {pronoun, pronoun, proper, pronoun, verb, verb, pronoun, pronoun, noun, pronoun}},
        {&adjective::kDrill,
         {adjective, adjective, neither, adjective, verb, verb, adjective, adjective, noun, adjective}},
    };
    for (const auto& [drill, parts] : lessons) {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const DrillItem& item = drill->items[i];
            EXPECT_EQ(item.closing, parts[i]) << drill->heading << " item " << i + 1 << " " << item.word;
        }
    }
}

}  // namespace
}  // namespace zeb
