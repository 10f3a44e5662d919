// The screen and the keys handed from one program to the next come from the
// environment, which anyone who starts a program can set: whatever it holds, the
// screen that comes out holds only printable text and a cursor on the screen, and
// the keys are only keys a keyboard makes, with a decoder state a decoder can be in.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "screen/keys.hpp"
#include "screen/linux/key_decoder.hpp"
#include "screen/linux/typed_ahead.hpp"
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

void check(const std::optional<zeb::TypedAhead>& typed) {
    if (!typed) return;
    if (typed->keys.size() > zeb::kMostKeysHandedOn) std::abort();
    for (int key : typed->keys) {
        bool character = key >= 1 && key <= 127;
        bool extended = (key & ~0xFF) == zeb::keys::Extended && (key & 0xFF) != 0;
        if (!character && !extended) std::abort();
    }
    zeb::KeyDecoder decoder;
    if (!decoder.restore(typed->decoder)) std::abort();
}

// Keys and a part key made from the bytes, as a decoder would hold them.
zeb::TypedAhead typed_from(const std::uint8_t* data, std::size_t size) {
    zeb::KeyDecoder decoder;
    std::deque<int> keys;
    decoder.feed(reinterpret_cast<const char*>(data), size, keys);
    return {{keys.begin(), keys.end()}, decoder.state()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // As it stands: almost always refused, by its length or its checksum.
    zeb::VideoMemory raw;
    raw.deserialize(bytes);
    check(raw);
    check(zeb::deserialize_typed_ahead(bytes));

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

    // The same for the keys.
    const zeb::TypedAhead typed = typed_from(data + 3, size - 3);
    std::string keys_wire = zeb::serialize_typed_ahead(typed);
    if (!keys_wire.empty()) {
        const auto back = zeb::deserialize_typed_ahead(keys_wire);
        if (typed.keys.size() <= zeb::kMostKeysHandedOn && !(back && *back == typed)) std::abort();
        check(back);
        keys_wire[(static_cast<std::size_t>(data[0]) << 8 | data[1]) % keys_wire.size()] = static_cast<char>(data[2]);
        check(zeb::deserialize_typed_ahead(keys_wire));
    }
    return 0;
}
