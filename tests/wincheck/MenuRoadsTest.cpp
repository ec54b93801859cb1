// Windows of the system menu played as a player plays them, against the
// development world: the menu opened with its key, an entry tapped, then the
// window's own tabs and buttons tapped through the hit test, and what the
// screen shows read back.
// - The children window: a child adopted from the rearing page reads its
//   blessing against its first grade; the curse seal's blessing label reads
//   on what lies behind it.
// - The artifact window names the kind of stone each of its eight holes
//   takes.
// - The question-mark buttons: each opens the help window above its own
//   window, with the help of its own feature.
// - A sect founded from the list the menu opened.
// - The soul blade's window covers the HUD.
// - The marriage window's pages, from the partner chosen to the ring, each
//   judged as it shows; the ring transformations' skills are their own.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ReadableColour.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bringup/model/BringUpModel.h"
#include "gamecore/systems/bringup/view/BringUpWin.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/common/link/HyperLink.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/fuben/view/FubenWin.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/MenuItemWin.h"
#include "gamecore/systems/marry/model/MarryModel.h"
#include "gamecore/systems/rule/config/RuleConfig.h"
#include "gamecore/systems/rule/view/RuleWin.h"
#include "tests/support/ScreenBox.h"
#include "tests/wincheck/PlayerRoads.h"
#include "tests/wincheck/WindowSweep.h"

namespace {

class MenuRoads : public wincheck::PlayerRoads {
protected:
    void expectTheHelpOnTop(RuleConfig::Kind kind, int key);
    // The shown icons of that name in the window (a cultivation title's
    // picture carries the title's name, a currency's stands beside its
    // price): drawn at least 20 px high, to be read.
    static void collectShown(const engine::Node& node, const std::string& name, std::vector<engine::Widget*>& out) {
        for (const auto& child : node.getChildren()) {
            auto* widget = dynamic_cast<engine::Widget*>(child.get());
            if (widget && widget->getName() == name && wincheck::shownOnScreen(*widget)) out.push_back(widget);
            collectShown(*child, name, out);
        }
    }
    static void expectReadableTitleIcons(const char* window, const std::string& name) {
        auto open = UIManager::instance().find_window(window);
        ASSERT_TRUE(open && open->view) << window;
        std::vector<engine::Widget*> icons;
        collectShown(*open->view, name, icons);
        ASSERT_FALSE(icons.empty()) << "the rows of " << window << " show their title icons";
        for (auto* icon : icons) {
            EXPECT_GE(testsupport::screenBox(*icon).size.height, 20.0f) << window << " " << name;
        }
    }
};

TEST_F(MenuRoads, AChildAdoptedFromTheRearingPageReadsItsBlessingAgainstItsFirstGrade) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("childroad1"));
    ASSERT_NO_FATAL_FAILURE(grow(130, {}));
    ASSERT_NO_FATAL_FAILURE(throughTheMenu("bring_up_btn", BringUpWin::kWindowName));
    // No partner yet: the adoption is paid for, after the question.
    ASSERT_NO_FATAL_FAILURE(tapShown(BringUpWin::kWindowName, "btn_get_son"));
    const auto boxes = Popup::openPopups();
    ASSERT_FALSE(boxes.empty()) << "the paid adoption's question";
    auto ok = engine::seekWidgetByName<engine::Widget>(boxes.back()->view().get(), "Button_confirm");
    ASSERT_NE(ok, nullptr);
    tap(*ok);
    ASSERT_TRUE(runUntil([] { return BringUpModel::instance().getAdoptFlag().value_or(0) == 1; })) << "a son";
    settle();
    EXPECT_EQ(textOf(BringUpWin::kWindowName, "curBlessNum"), "0");
    EXPECT_EQ(textOf(BringUpWin::kWindowName, "needBlessNum"), "30") << "the first grade's blessing";

    // The curse seal's label says whether its blessing is kept, in the dark
    // text colour or in red: it reads on the plate it stands on.
    ASSERT_NO_FATAL_FAILURE(tapShown(BringUpWin::kWindowName, "btn_zhouyin"));
    auto label = std::dynamic_pointer_cast<engine::Text>(shownIn(BringUpWin::kWindowName, "blessEmptyLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "(本阶祝福值不清空)");
    auto plate = std::dynamic_pointer_cast<engine::Layout>(shownIn(BringUpWin::kWindowName, "blessEmptyPlate"));
    ASSERT_NE(plate, nullptr) << "the label has a plate";
    const engine::Rect labelBox = testsupport::screenBox(*label);
    EXPECT_TRUE(testsupport::inside(labelBox, testsupport::screenBox(*plate)));
    const auto ink = label->getTextColor();
    EXPECT_GE(readable::contrast({ink.r, ink.g, ink.b}, plate->getBackGroundColor()), 4.5);
}

TEST_F(MenuRoads, EachHoleOfTheArtifactWindowNamesTheStoneItTakes) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("holes1"));
    ASSERT_NO_FATAL_FAILURE(grow(120, {}));
    ASSERT_NO_FATAL_FAILURE(throughTheMenu("titleBtn", winnames::AncientWin));
    // The first artifact is active at this level: its holes show.
    std::set<std::string> captions;
    for (int n = 1; n <= 8; ++n) {
        const std::string hole = "s_" + std::to_string(n);
        auto root = shownIn(winnames::AncientWin, hole.c_str());
        ASSERT_NE(root, nullptr) << hole;
        auto caption = std::dynamic_pointer_cast<engine::ImageView>(shownUnder(*root, "holeName"));
        ASSERT_NE(caption, nullptr) << hole;
        std::ifstream file("res/" + caption->getRenderFile(), std::ios::binary);
        ASSERT_TRUE(file) << caption->getRenderFile();
        captions.insert(std::string(std::istreambuf_iterator<char>(file), {}));
    }
    EXPECT_EQ(captions.size(), 8u) << "eight holes, eight kinds of stone, eight different captions";
}

