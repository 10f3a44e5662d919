#include "screen/hex.hpp"

#include <charconv>

namespace zeb {

void append_hex(std::string& out, unsigned value, int digits) {
    char buf[8];
    const auto [end, error] = std::to_chars(buf, buf + sizeof buf, value, 16);
    const std::size_t length = error == std::errc{} ? static_cast<std::size_t>(end - buf) : 0;
    const std::size_t width = static_cast<std::size_t>(digits);
    // A value wider than its field keeps its lowest digits, as the field can hold no more.
    if (length < width) out.append(width - length, '0');
    out.append(buf + (length > width ? length - width : 0), buf + length);
}

bool read_hex(std::string_view in, std::size_t& pos, int digits, unsigned& value) {
    const std::size_t width = static_cast<std::size_t>(digits);
    if (pos > in.size() || in.size() - pos < width) return false;
    const std::string_view field = in.substr(pos, width);
    // from_chars also takes capitals; what we write never holds them.
    if (field.find_first_not_of("0123456789abcdef") != std::string_view::npos) return false;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value, 16);
    if (error != std::errc{} || end != field.data() + field.size()) return false;
    pos += width;
    return true;
}

}  // namespace zeb
