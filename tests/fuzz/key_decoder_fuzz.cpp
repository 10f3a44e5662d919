// Any bytes from the terminal, in any split, give only keys the programs know:
// a character code 1-255 or a key without a character, never a crash or a hang;
// and between reads the decoder is only ever in a state it can hand on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>

#include "screen/keys.hpp"
#include "screen/linux/key_decoder.hpp"

namespace {

void check(const std::deque<int>& keys) {
    for (int key : keys) {
        bool character = key >= 1 && key <= 255;
        bool extended = (key & ~0xFF) == zeb::keys::Extended && (key & 0xFF) != 0;
        if (!character && !extended) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte sets how the rest arrives: reads of 1 to 16 bytes, and whether
    // the terminal goes quiet (the Escape timeout) after each read.
    const std::size_t chunk = 1 + (data[0] & 0x0F);
    const bool quiet_after_each = (data[0] & 0x10) != 0;
    zeb::KeyDecoder decoder;
    std::deque<int> keys;
    for (std::size_t at = 1; at < size; at += chunk) {
        std::size_t n = size - at < chunk ? size - at : chunk;
        decoder.feed(reinterpret_cast<const char*>(data + at), n, keys);
        if (quiet_after_each && decoder.waiting_on_escape()) decoder.flush_escape(keys);
        check(keys);
        keys.clear();
        // Whatever state the decoder is in can be handed to the next program.
        zeb::KeyDecoder next;
        if (!next.restore(decoder.state())) std::abort();
    }
    if (decoder.waiting_on_escape()) decoder.flush_escape(keys);
    check(keys);
    return 0;
}
