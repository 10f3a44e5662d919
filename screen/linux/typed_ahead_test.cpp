#include "screen/linux/typed_ahead.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "screen/keys.hpp"
#include "screen/linux/loader.hpp"
#include "screen/video.hpp"

namespace zeb {
namespace {

using namespace keys;

// An entry with a sound checksum around any body, to show that what is checked
// is more than the checksum.
std::string sealed(const std::string& body) {
    char sum[9];
    std::snprintf(sum, sizeof sum, "%08x", static_cast<unsigned>(handover_checksum(body)));
    return body + sum;
}

TEST(TypedAhead, KeysAndAPartKeyArriveAsTheyWere) {
    for (const TypedAhead& t : std::vector<TypedAhead>{
             {{'a', Enter, extended(scan::Up), Backspace, '~'}, {}},
             {{'b'}, {"\x1b[2", false, false}},
             {{}, {"\x1b", false, false}},
             {{Enter}, {"", true, false}},
             {{}, {"", false, true}},
         }) {
        const std::string wire = serialize_typed_ahead(t);
        EXPECT_EQ(deserialize_typed_ahead(wire), t) << wire;
    }
    EXPECT_EQ(serialize_typed_ahead(TypedAhead{}), "");  // nothing to hand on, no entry
}

// A paste longer than a program start hands on keeps its first 4,096 keys; what
// the decoder held came after the keys left behind, so it is not handed on
// (neither a part key nor the skipping of a sequence too long to be a key).
TEST(TypedAhead, ALongQueueKeepsItsFirstKeys) {
    for (const std::size_t length : {4096u, 4097u, 5000u}) {
        for (const KeyDecoder::State& held : {KeyDecoder::State{"\x1b[", false, false}, KeyDecoder::State{"", false, true}}) {
            TypedAhead paste;
            for (std::size_t i = 0; i < length; ++i) paste.keys.push_back('a' + static_cast<int>(i % 26));
            paste.decoder = held;
            const auto got = deserialize_typed_ahead(serialize_typed_ahead(paste));
            ASSERT_TRUE(got.has_value()) << length;
            EXPECT_EQ(got->keys, std::vector<int>(paste.keys.begin(), paste.keys.begin() + 4096)) << length;
            EXPECT_EQ(got->decoder, length == 4096 ? held : KeyDecoder::State{}) << length;
        }
    }
}

TEST(TypedAhead, DamageOrWhatNoKeyboardTypesGivesNothing) {
    const std::string wire = serialize_typed_ahead({{'a', 'b'}, {"\x1b[1", false, false}});
    for (std::size_t i = 0; i < wire.size(); ++i) {
        std::string changed = wire;
        changed[i] = changed[i] == '0' ? '1' : '0';
        EXPECT_FALSE(deserialize_typed_ahead(changed).has_value()) << i;
    }
    ASSERT_EQ(deserialize_typed_ahead(sealed("ZEBKEYS1:00000001061")), (TypedAhead{{'a'}, {}}));
    for (const std::string& bad : {
             std::string(), std::string("ZEBKEYS1:"), wire.substr(0, wire.size() - 1), wire + "0",
             sealed("ZEBKEYS1:00000001000"),          // key 0
             sealed("ZEBKEYS1:00000001200"),          // a key code past any key
             sealed("ZEBKEYS1:00000002061"),          // one key short
             sealed("ZEBKEYS1:0000100106100"),        // more keys than are ever handed on
             sealed("ZEBKEYS1:0001610000"),           // a part key that is no sequence
             sealed("ZEBKEYS1:00031b5b410000"),       // a whole key where a part key belongs
             sealed("ZEBKEYS1:02011b0000"),           // inside a long sequence and at a new one
             sealed("ZEBKEYS1:04000000"),             // flags no decoder has
             sealed("ZEBKEYS1:0000000G"),             // not hex
         }) {
        EXPECT_FALSE(deserialize_typed_ahead(bad).has_value()) << bad;
    }
}

TEST(TypedAhead, TheEntryIsTakenOnceAndDamageGivesNoKeys) {
    const TypedAhead t{{'q', extended(scan::F1)}, {}};
    setenv(kKeysHandover, serialize_typed_ahead(t).c_str(), 1);
    EXPECT_EQ(take_handed_over_keys(), t);
    EXPECT_EQ(std::getenv(kKeysHandover), nullptr);
    EXPECT_EQ(take_handed_over_keys(), TypedAhead{});
    setenv(kKeysHandover, "ZEBKEYS1:garbage", 1);
    EXPECT_EQ(take_handed_over_keys(), TypedAhead{});
    EXPECT_EQ(std::getenv(kKeysHandover), nullptr);
}

}  // namespace
}  // namespace zeb
