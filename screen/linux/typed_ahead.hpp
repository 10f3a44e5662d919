#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/linux/key_decoder.hpp"
#include "screen/platform.hpp"

namespace zeb {

// What was typed and not taken yet when a program starts the next one: as on
// the PC, whose keyboard buffer outlived a program start, the next program reads
// it first.
struct TypedAhead {
    std::vector<int> keys;       // decoded keys, oldest first
    KeyDecoder::State decoder;   // and the bytes of a key not complete yet
    bool operator==(const TypedAhead&) const = default;
};


// A compact, checksummed form for the environment; empty when there is nothing
// to hand on.
std::string serialize_typed_ahead(const TypedAhead& typed);
// Nothing when `data` is damaged or holds what no keyboard could have typed.
std::optional<TypedAhead> deserialize_typed_ahead(std::string_view data);

}  // namespace zeb
