/*
 * Compares md5Hex with known lowercase digests for inputs from empty to a million bytes.
 */
#include <gtest/gtest.h>

#include "native/crypto/Md5.h"

namespace {

TEST(Md5, KnownVectors) {
    using namespace std::string_literals;
    // The lengths matter: 62 bytes plus padding and length no longer fit one 64-byte block, and 80
    // bytes fill more than one. The s suffix keeps the three zero bytes, which a plain literal
    // would lose.
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"\0\0\0"s, "693e9af84d3dfcc71e640e005bdc5e2e"},
    };
    for (const auto& [input, digest] : cases) EXPECT_EQ(native::md5Hex(input), digest) << input;
    // 1,000,000 is exactly 15,625 blocks of 64, so the padding needs a block of its own.
    EXPECT_EQ(native::md5Hex(std::string(1000000, 'a')), "7707d6ae4e027c70eea2a935c2296f21");
}

}  // namespace
