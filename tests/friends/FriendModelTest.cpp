// The friend model in the scene: what the server's system-25 messages leave
// in the relation maps, the request list, the gift counts and the wanted
// board; what the requests put on the wire; the red dot, the counters, the
// board's ageing, the revenge countdown, the fight start and result; the
// friend levels and team buffs of the friend table.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ui/UIManager.h"
#include "common/utils/WallClock.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/friends/config/FriendConfig.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/friends/view/FriendWin.h"
#include "gamecore/systems/result/view/ResultWin.h"
#include "engine/render/ResourceFiles.h"
#include "gamecore/systems/jingjichang/model/pkModel.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/setting/model/SettingModel.h"
#include "native/json/JsonFull.h"
#include "tests/friends/FriendsInScene.h"
#include "tests/state/StateTest.h"
#include "tests/support/Settings.h"
#include "engine/ui/ImageView.h"
#include "tests/support/StandInNotes.h"
#include "tests/support/StandInWindows.h"

namespace {

using friendstest::Body;
using friendstest::kHeroId;

// Fixture for the friend model tests. It adds to the shared friends scene a wall clock that moves
// only when a test changes now_, and a red dot that starts switched off.
class Friends : public friendstest::FriendsInScene {
protected:
    void SetUp() override {
        FriendsInScene::SetUp();
        // The lambda captures this, so the source must not outlive the fixture; TearDown removes
        // it before anything else.
        WallClock::setSource([this] { return now_; });
        // The dot is a stored menu state. Clearing it here means that a later dotOn() reports what
        // the test itself caused.
        MenuItemModel::instance().storeState("friendwin", false);
    }
    void TearDown() override {
        WallClock::setSource(nullptr);
        FriendsInScene::TearDown();
    }
    // Appends one wanted notice. A notice is identified by the pair of kill and publisher, and
    // escape is the time left. The last field has two widths on the wire: 32 bits in message 23
    // (wide) and 16 bits in message 19. With the wrong width, the record after it would be read
    // from the wrong place.
    static void wanted(Body& b, std::int32_t kill, std::int32_t publisher, int state, std::int32_t escape, bool wide) {
        b.i32(kill).str("逃犯").i32(50).str("").i32(publisher).str("苦主").str("").i32(escape).i8(static_cast<std::int8_t>(state))
            .i8(1);
        if (wide) {
            b.i32(3);
        } else {
            b.i16(3);
        }
    }
    // A dot that was never stored counts as off.
    bool dotOn() const { return MenuItemModel::instance().storedState("friendwin").value_or(false); }

