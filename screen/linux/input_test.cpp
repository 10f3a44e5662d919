#include "screen/linux/input.hpp"

#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "screen/keys.hpp"

namespace zeb {
namespace {

using namespace keys;

struct Break {};
struct LostTerminal {};

// The rest of the program as the keyboard sees it; the ends it would take are
// thrown instead, so that a test sees them.
struct FakeHost : TerminalInput::Host {
    void before_wait() override { ++waits; }
    void on_repaint() override { ++repaints; }
    void on_stop_key() override { ++stops; }
    bool taking_keys() const override { return true; }
    int wake_fd() const override { return -1; }
    void after_signals() override {}
    [[noreturn]] void on_break() override { throw Break{}; }
    [[noreturn]] void on_lost_terminal() override { throw LostTerminal{}; }
    int waits = 0;
    int repaints = 0;
    int stops = 0;
};

// Standard input is the far end of a pseudo-terminal in raw mode, as the program
// has it; the test types on the near end.
class InputOnATerminal : public ::testing::Test {
protected:
    void SetUp() override {
        int far = -1;
        ASSERT_EQ(openpty(&near_, &far, nullptr, nullptr, nullptr), 0);
        termios raw{};
        ASSERT_EQ(tcgetattr(far, &raw), 0);
        cfmakeraw(&raw);
        ASSERT_EQ(tcsetattr(far, TCSANOW, &raw), 0);
        saved_stdin_ = dup(STDIN_FILENO);
        ASSERT_GE(saved_stdin_, 0);
        ASSERT_EQ(dup2(far, STDIN_FILENO), STDIN_FILENO);
        close(far);
    }
    void TearDown() override {
        if (saved_stdin_ >= 0) dup2(saved_stdin_, STDIN_FILENO), close(saved_stdin_);
        if (near_ >= 0) close(near_);
    }
    void type(const std::string& bytes) {
        ASSERT_EQ(write(near_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    void hang_up() {
        close(near_);
        near_ = -1;
    }

    FakeHost host;
    TerminalInput input{host};

private:
    int near_ = -1;
    int saved_stdin_ = -1;
};

TEST_F(InputOnATerminal, TypedBytesBecomeKeysInOrder) {
    type("ab\x1b[A\r\n\x1b[24~");
    for (int want : {int('a'), int('b'), extended(scan::Up), Enter, extended(scan::F12)})
        EXPECT_EQ(input.next_key(), want);
    // An Escape with nothing after it is the Esc key, once the terminal is quiet.
    type("\x1b");
    EXPECT_EQ(input.next_key(), Escape);
    EXPECT_GT(host.waits, 0);  // the screen was brought up to date before each wait
}

// Ctrl-L and Ctrl-Z belong to the terminal: each asks the rest of the program for
// its part (a new drawing, a stop) as it comes, and the program never reads them.
TEST_F(InputOnATerminal, CtrlLAndCtrlZAreNoKeys) {
    type("a\x0c" "b\x1a\x1b[\x0c" "A\x0c\x0c" "c");
    for (int want : {int('a'), int('b'), extended(scan::Up), int('c')}) EXPECT_EQ(input.next_key(), want);
    EXPECT_EQ(host.repaints, 4);
    EXPECT_EQ(host.stops, 1);
    // A stop asked for during a pause, with keys on either side.
    type("x\x1ay");
    input.pause_ms(30);
    EXPECT_EQ(host.stops, 2);
    EXPECT_EQ(input.next_key(), 'x');
    EXPECT_EQ(input.next_key(), 'y');
}

TEST_F(InputOnATerminal, KeysTypedDuringAPauseWaitForTheNextRead) {
    type("k");
    input.pause_ms(50);
    type("m");
    EXPECT_EQ(input.next_key(), 'k');
    EXPECT_EQ(input.next_key(), 'm');
}

// What was typed ahead goes, and so does the rest of a paste that is still
// arriving: input is dropped until typing pauses.
TEST_F(InputOnATerminal, DiscardingDropsWhatWasTypedAheadAndTheRestOfAPaste) {
    type("abc");
    input.pause_ms(20);
    input.discard_pending();
    type("de");
    input.pause_ms(100);
    type("Z");
    EXPECT_EQ(input.next_key(), 'Z');
}

// A paste that goes on arriving for a while after the discard is dropped to its
// end, however long it takes (up to a second), and the key typed after it counts.
TEST_F(InputOnATerminal, DiscardingWaitsOutALongPaste) {
    type("abc");
    input.pause_ms(10);
    input.discard_pending();
    std::thread paste([this] {
        for (int i = 0; i < 40; ++i) {
            type("pasted ");
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        type("Z");
    });
    const int key = input.next_key();
    paste.join();
    EXPECT_EQ(key, 'Z');
}

// The rest of a key's sequence may come a few milliseconds after its Escape.
TEST_F(InputOnATerminal, AnEscapeWaitsForTheRestOfItsSequence) {
    type("\x1b");
    std::thread rest([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        type("[A");
    });
    const int key = input.next_key();
    rest.join();
    EXPECT_EQ(key, extended(scan::Up));
}

// Ctrl-C ends the program as soon as it comes, ahead of the keys still waiting,
// during a pause as well.
TEST_F(InputOnATerminal, CtrlCEndsAtOnce) {
    type("xy\x03z");
    EXPECT_THROW(input.next_key(), Break);
    type("\x03");
    EXPECT_THROW(input.pause_ms(5000), Break);
}

TEST_F(InputOnATerminal, ATerminalThatHangsUpEndsTheProgram) {
    type("q");
    EXPECT_EQ(input.next_key(), 'q');
    hang_up();
    EXPECT_THROW(input.next_key(), LostTerminal);
}

// What one program read and did not take goes to the next one through its
// handed-over form, ahead of what is typed after, a key split across the start
// included.
TEST_F(InputOnATerminal, KeysReadAndNotTakenGoToTheNextProgram) {
    type("ab\x1b[2");
    EXPECT_EQ(input.next_key(), 'a');
    const auto handed = deserialize_typed_ahead(serialize_typed_ahead(input.typed_ahead()));
    ASSERT_TRUE(handed.has_value());
    FakeHost next_host;
    TerminalInput next{next_host};
    next.take_typed_ahead(*handed);
    type("4~c");
    for (int want : {int('b'), extended(scan::F12), int('c')}) EXPECT_EQ(next.next_key(), want);

    // A line end split across the start is one Enter.
    type("q\r");
    EXPECT_EQ(next.next_key(), 'q');
    EXPECT_EQ(next.next_key(), Enter);
    TerminalInput third{next_host};
    third.take_typed_ahead(*deserialize_typed_ahead(serialize_typed_ahead(next.typed_ahead())));
    type("\nz");
    EXPECT_EQ(third.next_key(), 'z');
}

}  // namespace
}  // namespace zeb
