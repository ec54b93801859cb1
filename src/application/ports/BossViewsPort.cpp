// The boss bars of the boss-buff view and the god-spell monster.
#include "application/ports/PortImpls.h"
#include "gamecore/entity/BossViews.h"
#include "gamecore/systems/bossbuff/model/bossbuffmodel.h"
#include "gamecore/systems/god_spell/model/GodSpellModel.h"

namespace assembly {

namespace {

// Forwards the calls of the BossViews port to two feature singletons: bossbuffmodel for the
// followed boss and its shield, GodSpellModel for the god-spell monster. The adapter holds no
// state, so each answer is what the models hold at that moment. installBossViews hands over its
// one instance, the sole way in from outside, as the class sits in an unnamed namespace.
class FeatureBossViews final : public BossViews {
public:
    void followBoss(std::int64_t handle) override { bossbuffmodel::instance().setBossHanle(handle); }
    void bossGone(std::int64_t handle) override {
        auto& boss = bossbuffmodel::instance();
        // A boss that is gone loses both displays, while hideShield takes away the buff one alone
        // and leaves the hp bar standing.
        boss.hideBossHp(handle);
        boss.hideBossBuff(handle);
    }
    bool shieldSheetLoaded() const override { return bossbuffmodel::instance().first(); }
    void markShieldSheetLoaded() override { bossbuffmodel::instance().markFirst(); }
    void showShield(std::uint32_t change, std::uint32_t maxNumber, const BuffRecord& record) override {
        bossbuffmodel::instance().showWindow(change, maxNumber, record);
    }
    void updateShield(std::uint32_t change, std::uint32_t maxNumber, std::int64_t handle,
                      const BuffRecord& record) override {
        bossbuffmodel::instance().updateWin(change, maxNumber, handle, record);
    }
    void hideShield(std::int64_t handle) override { bossbuffmodel::instance().hideBossBuff(handle); }
    bool isGodSpellMonster(int monsterId) const override {
        return GodSpellModel::instance().isGodSpellMonster(monsterId);
    }
    std::optional<std::int64_t> godSpellHandle() const override { return GodSpellModel::instance().getEntityHandle(); }
    void setGodSpellHandle(std::optional<std::int64_t> handle) override {
        GodSpellModel::instance().setEntityHandle(handle);
    }
};

}  // namespace

void installBossViews() {
    // Static, so the object handed to the port outlives this call; a second call installs the same
    // object again.
    static FeatureBossViews views;
    BossViews::port.install(views);
}

}  // namespace assembly
