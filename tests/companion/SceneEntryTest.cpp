// The hero's treasure, sheath and vessel at a scene entry: the server's
// (0, 13) from the loopback game-server peer moves the hero, and its
// companions stand beside it at once instead of flying after it across the
// map.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "gamecore/entity/companion/Fabao.h"
#include "gamecore/entity/companion/Jianqiao.h"
#include "gamecore/entity/companion/Lingqi.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/scene/SceneManager.h"
#include "tests/state/StateTest.h"

namespace {

constexpr int kVillage = 1001;

class CompanionEntry : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        playInTheScene();
    }
    void TearDown() override {
        PacketDispatcher::reset();
        StateTest::TearDown();
    }
};

TEST_F(CompanionEntry, TheHerosCompanionsArriveBesideItInTheNewScene) {
    auto hero = EntityManager::instance().get_player_avatar();
    ASSERT_NE(hero, nullptr);
    hero->setHp(100);
    hero->setMoveSpeed(500);
    hero->setFabaoModelID(1013);
    hero->setJianqiaoModelId(2);
    hero->setLingqiId(7);
    step(16, 0.25f);
    const std::shared_ptr<FollowCompanion> companions[] = {hero->getFabaoModel(), hero->getJianqiaoModel(),
                                                           hero->getLingqiModel()};
    for (const auto& c : companions) {
        ASSERT_NE(c, nullptr);
        c->getModel()->setPosition(0.0f, 0.0f);
    }

    serverEnters(0, kVillage);
    for (const auto& c : companions) {
        const auto at = c->getModel()->getPosition().value_or(engine::Vec2{});
        const auto point = c->getMasterPos();
        EXPECT_LT(std::hypot(at.x - point.x, at.y - point.y), 0.5f);
        EXPECT_FALSE(c->isMoving());
    }
}

}  // namespace
