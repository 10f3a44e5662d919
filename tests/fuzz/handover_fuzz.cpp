// The screen handed from one program to the next comes from the environment, which
// anyone who starts a program can set: whatever it holds, the screen that comes out
// holds only printable text and a cursor on the screen.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "screen/video.hpp"

namespace {

void check(const zeb::VideoMemory& v) {
    for (int row = 1; row <= zeb::kRows; ++row)
        for (int column = 1; column <= zeb::kColumns; ++column) {
            char ch = v.at(column, row).ch;
            if (ch < 32 || ch > 126) std::abort();
        }
    if (v.cursor_column() < 1 || v.cursor_column() > zeb::kColumns ||
        v.cursor_row() < 1 || v.cursor_row() > zeb::kRows)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // As it stands: almost always refused, by its length or its checksum.
    zeb::VideoMemory raw;
    raw.deserialize(bytes);
    check(raw);

    // A sound handover of a screen made from the bytes, then one byte changed: the
    // change is refused or gives a screen that is still sound.
    if (size < 3) return 0;
    zeb::VideoMemory sent;
    for (std::size_t i = 3; i < size; ++i) {
        int cell = static_cast<int>(i - 3) % (zeb::kColumns * zeb::kRows);
        char ch = static_cast<char>(32 + data[i] % 95);
        sent.at(cell % zeb::kColumns + 1, cell / zeb::kColumns + 1) =
            zeb::Cell{ch, static_cast<zeb::TextAttribute>(data[i])};
    }
    sent.set_cursor(1 + data[0] % zeb::kColumns, 1 + data[1] % zeb::kRows);
    std::string wire = sent.serialize();
    zeb::VideoMemory received;
    if (!received.deserialize(wire) || !(received == sent)) std::abort();
    wire[(static_cast<std::size_t>(data[0]) << 8 | data[1]) % wire.size()] = static_cast<char>(data[2]);
    zeb::VideoMemory changed;
    changed.deserialize(wire);
    check(changed);
    return 0;
}
