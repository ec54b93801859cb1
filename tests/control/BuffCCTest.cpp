// The buff controller against the loopback game-server peer: adds, removes,
// updates and the hero's list as the entities keep them, the end stamps, the
// boss shields (monsters only), the HUD's buff icons, and malformed messages
// that fail alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/control/BuffCC.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/actor/ActorBuffs.h"
#include "gamecore/entity/actor/ActorEffects.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/bossbuff/model/bossbuffmodel.h"
#include "gamecore/systems/main/model/MainModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "tests/control/ControlTest.h"
#include "tests/native/TempDir.h"

namespace controltest {
namespace {

// One effect entry of a buff. The tests expect type 8 to act as a shield, with change as the
// current amount and max as its full size; an entry of type 3 is stored but not displayed.
struct Entry {
    std::uint8_t type;
    std::uint32_t change;
    std::uint32_t max;
};

// (4, 1) to (4, 3): handle, id, level, end, start, signed entry count, entries.
Body buffMsg(std::int64_t handle, int id, int level, std::uint32_t end, const std::vector<Entry>& entries = {}) {
    Body b;
    // The write order is the wire order. The start is fixed at 7 so that a test can recognise it
    // in startTime. The count is a signed byte, so more than 127 entries would wrap to a negative
    // number.
    b.i64(handle).i32(id).i32(level).u32(end).u32(7).i8(static_cast<std::int8_t>(entries.size()));
    for (const Entry& e : entries) b.u8(e.type).u32(e.change).u32(e.max);
    return b;
}

// One buff of (4, 4): id, level, end, start, unsigned entry count, entries.
Body& listBuff(Body& b, int id, int level, std::uint32_t end, const std::vector<Entry>& entries = {}) {
    // Differs from buffMsg() in three ways: no handle, because the list belongs to the hero, an
    // unsigned count, and signed amounts. It appends to the caller's body, which must already hold
    // the number of buffs.
    b.i32(id).i32(level).u32(end).u32(0).u8(static_cast<std::uint8_t>(entries.size()));
    for (const Entry& e : entries)
        b.u8(e.type).i32(static_cast<std::int32_t>(e.change)).i32(static_cast<std::int32_t>(e.max));
    return b;
}

// Runs each message through deliver(), which returns once the client has handled it, so a test can
// check entities, shield and HUD on the next line. The shield display, the HUD and the server time
// live in singletons that are reset around every test.
class BuffMessages : public ControlTest {
protected:
    static constexpr std::int64_t kBoss = 501;
    static constexpr std::int64_t kOther = 502;
    static constexpr std::int64_t kMissing = 999;

