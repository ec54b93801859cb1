// The system menu "menuItemWin": its entries' gates, lock looks and notices,
// what an open entry opens and records, the close controls and closeSelf,
// and the entry animation.
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/StandInWin.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/RichText.h"
#include "gamecore/state/SceneState.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/main/config/sysopenConf.h"
#include "gamecore/systems/main/view/HudTaskPanel.h"
#include "gamecore/systems/jingyanlun/model/jingyanlunmodel.h"
#include "gamecore/struct/SystemIDS.h"
#include "native/system/SystemHelpers.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "tests/support/GuideWaiting.h"
#include "tests/support/RichTextWords.h"
#include "tests/sysmenu/SysMenuTest.h"

namespace {

using sysmenutest::SysMenuTest;

constexpr std::uint32_t bit(int id) {
    return 1u << (id < 32 ? id : id - 32);
}

const char* const kLeft[] = {"roleBtn", "skillBtn", "xiuweiBtn", "titleBtn", "suitBtn", "tujianBtn"};
const char* const kRight[] = {"jinjieBtn", "fabaoBtn", "duanzaoBtn", "expBtn", "guildBtn", "bagBtn"};
const char* const kBottom[] = {"rankBtn", "tradeBtn", "teamBtn", "taskBtn", "friendBtn", "settingBtn"};
const char* const kTop[] = {"baguaBtn", "bring_up_btn", "godEquipBtn", "shengqiBtn", "jianqiaoBtn", "godSpellBtn"};

using Menu = SysMenuTest;

// The rows of the HUD's quest list, top to bottom: each row's widget and
// the runs its rich text reads (the widget held, so that a later row
// cannot take a dropped one's place).
std::vector<std::pair<engine::NodePtr, std::string>> questRows(MainPanel& hud) {
    std::vector<std::pair<engine::NodePtr, std::string>> rows;
    // The rows lie in the scrolling list's content.
    auto list = std::dynamic_pointer_cast<engine::ScrollView>(hud.seekWidgetByName("taskMiniWin"));
    EXPECT_NE(list, nullptr);
    if (!list) return rows;
    for (const auto& child : list->getChildren()) {
        for (const auto& part : child->getChildren()) {
            auto* text = dynamic_cast<engine::RichText*>(part.get());
            if (!text) continue;
            rows.emplace_back(child, testsupport::richTextWords(*text));
        }
    }
    return rows;
}

TEST_F(Menu, ALevelOneHeroSeesSideEntriesLockedAndTheRowsDimmed) {
    hero(1);
    auto win = openMenu();
    ASSERT_NE(win, nullptr);
    // The role, bag and setting entries have no gate; the skills open at level 1.
    const std::set<std::string> alwaysOpen = {"roleBtn", "skillBtn", "bagBtn", "settingBtn"};
    for (int panel : {0, 1}) {
        const auto& list = win->panelEntries(panel);
        ASSERT_EQ(list.size(), 6u);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto& btn = list[i];
            SCOPED_TRACE(btn->getName());
            EXPECT_EQ(btn->getName(), panel == 0 ? kLeft[i] : kRight[i]) << "table order";
            const bool open = alwaysOpen.count(btn->getName()) > 0;
            auto lock = btn->getChildByName("lockImage");
            auto caption = btn->getChildByName<engine::Text>("sysName");
            ASSERT_TRUE(lock && caption);
            EXPECT_EQ(lock->isVisible(), !open);
            EXPECT_EQ(btn->isBright(), open);
            EXPECT_TRUE(btn->isEnabled()) << "a locked entry still takes the click";
            EXPECT_EQ(caption->getTextColor(),
                      open ? engine::Color4B(225, 233, 222, 255) : engine::Color4B(228, 229, 226, 255));
            EXPECT_EQ(caption->getOutlineColor(),
                      open ? engine::Color4B(40, 84, 77, 255) : engine::Color4B(60, 65, 63, 255));
        }
    }
    for (int panel : {2, 3}) {
        const auto& list = win->panelEntries(panel);
        ASSERT_EQ(list.size(), 6u);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto& btn = list[i];
            SCOPED_TRACE(btn->getName());
            EXPECT_EQ(btn->getName(), panel == 2 ? kBottom[i] : kTop[i]);
            EXPECT_EQ(btn->isBright(), alwaysOpen.count(btn->getName()) > 0);
        }
    }
    EXPECT_FALSE(win->seekWidgetByName<engine::Button>("lingbaoBtn")->isBright());
}

