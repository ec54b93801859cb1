#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/UrlDecode.h"

namespace {

TEST(UrlDecode, PercentEscapesBecomeBytesAndEverythingElseStays) {
    struct Case {
        std::string in;
        std::string out;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"plain", "plain"},
        {"a%20b", "a b"},
        {"%41%42%43", "ABC"},
        {"%2b%2B", "++"},
        {"http%3A%2F%2Fh%3A1%2Fp%3Fq%3D1%26r%3D2", "http://h:1/p?q=1&r=2"},
        // UTF-8 bytes, either case of hex digit.
        {"%e4%b8%ad%E6%96%87", "中文"},
        // "+" is not a space in a URL component.
        {"a+b", "a+b"},
        // Malformed escapes are left as they are.
        {"%", "%"},
        {"100%", "100%"},
        {"%4", "%4"},
        {"%zz", "%zz"},
        {"%4g", "%4g"},
        {"%%41", "%A"},
        {"%2", "%2"},
        // No second pass: an escaped "%" stays a "%".
        {"%2541", "%41"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(urlDecode(c.in), c.out) << c.in;
    }
    EXPECT_EQ(urlDecode(std::string("%00x", 4)), std::string("\0x", 2));
}

}  // namespace
