/*
 * Checks how values are joined into log text, which tag and colour a line gets, and which prints
 * reach the device log. A process-wide switch decides whether print writes, so the fixture turns
 * it off after each test. The stack tests compare traces taken from the same test body, as exact
 * frame text depends on the build.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "LogLines.h"
#include "common/Log.h"

namespace {

using testlog::Line;
using testlog::LogLines;

class LogTest : public ::testing::Test {
protected:
    // Runs after a failed test too, so a switch left on by one test can't break another that
    // expects silence.
    void TearDown() override { Log::silencePrint(); }
};

TEST_F(LogTest, TaggedPrintJoinsValuesWithBlanksInOneGreenLine) {
    LogLines log;
    Log::tagPrint(1, std::nullopt, "a");
    EXPECT_EQ(log.lines(), (std::vector<Line>{{"[LOG] 1 nil a", native::kLogGreen}}));
}

TEST_F(LogTest, ArgumentsBecomeTextAsTheLogWritesThem) {
    const char* none = nullptr;
    std::shared_ptr<int> empty;
    std::optional<int> absent;
    std::optional<std::string> present = std::string("x");
    // Null pointers, empty shared pointers and empty optionals are all written as nil, where a
    // filled optional is written as its value.
    EXPECT_EQ(Log::join(none, empty, absent, nullptr), "nil nil nil nil");
    EXPECT_EQ(Log::join(present, true, false, 'c', std::string_view("sv")), "x true false c sv");
    // A signed char is written as a number, unlike the plain char above. Doubles keep 14
    // significant digits, so 3.0 loses its fraction and 1.0 / 3 ends after fourteen threes.
    EXPECT_EQ(Log::join(0.5, 3.0, 1e15, -2, static_cast<signed char>(-5), 1.0 / 3),
              "0.5 3 1e+15 -2 -5 0.33333333333333");
    EXPECT_EQ(Log::join(), "");
}

TEST_F(LogTest, TagIsUpperCasedAndDiagnosticsCarryTheirColours) {
    LogLines log;
    Log::logTag("net", native::kLogGreen, "up");
    Log::logWarn("slow");
    Log::logError("bad", 7);
    EXPECT_EQ(log.lines(), (std::vector<Line>{{"[NET] up", native::kLogGreen},
                                              {"[WARN] slow", native::kLogYellow},
                                              {"[ERROR] bad 7", native::kLogRed}}));
}

TEST_F(LogTest, OrdinaryPrintsWriteNothingFromStart) {
    LogLines log;
    // Relies on the switch being off, as it is at start and after the fixture's teardown.
    EXPECT_FALSE(Log::isPrintToRelease());
    Log::print(1, "a");
    Log::print();
    Log::printLog("x");
    Log::printError("x");
    Log::printInfo("x");
    Log::printf("%d", 3);
    Log::printf();
    Log::dump(std::nullopt);
    Log::r_print("x");
    Log::xprint("x");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(LogTest, SwitchPointsOnlyPrintAtTheReleaseLog) {
    LogLines log;
    // The switch affects print alone: the three calls after it stay silent, which is why one line
    // is expected.
    Log::setPrintToRelease();
    Log::print(1, std::nullopt, "a");
    Log::printLog("still silent");
    Log::printf("still silent");
    Log::dump("still silent");
    EXPECT_EQ(log.lines(), (std::vector<Line>{{"1 nil a", native::kLogPlain}}));

    Log::silencePrint();
    Log::print("gone");
    // The one line is the earlier print; turning the switch off doesn't touch what was recorded.
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(LogTest, ReleasePrintAlwaysReachesTheLog) {
    LogLines log;
    // The switch is still off here, so this line gets through without it.
    Log::release_print("dispatch", 3, 1);
    EXPECT_EQ(log.lines(), (std::vector<Line>{{"dispatch 3 1", native::kLogPlain}}));
}

// Splits at line feeds and keeps empty lines. For the last piece end is the text's size, so from
// becomes size + 1 and the loop stops; an empty trace gives one empty line.
std::vector<std::string> frameLines(const std::string& trace) {
    std::vector<std::string> lines;
    size_t from = 0;
    while (from <= trace.size()) {
        size_t end = trace.find('\n', from);
        if (end == std::string::npos) end = trace.size();
        lines.push_back(trace.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

TEST_F(LogTest, PrintStackLogsTheTaggedLineThenTheCallersStackInYellow) {
    LogLines log;
    const std::string direct = Log::traceback();
    Log::print_stack("where", 2);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0], (Line{"[LOG] where 2", native::kLogGreen}));
    const Line& stack = log.lines()[1];
    EXPECT_EQ(stack.colour, native::kLogYellow);

    // Both stacks start at this test body (header, then this frame), so the
    // printing functions themselves are left out and the outer frames agree.
    auto viaPrint = frameLines(stack.text);
    auto here = frameLines(direct);
    // The heading, this test body and at least one outer frame, so the comparison from index 2 has
    // something to compare.
    ASSERT_GE(here.size(), 3u);
    EXPECT_EQ(here[0], "stack traceback:");
    ASSERT_EQ(viaPrint.size(), here.size()) << stack.text << "\n---\n" << direct;
    // Index 1 is this test's own frame, which may differ because the two traces were taken by
    // different calls in it.
    EXPECT_EQ(std::vector<std::string>(viaPrint.begin() + 2, viaPrint.end()),
              std::vector<std::string>(here.begin() + 2, here.end()));
}

// Frame names are looked up once and then kept: a traceback from the same
// place reads the same from the kept names as from the first lookup.
TEST_F(LogTest, ATracebackRepeatedFromOnePlaceNamesTheSameFrames) {
    std::vector<std::string> traces;
    // One call in a loop keeps the calling place the same, so the traces can be compared as whole
    // strings.
    for (int i = 0; i < 3; ++i) traces.push_back(Log::traceback());
    ASSERT_GE(frameLines(traces[0]).size(), 3u) << traces[0];
    EXPECT_EQ(traces[1], traces[0]);
    EXPECT_EQ(traces[2], traces[0]);
}

}  // namespace