    // The time in seconds that WallClock reports. step() does not change it, so tests that depend
    // on the clock advance it by hand.
    double now_ = 1'000'000.0;
};

TEST_F(Friends, TheFriendDataSplitsByTypeAsksGiftsAndOnRequestTheBoard) {
    // Marks the data as asked for. The reply clears the mark again, and only a reply that was
    // asked for goes on to request the board.
    model().requestFriendData();
    EXPECT_TRUE(model().getState());
    EXPECT_NE(UIManager::instance().find_window("friendwin"), nullptr) << "opened at once";
    // Each entry is id, type and friendliness. Type 1 is a friend and 2 an enemy; 3 and the
    // unknown 9 both land in the blacklist.
    friendData({{1, 1, 300}, {2, 2, 5}, {3, 3, 0}, {4, 9, 0}});
    ASSERT_NE(model().getFriendList(), nullptr);
    EXPECT_EQ(model().getFriendList()->size(), 1u);
    EXPECT_EQ(model().getEnemyList()->size(), 1u);
    EXPECT_EQ(model().getBlackList()->size(), 2u) << "any other type is blacklisted";
    EXPECT_TRUE(model().isMyFriend(1));
    EXPECT_EQ(model().getMyFriendly(2), 0u) << "an enemy is no friend";
    EXPECT_TRUE(model().isMyBlackFriend(4));
    EXPECT_FALSE(model().getState());
    const auto sent = capture->sent();
    ASSERT_EQ(sent.size(), 3u);
    // The order is the player's own request, then the gift counts (28) and the board (19) that
    // follow the reply.
    EXPECT_EQ(sent[0].sub, 1);
    EXPECT_EQ(sent[1].sub, 28);
    EXPECT_EQ(sent[2].sub, 19);

    capture->clearSent();
    friendData({{1, 1, 300}});
    const auto again = capture->sent();
    ASSERT_EQ(again.size(), 1u) << "unasked: only the gift counts";
    EXPECT_EQ(again[0].sub, 28);
    // A new list replaces the old one completely: enemy 2 is missing from it, so the enemy map is
    // empty, though not null.
    EXPECT_EQ(model().getEnemyList()->size(), 0u);
}

TEST_F(Friends, ATruncatedListChangesNothing) {
    friendData({{1, 1, 300}, {2, 1, 10}});
    Body b;
    // Three records are announced and one is present. Friend 7 is readable but must not be stored,
    // because the list is taken over only when all of it could be read.
    b.i32(3);
    record(b, 7, 1, 1, "甲");
    send(1, b);
    EXPECT_EQ(model().getFriendList()->size(), 2u) << "the stored list stays";
    EXPECT_FALSE(model().isMyFriend(7));
    // The count is the largest signed 32-bit value, with no record behind it.
    send(1, Body().i32(0x7fffffff));
    EXPECT_EQ(model().getFriendList()->size(), 2u) << "a forged count is refused before anything is allocated";
    // A gift entry is two 32-bit fields, 8 bytes. 0x40000000 entries make 2^33 bytes, which wraps
    // to 0 in 32 bits, so a size check done in 32-bit arithmetic would let this count through.
    send(28, Body().u32(0x40000000));
    EXPECT_EQ(model().getGiveData(), nullptr);
}

TEST_F(Friends, ARelationAddedTwiceIsKeptOnce) {
    friendData({{1, 1, 300}});
    Body b;
    // Same id, but with friendliness 999 and a new name. The 300 stored earlier must survive; a
    // friendliness change arrives by message 3 instead.
    record(b, 1, 1, 999, "改名");
    send(7, b);
    EXPECT_EQ(model().getFriendList()->size(), 1u);
    EXPECT_EQ(model().getMyFriendly(1), 300u) << "(25, 7) for a present id changes nothing";
    Body e;
    // A new enemy, unlike a known friend, is stored, counts as one waiting revenge and switches
    // the red dot on.
    record(e, 5, 2, 10, "仇");
    send(7, e);
    EXPECT_EQ(model().getEnemyList()->size(), 1u);
    EXPECT_EQ(model().needFuchou(), 1);
    EXPECT_TRUE(dotOn());
}

TEST_F(Friends, RequestsAreStoredOnceButToastedEachTime) {
    // Requests are kept in a map by player id, so the second one adds no entry, while the notice
    // is shown again.
    request(44);
    request(44);
    ASSERT_NE(model().getApplyList(), nullptr);
    EXPECT_EQ(model().getApplyList()->size(), 1u);
    EXPECT_EQ(model().getApplyList()->at(44).sex, 1) << "the sex byte comes after the strings";
    EXPECT_EQ(model().getApplyList()->at(44).guid, "宗门");
    ASSERT_GE(CenterNotice::shown().size(), 2u);
    EXPECT_NE(CenterNotice::shown().back().find("有好友请求"), std::string::npos);
    EXPECT_TRUE(model().haveApply());
    EXPECT_TRUE(dotOn());
}

TEST_F(Friends, AutomaticAcceptanceAnswersAndStoresNothing) {
    // The setting has to be stored before the request arrives, since it decides how that request
    // is handled.
    testsupport::storeSetting(SettingModel::EXPERIENCE_SETTING_10, 1);
    request(45);
    // The list stays null rather than empty: with automatic acceptance nothing is ever put in it.
    EXPECT_EQ(model().getApplyList(), nullptr);
    EXPECT_FALSE(model().haveApply());
    EXPECT_FALSE(dotOn());
    const auto sent = capture->sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].sub, 5);
    // The automatic answer is message 5 with the id of the asking player and two 16-bit fields,
    // both 1.
    EXPECT_EQ(sent[0].body, Body().i32(45).u16(1).u16(1).bytes());
    EXPECT_NE(CenterNotice::shown().back().find("有好友请求并自动同意"), std::string::npos);
}

TEST_F(Friends, FriendlinessOnlinessAndDeletion) {
    friendData({{1, 1, 300}, {2, 2, 5}, {3, 3, 0}});
    // The second field says which list is meant: 0 changes the friend, 1 the enemy. With 4 nothing
    // is changed, so friend 1 stays at 700 instead of dropping to 1.
    send(3, Body().i32(1).i32(0).u32(700));
    send(3, Body().i32(2).i32(1).u32(9));
    send(3, Body().i32(1).i32(4).u32(1));
    EXPECT_EQ(model().getMyFriendly(1), 700u);
    EXPECT_EQ(model().getEnemyList()->at(2).friendly, 9u);
    send(9, Body().i32(1).i32(0));
    EXPECT_EQ(model().getFriendList()->at(1).online, 0);
    // Deletion names the list by the type numbers of the friend data, 3 for the blacklist and 1
    // for friends, not by the 0 and 1 that message 3 uses.
    send(8, Body().i32(3).i32(3));
    EXPECT_FALSE(model().isMyBlackFriend(3));
    send(8, Body().i32(1).i32(1));
    EXPECT_FALSE(model().isMyFriend(1));
}

