#include "screen/platform/key_decoder.hpp"

#include <cstdlib>

#include "screen/keys.hpp"

namespace zeb {

namespace {

using namespace keys::scan;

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

}  // namespace

void KeyDecoder::feed(const char* bytes, std::size_t n, std::deque<int>& out) {
    pending_.append(bytes, n);
    decode(out, false);
}

void KeyDecoder::flush_escape(std::deque<int>& out) { decode(out, true); }

void KeyDecoder::decode(std::deque<int>& out, bool final) {
    std::size_t i = 0;
    while (i < pending_.size()) {
        unsigned char c = static_cast<unsigned char>(pending_[i]);
        if (utf8_skip_ > 0) {
            if ((c & 0xC0) == 0x80) {
                --utf8_skip_;
                ++i;
                continue;
            }
            utf8_skip_ = 0;
        }
        if (c == 0x1b) {
            if (i + 1 >= pending_.size()) {
                if (!final) break;  // wait a moment for the rest of a sequence
                out.push_back(keys::Escape);
                ++i;
                continue;
            }
            char kind = pending_[i + 1];
            if (kind == '[' || kind == 'O') {
                std::size_t j = i + 2;
                if (kind == '[' && j < pending_.size() && pending_[j] == '[') ++j;  // Linux console F1-F5
                else if (kind == '[')
                    while (j < pending_.size() && !(pending_[j] >= 0x40 && pending_[j] <= 0x7e)) ++j;
                if (j >= pending_.size()) {
                    if (!final) break;     // wait for the rest of the sequence
                    i = pending_.size();   // a broken sequence makes no key
                    continue;
                }
                char fin = pending_[j];
                int scan = 0;
                if (j == i + 3 && pending_[i + 2] == '[') scan = fin >= 'A' && fin <= 'E' ? F1 + (fin - 'A') : 0;
                else if (fin == '~') scan = tilde_key(std::atoi(pending_.substr(i + 2, j - i - 2).c_str()));
                else scan = letter_key(fin);
                if (scan) out.push_back(keys::extended(scan));
                i = j + 1;
                last_was_cr_ = false;
                continue;
            }
            // Alt with a key: the Escape, then the key.
            out.push_back(keys::Escape);
            ++i;
            continue;
        }
        ++i;
        if (c >= 0x80) {
            // A UTF-8 character: no key on the PC keyboard makes it.
            if ((c & 0xE0) == 0xC0) utf8_skip_ = 1;
            else if ((c & 0xF0) == 0xE0) utf8_skip_ = 2;
            else if ((c & 0xF8) == 0xF0) utf8_skip_ = 3;
            last_was_cr_ = false;
            continue;
        }
        if (c == '\n') {
            // CR LF from a paste is one line end.
            if (!last_was_cr_) out.push_back(keys::Enter);
            last_was_cr_ = false;
            continue;
        }
        last_was_cr_ = c == '\r';
        if (c == 0) continue;  // Ctrl-@ has no character on the PC
        if (c == 127) c = keys::Backspace;
        out.push_back(c);
    }
    pending_.erase(0, i);
}

}  // namespace zeb
