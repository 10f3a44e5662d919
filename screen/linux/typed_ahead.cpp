#include "screen/linux/typed_ahead.hpp"

#include "screen/hex.hpp"
#include "screen/keys.hpp"
#include "screen/video.hpp"

namespace zeb {

namespace {

constexpr std::string_view kMagic = "ZEBKEYS1:";

// A key the decoder makes: a character, or a key without one.
bool is_decoded_key(unsigned key) {
    if (key >= 1 && key <= 127) return true;
    return (key & ~0xFFu) == static_cast<unsigned>(keys::Extended) && (key & 0xFFu) != 0;
}

}  // namespace

// "ZEBKEYS1:", the decoder's flags (2 digits), the length of its partial key (2)
// and its bytes (2 each), the number of keys (4) and the keys (3 each), then the
// checksum of all that (8).
std::string serialize_typed_ahead(const TypedAhead& typed) {
    const KeyDecoder::State& d = typed.decoder;
    if (typed.keys.empty() && d == KeyDecoder::State{}) return {};
    const std::size_t count = typed.keys.size() < kMostKeysHandedOn ? typed.keys.size() : kMostKeysHandedOn;
    // Bytes that come after keys left behind would be a key of their own.
    const bool whole = count == typed.keys.size();
    std::string out(kMagic);
    append_hex(out, (d.after_cr ? 1u : 0u) | (whole && d.skipping ? 2u : 0u), 2);
    const std::string_view partial = whole ? std::string_view(d.partial) : std::string_view();
    append_hex(out, static_cast<unsigned>(partial.size()), 2);
    for (unsigned char c : partial) append_hex(out, c, 2);
    append_hex(out, static_cast<unsigned>(count), 4);
    for (std::size_t i = 0; i < count; ++i) append_hex(out, static_cast<unsigned>(typed.keys[i]), 3);
    append_hex(out, handover_checksum(out), 8);
    return out;
}

std::optional<TypedAhead> deserialize_typed_ahead(std::string_view data) {
    if (data.size() < kMagic.size() + 8 || data.compare(0, kMagic.size(), kMagic) != 0) return std::nullopt;
    const std::string_view body = data.substr(0, data.size() - 8);
    std::size_t pos = body.size();
    unsigned sum = 0;
    if (!read_hex(data, pos, 8, sum) || sum != handover_checksum(body)) return std::nullopt;

    pos = kMagic.size();
    unsigned flags = 0, length = 0, count = 0;
    if (!read_hex(body, pos, 2, flags) || flags > 3 || !read_hex(body, pos, 2, length)) return std::nullopt;
    KeyDecoder::State state;
    state.after_cr = flags & 1;
    state.skipping = flags & 2;
    for (unsigned i = 0; i < length; ++i) {
        unsigned c = 0;
        if (!read_hex(body, pos, 2, c)) return std::nullopt;
        state.partial.push_back(static_cast<char>(c));
    }
    if (!read_hex(body, pos, 4, count) || count > kMostKeysHandedOn) return std::nullopt;
    TypedAhead typed;
    for (unsigned i = 0; i < count; ++i) {
        unsigned key = 0;
        if (!read_hex(body, pos, 3, key) || !is_decoded_key(key)) return std::nullopt;
        typed.keys.push_back(static_cast<int>(key));
    }
    if (pos != body.size()) return std::nullopt;
    // Only a state that a decoder can be in.
    KeyDecoder probe;
    if (!probe.restore(state)) return std::nullopt;
    typed.decoder = state;
    return typed;
}

}  // namespace zeb