    // A HUD of the buff strip alone (the strip itself is tested with it in tests/hudmodel).
    static constexpr const char* kStripHud = R"({"version": 1, "root": {"kind": "Layout", "name": "root",
      "size": [1136, 640], "children": [
        {"kind": "Layout", "name": "Panel_buff", "size": [1136, 640]},
        {"kind": "Layout", "name": "Panel_buff_Icon", "size": [300, 40], "position": [100, 560]}]}})";

    // The layout file must exist before showWindow() builds the HUD from it, and the window must
    // be open before markStrip() can find the strip. That first mark makes the first
    // stripRebuilt() of a test cover everything since setup.
    void SetUp() override {
        ControlTest::SetUp();
        resetModels();
        std::filesystem::create_directories(dir.path() / "res/ui/hudtest");
        nativetest::writeAll((dir.path() / "res/ui/hudtest/striphud.json").string(), kStripHud);
        UIManager::instance().reset();
        UIManager::instance().switchScene(scene.get());
        UIManager::instance().registerWindow<GUIWindow>(MainPanel::kWindowName, "hudtest/striphud", WINDOW_TYPE::MAIN);
        ASSERT_NE(UIManager::instance().showWindow(MainPanel::kWindowName), nullptr);
        markStrip();
    }
    // Models and windows are reset first, while the scene handed to UIManager as a raw pointer
    // still belongs to a live fixture.
    void TearDown() override {
        resetModels();
        UIManager::instance().reset();
        ControlTest::TearDown();
    }
    static void resetModels() {
        bossbuffmodel::instance().fini();
        MainModel::instance().fini();
        GameModel::instance().fini();
    }

    // System 4 carries the buff messages; a failed one leaves one banner in the message sink.
    static std::size_t banners() { return errorBanners(4); }
    static engine::WidgetPtr strip() {
        auto hud = UIManager::instance().find_window(MainPanel::kWindowName);
        return hud ? hud->seekWidgetByName(MainModel::kPanelBuffIcon) : nullptr;
    }
    // Puts a mark among the strip's icons; the strip's rebuild from the
    // hero's buffs takes it away, or hides the strip when none is left.
    static void markStrip() {
        auto icons = strip();
        ASSERT_NE(icons, nullptr);
        auto mark = engine::Node::create();
        mark->setName("mark");
        icons->addChild(mark);
        // A hidden strip counts as rebuilt, so the mark only works on a visible one.
        icons->setVisible(true);
    }
    // Whether the strip was rebuilt since it was marked; marks it again.
    static bool stripRebuilt() {
        auto icons = strip();
        // A missing strip, a missing mark or a hidden strip all count. Since the call marks the
        // strip again, each answer covers only the time since the previous call, and a skipped
        // call leaves its rebuild to be reported by the next one.
        const bool rebuilt = !icons || !icons->getChildByName("mark") || !icons->isVisible();
        markStrip();
        return rebuilt;
    }
    // The hero's buff ids that the HUD's strip is rebuilt from (the strip itself is tested with a HUD in
    // tests/hudmodel).
    static std::vector<int> icons() {
        // The ids come in the order of the hero's buff container, not of arrival: tests that add
        // 11 before 1 expect 1 first. Without a hero the result is empty.
        std::vector<int> ids;
        if (auto hero = EntityManager::instance().get_player_avatar()) {
            for (const auto& [id, record] : hero->buffs().getBuff()) ids.push_back(id);
        }
        return ids;
    }
};

