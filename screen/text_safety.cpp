/*
 * Decodes UTF-8 one character at a time and decides whether a terminal may get it, how many
 * columns it takes and whether a student's name may hold it. The loops over a text rely on
 * next_code_point moving the index on even when it fails, so they end on broken bytes too.
 * Characters are looked up in range tables by binary search: the ranges of a table must stay in
 * rising order and must not overlap.
 */
#include "screen/text_safety.hpp"

#include <algorithm>
#include <iterator>

#include "screen/hex.hpp"

namespace zeb {

namespace {

struct Range {
    char32_t first, last;
};

// The search finds the first range that starts after c, so only the range before it can hold c.
// For U+200D in kFormat that is 200B-200F, a hit; for U+2030 it is 2028-202E, a miss. When r is
// begin, c lies below the whole table and there is no range before it.
bool in(const Range* begin, const Range* end, char32_t c) {
    const Range* r = std::upper_bound(begin, end, c, [](char32_t v, const Range& x) { return v < x.first; });
    return r != begin && c <= std::prev(r)->last;
}

// The invisible format characters (Unicode's category Cf), and the line and
// paragraph separators: each can hide text, turn it around or break a line.
constexpr Range kFormat[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

// Combining marks, drawn on the character before them.
constexpr Range kNoWidth[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2},
    {0x05C4, 0x05C5}, {0x05C7, 0x05C7}, {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670},
    {0x06D6, 0x06DC}, {0x06DF, 0x06E4}, {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x0E31, 0x0E31},
    {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E}, {0x1160, 0x11FF}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},
    {0x20D0, 0x20FF}, {0x302A, 0x302D}, {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
    {0xE0100, 0xE01EF},
};

// East Asian wide and full-width characters, and the pictographs shown wide.
constexpr Range kWide[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x2E80, 0x303E},   {0x3041, 0x33FF},
    {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xA960, 0xA97F},   {0xAC00, 0xD7A3},
    {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},
    {0x16FE0, 0x16FE4}, {0x17000, 0x18CFF}, {0x1B000, 0x1B2FF}, {0x1F300, 0x1F64F}, {0x1F680, 0x1F6FF},
    {0x1F900, 0x1F9FF}, {0x1FA70, 0x1FAFF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

bool is_control(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The length comes from the array's type, so a range added to a table needs no count changed
// elsewhere.
template <std::size_t N>
bool in(const Range (&table)[N], char32_t c) {
    return in(table, table + N, c);
}

void append_escape(std::string& out, char kind, unsigned value, int digits) {
    out += '\\';
    out += kind;
    append_hex(out, value, digits);
}

}  // namespace

// The caller must make sure that i is inside the text, since the lead byte is read without a test.
std::optional<char32_t> next_code_point(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    // i passes the lead byte only, and jumps over the rest at success alone. After a failure the
    // next byte is tried by itself, so a cut "\xe2\x80" gives two escapes.
    const std::size_t start = i++;
    if (lead < 0x80) return lead;
    std::size_t more = 0;
    char32_t c = 0, least = 0;
    // `least` is the smallest value that needs this many bytes, for the overlong test below. C0
    // and C1 are left out as leads because they could only encode values under 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) more = 1, c = lead & 0x1F, least = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF) more = 2, c = lead & 0x0F, least = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4) more = 3, c = lead & 0x07, least = 0x10000;
    else return std::nullopt;
    // All continuation bytes must be inside the text before the loop reads them: with 2 bytes left
    // and more = 2, one is lacking.
    if (text.size() - start <= more) return std::nullopt;
    for (std::size_t k = 1; k <= more; ++k) {
        if ((byte(start + k) & 0xC0) != 0x80) return std::nullopt;
        // Each continuation byte adds six bits: C3 AB gives 3 from the lead, then (3 << 6) | 0x2B
        // = 0xEB.
        c = (c << 6) | (byte(start + k) & 0x3F);
    }
    // The bytes can be well formed and the value still wrong: ED A0 80 gives the surrogate D800,
    // and F4 90 80 80 gives 110000.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    i = start + 1 + more;
    return c;
}

bool must_not_reach_terminal(char32_t c) {
    return is_control(c) || in(kFormat, c);
}

// A backslash already in the text is not doubled, so the result is meant for reading, not for
// turning back into the text.
std::string shown_on_terminal(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const std::optional<char32_t> c = next_code_point(text, i);
        // i has already moved on, so the bad byte is taken from start.
        if (!c) append_escape(out, 'x', static_cast<unsigned char>(text[start]), 2);
        else if (!must_not_reach_terminal(*c)) out.append(text, start, i - start);
        else if (*c < 0x80) append_escape(out, 'x', *c, 2);
        else if (*c <= 0xFFFF) append_escape(out, 'u', *c, 4);
        else append_escape(out, 'U', *c, 8);
    }
    return out;
}

std::size_t columns_of(std::string_view text) {
    std::size_t columns = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::optional<char32_t> c = next_code_point(text, i);
        // The order matters because the tables overlap: U+3099 is in kNoWidth and also inside the
        // wide range 3041-33FF, and must count none.
        columns += !c ? 1 : in(kNoWidth, *c) ? 0 : in(kWide, *c) ? 2 : 1;
    }
    return columns;
}

std::string student_name_problem(std::string_view name) {
    if (name.empty()) return "the student's name is empty";
    std::size_t characters = 0;
    for (std::size_t i = 0; i < name.size(); ++characters) {
        const std::size_t start = i;
        const std::optional<char32_t> c = next_code_point(name, i);
        if (!c) return "the student's name is not written in UTF-8 (byte " + shown_on_terminal(name.substr(start, 1)) + ")";
        // Tested before must_not_reach_terminal, which is true for controls as well, so that they
        // get their own reason.
        if (is_control(*c)) return "the student's name holds a control character";
        if (must_not_reach_terminal(*c))
            return "the student's name holds an invisible character that changes how text is shown (" +
                   shown_on_terminal(name.substr(start, i - start)) + ")";
    }
    // The length is judged after the whole name has been read, so a long name that also holds a
    // bad character is refused for the character. A combining mark counts as a character here.
    if (characters > kLongestStudentName)
        return "the student's name is longer than " + std::to_string(kLongestStudentName) + " characters";
    return {};
}

}  // namespace zeb
