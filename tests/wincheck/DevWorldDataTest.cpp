// The development world's data read as a game's, where a player meets it:
// a new role signed in to the development server in process, played by taps
// through the hit test, and what the screen shows read back.
// - The new role's level-1 sword carries no dragon soul in its tip, its
//   titles hold none to activate whose deed it has not done, and the mail it
//   was sent at its making reads the time the HUD's clock reads.
// - A role made today, at the welfare hall's level, has signed in no day of
//   this month.
// - The hero's buff leaves its strip when its time is over: its tip never
//   reads that no time is left.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/view/ChatMailGift.h"
#include "gamecore/systems/chat/view/ChatWin.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "tests/wincheck/PlayerRoads.h"
#include "tools/devserver/DevCreatures.h"

namespace {

class DevWorldData : public wincheck::PlayerRoads {
protected:
    // The clock and the mail are read on one calendar: UTC, away from the
    // zone a game server of this kind keeps, so that a text made in that
    // zone shows.
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) savedZone_ = tz;
        setenv("TZ", "UTC0", 1);
        tzset();
        PlayerRoads::SetUp();
    }
    void TearDown() override {
        PlayerRoads::TearDown();
        if (savedZone_) {
            setenv("TZ", savedZone_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    // The shown texts under the window's first shown widget of that name,
    // or under the whole window.
    static std::vector<std::string> shownTexts(const char* window, const char* under = nullptr) {
        std::vector<std::string> out;
        if (!under) {
            auto open = UIManager::instance().find_window(window);
            if (open && open->view) collect(*open->view, out);
            return out;
        }
        auto root = shownIn(window, under);
        if (root) collect(*root, out);
        return out;
    }
    // The captions of the window's shown buttons of that name.
    static std::vector<std::string> shownCaptions(const char* window, const char* name) {
        std::vector<std::string> out;
        auto open = UIManager::instance().find_window(window);
        if (open && open->view) captions(*open->view, name, out);
        return out;
    }
    static void captions(const engine::Node& node, const std::string& name, std::vector<std::string>& out) {
        if (auto* b = dynamic_cast<const engine::Button*>(&node); b && b->getName() == name && wincheck::shownOnScreen(*b)) {
            out.push_back(b->getTitleText());
        }
        for (const auto& child : node.getChildren()) captions(*child, name, out);
    }
    static void collect(const engine::Node& node, std::vector<std::string>& out) {
        if (auto* t = dynamic_cast<const engine::Text*>(&node); t && wincheck::shownOnScreen(*t)) {
            out.push_back(t->getString());
        }
        for (const auto& child : node.getChildren()) collect(*child, out);
    }
    // Minutes of the day of a text that ends in "H:MM" or "HH:MM".
    static std::optional<int> minuteOfDay(const std::string& text) {
        const auto colon = text.rfind(':');
        if (colon == std::string::npos || colon == 0 || colon + 3 != text.size()) return std::nullopt;
        auto from = colon;
        while (from > 0 && std::isdigit(static_cast<unsigned char>(text[from - 1]))) --from;
        if (from == colon) return std::nullopt;
        return std::stoi(text.substr(from, colon - from)) * 60 + std::stoi(text.substr(colon + 1));
    }

private:
    std::optional<std::string> savedZone_;
};

TEST_F(DevWorldData, ANewRolesSwordTitlesAndMailReadAsANewRoles) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("newdata1"));

    // The worn sword's tip from the character window: no dragon soul below
    // the level the suit opens at (the world once gave every hero a weapon
    // of dragon-soul level 3: 攻击 50000).
    ASSERT_NO_FATAL_FAILURE(throughTheMenu("roleBtn", winnames::roleWin));
    ASSERT_NO_FATAL_FAILURE(tapShown(winnames::roleWin, "Button_1"));
    ASSERT_TRUE(runUntil([] { return isOpen(winnames::equipTips); })) << "the worn sword's tip";
    settle();
    EXPECT_EQ(shownIn(winnames::equipTips, "Panel_longhun"), nullptr)
        << "a dragon-soul section: " << testing::PrintToString(shownTexts(winnames::equipTips, "Panel_longhun"));
    UIManager::instance().hide_window(winnames::equipTips);
    settle();

    // The titles a new role owns: none waits for 激活 (the world offered
    // 初入仙途 "角色达到30级" and 降妖除魔 "击杀黑风妖100只" to a level-1 hero),
    // none is a prize it did not win.
    ASSERT_NO_FATAL_FAILURE(tapShown(winnames::roleWin, "btn_xiangqian"));
    ASSERT_TRUE(runUntil([] { return isOpen(winnames::chenghaoWin); }));
    settle();
    const auto actions = shownCaptions(winnames::chenghaoWin, "Button_25");
    ASSERT_FALSE(actions.empty()) << "the owned titles' rows show their buttons";
    for (const auto& caption : actions) {
        EXPECT_NE(caption, "激活") << "an owned title offered for activation to a level-1 role";
    }
    // Nor does it hold a ranking's prize (it held 开服活动坐骑排行第一).
    for (const auto& text : shownTexts(winnames::chenghaoWin)) {
        EXPECT_EQ(text.find("排行第一"), std::string::npos) << text;
    }
    UIManager::instance().hide_window(winnames::chenghaoWin);
    UIManager::instance().hide_window(winnames::roleWin);
    settle();

    // The welcome gift's mail, opened from the HUD's mail icon: sent when
    // the role was made, a moment ago, it reads the minute the HUD's clock
    // shows.
    ASSERT_NO_FATAL_FAILURE(tapShown(winnames::mainWin, "btnMailTipIcon"));
    ASSERT_TRUE(runUntil([] { return isOpen(ChatWin::kWindowName); }));
    settle();
    ASSERT_NO_FATAL_FAILURE(tapInRow(ChatWin::kWindowName, "新手礼包", "Image_bg"));
    ASSERT_TRUE(runUntil([] { return isOpen(Chat_mail_gift::kWindowName); }));
    settle();
    const std::string sent = textOf(Chat_mail_gift::kWindowName, "Text_send_time");
    const std::string clock = textOf(winnames::mainWin, "Text_time");
    const auto sentAt = minuteOfDay(sent);
    const auto clockAt = minuteOfDay(clock);
    ASSERT_TRUE(sentAt && clockAt) << "the mail reads " << sent << ", the HUD's clock " << clock;
    const int apart = (*clockAt - *sentAt + 24 * 60) % (24 * 60);
    EXPECT_LE(apart, 2) << "the mail reads " << sent << ", the HUD's clock " << clock;
}

