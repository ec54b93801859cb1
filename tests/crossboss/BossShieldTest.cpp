// A boss's shield in the main HUD, driven by the buff messages of a monster
// in the scene: the panel with the value over the maximum, its countdown
// (the local seconds or the game clock, whichever says less), the floating
// differences, and the hiding when the shield or the boss goes.
#include <gtest/gtest.h>

#include "engine/ui/LoadingBar.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/action/ActionMove.h"
#include "gamecore/effect/TextEffect.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/HudBossPanels.h"
#include "gamecore/systems/setting/model/SettingModel.h"
#include "tests/crossboss/CrossBossFixture.h"
#include "tests/support/ScreenBox.h"
#include "tests/support/Settings.h"

namespace crossbosstest {
namespace {

constexpr std::int64_t kBoss = 7001;
constexpr std::int64_t kOtherBoss = 7002;

class BossShield : public CrossBossTest {
protected:
    void SetUp() override {
        CrossBossTest::SetUp();
        ASSERT_NE(MainPanel::find(), nullptr) << "the scene state opens the HUD";
    }

    // A monster of the boss table standing at a tile, as (0, 2) brings it.
    void spawn(std::int64_t handle, int tileX = 20) {
        Body b;
        b.str("混沌巨兽").i32(5101).i64(handle).u8(EntityConfig::TYPE_MONSTER);
        // Gives the middle of the tile in pixels: column 20 becomes 20 * 32 + 16 = 656 and row 24
        // becomes 784. The point is written twice in the message.
        const std::int32_t x = tileX * 32 + 16, y = 24 * 32 + 16;
        b.i32(x).i32(y).i32(x).i32(y).i32(1001).u8(OBJECT_DIR::DOWN);
        b.u16(60).u32(400000).u32(500000).u16(800).u16(900).u32(0);
        b.u32(0xFF00FF).u8(1).i32(0).u8(1).u8(MoveType::mtOther).u32(2).u32(0).u64(0).i32(0);
        b.u8(0).u8(0);
        capture->peer.send(0, 2, b.bytes());
        settle();
        // The shield messages name the boss by handle, so the monster must be in the scene before
        // one is sent.
        ASSERT_NE(EntityManager::instance().get_entity(handle), nullptr);
    }
    // A buff message (4, sub) with one shield entry.
    void shield(int sub, std::int64_t handle, std::uint32_t value, std::uint32_t max, std::uint32_t leftMs) {
        // The tests use sub 1 to add a shield, 2 to take it away and 3 to change it, all with the
        // same body. The time left is in milliseconds.
        Body b;
        b.i64(handle).i32(303).i32(1).u32(leftMs).u32(0).i8(1).u8(8).u32(value).u32(max);
        capture->peer.send(4, static_cast<std::uint8_t>(sub), b.bytes());
        settle();
    }
    static std::shared_ptr<MainPanel> hud() { return MainPanel::find(); }
    static std::string hudText(std::string_view name) { return hud()->seekWidgetByName<engine::Text>(name)->getString(); }
    static bool panelShown() { return hud()->seekWidgetByName("Panel_boss_buff")->isVisible(); }
    // The texts floated with the shield's prefix.
    static std::vector<std::string> floated() {
        std::vector<std::string> out;
        if (!TextEffect::sceneRoot()) return out;
        for (const auto& c : TextEffect::sceneRoot()->getChildren()) {
            // Other nodes may hang under the same root, so a child counts only if it is a floating
            // text carrying the shield's prefix.
            auto* n = dynamic_cast<TextEffect::TextNode*>(c.get());
            if (n && n->combat.prefix == std::optional<std::string>(bossbuffmodel::kFlowPrefix)) out.push_back(n->combat.text);
        }
        return out;
    }
    static float bar() { return hud()->seekWidgetByName<engine::LoadingBar>("boss_buff_hp")->getPercent(); }
};

// Follows one shield of 12.5 seconds. The label shows whole seconds, 12 at first and 9 after about
// three more; after eight, fewer than five remain, so the fixed closing text replaces the number
// and counting ends.
TEST_F(BossShield, AnAddShowsThePanelAndItsCountdownStopsAtFiveSeconds) {
    spawn(kBoss);
    shield(1, kBoss, 1000, 1000, 12500);
    EXPECT_EQ(bossbuffmodel::instance().getBossHandle(), kBoss);
    ASSERT_TRUE(panelShown());
    EXPECT_TRUE(hud()->bossPanels().isBossPanelShowing());
    EXPECT_EQ(hudText("Text_boss_buff"), "1000/1000");
    EXPECT_FLOAT_EQ(bar(), 100.0f);
    EXPECT_EQ(hudText("Text_bossbuff_time"), "护盾12秒后自动消失") << "12.5 s whole";
    // The extra 0.05 keeps the reading just past the third second instead of on its edge.
    seconds(3.05);
    EXPECT_EQ(hudText("Text_bossbuff_time"), "护盾9秒后自动消失");
    seconds(5.0);
    EXPECT_EQ(hudText("Text_bossbuff_time"), "护盾即将消失");
    EXPECT_FALSE(bossbuffmodel::instance().counting());
    EXPECT_TRUE(panelShown()) << "the panel stays until the shield goes";
}

// The shield's panel keeps clear of the hero's buff icons, inside the screen.
TEST_F(BossShield, ThePanelKeepsClearOfTheHerosBuffIcons) {
    spawn(kBoss);
    shield(1, kBoss, 1000, 1000, 12500);
    ASSERT_TRUE(panelShown());
    const engine::Rect panel = testsupport::screenBox(*hud()->seekWidgetByName("Panel_boss_buff"));
    // Needed beside the overlap check below: a panel pushed off the screen would cover no icon
    // either.
    EXPECT_TRUE(testsupport::inside(panel, engine::Rect(0, 0, 1136, 640)));
    for (const char* name : {"Panel_buff_Icon"}) {
        auto other = hud()->seekWidgetByName(name);
        ASSERT_NE(other, nullptr) << name;
        EXPECT_FALSE(testsupport::covers(panel, testsupport::screenBox(*other))) << name;
    }
}

TEST_F(BossShield, TheGameClockWinsWhenItSaysLessIsLeft) {
    spawn(kBoss);
    shield(1, kBoss, 1000, 1000, 30000);
    EXPECT_EQ(hudText("Text_bossbuff_time"), "护盾30秒后自动消失");
    // The server's clock jumps eleven seconds on.
    GameModel::instance().setServerTime(GameModel::instance().getServerTimeStamp() + 11.0);
    seconds(1.05);
    // From 30 seconds, the jump takes 11 and the run one more, which leaves 18. The local seconds
    // alone would still show about 29.
    EXPECT_EQ(hudText("Text_bossbuff_time"), "护盾18秒后自动消失");
}

TEST_F(BossShield, ChangesUpdateThePanelBringTheBossBarAndFloatTheDifference) {
    testsupport::storeSetting(SettingModel::EXPERIENCE_SETTING_3, 1);
    spawn(kBoss);
    shield(1, kBoss, 1000, 1000, 20000);
    // The add by itself leaves the boss's HP bar hidden; it is the change message that brings it
    // up.
    EXPECT_FALSE(hud()->bossPanels().targetPanel()->isVisible());
    shield(3, kBoss, 800, 1000, 18000);
    EXPECT_EQ(hudText("Text_boss_buff"), "800/1000");
    EXPECT_FLOAT_EQ(bar(), 80.0f);
    EXPECT_TRUE(hud()->bossPanels().targetPanel()->isVisible()) << "the boss's HP bar comes up";
    // Despite its name, getChange() holds the new shield value, 800, and not the difference of
    // -200 that is floated.
    EXPECT_EQ(bossbuffmodel::instance().getChange(), 800u);
    // The floating text is read only after two short steps have run.
    step(2, 0.05f);
    EXPECT_EQ(floated(), std::vector<std::string>{"-200"}) << "the difference from the value at the add";
}

TEST_F(BossShield, OtherBossesHidesChangeNothingAndTheTrackedBossGoingHidesAll) {
    spawn(kBoss);
    spawn(kOtherBoss, 30);
    // A maximum of 0 would make the share 600 / 0, so the bar has to treat it as a case of its
    // own.
    shield(1, kBoss, 600, 0, 20000);
    EXPECT_FLOAT_EQ(bar(), 0.0f) << "a maximum of 0 shows 0 %";
    // The hide carries the handle of a boss that is in the scene but not tracked, so the panel
    // must compare handles before it reacts.
    shield(2, kOtherBoss, 0, 0, 0);
    EXPECT_TRUE(panelShown()) << "another boss's shield leaves the panel";
    EXPECT_EQ(bossbuffmodel::instance().getBossHandle(), kBoss);

    // Takes the tracked boss out of the scene without any shield message. Its going must close the
    // panel and the HP bar, forget the handle and stop the countdown.
    capture->peer.send(0, 5, Body().i64(kBoss).bytes());
    settle();
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(hud()->bossPanels().targetPanel()->isVisible());
    EXPECT_FALSE(bossbuffmodel::instance().getBossHandle().has_value());
    EXPECT_FALSE(bossbuffmodel::instance().counting());

    // With no live boss tracked a change is ignored.
    shield(3, kOtherBoss, 300, 1000, 10000);
    EXPECT_FALSE(panelShown());
}

}  // namespace
}  // namespace crossbosstest