TEST_F(Menu, ALockedEntryShowsItsOpenConditionAndOpensNothing) {
    hero(1);
    struct Case {
        const char* widget;
        const char* notice;
    };
    for (const Case c :
         {Case{"xiuweiBtn", "35级开启"}, Case{"jinjieBtn", "15级开启"}, Case{"guildBtn", "45级开启"},
          Case{"fabaoBtn", "获得法宝开启"}, Case{"baguaBtn", "115级开启"}, Case{"godSpellBtn", "142级开启"}}) {
        SCOPED_TRACE(c.widget);
        CenterNotice::clearAll();
        openMenu();
        tapEntry(c.widget);
        EXPECT_EQ(lastNotice(), c.notice);
        EXPECT_NE(menu(), nullptr) << "the menu stays up";
        EXPECT_FALSE(recorded().has_value());
    }
    // The advancement entry's locked click is one the guide can press.
    EXPECT_TRUE(static_cast<bool>(menu()->entry("jinjieBtn")->instructionCB()));
    EXPECT_FALSE(static_cast<bool>(menu()->entry("xiuweiBtn")->instructionCB())) << "a plain click";
}

TEST_F(Menu, AFeatureWithAServerOpenDayNamesTheDayFirst) {
    std::ifstream in("res/data/config/main/sysopenConf.json");
    auto table = nlohmann::json::parse(in);
    table["225"]["OpenServerDay"] = 3;
    table["6"]["OpenServerDay"] = 0;
    useTestTables("res/data/config/main/sysopenConf.json", table.dump());
    sysopenConf::reload();
    hero(1);
    openMenu();
    tapEntry("baguaBtn");
    EXPECT_EQ(lastNotice(), "开服第3天后,115级开启");
    tapEntry("jinjieBtn");
    EXPECT_EQ(lastNotice(), "15级开启") << "a day of 0 gives the level form";
}

// Every gate of the menu's entries has a row in the shipped feature table, so
// each locked tap names its level and nothing is logged as missing.
TEST_F(Menu, EveryGateOfTheMenuHasAFeatureRow) {
    native::ScopedLogCapture log;
    sysopenConf::reload();
    for (const int gate : {186, 13, 203, 233, 27, 6, 28, 16, 1, 17, 19, 33, 26, 18, 225, 46, 49, 50, 51, 234, 53}) {
        SCOPED_TRACE(gate);
        EXPECT_TRUE(sysopenConf::OpenLevel(gate).has_value());
    }
    EXPECT_EQ(log.text().find("no row for feature"), std::string::npos) << log.text();
    EXPECT_EQ(sysopenConf::OpenLevel(SystemIDS::siSkill), 1) << "a new player sees his skills";
}

// An open entry whose feature has only its empty stand-in answers with the
// closed-feature notice and leaves the player in the menu, never on a screen
// without the HUD.
TEST_F(Menu, AnEntryWhoseWindowIsNotBuiltShowsTheNoticeAndKeepsTheMenu) {
    hero(60, bit(SystemIDS::siMount));
    // The advancement window stands in empty here, whatever class the table gives it.
    UIManager::instance().registerWindow<StandInWin>("upStepWin", StandInWin::kLayoutPath);
    openMenu();
    tapEntry("jinjieBtn");
    EXPECT_EQ(lastNotice(), MenuItemWin::kNotBuiltNotice);
    EXPECT_FALSE(isOpen("upStepWin"));
    EXPECT_NE(menu(), nullptr) << "the menu stays up";
    EXPECT_FALSE(recorded().has_value());
}