TEST_F(Friends, GiftCountsOfZeroKeepTheOldOnes) {
    // Two pairs of player id and count: player 1 has 3, player 2 has 10.
    send(28, Body().u32(2).i32(1).i32(3).i32(2).i32(10));
    EXPECT_EQ(model().getGiveDataById(1), 3);
    // A count of zero is not taken as an order to clear the map, so player 2 still has 10
    // afterwards. An id that was never sent gives no value rather than 0.
    send(28, Body().u32(0));
    EXPECT_EQ(model().getGiveDataById(2), 10);
    EXPECT_FALSE(model().getGiveDataById(9).has_value());
}

TEST_F(Friends, FriendLevelsAndTeamBuffs) {
    struct Case {
        std::uint32_t friendliness;
        int buffLevel;  // 0: none
        int level;
    };
    const std::vector<FriendConfig::FriendLevel>& rows = FriendConfig::friendLevels();
    ASSERT_GE(rows.size(), 3u);
    // The last row's threshold is read from the table, so the top case still fits when rows are
    // added.
    const auto top = static_cast<std::uint32_t>(rows.back().needHaoyoudu);
    // A friend added, then the server's friendliness changes.
    friendData({{9, 1, 0}});
    // The cases sit on both sides of each boundary: level 1 covers 0 and 1, level 2 runs from 2 to
    // 600, level 3 starts at 601. Level 1 has no buff. Past the last threshold the level stays at
    // the last row, but there is no buff either.
    for (const Case& c : {Case{0, 0, 1}, Case{1, 0, 1}, Case{2, 2, 2}, Case{600, 2, 2}, Case{601, 3, 3},
                          Case{1200, 3, 3}, Case{top + 1, 0, static_cast<int>(rows.size())}}) {
        send(3, Body().i32(9).i32(0).u32(c.friendliness));
        const auto* buff = model().getFriendBuff(9);
        // getFriendBuff() finds the friendliness through the friend's id, while levelOf() takes
        // the number directly. Both are checked against the same case, and a null buff counts as
        // level 0.
        EXPECT_EQ(buff ? buff->level : 0, c.buffLevel) << c.friendliness;
        EXPECT_EQ(FriendConfig::levelOf(c.friendliness), c.level) << c.friendliness;
    }
    EXPECT_EQ(model().getFriendBuff(12345), nullptr) << "no friend, no buff";
}

TEST_F(Friends, TheFriendTableAndTheRuleTexts) {
    const auto& s = FriendConfig::settings();
    // These are values of the table itself, so editing the friend table means editing this test
    // too.
    EXPECT_EQ(s.maxFuchouTimes, 10);
    EXPECT_EQ(s.maxZhuapuTimes, 5);
    EXPECT_EQ(s.sceneId, 1003);
    EXPECT_EQ(s.fbId, 21);
    EXPECT_EQ(s.sendTongjiConsume, 20);
    const auto& flowers = FriendConfig::flowers();
    ASSERT_EQ(flowers.size(), 7u);
    EXPECT_EQ(flowers.front().itemId, 42149);
    EXPECT_EQ(flowers.front().buyNeedYB, 5200);
    // The flowers are ordered by price, from 5200 down to 1; code that takes the first one gets
    // the dearest.
    EXPECT_EQ(flowers.back().buyNeedYB, 1) << "dearest first";
    const auto rules = FriendConfig::ruleEntries(false);
    ASSERT_EQ(rules.size(), 4u);
    EXPECT_EQ(rules[0].title, "好友等级");
    EXPECT_EQ(rules[3].title, "添加好友");
    // rfind with position 0 tests only the start of the string, so this checks that each body
    // begins with the white colour tag.
    for (const auto& r : rules) EXPECT_EQ(r.body.rfind("{c=ffffff}", 0), 0u) << r.title;
    const auto enemy = FriendConfig::ruleEntries(true);
    ASSERT_EQ(enemy.size(), 1u);
    EXPECT_EQ(enemy[0].title, "仇人规则");
}

