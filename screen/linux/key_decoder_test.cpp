#include "screen/linux/key_decoder.hpp"

#include <gtest/gtest.h>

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

TEST(KeyDecoder, CharactersAndLineEnds) {
    EXPECT_EQ(decode("Ab +-"), (std::vector<int>{'A', 'b', ' ', '+', '-'}));
    EXPECT_EQ(decode("a\rb\nc\r\nd"), (std::vector<int>{'a', Enter, 'b', Enter, 'c', Enter, 'd'}));
    EXPECT_EQ(decode("x\x7f\x08"), (std::vector<int>{'x', Backspace, Backspace}));
    EXPECT_EQ(decode(std::string("a\0b", 3)), (std::vector<int>{'a', 'b'}));  // NUL makes no key
    EXPECT_EQ(decode("\t\x03"), (std::vector<int>{Tab, CtrlC}));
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

}  // namespace
}  // namespace zeb
