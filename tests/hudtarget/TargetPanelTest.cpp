// The HUD's other-player panel: the targeted player's head, name, level and
// HP; the relation query (26, 116) that a tap on the head sends and its raw
// reply over the loopback peer; the action list that fits the relation; the
// actions' requests; the cross-server refusal; and a late reply after the
// target changed.
#include <gtest/gtest.h>

#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/chat/view/ChatWin.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "tests/hudtarget/HudTargetTest.h"
#include "tests/support/StandInNotes.h"
#include "tests/support/FriendMessages.h"

namespace {

using hudtarget::HudTargetTest;
using testsupport::Body;
using testsupport::SentFrame;
using Titles = std::vector<std::string>;

// The actor id that the requests carry. It is not the handle: the same avatar is made under handle
// 500, and destroy_entity takes that one.
constexpr std::int32_t kPlayerId = 777;

// Each case starts with a level 60 hero and a level 40 player who is in view but not yet targeted,
// so a case can still change the player before the panel first draws him.
class TargetPanel : public HudTargetTest {
protected:
    void SetUp() override {
        HudTargetTest::SetUp();
        hero()->setLevel(60);
        target = player(500, kPlayerId, "云游子", 40);
        // A fatal failure in SetUp makes gtest skip the case body, so the cases use target without
        // checking it again.
        ASSERT_NE(target, nullptr);
    }
    // The hero in a team and a sect, as most cases have it.
    void heroInTeamAndSect() {
        hero()->setTeamId(5);
        GuildModel::instance().setState(9);
    }
    // Targets the player, taps the head and lets the peer answer.
    void openList(const std::shared_ptr<Avatar>& who, bool online, int team, int sect) {
        // The target is set first because the query names the current target. The reply comes last
        // because the list is built from it, and it must find the question of this tap still
        // waiting for the same target.
        hero()->setTarget(who);
        testsupport::tap(*widget("Button_otherPlayer"));
        relationReply(online, team, sect);
    }
    std::shared_ptr<Avatar> target;
};

TEST_F(TargetPanel, TheTargetedPlayerShowsWithHeadNameLevelAndHp) {
    auto& panel = otherPlayermodel::instance();
    hero()->setTarget(target);
    EXPECT_TRUE(panel.isShowing());
    EXPECT_TRUE(widget("Panel_otherPlayer")->isVisible());
    EXPECT_EQ(widget<engine::Text>("Text_otherName")->getString(), "云游子");
    EXPECT_EQ(widget<engine::Text>("Text_6")->getString(), "40");
    EXPECT_FLOAT_EQ(widget<engine::LoadingBar>("LoadingBar_otherHp")->getPercent(), 40.0f);
    EXPECT_FALSE(panel.isListOpen());

    // The bar follows the avatar without a new setTarget. 250 HP reads as 25 percent, so the
    // maximum here is 1000 and the 40 percent above were 400 HP.
    target->setHp(250);
    EXPECT_FLOAT_EQ(widget<engine::LoadingBar>("LoadingBar_otherHp")->getPercent(), 25.0f);
    // Another player's HP leaves the bar alone.
    auto other = player(501, 778, "路人", 30);
    other->setHp(10);
    EXPECT_FLOAT_EQ(widget<engine::LoadingBar>("LoadingBar_otherHp")->getPercent(), 25.0f);

    // The shown player leaving view clears the panel; another leaving does not.
    EntityManager::instance().destroy_entity(501);
    EXPECT_TRUE(panel.isShowing());
    EntityManager::instance().destroy_entity(500);
    EXPECT_FALSE(panel.isShowing());
    EXPECT_FALSE(widget("Panel_otherPlayer")->isVisible());
}

TEST_F(TargetPanel, TheDungeonThatHidesIdentitiesOffersNoActions) {
    hero()->setTarget(target);
    EXPECT_TRUE(widget("Button_otherPlayer")->isTouchEnabled());
    // An entry as in play, not a reconnection's (which would close the windows).
    NetManager::instance().setReconnectState(false);
    serverEnters(SceneManager::kHiddenIdentityFuben, hudtarget::kVillage);
    ASSERT_NE(hud(), nullptr);
    // A new player is made after the entry, so the case does not rely on target outliving the
    // scene change.
    auto other = player(501, 778, "路人", 30);
    ASSERT_NE(other, nullptr);
    hero()->setTarget(other);
    EXPECT_TRUE(otherPlayermodel::instance().isShowing());
    EXPECT_FALSE(widget("Button_otherPlayer")->isTouchEnabled());
    // Dungeon id 0 is the field. The button is read after a fresh setTarget, so the case says
    // nothing about a panel that stays up across the change.
    serverEnters(0, hudtarget::kVillage);
    hero()->setTarget(player(502, 779, "行人", 30));
    EXPECT_TRUE(widget("Button_otherPlayer")->isTouchEnabled()) << "back in the field";
}

TEST_F(TargetPanel, AZeroMaximumShowsAnEmptyBar) {
    // Zeroed before targeting, so the first draw already meets the zero maximum. The later
    // setHp(300) brings the same 300 over 0 through the refresh.
    target->setMaxHp(0);
    hero()->setTarget(target);
    EXPECT_FLOAT_EQ(widget<engine::LoadingBar>("LoadingBar_otherHp")->getPercent(), 0.0f);
    target->setHp(300);
    EXPECT_FLOAT_EQ(widget<engine::LoadingBar>("LoadingBar_otherHp")->getPercent(), 0.0f);
}

TEST_F(TargetPanel, TheHeadTapAsksForTeamAndSectOfTheLatestTarget) {
    auto first = player(501, 778, "路人", 30);
    hero()->setTarget(first);
    hero()->setTarget(target);
    testsupport::tap(*widget("Button_otherPlayer"));
    const auto sent = capture->sentOf(26, 116);
    ASSERT_EQ(sent.size(), 1u);
    // Whole bodies are compared, which pins order and width: 777, 2, 48 and 47 as four 32-bit
    // values. The replaced target's 778 must not appear.
    EXPECT_EQ(sent[0].body, Body().i32(kPlayerId).i32(2).u32(48).u32(47).bytes());
}

TEST_F(TargetPanel, TheActionListFitsTheRelation) {
    const auto friendLevel = GameSysModel::instance().getSysOpenLevel(SystemIDS::siFriend);
    // The cases use levels 5 above and 1 below this figure, so they follow the table when it
    // changes.
    ASSERT_TRUE(friendLevel);
    // A team or sect of 0 means none. heroTeam and heroSect are the hero's side, online, team and
    // sect are what the peer replies, and isFriend and black are put into the friend model.
    struct Case {
        const char* what;
        bool heroTeam;
        int heroSect;
        bool online;
        int team;
        int sect;
        bool isFriend;
        bool black;
        int playerLevel;
        Titles titles;
    };
    const int high = *friendLevel + 5;
    // Information and chat stand in each list. A team entry needs an online player and exactly one
    // side in a team: the hero's team gives the invitation, the player's the application; the sect
    // entry works likewise. The friend request needs a level not below the table's and no existing
    // friendship, blacklisting goes away once done, and a friend adds the gift at the end. In the
    // fourth case both have teams, both sects are 9, the level is one short and the player is
    // blacklisted, which leaves two entries.
    const std::vector<Case> cases = {
        {"stranger, hero in team and sect", true, 9, true, 0, 0, false, false, high,
         {"查看信息", "私聊", "邀请入伍", "申请好友", "邀请入宗", "拉黑"}},
        {"player in a team and a sect, hero in none", false, 0, true, 3, 4, false, false, high,
         {"查看信息", "私聊", "申请入队", "申请好友", "申请入宗", "拉黑"}},
        {"a friend gets the gift whatever the level", true, 9, true, 0, 0, true, false, *friendLevel - 1,
         {"查看信息", "私聊", "邀请入伍", "邀请入宗", "拉黑", "赠送"}},
        {"below the friend level, blacklisted, same sect", true, 9, true, 2, 9, false, true, *friendLevel - 1,
         {"查看信息", "私聊"}},
        {"both without a sect", false, 0, true, 0, 0, false, false, high, {"查看信息", "私聊", "申请好友", "拉黑"}},
        {"offline", true, 9, false, 0, 0, false, false, high, {"查看信息", "私聊", "申请好友", "拉黑"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hero()->setTeamId(c.heroTeam ? 5 : 0);
        GuildModel::instance().setState(c.heroSect);
        // Relations would otherwise carry over: the friend of the third case would still be one in
        // the fourth.
        FriendModel::instance().fini();
        if (c.isFriend) testsupport::relationAdded(kPlayerId, testsupport::kFriendRelation, 1);
        if (c.black) testsupport::relationAdded(kPlayerId, testsupport::kBlackRelation);
        target->setLevel(c.playerLevel);
        // The list of the previous case is still open here, so the comparison also shows that a
        // new reply replaces the entries and does not append to them.
        openList(target, c.online, c.team, c.sect);
        EXPECT_EQ(otherPlayermodel::instance().actionTitles(), c.titles);
        // The height follows the number of entries at 64 each, with 20 more for the background:
        // six titles give 384 and 404, two give 128 and 148.
        const float n = static_cast<float>(c.titles.size());
        EXPECT_EQ(widget("button_bg")->getContentSize(), engine::Size(166, 64 * n + 20));
        EXPECT_EQ(widget("ListView_button")->getContentSize(), engine::Size(156, 64 * n));
        EXPECT_TRUE(widget("Panel_otherPlayer")->isTouchEnabled()) << "a tap on the panel closes the list";
    }
    testsupport::tap(*widget("Panel_otherPlayer"));
    EXPECT_FALSE(otherPlayermodel::instance().isListOpen());
    EXPECT_FALSE(widget("Panel_otherPlayer")->isTouchEnabled());
}

TEST_F(TargetPanel, ALateReplyDoesNotBuildTheNextTargetsActions) {
    heroInTeamAndSect();
    auto first = player(501, 778, "路人", 30);
    hero()->setTarget(first);
    testsupport::tap(*widget("Button_otherPlayer"));
    // The target changes between question and answer. The reply below belongs to 778, and building
    // a list from it would offer actions for 777 by another player's team and sect.
    hero()->setTarget(target);
    // The reply for the first player, who is in a team: nothing opens for the second.
    relationReply(true, 3, 0);
    EXPECT_FALSE(otherPlayermodel::instance().isListOpen());

    // Asking again for the current target must work, so the dropped reply may not leave the panel
    // stuck waiting.
    testsupport::tap(*widget("Button_otherPlayer"));
    relationReply(true, 0, 0);
    EXPECT_EQ(otherPlayermodel::instance().actionTitles(),
              (Titles{"查看信息", "私聊", "邀请入伍", "申请好友", "邀请入宗", "拉黑"}));
}

TEST_F(TargetPanel, AReplyGoesToTheViewThatAskedEvenWithTheChatWindowOpen) {
    auto chat = UIManager::instance().showWindowAs<ChatWin>(ChatWin::kWindowName);
    ASSERT_NE(chat, nullptr);
    // The panel asked: its list opens, the chat window gets nothing.
    openList(target, true, 6, 7);
    EXPECT_TRUE(otherPlayermodel::instance().isListOpen());
    EXPECT_TRUE(chat->menuTitles().empty());
}

TEST_F(TargetPanel, ActionsSendTheirRequestsAndSomeCloseTheList) {
    heroInTeamAndSect();
    openList(target, true, 0, 0);
    // Drops what opening the list sent, so the log holds just what the buttons send.
    capture->clearSent();
    testsupport::StandInNotes notes;

    for (const char* title : {"申请好友", "邀请入宗", "拉黑", "邀请入伍"}) {
        auto button = action(title);
        ASSERT_NE(button, nullptr) << title;
        testsupport::tap(*button);
        EXPECT_TRUE(otherPlayermodel::instance().isListOpen()) << title << " leaves the list open";
    }
    // Friend request, sect invitation and blacklisting share this body, the id followed by the
    // name, and differ in their message numbers.
    const auto name = Body().i32(kPlayerId).str("云游子").bytes();
    EXPECT_EQ(capture->sentOf(25, 4), (std::vector<SentFrame>{{25, 4, name}}));
    EXPECT_EQ(capture->sentOf(10, 7), (std::vector<SentFrame>{{10, 7, name}}));
    EXPECT_EQ(capture->sentOf(25, 6), (std::vector<SentFrame>{{25, 6, name}}));
    // The hero has a team and the player has none, so the tap must take the invitation path and
    // leave the application untouched.
    EXPECT_EQ(notes.calls("TeamModel::requestApplyInTeam"), 0u);
    EXPECT_EQ(notes.calls("TeamModel::requestInviteInTeam"), 1u);
    EXPECT_EQ(notes.count("TeamModel::requestInviteInTeam 1 " + std::to_string(kPlayerId) + ":" +
                          std::to_string(target->getPlatformId())),
              1u)
        << "an invitation of the one player in view";

    testsupport::tap(*action("私聊"));
    EXPECT_FALSE(otherPlayermodel::instance().isListOpen());
    auto chat = std::dynamic_pointer_cast<ChatWin>(UIManager::instance().find_window(ChatWin::kWindowName));
    ASSERT_NE(chat, nullptr);
    ASSERT_NE(chat->sendToObject(), nullptr);
    EXPECT_EQ(chat->sendToObject()->name, "云游子");
    EXPECT_EQ(chat->sendToObject()->id, kPlayerId);
    EXPECT_EQ(chat->partnerTabName(), "云游子");
    UIManager::instance().hide_window(ChatWin::kWindowName);

    // The chat action closed the list and its buttons with it, so the list has to be opened again
    // before the next action can be found.
    openList(target, true, 0, 0);
    testsupport::tap(*action("查看信息"));
    EXPECT_EQ(capture->sentOf(7, 5), (std::vector<SentFrame>{{7, 5, Body().i32(kPlayerId).bytes()}}));
    EXPECT_FALSE(otherPlayermodel::instance().isListOpen());
}

TEST_F(TargetPanel, APlayerOfAnotherServerGetsOnlyTheNotice) {
    heroInTeamAndSect();
    // Players of other servers meet in the relic battle; here it is taken
    // to be the current scene's.
    XianMoRelicModel::instance().setFubenId(0);
    auto stranger = player(600, 900, "外服客", 50);
    // One more than the hero's platform id is enough to make the player foreign; the relation list
    // still opens for him.
    stranger->setPlatformId(hero()->getPlatformId() + 1);
    openList(stranger, true, 0, 0);
    // Emptied after openList because the head tap sends its own query; from here an empty log
    // means that no action sent anything.
    capture->clearSent();
    for (const char* title : {"申请好友", "私聊", "查看信息"}) {
        auto button = action(title);
        ASSERT_NE(button, nullptr) << title;
        testsupport::tap(*button);
    }
    EXPECT_TRUE(capture->sent().empty());
    EXPECT_EQ(UIManager::instance().find_window(ChatWin::kWindowName), nullptr);
    EXPECT_EQ(CenterNotice::current(), std::optional<std::string>("无法对外服玩家进行此操作"));
}

}  // namespace