TEST_F(Friends, TheRoleReportListsTheFriends) {
    // Without friends the report is an empty string, not an empty JSON array.
    EXPECT_EQ(model().assemblyFriendsInfo(), "");
    friendData({{1, 1, 300}, {2, 2, 5}});
    const auto parsed = native::parseJson(model().assemblyFriendsInfo());
    ASSERT_TRUE(parsed.has_value());
    // Only friends are reported; enemy 2 is left out.
    ASSERT_EQ(parsed->size(), 1u);
    EXPECT_EQ((*parsed)[0]["roleid"], 1);
    // The keys are part of the report's format and must match letter for letter, including
    // spellings such as intmacy and nexusnam.
    EXPECT_EQ((*parsed)[0]["intmacy"], 300);
    EXPECT_EQ((*parsed)[0]["nexusid"], 6);
    EXPECT_EQ((*parsed)[0]["nexusnam"], "好友");
}

TEST_F(Friends, RevengeAndCaptureCounters) {
    // The server sends the number of attempts used, and the model returns what remains of the 10
    // allowed: 0 used leaves 10.
    send(29, Body().u16(0).i32(7200));
    EXPECT_EQ(model().getfuchouNumber(), 10);
    EXPECT_EQ(model().getfuchouTime(), 7200);
    send(29, Body().u16(12).i32(30));
    // 10 - 12 = -2: the remainder is not held at zero, so callers can get a negative number.
    EXPECT_EQ(model().getfuchouNumber(), -2);
    send(30, Body().u16(2));
    // Captures have their own limit of 5, so 2 used leaves 3.
    EXPECT_EQ(model().getZhuapuCishu(), 3);
    model().requestPKArrest(77);
    // The request takes one attempt off at once, from -2 to -3, without waiting for the server's
    // answer.
    EXPECT_EQ(model().getfuchouNumber(), -3);
    const auto sent = capture->sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, Body().u32(77).bytes());
}

TEST_F(Friends, TheBoardAgesWithoutCountingTimeTwice) {
    Body b;
    b.i32(1);
    wanted(b, 66, 55, 1, 600, false);
    send(19, b);
    ASSERT_NE(model().getWantList(), nullptr);
    ASSERT_EQ(model().getWantList()->size(), 1u);
    // Each call may subtract only the time since the previous one: 600 - 10 - 10 = 580. Counting
    // from the board's arrival both times would subtract 10 and then 20 and give 570.
    now_ += 10;
    model().setShowTime();
    now_ += 10;
    model().setShowTime();
    EXPECT_EQ(model().getWantList()->at(0).escapeTime, 580) << "20 s passed, not 30";
}

TEST_F(Friends, RowsAddedChangedAndRefreshed) {
    Body b;
    // Message 23 has a 16-bit count and the wide records, unlike the 32-bit count of message 19.
    b.u16(2);
    wanted(b, 66, 55, 1, 600, true);
    // The same pair, 66 and 55, with another time. The pair is the key, so the board still holds
    // one row.
    wanted(b, 66, 55, 1, 500, true);
    send(23, b);
    ASSERT_EQ(model().getWantList()->size(), 1u) << "a repeated pair is dropped";
    EXPECT_EQ(model().needZhuapu(), 1) << "someone else's published notice waits";
    EXPECT_TRUE(dotOn());
    // The publisher is now the hero, so this is a different notice from the row of publisher 55.
    send(21, Body().i32(66).i32(kHeroId).i8(1).i32(100));
    EXPECT_EQ(model().needZhuapu(), 0) << "the hero's own notice published clears the flag";
    // Message 24 finds the row by its pair and changes the time left to 42; the state stays 1.
    send(24, Body().i32(66).i32(55).i32(42));
    EXPECT_EQ(model().getWantList()->at(0).escapeTime, 42);
    EXPECT_EQ(model().getWantList()->at(0).state, 1);
}

TEST_F(Friends, TheRecoveryCountdownAsksOnceAtZero) {
    testsupport::showStandIn("enemywin");
    auto label = engine::Text::create();
    // The label is written at once, before any time passes.
    model().updatefuchouTime(label, 5);
    EXPECT_EQ(label->getString(), "00:00:05");
    // Eight seconds for a countdown of five: the three extra ones would reveal a repeated request
    // or a time below zero.
    for (int i = 0; i < 8; ++i) {
        // The wall clock and the scene are moved together, one second each, because step() alone
        // leaves now_ where it was.
        now_ += 1.0;
        step(1, 1.0f);
    }
    const auto sent = capture->sent();
    int asks = 0;
    for (const auto& f : sent) asks += f.sys == 25 && f.sub == 29;
    EXPECT_EQ(asks, 1);
    EXPECT_FALSE(model().countdownRunning());
    EXPECT_EQ(label->getString(), "00:00:00");
}

