// UTF-8 cuts, form encoding, enumeration tables, key counts, the tagged-text
// parser, colour-coded cuts and the rich-text escape.
#include <gtest/gtest.h>

#include <string>

#include "common/utils/Utils.h"
#include "common/utils/Value.h"

namespace {

// Two three-byte characters.
const std::string kTwoChinese = "中文";

TEST(UtilsText, TruncateUtf8EndsOnAWholeCharacter) {
    struct Case {
        std::string text;
        std::int64_t n;
        std::string expected;
    };
    // The limit counts bytes, and a character that does not fit whole is dropped. 中 and 文 take
    // three bytes each, so a limit of 4 or 5 falls back to 3 and a limit of 2 leaves nothing. Zero
    // and negative limits give an empty text, and a limit past the end returns the text unchanged.
    const Case cases[] = {
        {kTwoChinese, 4, "中"},
        {kTwoChinese, 5, "中"},
        {kTwoChinese, 3, "中"},
        {kTwoChinese, 2, ""},
        {kTwoChinese, 6, kTwoChinese},
        {kTwoChinese, 60, kTwoChinese},
        {kTwoChinese, 0, ""},
        {kTwoChinese, -3, ""},
        {"ab中", 3, "ab"},
        {"ab中", 2, "ab"},
        {"abc", 2, "ab"},
        {"", 4, ""},
        // A four-byte character is kept whole or left out whole.
        {"a\xF0\x9F\x98\x80"
         "b",
         4, "a"},
        {"a\xF0\x9F\x98\x80"
         "b",
         5, "a\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::truncateUTF8String(c.text, c.n), c.expected) << c.text << " at " << c.n;
    }
}

TEST(UtilsText, UrlencodeIsFormEncoding) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The text is encoded byte by byte, so 中 becomes three escapes. A blank turns into a plus
    // sign, a lone line feed is sent as carriage return and line feed, and the marks - _ . ~ are
    // escaped too, which plain URL encoding would leave alone.
    const Case cases[] = {
        {" ", "+"},          {"\n", "%0D%0A"}, {"a b&c=d", "a+b%26c%3Dd"}, {"Az09", "Az09"}, {"-_.~", "%2D%5F%2E%7E"},
        {"中", "%E4%B8%AD"}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::urlencode(c.text), std::string(c.expected)) << c.text;
    // A missing text and an empty one are kept apart: the first gives no value, the second an
    // empty string.
    EXPECT_EQ(Utils::urlencode(std::nullopt), std::nullopt) << "nothing stays nothing";
}

TEST(UtilsText, CreatEnumTableNumbersFromStartPlusOne) {
    const auto plain = Utils::CreatEnumTable({"A", "B"});
    EXPECT_EQ(plain.at("A"), 1);
    EXPECT_EQ(plain.at("B"), 2);
    // The start value is added to the one-based position, so A gets 10 + 1 and B gets 10 + 2.
    const auto from10 = Utils::CreatEnumTable({"A", "B"}, 10);
    EXPECT_EQ(from10.at("A"), 11);
    EXPECT_EQ(from10.at("B"), 12);
    // The repeated name still uses up a position: A is first given 1 and then overwritten with 3,
    // so no name holds the value 1.
    const auto twice = Utils::CreatEnumTable({"A", "B", "A"});
    EXPECT_EQ(twice.size(), 2u);
    EXPECT_EQ(twice.at("A"), 3) << "the last position wins";
    EXPECT_TRUE(Utils::CreatEnumTable({}).empty());
}

TEST(UtilsText, GetTableCountCountsEveryKey) {
    // The count covers the top level alone: the nested list under x is one key, whatever it holds.
    EXPECT_EQ(Utils::getTableCount(Value::map({{"a", 1}, {"7", 2}, {"x", Value::list({})}})), 3u);
    // A null element still takes a place in the list and is counted.
    EXPECT_EQ(Utils::getTableCount(Value::list({1, "two", nullptr})), 3u);
    EXPECT_EQ(Utils::getTableCount(Value::map({})), 0u);
    EXPECT_EQ(Utils::getTableCount(Value("text")), 0u) << "a text has no keys";
    EXPECT_EQ(Utils::getTableCount(Value()), 0u);
}

TEST(UtilsText, CollectBuildsTheElementTree) {
    // The input mixes both quote styles, a self-closed tag and white space. A run of white space
    // between two tags gives no node, while the blanks in "head " and " tail" belong to real text
    // and are kept.
    const auto tree = Utils::collect("head <a x='1' y=\"two words\">in<b/>  \n <c>deep</c></a> tail");
    ASSERT_EQ(tree.size(), 3u);
    EXPECT_TRUE(tree[0].isText());
    EXPECT_EQ(tree[0].text, "head ");
    const auto& a = tree[1];
    EXPECT_EQ(a.label, "a");
    EXPECT_FALSE(a.empty);
    EXPECT_EQ(a.xarg.at("x"), "1");
    EXPECT_EQ(a.xarg.at("y"), "two words");
    ASSERT_EQ(a.children.size(), 3u) << "white space between tags is left out";
    EXPECT_EQ(a.children[0].text, "in");
    EXPECT_EQ(a.children[1].label, "b");
    EXPECT_TRUE(a.children[1].empty);
    EXPECT_TRUE(a.children[1].children.empty());
    EXPECT_EQ(a.children[2].label, "c");
    ASSERT_EQ(a.children[2].children.size(), 1u);
    EXPECT_EQ(a.children[2].children[0].text, "deep");
    EXPECT_EQ(tree[2].text, " tail");

    // Labels with colons; "<" not followed by a label is text.
    const auto ns = Utils::collect("1 < 2 <ns:item/>");
    ASSERT_EQ(ns.size(), 2u);
    EXPECT_EQ(ns[0].text, "1 < 2 ");
    EXPECT_EQ(ns[1].label, "ns:item");
    EXPECT_TRUE(Utils::collect("   ").empty());
}

TEST(UtilsText, CollectRefusesTagsThatDoNotNest) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Closing tags are checked against the innermost open element. In the second case b is still
    // open when </a> arrives, so the message names b first and then the a that tried to close it.
    // An element left open is found at the end of the input.
    const Case cases[] = {
        {"text</a>", "nothing to close with a"},
        {"<a><b></a></b>", "trying to close b with a"},
        {"<a><b></b>", "unclosed a"},
    };
    for (const auto& c : cases) {
        try {
            Utils::collect(c.text);
            // This records a failure without throwing, so the catch below does not see it and the
            // remaining cases still run.
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const TagParseError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.text;
        }
    }
}

