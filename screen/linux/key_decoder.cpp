#include "screen/linux/key_decoder.hpp"

#include <cstdlib>
#include <string_view>

#include "screen/keys.hpp"

namespace zeb {

namespace {

using namespace keys::scan;

// What an escape sequence at the start of some bytes comes to: how many bytes it
// takes (0 while it is not complete yet) and its scan code (0 for no key).
struct Sequence {
    std::size_t length;
    int scan;
    bool overlong = false;  // cut off at the longest a key can be; the rest of it is still to come
};
constexpr Sequence kIncomplete{0, 0};

// The bytes that end a sequence.
bool is_final(char c) { return c >= 0x40 && c <= 0x7e; }

// Scan code of "ESC [ n ~".
int tilde_key(int n) {
    switch (n) {
        case 1: case 7: return Home;
        case 2: return Insert;
        case 3: return Delete;
        case 4: case 8: return End;
        case 5: return PgUp;
        case 6: return PgDn;
        case 11: return F1;
        case 12: return F2;
        case 13: return F3;
        case 14: return F4;
        case 15: return F5;
        case 17: return F6;
        case 18: return F7;
        case 19: return F8;
        case 20: return F9;
        case 21: return F10;
        case 23: return F11;
        case 24: return F12;
        default: return 0;
    }
}

// Scan code of the final letter of "ESC [ x" or "ESC O x".
int letter_key(char c) {
    switch (c) {
        case 'A': return Up;
        case 'B': return Down;
        case 'C': return Right;
        case 'D': return Left;
        case 'H': return Home;
        case 'F': return End;
        case 'P': return F1;
        case 'Q': return F2;
        case 'R': return F3;
        case 'S': return F4;
        default: return 0;
    }
}

// "ESC [ [ A" to "ESC [ [ E": F1 to F5 on the Linux console.
Sequence console_function_key(std::string_view s) {
    if (s.size() < 4) return kIncomplete;
    char fin = s[3];
    if (!is_final(fin)) return {3, 0};
    return {4, fin >= 'A' && fin <= 'E' ? F1 + (fin - 'A') : 0};
}

// The first number of a sequence's parameters ("ESC [ 24 ; 5 ~" gives 24); -1
// when it is missing or larger than any key's number.
int first_number(std::string_view parameters) {
    int n = 0;
    std::size_t i = 0;
    for (; i < parameters.size() && parameters[i] >= '0' && parameters[i] <= '9'; ++i) {
        n = n * 10 + (parameters[i] - '0');
        if (n > 999) return -1;
    }
    return i == 0 ? -1 : n;
}

// "ESC [ parameters final": "ESC [ 5 ~" and the like by number, cursor keys by
// their final letter (with or without modifiers, "ESC [ 1 ; 5 A"). Other
// sequences make no key. A byte that cannot be part of a sequence (a control
// character, DEL, a byte above 127) breaks it off: the sequence makes no key and
// that byte counts on its own. A sequence that runs on past the longest a key
// can be makes no key either, however long it is: its bytes up to its final one
// are dropped as they come.
Sequence csi_key(std::string_view s) {
    std::size_t end = 2;
    while (end < s.size() && s[end] >= 0x20 && s[end] <= 0x3f)
        if (++end == KeyDecoder::kLongestSequence) return {end, 0, true};  // no room left for a final byte
    if (end == s.size()) return kIncomplete;
    const char fin = s[end];
    if (!is_final(fin)) return {end, 0};
    if (fin != '~') return {end + 1, letter_key(fin)};
    return {end + 1, tilde_key(first_number(s.substr(2, end - 2)))};
}

// "ESC O x": cursor keys and F1 to F4 as some terminals send them.
Sequence ss3_key(std::string_view s) {
    if (s.size() < 3) return kIncomplete;
    if (!is_final(s[2])) return {2, 0};
    return {3, letter_key(s[2])};
}

// A sequence that starts "ESC [" or "ESC O".
Sequence key_sequence(std::string_view s) {
    if (s[1] == 'O') return ss3_key(s);
    if (s.size() > 2 && s[2] == '[') return console_function_key(s);
    return csi_key(s);
}

}  // namespace

void KeyDecoder::feed(const char* bytes, std::size_t n, std::deque<int>& out) {
    pending_.append(bytes, n);
    decode(out, false);
}

bool KeyDecoder::restore(const State& state) {
    // A decoder holds only the start of a sequence, which decodes to nothing yet.
    if (state.partial.size() >= kLongestSequence || (!state.partial.empty() && state.partial[0] != '\x1b') ||
        (state.skipping && !state.partial.empty()))
        return false;
    KeyDecoder probe;
    probe.last_was_cr_ = state.after_cr;
    probe.skipping_ = state.skipping;
    std::deque<int> keys;
    probe.feed(state.partial.data(), state.partial.size(), keys);
    if (!keys.empty() || !(probe.state() == state)) return false;
    *this = probe;
    return true;
}

void KeyDecoder::flush_escape(std::deque<int>& out) { decode(out, true); }

void KeyDecoder::decode(std::deque<int>& out, bool final) {
    std::size_t i = 0;
    if (final) skipping_ = false;  // a pause ends even a broken sequence
    while (i < pending_.size()) {
        const char c = pending_[i];
        if (skipping_ && c >= 0x20 && c <= 0x7e) {
            // The rest of a sequence too long to be a key, up to its final byte.
            skipping_ = !is_final(c);
            ++i;
            continue;
        }
        skipping_ = false;
        if (c == '\x1b') {
            const std::size_t used = take_escape(i, out, final);
            if (used == 0) break;  // wait a moment for the rest of a sequence
            i += used;
        } else {
            take_byte(static_cast<unsigned char>(pending_[i]), out);
            ++i;
        }
    }
    pending_.erase(0, i);
}

// An Escape at `at`: a key's sequence, or the Esc key itself. Returns the bytes
// used, 0 while the rest may still come.
std::size_t KeyDecoder::take_escape(std::size_t at, std::deque<int>& out, bool final) {
    const std::string_view s = std::string_view(pending_).substr(at);
    last_was_cr_ = false;
    const char kind = s.size() > 1 ? s[1] : '\0';
    if (kind != '[' && kind != 'O') {
        if (s.size() == 1 && !final) return 0;
        // The Esc key, or Alt with a key: the Escape, then the key.
        out.push_back(keys::Escape);
        return 1;
    }
    const Sequence seq = key_sequence(s);
    if (seq.length == 0) return final ? s.size() : 0;  // a broken sequence makes no key
    skipping_ = seq.overlong;
    if (seq.scan) out.push_back(keys::extended(seq.scan));
    return seq.length;
}

void KeyDecoder::take_byte(unsigned char c, std::deque<int>& out) {
    const bool after_cr = last_was_cr_;
    last_was_cr_ = c == '\r';
    if (c >= 0x80) return;  // part of a UTF-8 character: no key on the PC keyboard makes it
    if (c == 0) return;     // Ctrl-@ has no character on the PC
    if (c == '\n') {
        if (!after_cr) out.push_back(keys::Enter);  // CR LF from a paste is one line end
        return;
    }
    out.push_back(c == 127 ? keys::Backspace : c);
}

}  // namespace zeb
