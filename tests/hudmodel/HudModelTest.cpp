// The HUD's helper model over a small HUD of its own ("mainWin" from a test
// layout holding the buff strip's four widgets): the strip's places, the tips
// with their heights, texts and count-down, the team buff summed over friends
// (their names escaped), the touches that open and close the tips, and the
// button, skeleton-icon and kill-boss factories.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "config/AttributeType.h"
#include "engine/animation/DragonBoneHelper.h"
#include "engine/base/Log.h"
#include "engine/ui/UI.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/friends/config/FriendConfig.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/main/model/MainModel.h"
#include "outside/RichTextHelper.h"
#include "outside/TeamModel.h"
#include "tests/actor/ActorTest.h"
#include "tests/support/FriendMessages.h"

namespace {

using engine::Vec2;
using TextRun = RichTextHelper::Run;

// Server time that SetUp installs, in seconds. Buff end stamps are counted from it, so a buff
// given 5000 ms ends at 1005.0.
constexpr double kNow = 1000.0;

// Strip at (100, 560), 300 x 40; the tips' container covers the screen below it.
constexpr const char* kHudLayout = R"({"version": 1, "root": {"kind": "Layout", "name": "root", "size": [1136, 640],
  "children": [
    {"kind": "Layout", "name": "Panel_buff", "size": [1136, 640], "children": [
      {"kind": "ImageView", "name": "Image_buff_bg", "image": "ui/common_/bg.png", "position": [300, 300]},
      {"kind": "ListView", "name": "ListView_buff", "size": [300, 500], "position": [150, 50]}]},
    {"kind": "Layout", "name": "Panel_buff_Icon", "size": [300, 40], "position": [100, 560]}]}})";

// Fixture that puts a small HUD layout under the window name the model looks up, so MainModel runs
// against real widgets without the full main panel. The models and UIManager are singletons that
// outlive a test, so SetUp and TearDown both reset them. The helpers read the widgets back through
// UIManager and so always look at the HUD that is registered as open at that moment.
class HudModelTest : public actortest::ActorTest {
protected:
    // The base SetUp runs first because the directory and scene used below belong to it. The
    // layout has to be on disk before a test opens the window, and the scene has to be switched
    // after the UIManager reset. The window is only registered here; each test decides when, or
    // whether, to open it.
    void SetUp() override {
        ActorTest::SetUp();
        std::filesystem::create_directories(dir.path() / "res/ui/hudtest");
        nativetest::writeAll((dir.path() / "res/ui/hudtest/buffhud.json").string(), kHudLayout);
        UIManager::instance().reset();
        UIManager::instance().switchScene(scene.get());
        UIManager::instance().registerWindow<GUIWindow>(MainPanel::kWindowName, "hudtest/buffhud", WINDOW_TYPE::MAIN);
        resetModels();
        // Set after resetModels, since that also ends GameModel and the time has to be in place
        // before a test hands out buffs.
        GameModel::instance().setServerTime(kNow);
    }
    // Takes things down in the reverse order of SetUp: the models end while the HUD and scene
    // still exist, then the windows go, then the base. FriendConfig is reloaded once more after
    // the base teardown, because one of the tests replaces its table and the next test must not
    // start from those rows.
    void TearDown() override {
        resetModels();
        UIManager::instance().reset();
        ActorTest::TearDown();
        FriendConfig::reload();
    }
    static void resetModels() {
        MainModel::instance().fini();
        FriendModel::instance().fini();
        TeamModel::instance().fini();
        GameModel::instance().fini();
        FriendConfig::reload();
    }

    static MainModel& model() { return MainModel::instance(); }
    static std::shared_ptr<GUIWindow> openHud() { return UIManager::instance().showWindow(MainPanel::kWindowName); }
    // Looks the window up on each call instead of caching it, so after a close and reopen it
    // searches the new HUD. Gives null when the HUD is not open or has no widget of that name.
    static engine::WidgetPtr widget(std::string_view name) {
        auto hud = UIManager::instance().find_window(MainPanel::kWindowName);
        return hud ? hud->seekWidgetByName(name) : nullptr;
    }
    // Null without an open HUD. entryNames() and entry() use the result unchecked, so call them
    // only after openHud() with the full layout.
    static std::shared_ptr<engine::ListView> tips() {
        return std::dynamic_pointer_cast<engine::ListView>(widget(MainModel::kListViewBuff));
    }

