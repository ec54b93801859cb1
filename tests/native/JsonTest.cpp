/*
 * Checks that JSON parsing reports bad input through an empty optional and an error text, and that
 * dumping copes with strings that are not valid UTF-8.
 */
#include <gtest/gtest.h>

#include "native/json/JsonFull.h"

namespace {

TEST(Json, ParseNeverThrowsAndDumpRoundTrips) {
    std::string error;
    auto value = native::parseJson(R"({"a": [1, 2.5, "三"], "b": {"c": null}})", &error);
    ASSERT_TRUE(value.has_value()) << error;
    EXPECT_EQ((*value)["a"][2], "三");
    // Compares optionals: a failed second parse would be empty and so unequal to value.
    EXPECT_EQ(native::parseJson(native::dumpJson(*value)), value);

    for (const char* bad : {"", "{", "[1,]", "{\"a\" 1}", "nul", "\"\xff\""}) {
        // Cleared each time, so a text left by the previous input cannot pass for this one's
        // error.
        error.clear();
        EXPECT_FALSE(native::parseJson(bad, &error).has_value()) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(Json, ParseErrorDoesNotQuoteTheInput) {
    std::string error;
    // The value lacks its quotes, so parsing fails right at the secret, where an error message
    // would be most likely to quote it.
    EXPECT_FALSE(native::parseJson(R"({"token": s3cr3tvalue})", &error).has_value());
    EXPECT_EQ(error.find("s3cr3t"), std::string::npos) << error;
    EXPECT_NE(error.find("parse error"), std::string::npos) << error;
}

TEST(Json, DumpReplacesInvalidUtf8InsteadOfThrowing) {
    // Each invalid byte becomes U+FFFD (in UTF-8, EF BF BD); the valid text around it stays.
    const std::string replacement = "\xEF\xBF\xBD";
    EXPECT_EQ(native::dumpJson(native::Json(std::string("ok \xff end"))), "\"ok " + replacement + " end\"");
    EXPECT_EQ(native::dumpJson(native::Json{{"k", std::string("\xc3")}}), "{\"k\":\"" + replacement + "\"}")
        << "a cut-off sequence at the end";
    // Neither FE nor FF can occur in UTF-8, so two bytes give two replacements, not one for the
    // pair.
    EXPECT_EQ(native::dumpJson(native::Json(std::string("三\xfe\xff"))), "\"三" + replacement + replacement + "\"");
    EXPECT_EQ(native::dumpJson(native::Json{{"k", 1}}, 2), "{\n  \"k\": 1\n}");
}

}  // namespace