// The soul blade's window, opened from the role window, hides the HUD over
// the whole screen: its backdrop left strips of the HUD's top row and of the
// map showing above and below it.
TEST_F(MenuRoads, TheSoulBladeWindowCoversTheWholeScreen) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("hunren1"));
    ASSERT_NO_FATAL_FAILURE(grow(120, {}));
    ASSERT_NO_FATAL_FAILURE(throughTheMenu("roleBtn", winnames::roleWin));
    ASSERT_NO_FATAL_FAILURE(tapShown(winnames::roleWin, "btn_hunren"));
    ASSERT_TRUE(runUntil([] { return isOpen(winnames::HunRenLingDunWin); }));
    settle();
    auto back = std::dynamic_pointer_cast<engine::Layout>(shownIn(winnames::HunRenLingDunWin, "Panel_back"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getBackGroundColorOpacity(), 255);
    const engine::Rect box = testsupport::screenBox(*back);
    EXPECT_TRUE(testsupport::inside(engine::Rect(0, 0, screen.width, screen.height), box))
        << "backdrop " << box.getMinX() << "," << box.getMinY() << " " << box.size.width << "x" << box.size.height;
}

using Kind = RuleConfig::Kind;

// A control of a window tapped on the road.
struct Step {
    const char* window;
    const char* control;
    // In a list of rows alike: the control of the row that shows this text.
    const char* row = nullptr;
};

// Whether the help shows above every other window, with the titles of
// that help; then its close button closes it.
void MenuRoads::expectTheHelpOnTop(Kind kind, int key) {
    auto& ui = UIManager::instance();
    const auto order = ui.getCurAllActiveWinNameByOrder();  // bottom first
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.back(), RuleWin::kWindowName) << "the help shows above the window";
    auto help = std::dynamic_pointer_cast<RuleWin>(ui.find_window(RuleWin::kWindowName));
    ASSERT_NE(help, nullptr);
    std::vector<std::string> titles;
    for (const auto& item : help->list()->getItems()) {
        auto title = engine::seekWidgetByName<engine::Text>(item.get(), "Text_tile");
        ASSERT_NE(title, nullptr);
        titles.push_back(title->getString());
    }
    const auto& rules = RuleConfig::rules(kind, key);
    EXPECT_FALSE(rules.titles.empty());
    EXPECT_EQ(titles, rules.titles) << "the help of the window's own feature";
    ASSERT_NO_FATAL_FAILURE(tapShown(RuleWin::kWindowName, "Button_close"));
    EXPECT_FALSE(isOpen(RuleWin::kWindowName));
}

struct HelpRoad {
    const char* entry;         // the system menu's entry; none for a road from the HUD
    const char* window;        // the window it opens
    std::vector<Step> steps;   // the controls tapped on the way, the last one the question mark
    Kind kind;
    int key;
};