    // A buff of the hero with that much time left.
    static void giveBuff(const std::shared_ptr<PlayerAvatar>& h, int id, int level, std::uint32_t endMs) {
        // The record carries the time twice: endTime is the time left in milliseconds,
        // endtimeStamp the absolute end in seconds. With endMs 1500 the stamp is 1000 + 1.5 =
        // 1001.5; with endMs 0 it equals the current time, which means nothing is left. Dividing
        // by 1000.0 rather than 1000 keeps the half second.
        BuffRecord r;
        r.buffId = id;
        r.buffLV = level;
        r.endTime = endMs;
        r.endtimeStamp = kNow + endMs / 1000.0;
        h->setBuff(std::move(r));
    }

    // The hero's team; the members given friendliness are friends.
    static void team(const std::vector<std::tuple<std::int64_t, std::string, std::uint32_t>>& members) {
        // Friend relations are announced inside the loop, before the member table is handed over,
        // so the friend data is complete when the team arrives. A friendliness of 0 sends no
        // relation at all, which makes that member a stranger rather than a friend at zero.
        TeamModel::TeamMemberData data;
        for (const auto& [id, name, friendliness] : members) {
            data.memberList.push_back({id, name});
            if (friendliness > 0) testsupport::relationAdded(id, testsupport::kFriendRelation, friendliness);
        }
        TeamModel::instance().setTeamMemberDataTable(std::move(data));
    }

    // The strip's icons as (name, x).
    static std::vector<std::pair<std::string, float>> strip() {
        // Keeps the child order, so a comparison checks names, positions and sequence together.
        // The HUD must be open and must have the strip panel.
        std::vector<std::pair<std::string, float>> out;
        for (const auto& child : widget(MainModel::kPanelBuffIcon)->getChildren()) {
            out.emplace_back(child->getName(), child->getPositionX());
        }
        return out;
    }

    static std::vector<std::string> entryNames() {
        std::vector<std::string> out;
        for (const auto& item : tips()->getItems()) out.push_back(item->getName());
        return out;
    }
    // Null when no entry has the name; with duplicates the first one wins.
    static engine::WidgetPtr entry(std::string_view name) {
        for (const auto& item : tips()->getItems()) {
            if (item->getName() == name) return item;
        }
        return nullptr;
    }
    static std::string text(const engine::WidgetPtr& entry, std::string_view part) {
        auto t = std::dynamic_pointer_cast<engine::Text>(entry->seekWidgetByName(part));
        return t ? t->getString() : std::string("<none>");
    }
    // The coloured runs of the team entry's rich text.
    static std::vector<TextRun> teamRuns() {
        // Empty when there is no team entry or it has no rich text. Elements that are not text are
        // recorded as "\n" with their colour, so they keep their place and still count when a test
        // indexes runs from the end.
        auto e = entry(MainModel::kTeamBuffIconName);
        if (!e) return {};
        auto rich = std::dynamic_pointer_cast<engine::RichText>(e->seekWidgetByName(MainModel::kEntryRich));
        std::vector<TextRun> runs;
        if (!rich) return runs;
        for (const auto& element : rich->getElements()) {
            auto t = std::dynamic_pointer_cast<engine::RichElementText>(element);
            runs.push_back({t ? t->getText() : std::string("\n"), element->getColor()});
        }
        return runs;
    }
    static bool hasRun(const std::vector<TextRun>& runs, const std::string& text, int rgb) {
        // Splits 0xRRGGBB into bytes, the casts dropping the higher bits: 0xf1bf1e gives f1, bf
        // and 1e. Text and colour must both match in the same run.
        const engine::Color3B c(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                                static_cast<std::uint8_t>(rgb));
        for (const TextRun& r : runs) {
            if (r.text == text && r.colour == c) return true;
        }
        return false;
    }
    // Counts runs whose whole text is equal, not substrings, so a name embedded in a longer run is
    // not found.
    static int count(const std::vector<TextRun>& runs, const std::string& text) {
        int n = 0;
        for (const TextRun& r : runs) n += r.text == text ? 1 : 0;
        return n;
    }

    // Press and release use the same touch id at the same point, which makes them one click rather
    // than a drag.
    void tap(Vec2 at) {
        backend.input().touchBegan(1, at);
        backend.input().touchEnded(1, at);
    }
};

