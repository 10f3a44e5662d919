#include "screen/hex.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zeb {
namespace {

TEST(Hex, WritesEveryDigitOfItsField) {
    std::string out;
    append_hex(out, 0, 2);
    append_hex(out, 0xab, 2);
    append_hex(out, 0x100 | 'A', 3);
    append_hex(out, 0xdeadbeef, 8);
    EXPECT_EQ(out, "00ab141deadbeef");
}

// What another program hands over arrives through the environment, where anything
// could stand: only the digits we write are read, and only a whole field.
TEST(Hex, ReadsOnlyAWholeFieldOfSmallDigits) {
    struct Case {
        const char* in;
        int digits;
        bool read;
        unsigned value;
    } cases[] = {
        {"00ab", 4, true, 0xab},  {"ff", 2, true, 0xff},   {"1a2b3c4d", 8, true, 0x1a2b3c4d},
        {"AB", 2, false, 0},      {"0x1", 3, false, 0},     {"-1", 2, false, 0},
        {"+1", 2, false, 0},      {" 1", 2, false, 0},      {"1", 2, false, 0},
        {"g0", 2, false, 0},      {"", 1, false, 0},
    };
    for (const Case& c : cases) {
        std::size_t pos = 0;
        unsigned value = 0;
        EXPECT_EQ(read_hex(c.in, pos, c.digits, value), c.read) << c.in;
        if (c.read) {
            EXPECT_EQ(value, c.value) << c.in;
            EXPECT_EQ(pos, static_cast<std::size_t>(c.digits)) << c.in;
        }
    }
    // Field after field, from where the last one ended.
    std::size_t pos = 1;
    unsigned a = 0, b = 0;
    EXPECT_TRUE(read_hex("x0a0b", pos, 2, a) && read_hex("x0a0b", pos, 2, b));
    EXPECT_EQ(a, 0x0au);
    EXPECT_EQ(b, 0x0bu);
    EXPECT_FALSE(read_hex("x0a0b", pos, 1, a));
}

}  // namespace
}  // namespace zeb