TEST_F(Menu, TheTreasureEntryOpensOnlyOnState1) {
    hero(1);
    for (const std::optional<int> state : {std::optional<int>(), std::optional<int>(0), std::optional<int>(2)}) {
        FabaoModel::instance().setOpenState(state);
        auto win = openMenu();
        EXPECT_TRUE(win->entry("fabaoBtn")->getChildByName("lockImage")->isVisible());
        tapEntry("fabaoBtn");
        EXPECT_EQ(lastNotice(), "获得法宝开启");
        UIManager::instance().hide_window(MenuItemWin::kWindowName);
    }
    FabaoModel::instance().setOpenState(1);
    auto win = openMenu();
    EXPECT_FALSE(win->entry("fabaoBtn")->getChildByName("lockImage")->isVisible());
    testsupport::GuideWaiting guide({instruct_index::FaBao});
    ASSERT_TRUE(guide.start());
    tapEntry("fabaoBtn");
    EXPECT_TRUE(isOpen("fabaoWin"));
    EXPECT_EQ(recorded(), "fabaoWin");
    EXPECT_EQ(menu(), nullptr) << "the menu hides behind the opened window";
    EXPECT_TRUE(guide.answered()) << "the treasure guide hears the tap";
}

TEST_F(Menu, TheSectEntryFollowsMembershipCampAndJob) {
    useShippedLayouts("res/ui/guild");  // the camp choice opens as itself
    auto h = hero(50, bit(SystemIDS::siGuildSys));
    auto& guild = GuildModel::instance();
    struct Case {
        std::int32_t sect;
        int camp;
        int job;
        const char* opens;
        bool menuStays;
    };
    for (const Case c : {Case{0, 0, 5, "guildListWin", false}, Case{77, 0, 5, "guildSwitchCampWin", true},
                         Case{77, 0, 4, "guildSwitchCampWin", true}, Case{77, 0, 3, "guildWin", false},
                         Case{77, 2, 5, "guildWin", false}}) {
        SCOPED_TRACE(testing::Message() << "sect " << c.sect << " camp " << c.camp << " job " << c.job);
        UIManager::instance().closeAllWindowEx(MainPanel::kWindowName);
        UIManager::instance().setMenuRegName();
        guild.setState(c.sect);
        MemberStruct me;
        me.memberId = h->getID();
        me.job = c.job;
        guild.setMemberListData({me});
        h->setGuildCamp(c.camp);
        openMenu();
        tapEntry("guildBtn");
        EXPECT_TRUE(isOpen(c.opens));
        EXPECT_EQ(menu() != nullptr, c.menuStays);
        if (c.menuStays) {
            EXPECT_FALSE(recorded().has_value()) << "nothing recorded for the camp choice";
        } else {
            EXPECT_EQ(recorded(), c.opens);
        }
    }
}

TEST_F(Menu, TheTeamEntryDoesNothingWhileATeamDungeonRuns) {
    hero(60, 0, bit(SystemIDS::siTeamFuben));
    TeamModel::instance().setHasTeamFb(true);
    openMenu();
    tapEntry("teamBtn");
    EXPECT_FALSE(isOpen("teamWin"));
    EXPECT_NE(menu(), nullptr);
    EXPECT_EQ(lastNotice(), "") << "an open feature shows no notice";
    TeamModel::instance().setHasTeamFb(false);
    tapEntry("teamBtn");
    EXPECT_TRUE(isOpen("teamWin"));
    EXPECT_EQ(recorded(), "teamWin");
}

