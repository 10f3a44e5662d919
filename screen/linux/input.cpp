#include "screen/linux/input.hpp"

#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "screen/keys.hpp"

namespace zeb {

namespace {

long long now_ms() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// How long an Escape waits for the rest of a sequence before it counts as the Esc key.
constexpr int kEscapeWaitMs = 30;

}  // namespace

int TerminalInput::next_key() {
    drain();
    for (;;) {
        host_.after_signals();
        if (!keys_.empty() && host_.taking_keys()) {
            const int key = keys_.front();
            keys_.pop_front();
            return key;
        }
        host_.before_wait();
        wait_for_input(decoder_.waiting_on_escape() ? kEscapeWaitMs : -1);
    }
}

int TerminalInput::key_within(unsigned milliseconds) {
    drain();
    const long long end = now_ms() + milliseconds;
    for (;;) {
        host_.after_signals();
        if (!keys_.empty() && host_.taking_keys()) return keys_.front();
        const long long left = end - now_ms();
        if (left <= 0) return -1;
        host_.before_wait();
        wait_for_input(decoder_.waiting_on_escape() ? kEscapeWaitMs : static_cast<int>(left));
    }
}

TypedAhead TerminalInput::typed_ahead() const {
    return {{keys_.begin(), keys_.end()}, decoder_.state()};
}

void TerminalInput::take_typed_ahead(const TypedAhead& typed) {
    if (!decoder_.restore(typed.decoder)) return;
    keys_.insert(keys_.begin(), typed.keys.begin(), typed.keys.end());
    keys_kept_ = keys_.size();
}

void TerminalInput::discard_pending() {
    read_available();
    keys_.clear();
    keys_kept_ = 0;
    decoder_.clear();
    draining_ = true;
}

void TerminalInput::pause_ms(unsigned milliseconds) {
    host_.before_wait();
    drain();
    const long long end = now_ms() + milliseconds;
    for (;;) {
        host_.after_signals();
        const long long left = end - now_ms();
        if (left <= 0) return;
        // Reading what is typed meanwhile lets Ctrl-C end the program at once.
        pollfd p[2] = {{host_.wake_fd(), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        if (poll(p, 2, static_cast<int>(left)) > 0 && p[1].revents) {
            read_available();
            drop_keys_typed_while_small();
        }
    }
}

void TerminalInput::before_stop() {
    read_available();
    drop_keys_typed_while_small();
}

void TerminalInput::before_resize() {
    read_available();
    drop_keys_typed_while_small();
}

// Drops input until typing pauses (or a second has passed).
void TerminalInput::drain() {
    if (!draining_) return;
    draining_ = false;
    host_.before_wait();
    const long long give_up = now_ms() + 1000;
    for (;;) {
        pollfd p{STDIN_FILENO, POLLIN, 0};
        if (now_ms() > give_up || poll(&p, 1, kEscapeWaitMs) <= 0) break;
        read_available();
        keys_.clear();
        keys_kept_ = 0;
        decoder_.clear();
    }
}

// Waits for bytes from the terminal (or a signal), up to `timeout_ms`.
void TerminalInput::wait_for_input(int timeout_ms) {
    pollfd p[2] = {{STDIN_FILENO, POLLIN, 0}, {host_.wake_fd(), POLLIN, 0}};
    const int r = poll(p, 2, timeout_ms);
    if (r < 0) return;  // a signal: looked at on the next turn
    if (r == 0) {
        decoder_.flush_escape(keys_);
        return;
    }
    if (p[0].revents) {
        read_available();
        drop_keys_typed_while_small();
    }
}

// While the terminal is too small no key is acted on: what is typed then is
// dropped, and only the keys typed before it became small are kept.
void TerminalInput::drop_keys_typed_while_small() {
    if (!host_.taking_keys() && keys_.size() > keys_kept_) keys_.resize(keys_kept_);
}

// Reads what the terminal has sent, as long as poll says more is there. Ctrl-C ends the program as soon as it arrives, ahead of any
// keys still waiting, as the break key did, even while the terminal is too small.
// A terminal that has hung up (end of file, an error, or a hang-up with nothing
// left to read) ends the program.
void TerminalInput::read_available() {
    char buf[4096];
    for (;;) {
        pollfd p{STDIN_FILENO, POLLIN, 0};
        const int r = poll(&p, 1, 0);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) host_.on_lost_terminal();
        if (r == 0) return;
        if (!(p.revents & POLLIN)) host_.on_lost_terminal();  // POLLHUP, POLLERR or POLLNVAL alone
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;  // taken by another reader
        if (n <= 0) host_.on_lost_terminal();
        if (std::memchr(buf, keys::CtrlC, static_cast<std::size_t>(n))) host_.on_break();
        take_bytes(buf, static_cast<std::size_t>(n));
    }
}

// Ctrl-L and Ctrl-Z are the terminal's keys, never the program's: Ctrl-L draws the
// terminal again at once, Ctrl-Z stops the program once the keys before it are
// queued. The keys after it wait for the program's return.
void TerminalInput::take_bytes(const char* bytes, std::size_t n) {
    std::size_t from = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (bytes[i] != keys::CtrlL && bytes[i] != keys::CtrlZ) continue;
        decoder_.feed(bytes + from, i - from, keys_);
        from = i + 1;
        if (bytes[i] == keys::CtrlL) host_.on_repaint();
        else host_.on_stop_key();
    }
    decoder_.feed(bytes + from, n - from, keys_);
}

}  // namespace zeb
