#include "screen/console.hpp"

#include <gtest/gtest.h>

#include <type_traits>

#include "screen/helpers.hpp"
#include "tests/support/fake_platform.hpp"
#include "tests/support/screen_assert.hpp"

namespace zeb {
namespace {

using test::FakeSystem;
using test::has_colours;
using test::has_text;

TEST(Attributes, ColourArithmeticKeepsTheOtherHalf) {
    FakeSystem sys;
    Console& con = sys.con;
    EXPECT_EQ(con.attribute(), make_attribute(LIGHTGRAY, BLACK));
    con.set_text_background(BLUE);
    EXPECT_EQ(con.attribute(), 0x17);
    con.set_text_color(YELLOW);
    EXPECT_EQ(con.attribute(), 0x1E);
    // Only bits 0-3 and 7 of a colour reach the attribute, only 0-2 of a background.
    con.set_text_color(0x9C);
    EXPECT_EQ(con.attribute(), 0x9C);
    con.set_text_background(12);  // 12 * 16 = 0xC0, masked to 0x40
    EXPECT_EQ(con.attribute(), 0xCC);
}

TEST(Attributes, StartFromTheCellUnderTheCursorWithoutBlink) {
    VideoMemory inherited;
    inherited.at(5, 25).attr = 0x9E;
    inherited.set_cursor(5, 25);
    FakeSystem sys(FillForm::AboveBottomRow, inherited);
    EXPECT_EQ(sys.con.attribute(), 0x1E);
}

TEST(GoTo, PositionsOffTheScreenAreIgnored) {
    FakeSystem sys;
    sys.con.go_to(10, 5);
    for (auto [c, r] : {std::pair{0, 5}, {81, 5}, {10, 0}, {10, 26}, {-1, -1}}) {
        sys.con.go_to(c, r);
        EXPECT_TRUE(test::cursor_at(sys.screen(), 10, 5)) << c << "," << r;
    }
    sys.con.go_to(80, 25);
    EXPECT_TRUE(test::cursor_at(sys.screen(), 80, 25));
}

TEST(PutText, FormatsNumbersAndStringsAndWraps) {
    FakeSystem sys;
    Console& con = sys.con;
    con.go_to(75, 3);
    con.put_text("%d of %s!", 12, std::string("twenty"));
    EXPECT_TRUE(has_text(sys.screen(), 75, 3, "12 of"));
    EXPECT_TRUE(has_text(sys.screen(), 1, 4, "twenty!"));
    EXPECT_TRUE(test::cursor_at(sys.screen(), 8, 4));
    con.put_text("a\nb");
    EXPECT_TRUE(has_text(sys.screen(), 1, 5, "b"));
    // A line end inside a string value ends the row too.
    con.put_text("%s", std::string("c\nd"));
    EXPECT_TRUE(has_text(sys.screen(), 2, 5, "c"));
    EXPECT_TRUE(has_text(sys.screen(), 1, 6, "d"));
}

// Only a literal is a format, so a text read from a record can never be one.
static_assert(!std::is_constructible_v<Format<0>, std::string_view>);
static_assert(!std::is_constructible_v<Format<0>, const std::string&>);
static_assert(!std::is_constructible_v<Format<1>, const char*>);

TEST(PutText, TextAndValuesAreWrittenAsTheyStand) {
    FakeSystem sys;
    Console& con = sys.con;
    con.write_text("Save 50%done, %s and %d\n100%");
    EXPECT_TRUE(has_text(sys.screen(), 1, 1, "Save 50%done, %s and %d"));
    EXPECT_TRUE(has_text(sys.screen(), 1, 2, "100%"));
    con.put_text("%s of %d%", std::string("%d"), 5);
    EXPECT_TRUE(has_text(sys.screen(), 5, 2, "%d of 5%"));
    EXPECT_TRUE(test::cursor_at(sys.screen(), 13, 2));
}

TEST(PutText, TheEightiethCharacterOfRow25ScrollsOnceInRow25sColours) {
    FakeSystem sys;
    Console& con = sys.con;
    con.go_to(1, 1);
    con.put_text("top");
    con.set_text_background(RED);
    con.go_to(1, 25);
    con.put_text("X");  // column 1 of row 25 is now RED
    con.set_text_background(BLUE);
    con.go_to(2, 25);
    con.write_text(std::string(79, '-'));
    EXPECT_TRUE(has_text(sys.screen(), 1, 24, "X-"));
    EXPECT_TRUE(test::is_blank(sys.screen(), 25, RED));
    EXPECT_TRUE(test::cursor_at(sys.screen(), 1, 25));
    EXPECT_NE(sys.screen().row_text(1).substr(0, 3), "top");
}

TEST(InputLine, EchoesInTheCellsOwnColoursAndKeepsBlanks) {
    FakeSystem sys;
    Console& con = sys.con;
    con.set_text_background(BLACK);
    con.set_text_color(WHITE);
    con.go_to(60, 2);
    con.put_text("                ");
    con.set_text_background(BLUE);
    con.set_text_color(YELLOW);
    con.go_to(64, 2);
    sys.keyboard.line("Jesus ");
    EXPECT_EQ(con.input_line(20), "Jesus ");
    EXPECT_TRUE(has_text(sys.screen(), 64, 2, "Jesus ", WHITE, BLACK));
    EXPECT_TRUE(test::cursor_at(sys.screen(), 1, 3));
}

TEST(InputLine, BackspaceCapacityAndKeysWithoutCharacters) {
    FakeSystem sys;
    Console& con = sys.con;
    con.go_to(1, 10);
    sys.keyboard.type("ab\bc").special(keys::scan::Down).type("\t\x1b").key(0x01).type("defgh\n");
    // capacity 5 keeps 4 characters: "acde"; "f", "g", "h" are refused.
    EXPECT_EQ(con.input_line(5), "acde");
    EXPECT_EQ(test::trimmed_row(sys.screen(), 10), "acde");
    sys.keyboard.type("\b\bxy\n");
    EXPECT_EQ(con.input_line(5), "xy");  // Backspace on an empty line does nothing
}

// Where the screen is read aloud, a field holds the answer as it stands: the display
// is told it before each key, whatever the keys were, and told it is over at Enter.
TEST(InputLine, TellsTheDisplayTheAnswerAsItStands) {
    FakeSystem sys;
    sys.con.go_to(1, 10);
    sys.keyboard.type("ab\b\x1b").special(keys::scan::Left).type("c\n");
    EXPECT_EQ(sys.con.input_line(20), "ac");
    EXPECT_EQ(sys.display.typed, (std::vector<std::string>{"", "a", "ab", "a", "a", "a", "ac", ""}));
}

// Backspace takes the last character back: its cell goes blank in the colours it
// had, and the cursor stands there for the next key.
TEST(InputLine, BackspaceBlanksItsCellInTheCellsColours) {
    FakeSystem sys;
    Console& con = sys.con;
    con.set_text_background(BLUE);
    con.set_text_color(YELLOW);
    con.go_to(1, 10);
    con.write_text(std::string(20, ' '));
    con.go_to(5, 10);
    sys.keyboard.type("abc\b");
    EXPECT_THROW(con.input_line(20), test::ScriptExhausted);
    EXPECT_TRUE(has_text(sys.screen(), 5, 10, "ab ", YELLOW, BLUE));
    EXPECT_TRUE(test::cursor_at(sys.screen(), 7, 10));
}

// An answer that ran past column 80 is taken back across the row end: the
// Backspace at column 1 blanks column 80 of the row above.
TEST(InputLine, BackspaceAtColumn1OfAWrappedAnswer) {
    struct Case {
        int column, row;  // where the answer starts
        int top_row;      // the row that holds its first characters once typed
    };
    struct Step {
        const char* keys;
        const char* shown;           // from column 78 of the top row; the cell below stays blank
        int cursor_column, below;    // where the cursor stands; below: 1 on the next row, 0 on the top row
    };
    for (const Case& c : {Case{78, 5, 5}, Case{78, 25, 24} /* row 25 scrolls */}) {
        for (const Step& step : {Step{"abcd\b", "abc", 1, 1}, Step{"abcd\b\b", "ab ", 80, 0},
                                 Step{"abcd\b\b\bXY", "aXY", 1, 1}}) {
            FakeSystem sys;
            sys.con.go_to(c.column, c.row);
            sys.keyboard.type(step.keys);
            EXPECT_THROW(sys.con.input_line(20), test::ScriptExhausted);
            EXPECT_TRUE(has_text(sys.screen(), 78, c.top_row, step.shown)) << c.row << " " << step.keys;
            EXPECT_TRUE(has_text(sys.screen(), 1, c.top_row + 1, " ")) << c.row << " " << step.keys;
            EXPECT_TRUE(test::cursor_at(sys.screen(), step.cursor_column, c.top_row + step.below))
                << c.row << " " << step.keys;
        }
    }
}

TEST(InputLine, EnterOnRow25Scrolls) {
    FakeSystem sys;
    sys.con.go_to(1, 1);
    sys.con.put_text("first");
    sys.con.go_to(1, 25);
    sys.keyboard.line("last");
    EXPECT_EQ(sys.con.input_line(20), "last");
    EXPECT_TRUE(has_text(sys.screen(), 1, 24, "last"));
    EXPECT_TRUE(test::cursor_at(sys.screen(), 1, 25));
}

TEST(ReadKey, AKeyWithoutACharacterIsZeroThenItsScanCode) {
    FakeSystem sys;
    // F11 and F12 have scan codes above 127.
    sys.keyboard.special(keys::scan::PgUp).type("i").special(keys::scan::F11).special(keys::scan::F12);
    EXPECT_EQ(sys.con.read_key(), 0);
    EXPECT_EQ(sys.con.read_key(), keys::scan::PgUp);
    EXPECT_EQ(sys.con.read_key(), 'i');
    EXPECT_EQ(sys.con.read_key(), 0);
    EXPECT_EQ(sys.con.read_key(), 133);
    EXPECT_EQ(sys.con.read_key(), 0);
    EXPECT_EQ(sys.con.read_key(), 134);
    // input_line takes neither half of such a key as a character.
    sys.keyboard.type("a").special(keys::scan::F12).special(keys::scan::F11).type("b\n");
    EXPECT_EQ(sys.con.input_line(10), "ab");
}

TEST(ReadKey, TheScreenIsPresentedBeforeEveryWait) {
    FakeSystem sys;
    sys.con.put_text("hello");
    sys.keyboard.type("x");
    sys.con.read_key();
    EXPECT_TRUE(has_text(sys.display.last, 1, 1, "hello"));
    sys.con.pause_ms(100);
    EXPECT_EQ(sys.clock.pauses, std::vector<unsigned>{100});
    // Discarding typed-ahead keys waits for typing to pause: the screen shows first.
    sys.con.put_text(" world");
    sys.con.flush_input();
    EXPECT_TRUE(has_text(sys.display.last, 1, 1, "hello world"));
}

TEST(Flush, DiscardsKeysTypedAhead) {
    FakeSystem sys;
    sys.keyboard.type("abc").flush_mark().type("Z");
    sys.con.flush_input();
    EXPECT_EQ(sys.con.read_key(), 'Z');
}

TEST(FillScreen, TellsTheDisplayANewScreenBegins) {
    FakeSystem sys;
    sys.con.put_text("one row\n");
    blank_row(sys.con);
    EXPECT_EQ(sys.display.screens_begun, 0);
    fill_screen(sys.con);
    EXPECT_EQ(sys.display.screens_begun, 1);
}

TEST(RunProgram, FailureIsReportedAtTheCursorInTheCellsColours) {
    FakeSystem sys;
    Console& con = sys.con;
    con.set_text_background(BLUE);
    con.set_text_color(GREEN);
    fill_screen(con);
    con.go_to(1, 13);
    con.set_text_color(RED);
    con.run_program("A:\\NOUN.EXE", "NOUN.EXE");
    con.report_failure("NOUN");
    EXPECT_TRUE(has_text(sys.screen(), 1, 13, "NOUN: No such file or directory", GREEN, BLUE));
    EXPECT_TRUE(test::cursor_at(sys.screen(), 1, 14));
    ASSERT_EQ(sys.loader.failures.size(), 1u);
    EXPECT_EQ(sys.loader.failures[0], "NOUN: No such file or directory");
}

TEST(Print, LineEndsReachThePrinterAsCrLf) {
    FakeSystem sys;
    EXPECT_TRUE(sys.con.print("  1.  one\n\n 10.  ten\n "));
    ASSERT_EQ(sys.printer.printouts.size(), 1u);
    EXPECT_EQ(sys.printer.printouts[0], "  1.  one\r\n\r\n 10.  ten\r\n ");
    EXPECT_FALSE(sys.printer.is_open);
    sys.printer.available = false;
    EXPECT_FALSE(sys.con.print("x\n"));
    EXPECT_EQ(sys.printer.printouts.size(), 1u);
}

TEST(VideoHandover, RoundTripsAndRejectsDamage) {
    VideoMemory v;
    v.at(3, 4) = Cell{'Q', 0x4E};
    v.set_cursor(1, 25);
    std::string data = v.serialize();
    VideoMemory back;
    ASSERT_TRUE(back.deserialize(data));
    EXPECT_EQ(back, v);
    for (std::string bad : {std::string(), data.substr(0, data.size() - 1), data + "0",
                            std::string("ZEBSCREEN1:") + std::string(data.size() - 11, 'z')}) {
        VideoMemory fresh;
        EXPECT_FALSE(fresh.deserialize(bad));
        EXPECT_EQ(fresh, VideoMemory{});
    }
    std::string flipped = data;
    flipped[20] = flipped[20] == '0' ? '1' : '0';
    EXPECT_FALSE(back.deserialize(flipped));
}

// serialize() writes whatever the memory holds, with a checksum that fits: what
// no screen can hold is refused all the same.
TEST(VideoHandover, AScreenNoProgramCouldLeaveIsRefusedEvenWithAValidChecksum) {
    struct Case {
        const char* what;
        int column, row;  // the cell changed
        char ch;
        int cursor_column, cursor_row;
        bool taken;
    };
    for (const Case& c : {
             Case{"the last cell and the cursor there", 80, 25, '~', 80, 25, true},
             Case{"a blank at the first cell", 1, 1, ' ', 1, 1, true},
             Case{"a bell in a cell", 40, 12, '\a', 1, 1, false},
             Case{"a line end in a cell", 1, 1, '\n', 1, 1, false},
             Case{"a NUL in a cell", 80, 25, '\0', 1, 1, false},
             Case{"DEL in a cell", 2, 2, '\x7f', 1, 1, false},
             Case{"a byte above 127 in a cell", 3, 3, '\xe9', 1, 1, false},
             Case{"the cursor in column 81", 1, 1, 'x', 81, 1, false},
             Case{"the cursor in row 26", 1, 1, 'x', 1, 26, false},
             Case{"the cursor in column 0", 1, 1, 'x', 0, 5, false},
             Case{"the cursor in row 0", 1, 1, 'x', 5, 0, false},
         }) {
        VideoMemory sent;
        sent.at(c.column, c.row) = Cell{c.ch, 0x1E};
        sent.set_cursor(c.cursor_column, c.cursor_row);
        VideoMemory got;
        EXPECT_EQ(got.deserialize(sent.serialize()), c.taken) << c.what;
        EXPECT_EQ(got, c.taken ? sent : VideoMemory{}) << c.what;
    }
}

}  // namespace
}  // namespace zeb
