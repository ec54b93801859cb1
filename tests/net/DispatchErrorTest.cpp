// A handler that fails on a message from the game server: its error banner
// reaches the native message sink and the release log once each, and play
// goes on with the next message.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "native/system/MessageSink.h"
#include "native/system/SystemHelpers.h"
#include "tests/net/SessionTest.h"

namespace nettest {
namespace {

constexpr int kFailingSys = 249;

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

class DispatchError : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        native::MessageSink::clear();
        CatalogueModule failing(kFailingSys);
        failing.dec(1, {wire::I32});
        failing.install();
    }
    void TearDown() override {
        native::MessageSink::clear();
        SessionTest::TearDown();
    }
};

TEST_F(DispatchError, TheBannerGoesToTheMessageSinkAndToTheReleaseLogOnce) {
    int handled = 0;
    PacketDispatcher::register_protocol_callback(kFailingSys, 1, [&handled](const ProtocolArgs& args) {
        if (args.asInt(0) == 7) throw std::runtime_error("handler broke on 7");
        ++handled;
    });
    handshake();
    native::ScopedLogCapture log;
    peer.send(kFailingSys, 1, Body().i32(7));
    peer.send(kFailingSys, 1, Body().i32(8));
    sync();

    EXPECT_EQ(handled, 1) << "the next message is handled as usual";
    const auto messages = native::MessageSink::recent();
    ASSERT_EQ(messages.size(), 1u);
    const std::string& banner = messages[0];
    EXPECT_EQ(banner.rfind("\n----------PacketDispatcher Error Begin--sid=249, pid=1----------\n[handler broke on 7]", 0),
              0u)
        << banner;
    EXPECT_NE(banner.find("--------------PacketDispatcher Error End--------------------------\n"), std::string::npos);
    // The release log has the same text, once: the sink adds no line of its own.
    EXPECT_EQ(occurrences(log.text(), "PacketDispatcher Error Begin"), 1u) << log.text();
    EXPECT_NE(log.text().find(banner), std::string::npos);
}

}  // namespace
}  // namespace nettest
