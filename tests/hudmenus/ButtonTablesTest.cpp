// Every button of the HUD's tables (the right-top first row, the PK-mode
// buttons, the head, the map corner) and every entry of the system menu,
// tapped through the hit test as a finger would, on the real HUD of the
// scene state: each opens a window or shows a notice, for a new hero with
// every feature closed and for one with every feature open. What a tap
// did is read from the window table and the notice layers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/StandInWin.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/common/ui/Toast.h"
#include "gamecore/systems/jingyanlun/model/jingyanlunmodel.h"
#include "gamecore/systems/main/model/HudNoticeStore.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/MenuItemWin.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/setting/model/SettingModel.h"
#include "gamecore/systems/shenjiefenghuo/model/ShenJieFengHuoModel.h"
#include "gamecore/systems/systemopen/SystemOpenDialog.h"
#include "tests/state/StateTest.h"
#include "tests/support/FirstRowPage.h"

namespace {

// What a tap did: the windows it opened, the notices it showed (centre
// notices and toasts) and the widget that took the touch.
struct Answer {
    std::vector<std::string> opened;
    std::vector<std::string> notices;
    std::string taker;
    std::string where;
    std::vector<std::string> popups;

    bool any() const { return !opened.empty() || !notices.empty(); }
    bool opens(std::string_view name) const {
        return std::find(opened.begin(), opened.end(), name) != opened.end();
    }
    bool says(std::string_view text) const {
        return std::find(notices.begin(), notices.end(), text) != notices.end();
    }
    std::string told() const {
        std::string out = "taken by " + where + taker + "; opened";
        for (const auto& w : opened) out += " " + w;
        for (const auto& p : popups) out += "; popup '" + p + "'";
        out += "; notices";
        for (const auto& n : notices) out += " " + n;
        return out;
    }
};

class EveryButton : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        HudNoticeStore::instance().reset();
        ItemModel::instance().fini();
        playInTheScene();
        NetManager::instance().setReconnectState(false);
        // The feature whose window opens on a reply of the peer.
        jingyanlunmodel::instance().initJingyanlunProtocol();
        backToTheHud();
    }
    void TearDown() override {
        GameModel::instance().fini();
        HudNoticeStore::instance().reset();
        SettingModel::instance().reset();
        StateTest::TearDown();
    }

    static std::shared_ptr<PlayerAvatar> hero() { return EntityManager::instance().get_player_avatar(); }
    static std::shared_ptr<MainPanel> hud() { return MainPanel::find(); }

    // A new hero: level 1, no feature open. A grown one: every feature open.
    void heroAt(bool grown) {
        auto h = hero();
        ASSERT_NE(h, nullptr);
        h->setLevel(grown ? 150 : 1);
        h->openWords().setSystemOpenL(grown ? 0xffffffffLL : 0);
        h->openWords().setSystemOpenH(grown ? 0xffffffffLL : 0);
        // What the entry into the world sets up for the HUD's corner.
        ShenJieFengHuoModel::instance().Init();
        MainPanel::updateMapLayout();
        step(8, 0.1f);
        // The reveals of the advancement lines just opened, each taken away by its button.
        for (int guard = 0; guard < 16 && !SystemOpenDialog::openReveals().empty(); ++guard) {
            const auto top = SystemOpenDialog::openReveals().back();
            ASSERT_TRUE(top->isShown() && top->button());
            engine::tapAt(engine::tapPoint(*top->button()));
            step(2, 0.1f);
        }
        ASSERT_TRUE(SystemOpenDialog::openReveals().empty());
        backToTheHud();
    }

    // Only the HUD left on the screen, with nothing to return to. The
    // loopback peer answers no heartbeat, so the network warning that comes
    // up after a while is put away too.
    void backToTheHud() {
        Popup::destroyAll();
        auto& ui = UIManager::instance();
        ui.setMenuRegName();
        for (const auto& name : ui.getCurAllActiveWinNameByOrder()) {
            if (name != MainPanel::kWindowName) ui.hide_window(name);
        }
        MainPanel::open();
        step(4, 0.1f);
        CenterNotice::clearAll();
        Toast::clearAll();
    }

    // The tap, and then what the server answers to the requests it sent.
    Answer tapOn(const engine::WidgetPtr& widget) {
        Answer out;
        if (!widget) return out;
        auto& ui = UIManager::instance();
        const auto before = ui.getCurAllActiveWinNameByOrder();
        const std::size_t notices = CenterNotice::shown().size();
        const std::size_t toasts = Toast::shown().size();
        const std::size_t popups = Popup::openPopups().size();
        capture->clearSent();
        const auto takers = engine::tapAt(engine::tapPoint(*widget));
        serverAnswers();
        if (!takers.empty() && takers.front()) {
            out.taker = takers.front()->getName();
            for (auto* p = takers.front()->getParent(); p; p = p->getParent()) out.where = p->getName() + "/" + out.where;
        }
        step(4, 0.1f);
        for (const auto& name : ui.getCurAllActiveWinNameByOrder()) {
            if (std::find(before.begin(), before.end(), name) == before.end()) out.opened.push_back(name);
        }
        const auto& centre = CenterNotice::shown();
        out.notices.assign(centre.begin() + static_cast<std::ptrdiff_t>(std::min(notices, centre.size())), centre.end());
        const auto open = Popup::openPopups();
        for (std::size_t i = popups; i < open.size(); ++i) out.popups.push_back(open[i]->content());
        const auto& toast = Toast::shown();
        out.notices.insert(out.notices.end(), toast.begin() + static_cast<std::ptrdiff_t>(std::min(toasts, toast.size())),
                           toast.end());
        return out;
    }

    // The answers of a server to the requests a tap sends that open a
    // window only with their reply: the experience wheel's data (a wheel at
    // level 1, nothing gathered).
    void serverAnswers() {
        if (capture->sentOf(jingyanlunmodel::kSys, 1).empty()) return;
        capture->peer.send(jingyanlunmodel::kSys, 1, testsupport::Body().u16(1).i32(0).u16(0).u8(0).bytes());
        settle();
    }

    // True when the window opened is an empty stand-in (of the stand-in's
    // layout), which reads that the system is not open.
    static bool standInSaysClosed(std::string_view name) {
        auto win = UIManager::instance().find_window(name);
        if (!win) return false;
        auto text = win->seekWidgetByName<engine::Text>("Text_content");
        return text && text->getString() == StandInWin::kText;
    }
};