TEST_F(HudModelTest, ShownBuffsTakeTheirPlacesAfterTheTeamPlaceWhichStaysFree) {
    auto h = heroFigure();
    giveBuff(h, 1, 1, 5000);
    openHud();
    model().updateBuffIcon();
    // Places are 35 apart starting at x 30, and the first belongs to the team buff. Without a team
    // the first ordinary buff still stands at 30 + 35 = 65.
    EXPECT_EQ(strip(), (std::vector<std::pair<std::string, float>>{{"buff_1", 65.0f}})) << "nothing at x 30";
    auto icon = widget(MainModel::kPanelBuffIcon)->getChildren().front();
    EXPECT_FLOAT_EQ(icon->getPositionY(), 20.0f) << "half the strip's height";
    EXPECT_FLOAT_EQ(icon->getScaleX(), 0.4f);
    auto image = std::dynamic_pointer_cast<engine::ImageView>(
        std::dynamic_pointer_cast<engine::Widget>(icon)->seekWidgetByName("icon"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getRenderFile(), "icon/buff/1.png");
    EXPECT_FLOAT_EQ(image->getScaleX(), 2.2f);
    EXPECT_TRUE(widget(MainModel::kPanelBuff)->isVisible());
    EXPECT_TRUE(widget(MainModel::kPanelBuffIcon)->isVisible());
    EXPECT_TRUE(widget(MainModel::kPanelBuffIcon)->isTouchEnabled());
    EXPECT_FALSE(widget(MainModel::kImageBuffBg)->isVisible()) << "the tips are closed";
    EXPECT_FALSE(widget(MainModel::kPanelBuff)->isTouchEnabled());

    // A hidden buff (showType 0) takes no place; a buff without time left neither.
    giveBuff(h, 20, 1, 5000);
    giveBuff(h, 10, 1, 0);
    giveBuff(h, 11, 1, 3000);
    model().updateBuffIcon();
    // Buffs 20 and 10 leave no gap: buff 11 takes the very next place, 65 + 35 = 100.
    EXPECT_EQ(strip(), (std::vector<std::pair<std::string, float>>{{"buff_1", 65.0f}, {"buff_11", 100.0f}}));
}

TEST_F(HudModelTest, WithoutAnOpenHudNothingIsBoundAndAHudOpenedAgainIsBoundAfresh) {
    auto h = heroFigure();
    giveBuff(h, 1, 1, 5000);
    // Both calls run before any window exists, so they must cope with finding no widgets and must
    // not leave the model believing that the tips are open.
    model().updateBuffIcon();
    model().showBuffTips();
    EXPECT_FALSE(model().isTipsOpen()) << "no strip is bound without the HUD";

    openHud();
    model().updateBuffIcon();
    ASSERT_EQ(strip().size(), 1u);
    UIManager::instance().hide_window(MainPanel::kWindowName);
    // Lets the scene advance between closing and reopening. The model must then drop the widgets
    // it bound in the first HUD; if it kept them, the strip read below would be empty.
    step();
    openHud();
    model().updateBuffIcon();
    EXPECT_EQ(strip().size(), 1u) << "the new HUD's strip is filled, not the closed one's";
    EXPECT_TRUE(widget(MainModel::kPanelBuffIcon)->isTouchEnabled());
}

TEST_F(HudModelTest, AHudWithoutTheStripsWidgetsIsLeftAlone) {
    nativetest::writeAll((dir.path() / "res/ui/hudtest/bare.json").string(),
                         R"({"version": 1, "root": {"kind": "Layout", "name": "root", "size": [1136, 640]}})");
    // Registering the same window name again swaps in a layout whose root has no children, so
    // every widget lookup by the model fails.
    UIManager::instance().registerWindow<GUIWindow>(MainPanel::kWindowName, "hudtest/bare", WINDOW_TYPE::MAIN);
    auto h = heroFigure();
    giveBuff(h, 1, 1, 5000);
    auto hud = openHud();
    ASSERT_NE(hud, nullptr);
    model().updateBuffIcon();
    // The second call covers the state after a first failed binding. The child count checked at
    // the end shows that neither call added widgets of its own to the bare view.
    model().updateBuffIcon();
    model().showBuffTips();
    EXPECT_FALSE(model().isTipsOpen());
    EXPECT_FALSE(model().isCountingDown());
    EXPECT_EQ(hud->view->getChildrenCount(), 0u);
}

TEST_F(HudModelTest, ATeamBuffAloneShowsIconTwoAtThirtyAndTheTeamEntry) {
    // The returned figure is not needed here, but the hero has to exist for the model to work on.
    heroFigure();
    // A friend of friendliness 100, a friend of friendliness 1 and a stranger: only the first counts.
    team({{71, "阿青", 100}, {72, "白衣", 1}, {73, "路人", 0}});
    openHud();
    model().updateBuffIcon();
    EXPECT_TRUE(model().hasTeamBuff());
    EXPECT_EQ(strip(), (std::vector<std::pair<std::string, float>>{{MainModel::kTeamBuffIconName, 30.0f}}));

    model().showBuffTips();
    EXPECT_EQ(entryNames(), std::vector<std::string>{MainModel::kTeamBuffIconName});
    auto e = entry(MainModel::kTeamBuffIconName);
    EXPECT_FLOAT_EQ(e->getContentSize().height, 170.0f) << "140 + 30 for one member";
    EXPECT_EQ(text(e, MainModel::kEntryTitle), "组队BUFF");
    const auto runs = teamRuns();
    // Guards the size() - 3 below, which would wrap around to a huge index on an unsigned size.
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs.front(), (TextRun{" ", engine::Color3B(0xff, 0xff, 0x00)}));
    EXPECT_TRUE(hasRun(runs, "阿青", 0xf1bf1e));
    EXPECT_EQ(count(runs, "白衣") + count(runs, "路人"), 0);
    EXPECT_TRUE(hasRun(runs, "2", 0x1fcf02)) << "friendliness 100 is friend level 2";
    EXPECT_EQ(runs[runs.size() - 3], (TextRun{"剩余时间：", engine::Color3B(0xf0, 0xf2, 0xef)}));
    EXPECT_EQ(runs[runs.size() - 2], (TextRun{"组队生效", engine::Color3B(0x1f, 0xcf, 0x02)}));
    // The team entry's time line is fixed text rather than a number of seconds, so there is
    // nothing to count down.
    EXPECT_FALSE(model().isCountingDown());
}