TEST_F(Menu, EntriesThatOpenTheirWindowThemselvesAreRecordedWithoutASecondOpen) {
    hero(60, bit(SystemIDS::siFriend) | bit(SystemIDS::siRankSys));
    openMenu();
    tapEntry("friendBtn");
    EXPECT_TRUE(isOpen("friendwin"));
    EXPECT_TRUE(FriendModel::instance().getState()) << "the friend data is asked for";
    EXPECT_EQ(recorded(), "friendwin");
    UIManager::instance().hide_window("friendwin");
    ASSERT_NE(menu(), nullptr) << "closing the recorded window brings the menu back";
    tapEntry("bagBtn");
    EXPECT_TRUE(isOpen("bagWin"));
    EXPECT_EQ(recorded(), "bagWin");
    UIManager::instance().hide_window("bagWin");
    tapEntry("rankBtn");
    EXPECT_TRUE(isOpen("rankWin"));
    EXPECT_EQ(recorded(), "rankWin");
}

TEST_F(Menu, TheStrengthenEntryRecordsOnlyWhenItsPageOpened) {
    hero(60, bit(SystemIDS::isQiangHua));
    openMenu();
    tapEntry("duanzaoBtn");
    EXPECT_EQ(lastNotice(), "请先穿上装备");
    EXPECT_FALSE(isOpen("equipBaseWin"));
    EXPECT_NE(menu(), nullptr) << "a declined strengthen leaves the menu up";
    EquipModel::instance().getEquiInfo().push_back(std::make_shared<UserItem>());
    tapEntry("duanzaoBtn");
    EXPECT_TRUE(isOpen("equipBaseWin"));
    EXPECT_EQ(recorded(), "equipBaseWin");
}

// The windows the menu's entries open draw their frame opaque: the village,
// its names and the HUD do not show through the body behind the controls.
TEST_F(Menu, TheEntriesWindowsDrawAnOpaqueFrame) {
    for (const char* folder : {"res/ui/godequip", "res/ui/equip"}) useShippedLayouts(folder);
    hero(200, 0xffffffffu, 0xffffffffu);
    // The forge opens on a worn piece.
    auto sword = std::make_shared<UserItem>();
    sword->itemId = dragonsoultest::kWeapon;
    sword->series = 77001;
    EquipModel::instance().getEquiInfo().push_back(sword);
    struct Case {
        const char* entry;
        const char* window;
        const char* frame;
    };
    for (const Case c : {Case{"skillBtn", "skillWin", "Image_frame"}, Case{"godEquipBtn", "GodEquipHallWin", "Image_bg"},
                         Case{"duanzaoBtn", "equipBaseWin", "Image_bg"}}) {
        SCOPED_TRACE(c.entry);
        openMenu();
        tapEntry(c.entry);
        run(0.1f);
        auto win = UIManager::instance().find_window(c.window);
        ASSERT_TRUE(win) << c.window;
        auto frame = win->seekWidgetByName<engine::Layout>(c.frame);
        ASSERT_TRUE(frame && frame->isVisible());
        ASSERT_EQ(frame->getBackGroundColorType(), engine::Layout::BackGroundColorType::Solid);
        EXPECT_EQ(frame->getBackGroundColorOpacity(), 255);
        const engine::Size size = frame->getContentSize();
        EXPECT_GT(size.width * size.height, 0.75f * 1136 * 640) << "the frame is the window's body";
        UIManager::instance().hide_window(c.window);
        if (menu()) UIManager::instance().hide_window(MenuItemWin::kWindowName);
    }
}

TEST_F(Menu, TheExperienceWheelIsRecordedWhenItsDataArrives) {
    UIManager::instance().registerWindow<BuiltWin>("jingyanlunWin", "common/standInWin", WINDOW_TYPE::NORMAL);
    hero(60, bit(SystemIDS::siXianlun));
    openMenu();
    tapEntry("expBtn");
    EXPECT_FALSE(recorded().has_value()) << "not before the reply";
    EXPECT_NE(menu(), nullptr);
    jingyanlunmodel::instance().receiveJingyanlunData(1, 0, 0, 0);
    EXPECT_EQ(recorded(), "jingyanlunWin");
    EXPECT_TRUE(isOpen("jingyanlunWin"));
    EXPECT_EQ(menu(), nullptr);
}