TEST(UtilsText, ParseargsTakesQuotedValues) {
    // A value ends at the same kind of quote that opened it, which lets b hold double quotes. The
    // raw string stops right after "open", so the value of d has no closing quote.
    const auto args = Utils::parseargs(R"( a="1" b='x "y"' c=3 d="open)");
    EXPECT_EQ(args.size(), 2u) << "unquoted and unterminated values are skipped";
    EXPECT_EQ(args.at("a"), "1");
    EXPECT_EQ(args.at("b"), "x \"y\"");
    EXPECT_TRUE(Utils::parseargs("").empty());
}

TEST(UtilsText, GetStrByLengthCountsOnlyVisibleBytes) {
    struct Case {
        std::string text;
        std::size_t length;
        std::string expected;
        std::size_t visible;
    };
    // A colour code is "#c" and six hex digits, eight bytes that do not count as visible. With a
    // limit of 3 the cut takes a and b, passes over the second code and takes c. With a limit of 2
    // no character fits behind that code, so it is dropped as well. A three-byte character counts
    // as 3 and is not split: at a limit of 4 the first one fits, at 2 nothing does, and the
    // leading code goes too.
    const Case cases[] = {
        {"#cff0000ab#c00ff00cd", 10, "#cff0000ab#c00ff00cd", 4},
        {"#cff0000ab#c00ff00cd", 3, "#cff0000ab#c00ff00c", 3},
        {"#cff0000ab#c00ff00cd", 2, "#cff0000ab", 2},  // the code of the text cut away goes too
        {"#cff0000" + kTwoChinese, 4, "#cff0000中", 3},
        {"#cff0000" + kTwoChinese, 2, "", 0},
        {"plain", 3, "pla", 3},
        {"end#c12", 10, "end#c12", 7},  // too short to be a code: visible text
        {"", 5, "", 0},
    };
    for (const auto& c : cases) {
        const CutText cut = Utils::get_str_by_length(c.text, c.length);
        EXPECT_EQ(cut.text, c.expected) << c.text << " to " << c.length;
        EXPECT_EQ(cut.length, c.visible) << c.text << " to " << c.length;
    }
}

TEST(UtilsText, EscapeRichTextLeavesNoMarkToOpen) {
    // Braces become their full-width forms, which do not open a mark. The expected text is split
    // into several literals because a hex escape takes in every hex digit that follows, so the c
    // or b after it would become part of the escape.
    EXPECT_EQ(Utils::escapeRichText("{c=ff0000}红字"),
              "\xEF\xBD\x9B"
              "c=ff0000\xEF\xBD\x9D"
              "红字");
    EXPECT_EQ(Utils::escapeRichText("a{b{"),
              "a\xEF\xBD\x9B"
              "b\xEF\xBD\x9B");
    EXPECT_EQ(Utils::escapeRichText("普通的名字"), "普通的名字");
    EXPECT_EQ(Utils::escapeRichText("").find('{'), std::string::npos);
}

TEST(UtilsText, TheChatAttributeEscapeAndItsReverse) {
    struct Case {
        const char* typed;
        const char* escaped;
        const char* back;  // what decoding the escaped text gives
    };
    // Three characters are replaced: the blank by &20, < by &5B and > by &5D. Decoding turns these
    // sequences back wherever they stand, so a text comes back unchanged when the player typed
    // none of them.
    const Case cases[] = {
        {"hi", "hi", "hi"},
        {"a b", "a&20b", "a b"},
        {"<type=1 text=x>", "&5Btype=1&20text=x&5D", "<type=1 text=x>"},
        {"  ", "&20&20", "  "},
        // An ampersand is not escaped: a typed "&20" comes back as a blank.
        {"&20", "&20", " "},
        {"&5B>", "&5B&5D", "<>"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::encodeChatTextAttri(c.typed), c.escaped) << c.typed;
        EXPECT_EQ(Utils::decodeChatTextAttri(c.escaped), c.back) << c.typed;
    }
}

}  // namespace