TEST_F(HudModelTest, TwoFriendsBonusesAreSummedByTypeInAnEntry220High) {
    // A row covers friendliness up to its threshold, so 300 and 600 both fall into level 2 and 601
    // falls past the end. The values are written once as strings and once as a number, and both
    // forms have to be read.
    useTestTables(FriendConfig::kFile, R"({"friendlevel": [
        {"level": 1, "needHaoyoudu": 0, "teamAddAttrs": [{"type": 5, "value": "5"}]},
        {"level": 2, "needHaoyoudu": 600, "teamAddAttrs": [{"type": 5, "value": "10"}, {"type": 7, "value": 3}]}]})");
    // SetUp has already loaded the config, so the replaced table takes effect only after another
    // reload.
    FriendConfig::reload();
    heroFigure();
    team({{71, "阿青", 300}, {72, "白衣", 600}, {73, "远客", 601}});
    openHud();
    model().updateBuffIcon();
    model().showBuffTips();
    auto e = entry(MainModel::kTeamBuffIconName);
    ASSERT_NE(e, nullptr);
    // The friend at 601 is in the team but adds nothing to the height; a third row would have made
    // it 250.
    EXPECT_FLOAT_EQ(e->getContentSize().height, 220.0f) << "160 + 30 x 2";
    const auto runs = teamRuns();
    EXPECT_TRUE(hasRun(runs, "阿青", 0xf1bf1e));
    EXPECT_TRUE(hasRun(runs, "白衣", 0xf1bf1e));
    EXPECT_EQ(count(runs, "远客"), 0) << "friendliness above the last threshold gives no row";
    const std::string attack(*getAttributeTypeText(5));
    const std::string defence(*getAttributeTypeText(7));
    EXPECT_EQ(count(runs, attack + ":   "), 1) << "one attack line";
    // Two friends at level 2 give 10 + 10 for type 5, and 3 + 3 = 6 for type 7. Together with the
    // single attack line this shows that bonuses are merged by type and not listed per friend.
    EXPECT_TRUE(hasRun(runs, "+ 20", 0x1fcf02));
    EXPECT_TRUE(hasRun(runs, defence + ":   ", 0xcdd9e4));
    EXPECT_TRUE(hasRun(runs, "+ 6", 0x1fcf02));
}