// A wheel not built yet answers the tap at once: no data request that
// might stay unanswered, the menu stays up.
TEST_F(Menu, AnExperienceWheelNotBuiltYetIsClosedAtOnce) {
    // The wheel's name held by the empty window, as before the wheel is built.
    UIManager::instance().registerWindow<StandInWin>("jingyanlunWin", StandInWin::kLayoutPath);
    hero(60, bit(SystemIDS::siXianlun));
    openMenu();
    tapEntry("expBtn");
    EXPECT_EQ(lastNotice(), MenuItemWin::kNotBuiltNotice);
    EXPECT_FALSE(recorded().has_value());
    EXPECT_NE(menu(), nullptr);
    jingyanlunmodel::instance().receiveJingyanlunData(1, 0, 0, 0);
    EXPECT_FALSE(recorded().has_value()) << "nothing was waiting for the data";
}

TEST_F(Menu, TheRoleEntryLeavesForTheHudAtOnce) {
    hero(1);
    UIManager::instance().setMenuRegName(std::string("bagWin"));
    openMenu();
    run(0.3f);
    EXPECT_FALSE(UIManager::instance().findVisibleView(MainPanel::kWindowName)) << "the HUD hid behind the menu";
    tapEntry("roleBtn");
    EXPECT_TRUE(isOpen("roleWin"));
    EXPECT_EQ(menu(), nullptr);
    EXPECT_FALSE(recorded().has_value()) << "closeSelf clears the record";
    EXPECT_TRUE(UIManager::instance().findVisibleView(MainPanel::kWindowName)) << "the HUD is back";
}

TEST_F(Menu, RegisterWinThenClosingItShowsTheMenuAgain) {
    hero(1);
    openMenu();
    auto opened = MenuItemWin::registerWin("settingWin");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(menu(), nullptr);
    UIManager::instance().hide_window("settingWin");
    EXPECT_NE(menu(), nullptr);
    // With isOpen the caller opens the window: nothing is opened here.
    EXPECT_EQ(MenuItemWin::registerWin("market_allwin", true), nullptr);
    EXPECT_FALSE(isOpen("market_allwin"));
    EXPECT_EQ(recorded(), "market_allwin");
    // A window that cannot be opened leaves the player in the menu, not on
    // an empty screen.
    UIManager::instance().registerWindow<StandInWin>("XiuLianWin", "main/noSuchLayout");
    EXPECT_EQ(MenuItemWin::registerWin("XiuLianWin"), nullptr);
    EXPECT_NE(menu(), nullptr);
    EXPECT_FALSE(recorded().has_value());
}