TEST_F(Friends, TheFightStartAndItsResult) {
    auto& ui = UIManager::instance();
    testsupport::showStandIn("enemywin");
    testsupport::showStandIn("battleInfoNode");
    // Starting the fight closes both windows opened above, shows the fight window and sends
    // message 25.
    model().Countdown();
    EXPECT_EQ(ui.find_window("enemywin"), nullptr);
    EXPECT_EQ(ui.find_window("battleInfoNode"), nullptr);
    EXPECT_NE(ui.find_window(pkModel::kWindowName), nullptr);
    const auto sent = capture->sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].sub, 25);

    // The first byte, 0, means a loss, and 5000 is the coin award that fills the single slot.
    send(26, Body().i8(0).u32(5000));
    EXPECT_EQ(ui.find_window(ResultWin::kWindowName), nullptr) << "shown one second later";
    // Five steps of 0.25 s make 1.25 s, just past the one-second delay.
    step(5, 0.25f);
    auto result = ResultWin::find();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->seekWidgetByName<engine::ImageView>("titleImg")->getRenderFile(), ResultWin::kFailTitle)
        << "a loss";
    ASSERT_EQ(result->slots().size(), 1u) << "the coin award";
    // The window manager is a singleton, so the result window is closed before the test ends.
    ui.hide_window(ResultWin::kWindowName);
}

TEST_F(Friends, GiftsAndFlowers) {
    // No friend data has arrived yet, so the window is refused with a notice instead of opening
    // empty.
    model().openSendFlowerWin();
    EXPECT_EQ(CenterNotice::shown().back(), "您没有好友，请先加好友");
    EXPECT_EQ(UIManager::instance().find_window("sendFlower"), nullptr);
    // All eight bytes of the 64-bit id differ, so a value cut to 32 bits or written in the wrong
    // order would change the body.
    model().requestGiving(1, 1, 0x1122334455667788LL, 1);
    const auto sent = capture->sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, Body().i32(1).u16(1).i64(0x1122334455667788LL).i16(1).bytes());
    // Counts the particle systems directly under the UI root, where the flower effect is attached.
    auto effects = [] {
        int n = 0;
        for (const auto& child : UIManager::instance().get_ui_root()->getChildren()) {
            n += std::dynamic_pointer_cast<engine::ParticleSystem>(child) != nullptr;
        }
        return n;
    };
    model().playFlowerEffect();
    model().playFlowerEffect();
    EXPECT_EQ(effects(), 1) << "one effect within 6.2 s";
    // 26 steps of 0.25 s make 6.5 s, past the 6.2 s in which a second effect is held back.
    step(26, 0.25f);
    model().playFlowerEffect();
    EXPECT_EQ(effects(), 2) << "after 6.2 s the next plays";
}

}  // namespace

namespace {

// Checks the text, bar and progress of a friend row from the friendliness alone, through the
// static levelOf(). It runs without the fixture and so has to load the friend table itself.
TEST(FriendWinLevels, TheRowShowsLevelBarAndProgress) {
    // The search path must be set before the reload, which reads the table through it.
    engine::ResourceFiles::setSearchPaths({"res"});
    FriendConfig::reload();
    struct Case {
        std::uint32_t friendliness;
        const char* text;
        int percent;
        const char* progress;
    };
    const auto& rows = FriendConfig::friendLevels();
    const auto top = static_cast<std::uint32_t>(rows.back().needHaoyoudu);
    // The percentage is friendliness over the number shown for that level: 300 of 1200 is 25, and
    // 601 of 2400 is 25.04, shown as 25. Reaching the last threshold exactly already counts as
    // full: the bar is at 100 and the progress text is empty.
    for (const Case& c : {Case{0, "1级", 0, "0/600"}, Case{1, "1级", 0, "1/600"}, Case{2, "2级", 0, "2/1200"},
                          Case{300, "2级", 25, "300/1200"}, Case{600, "2级", 50, "600/1200"},
                          Case{601, "3级", 25, "601/2400"}, Case{top, "满级", 100, ""},
                          Case{top + 5, "满级", 100, ""}}) {
        const auto lv = FriendWin::levelOf(c.friendliness);
        EXPECT_EQ(lv.text, c.text) << c.friendliness;
        EXPECT_EQ(lv.percent, c.percent) << c.friendliness;
        EXPECT_EQ(lv.progress, c.progress) << c.friendliness;
    }
    // The search paths are shared by the whole process, so they are emptied again for the tests
    // that follow.
    engine::ResourceFiles::setSearchPaths({});
}

}  // namespace