TEST_F(HudModelTest, AMembersNameWrittenAsMarkupShowsAsTyped) {
    heroFigure();
    // If this were parsed, the first tag would turn the text red and the second would add a label
    // reading "x". The checks below look for exactly these two effects, besides the escaped name
    // in the normal name colour.
    const std::string name = "{c=FF0000}红{t=label,txt=x}";
    team({{71, name, 50}});
    openHud();
    model().updateBuffIcon();
    model().showBuffTips();
    const auto runs = teamRuns();
    EXPECT_TRUE(hasRun(runs, Utils::escapeRichText(name), 0xf1bf1e));
    for (const TextRun& r : runs) EXPECT_NE(r.colour, engine::Color3B(0xff, 0, 0)) << r.text;
    EXPECT_EQ(count(runs, "x"), 0) << "no element of the member's making";
}

TEST_F(HudModelTest, TipsEntriesTakeTheirHeightFromTheDescriptionAndCountDown) {
    auto h = heroFigure();
    giveBuff(h, 1, 1, 5000);    // description of 42 bytes: the tall entry
    giveBuff(h, 10, 1, 9000);   // 26 bytes
    giveBuff(h, 20, 1, 5000);   // a permanent level, hidden from the strip
    giveBuff(h, 11, 2, 5000);   // level 2 ...
    giveBuff(h, 12, 5, 5000);   // ... and a level the row lacks: left out of the tips
    giveBuff(h, 999, 1, 5000);  // no row at all
    openHud();
    model().updateBuffIcon();
    model().showBuffTips();
    // The entries come out in ascending id order although buff 20 was given before buff 11. Being
    // hidden from the strip does not keep buff 20 out of the tips; lacking a config row or level
    // does.
    EXPECT_EQ(entryNames(), (std::vector<std::string>{"buff_1", "buff_10", "buff_11", "buff_20"}));

    auto tall = entry("buff_1");
    // Positions are measured from the entry's top, so they move with its height H: the time label
    // is at 130 - 105 = 25 here and at 110 - 85 = 25 in the short entry. The extra 20 of the tall
    // entry goes to the description between title and time.
    EXPECT_FLOAT_EQ(tall->getContentSize().height, 130.0f);
    EXPECT_EQ(tall->getChildByName(MainModel::kEntryTime)->getPosition(), Vec2(12.0f, 25.0f)) << "H - 105";
    EXPECT_EQ(tall->getChildByName(MainModel::kEntryTitle)->getPosition(), Vec2(50.0f, 110.0f));
    EXPECT_EQ(tall->getChildByName(MainModel::kEntryIcon)->getPosition(), Vec2(30.0f, 100.0f));
    EXPECT_EQ(text(tall, MainModel::kEntryTitle), "攻击加强");
    EXPECT_EQ(text(tall, MainModel::kEntryTime), "剩余时间：5");
    auto shortEntry = entry("buff_10");
    EXPECT_FLOAT_EQ(shortEntry->getContentSize().height, 110.0f);
    EXPECT_EQ(shortEntry->getChildByName(MainModel::kEntryTime)->getPosition(), Vec2(12.0f, 25.0f)) << "H - 85";
    EXPECT_EQ(shortEntry->getChildByName(MainModel::kEntryDesc)->getPosition(), Vec2(12.0f, 50.0f));
    EXPECT_EQ(text(entry("buff_20"), MainModel::kEntryTime), "剩余时间：永久效果");

    EXPECT_TRUE(model().isCountingDown());
    // Buffs 1, 10 and 11 count; buff 20 has an entry but no running number.
    EXPECT_EQ(model().countDownEntries(), 3u) << "the permanent label does not count";
    // Slightly more than one second, so exactly one tick falls due: 5 becomes 4 and 9 becomes 8.
    // The entry pointers taken earlier are read again, which shows that the labels are updated in
    // place and the list is not refilled on an ordinary tick.
    run(1.05f);
    EXPECT_EQ(text(tall, MainModel::kEntryTime), "剩余时间：4");
    EXPECT_EQ(text(shortEntry, MainModel::kEntryTime), "剩余时间：8");
}