// The first row, all eight shown, with what each opens; the xianqipu and
// the demon hunt lie outside the client and say so.
TEST_F(EveryButton, TheFirstRowAndTheDemonHuntOpenTheirWindowsOrSayWhyNot) {
    struct Case {
        const char* widget;
        const char* forNew;    // a window, or the notice, for the new hero
        const char* forGrown;  // the same for the grown hero
    };
    const Case cases[] = {
        {"btnBeiBao", "bagWin", "bagWin"},
        {"btnHuoDong", "未达到开启等级", "activityHallWin"},
        {"btnFuLi", "fuliWin", "fuliWin"},
        {"btnShangCheng", "mallWin", "mallWin"},
        {"btnShenJieFengHuo", "ShenJieFengHuoWin", "ShenJieFengHuoWin"},
        {"btnXianQiPu", StandInWin::kText, StandInWin::kText},
        {"btnKfBoss", "kfBossHallWin", "kfBossHallWin"},
        {"btnHunBao", "HunDunMiBaoWin", "HunDunMiBaoWin"},
        // The new-player layout of a level-1 hero takes the demon hunt away.
        {"killbossBtn", nullptr, "yaoshoulieshawin"},
    };
    for (const bool grown : {false, true}) {
        ASSERT_NO_FATAL_FAILURE(heroAt(grown));
        for (int index = 1; index <= MainPanel::kFirstRowSize; ++index) MainPanel::updateRightMenuPanel(index);
        hud()->GetXianqipuBtn()->setVisible(true);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.widget) + (grown ? ", grown hero" : ", new hero"));
            auto button = hud()->seekWidgetByName(c.widget);
            ASSERT_NE(button, nullptr);
            if (!grown && c.forNew == nullptr) {
                EXPECT_FALSE(button->isVisible()) << "hidden from the new hero";
                continue;
            }
            // A crowded first row shows a page at a time.
            ASSERT_NO_FATAL_FAILURE(testsupport::turnFirstRowTo(*hud(), *button));
            const Answer a = tapOn(button);
            EXPECT_EQ(a.taker, c.widget) << "nothing lies over the button";
            const std::string expected = grown ? c.forGrown : c.forNew;
            if (expected == StandInWin::kText) {
                // The stand-in window when one is registered, else its notice.
                EXPECT_TRUE(a.says(expected) || (a.opened.size() == 1 && standInSaysClosed(a.opened.front())))
                    << a.told();
            } else if (expected.find("开启") != std::string::npos) {
                EXPECT_TRUE(a.says(expected)) << a.told();
                EXPECT_TRUE(a.opened.empty()) << a.told();
            } else if (expected == "yaoshoulieshawin") {
                ASSERT_TRUE(a.opens(expected)) << a.told();
                EXPECT_TRUE(standInSaysClosed(expected)) << "the hunt's stand-in reads that it is not open";
            } else {
                EXPECT_TRUE(a.opens(expected)) << a.told();
            }
            backToTheHud();
        }
    }
}

