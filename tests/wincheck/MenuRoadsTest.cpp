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
#include <gtest/gtest.h>

#include <fstream>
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
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bringup/model/BringUpModel.h"
#include "gamecore/systems/bringup/view/BringUpWin.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/main/view/MenuItemWin.h"
#include "gamecore/systems/rule/config/RuleConfig.h"
#include "gamecore/systems/rule/view/RuleWin.h"
#include "tests/support/ScreenBox.h"
#include "tests/wincheck/HeroWorld.h"
#include "tests/wincheck/WindowSweep.h"

namespace {

class MenuRoads : public wincheck::HeroWorld {
protected:
    void pressKey(engine::KeyCode code) {
        backend.input().keyPressed(code);
        backend.input().keyReleased(code);
        frames(20);
    }
    // The first widget of that name under the node shown on the screen.
    static std::shared_ptr<engine::Widget> shownUnder(const engine::Node& node, const std::string& name) {
        for (const auto& child : node.getChildren()) {
            auto widget = std::dynamic_pointer_cast<engine::Widget>(child);
            if (widget && widget->getName() == name && wincheck::shownOnScreen(*widget)) return widget;
            if (auto found = shownUnder(*child, name)) return found;
        }
        return nullptr;
    }
    // The window's first widget of that name shown on the screen.
    static std::shared_ptr<engine::Widget> shownIn(const char* window, const std::string& name) {
        auto open = UIManager::instance().find_window(window);
        return open && open->view ? shownUnder(*open->view, name) : nullptr;
    }
    // A finger on the widget of the window, shown on the screen; the answers settle.
    void tapShown(const char* window, const char* name) {
        auto widget = shownIn(window, name);
        ASSERT_NE(widget, nullptr) << name << " shows in " << window;
        tap(*widget);
        settle();
    }
    // The system menu opened with its key and one of its entries tapped; true
    // once the entry's window shows.
    void throughTheMenu(const char* entry, const char* window) {
        // Closing a window the menu opened brings the menu back.
        if (!UIManager::instance().find_window(MenuItemWin::kWindowName)) pressKey(engine::KeyCode::M);
        ASSERT_TRUE(runUntil([] { return UIManager::instance().find_window(MenuItemWin::kWindowName) != nullptr; }));
        frames(60);  // the entries fly in
        tapShown(MenuItemWin::kWindowName, entry);
        ASSERT_TRUE(runUntil([window] { return UIManager::instance().find_window(window) != nullptr; }))
            << entry << " opens " << window;
        settle();
    }
    static std::string textOf(const char* window, const char* name) {
        auto text = std::dynamic_pointer_cast<engine::Text>(shownIn(window, name));
        return text ? text->getString() : std::string("(not shown)");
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

using Kind = RuleConfig::Kind;

struct HelpRoad {
    const char* entry;             // the system menu's entry
    const char* window;            // the window it opens
    std::vector<const char*> taps;  // the window's own controls tapped on the way
    const char* button;            // the question mark
    Kind kind;
    int key;
};

// Each question mark opens the help above its window, with its feature's help.
TEST_F(MenuRoads, EachQuestionMarkOpensItsOwnHelpAboveItsWindow) {
    const std::vector<HelpRoad> roads = {
        {"bring_up_btn", winnames::BringUpWin, {"btn_shilian"}, "Button_rule", Kind::System, SystemIDS::siBringUp},
        {"titleBtn", winnames::AncientWin, {}, "detailBtn", Kind::System, SystemIDS::siAncient},
    };
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("helproads1"));
    ASSERT_NO_FATAL_FAILURE(grow(130, {}));
    auto& ui = UIManager::instance();
    for (const auto& road : roads) {
        SCOPED_TRACE(std::string(road.window) + " " + road.button);
        ASSERT_NO_FATAL_FAILURE(throughTheMenu(road.entry, road.window));
        for (const char* control : road.taps) ASSERT_NO_FATAL_FAILURE(tapShown(road.window, control));
        ASSERT_NO_FATAL_FAILURE(tapShown(road.window, road.button));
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
        const auto& rules = RuleConfig::rules(road.kind, road.key);
        EXPECT_FALSE(rules.titles.empty());
        EXPECT_EQ(titles, rules.titles) << "the help of the window's own feature";
        ASSERT_NO_FATAL_FAILURE(tapShown(RuleWin::kWindowName, "Button_close"));
        EXPECT_EQ(ui.find_window(RuleWin::kWindowName), nullptr);
        ui.hide_window(road.window);
        settle();
    }
}

}  // namespace