TEST_F(HudModelTest, OnlyPermanentEntriesStartNoCountDown) {
    auto h = heroFigure();
    giveBuff(h, 20, 1, 5000);
    openHud();
    model().updateBuffIcon();
    EXPECT_TRUE(strip().empty()) << "a hero with only hidden buffs has an empty strip";
    // The tips open even though the strip shows no icon, since they list hidden buffs too.
    model().showBuffTips();
    EXPECT_EQ(entryNames(), std::vector<std::string>{"buff_20"});
    EXPECT_FALSE(model().isCountingDown());
}

TEST_F(HudModelTest, ACountDownAtZeroRebuildsTheStripAndRefillsTheOpenTips) {
    auto h = heroFigure();
    // With 1500 ms, less than a whole second is left after the first tick, so the label reaches 0
    // while the record is still on the hero.
    giveBuff(h, 1, 1, 1500);
    openHud();
    model().updateBuffIcon();
    model().showBuffTips();
    // A rebuilt strip holds new icon slots.
    const auto slot = [] { return widget(MainModel::kPanelBuffIcon)->getChildByName("buff_1"); };
    // Old and new slots share the name "buff_1", so only comparing the pointers themselves can
    // tell a rebuilt strip from an untouched one.
    const auto before = slot();
    ASSERT_NE(before, nullptr);
    run(1.05f);
    const auto rebuilt = slot();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(rebuilt, before) << "the strip is rebuilt";
    EXPECT_TRUE(model().isTipsOpen());
    EXPECT_EQ(text(entry("buff_1"), MainModel::kEntryTime), "剩余时间：0")
        << "the buff stays until the server removes it";
    EXPECT_TRUE(model().isCountingDown()) << "and the tips rebuild each second meanwhile";
    run(1.05f);
    EXPECT_NE(slot(), rebuilt) << "and again a second later";
}

TEST_F(HudModelTest, TouchesOpenAndCloseTheTipsAndTheLastBuffsRemovalHidesTheStrip) {
    auto h = heroFigure();
    giveBuff(h, 1, 1, 5000);
    openHud();
    model().updateBuffIcon();
    // Inside the strip, which spans x 100 to 400 and y 560 to 600.
    tap({150, 580});
    EXPECT_TRUE(model().isTipsOpen());
    EXPECT_TRUE(widget(MainModel::kImageBuffBg)->isVisible());
    EXPECT_TRUE(widget(MainModel::kPanelBuff)->isTouchEnabled());
    EXPECT_TRUE(model().isCountingDown());

    // Well away from the strip, on the large container that takes touches only while the tips are
    // open. Closing has to switch that off again, or the container would go on catching touches
    // meant for what lies beneath it.
    tap({900, 100});
    EXPECT_FALSE(model().isTipsOpen());
    EXPECT_FALSE(widget(MainModel::kImageBuffBg)->isVisible());
    EXPECT_FALSE(widget(MainModel::kPanelBuff)->isTouchEnabled());
    EXPECT_FALSE(model().isCountingDown());
    EXPECT_EQ(model().countDownEntries(), 0u);

    tap({150, 580});
    ASSERT_TRUE(model().isTipsOpen());
    BuffRecord gone;
    gone.buffId = 1;
    h->removeBuff(gone);
    // Removing the record changes the hero only; this call makes the model notice that no buff is
    // left. It then has to close the open tips and stop the count-down as well as hide the panels.
    model().updateBuffIcon();
    EXPECT_FALSE(model().isTipsOpen());
    EXPECT_FALSE(model().isCountingDown());
    EXPECT_FALSE(widget(MainModel::kPanelBuff)->isVisible());
    EXPECT_FALSE(widget(MainModel::kPanelBuff)->isTouchEnabled());
    EXPECT_FALSE(widget(MainModel::kPanelBuffIcon)->isVisible());
    EXPECT_FALSE(widget(MainModel::kImageBuffBg)->isVisible());

    // A new buff shows the strip again, with the tips closed.
    giveBuff(h, 10, 1, 5000);
    model().updateBuffIcon();
    EXPECT_TRUE(widget(MainModel::kPanelBuff)->isVisible());
    EXPECT_TRUE(widget(MainModel::kPanelBuffIcon)->isVisible());
    EXPECT_FALSE(widget(MainModel::kImageBuffBg)->isVisible());

    // Ends the model while its HUD is still open, which must clear its state without relying on
    // the window being closed first.
    model().fini();
    EXPECT_FALSE(model().hasTeamBuff());
    EXPECT_FALSE(model().isTipsOpen());
}

