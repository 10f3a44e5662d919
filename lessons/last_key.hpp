#pragma once
#include <cstdint>

namespace zeb {
// The lesson shell's key variable: the key that ended a page with its own prompt.
using LastKey = std::uint16_t;
}  // namespace zeb