// The three PK-mode buttons beside the clock, the head portrait and the map
// corner, on the HUD as the scene leaves it for a new hero.
TEST_F(EveryButton, ThePkButtonsTheHeadAndTheMapOpenTheirWindows) {
    struct Case {
        const char* widget;
        const char* window;
    };
    const Case cases[] = {
        {"Button_p1", "pkModeWin"}, {"Button_p3", "pkModeWin"}, {"Button_p4", "pkModeWin"},
        {"userHead", MenuItemWin::kWindowName}, {"btnMapName", "mapWin"},
    };
    ASSERT_NO_FATAL_FAILURE(heroAt(false));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widget);
        const Answer a = tapOn(hud()->seekWidgetByName(c.widget));
        EXPECT_TRUE(a.opens(c.window)) << a.told();
        backToTheHud();
    }
}

// Every entry of the system menu, the menu opened from the head portrait:
// an open entry opens its window (or says its system is not open yet), a
// locked one gives its open condition and keeps the menu; the round
// entries show their lock while locked.
TEST_F(EveryButton, EveryMenuEntryOpensItsWindowOrTellsItsCondition) {
    for (const bool grown : {false, true}) {
        ASSERT_NO_FATAL_FAILURE(heroAt(grown));
        std::vector<std::string> names;
        {
            ASSERT_TRUE(tapOn(hud()->seekWidgetByName("userHead")).opens(MenuItemWin::kWindowName));
            auto menu = std::dynamic_pointer_cast<MenuItemWin>(UIManager::instance().find_window(MenuItemWin::kWindowName));
            ASSERT_NE(menu, nullptr);
            for (int panel = 0; panel < 4; ++panel) {
                for (const auto& btn : menu->panelEntries(panel)) {
                    names.push_back(btn->getName());
                    if (panel >= 2) {
                        auto lock = btn->getChildByName("lockImage");
                        ASSERT_NE(lock, nullptr) << btn->getName();
                        EXPECT_EQ(lock->isVisible(), !btn->isBright()) << btn->getName() << " shows its lock";
                    }
                }
            }
            names.push_back("lingbaoBtn");
            auto lingbao = menu->seekWidgetByName<engine::Button>("lingbaoBtn");
            EXPECT_EQ(lingbao->getChildByName("lockImage")->isVisible(), !grown);
            backToTheHud();
        }
        for (const auto& name : names) {
            SCOPED_TRACE(name + (grown ? ", grown hero" : ", new hero"));
            const Answer head = tapOn(hud()->seekWidgetByName("userHead"));
            ASSERT_TRUE(head.opens(MenuItemWin::kWindowName)) << head.told();
            step(30, 0.1f);  // the entries fly in
            auto menu = UIManager::instance().find_window(MenuItemWin::kWindowName);
            ASSERT_NE(menu, nullptr);
            auto btn = menu->seekWidgetByName(name);
            ASSERT_NE(btn, nullptr);
            const Answer a = tapOn(btn);
            EXPECT_EQ(a.taker, name) << "nothing lies over the entry";
            std::vector<std::string> windows;
            for (const auto& w : a.opened) {
                if (w != MainPanel::kWindowName) windows.push_back(w);
            }
            EXPECT_TRUE(!windows.empty() || !a.notices.empty()) << "the tap did nothing; " << a.told();
            for (const auto& w : windows) {
                EXPECT_FALSE(StandInWin::isStandIn(w)) << w << ": the menu answers a stand-in with its notice";
            }
            if (windows.empty()) {
                EXPECT_NE(UIManager::instance().find_window(MenuItemWin::kWindowName), nullptr) << "the menu stays up";
            }
            if (!grown && name != "roleBtn" && name != "bagBtn" && name != "settingBtn" && name != "skillBtn") {
                // Locked: its open condition, nothing opened.
                EXPECT_TRUE(windows.empty()) << a.told();
                ASSERT_EQ(a.notices.size(), 1u) << a.told();
                EXPECT_TRUE(a.notices[0] == MenuItemWin::kLockedTreasureNotice ||
                            a.notices[0].ends_with("级开启"))
                    << a.notices[0];
            }
            backToTheHud();
        }
    }
}

}  // namespace