TEST_F(HudModelTest, TheButtonFactoryMakesImageButtonsAndSkeletonContainers) {
    std::vector<std::string> warnings;
    // The sink collects log lines in a local vector, so that the loop can tell whether loading a
    // skeleton file produced a complaint.
    engine::setLogSink([&](engine::LogLevel, std::string_view line) { warnings.emplace_back(line); });
    auto parent = engine::Layout::create();
    parent->setContentSize({400, 100});
    scene->addChild(parent);
    int clicks = 0;
    auto count = [&clicks](engine::Widget*) { ++clicks; };

    // One row per button index. The frame field selects which of the two kinds is expected, and
    // the other two skeleton fields are read only when it is null.
    struct Case {
        int index;
        const char* frame;  // image buttons: the sprite frame; nullptr for a skeleton container
        float captionY;     // skeleton containers: the caption's y
        const char* armature;
    };
    // Image frames pad the index to two digits, so 3 gives "03.png". Skeleton files do not follow
    // the index: 4 uses "a4" but 6 uses "a5". The caption sits at 70 x 0.22 = 15.4, and for index
    // 6 another 26 lower, at -10.6.
    const Case cases[] = {
        {12, "ui/mainpanel/icon/12.png", 0, nullptr},
        {3, "ui/mainpanel/icon/03.png", 0, nullptr},
        {1, "ui/mainpanel/icon/01.png", 0, nullptr},
        {4, nullptr, 70 * 0.22f, "a4"},
        {6, nullptr, 70 * 0.22f - 26, "a5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Cleared for each case so that a warning is blamed on the index that caused it.
        warnings.clear();
        auto b = model().createBtnAndText(parent.get(), c.index, "btn" + std::to_string(c.index), "活动", count);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->getParent(), parent.get());
        EXPECT_EQ(b->getName(), "btn" + std::to_string(c.index));
        EXPECT_EQ(b->getPositionType(), engine::Widget::PositionType::Percent);
        EXPECT_EQ(static_cast<bool>(b->instructionCB()), c.index == 1) << "only index 1 is seen by the guide";
        engine::TextPtr captionText;
        for (const auto& child : b->getChildren()) {
            if (auto t = std::dynamic_pointer_cast<engine::Text>(child)) captionText = t;
        }
        ASSERT_NE(captionText, nullptr);
        EXPECT_EQ(captionText->getString(), "活动");
        if (c.frame) {
            auto button = std::dynamic_pointer_cast<engine::Button>(b);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->getNormalFile(), c.frame);
        } else {
            // The skeleton kind is a plain touchable widget, so callers must not cast the result
            // of the factory to a Button.
            EXPECT_EQ(std::dynamic_pointer_cast<engine::Button>(b), nullptr);
            EXPECT_EQ(b->getContentSize(), engine::Size(70, 70));
            EXPECT_TRUE(b->isTouchEnabled());
            EXPECT_FLOAT_EQ(captionText->getPositionY(), c.captionY);
            EXPECT_FLOAT_EQ(captionText->getPositionX(), 35.0f);
            int skeletons = 0;
            std::string armature;
            for (const auto& child : b->getChildren()) {
                if (auto bone = std::dynamic_pointer_cast<engine::DragonBoneNode>(child)) {
                    ++skeletons;
                    armature = bone->getArmatureName();
                    EXPECT_EQ(bone->getPosition(), Vec2(35, 35)) << "the container's centre by default";
                }
            }
            EXPECT_EQ(skeletons, 1);
            // The shipped skeleton files name their armature after the file.
            EXPECT_EQ(armature, c.armature) << "the skeleton file asked for";
            // Only lines that mention the skeleton folder fail the test; other log output during
            // creation is ignored.
            for (const auto& w : warnings) EXPECT_EQ(w.find("icon/dragonbone"), std::string::npos) << w;
        }
    }
    // Removed once the warnings have been checked, as the sink refers to a vector that ends with
    // this test.
    engine::setLogSink({});

    // Index 2 is a skeleton container: its skeleton takes the place and scale asked for.
    auto withPlace = model().createBtnAndText(parent.get(), 2, "btn2", "x", {}, Vec2(10, 20), 0.5f);
    std::vector<std::shared_ptr<engine::DragonBoneNode>> bones;
    for (const auto& child : withPlace->getChildren()) {
        if (auto bone = std::dynamic_pointer_cast<engine::DragonBoneNode>(child)) bones.push_back(bone);
    }
    ASSERT_EQ(bones.size(), 1u) << "one skeleton in the container";
    EXPECT_EQ(bones[0]->getPosition(), Vec2(10, 20));
    EXPECT_FLOAT_EQ(bones[0]->getScaleX(), 0.5f);
    auto noHandler = model().createBtnAndText(parent.get(), 8, "btn8", "x");
    // A click listener is attached even when the caller gives no handler.
    ASSERT_TRUE(noHandler->hasClickEventListener());
    auto clicked = model().createBtnAndText(parent.get(), 1, "btn1b", "x", count);
    // Calls the guide's callback directly, without a touch. The counter going from 0 to 1 shows
    // that it leads to the same handler a click would run.
    clicked->instructionCB()(clicked.get());
    EXPECT_EQ(clicks, 1);
}

