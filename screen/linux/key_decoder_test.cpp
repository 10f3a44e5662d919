#include "screen/linux/key_decoder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "screen/keys.hpp"

namespace zeb {
namespace {

using namespace keys;

std::vector<int> decode(const std::string& bytes, bool then_quiet = true) {
    KeyDecoder d;
    std::deque<int> out;
    d.feed(bytes.data(), bytes.size(), out);
    if (then_quiet) d.flush_escape(out);
    return {out.begin(), out.end()};
}

TEST(KeyDecoder, TerminalSequencesBecomeScanCodes) {
    struct Case {
        std::string bytes;
        std::vector<int> keys;
    };
    for (const Case& c : std::vector<Case>{
             {"\x1b[A\x1b[B\x1b[C\x1b[D", {extended(scan::Up), extended(scan::Down), extended(scan::Right), extended(scan::Left)}},
             {"\x1bOA\x1bOP\x1bOS", {extended(scan::Up), extended(scan::F1), extended(scan::F4)}},
             {"\x1b[5~\x1b[6~\x1b[2~\x1b[3~", {extended(scan::PgUp), extended(scan::PgDn), extended(scan::Insert), extended(scan::Delete)}},
             {"\x1b[1~\x1b[4~\x1b[H\x1b[F", {extended(scan::Home), extended(scan::End), extended(scan::Home), extended(scan::End)}},
             {"\x1b[15~\x1b[19~\x1b[21~\x1b[24~", {extended(scan::F5), extended(scan::F8), extended(scan::F10), extended(scan::F12)}},
             {"\x1b[1;5A", {extended(scan::Up)}},
             {"\x1b[[A", {extended(scan::F1)}},
             {"\x1b[2J", {}},          // a sequence that is no key
             {"\x1b[200~x", {'x'}},    // nor is a paste bracket
             {"\x1b", {Escape}},
             {"\x1bx", {Escape, 'x'}},
         }) {
        EXPECT_EQ(decode(c.bytes), c.keys) << c.bytes.substr(1);
    }
}

// Every key sequence the decoder knows, one at a time and each followed by a
// character, so that a sequence that takes too many or too few bytes shows too.
TEST(KeyDecoder, EveryKeySequence) {
    struct Case {
        const char* bytes;
        int scan;
    };
    for (const Case& c : std::vector<Case>{
             // ESC [ n ~
             {"\x1b[1~", scan::Home}, {"\x1b[2~", scan::Insert}, {"\x1b[3~", scan::Delete},
             {"\x1b[4~", scan::End}, {"\x1b[5~", scan::PgUp}, {"\x1b[6~", scan::PgDn},
             {"\x1b[7~", scan::Home}, {"\x1b[8~", scan::End},
             {"\x1b[11~", scan::F1}, {"\x1b[12~", scan::F2}, {"\x1b[13~", scan::F3},
             {"\x1b[14~", scan::F4}, {"\x1b[15~", scan::F5}, {"\x1b[17~", scan::F6},
             {"\x1b[18~", scan::F7}, {"\x1b[19~", scan::F8}, {"\x1b[20~", scan::F9},
             {"\x1b[21~", scan::F10}, {"\x1b[23~", scan::F11}, {"\x1b[24~", scan::F12},
             {"\x1b[3;5~", scan::Delete},  // with a modifier
             // ESC [ letter, with or without modifiers
             {"\x1b[A", scan::Up}, {"\x1b[B", scan::Down}, {"\x1b[C", scan::Right},
             {"\x1b[D", scan::Left}, {"\x1b[H", scan::Home}, {"\x1b[F", scan::End},
             {"\x1b[P", scan::F1}, {"\x1b[Q", scan::F2}, {"\x1b[R", scan::F3}, {"\x1b[S", scan::F4},
             {"\x1b[1;2B", scan::Down}, {"\x1b[1;5D", scan::Left},
             // ESC O letter
             {"\x1bOA", scan::Up}, {"\x1bOB", scan::Down}, {"\x1bOC", scan::Right},
             {"\x1bOD", scan::Left}, {"\x1bOH", scan::Home}, {"\x1bOF", scan::End},
             {"\x1bOP", scan::F1}, {"\x1bOQ", scan::F2}, {"\x1bOR", scan::F3}, {"\x1bOS", scan::F4},
             // ESC [ [ letter (the Linux console)
             {"\x1b[[A", scan::F1}, {"\x1b[[B", scan::F2}, {"\x1b[[C", scan::F3},
             {"\x1b[[D", scan::F4}, {"\x1b[[E", scan::F5},
         }) {
        EXPECT_EQ(decode(std::string(c.bytes) + "q"), (std::vector<int>{extended(c.scan), 'q'})) << c.bytes + 1;
    }
}

// Sequences of the same shapes that stand for no PC key make no key at all.
TEST(KeyDecoder, SequencesOfNoKey) {
    for (const char* bytes : {"\x1b[0~", "\x1b[9~", "\x1b[10~", "\x1b[16~", "\x1b[22~", "\x1b[25~",
                              "\x1b[26~", "\x1b[29~", "\x1b[34~", "\x1b[200~", "\x1b[201~", "\x1b[~",
                              "\x1b[E", "\x1b[G", "\x1b[Z", "\x1b[2J", "\x1b[?1049h", "\x1bOE", "\x1bOx",
                              "\x1bO~", "\x1b[[F", "\x1b[[Z",
                              // numbers past any key's, and past the range of an int
                              "\x1b[1000~", "\x1b[4294967298~", "\x1b[4294967298;2~",
                              "\x1b[99999999999999999999~"}) {
        EXPECT_EQ(decode(std::string(bytes) + "q"), (std::vector<int>{'q'})) << bytes + 1;
    }
}

TEST(KeyDecoder, CharactersAndLineEnds) {
    EXPECT_EQ(decode("Ab +-"), (std::vector<int>{'A', 'b', ' ', '+', '-'}));
    EXPECT_EQ(decode("a\rb\nc\r\nd"), (std::vector<int>{'a', Enter, 'b', Enter, 'c', Enter, 'd'}));
    EXPECT_EQ(decode("x\x7f\x08"), (std::vector<int>{'x', Backspace, Backspace}));
    EXPECT_EQ(decode(std::string("a\0b", 3)), (std::vector<int>{'a', 'b'}));  // NUL makes no key
    EXPECT_EQ(decode("\t\x03"), (std::vector<int>{'\t', CtrlC}));
}

TEST(KeyDecoder, Utf8CharactersAreDroppedWhole) {
    EXPECT_EQ(decode("caf\xc3\xa9!"), (std::vector<int>{'c', 'a', 'f', '!'}));
    EXPECT_EQ(decode("\xe2\x82\xac\xf0\x9f\x98\x80z"), (std::vector<int>{'z'}));
}

TEST(KeyDecoder, ASequenceSplitAcrossReadsIsOneKey) {
    KeyDecoder d;
    std::deque<int> out;
    d.feed("\x1b", 1, out);
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(d.waiting_on_escape());
    d.feed("[2", 2, out);
    d.feed("4~q", 3, out);
    EXPECT_EQ(std::vector<int>(out.begin(), out.end()), (std::vector<int>{extended(scan::F12), 'q'}));
    // A CR at the end of one read and its LF at the start of the next: one Enter.
    out.clear();
    d.feed("a\r", 2, out);
    d.feed("\nb", 2, out);
    EXPECT_EQ(std::vector<int>(out.begin(), out.end()), (std::vector<int>{'a', Enter, 'b'}));
}

// A byte that cannot be inside a sequence breaks it off and counts on its own. A
// sequence that runs on past the longest a key can be is dropped up to its final
// byte, whatever its length.
TEST(KeyDecoder, BrokenSequencesNeverSwallowTheNextKey) {
    const std::string digits30(30, '1');
    struct Case {
        std::string bytes;
        std::vector<int> keys;
    };
    for (const Case& c : std::vector<Case>{
             {"\x1b[1\rq", {Enter, 'q'}},
             {"\x1b[\x1b[A", {extended(scan::Up)}},
             {"\x1bO\x7f", {Backspace}},
             {"\x1b[[\t", {'\t'}},
             // 32 bytes is the longest: the same key with one more leading zero is too long
             {"\x1b[" + std::string(28, '0') + "2~q", {extended(scan::Insert), 'q'}},
             {"\x1b[" + std::string(29, '0') + "2~q", {'q'}},
             {"\x1b[" + digits30 + "x", {}},
             {"\x1b[" + digits30 + ";" + digits30 + " x\x1b[Ay", {extended(scan::Up), 'y'}},
             {"\x1b[" + digits30 + "\r", {Enter}},
         }) {
        EXPECT_EQ(decode(c.bytes), c.keys) << c.bytes.substr(1);
    }
}

TEST(KeyDecoder, MegabytesOfASequenceMakeNoKey) {
    KeyDecoder d;
    std::deque<int> out;
    d.feed("\x1b[", 2, out);
    const std::string chunk(4096, '7');
    for (int i = 0; i < 1024; ++i) d.feed(chunk.data(), chunk.size(), out);
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(d.waiting_on_escape());
    d.feed("~x", 2, out);
    EXPECT_EQ(std::vector<int>(out.begin(), out.end()), (std::vector<int>{'x'}));

    // When the terminal goes quiet the broken sequence is over: what comes next counts.
    out.clear();
    d.feed("\x1b[", 2, out);
    d.feed(chunk.data(), chunk.size(), out);
    d.flush_escape(out);
    EXPECT_FALSE(d.waiting_on_escape());
    d.feed("5", 1, out);
    EXPECT_EQ(std::vector<int>(out.begin(), out.end()), (std::vector<int>{'5'}));
}

// Sequences of any length between typed keys, whole or in pieces as reads may
// cut them, and the reports a terminal sends on its own (device attributes):
// only the typed keys come through.
TEST(KeyDecoder, SequencesOfAnyLengthAreDroppedWhole) {
    const std::string da = "\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c";  // 38 bytes
    std::vector<std::string> sequences{da, "\x1b[>41;380;0c", "\x1b[?1;2c", "\x1b[?62;" + std::string(40, '9') + "c"};
    for (std::size_t length : {33u, 34u, 40u, 64u, 100u, 1000u, 10000u}) {
        sequences.push_back("\x1b[" + std::string(length - 3, '4') + "~");
        sequences.push_back("\x1b[?" + std::string(length - 5, ';') + "$y");
    }
    for (const std::string& sequence : sequences) {
        const std::string bytes = "ab" + sequence + "cd";
        EXPECT_EQ(decode(bytes), (std::vector<int>{'a', 'b', 'c', 'd'})) << sequence.size() << " bytes";
        for (std::size_t piece : {1u, 7u, 32u, 33u, 4096u}) {
            KeyDecoder d;
            std::deque<int> out;
            for (std::size_t at = 0; at < bytes.size(); at += piece)
                d.feed(bytes.data() + at, std::min(piece, bytes.size() - at), out);
            d.flush_escape(out);
            EXPECT_EQ(std::vector<int>(out.begin(), out.end()), (std::vector<int>{'a', 'b', 'c', 'd'}))
                << sequence.size() << " bytes in pieces of " << piece;
        }
    }
}

}  // namespace
}  // namespace zeb
