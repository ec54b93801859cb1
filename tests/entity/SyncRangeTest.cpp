// The registry reports the shown players to the client core, which asks the
// server for a narrower sync range at 10 shown players and for the normal one
// below 10: observed on the wire through a loopback game-server peer.
#include <gtest/gtest.h>

#include <vector>

#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolLoader.h"
#include "tests/entity/EntityTest.h"
#include "tests/protocol/CatalogueSession.h"

namespace entitytest {
namespace {

using SyncRange = EntityTest;

cattest::Bytes range(int width, int height) {
    return cattest::Body().i32(width).i32(height);
}

void expectRange(const native::Frame& f, int width, int height) {
    EXPECT_EQ(f.systemId, 0);
    EXPECT_EQ(f.subId, 64);
    EXPECT_EQ(f.body, range(width, height));
}

TEST_F(SyncRange, NarrowedAtTenShownPlayersAndWidenedBelowTen) {
    cattest::LoopbackSession session;
    loadAllProtocols();
    for (int i = 0; i < 9; ++i) registry().create_entity(100 + i, EntityConfig::TYPE_AVATAR);
    // Monsters and other kinds report too, but change nothing on the wire.
    registry().create_entity(500, EntityConfig::TYPE_MONSTER);
    registry().create_entity(100 + 9, EntityConfig::TYPE_AVATAR);
    // The 11th is hidden: still 10 shown, nothing more is sent.
    registry().create_entity(100 + 10, EntityConfig::TYPE_AVATAR);
    registry().destroy_entity(100);                            // 9 shown
    registry().destroy_entity(101);                            // 8 shown
    registry().entity_dead(registry().get_entity(102).get());  // 7 shown
    // A heartbeat as a marker: whatever the registry caused was sent before it.
    PacketDispatcher::send_protocol(0, 2, {std::uint32_t{7}});

    const auto frames = session.frames(3);
    ASSERT_EQ(frames.size(), 3u);
    expectRange(frames[0], 6, 5);
    expectRange(frames[1], 12, 10);
    EXPECT_EQ(frames[2].subId, 2);
    EXPECT_EQ(frames[2].body, cattest::Body().u32(7).bytes());
}

TEST_F(SyncRange, ApplyingTheSettingSendsNothing) {
    cattest::LoopbackSession session;
    loadAllProtocols();
    for (int i = 0; i < 10; ++i) registry().create_entity(100 + i, EntityConfig::TYPE_AVATAR);
    registry().showAvatarByCount(5);
    registry().showAvatarByCount(10);
    PacketDispatcher::send_protocol(0, 2, {std::uint32_t{8}});
    const auto frames = session.frames(2);
    ASSERT_EQ(frames.size(), 2u);
    expectRange(frames[0], 6, 5);
    EXPECT_EQ(frames[1].subId, 2);
}

}  // namespace
}  // namespace entitytest