// Each question mark opens the help above its window, with its feature's help.
TEST_F(MenuRoads, EachQuestionMarkOpensItsOwnHelpAboveItsWindow) {
    const std::vector<HelpRoad> roads = {
        {"bring_up_btn", winnames::BringUpWin, {{winnames::BringUpWin, "btn_shilian"}, {winnames::BringUpWin, "Button_rule"}},
         Kind::System, SystemIDS::siBringUp},
        {"titleBtn", winnames::AncientWin, {{winnames::AncientWin, "detailBtn"}}, Kind::System, SystemIDS::siAncient},
        // Without a sect the menu's entry opens the list, whose button opens the founding window.
        {"guildBtn", winnames::guildListWin, {{winnames::guildListWin, "createBtn"}, {winnames::guildCreateWin, "helpBtn"}},
         Kind::System, 200},
        // The experience dungeon from the HUD's activity hall, by its row.
        {nullptr, MainPanel::kWindowName,
         {{MainPanel::kWindowName, "btnHuoDong"},
          {winnames::activityHallWin, "Button_enter", "经验副本"},
          {winnames::fubenWin, "helpBtn"}},
         Kind::Fuben, FubenWin::kHelpIndex},
    };
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("helproads1"));
    ASSERT_NO_FATAL_FAILURE(grow(130, {}));
    auto& ui = UIManager::instance();
    for (const auto& road : roads) {
        SCOPED_TRACE(std::string(road.window) + " " + road.steps.back().control);
        if (road.entry) {
            ASSERT_NO_FATAL_FAILURE(throughTheMenu(road.entry, road.window));
        } else if (isOpen(MenuItemWin::kWindowName)) {
            // The menu an earlier road's window brought back closes: the HUD shows.
            ASSERT_NO_FATAL_FAILURE(tapShown(MenuItemWin::kWindowName, "closeBtn"));
            ASSERT_TRUE(runUntil([] { return !isOpen(MenuItemWin::kWindowName); }));
            settle();
        }
        for (const auto& step : road.steps) {
            if (step.row) {
                ASSERT_NO_FATAL_FAILURE(tapInRow(step.window, step.row, step.control));
            } else {
                ASSERT_NO_FATAL_FAILURE(tapShown(step.window, step.control));
            }
        }
        ASSERT_NO_FATAL_FAILURE(expectTheHelpOnTop(road.kind, road.key));
        for (auto it = road.steps.rbegin(); it != road.steps.rend(); ++it) {
            if (std::string(it->window) != MainPanel::kWindowName) ui.hide_window(it->window);
        }
        if (road.entry) ui.hide_window(road.window);
        settle();
    }
}