TEST_F(BuffMessages, AnAddIsKeptWithItsEndStampAndOnlyAMonstersShieldIsShown) {
    heroFigure(0, 500);
    auto boss = figure(kBoss, EntityConfig::TYPE_MONSTER, 300, 500);
    auto other = figure(kOther, EntityConfig::TYPE_AVATAR, 400, 500);
    // Two shield entries with another type between them show which one wins: 500 of 1000 is
    // displayed first, then replaced by 400 of 900.
    const std::vector<Entry> shields = {{8, 500, 1000}, {3, 1, 2}, {8, 400, 900}};

    deliver(4, 1, buffMsg(kOther, 1, 1, 4500, shields));
    ASSERT_EQ(other->buffs().getBuff().count(1), 1u);
    const BuffRecord& stored = other->buffs().getBuff().at(1);
    EXPECT_EQ(stored.arr.size(), 3u) << "a player's shield entries stay with its buff";
    EXPECT_DOUBLE_EQ(stored.endtimeStamp, 4.5) << "before the first server time the stamp is the end alone";
    EXPECT_FALSE(bossbuffmodel::instance().getShield().has_value());
    EXPECT_FALSE(bossbuffmodel::instance().getBossHandle().has_value());
    EXPECT_FALSE(stripRebuilt()) << "another entity's buff leaves the HUD alone";

    // Set before the add because the stamp is computed as the message is handled: the end is in
    // milliseconds and the server time in seconds, so 1000000 + 12250 / 1000 gives 1000012.25.
    GameModel::instance().setServerTime(1'000'000);
    deliver(4, 1, buffMsg(kBoss, 2, 3, 12'250, shields));
    const BuffRecord& held = boss->buffs().getBuff().at(2);
    EXPECT_EQ(held.buffLV, 3);
    EXPECT_EQ(held.startTime, 7u);
    EXPECT_DOUBLE_EQ(held.endtimeStamp, 1'000'012.25);
    ASSERT_EQ(held.arr.size(), 3u);
    EXPECT_EQ(held.arr[1].bufftype, 3);
    EXPECT_EQ(bossbuffmodel::instance().getBossHandle(), kBoss);
    const auto& shown = bossbuffmodel::instance().getShield();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->change, 400u) << "each shield entry is shown in turn: the last one stays";
    EXPECT_EQ(shown->maxnumber, 900u);
    EXPECT_DOUBLE_EQ(shown->endtimeStamp, 1'000'012.25);
    EXPECT_EQ(banners(), 0u);
}

TEST_F(BuffMessages, AnAddForAnEntityOutOfViewOnlyLoadsTheShieldSheetOnce) {
    auto boss = figure(kBoss, EntityConfig::TYPE_MONSTER, 300, 500);
    EXPECT_FALSE(bossbuffmodel::instance().first());
    // The entries of an entity out of view are never read: a message that
    // stops after the header is whole.
    Body header;
    // These 24 bytes lack even the entry count. If the handler tried to read entries for an
    // unknown handle, it would run past the end and raise a banner.
    header.i64(kMissing).i32(1).i32(1).u32(1000).u32(0);
    deliver(4, 1, header);
    EXPECT_TRUE(bossbuffmodel::instance().first());
    EXPECT_TRUE(boss->buffs().getBuff().empty());
    EXPECT_EQ(registry().get_entity(kMissing), nullptr);
    EXPECT_EQ(banners(), 0u);

    // A remove and an update for it neither fail nor touch the HUD.
    deliver(4, 2, header);
    deliver(4, 3, header);
    EXPECT_FALSE(stripRebuilt());
    EXPECT_EQ(banners(), 0u);

    // Resetting the display also clears the loaded mark, so the next add has to set it again.
    bossbuffmodel::instance().fini();
    EXPECT_FALSE(bossbuffmodel::instance().first());
    deliver(4, 1, header);
    EXPECT_TRUE(bossbuffmodel::instance().first()) << "loaded again after a reset of the display";
}

TEST_F(BuffMessages, TheHerosAddAndRemoveRefreshTheIconsAndTheStopControlLock) {
    auto h = heroFigure(0, 500);
    // Buff 11 at level 1 takes away the hero's control; buff 1, added next, does not matter for
    // the lock.
    deliver(4, 1, buffMsg(kHeroHandle, 11, 1, 3000));
    EXPECT_TRUE(h->getStopControlBuff());
    EXPECT_TRUE(stripRebuilt());
    deliver(4, 1, buffMsg(kHeroHandle, 1, 1, 3000, {{8, 50, 100}}));
    EXPECT_TRUE(stripRebuilt());
    EXPECT_EQ(icons(), (std::vector<int>{1, 11}));
    EXPECT_FALSE(bossbuffmodel::instance().getShield().has_value()) << "the hero's shield is not a boss's";

    // The remove finds the buff by handle and id. Buff 1 stays, so the strip is rebuilt with one
    // icon and not hidden.
    deliver(4, 2, buffMsg(kHeroHandle, 11, 1, 0));
    EXPECT_FALSE(h->getStopControlBuff());
    EXPECT_TRUE(stripRebuilt());
    EXPECT_EQ(icons(), (std::vector<int>{1}));
}

TEST_F(BuffMessages, ARemoveHidesTheShieldOfTheTrackedBossAndDestroysTheEffect) {
    heroFigure(0, 500);
    auto boss = figure(kBoss, EntityConfig::TYPE_MONSTER, 300, 500);
    deliver(4, 1, buffMsg(kBoss, 1, 1, 5000, {{8, 500, 1000}}));
    // Checked before the remove, since the later nullptr check would prove nothing if the effect
    // had never been created.
    ASSERT_NE(boss->effects().get("2005"), nullptr);
    deliver(4, 2, buffMsg(kBoss, 1, 1, 0, {{8, 0, 1000}}));
    EXPECT_TRUE(boss->buffs().getBuff().empty());
    EXPECT_EQ(boss->effects().get("2005"), nullptr);
    EXPECT_FALSE(bossbuffmodel::instance().getShield().has_value());
    // The handle has to go together with the shield, otherwise the display would still be tied to
    // a boss that shows none.
    EXPECT_FALSE(bossbuffmodel::instance().getBossHandle().has_value());
}

TEST_F(BuffMessages, AnUpdateReplacesTheRecordKeepsItsEffectAndMovesTheShield) {
    auto h = heroFigure(0, 500);
    auto boss = figure(kBoss, EntityConfig::TYPE_MONSTER, 300, 500);
    deliver(4, 1, buffMsg(kBoss, 1, 1, 5000, {{8, 500, 1000}}));
    // Held as a copy, not a reference into the record, because the update replaces that record and
    // the pointer is compared afterwards.
    const auto effect = boss->buffs().getBuff().at(1).effect;
    ASSERT_NE(effect, nullptr);

    // Level, end and shield amount all change (1 to 2, 5000 to 8000, 500 to 300), so a field left
    // over from the old record would show.
    deliver(4, 3, buffMsg(kBoss, 1, 2, 8000, {{8, 300, 1000}}));
    const BuffRecord& held = boss->buffs().getBuff().at(1);
    EXPECT_EQ(held.buffLV, 2);
    EXPECT_EQ(held.endTime, 8000u);
    ASSERT_EQ(held.arr.size(), 1u);
    EXPECT_EQ(held.arr[0].change, 300u);
    EXPECT_EQ(held.effect, effect) << "the effect shown since the add is kept";
    EXPECT_EQ(boss->effects().get("2005"), effect);
    ASSERT_TRUE(bossbuffmodel::instance().getShield().has_value());
    EXPECT_EQ(bossbuffmodel::instance().getShield()->change, 300u);

    // The later remove still destroys that effect.
    deliver(4, 2, buffMsg(kBoss, 1, 2, 0));
    EXPECT_EQ(boss->effects().get("2005"), nullptr);

    // The first look at the strip in this test, so it covers the add, the update and the remove
    // together.
    EXPECT_FALSE(stripRebuilt()) << "a boss's buffs leave the HUD alone";

    // The hero: a level that no longer stops it frees its control; the icons follow.
    deliver(4, 1, buffMsg(kHeroHandle, 11, 1, 3000));
    ASSERT_TRUE(h->getStopControlBuff());
    EXPECT_TRUE(stripRebuilt());
    // The lock depends on id and level together: 11 stops the hero at level 1 but not at level 2.
    // It must therefore be worked out again on each update, in both directions, as the return to
    // level 1 below shows.
    deliver(4, 3, buffMsg(kHeroHandle, 11, 2, 3000));
    EXPECT_FALSE(h->getStopControlBuff());
    EXPECT_EQ(h->buffs().getBuff().at(11).buffLV, 2);
    EXPECT_TRUE(stripRebuilt());
    deliver(4, 3, buffMsg(kHeroHandle, 11, 1, 2000));
    EXPECT_TRUE(h->getStopControlBuff());
    EXPECT_TRUE(stripRebuilt());
    EXPECT_EQ(icons(), (std::vector<int>{11}));
}

TEST_F(BuffMessages, TheHerosListIsAppliedOnceAndAnEmptyOneStillRefreshesTheIcons) {
    Body withoutHero;
    withoutHero.u8(1);
    listBuff(withoutHero, 1, 1, 1000);
    deliver(4, 4, withoutHero);
    EXPECT_FALSE(stripRebuilt());
    EXPECT_EQ(banners(), 0u) << "read without a hero, not applied";

    auto h = heroFigure(0, 500);
    // Has to precede the list, whose stamps are taken on handling: buff 1 ends at 500 + 3000 /
    // 1000 = 503.
    GameModel::instance().setServerTime(500);
    Body list;
    list.u8(2);
    listBuff(list, 11, 1, 2000);
    // The entries of the list are read signed, their count unsigned.
    listBuff(list, 1, 1, 3000, {{8, static_cast<std::uint32_t>(-5), 100}});
    deliver(4, 4, list);
    EXPECT_TRUE(stripRebuilt());
    EXPECT_EQ(icons(), (std::vector<int>{1, 11}));
    EXPECT_TRUE(h->getStopControlBuff());
    EXPECT_DOUBLE_EQ(h->buffs().getBuff().at(1).endtimeStamp, 503.0);
    // The record keeps the amount unsigned, so -5 is held as 4294967291 and needs the cast back
    // before comparing.
    EXPECT_EQ(static_cast<std::int32_t>(h->buffs().getBuff().at(1).arr.at(0).change), -5);

    // Clears the buffs without a message, so the empty list that follows meets a hero with nothing
    // to draw and the strip must end up without icons.
    h->buffs().removeAllBuff();
    deliver(4, 4, Body().u8(0));
    EXPECT_TRUE(stripRebuilt());
    EXPECT_TRUE(icons().empty());
}

TEST_F(BuffMessages, AMalformedMessageFailsAloneAndPlayGoesOn) {
    auto h = heroFigure(0, 500);
    auto boss = figure(kBoss, EntityConfig::TYPE_MONSTER, 300, 500);
    Body manyEntries;
    // The announced 100 entries would take 900 bytes at 9 each, but only 9 follow. The count fits
    // a signed byte, so the failure comes from the missing data and not from the sign.
    manyEntries.i64(kBoss).i32(1).i32(1).u32(1000).u32(0).i8(100).u8(8).u32(1).u32(2);
    Body manyBuffs;
    manyBuffs.u8(200);
    // This one buff is complete, yet the hero must end up with none: a list is read to its end
    // before any of it is applied.
    listBuff(manyBuffs, 1, 1, 1000);
    Body manyListEntries;
    // As an unsigned byte the count is 255; read signed it would be -1 and could pass for an empty
    // list.
    manyListEntries.u8(1).i32(1).i32(1).u32(1).u32(0).u8(255).u8(8).i32(1).i32(1);
    Body cutHeader;
    // Stops after 12 of the 24 header bytes, before the level.
    cutHeader.i64(kHeroHandle).i32(1);
    struct Case {
        const char* what;
        std::uint8_t sub;
        Body body;
    };
    const std::vector<Case> cases = {
        {"an add announcing 100 entries with one", 1, manyEntries},
        {"an update announcing 100 entries with one", 3, manyEntries},
        {"a list announcing 200 buffs with one", 4, manyBuffs},
        {"a list buff announcing 255 entries with one", 4, manyListEntries},
        {"a header cut short", 1, cutHeader},
    };
    std::size_t expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        deliver(4, c.sub, c.body);
        // The total grows by exactly one per row, so a message that fails silently or reports
        // twice is caught.
        EXPECT_EQ(banners(), ++expected);
        EXPECT_TRUE(h->buffs().getBuff().empty());
    }
    EXPECT_TRUE(boss->buffs().getBuff().empty()) << "a failed message gives the entity nothing";
    // A valid add right after the failures shows that no unread bytes or half-applied state carry
    // over into the next message.
    deliver(4, 1, buffMsg(kBoss, 1, 1, 1000));
    EXPECT_EQ(boss->buffs().getBuff().count(1), 1u);
    EXPECT_EQ(banners(), expected);
}

}  // namespace
}  // namespace controltest
