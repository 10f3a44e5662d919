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

TEST(TypedAhead, ALongQueueKeepsItsFirstKeys) {
    TypedAhead paste;
    for (int i = 0; i < 5000; ++i) paste.keys.push_back('a' + i % 26);
    paste.decoder.partial = "\x1b[";
    const auto got = deserialize_typed_ahead(serialize_typed_ahead(paste));
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->keys, std::vector<int>(paste.keys.begin(), paste.keys.begin() + kMostKeysHandedOn));
    EXPECT_EQ(got->decoder, KeyDecoder::State{});  // the part key came after keys left behind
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
