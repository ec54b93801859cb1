// The realm: the realm table, the condition messages (26, 107) and (26, 108),
// the promotion (26, 106) and the realm window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui/StandInWin.h"
#include "common/ui/UIManager.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/config/JingjieConfig.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/role/view/JingJieWin.h"
#include "tests/settings/SettingsTest.h"

namespace settingstest {
namespace {

using Cond = SkillModel::JingjieCond;

// Sends realm messages as raw wire bodies through deliver and checks what the skill model, the
// entities and the open realm window make of them. A full condition message replaces the list, a
// single change updates one entry of it, and a promotion goes to the entity its handle names. The
// window is read back through its widgets by name, and its requests through the captured frames.
// The condition list lives in a singleton and survives leaving the scene, so each test has to
// empty it at its end.
class RealmTest : public SettingsTest {
protected:
    void TearDown() override {
        UIManager::instance().hide_window(JingJieWin::kWindowName);
        // An empty message is what clears the list, as reset and fini of the model leave it alone.
        // It has to go out before the base tear-down, while messages can still be delivered.
        conditions({});
        SettingsTest::TearDown();
    }
    // The condition progress (26, 107).
    void conditions(const std::vector<Cond>& list, std::optional<int> count = std::nullopt) {
        testsupport::Body body;
        // The count is written apart from the list so that a test can send one that does not fit
        // the entries, such as 3 with a single entry following, or a negative one.
        body.i8(static_cast<std::int8_t>(count.value_or(static_cast<int>(list.size()))));
        // An entry takes five bytes: one for its kind and four for its value.
        for (const auto& c : list) body.i8(static_cast<std::int8_t>(c.type)).i32(c.data);
        deliver(26, 107, body);
    }
    // Carries no position in the list: the entry to change is found by its kind.
    void changed(int type, std::int32_t value) { deliver(26, 108, testsupport::Body().i8(static_cast<std::int8_t>(type)).i32(value)); }
    // The handle is 64 bits wide and the rank 16, and the order matters because the body has no
    // field names.
    void promoted(std::int64_t handle, int level) {
        deliver(26, 106, testsupport::Body().i64(handle).i16(static_cast<std::int16_t>(level)));
    }
    // The hero at realm rank r with the realm window open.
    std::shared_ptr<JingJieWin> openAt(int r) {
        // The window is shown for the hero's rank, so a hero must exist and have its rank before
        // the window opens. A hero already made by the test is used again.
        auto hero = EntityManager::instance().get_player_avatar();
        if (!hero) hero = heroFigure();
        hero->setJingjie(r);
        return UIManager::instance().showWindowAs<JingJieWin>(JingJieWin::kWindowName);
    }
    // A missing widget fails the test here and then reads as empty, so the caller goes on without
    // touching a null pointer.
    static std::string text(JingJieWin& w, const std::string& name) {
        auto t = w.seekWidgetByName<engine::Text>(name);
        EXPECT_NE(t, nullptr) << name;
        return t ? t->getString() : std::string();
    }
    // A missing widget also reads as hidden, which would satisfy an EXPECT_FALSE; the check on the
    // pointer is what makes the test fail then.
    static bool shown(JingJieWin& w, const std::string& name) {
        auto t = w.seekWidgetByName(name);
        EXPECT_NE(t, nullptr) << name;
        return t && t->isVisible();
    }
    // The three conditions of rank k as the table has them, each at the given share of its target.
    static std::vector<Cond> conditionsOf(int rank, const std::vector<bool>& met) {
        std::vector<Cond> out;
        const auto* row = JingjieConfig::getRank(rank);
        EXPECT_NE(row, nullptr);
        if (!row) return out;
        // Stops at the shorter of the two lists, so fewer flags than conditions give a shorter
        // progress list.
        for (std::size_t i = 0; i < row->conds.size() && i < met.size(); ++i) {
            // One below the target is the highest value still unmet: a target of 32 gives 31 when
            // unmet and 32 when met, which pins the comparison at its edge.
            const auto target = static_cast<std::int32_t>(row->conds[i].targetValue);
            out.push_back({row->conds[i].type, met[i] ? target : target - 1});
        }
        return out;
    }
};

TEST_F(RealmTest, TheTableHoldsEveryRanksNameThreeConditionsAndThreeBonuses) {
    ASSERT_EQ(JingjieConfig::rankCount(), 50);
    EXPECT_EQ(JingjieConfig::getName(1), "炼气一重");
    EXPECT_EQ(JingjieConfig::getName(19), "筑基九重");
    EXPECT_EQ(JingjieConfig::getName(50), "化神十重");
    ASSERT_NE(JingjieConfig::getRank(1), nullptr);
    // Conditions count from 0 here, so this is the one the window shows as its second, tiaojian2.
    EXPECT_EQ(JingjieConfig::getRank(1)->conds[1].targetValue, 32) << "rank 1 asks level 32";
    EXPECT_EQ(JingjieConfig::getRank(1)->attrs, (AttributeList{{3, 600}, {5, 60}, {7, 40}}));
    for (int k = 1; k <= JingjieConfig::rankCount(); ++k) {
        const auto* rank = JingjieConfig::getRank(k);
        ASSERT_NE(rank, nullptr) << k;
        EXPECT_FALSE(rank->name.empty());
        EXPECT_EQ(rank->conds.size(), 3u) << k;
        EXPECT_GE(rank->attrs.size(), 3u) << k;
        EXPECT_EQ(JingjieConfig::getName(k), rank->name);
    }
    // One past the last rank gives null rather than the last row, which is how a caller can tell
    // that no next rank exists.
    EXPECT_EQ(JingjieConfig::getRank(JingjieConfig::rankCount() + 1), nullptr);
}

TEST_F(RealmTest, TheConditionListFollowsTheWholeAnswerAndSingleChangesAndTheOpenWindowRefreshes) {
    auto win = openAt(0);
    ASSERT_NE(win, nullptr);
    int refreshes = 0;
    // The progress text is written by every refresh: count its writes by clearing it.
    const auto refreshed = [&] {
        // The text is emptied after each look, so finding it filled next time proves a write in
        // between. Several writes between two looks count as one.
        auto t = win->seekWidgetByName<engine::Text>("Text_pesen");
        const bool written = !t->getString().empty();
        t->setString("");
        if (written) ++refreshes;
    };
    // Opening the window has already written the text; this look uses that write up and the count
    // starts again from 0.
    refreshed();
    refreshes = 0;
    conditions({{1, 5200}, {6, 80}, {4, 3}});
    refreshed();
    // Replaces the 80 of kind 6 by 81 in its place; the order of the entries stays that of the
    // full message.
    changed(6, 81);
    refreshed();
    EXPECT_EQ(SkillModel::instance().getjingjietiaojianData(), (std::vector<Cond>{{1, 5200}, {6, 81}, {4, 3}}));
    EXPECT_EQ(refreshes, 2);

    changed(9, 5);
    EXPECT_EQ(SkillModel::instance().getjingjietiaojianData(), (std::vector<Cond>{{1, 5200}, {6, 81}, {4, 3}}))
        << "a kind the list lacks changes nothing";

    // The wire count decides the entries; one cut short changes nothing; a negative count empties.
    conditions({{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    EXPECT_EQ(SkillModel::instance().getjingjietiaojianData().size(), 4u);
    // The body announces three entries and holds one, so reading runs out at the second. The list
    // keeps its four entries instead of taking the one that could be read.
    conditions({{1, 7}}, 3);
    EXPECT_EQ(SkillModel::instance().getjingjietiaojianData().size(), 4u);
    conditions({}, -2);
    EXPECT_TRUE(SkillModel::instance().getjingjietiaojianData().empty());

    // Leaving the scene keeps the list.
    conditions({{1, 5200}});
    // Both calls are made because either could be where a model drops its data.
    SkillModel::instance().reset();
    SkillModel::instance().fini();
    EXPECT_EQ(SkillModel::instance().getjingjietiaojianData().size(), 1u);
}

TEST_F(RealmTest, APromotionNoticeChangesTheNamedEntitysHeadLineAndOnlyTheHerosOwnRank) {
    auto hero = heroFigure();
    hero->setJingjie(3);
    auto other = figure(702, EntityConfig::TYPE_AVATAR, 100, 100);
    ASSERT_TRUE(other);
    // The names run in tens: rank 11 opens 筑基, so rank 12 is its second step, as rank 19 is its
    // ninth.
    promoted(702, 12);
    ASSERT_NE(other->getHeadJingjie(), nullptr);
    EXPECT_NE(other->getHeadJingjie()->getString().find("筑基二重"), std::string::npos) << "rank 12's name";
    EXPECT_EQ(hero->getJingjie(), 3);

    // The same message with the hero's own handle does change the rank, so the unchanged 3 above
    // was due to the handle.
    promoted(hero->getHandle(), 4);
    EXPECT_EQ(hero->getJingjie(), 4);
    promoted(987654, 9);
    EXPECT_EQ(hero->getJingjie(), 4) << "an unknown entity changes nothing";

    // Drops the frames captured so far, so that the two requests below are the whole of what was
    // sent. Both have empty bodies: the client names no rank.
    forget();
    SkillModel::sendPromoteJingjie();
    EXPECT_TRUE(SkillModel::instance().sendJingjieData());
    const auto sent = capture->sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], (testsupport::SentFrame{26, 106, {}}));
    EXPECT_EQ(sent[1], (testsupport::SentFrame{26, 107, {}}));
}

TEST_F(RealmTest, TheRankListGrowsPastRankEighteen) {
    // Up to rank 18 the list stays at 27 rows; beyond it there are nine more rows than the rank:
    // 19 + 9 = 28 and 33 + 9 = 42.
    for (auto [r, listed] : std::vector<std::pair<int, int>>{{0, 27}, {18, 27}, {19, 28}, {33, 42}}) {
        SCOPED_TRACE(r);
        auto win = openAt(r);
        ASSERT_NE(win, nullptr);
        EXPECT_EQ(win->rankList()->getItems().size(), static_cast<std::size_t>(listed));
        // Hidden at the end of each pass, so that the next rank is shown by a new opening.
        UIManager::instance().hide_window(JingJieWin::kWindowName);
    }
}

TEST_F(RealmTest, AtRankZeroTheWindowShowsTheFirstRanksBonusesAndPromotesOnlyWithThreeMet) {
    auto win = openAt(0);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(text(*win, "chenghao_name"), "未激活境界");
    EXPECT_EQ(text(*win, "fightValueNumber"), "0");
    EXPECT_EQ(text(*win, "Text_pesen"), "(0/3)") << "before any condition message";
    // Rank 1 of the table: 600 of type 3 first; fight value 2400, level 32 and one more.
    const auto* first = JingjieConfig::getRank(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(text(*win, "Text_shuxing_1_1"), "600");
    forget();
    // The handler is called directly, past the button, so the refusal has to come from the handler
    // itself.
    win->onPromote();
    EXPECT_TRUE(capture->sentOf(26, 106).empty());

    // The middle condition gets 31 of its 32, so two of three count. A met condition shows its
    // image and hides its go button, an unmet one the reverse.
    conditions(conditionsOf(1, {true, false, true}));
    EXPECT_EQ(text(*win, "Text_pesen"), "(2/3)");
    EXPECT_EQ(text(*win, "tiaojian1"), "战力");
    EXPECT_EQ(text(*win, "tiaojian2_1"), "32");
    EXPECT_TRUE(shown(*win, "Image_tiaojian1"));
    EXPECT_FALSE(shown(*win, "Button_1"));
    EXPECT_FALSE(shown(*win, "Image_tiaojian2"));
    EXPECT_TRUE(shown(*win, "Button_2"));
    win->onPromote();
    EXPECT_TRUE(capture->sentOf(26, 106).empty()) << "two of three met";

    // Reaching the target exactly is enough, and the single-change message alone brings the open
    // window to three of three.
    changed(first->conds[1].type, static_cast<std::int32_t>(first->conds[1].targetValue));
    EXPECT_EQ(text(*win, "Text_pesen"), "(3/3)");
    win->onPromote();
    EXPECT_EQ(capture->sentOf(26, 106).size(), 1u);

    // A kind the next rank does not ask for never counts as met.
    conditions({{5, 1000000}, {1, 1}, {6, 1}});
    EXPECT_FALSE(shown(*win, "Image_tiaojian1"));
    EXPECT_TRUE(shown(*win, "Button_1"));
}

TEST_F(RealmTest, AtTheTopEverythingReadsTheLimitAndThePromotionIsGreyed) {
    const int top = 50;  // the table's last rank, 化神十重
    auto win = openAt(top);
    ASSERT_NE(win, nullptr);
    // No rank follows the last one, so there are no next bonuses to show and the limit text takes
    // their place.
    for (const char* name : {"Text_shuxing_1_1", "Text_shuxing_2_1", "Text_shuxing_3_1"}) {
        EXPECT_EQ(text(*win, name), "已上限");
    }
    EXPECT_EQ(text(*win, "Text_pesen"), "已达上限");
    EXPECT_EQ(text(*win, "chenghao_name"), "化神十重");
    // Without a next rank there is nothing to meet either: the condition values and the go buttons
    // both disappear.
    for (const char* name : {"tiaojian1_1", "Button_1", "tiaojian3_1", "Button_3"}) EXPECT_FALSE(shown(*win, name));
    auto promote = win->seekWidgetByName<engine::Button>("Button_jihuo");
    EXPECT_EQ(promote->getTitleText(), "已上限");
    EXPECT_FALSE(promote->isEnabled());
    // Its 30000 of type 3, 3000 of type 5 and 2000 of type 7 by the valuation table.
    EXPECT_EQ(text(*win, "fightValueNumber"), "8250");
    forget();
    // A disabled button takes no taps, but the handler can still be called, so it has to refuse on
    // its own at the top rank.
    win->onPromote();
    EXPECT_TRUE(capture->sentOf(26, 106).empty());
}

TEST_F(RealmTest, GoButtonsLeadToTheirFeatureAndCloseTheWindow) {
    // Registers a plain window under the name that kind 1 leads to, so that the go button has
    // something to open and find_window can tell whether it did.
    UIManager::instance().registerWindow<StandInWin>("activityHallWin", StandInWin::kLayoutPath, WINDOW_TYPE::NORMAL);
    auto win = openAt(0);
    ASSERT_NE(win, nullptr);
    // The kinds stand in the order of the buttons, which count from 1: onGo(1) takes kind 1 and
    // onGo(2) kind 5.
    conditions({{1, 0}, {5, 0}, {6, 0}});
    win->onGo(1);
    EXPECT_NE(UIManager::instance().find_window("activityHallWin"), nullptr);
    EXPECT_FALSE(win->windowView->isVisible()) << "the realm window is hidden";
    // Closed again, or the null check after the second button would find the window left by the
    // first.
    UIManager::instance().hide_window("activityHallWin");

    // The first go button hid the realm window, so it has to be opened again.
    win = openAt(0);
    win->onGo(2);
    EXPECT_EQ(UIManager::instance().find_window("activityHallWin"), nullptr) << "kind 5 only closes";
}

}  // namespace
}  // namespace settingstest
