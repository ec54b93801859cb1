// The type-checked template formatter: each conversion with its flags, width
// and precision; the refusals (a value of the wrong kind, too few values, a
// conversion it does not know).
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "gamecore/protocol/TemplateFormat.h"

namespace {

// A template, its values and the full text expected. The comparison is exact, padding included.
struct FormatCase {
    const char* templ;
    std::vector<Value> args;
    const char* expected;
};

TEST(TemplateFormat, FillsEachConversionFromItsValue) {
    // Some results are easy to misjudge. %u shows -1 as 2^64 - 1, and %.0d of 0 prints nothing.
    // Precision on %s counts bytes but never splits a character: "文字" takes three bytes per
    // character, so %.4s keeps only the first. Inserted text is not scanned again, so a value of
    // "%d%s%n%%" comes out unchanged, and surplus values are ignored.
    const std::vector<FormatCase> cases = {
        {"没有转换", {}, "没有转换"},
        {"", {}, ""},
        {"%d|%i", {-42, 7}, "-42|7"},
        {"[%5d|%-5d|%05d]", {42, 42, -42}, "[   42|42   |-0042]"},
        {"%+d|% d|%+d", {5, 5, -5}, "+5| 5|-5"},
        {"%.3d|%.0d|%5.3d", {7, 0, -7}, "007|| -007"},
        {"%u", {-1}, "18446744073709551615"},
        {"%x %X %#x %#X %o %#o %#x", {255, 255, 255, 255, 8, 8, 0}, "ff FF 0xff 0XFF 10 010 0"},
        {"%d", {std::numeric_limits<std::uint64_t>::max()}, "18446744073709551615"},
        {"%d", {std::numeric_limits<std::int64_t>::min()}, "-9223372036854775808"},
        {"%d %d", {3.0, -2.0}, "3 -2"},
        {"%f|%.2f|%8.3f|%-7.1f|", {1.5, 3, -3.14159, 2.5}, "1.500000|3.00|  -3.142|2.5    |"},
        {"%+.1f|% .0f|%06.2f", {2.5, 3.0, -1.5}, "+2.5| 3|-01.50"},
        {"%e|%E|%.2e", {12345.678, 0.5, -1e-10}, "1.234568e+04|5.000000E-01|-1.00e-10"},
        {"%g|%g|%G|%.3g", {0.0001, 100000.0, 1e-10, 3.14159}, "0.0001|100000|1E-10|3.14"},
        {"%s|%5s|%-5s|", {"文字", "ab", "ab"}, "文字|   ab|ab   |"},
        {"%.3s|%.4s|%.0s|%.9s", {"abcdef", "文字", "x", "短"}, "abc|文||短"},
        {"%s %s %s", {12, 0.5, std::numeric_limits<std::uint64_t>::max()}, "12 0.5 18446744073709551615"},
        {"100%%", {}, "100%"},
        {"%d%%", {50}, "50%"},
        {"%s", {"%d%s%n%%"}, "%d%s%n%%"},
        {"%d", {1, "more", 3}, "1"},
        {"玩家%s获得了%d个%s", {"甲", 3, "宝石"}, "玩家甲获得了3个宝石"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.templ);
        EXPECT_EQ(formatTemplate(c.templ, c.args), c.expected);
    }
}

struct RefusedCase {
    const char* templ;
    std::vector<Value> args;
    const char* error;
};

TEST(TemplateFormat, RefusesWhatDoesNotFit) {
    // Conversions are numbered from 1 in the messages. An integer conversion takes a double only
    // when it is whole: 3.0 passes in the test above, 1.5 is refused here. An unknown conversion
    // is named by its first byte, so a Chinese character after % is reported as '\xe4'.
    const std::vector<RefusedCase> cases = {
        {"%d", {"12"}, "conversion 1 (%d) takes an integer, not a string"},
        {"%x", {true}, "takes an integer, not a boolean"},
        {"%d", {1.5}, "no integer value"},
        {"%d", {std::numeric_limits<double>::infinity()}, "no integer value"},
        {"%f", {"1.0"}, "takes a number, not a string"},
        {"%s", {true}, "takes a string or a number, not a boolean"},
        {"%s", {Value()}, "not a nil"},
        {"%s", {Value::list({1})}, "not a list"},
        {"%s %d", {"a"}, "conversion 2 (%d) has no value: 1 given"},
        {"%s", {}, "has no value: 0 given"},
        {"50%", {}, "lone '%'"},
        {"%5", {1}, "has no type"},
        {"%ld", {1}, "'l' is no conversion"},
        {"%n", {1}, "'n' is no conversion"},
        {"%c", {65}, "'c' is no conversion"},
        {"%*d", {5, 1}, "'*' is no conversion"},
        {"%100d", {1}, "the width has more than two digits"},
        {"%.100f", {1}, "the precision has more than two digits"},
        {"%\xe4\xb8\xad", {1}, "'\\xe4' is no conversion"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.templ);
        try {
            // Reaching the line after this means that nothing was thrown, which is the failure. An
            // exception of another type is not caught below and fails the test as well.
            const std::string text = formatTemplate(c.templ, c.args);
            ADD_FAILURE() << "formatted as " << text;
        } catch (const TemplateFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

TEST(TemplateFormat, TheWidestConversionsStayBounded) {
    EXPECT_EQ(formatTemplate("%99d", {1}).size(), 99u);
    // 1e308 has 309 digits before the point; the point and 99 decimals make 409 characters. A
    // fixed buffer sized for ordinary numbers would be too small.
    EXPECT_EQ(formatTemplate("%.99f", {1e308}).size(), 309u + 1u + 99u);
    // The text has 3 + 99 + 4 = 106 characters, already more than the width of 99, so no padding
    // is added.
    EXPECT_EQ(formatTemplate("%-99.99e", {-0.5}), "-5." + std::string(99, '0') + "e-01");
}

}  // namespace
