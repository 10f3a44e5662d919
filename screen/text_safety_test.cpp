/*
 * Runs a table of sample texts through shown_on_terminal, columns_of and student_name_problem,
 * then pins the length limit and the exact wording of each refusal. Names are checked in their raw
 * form and columns are counted on the escaped form.
 */
#include "screen/text_safety.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zeb {
namespace {

// Each row: the text as it comes, as a terminal gets it, its columns there, and
// whether it may be a student's name.
TEST(TextSafety, WhatReachesATerminalAndWhatANameMayHold) {
    // A literal is split where a hex digit follows a hex escape, as in "\x9b" "2J": unsplit, the 2
    // would be read as part of the escape.
    struct Case {
        std::string text;
        std::string shown;
        std::size_t columns;
        bool name;
    } cases[] = {
        {"Ann Lee", "Ann Lee", 7, true},
        {"Zo\xc3\xab O'Brien", "Zo\xc3\xab O'Brien", 11, true},
        {"Jose\xcc\x81", "Jose\xcc\x81", 4, true},                          // a combining accent
        {"\xe6\x9d\x8e\xe5\xb0\x8f\xe9\xbe\x99", "\xe6\x9d\x8e\xe5\xb0\x8f\xe9\xbe\x99", 6, true},  // wide
        {"\xf0\x9f\x98\x80 Sam", "\xf0\x9f\x98\x80 Sam", 6, true},
        {"back\\slash", "back\\slash", 10, true},
        {"Ann\x1b[2J", "Ann\\x1b[2J", 10, false},                            // C0
        {"tab\there", "tab\\x09here", 11, false},
        {"del\x7f", "del\\x7f", 7, false},
        {"csi\xc2\x9b" "2J", "csi\\u009b2J", 11, false},                     // C1 as UTF-8
        {"csi\x9b" "2J", "csi\\x9b2J", 9, false},                            // C1 as a raw byte
        {"Ann\xe2\x80\xae" "eeL", "Ann\\u202eeeL", 12, false},               // right-to-left override
        {"\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad", "\\u202a\\u202b\\u202c\\u202d", 24, false},
        {"\xe2\x81\xa6x\xe2\x81\xa9", "\\u2066x\\u2069", 13, false},         // isolates
        {"a\xe2\x80\x8b" "b", "a\\u200bb", 8, false},                        // zero-width space
        {"a\xe2\x80\x8f", "a\\u200f", 7, false},                             // right-to-left mark
        {"line\xe2\x80\xa8two", "line\\u2028two", 13, false},
        {"\xef\xbb\xbf" "Ann", "\\ufeffAnn", 9, false},
        {"soft\xc2\xad", "soft\\u00ad", 10, false},
        {"tag\xf3\xa0\x80\x81", "tag\\U000e0001", 13, false},
        {"cut\xe2\x80", "cut\\xe2\\x80", 11, false},                         // not UTF-8
        {"over\xc0\xaf", "over\\xc0\\xaf", 12, false},                       // overlong
        {"sur\xed\xa0\x80", "sur\\xed\\xa0\\x80", 15, false},                // a surrogate
        {"big\xf4\x90\x80\x80", "big\\xf4\\x90\\x80\\x80", 19, false},
        {"", "", 0, false},
        {std::string(64, 'a'), std::string(64, 'a'), 64, true},
        {std::string(65, 'a'), std::string(65, 'a'), 65, false},
    };
    for (const Case& c : cases) {
        // The trace names the row by its escaped form, so the trace itself puts no raw control
        // character on the terminal.
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(shown_on_terminal(c.text), c.shown);
        // Counted on the shown form, so an escape takes its full length: "Ann\x1b[2J" is 3 + 4 + 3
        // = 10 columns once the escape byte is written out.
        EXPECT_EQ(columns_of(c.shown), c.columns);
        // This needs the raw text: once escaped, a bad character is plain ASCII and would be
        // accepted. The reason is printed when the verdict is not the expected one.
        EXPECT_EQ(student_name_problem(c.text).empty(), c.name) << student_name_problem(c.text);
    }
}

// The limit counts characters, not bytes, and each refusal says why.
TEST(TextSafety, ANameIsRefusedWithItsReason) {
    std::string long_letters;
    // Each letter takes two bytes, so a limit that counted bytes would refuse this name at half
    // its length.
    for (int k = 0; k < 64; ++k) long_letters += "\xc3\xab";  // 128 bytes
    EXPECT_EQ(student_name_problem(long_letters), "");
    // One more letter makes 65 characters, the first length that is refused.
    EXPECT_EQ(student_name_problem(long_letters + "e"), "the student's name is longer than 64 characters");
    EXPECT_EQ(student_name_problem(""), "the student's name is empty");
    EXPECT_EQ(student_name_problem("Ann\nLee"), "the student's name holds a control character");
    // C2 9B is valid UTF-8 for the control U+009B, so the reason is the control and not the
    // encoding.
    EXPECT_EQ(student_name_problem("Ann\xc2\x9b"), "the student's name holds a control character");
    EXPECT_EQ(student_name_problem("Ann\xe2\x80\xae"),
              "the student's name holds an invisible character that changes how text is shown (\\u202e)");
    // E9 opens a three-byte sequence, and the name ends before the other two bytes.
    EXPECT_EQ(student_name_problem("Ann\xe9"), "the student's name is not written in UTF-8 (byte \\xe9)");
}

}  // namespace
}  // namespace zeb
