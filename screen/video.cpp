#include "screen/video.hpp"

#include <algorithm>

namespace zeb {

void VideoMemory::scroll_up(TextAttribute attr) {
    std::copy(cells_.begin() + kColumns, cells_.end(), cells_.begin());
    std::fill(cells_.end() - kColumns, cells_.end(), Cell{' ', attr});
}

std::string VideoMemory::row_text(int row) const {
    std::string text;
    text.reserve(kColumns);
    for (int c = 1; c <= kColumns; ++c) text.push_back(at(c, row).ch);
    return text;
}

std::uint32_t handover_checksum(std::string_view data) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : data) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

namespace {

constexpr std::string_view kMagic = "ZEBSCREEN1:";

std::uint32_t checksum(std::string_view data) { return handover_checksum(data); }

void put_hex(std::string& out, unsigned value, int digits) {
    static const char* hex = "0123456789abcdef";
    for (int i = digits - 1; i >= 0; --i) out.push_back(hex[(value >> (4 * i)) & 0xF]);
}

bool get_hex(std::string_view in, std::size_t pos, int digits, unsigned& value) {
    if (pos + static_cast<std::size_t>(digits) > in.size()) return false;
    value = 0;
    for (int i = 0; i < digits; ++i) {
        char c = in[pos + static_cast<std::size_t>(i)];
        unsigned d;
        if (c >= '0' && c <= '9') d = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f') d = static_cast<unsigned>(c - 'a' + 10);
        else return false;
        value = value * 16 + d;
    }
    return true;
}

}  // namespace

std::string VideoMemory::serialize() const {
    std::string out(kMagic);
    out.reserve(kMagic.size() + cells_.size() * 4 + 12);
    for (const Cell& cell : cells_) {
        put_hex(out, static_cast<unsigned char>(cell.ch), 2);
        put_hex(out, cell.attr, 2);
    }
    put_hex(out, static_cast<unsigned>(cursor_column_), 2);
    put_hex(out, static_cast<unsigned>(cursor_row_), 2);
    put_hex(out, checksum(out), 8);
    return out;
}

bool VideoMemory::deserialize(std::string_view data) {
    const std::size_t body = kMagic.size() + cells_.size() * 4 + 4;
    if (data.size() != body + 8 || data.compare(0, kMagic.size(), kMagic) != 0) return false;
    unsigned sum = 0;
    if (!get_hex(data, body, 8, sum) || sum != checksum(data.substr(0, body)))
        return false;
    VideoMemory parsed;
    std::size_t pos = kMagic.size();
    for (Cell& cell : parsed.cells_) {
        unsigned ch = 0, attr = 0;
        if (!get_hex(data, pos, 2, ch) || !get_hex(data, pos + 2, 2, attr)) return false;
        if (ch < 32 || ch > 126) return false;  // the screen only ever holds printable text
        cell.ch = static_cast<char>(ch);
        cell.attr = static_cast<TextAttribute>(attr);
        pos += 4;
    }
    unsigned col = 0, row = 0;
    if (!get_hex(data, pos, 2, col) || !get_hex(data, pos + 2, 2, row)) return false;
    if (col < 1 || col > kColumns || row < 1 || row > kRows) return false;
    parsed.set_cursor(static_cast<int>(col), static_cast<int>(row));
    *this = parsed;
    return true;
}

}  // namespace zeb