TEST_F(Menu, TheCloseButtonKeepsTheRecordAndCloseSelfClearsIt) {
    hero(1);
    for (const char* control : {"closeBtn", "closePanel", "Panel_1", "touch_1", "touch_2"}) {
        SCOPED_TRACE(control);
        UIManager::instance().setMenuRegName(std::string("settingWin"));
        auto hud = MainPanel::find();
        ASSERT_NE(hud, nullptr);
        // The quest list shows the accepted quests: the close redraws it whole.
        TaskModel::instance().setAcceptedTasks({TaskModel::makeItem(1, {1}), TaskModel::makeItem(5, {0})});
        const auto before = questRows(*hud);
        ASSERT_EQ(before.size(), 2u);
        auto win = openMenu();
        run(0.3f);
        auto widget = win->seekWidgetByName(control);
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(widget->hasClickEventListener());
        // The close button and the close area are guide-observable clicks.
        const bool guide = std::string_view(control) == "closeBtn" || std::string_view(control) == "closePanel";
        EXPECT_EQ(static_cast<bool>(widget->instructionCB()), guide);
        testsupport::GuideWaiting guides({instruct_index::FaBao, instruct_index::Ride_UpStep, instruct_index::SKILL_UP});
        ASSERT_TRUE(guides.start());
        if (guide) {
            widget->instructionCB()(widget.get());
        } else {
            tap(*widget);
        }
        EXPECT_EQ(menu(), nullptr);
        EXPECT_EQ(recorded(), "settingWin");
        EXPECT_TRUE(guides.answered()) << "the treasure, ride and skill guides hear the close, in order; heard "
                                       << guides.heard();
        EXPECT_TRUE(UIManager::instance().findVisibleView(MainPanel::kWindowName));
        const auto after = questRows(*hud);
        ASSERT_EQ(after.size(), before.size()) << "the quest list is redrawn";
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_NE(after[i].first.get(), before[i].first.get()) << "the quest list is redrawn: row " << i << " is a new one";
            EXPECT_EQ(after[i].second, before[i].second) << "and reads as before";
        }
        TaskModel::instance().fini();
    }
    openMenu();
    MenuItemWin::closeSelf();
    EXPECT_EQ(menu(), nullptr);
    EXPECT_FALSE(recorded().has_value());
    // Closing without a HUD still hides the menu.
    UIManager::instance().hide_window(MainPanel::kWindowName);
    UIManager::instance().registerWindow<StandInWin>(MainPanel::kWindowName, "main/noSuchLayout");
    UIManager::instance().showWindow(MenuItemWin::kWindowName);
    MenuItemWin::closeSelf();
    EXPECT_EQ(menu(), nullptr);
}

TEST_F(Menu, SideEntriesSlideBackOneAfterAnotherAndTheRowsMoveIn) {
    hero(1);
    auto win = openMenu();
    // Where the layout puts them.
    const float leftX = 95.0f;
    const float rightX = 95.0f;
    for (const auto& btn : win->panelEntries(0)) EXPECT_FLOAT_EQ(btn->getPositionX(), leftX - 190.0f);
    for (const auto& btn : win->panelEntries(1)) EXPECT_FLOAT_EQ(btn->getPositionX(), rightX + 190.0f);
    const float bottomY = win->seekWidgetByName("bottomPanel")->getPositionY();
    const float topY = win->seekWidgetByName("topPanel")->getPositionY();
    // The first tick comes after 0.1 s; its first move overshoots the place.
    run(0.2f);
    EXPECT_GT(win->panelEntries(0)[0]->getPositionX(), leftX);
    EXPECT_LT(win->panelEntries(1)[0]->getPositionX(), rightX);
    EXPECT_FLOAT_EQ(win->panelEntries(0)[5]->getPositionX(), leftX - 190.0f) << "the sixth has not started";
    run(1.0f);
    for (int panel : {0, 1}) {
        for (const auto& btn : win->panelEntries(panel)) {
            EXPECT_NEAR(btn->getPositionX(), panel == 0 ? leftX : rightX, 0.01f) << btn->getName();
        }
    }
    EXPECT_NEAR(win->seekWidgetByName("bottomPanel")->getPositionY(), bottomY + 50.0f, 0.01f);
    EXPECT_NEAR(win->seekWidgetByName("topPanel")->getPositionY(), topY - 50.0f, 0.01f);
    EXPECT_FALSE(win->entryAnimationRunning()) << "both timers stopped after their sixth tick";
}

}  // namespace

