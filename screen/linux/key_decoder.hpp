#pragma once
#include <deque>
#include <string>

namespace zeb {

// Turns the bytes a terminal sends into PC key codes: characters as they are,
// Backspace as 8, Enter as 13, cursor and function keys as keys::extended(scan).
// Bytes that make no key (UTF-8 characters, NUL, unknown escape sequences) are
// dropped.
class KeyDecoder {
public:
    // No key's sequence is longer than this; a longer one (a terminal's report,
    // broken input) is dropped whole.
    static constexpr std::size_t kLongestSequence = 32;

    // Adds bytes read from the terminal; decoded keys go to `out`.
    void feed(const char* bytes, std::size_t n, std::deque<int>& out);
    // True while an Escape waits to see whether a sequence follows it, and while
    // a sequence too long to be a key has not ended yet.
    bool waiting_on_escape() const { return skipping_ || (!pending_.empty() && pending_[0] == '\x1b'); }
    // No more bytes came after the Escape: it was the Esc key (and what followed it);
    // a sequence too long to be a key is over.
    void flush_escape(std::deque<int>& out);
    // What the decoder holds between reads: the bytes of a key not complete yet,
    // and what it knows of the bytes before them.
    struct State {
        std::string partial;
        bool after_cr = false;   // the last byte was a CR (an LF after it is the same line end)
        bool skipping = false;   // inside a sequence too long to be a key
        bool operator==(const State&) const = default;
    };
    State state() const { return {pending_, last_was_cr_, skipping_}; }
    // Takes up a state that another decoder was in; false (and this unchanged)
    // when no decoder could be in it.
    bool restore(const State& state);

    // Forgets bytes of a key not yet complete.
    void clear() {
        pending_.clear();
        skipping_ = false;
    }

private:
    void decode(std::deque<int>& out, bool final);
    std::size_t take_escape(std::size_t at, std::deque<int>& out, bool final);
    void take_byte(unsigned char c, std::deque<int>& out);

    std::string pending_;
    bool last_was_cr_ = false;
    bool skipping_ = false;  // inside a sequence too long to be a key
};

}  // namespace zeb
