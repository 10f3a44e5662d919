// How the key decoder's cost grows with its input: plain typing, and one escape
// sequence that never ends (ESC [ and then digits), each fed in the 4096-byte reads
// the keyboard makes. The time for each byte should stay the same as the input
// grows.
#include <chrono>
#include <cstdio>
#include <deque>
#include <string>

#include "screen/linux/key_decoder.hpp"

namespace {

double ns_per_byte(const std::string& head, char filler, std::size_t size) {
    zeb::KeyDecoder decoder;
    std::deque<int> keys;
    const std::string chunk(4096, filler);
    const auto start = std::chrono::steady_clock::now();
    decoder.feed(head.data(), head.size(), keys);
    for (std::size_t fed = 0; fed < size; fed += chunk.size()) {
        decoder.feed(chunk.data(), chunk.size(), keys);
        keys.clear();
    }
    decoder.feed("x", 1, keys);
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    return took.count() / static_cast<double>(size);
}

}  // namespace

int main() {
    std::printf("%-10s %22s %22s\n", "input", "plain text (ns/byte)", "one long escape (ns/byte)");
    for (std::size_t mb : {1, 2, 4, 8, 16}) {
        const std::size_t size = mb << 20;
        std::printf("%7zu MB %22.2f %22.2f\n", mb, ns_per_byte("", 'a', size), ns_per_byte("\x1b[", '7', size));
    }
    return 0;
}