// The question marks of the marriage's ring page, the gossip cards, the
// cross-server arena's ranking, the boss hall's camp chronicle and the bagua
// realm's HUD: each opens the help above its window with its own feature's
// help, and a help taller than its list scrolls under a finger. The windows
// open the way their roads end: the hall and card windows as their links and
// the console's `open` open them, the bagua realm by its GM line's entry.
TEST_F(MenuRoads, TheRulesPanelsOfTheRingsCardsArenaChronicleAndBaguaRealm) {
    struct Road {
        const char* window;   // the window the question mark is in
        int param;            // its opening parameter; 0 for none
        std::vector<const char*> taps;  // the controls tapped, the last one the question mark
        Kind kind;
        int key;
    };
    const std::vector<Road> roads = {
        {winnames::MarryRoleWin, 0, {"btn_jiezhi", "Button_quiestion"}, Kind::System, SystemIDS::siMarry},
        {winnames::GossipCardWin, 0, {"btn_quiestion"}, Kind::System, SystemIDS::siGossipCard},
        {winnames::KuaFuLeiTaiRankWin, 0, {"btn_rule"}, Kind::System, SystemIDS::siKuaFuLeiTai},
        {winnames::kfBossHallWin, 0, {"tag_5", "Button_question"}, Kind::System, 1000},
        {MainPanel::kWindowName, 0, {"Button_question"}, Kind::Activity, 15},
    };
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("rulesroads1"));
    ASSERT_NO_FATAL_FAILURE(grow(130, {}));
    auto& ui = UIManager::instance();
    for (const auto& road : roads) {
        SCOPED_TRACE(std::string(road.window) + " " + road.taps.back());
        if (std::string(road.window) == MainPanel::kWindowName) {
            ChatModel::instance().sendGMChatInfo("@bagua");
            // In the realm's scene, the loading screen gone, its HUD shows the tasks and the question mark.
            ASSERT_TRUE(runUntil([] {
                return isOpen(winnames::battleInfoNode) && !isOpen(winnames::loadingWin) &&
                       shownIn(MainPanel::kWindowName, "Text_bagua_task_name1") != nullptr &&
                       shownIn(MainPanel::kWindowName, "Button_question") != nullptr;
            })) << "the bagua realm's HUD shows its question mark";
            settle();
        } else if (road.window == std::string(winnames::GossipCardWin)) {
            HyperLink::gotoLink(HyperLinkIds::GossipCard);
        } else {
            ui.showWindow(road.window);
        }
        ASSERT_TRUE(runUntil([&] { return isOpen(road.window); }));
        settle();
        for (const char* control : road.taps) ASSERT_NO_FATAL_FAILURE(tapShown(road.window, control));
        auto help = std::dynamic_pointer_cast<RuleWin>(ui.find_window(RuleWin::kWindowName));
        ASSERT_NE(help, nullptr);
        // A help taller than its list moves under a finger drawn up it.
        auto list = help->list();
        if (list->getInnerContainerSize().height > list->getContentSize().height + 1.0f) {
            const engine::Vec2 before = list->getInnerContainerPosition();
            const engine::Vec2 from = list->convertToWorldSpace({list->getContentSize().width / 2.0f, 40.0f});
            backend.input().touchBegan(1, from);
            for (int step = 1; step <= 6; ++step) {
                backend.input().touchMoved(1, from + engine::Vec2(0.0f, 30.0f * static_cast<float>(step)));
                frame();
            }
            backend.input().touchEnded(1, from + engine::Vec2(0.0f, 180.0f));
            frames(30);
            EXPECT_NE(list->getInnerContainerPosition().y, before.y) << "the help scrolls";
        }
        ASSERT_NO_FATAL_FAILURE(expectTheHelpOnTop(road.kind, road.key));
        if (std::string(road.window) != MainPanel::kWindowName) ui.hide_window(road.window);
        settle();
    }
}

// A sect founded from the list the menu opened: its window takes the list's
// place, alone above the HUD (the menu the list's closing brought back goes
// again), and closing it brings the menu back. Its question mark tells the
// sect's help, on the territory page the territory war's. The hero takes the
// sect's camp, and with it the road to the camp posts. The rows' title
// icons can be read.
TEST_F(MenuRoads, ASectFoundedFromTheMenuOpensItsWindowInTheListsPlace) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("sectroad1"));
    ASSERT_NO_FATAL_FAILURE(grow(125, {}));
    ASSERT_NO_FATAL_FAILURE(throughTheMenu("guildBtn", winnames::guildListWin));
    ASSERT_NO_FATAL_FAILURE(expectReadableTitleIcons(winnames::guildListWin, "title"));
    ASSERT_NO_FATAL_FAILURE(tapShown(winnames::guildListWin, "createBtn"));
    // Each price option's currency icon is drawn about as tall as its price.
    ASSERT_NO_FATAL_FAILURE(expectReadableTitleIcons(winnames::guildCreateWin, "moneyIcon"));
    auto name = std::dynamic_pointer_cast<engine::TextField>(shownIn(winnames::guildCreateWin, "nameInput"));
    ASSERT_NE(name, nullptr);
    name->setString("星河宗");
    ASSERT_NO_FATAL_FAILURE(tapShown(winnames::guildCreateWin, "camp_1"));
    ASSERT_NO_FATAL_FAILURE(tapShown(winnames::guildCreateWin, "okBtn"));
    auto& ui = UIManager::instance();
    ASSERT_TRUE(runUntil([&] { return ui.find_window(winnames::guildWin) != nullptr; })) << "the sect's window";
    settle();
    EXPECT_FALSE(isOpen(winnames::guildListWin));
    EXPECT_FALSE(isOpen(winnames::guildCreateWin));
    EXPECT_FALSE(isOpen(MenuItemWin::kWindowName)) << "the menu stands under the sect's window";

    ASSERT_NO_FATAL_FAILURE(expectReadableTitleIcons(winnames::guildWin, "xiuwei"));
    ASSERT_NO_FATAL_FAILURE(tapShown(winnames::guildWin, "detailBtn"));
    ASSERT_NO_FATAL_FAILURE(expectTheHelpOnTop(Kind::System, SystemIDS::siGuildSys));
    ASSERT_NO_FATAL_FAILURE(tapShown(winnames::guildWin, "tag_5"));
    ASSERT_NO_FATAL_FAILURE(tapShown(winnames::guildWin, "detailBtn"));
    ASSERT_NO_FATAL_FAILURE(expectTheHelpOnTop(Kind::Activity, 16));

    ASSERT_NO_FATAL_FAILURE(tapShown(winnames::guildWin, "closeBtn"));
    EXPECT_FALSE(isOpen(winnames::guildWin));
    EXPECT_TRUE(isOpen(MenuItemWin::kWindowName)) << "the menu the sect's window came from";

    // The hero belongs to its sect's camp: the role window's post row leads
    // to the camp posts, whose question mark tells the posts' help.
    auto hero = EntityManager::instance().get_player_avatar();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getGuildCamp(), 1) << "the camp chosen for the sect";
    ASSERT_NO_FATAL_FAILURE(throughTheMenu("roleBtn", winnames::roleWin));
    ASSERT_NO_FATAL_FAILURE(tapShown(winnames::roleWin, "btn_go_5"));
    ASSERT_TRUE(runUntil([] { return isOpen(winnames::kfBossHallWin); })) << "the camp posts";
    settle();
    ASSERT_NO_FATAL_FAILURE(tapShown(winnames::kfBossHallWin, "Button_question"));
    ASSERT_NO_FATAL_FAILURE(expectTheHelpOnTop(Kind::System, SystemIDS::siCampVocation));
}

