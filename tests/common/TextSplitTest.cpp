/*
 * Covers two families of splitting with opposite rules, plus path splitting and number text. The
 * Utils functions keep empty pieces and take the separator literally, while stringEX::split drops
 * empty pieces and reads a bracketed separator as a set. Callers that count on positions, such as
 * numbered fields, depend on the first kind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/utils/StringEx.h"
#include "common/utils/Utils.h"

namespace {

using Pieces = std::vector<std::string>;

TEST(UtilsSplit, KeepsEmptyPieces) {
    const std::tuple<const char*, char, Pieces> cases[] = {
        {"a,,b", ',', {"a", "", "b"}}, {"a,b,", ',', {"a", "b", ""}}, {",a", ',', {"", "a"}},       {"", ',', {""}},
        {"abc", ',', {"abc"}},         {"a\\b", '\\', {"a", "b"}},    {"1|2:3", '|', {"1", "2:3"}},
    };
    // With a separator of one character the three functions must agree.
    for (const auto& [text, sep, expected] : cases) {
        EXPECT_EQ(Utils::Split(text, sep), expected) << text;
        EXPECT_EQ(Utils::get_params(text, sep), expected) << text;
        EXPECT_EQ(Utils::Split_old(text, std::string(1, sep)), expected) << text;
    }
}

TEST(UtilsSplit, OldFormSkipsAWholeLongSeparator) {
    // The four colons are two separators with an empty piece between them. An empty separator
    // splits nothing.
    EXPECT_EQ(Utils::Split_old("a::b::::c", "::"), (Pieces{"a", "b", "", "c"}));
    EXPECT_EQ(Utils::Split_old("a:b", "::"), (Pieces{"a:b"}));
    EXPECT_EQ(Utils::Split_old("abc", ""), (Pieces{"abc"}));
}

TEST(StringSplit, DropsEmptyPiecesAndReadsBracketedSets) {
    // Without brackets a separator is matched whole: ",:" cuts u1,:p1 but leaves a,b:c alone. In
    // brackets any one of the characters cuts, and % escapes the next one. An empty separator
    // gives the text back whole, or no piece for empty text.
    const std::tuple<const char*, const char*, Pieces> cases[] = {
        {"3.00.37", "[.]", {"3", "00", "37"}},
        {"a,,b,", ",", {"a", "b"}},
        {",a,b", ",", {"a", "b"}},
        {"", ",", {}},
        {",,,", ",", {}},
        {"u1,:p1,:s1", ",:", {"u1", "p1", "s1"}},
        {"a,b:c", ",:", {"a,b:c"}},
        {"a,b;c", "[,;]", {"a", "b", "c"}},
        {"a.b", "[%.]", {"a", "b"}},
        {"name\\title", "\\", {"name", "title"}},
        {"12:30", ":", {"12", "30"}},
        {"abc", "", {"abc"}},
        {"", "", {}},
    };
    for (const auto& [text, sep, expected] : cases) {
        EXPECT_EQ(stringEX::split(text, sep), expected) << text << " at " << sep;
    }
}

TEST(StringSplit, SplitpathGivesDirectoryNameAndExtension) {
    // Both slash kinds end the directory, which keeps its slash. The extension follows the last
    // dot of the name, so the dot in dir.d doesn't count.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"res/ui/main.json", "res/ui/", "main.json", "json"},
        {"C:\\data\\a.b.png", "C:\\data\\", "a.b.png", "png"},
        {"dir.d/README", "dir.d/", "README", ""},
        {"plain.txt", "", "plain.txt", "txt"},
        {"dir/", "dir/", "", ""},
        {"", "", "", ""},
    };
    for (const auto& [path, dir, name, ext] : cases) {
        const auto parts = stringEX::splitpath(path);
        EXPECT_EQ(parts.dir, dir) << path;
        EXPECT_EQ(parts.name, name) << path;
        EXPECT_EQ(parts.ext, ext) << path;
    }
}

TEST(StringSplit, NumbersJoinInTheirShortestForm) {
    // Fourteen significant digits are kept: 99999999999999 just fits, while 123456789012345 has
    // fifteen, turns to exponent form and loses its last 5.
    const std::pair<double, const char*> cases[] = {
        {1, "1"},
        {-3, "-3"},
        {0.5, "0.5"},
        {1e15, "1e+15"},
        {123456789012345, "1.2345678901234e+14"},
        {1.0 / 3, "0.33333333333333"},
        {99999999999999, "99999999999999"},
    };
    for (auto [v, expected] : cases) EXPECT_EQ(stringEX::numberText(v), expected);
}

}  // namespace
