// send_protocol's own rules: before the socket, unknown systems, unknown sub ids.
#include <gtest/gtest.h>

#include "gamecore/protocol/CatalogueModule.h"
#include "native/system/SystemHelpers.h"
#include "tests/protocol/CatalogueSession.h"

namespace {

using cattest::Body;
using cattest::Bytes;

// No LoopbackSession is made here, so both sends run without a connection. The order of checks is
// what counts: system 77 logs a line once a session exists, as the next test shows, but here the
// connection check comes first and leaves the log empty and the series at 0.
TEST(DispatcherSend, BeforeAnyConnectNothingIsSentLoggedOrNumbered) {
    cattest::resetCatalogue();
    loadAllProtocols();
    native::ScopedLogCapture log;
    PacketDispatcher::send_protocol(0, 4);
    PacketDispatcher::send_protocol(77, 1);  // not even the unknown-system line
    EXPECT_EQ(NetManager::instance().seriesNumber(), 0);
    EXPECT_EQ(log.text(), "");
    cattest::resetCatalogue();
}

TEST(DispatcherSend, UnknownSystemLogsOneLineUnknownSubIdIsSilent) {
    cattest::LoopbackSession session;
    loadAllProtocols();
    {
        native::ScopedLogCapture log;
        PacketDispatcher::send_protocol(77, 5, {1});
        EXPECT_TRUE(log.contains("PacketDispatcher:send_protocol Can't find the function: 77 5")) << log.text();
    }
    {
        native::ScopedLogCapture log;
        PacketDispatcher::send_protocol(0, 200, {1});
        PacketDispatcher::send_protocol(0, 999, {1});
        PacketDispatcher::send_protocol(-1, 4);
        EXPECT_EQ(log.text(), "");
    }
    // Used as a probe: a known message that must carry series 1, which shows that the four sends
    // above neither framed a packet nor took a number.
    PacketDispatcher::send_protocol(0, 4);
    const auto frames = session.frames(1);
    EXPECT_EQ(frames.at(0).series, 1) << "nothing before it took a series number";
}

TEST(DispatcherSend, LoadingAModuleAgainReplacesItsTablesWhole) {
    cattest::LoopbackSession session;
    loadAllProtocols();
    loadAllProtocols();  // once only
    {
        using namespace wire;
        // This module for system 0 defines sub id 4 alone. Installing it swaps the whole table
        // instead of merging rows, so sub id 3 becomes an unknown id.
        CatalogueModule m(0);
        m.enc(4, {U8});
        m.install();
    }
    PacketDispatcher::send_protocol(0, 4, {3});
    PacketDispatcher::send_protocol(0, 3, {1});  // gone with the old table
    PacketDispatcher::send_protocol(0, 4, {4});
    const auto frames = session.frames(2);
    EXPECT_EQ(frames.at(0).body, Bytes(Body().u8(3)));
    EXPECT_EQ(frames.at(1).body, Bytes(Body().u8(4)));
    // Three sends gave two frames, and the second has series 2, so the dropped sub id 3 used up no
    // number between them.
    EXPECT_EQ(frames.at(1).series, 2);
}

}  // namespace
