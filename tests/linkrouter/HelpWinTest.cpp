// The help window "ruleWin": its lists from the shipped help tables, the
// item sizes by the text's laid-out height, appending lists and closing by
// a tap on the background or the close button.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "common/ResourcePaths.h"
#include "common/helpers/EngineUIHelper.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/activity/config/ActivityConfig.h"
#include "gamecore/systems/fabaoMagic/model/fabaoMagicmodel.h"
#include "gamecore/systems/fuben/config/ExpFubenConfig.h"
#include "gamecore/systems/guild/model/GuildConfig.h"
#include "gamecore/systems/jinjiefuben/config/StageFbConfig.h"
#include "gamecore/systems/longkubaozang/config/LKBXGeneralConf.h"
#include "gamecore/systems/rule/config/RuleConfig.h"
#include "gamecore/systems/rule/model/rulemodel.h"
#include "gamecore/systems/rule/view/RuleWin.h"
#include "tests/linkrouter/LinkRouterFixture.h"
#include "tests/support/RichTextWords.h"

namespace {

using linktest::LinkTest;

// Opens the real window through rulemodel and reads back what its list shows. The helpers look the
// window up again on each call, so they stay right after it was closed or opened anew.
class HelpWin : public LinkTest {
protected:
    // Null while no such window is open, which the tests use to tell open from closed.
    static std::shared_ptr<RuleWin> win() {
        return std::dynamic_pointer_cast<RuleWin>(UIManager::instance().find_window(RuleWin::kWindowName));
    }
    // Gives 0 both for a closed window and for an empty list, so a test that expects an empty list
    // has to check win() as well.
    static std::size_t items() { return win() ? win()->list()->getItems().size() : 0; }
    // Needs an open window, and an index past the end throws through at().
    static std::string titleOf(std::size_t i) {
        auto title = engineUIHelper::seekWidgetByName(win()->list()->getItems().at(i).get(), "Text_tile");
        return std::dynamic_pointer_cast<engine::Text>(title)->getString();
    }
    // The titles of the listed items from `from` on.
    static std::vector<std::string> titlesFrom(std::size_t from) {
        std::vector<std::string> titles;
        for (std::size_t i = from; i < items(); ++i) titles.push_back(titleOf(i));
        return titles;
    }
};

// Calls the layout rule directly with chosen heights, without a window. The flag is true for
// feature texts and false for activity and dungeon texts.
TEST(HelpItemLayout, OnlyFeatureTextsOf200PxAndMoreTakeTheTallForm) {
    using IL = RuleWin::ItemLayout;
    // Usually an item is 50 higher than its text and its panel 20 higher: 199 gives 249 and 219. A
    // feature text from 200 on gets 80 instead of 50 and a third value of 30, so 200 gives 280,
    // 220 and 30. The pair 200 and 199 pins the limit as inclusive.
    EXPECT_EQ(RuleWin::layoutFor(200.0f, true), (IL{280.0f, 220.0f, 30.0f}));
    EXPECT_EQ(RuleWin::layoutFor(199.0f, true), (IL{249.0f, 219.0f, 0.0f}));
    EXPECT_EQ(RuleWin::layoutFor(200.0f, false), (IL{250.0f, 220.0f, 0.0f})) << "activity and dungeon texts";
    EXPECT_EQ(RuleWin::layoutFor(640.0f, false), (IL{690.0f, 660.0f, 0.0f}));
    EXPECT_EQ(RuleWin::layoutFor(20.0f, true), (IL{70.0f, 40.0f, 0.0f}));
}

// Shows three lists one after another without closing the window. The rows add up as 2, then 2 + 7
// = 9, then 9 + 3 = 12, and earlier rows keep their index.
TEST_F(HelpWin, ListsAppendWhileTheWindowStaysOpen) {
    rulemodel::instance().showFubenRuleWin(10);
    ASSERT_TRUE(win());
    ASSERT_EQ(items(), 2u);
    EXPECT_EQ(titleOf(0), "规则简介");
    EXPECT_EQ(titleOf(1), "积分简介");
    EXPECT_EQ(titlesFrom(0), (std::vector<std::string>{"规则简介", "积分简介"})) << "the dungeon's rows";

    rulemodel::instance().showActivityRuleWin(16);
    // The new rows take the indices 2 to 8, and the two rows of the dungeon stay at 0 and 1.
    ASSERT_EQ(items(), 9u) << "seven more after the two";
    EXPECT_EQ(titleOf(2), "活动简介");
    EXPECT_EQ(titleOf(8), "异果采集");
    EXPECT_EQ(titlesFrom(2), (std::vector<std::string>{"活动简介", "活动时间", "宣战规则", "胜负规则", "异果培养",
                                                        "异果守护", "异果采集"}))
        << "the activity's rows";

    rulemodel::instance().showRuleWin(1);
    EXPECT_EQ(items(), 12u);
    EXPECT_EQ(titlesFrom(9), (std::vector<std::string>{"仙宗简介", "仙宗职位", "仙宗建筑"}))
        << "a feature list adds its own rows";
    EXPECT_EQ(titleOf(2), "活动简介") << "and leaves the activity's where they were";
}

// Asks the shipped table directly, without opening a window, so a key that lost its rows is named
// in the failure.
TEST_F(HelpWin, EveryKeyTheWindowsPassHasRows) {
    for (const int key : {1, 13, 21, 42, 44, 46, 50, 51, 150, 176, 185, 189, 200, 203, 219, 228, 1000, 1001, 1006}) {
        EXPECT_FALSE(RuleConfig::rules(RuleConfig::Kind::System, key).titles.empty()) << key;
    }
    for (int i = 1; i <= 18; ++i) {
        // Compares emptiness with i == 17, so the test fails if another activity loses its rows
        // and also if 17 gains some.
        EXPECT_EQ(RuleConfig::rules(RuleConfig::Kind::Activity, i).titles.empty(), i == 17) << i;
    }
    for (int i = 1; i <= 12; ++i) {
        // One row per dungeon, except two for index 10 and none for index 12.
        EXPECT_EQ(RuleConfig::rules(RuleConfig::Kind::Fuben, i).titles.size(), i == 10 ? 2u : i == 12 ? 0u : 1u) << i;
    }
}

// Measures the laid-out text and derives the other sizes from it, so the test does not depend on
// the font's exact height. A dungeon help is used, for which the tall form does not apply.
TEST_F(HelpWin, AnItemIsSizedByItsText) {
    rulemodel::instance().showFubenRuleWin(4);
    ASSERT_EQ(items(), 1u);
    const auto item = win()->list()->getItems().front();
    auto data = engineUIHelper::seekWidgetByName(item.get(), "Panel_data");
    ASSERT_TRUE(data);
    std::shared_ptr<engine::RichText> text;
    // The text has no name to search for and is found by its type among the panel's children.
    for (const auto& c : data->getChildren()) {
        if (auto r = std::dynamic_pointer_cast<engine::RichText>(c)) text = r;
    }
    ASSERT_TRUE(text);
    const float h = text->getVirtualRendererSize().height;
    EXPECT_GT(h, 0.0f);
    // With a text height of 100 the item is 150 high, the panel 120, the text is centred at 60 and
    // the title stands at 130.
    EXPECT_FLOAT_EQ(item->getContentSize().height, h + 50.0f);
    EXPECT_FLOAT_EQ(data->getContentSize().height, h + 20.0f);
    EXPECT_FLOAT_EQ(text->getPositionY(), (h + 20.0f) / 2.0f);
    auto title = engineUIHelper::seekWidgetByName(item.get(), "Text_tile");
    EXPECT_FLOAT_EQ(title->getPositionY(), h + 30.0f);
}

TEST_F(HelpWin, ATitleWithoutItsTextShowsAnEmptyTextAndBrokenRowsAreSkipped) {
    // Kept so that the shipped tables can be put back at the end; the root and the loaded rules
    // are shared with the other tests.
    const auto oldRoot = ResourcePaths::root();
    const auto root = dir.path() / "rules";
    std::filesystem::create_directories(root / "res/data/config/rule");
    // Key 7 has two titles and one text, "x" is not a number, 8 holds a list where an object
    // belongs, and dungeon 3 has a number among its titles.
    std::ofstream(root / RuleConfig::kFile) << R"({"system": {"7": {"titles": ["一", "二"], "texts": ["{c=ff0000}甲"]},
        "x": {"titles": ["坏"]}, "8": [1]}, "fuben": {"3": {"titles": ["规则简介", 5], "texts": ["乙", "丙"]}}})";
    ResourcePaths::setRoot(root);
    // Needed after the change of root: the rules already loaded would otherwise still be those of
    // the shipped file.
    RuleConfig::reload();
    const auto& seven = RuleConfig::rules(RuleConfig::Kind::System, 7);
    EXPECT_EQ(seven.titles.size(), 2u);
    EXPECT_EQ(seven.texts.size(), 1u);
    EXPECT_TRUE(RuleConfig::rules(RuleConfig::Kind::System, 8).titles.empty());
    // The title that is not a string becomes an empty one instead of being dropped, so the titles
    // keep their places beside their texts.
    EXPECT_EQ(RuleConfig::rules(RuleConfig::Kind::Fuben, 3).titles, (std::vector<std::string>{"规则简介", ""}));

    rulemodel::instance().showRuleWin(7);
    // The second title has no text and still gets its item.
    ASSERT_EQ(items(), 2u);
    EXPECT_EQ(titleOf(1), "二");
    ResourcePaths::setRoot(oldRoot);
    // Reloads after the root is restored, in that order, so the following tests see the shipped
    // rules again.
    RuleConfig::reload();
}

