// Percent-encoding and decoding of URL components, and the secret wiper.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "native/secure/Wipe.h"
#include "native/text/Percent.h"

namespace {

struct Case {
    std::string in;
    std::string out;
};

TEST(Percent, DecodingTurnsEscapesIntoBytesAndLeavesEverythingElse) {
    const std::vector<Case> cases = {
        {"", ""},
        {"plain", "plain"},
        {"a%20b", "a b"},
        {"%41%42%43", "ABC"},
        {"%2b%2B", "++"},
        {"http%3A%2F%2Fh%3A1%2Fp%3Fq%3D1%26r%3D2", "http://h:1/p?q=1&r=2"},
        // UTF-8 bytes, either case of hex digit.
        {"%e4%b8%ad%E6%96%87", "中文"},
        // "+" is not a blank in a URL component.
        {"a+b", "a+b"},
        // Malformed escapes are left as they are.
        {"%", "%"},
        {"100%", "100%"},
        {"%4", "%4"},
        {"%zz", "%zz"},
        {"%4g", "%4g"},
        {"%%41", "%A"},
        {"%2", "%2"},
        {"a%4", "a%4"},
        // No second pass: an escaped "%" stays a "%".
        {"%2541", "%41"},
        {std::string("%00x", 4), std::string("\0x", 2)},
    };
    for (const auto& c : cases) EXPECT_EQ(native::percentDecode(c.in), c.out) << c.in;
}

TEST(Percent, EncodingEscapesEveryByteButTheUnreservedOnes) {
    const std::vector<Case> cases = {
        {"", ""},
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"a b", "a%20b"},
        {"a+b", "a%2Bb"},
        {"k=v&x?/#%", "k%3Dv%26x%3F%2F%23%25"},
        {"开发一服", "%E5%BC%80%E5%8F%91%E4%B8%80%E6%9C%8D"},
        {std::string("\0\xff", 2), "%00%FF"},
    };
    for (const auto& c : cases) EXPECT_EQ(native::percentEncode(c.in), c.out) << c.in;

    // The form encoding differs in the blank only.
    EXPECT_EQ(native::formEncode("a b+c|d"), "a+b%2Bc%7Cd");
    EXPECT_EQ(native::formEncode("AZaz09-_.~"), "AZaz09-_.~");

    // Every byte survives the way there and back.
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(native::percentDecode(native::percentEncode(all)), all);
}

TEST(Wipe, LeavesTheSecretEmptyWithItsBufferGiven) {
    for (const std::string& secret : {std::string(), std::string("short"), std::string(300, 'p')}) {
        std::string s = secret;
        native::wipe(s);
        EXPECT_TRUE(s.empty());
        EXPECT_LE(s.capacity(), std::string().capacity()) << "the heap buffer is given back";
    }
}

}  // namespace