// A string shown anywhere in the window.
static bool showsTextContaining(const char* window, const std::string& part) {
    auto open = UIManager::instance().find_window(window);
    if (!open || !open->view) return false;
    std::function<bool(const engine::Node&)> seek = [&](const engine::Node& n) {
        auto* t = dynamic_cast<const engine::Text*>(&n);
        if (t && t->getString().find(part) != std::string::npos && wincheck::shownOnScreen(*t)) return true;
        for (const auto& child : n.getChildren()) {
            if (seek(*child)) return true;
        }
        return false;
    };
    return seek(*open->view);
}

// The marriage window from the role window, played to a wedding: the
// partner chosen from the selection's row, the proposal, then every page,
// the couple trial's friend picker and the ring's skills, each judged by
// the window rules as it shows. The picker stood under the trial page's
// stars with the page showing through it, and the heads of its rows and
// of the partner rows ran out of their rows; the ring transformations'
// skills told of the rebirth ("飞升为四转可激活").
TEST_F(MenuRoads, TheMarriagePagesFromTheRoleWindowToTheRing) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("marrypages"));
    ASSERT_NO_FATAL_FAILURE(grow(95, {"@marrygive"}));  // the marriage opens at 95
    const auto judge = [this](const char* name, const std::string& where) {
        auto win = UIManager::instance().find_window(name);
        ASSERT_NE(win, nullptr) << name << " is open on " << where;
        for (const auto& f : wincheck::openWindowFindings(name, *win, &drawn, where, [this] { settle(); })) {
            ADD_FAILURE() << where << ": " << wincheck::describe(f);
        }
    };
    ASSERT_NO_FATAL_FAILURE(throughTheMenu("roleBtn", winnames::roleWin));
    ASSERT_NO_FATAL_FAILURE(tapShown(winnames::roleWin, "Button_marry"));
    ASSERT_TRUE(runUntil([] { return isOpen(winnames::MarryRoleWin); }));
    settle();
    ASSERT_NO_FATAL_FAILURE(judge(winnames::MarryRoleWin, "the partner page before a choice"));

    ASSERT_NO_FATAL_FAILURE(tapShown(winnames::MarryRoleWin, "btn_choice"));
    ASSERT_TRUE(runUntil([] { return isOpen(winnames::MarrySelectPartnerWin); }));
    settle();
    ASSERT_NO_FATAL_FAILURE(judge(winnames::MarrySelectPartnerWin, "the partner selection"));
    {
        auto select = UIManager::instance().find_window(winnames::MarrySelectPartnerWin);
        ASSERT_TRUE(select && select->view);
        auto* name = shownText(*select->view, "林婉儿");
        ASSERT_NE(name, nullptr) << "林婉儿 is a candidate";
        tap(*dynamic_cast<engine::Widget*>(name));  // the row takes the touch
        settle();
    }
    EXPECT_FALSE(isOpen(winnames::MarrySelectPartnerWin)) << "a candidate's row chooses her";
    auto& marry = MarryModel::instance();
    ASSERT_TRUE(runUntil([&] { return marry.getPartnerFlag() == 2; })) << "林婉儿 chosen";
    ASSERT_NO_FATAL_FAILURE(tapShown(winnames::MarryRoleWin, "btn_goto_yuelao"));
    ASSERT_TRUE(runUntil([&] { return marry.getPartnerFlag() == 1; })) << "married";
    // The walk to the matchmaker ends in her dialogue; the player reads it
    // and closes it.
    ASSERT_TRUE(runUntil([] { return isOpen(winnames::talkDialogNpc); })) << "the matchmaker speaks";
    for (int i = 0; i < 10 && isOpen(winnames::talkDialogNpc); ++i) {
        ASSERT_NO_FATAL_FAILURE(tapShown(winnames::talkDialogNpc, "Button_next"));
    }
    if (isOpen(winnames::npcDialog)) {
        ASSERT_NO_FATAL_FAILURE(tapShown(winnames::npcDialog, "Button_close"));
    }
    ASSERT_TRUE(runUntil([] { return !isOpen(winnames::talkDialogNpc) && !isOpen(winnames::npcDialog); }));
    frames(12 * 10);  // the proposal's lock of ten seconds ends
    settle();
    ASSERT_NO_FATAL_FAILURE(judge(winnames::MarryRoleWin, "the partner page married"));

    ASSERT_NO_FATAL_FAILURE(tapShown(winnames::MarryRoleWin, "btn_qingyuan"));
    ASSERT_NO_FATAL_FAILURE(judge(winnames::MarryRoleWin, "the bond page"));

    ASSERT_NO_FATAL_FAILURE(tapShown(winnames::MarryRoleWin, "btn_shilian"));
    ASSERT_NO_FATAL_FAILURE(judge(winnames::MarryRoleWin, "the couple trial page"));
    ASSERT_NO_FATAL_FAILURE(tapShown(winnames::MarryRoleWin, "Button_add"));
    ASSERT_NE(shownIn(winnames::MarryRoleWin, "Panel_friend"), nullptr) << "the friend picker shows";
    ASSERT_NO_FATAL_FAILURE(judge(winnames::MarryRoleWin, "the couple trial's friend picker"));
    {
        // A finger beside the list, near the picker's lower left corner.
        auto picker = shownIn(winnames::MarryRoleWin, "Panel_friend");
        const engine::Vec2 at = picker->convertToWorldSpace({20, 20});
        backend.input().touchBegan(1, at);
        backend.input().touchEnded(1, at);
        settle();
    }
    EXPECT_EQ(shownIn(winnames::MarryRoleWin, "Panel_friend"), nullptr) << "a touch beside the list closes it";

    ASSERT_NO_FATAL_FAILURE(tapShown(winnames::MarryRoleWin, "btn_jiezhi"));
    ASSERT_NO_FATAL_FAILURE(judge(winnames::MarryRoleWin, "the ring page"));
    // Each transformation's skill tells of its ring.
    for (const auto& [icon, ring] : {std::pair{"image_skill_1", "同心戒"}, std::pair{"image_skill_2", "比翼戒"},
                                     std::pair{"image_skill_3", "永结戒"}}) {
        ASSERT_NO_FATAL_FAILURE(tapShown(winnames::MarryRoleWin, icon));
        ASSERT_TRUE(isOpen(winnames::skillTips)) << icon << " opens its skill's tip";
        EXPECT_TRUE(showsTextContaining(winnames::skillTips, ring)) << icon << "'s tip tells how " << ring << " gives it";
        EXPECT_FALSE(showsTextContaining(winnames::skillTips, "飞升")) << icon << " is no rebirth skill";
        ASSERT_NO_FATAL_FAILURE(tapShown(winnames::skillTips, "skill_upgrade"));  // 确定
        EXPECT_FALSE(isOpen(winnames::skillTips));
    }
}

}  // namespace
