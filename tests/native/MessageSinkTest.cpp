// The native message sink: the last messages kept, oldest first, bounded in
// number and size, and nothing logged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "native/system/MessageSink.h"
#include "native/system/SystemHelpers.h"

namespace {

// The sink is static and shared by the whole process. Clearing on both sides of a test empties it,
// zeroes the push count and restores the default capacity, so neither messages nor a small
// capacity leak into another test.
class MessageSinkTest : public ::testing::Test {
protected:
    void SetUp() override { native::MessageSink::clear(); }
    void TearDown() override { native::MessageSink::clear(); }
};

TEST_F(MessageSinkTest, KeepsTheLastMessagesOldestFirstAndLogsNothing) {
    native::ScopedLogCapture log;
    native::MessageSink::setCapacity(3);
    for (int i = 1; i <= 5; ++i) native::g_pushMsg("message " + std::to_string(i));
    EXPECT_EQ(native::MessageSink::recent(), (std::vector<std::string>{"message 3", "message 4", "message 5"}));
    // Counts pushes, not what is kept: messages 1 and 2 were dropped and still count.
    EXPECT_EQ(native::MessageSink::pushedCount(), 5u);
    EXPECT_TRUE(log.text().empty()) << log.text();

    // Lowering the capacity trims what is already stored, starting with the oldest.
    native::MessageSink::setCapacity(1);
    EXPECT_EQ(native::MessageSink::recent(), std::vector<std::string>{"message 5"}) << "the newest stays";
    native::MessageSink::setCapacity(0);
    EXPECT_EQ(native::MessageSink::capacity(), 1u) << "at least one";

    native::MessageSink::clear();
    EXPECT_TRUE(native::MessageSink::recent().empty());
    EXPECT_EQ(native::MessageSink::pushedCount(), 0u);
    EXPECT_EQ(native::MessageSink::capacity(), native::MessageSink::kDefaultCapacity);
}

TEST_F(MessageSinkTest, ALongMessageIsCutOnAWholeCharacter) {
    // "三" is three bytes; the limit falls inside the character after the run.
    std::string text(native::MessageSink::kMaxMessageBytes - 1, 'a');
    text += "三三";
    native::g_pushMsg(text);
    native::g_pushMsg("");
    const auto kept = native::MessageSink::recent();
    ASSERT_EQ(kept.size(), 2u);
    // After the run one byte is left, but the next character needs three, so it is dropped whole
    // and the result ends one byte below the limit.
    EXPECT_EQ(kept[0], std::string(native::MessageSink::kMaxMessageBytes - 1, 'a'));
    EXPECT_EQ(kept[1], "") << "an empty text is a message too";
}

}  // namespace