TEST_F(DevWorldData, ARoleMadeTodayHasSignedInNoDayAndItsBuffLeavesWhenItsTimeIsOver) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("newdata2"));

    // The buff the world gives (at the entry, for the seconds its tip
    // describes; again by "@buff") shows in the HUD's strip, and a tap on
    // the strip opens its tip with the time left.
    ChatModel::instance().sendGMChatInfo("@buff");
    ASSERT_TRUE(runUntil([] { return shownIn(winnames::mainWin, "Panel_buff_Icon") != nullptr; }))
        << "the buff in the strip";
    ASSERT_NO_FATAL_FAILURE(tapShown(winnames::mainWin, "Panel_buff_Icon"));
    bool timed = false;
    for (const auto& text : shownTexts(winnames::mainWin, "ListView_buff")) {
        if (text.rfind("剩余时间：", 0) == 0) timed = text != "剩余时间：0";
    }
    EXPECT_TRUE(timed) << testing::PrintToString(shownTexts(winnames::mainWin, "ListView_buff"));
    ASSERT_NO_FATAL_FAILURE(tapShown(winnames::mainWin, "Panel_buff"));

    // The world's time passes the buff's end; the client's clock follows
    // the world's at its next heartbeat.
    serverClockAhead = devserver::kHeroBuffMilliseconds / 1000 + 1;
    for (int i = 0; i < 8; ++i) settle();
    if (auto strip = shownIn(winnames::mainWin, "Panel_buff_Icon")) {
        tap(*strip);
        settle();
        ADD_FAILURE() << "the strip still shows the buff, whose tip reads "
                      << testing::PrintToString(shownTexts(winnames::mainWin, "ListView_buff"));
        ASSERT_NO_FATAL_FAILURE(tapShown(winnames::mainWin, "Panel_buff"));
    }

    // The welfare hall, open from level 10: this month's sign-ins of a role
    // made today are none.
    ASSERT_NO_FATAL_FAILURE(grow(10, {}));
    ASSERT_NO_FATAL_FAILURE(tapShown(winnames::mainWin, "btnFuLi"));
    ASSERT_TRUE(runUntil([] { return isOpen("fuliWin"); })) << "the HUD's welfare button opens the hall";
    settle();
    EXPECT_EQ(textOf("fuliWin", "Text_sign_count"), "0") << "本月已签到";
}

}  // namespace
