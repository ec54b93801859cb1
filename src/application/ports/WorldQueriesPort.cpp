// The world as the client core asks it: the registry, the scene manager and
// the scene model.
#include "application/ports/PortImpls.h"
#include "common/WorldQueries.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/scene/SceneManager.h"

namespace assembly {

namespace {

// Read questions and a few commands share this one class. Apart from the hero lookups, the calls
// are passed straight to one of three singletons, and their results come back unchecked, null node
// pointers included.
class SceneWorldQueries final : public WorldQueries {
public:
    // Without a hero the answer is nullopt rather than an id such as 0, so callers can tell "no
    // hero yet" from a real id.
    std::optional<std::int32_t> heroId() const override {
        auto hero = EntityManager::instance().get_player_avatar();
        if (!hero) return std::nullopt;
        return hero->getID();
    }
    std::optional<int> heroVipLevel() const override {
        auto hero = EntityManager::instance().get_player_avatar();
        // Empty in two cases: there is no hero, or the hero's own VIP level is not set. Callers
        // cannot tell them apart.
        return hero ? hero->getVIP() : std::nullopt;
    }
    engine::Vec2 mapPosOf(engine::Vec2 scenePoint) const override {
        return SceneManager::instance().GLPosToMapPos(scenePoint.x, scenePoint.y);
    }
    bool canMove(int column, int row) const override { return SceneManager::instance().can_move(column, row); }
    void setServerSyncRange(int width, int height) override {
        GameSceneModel::instance().setServerSyncRange(width, height);
    }
    engine::Node* entityLayer() const override { return SceneManager::instance().getEntityNode(); }
    engine::Node* sceneEffectRoot() const override { return SceneManager::instance().getSceneEffectRoot(); }
    void printEntityPositions() const override { EntityManager::instance().printAllEntityPos(); }
    // Resets the check count in the same GameSceneModel whose networkHeartTick is driven by the
    // HUD status port's heartbeat.
    void connectionAlive() override { GameSceneModel::instance().reset_connect_check_count(); }
    void removeEntitiesButHero() override { EntityManager::instance().removeEntityExceptHero(); }
    bool inDungeon() const override { return SceneManager::instance().isFuben(); }
};

}  // namespace

void installWorldQueries() {
    // Static, so the object still exists after the installer returns and the port can go on using
    // it.
    static SceneWorldQueries queries;
    WorldQueries::port.install(queries);
}

}  // namespace assembly