namespace {

// A question over a window: the back key answers it as its cancel button
// does, or closes a one-button box with a corner close button as that
// button does, and leaves the window under it; a question of one button and
// no close button stays until that button is pressed. Then the back key
// closes the window.
TEST_F(Menu, EscapeAnswersAnOpenQuestionBeforeItClosesTheWindowUnderIt) {
    hero(1);
    SceneState::instance().onKeyPressed(engine::KeyCode::M);
    tapEntry("bagBtn");
    ASSERT_TRUE(isOpen("bagWin"));
    struct Case {
        int buttons;
        bool corner;
        bool stays;
    };
    for (const Case c : {Case{2, false, false}, Case{1, true, false}, Case{1, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.buttons << " buttons, corner close " << c.corner);
        bool confirmed = false;
        bool cancelled = false;
        Popup::Args args;
        args.content = "是否出售该物品";
        args.btnNum = c.buttons;
        args.btnCaptions = {"确定", "取消"};
        args.txtTitle = "提示";
        args.showClose = c.corner;
        const auto box = Popup::open(args);
        box->setOkBtnClickedCallback([&] { confirmed = true; });
        box->setCancelBtnClickedCallback([&] { cancelled = true; });
        ASSERT_EQ(Popup::openPopups().size(), 1u);
        SceneState::instance().onKeyPressed(engine::KeyCode::Escape);
        EXPECT_TRUE(isOpen("bagWin")) << "the window under the question stays";
        EXPECT_FALSE(confirmed);
        EXPECT_EQ(cancelled, c.buttons == 2) << "only a cancel button's answer runs";
        EXPECT_EQ(Popup::openPopups().size(), c.stays ? 1u : 0u);
        Popup::destroyAll();
    }
    // A box still listed open but no longer on the running scene (left by a
    // scene that was replaced) is not before the player: the key passes it.
    Popup::Args left;
    left.content = "是否出售该物品";
    left.btnNum = 2;
    bool leftCancelled = false;
    const auto stale = Popup::open(left);
    stale->setCancelBtnClickedCallback([&] { leftCancelled = true; });
    stale->view()->removeFromParent();
    SceneState::instance().onKeyPressed(engine::KeyCode::Escape);
    EXPECT_FALSE(isOpen("bagWin"));
    EXPECT_FALSE(leftCancelled);
    Popup::destroyAll();
}

TEST_F(Menu, TheDesktopKeyMOpensTheMenuAndEscapeClosesTheTopWindow) {
    hero(1);
    SceneState::instance().onKeyPressed(engine::KeyCode::M);
    ASSERT_NE(menu(), nullptr);
    run(0.3f);
    EXPECT_FALSE(UIManager::instance().findVisibleView(MainPanel::kWindowName)) << "the HUD faded out and hid";
    tap(*menu()->seekWidgetByName("touch_1"));
    EXPECT_EQ(menu(), nullptr);
    EXPECT_TRUE(UIManager::instance().findVisibleView(MainPanel::kWindowName));
    // Escape closes the topmost window: an entry's window brings the menu
    // back, the menu brings the HUD back.
    SceneState::instance().onKeyPressed(engine::KeyCode::M);
    tapEntry("bagBtn");
    ASSERT_TRUE(isOpen("bagWin"));
    SceneState::instance().onKeyPressed(engine::KeyCode::Escape);
    EXPECT_FALSE(isOpen("bagWin"));
    ASSERT_NE(menu(), nullptr);
    SceneState::instance().onKeyPressed(engine::KeyCode::Escape);
    EXPECT_EQ(menu(), nullptr);
    EXPECT_TRUE(UIManager::instance().findVisibleView(MainPanel::kWindowName));
    SceneState::instance().onKeyPressed(engine::KeyCode::Escape);
    EXPECT_TRUE(isOpen(MainPanel::kWindowName)) << "the HUD stays";
    // In a dungeon the battle info, with the dungeon's exit, stays too.
    ASSERT_NE(UIManager::instance().showWindow(winnames::battleInfoNode), nullptr);
    SceneState::instance().onKeyPressed(engine::KeyCode::Escape);
    EXPECT_TRUE(isOpen(winnames::battleInfoNode)) << "the dungeon's exit stays";
    UIManager::instance().hide_window(winnames::battleInfoNode, true);
    // Without the HUD there is no head portrait to tap.
    UIManager::instance().hide_window(MainPanel::kWindowName);
    SceneState::instance().onKeyPressed(engine::KeyCode::M);
    EXPECT_EQ(menu(), nullptr);
}

}  // namespace
