/*
 * Scrolls the text screen, reads its rows and turns it into one string for the next program.
 * serialize() writes a tag, four hex digits per cell row by row, the cursor and a checksum of all
 * before it. deserialize() reads the same layout back, so the two must change together.
 */
#include "screen/video.hpp"

#include <algorithm>

#include "screen/hex.hpp"

namespace zeb {

void VideoMemory::scroll_up(TextAttribute attr) {
    // Row 1 is overwritten first; the copy runs forward, which suits a target that starts before
    // its source.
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
    // Unsigned, so that a byte above 127 is not sign-extended into the hash.
    for (unsigned char c : data) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

namespace {

constexpr std::string_view kMagic = "ZEBSCREEN1:";

}  // namespace

std::string VideoMemory::serialize() const {
    std::string out(kMagic);
    out.reserve(kMagic.size() + cells_.size() * 4 + 12);
    for (const Cell& cell : cells_) {
        append_hex(out, static_cast<unsigned char>(cell.ch), 2);
        append_hex(out, cell.attr, 2);
    }
    append_hex(out, static_cast<unsigned>(cursor_column_), 2);
    append_hex(out, static_cast<unsigned>(cursor_row_), 2);
    append_hex(out, handover_checksum(out), 8);
    return out;
}

bool VideoMemory::deserialize(std::string_view data) {
    const std::size_t body = kMagic.size() + cells_.size() * 4 + 4;
    // The exact length, 11 + 2000 * 4 + 4 + 8 = 8023, keeps every later read inside the data.
    if (data.size() != body + 8 || data.compare(0, kMagic.size(), kMagic) != 0) return false;
    std::size_t pos = body;
    unsigned sum = 0;
    if (!read_hex(data, pos, 8, sum) || sum != handover_checksum(data.substr(0, body)))
        return false;
    VideoMemory parsed;
    pos = kMagic.size();
    for (Cell& cell : parsed.cells_) {
        unsigned ch = 0, attr = 0;
        if (!read_hex(data, pos, 2, ch) || !read_hex(data, pos, 2, attr)) return false;
        if (ch < 32 || ch > 126) return false;  // the screen only ever holds printable text
        cell.ch = static_cast<char>(ch);
        cell.attr = static_cast<TextAttribute>(attr);
    }
    unsigned col = 0, row = 0;
    if (!read_hex(data, pos, 2, col) || !read_hex(data, pos, 2, row)) return false;
    // Two hex digits reach 255, and at() does not check its range.
    if (col < 1 || col > kColumns || row < 1 || row > kRows) return false;
    parsed.set_cursor(static_cast<int>(col), static_cast<int>(row));
    *this = parsed;
    return true;
}

}  // namespace zeb