TEST_F(HelpWin, AKeyWithoutRowsOpensAnEmptyList) {
    rulemodel::instance().showRuleWin(99999);
    // Together with the count below this tells an open window with no rows from a window that did
    // not open.
    ASSERT_TRUE(win());
    EXPECT_EQ(items(), 0u);
}

TEST_F(HelpWin, TappingTheBackgroundOrTheCloseButtonCloses) {
    for (const char* widget : {"Panel_question", "Button_close"}) {
        // Opened again in each round, because the tap of the previous round closed it.
        rulemodel::instance().showActivityRuleWin(2);
        ASSERT_TRUE(win()) << widget;
        tap(*win(), widget);
        EXPECT_FALSE(win()) << widget;
    }
}

}  // namespace

namespace {

using Kind = RuleConfig::Kind;

// The key alone does not name a help: 1 exists as a feature, an activity and a dungeon.
struct HelpKey {
    Kind kind;
    int key;
};

// Every help the windows open: the feature keys, activity indices 1 to 16
// and 18, dungeon indices 1 to 11.
std::vector<HelpKey> everyHelp() {
    std::vector<HelpKey> keys;
    // The same feature keys as in EveryKeyTheWindowsPassHasRows; a key added to one list belongs
    // in the other too.
    for (int k : {1, 13, 21, 42, 44, 46, 50, 51, 150, 176, 185, 189, 200, 203, 219, 228, 1000, 1001, 1006}) {
        keys.push_back({Kind::System, k});
    }
    for (int i = 1; i <= 18; ++i) {
        // Activity 17 has no rows, as the test of the keys above states, and would add nothing
        // here.
        if (i != 17) keys.push_back({Kind::Activity, i});
    }
    for (int i = 1; i <= 11; ++i) keys.push_back({Kind::Fuben, i});
    return keys;
}

const char* kindName(Kind kind) {
    return kind == Kind::System ? "feature" : kind == Kind::Activity ? "activity" : "dungeon";
}

// Each help tells its own rules: no text is shared by two helps or by two
// items of one help, and none is the old one-sentence filler.
TEST_F(HelpWin, NoTwoHelpsShareATextAndNoneIsAFiller) {
    // Maps each text to the place where it was first seen, across all helps, so that a repeat can
    // name both places.
    std::map<std::string, std::string> seen;
    for (const auto& h : everyHelp()) {
        const auto& rules = RuleConfig::rules(h.kind, h.key);
        // The loop pairs the texts with item numbers; a missing text would otherwise go unnoticed,
        // as the window shows it as empty.
        ASSERT_EQ(rules.texts.size(), rules.titles.size()) << kindName(h.kind) << " " << h.key;
        for (std::size_t i = 0; i < rules.texts.size(); ++i) {
            const std::string where = std::string(kindName(h.kind)) + " " + std::to_string(h.key) + " item " +
                                      std::to_string(i + 1);
            const std::string& text = rules.texts[i];
            EXPECT_EQ(text.find("按时参与"), std::string::npos) << where << ": the filler";
            // size() counts bytes, and a Chinese character takes three in UTF-8, so the limit asks
            // for about 14 characters.
            EXPECT_GT(text.size(), 40u) << where << ": a rule, not a word";
            // emplace leaves an existing entry alone, so "it" points at the earlier place when the
            // text is a repeat.
            const auto [it, fresh] = seen.emplace(text, where);
            EXPECT_TRUE(fresh) << where << " repeats the text of " << it->second;
        }
    }
}

// The figures a help names are the ones the game plays by: an activity's
// hours, the advancement dungeons' open levels and reset prices, the
// experience dungeon's waves and entries a day, the sect's founding prices, the treasure
// temple's draw prices and the dragon-cave board's reset price, each read
// from its table and found in the help the window shows.
TEST_F(HelpWin, EachHelpShowsTheFiguresOfItsFeaturesTables) {
    // The figures are pieces of text that must all appear in the help opened with this kind and
    // key.
    struct Case {
        Kind kind;
        int key;
        std::vector<std::string> figures;
    };
    std::vector<Case> cases;
    for (int i = 1; i <= 18; ++i) {
        if (i == 17) continue;
        const auto* row = ActivityConfig::getRow(i);
        ASSERT_NE(row, nullptr) << i;
        ASSERT_FALSE(row->starttimes.empty()) << i;
        Case c{Kind::Activity, i, {}};
        for (std::size_t t = 0; t < row->starttimes.size(); ++t) {
            // An activity may have several periods a day; each start is joined with the end of the
            // same index, and at() throws if an end is missing.
            c.figures.push_back(row->starttimes[t] + "-" + row->endtimes.at(t));
        }
        cases.push_back(c);
    }
    // A single help covers all advancement dungeons, so their figures are gathered in one case.
    Case stages{Kind::System, SystemIDS::siMountFuben, {}};
    for (int i = 1; i <= StageFbConfig::getFbCount(); ++i) {
        const auto* fb = StageFbConfig::getDataByFbIndex(i);
        ASSERT_NE(fb, nullptr);
        ASSERT_FALSE(fb->difficulty.empty());
        // The open level is that of the first difficulty, which is why the list was checked not to
        // be empty.
        stages.figures.push_back(fb->fbName + "进阶副本：" + std::to_string(fb->difficulty.front().openLevel) + "级开启，重置" +
                                 std::to_string(fb->buyCntMoneyValue) + "元宝");
    }
    cases.push_back(stages);
    // The experience dungeon's entries a day: those its window counts against.
    cases.push_back({Kind::Fuben, 4,
                     {"击败15波怪物", "限时15分钟", "每日可进入" + std::to_string(ExpFubenConfig::getPlayTimesPerDay()) + "次"}});
    // Row 1 is the price in bound ingots and row 2 the one in plain ingots, and the help has to
    // name both.
    const auto* bound = GuildConfig::getCreateConsume(1);
    const auto* gold = GuildConfig::getCreateConsume(2);
    ASSERT_TRUE(bound && gold);
    cases.push_back({Kind::System, 200,
                     {"花费" + std::to_string(bound->needMoney) + "绑定元宝", "花费" + std::to_string(gold->needMoney) + "元宝"}});
    const auto* temple = fabaoMagicmodel::confRow(1);
    ASSERT_NE(temple, nullptr);
    // Prices for 1, 10 and 50 draws, each from the first entry of its own cost list.
    cases.push_back({Kind::System, 185,
                     {"抽1次" + std::to_string(temple->consumeMoney1.at(0).count) + "元宝",
                      "抽10次" + std::to_string(temple->consumeMoney10.at(0).count) + "元宝",
                      "抽50次" + std::to_string(temple->consumeMoney50.at(0).count) + "元宝"}});
    const auto* cave = LKBXGeneralConf::row(1);
    ASSERT_NE(cave, nullptr);
    cases.push_back({Kind::System, 189, {"花费" + std::to_string(cave->resetPrice) + "元宝重置棋盘"}});

    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(kindName(c.kind)) + " " + std::to_string(c.key));
        // Showing a list appends to a window that is open. Without closing it first, a figure from
        // an earlier case could satisfy a later one.
        UIManager::instance().hide_window(RuleWin::kWindowName);
        if (c.kind == Kind::System) rulemodel::instance().showRuleWin(c.key);
        if (c.kind == Kind::Activity) rulemodel::instance().showActivityRuleWin(c.key);
        if (c.kind == Kind::Fuben) rulemodel::instance().showFubenRuleWin(c.key);
        ASSERT_TRUE(win());
        // Joins the words of all items, since a figure may stand in any of them. The text is read
        // from the widgets, so this checks what the player sees and not just the table.
        std::string shown;
        for (const auto& item : win()->list()->getItems()) {
            auto data = engineUIHelper::seekWidgetByName(item.get(), "Panel_data");
            ASSERT_TRUE(data);
            for (const auto& child : data->getChildren()) {
                if (auto r = std::dynamic_pointer_cast<engine::RichText>(child)) shown += testsupport::richTextWords(*r);
            }
        }
        // Does not stop at the first miss, so all missing figures of a help are listed with the
        // text that was shown.
        for (const auto& figure : c.figures) EXPECT_NE(shown.find(figure), std::string::npos) << figure << " in " << shown;
    }
}

}  // namespace