TEST_F(HudModelTest, SkeletonIconsAndTheKillBossButton) {
    auto parent = engine::Layout::create();
    parent->setContentSize({200, 100});
    scene->addChild(parent);
    auto icon = model().createDragonBoneIcon(parent.get(), "a7");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getParent(), parent.get());
    // The centre of the 200 x 100 parent.
    EXPECT_EQ(icon->getPosition(), Vec2(100, 50));
    EXPECT_EQ(icon->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // The name becomes part of a file path, so names with a separator and the empty name are
    // refused with null. The child count below shows that a refused call leaves nothing behind in
    // the parent.
    for (const char* bad : {"../secret", "a/b", ""}) {
        EXPECT_EQ(model().createDragonBoneIcon(parent.get(), bad), nullptr) << bad;
    }
    EXPECT_EQ(model().createDragonBoneIcon(nullptr, "a7"), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 1u);

    int kills = 0;
    auto boss = model().createKillBossBtn(
        parent.get(), "击杀BOSS", [&kills](engine::Widget*) { ++kills; }, "killBtn");
    EXPECT_EQ(boss->getParent(), parent.get());
    EXPECT_EQ(boss->getName(), "killBtn");
    EXPECT_EQ(boss->getContentSize(), engine::Size(110, 110));
    EXPECT_EQ(boss->getAnchorPoint(), Vec2(0.5f, 0.5f));
    bool sawBone = false;
    bool sawCaption = false;
    for (const auto& child : boss->getChildren()) {
        if (auto bone = std::dynamic_pointer_cast<engine::DragonBoneNode>(child)) {
            sawBone = true;
            // The skeleton stands 10 left of the centre of the 110 x 110 container, which is (55,
            // 55).
            EXPECT_EQ(bone->getPosition(), Vec2(45, 55));
            EXPECT_FLOAT_EQ(bone->getScaleX(), 1.1f);
        }
        if (auto t = std::dynamic_pointer_cast<engine::Text>(child)) {
            sawCaption = true;
            EXPECT_EQ(t->getString(), "击杀BOSS");
            // Compared with a tolerance because the position is a computed float.
            EXPECT_NEAR(t->getPositionY(), 1.65f, 1e-4f);
        }
    }
    EXPECT_TRUE(sawBone && sawCaption);
    // Asserted rather than expected, since the next line calls it and an empty callback must not
    // be invoked.
    ASSERT_TRUE(static_cast<bool>(boss->instructionCB())) << "the guide can press it";
    boss->instructionCB()(boss.get());
    EXPECT_EQ(kills, 1);
}

TEST_F(HudModelTest, ATouchOutsideAutoFightChangesNothing) {
    auto h = heroFigure();
    // Outside auto fight the touch must not create a begin time; during auto fight, below, the
    // begin time must still be set after the touch.
    model().recodeTouchTime();
    EXPECT_FALSE(h->aiSwitch().getBeginAutoFight().has_value());
    h->startAutoFight();
    model().recodeTouchTime();
    EXPECT_TRUE(h->aiSwitch().getBeginAutoFight().has_value());
    // Ends the fight the test started, so the figure is not torn down in the middle of it.
    h->endAutoFight();
}

}  // namespace
