// The drops of a scene left behind: the server's scene entry (0, 13) from
// the loopback game-server peer clears the old scene's entities and the drop
// list, so walking over an old drop's place asks for nothing.
#include <gtest/gtest.h>

#include <cstdint>

#include "gamecore/entity/DropItem.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneDropModel.h"
#include "tests/state/StateTest.h"

namespace {

constexpr int kVillage = 1001;
constexpr std::int64_t kDrop = 8101;

class SceneEntryDrops : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        playInTheScene();
        SceneDropModel::instance().fini();
        SceneDropModel::instance().InitDropModel();
    }
    void TearDown() override {
        SceneDropModel::instance().fini();
        PacketDispatcher::reset();
        StateTest::TearDown();
    }

    static int picksOf(testsupport::SentCapture& capture, std::int64_t handle) {
        int n = 0;
        for (const auto& f : capture.sentOf(15, 1)) n += f.body == statetest::Body().i64(handle).u8(1).bytes() ? 1 : 0;
        return n;
    }
};

TEST_F(SceneEntryDrops, ASceneEntryEmptiesTheDropListAndNoOldDropIsPickedLater) {
    serverEnters(0, kVillage);
    auto& registry = EntityManager::instance();
    auto hero = registry.get_player_avatar();
    ASSERT_NE(hero, nullptr);
    // A drop 400 px east of the hero (map pixels), killer 0: shown.
    capture->peer.send(15, 2, statetest::Body().i64(kDrop).i32(1440).i32(784).i32(1).i32(0).u32(0).i32(0).i32(5)
                                  .i32(0).i32(1).i32(60));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return registry.get_entity(kDrop) != nullptr; }));
    const auto oldPlace = registry.get_entity(kDrop)->getPos();
    ASSERT_TRUE(oldPlace.has_value());
    ASSERT_TRUE(SceneDropModel::instance().hasDropItem(kDrop));

    // The server puts the hero into the scene anew.
    capture->peer.send(0, 13, statetest::Body().u16(0).u16(kVillage).i32(1040).i32(784).i32(0));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return registry.get_entity(kDrop) == nullptr; }));
    EXPECT_EQ(SceneDropModel::instance().dropCount(), 0u);
    EXPECT_FALSE(SceneDropModel::instance().isScanRunning());

    capture->clearSent();
    hero->setPos(oldPlace->x, oldPlace->y);
    step(4, 0.25f);
    EXPECT_EQ(picksOf(*capture, kDrop), 0);
}

}  // namespace
