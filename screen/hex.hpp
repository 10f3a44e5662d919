#pragma once
// The fixed-width lower-case hex of the entries handed from one program to the next.
#include <cstddef>
#include <string>
#include <string_view>

namespace zeb {

// Appends `value` as exactly `digits` hex digits, leading zeros included.
void append_hex(std::string& out, unsigned value, int digits);

// Reads exactly `digits` lower-case hex digits at `pos` and moves past them; false
// (and `pos` wherever it stopped) when they are not all there.
bool read_hex(std::string_view in, std::size_t& pos, int digits, unsigned& value);

}  // namespace zeb
