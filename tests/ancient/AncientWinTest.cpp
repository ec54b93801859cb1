// The artifact window, its stone tips, the swallow window, the divine-artifact page and its tips: what they
// show from the model and the tables and what they send.
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/ancient/view/ShenXuLayer.h"
#include "common/utils/AwardRecord.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "tests/ancient/AncientTest.h"
#include "tests/support/Tap.h"
#include "tests/support/BagItems.h"

namespace ancienttest {
namespace {

// Opens the artifact windows through the window manager, feeds them by server messages or direct
// model changes, and reads back their texts, buttons and sent frames. A delivered message updates
// the model first and then the open window, so most checks follow a delivery without a further
// run(). The helpers here open the windows and build the records they take, and a derived fixture
// adds the divine-artifact page. Positions passed to the windows count from 1, while holes in the
// frames count from 0.
class AncientWinTest : public AncientTest {
protected:
    // A helper that returns a value cannot use the ASSERT macros, which return nothing. It only
    // records the failure, and each caller has to check the pointer before using it.
    std::shared_ptr<AncientWin> open() {
        auto w = UIManager::instance().showWindowAs<AncientWin>(AncientWin::kWindowName);
        EXPECT_NE(w, nullptr);
        run(0.05f);
        return w;
    }
    // The stone to be raised is handed over as the opening argument. Like open(), this may return
    // null after recording a failure.
    std::shared_ptr<AncientLvWin> openLv(const AncientStoneRecord& item) {
        auto w = UIManager::instance().showWindowAs<AncientLvWin>(AncientLvWin::kWindowName, item);
        EXPECT_NE(w, nullptr);
        return w;
    }
    static std::string textOf(const GUIWindow& w, std::string_view name) {
        auto t = w.seekWidgetByName<engine::Text>(name);
        EXPECT_NE(t, nullptr) << name;
        // A missing widget is already recorded as a failure above. The empty string keeps the test
        // from following a null pointer.
        return t ? t->getString() : std::string();
    }
    // Builds the record a window takes for a stone. Without pos the stone lies in the bag, and
    // with it the stone sits in that hole, counted from 1.
    static AncientStoneRecord item(const Stone& s, int artifactsId, std::optional<int> pos = std::nullopt) {
        AncientStoneRecord r;
        r.id = s.id;
        r.series = s.series;
        // The order here is id, series, level, experience, unlike Stone, which has series, id,
        // experience, level. Mixing them up would compile without complaint.
        r.data = {s.id, s.series, s.level, s.exp};
        r.artifactsId = artifactsId;
        r.pos = pos;
        return r;
    }
};

TEST_F(AncientWinTest, AnActiveArtifactShowsItsRowsFightValueAndTabLevel) {
    auto w = open();
    ASSERT_TRUE(w);
    // 大风 level 2 (攻击 328) in hole 1; artifact level 90 unlocks skill 217 (生命 3000).
    sendRecord(1, 1, 90, {{0, {11, 1, 30, 2}}});
    // 6000 from the artifact itself plus 3000 from the skill unlocked at level 80. The defence and
    // armour rows below show the base values alone.
    EXPECT_EQ(w->rowText(1), "9000");
    EXPECT_EQ(w->rowText(2), "328");
    EXPECT_EQ(w->rowText(3), "400");
    EXPECT_EQ(w->rowText(4), "250");
    EXPECT_EQ(w->tabCondition(1), "Lv 90");
    EXPECT_EQ(w->totalLevel(), 90);
    EXPECT_TRUE(w->seekWidgetByName("s_1")->isVisible());
    EXPECT_FALSE(w->seekWidgetByName("activeBtn")->isVisible());
    // The expectation uses the same counting function as the game, so this checks which attributes
    // are passed in, not how they are weighted.
    EXPECT_EQ(w->fightText(), std::to_string(ItemModel::countFightValue(AttributeList{
                                  {3, 9000}, {5, 328}, {7, 400}, {13, 250}, {9, 0}, {11, 0}, {23, 0}, {21, 0},
                                  {15, 0}, {25, 0}, {54, 0}})));
    // Another artifact's reply only changes its tab.
    sendRecord(2, 1, 12);
    EXPECT_EQ(w->tabCondition(2), "Lv.12");
    EXPECT_EQ(w->selectedId(), 1);
}

// Nothing of the ring covers the combat power or the skill row: the eight
// holes, their captions, the five skills and the combat power each keep a
// box of their own, and the power's figures stay inside theirs.
TEST_F(AncientWinTest, TheHolesTheirCaptionsTheSkillsAndTheCombatPowerDoNotOverlap) {
    auto w = open();
    ASSERT_TRUE(w);
    sendRecord(1, 1, 90, {{0, {11, 1, 30, 2}}});
    run(0.05f);
    std::vector<std::pair<std::string, engine::Rect>> boxes;
    // A failed ASSERT leaves only this lambda, so the remaining boxes are still collected. Hidden
    // pieces are left out because they cannot cover anything.
    const auto add = [&](const std::string& label, const engine::NodePtr& node) {
        ASSERT_NE(node, nullptr) << label;
        if (!node->isVisible()) return;
        boxes.emplace_back(label, node->getBoundingBox());
        // In the ring's own space: every piece below sits in the centre panel.
        const auto* parent = node->getParent();
        // A bounding box is given in its parent's space, so boxes of pieces with another parent
        // are brought into the centre panel's space before they are compared. Only the origin is
        // converted, so the sizes match as long as the nodes between are not scaled.
        if (parent && parent->getName() != "centerPanel") {
            const engine::Vec2 origin = parent->convertToWorldSpace(node->getBoundingBox().origin);
            const engine::Vec2 inCentre = w->seekWidgetByName("centerPanel")->convertToNodeSpace(origin);
            boxes.back().second.origin = inCentre;
        }
    };
    for (int k = 1; k <= 8; ++k) {
        auto hole = w->seekWidgetByName("s_" + std::to_string(k));
        add("hole " + std::to_string(k), hole);
        add("caption " + std::to_string(k), hole->getChildByName("holeName"));
    }
    for (int k = 1; k <= 5; ++k) add("skill " + std::to_string(k), w->seekWidgetByName("skill_" + std::to_string(k)));
    auto power = w->seekWidgetByName("fightbg");
    add("combat power", power);
    // Each pair is compared once, with the earlier box first.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            // "hole 3" and "caption 3" share the part from the blank on, and a caption may overlap
            // its own hole. The hole is added before its caption, so checking this one order is
            // enough. "skill 3" has the same ending but is still compared.
            const bool holeAndItsCaption = boxes[i].first.substr(boxes[i].first.find(' ')) ==
                                               boxes[j].first.substr(boxes[j].first.find(' ')) &&
                                           boxes[i].first.starts_with("hole") && boxes[j].first.starts_with("caption");
            if (holeAndItsCaption) continue;
            EXPECT_FALSE(boxes[i].second.intersectsRect(boxes[j].second)) << boxes[i].first << " and " << boxes[j].first;
        }
    }
    const engine::Rect frame = power->getBoundingBox();
    for (const char* name : {"Text_fight", "AtlasLabel_4"}) {
        auto t = w->seekWidgetByName(name);
        const engine::Rect box = t->getBoundingBox();
        // The texts are measured inside the power's panel, so the limits are 0 and the panel's
        // width, not its position in the ring.
        EXPECT_LE(box.getMaxX(), frame.size.width) << name << " runs out of the power's box";
        EXPECT_GE(box.getMinX(), 0.0f) << name;
    }
}

TEST_F(AncientWinTest, ATenThousandthRowShowsPerCentAndCountsStoredUnits) {
    auto w = open();
    ASSERT_TRUE(w);
    sendRecord(2, 1, 240);
    // The argument is a position in the table counted from 0, so 1 selects artifact 2.
    w->selectArtifact(1);
    // The stored value is 250 ten-thousandths, shown as 2.5%. The combat power below is counted
    // from 250, not from the shown figure.
    EXPECT_EQ(w->rowText(9), "2.5%");
    // 2000 from the artifact and 800 from its unlocked skills, as no stone is inlaid.
    EXPECT_EQ(w->rowText(2), "2800");
    EXPECT_EQ(w->fightText(), std::to_string(ItemModel::countFightValue(AttributeList{
                                  {3, 0}, {5, 2800}, {7, 1000}, {13, 0}, {9, 200}, {11, 0}, {23, 0}, {21, 200},
                                  {15, 250}, {25, 0}, {54, 0}})));
}

TEST_F(AncientWinTest, AnEmptyHoleTakesTheBestFittingStone) {
    auto w = open();
    ASSERT_TRUE(w);
    // Only 21 and 22 can go into hole 1. 23 has far more experience but belongs to hole 2, 24 is
    // dedicated to the other artifact and 25 may not be inlaid.
    sendBag({{21, 1, 30, 2}, {22, 1, 80, 3}, {23, 2, 500, 5}, {24, 31, 0, 1}, {25, 41, 0, 1}});
    sendRecord(1, 1, 10);
    EXPECT_TRUE(w->hintShown(1));
    EXPECT_FALSE(w->hintShown(4)) << "no stone of hole 4";
    forget();
    w->findBestStone(1);
    EXPECT_EQ(sent140(), (std::vector<SentFrame>{{140, 4, Body().u16(1).i32(22).bytes()}})) << "more experience";

    // Stone 11 has quality 2 and no experience. It must beat 22 with its 80, so quality is
    // compared before experience.
    sendBagAdd({26, 11, 0, 1});
    forget();
    w->findBestStone(1);
    EXPECT_EQ(sent140(), (std::vector<SentFrame>{{140, 4, Body().u16(1).i32(26).bytes()}})) << "higher quality";

    forget();
    // Without a fitting stone the window shows a notice and sends nothing.
    w->findBestStone(4);
    EXPECT_TRUE(sent140().empty());
    EXPECT_EQ(shown(AncientWin::kNoStone), 1u);
    // The stone dedicated to artifact 2 is not listed here; the one that may not be inlaid is.
    std::vector<std::int64_t> listed;
    for (const auto& s : w->shownBag()) listed.push_back(s.series);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), 24), 0);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), 25), 1);
}

TEST_F(AncientWinTest, TheBagGridHasFiveRowsUpToFifteenStones) {
    auto w = open();
    ASSERT_TRUE(w);
    sendRecord(1, 1, 10);
    std::vector<Stone> bag;
    // The ids run through 1 to 8, so every stone has a table row and none is dropped from the bag.
    for (int i = 0; i < 15; ++i) bag.push_back({1000 + i, 1 + i % 8, 0, 1});
    sendBag(bag);
    EXPECT_EQ(w->bagRows(), 5u);
    // The sixteenth stone starts a sixth row, as a row holds three.
    bag.push_back({2000, 2, 0, 1});
    sendBag(bag);
    EXPECT_EQ(w->bagRows(), 6u);
}

TEST_F(AncientWinTest, ARemovalSubtractsTheStoneTheModelTookOut) {
    auto w = open();
    ASSERT_TRUE(w);
    // At level 8 the stone alone accounts for the 1804 attack, since this artifact has none of its
    // own.
    sendRecord(1, 1, 10, {{0, {31, 1, 990, 8}}});
    EXPECT_EQ(w->rowText(2), "1804");
    // A stale displaced stone (kept across a reset) names another stone.
    model().setSwapItemHoleData({3, 77, 10, 1690});
    deliver(140, 5, Body().u16(1).u8(0).bytes());
    EXPECT_EQ(w->rowText(2), "0");
    EXPECT_EQ(w->rowText(3), "400") << "the defence of other stones stays";
}

TEST_F(AncientWinTest, ABagStoneWhoseHoleIsTakenOpensThePair) {
    auto w = open();
    ASSERT_TRUE(w);
    sendRecord(1, 1, 10, {{0, {41, 1, 30, 2}}});
    // Stone 11 fits hole 1, which stone 1 already fills, so tapping it sets both side by side for
    // comparison.
    sendBag({{42, 11, 0, 1}});
    w->clickBagCell(1);
    const auto& pair = TipsModel::instance().currentArtifactsTip();
    ASSERT_TRUE(pair);
    auto* right = dynamic_cast<AncientTip*>(pair->touched.get());
    auto* left = dynamic_cast<AncientTip*>(pair->worn.get());
    ASSERT_TRUE(right && left);
    EXPECT_TRUE(left->worn());
    // The worn stone is shown for comparison only, and the buttons belong to the touched one.
    EXPECT_TRUE(left->buttons().empty());
    ASSERT_EQ(right->buttons().size(), 2u);
    EXPECT_EQ(right->buttons()[0]->getTitleText(), "升级");
    EXPECT_EQ(right->buttons()[1]->getTitleText(), "装备");
    EXPECT_NE(right->panelTexts()[0].find("通用"), std::string::npos);
}

TEST_F(AncientWinTest, ABagStoneOfAnEmptyHoleOpensOneTipWithItsButtons) {
    auto w = open();
    ASSERT_TRUE(w);
    sendRecord(1, 1, 10);
    sendBag({{45, 1, 30, 2}});
    w->clickBagCell(1);
    // With the hole free there is nothing to compare, so the single tip is opened as a window of
    // its own and no pair is recorded.
    EXPECT_FALSE(TipsModel::instance().currentArtifactsTip());
    auto tip = std::dynamic_pointer_cast<AncientTip>(UIManager::instance().find_window(AncientTip::kWindowName));
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->getItem().series, 45);
    EXPECT_EQ(tip->buttons().size(), 2u);
}

// A soul-stone award in an item slot opens the tip of a stone that is not
// held: level 1, experience 0 over the need of level 2, no buttons.
TEST_F(AncientWinTest, ARewardStoneShowsLevelOneAndNoExperienceOverTheNeedOfLevelTwo) {
    auto slot = BagSlot::create();
    scene->addChild(slot->view);
    AwardRecord award;
    award.type = 6;
    award.id = 1;
    award.count = 1;
    slot->setAwardData(&award);
    testsupport::tap(*slot->view);
    auto tip = std::dynamic_pointer_cast<AncientTip>(UIManager::instance().find_window(AncientTip::kWindowName));
    ASSERT_TRUE(tip) << "the award's tap opens the stone's tip";
    EXPECT_EQ(textOf(*tip, "level"), "Lv.1");
    EXPECT_EQ(textOf(*tip, "expValue"), "0/30") << "大风's level 2 needs 30";
    EXPECT_TRUE(tip->buttons().empty()) << "display only";
    EXPECT_NE(tip->panelTexts()[1].find("下级属性"), std::string::npos) << "level 2 lies ahead";
    slot->view->removeFromParent();
}

// A stone at its highest level: its experience over that level's own need,
// no next-level block; "升级" stays until the experience reaches the need.
TEST_F(AncientWinTest, AStoneAtItsTopLevelShowsItsOwnNeedNoNextLevelAndKeepsUpgradeUntilFull) {
    const auto& levels = AncientConfig::getStoneInfo(1);
    ASSERT_GE(levels.size(), 2u);
    // Top level and need are taken from the table, so the test still holds if the rows change.
    // With the shipped rows the cases are 1689 and 1690 at level 10.
    const int top = levels.back().level;
    const int need = levels.back().needExp;
    struct Case {
        int exp;
        std::vector<std::string> buttons;
    } cases[] = {{need - 1, {"升级", "装备"}}, {need, {"装备"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exp);
        // Both windows are closed before each case. Otherwise the look-up by name could find the
        // tip of the case before.
        UIManager::instance().hide_window(AncientTip::kWindowName);
        UIManager::instance().hide_window(AncientWin::kWindowName);
        auto w = open();
        ASSERT_TRUE(w);
        sendRecord(1, 1, 10);
        sendBag({{81, 1, c.exp, top}});
        w->clickBagCell(1);
        auto tip = std::dynamic_pointer_cast<AncientTip>(UIManager::instance().find_window(AncientTip::kWindowName));
        ASSERT_TRUE(tip);
        EXPECT_EQ(textOf(*tip, "level"), "Lv." + std::to_string(top));
        EXPECT_EQ(textOf(*tip, "expValue"), std::to_string(c.exp) + "/" + std::to_string(need));
        EXPECT_NE(tip->panelTexts()[1].find("本级属性"), std::string::npos);
        EXPECT_EQ(tip->panelTexts()[1].find("下级属性"), std::string::npos) << "nothing above the top";
        std::vector<std::string> titles;
        for (const auto& b : tip->buttons()) titles.push_back(b->getTitleText());
        EXPECT_EQ(titles, c.buttons);
    }
}

TEST_F(AncientWinTest, ClosingTheWindowClearsEveryNewMark) {
    // An active artifact has to be there first, as a new stone lights no dot without one.
    sendRecord(1, 1, 10);
    auto w = open();
    ASSERT_TRUE(w);
    sendBagAdd({51, 2, 0, 1});
    EXPECT_TRUE(model().menuDot());
    // The test lets go of its own pointer first, so that it does not keep the window alive after
    // hiding.
    w.reset();
    UIManager::instance().hide_window(AncientWin::kWindowName);
    run(0.05f);
    EXPECT_TRUE(model().getNewStoneList().empty());
    EXPECT_TRUE(model().getNewStoneBagList().empty());
    EXPECT_FALSE(model().menuDot());
}

TEST_F(AncientWinTest, TheSwallowWindowSendsWhatIsTickedAndNothingElseIsChecked) {
    sendBag({{61, 1, 30, 2}, {62, 2, 0, 1}, {63, 11, 0, 1}, {64, 31, 0, 1}});
    auto lv = openLv(item({61, 1, 30, 2}, 1));
    ASSERT_TRUE(lv);
    EXPECT_EQ(lv->offered().size(), 2u) << "neither itself nor another artifact's stone";
    forget();
    // Nothing is ticked, yet the request goes out with a count of 0.
    lv->swallow();
    EXPECT_EQ(sent140(), (std::vector<SentFrame>{{140, 8, Body().i32(61).u16(0).bytes()}}));
    // Choice 1 ticks the quality-0 stone only, choice 4 reaches up to quality 2, and choice 5
    // clears the ticks and restores the title.
    lv->quickSelect(1);
    EXPECT_TRUE(lv->ticked(1));
    EXPECT_FALSE(lv->ticked(2)) << "a quality-2 stone";
    lv->quickSelect(4);
    EXPECT_TRUE(lv->ticked(2));
    lv->quickSelect(5);
    EXPECT_EQ(lv->tickedSum(), 0);
    EXPECT_EQ(textOf(*lv, "curDropName"), AncientLvWin::kDropTitle);
    UIManager::instance().hide_window(AncientLvWin::kWindowName);

    // The stone is now inlaid in hole 3 and no longer part of the bag, so all three fitting bag
    // stones are offered.
    sendRecord(1, 1, 10, {{2, {65, 3, 0, 1}}});
    auto inlaid = openLv(item({65, 3, 0, 1}, 1, 3));
    ASSERT_TRUE(inlaid);
    EXPECT_EQ(inlaid->offered().size(), 3u);
    inlaid->tapCell(1);
    forget();
    inlaid->swallow();
    // An inlaid stone is named by artifact and hole, hole 3 going out as 2, and in another message
    // than a bag stone, which is named by its series.
    EXPECT_EQ(sent140(), (std::vector<SentFrame>{{140, 11, Body().i16(1).u8(2).u16(1).i32(61).bytes()}}));
}

TEST_F(AncientWinTest, ThePreviewStopsAtTheLastLevelAndAOneLevelStoneIsFull) {
    sendBag({{71, 1, 1600, 9}, {72, 1, 1000, 8}, {73, 41, 0, 1}});
    auto lv = openLv(item({71, 1, 1600, 9}, 1));
    ASSERT_TRUE(lv);
    // The bar is 200 wide and measures 1600 against the 1690 that level 10 needs.
    EXPECT_FLOAT_EQ(lv->greenWidth(), 200.0f * 1600 / 1690);
    // The stone is only 90 short and the ticked one carries 1000, so the sum runs past the last
    // level. The level must stop at 10 and the bar at its full width.
    lv->tapCell(1);
    EXPECT_EQ(lv->previewLevel(), 10);
    EXPECT_FLOAT_EQ(lv->yellowWidth(), 200.0f);
    lv->tapCell(1);
    EXPECT_EQ(lv->previewLevel(), 9) << "unticking returns to the current state";
    UIManager::instance().hide_window(AncientLvWin::kWindowName);

    // With a single level there is no next need to measure against, so the bar is simply shown
    // full.
    auto one = openLv(item({73, 41, 0, 1}, 1));
    ASSERT_TRUE(one);
    EXPECT_FLOAT_EQ(one->greenWidth(), 200.0f) << "complete, not NaN";
    EXPECT_FALSE(std::isnan(one->yellowWidth()));
}

TEST_F(AncientWinTest, ThirtyOfferedStonesFillFiveRowsOfSix) {
    std::vector<Stone> bag;
    // 31 stones to offer plus the stone being raised, which is not offered to itself. At six in a
    // row, 31 need a sixth row.
    for (int i = 0; i < 31; ++i) bag.push_back({3000 + i, 2, 0, 1});
    bag.push_back({4000, 1, 0, 1});
    sendBag(bag);
    auto lv = openLv(item({4000, 1, 0, 1}, 1));
    ASSERT_TRUE(lv);
    EXPECT_EQ(lv->offered().size(), 31u);
    EXPECT_EQ(lv->rows(), 6u);
    // The first pop takes out the raised stone and the second one offered stone. With the raised
    // one put back, 30 are offered, and the open window must shrink to five rows by itself.
    bag.pop_back();
    bag.pop_back();
    bag.push_back({4000, 1, 0, 1});
    sendBag(bag);
    EXPECT_EQ(lv->rows(), 5u);
}

// ---- the divine artifacts ----

class ShenXuTest : public AncientWinTest {
protected:
    // The level comes first because the divine feature opens at 148. The page returned belongs to
    // the window, and the result is null if the window did not open.
    ShenXuLayer* openLayer() {
        heroLevel(148);
        win_ = open();
        if (!win_) return nullptr;
        win_->showLayer(AncientWin::TopMenuTab::ShenXu);
        return win_->shenXuLayer();
    }
    // The effects standing on the page's effect panel.
    static std::size_t effectsShown(const ShenXuLayer& layer) {
        const auto panel = engine::seekWidgetByName(layer.view.get(), "Panel_effect");
        // A missing panel also counts as 0, so a test should expect a number above 0 at some point
        // as well.
        return panel ? panel->getChildrenCount() : 0;
    }
    // Keeps the window alive for the whole test, since the page is used through a plain pointer.
    std::shared_ptr<AncientWin> win_;
};

TEST_F(ShenXuTest, TheStarTableExample) {
    auto* layer = openLayer();
    ASSERT_TRUE(layer);
    struct Case {
        int star;
        const char* name;
        int lit, slots;
        const char* title;
    };
    // At a stage's top the page already shows the next stage with nothing lit: 7 is stage 2 with 0
    // of 6. One star short of it, at 6 and 13, the button offers the breakthrough. The seventh
    // slot appears only from star 15 on, and 14 still shows six. At 21 nothing is left to train,
    // so the button is locked and the material hidden.
    for (const auto& c : std::vector<Case>{{0, "青虹剑一阶", 0, 6, "修炼"}, {6, "青虹剑一阶", 6, 6, "突破"},
                                           {7, "青虹剑二阶", 0, 6, "修炼"}, {8, "青虹剑二阶", 1, 6, "修炼"},
                                           {13, "青虹剑二阶", 6, 6, "突破"}, {14, "青虹剑三阶", 0, 6, "修炼"},
                                           {15, "青虹剑三阶", 1, 7, "修炼"}, {21, "青虹剑三阶", 7, 7, "已满级"}}) {
        sendDivine({{1, 0, 0, c.star}, {2, 0, 0, 0}});
        layer->openSide(1);
        EXPECT_EQ(textOf(*win_, "Text_shenqiName"), c.name) << c.star;
        EXPECT_EQ(layer->litStars(), c.lit) << c.star;
        EXPECT_EQ(layer->starSlots(), c.slots) << c.star;
        auto train = win_->seekWidgetByName<engine::Button>("btn_train");
        EXPECT_EQ(train->getTitleText(), c.title) << c.star;
        EXPECT_EQ(train->isTouchEnabled(), c.star != 21) << c.star;
        EXPECT_EQ(win_->seekWidgetByName("Panel_material")->isVisible(), c.star != 21) << c.star;
        // Going back ends the round, so the next star count is shown by a page opened afresh.
        layer->clickReturn();
    }
}

TEST_F(ShenXuTest, PillsRaiseTheAttributesAndThePillTipFollowsItsReply) {
    auto* layer = openLayer();
    ASSERT_TRUE(layer);
    // One lingdan, three xiandan and one star.
    sendDivine({{1, 1, 3, 1}, {2, 0, 0, 0}});
    layer->openSide(1);
    auto props = win_->seekWidgetByName<engine::ListView>("ListView_props");
    ASSERT_TRUE(props);
    ASSERT_FALSE(props->getItems().empty());
    const auto* first = props->getItems().front().get();
    // 46660 from the star and 2000 from the lingdan make 48660. The three xiandan add 3%, and
    // 48660 * 1.03 = 50119.8 is rounded down.
    EXPECT_EQ(engine::seekWidgetByName<engine::Text>(first, "Text_value")->getString(), "50119");
    EXPECT_EQ(engine::seekWidgetByName<engine::Text>(first, "text_upValue")->getString(),
              std::to_string(static_cast<long long>(std::floor((93320 - 46660) * 1.03))));

    testsupport::holdItems(50092, 2);
    layer->clickPill(Model::SHENXU_DAN_TYPE::XIANDAN);
    auto tips = UIManager::instance().find_window(LingXianDanTips::kWindowName);
    ASSERT_TRUE(tips);
    const auto* row = tips->seekWidgetByName("Panel_1").get();
    // The tip shows the xiandan share alone: 3% of 48660 is 1459.8, again rounded down.
    EXPECT_EQ(engine::seekWidgetByName<engine::Text>(row, "Text_value")->getString(), "1459");
    EXPECT_EQ(textOf(*tips, "Text_sum_value"), "3%");
    EXPECT_EQ(textOf(*tips, "leftNum"), "(剩余2个)");
    EXPECT_TRUE(tips->seekWidgetByName("useBtn")->getNoticeVisibleState());
    forget();
    testsupport::tap(*tips->seekWidgetByName<engine::Button>("useBtn"));
    EXPECT_EQ(sent140(), (std::vector<SentFrame>{{140, 14, Body().u8(1).u8(1).bytes()}}));
    // The bag is emptied before the reply arrives, because the reply is what makes the open tip
    // read the number held again.
    testsupport::holdItems(50092, 0);
    deliver(140, 14, Body().u8(1).u8(1).u16(4).bytes());
    EXPECT_EQ(textOf(*tips, "leftNum"), "(剩余0个)");
    EXPECT_FALSE(tips->seekWidgetByName("useBtn")->getNoticeVisibleState());
    EXPECT_EQ(textOf(*tips, "Text_sum_value"), "4%");
}

TEST_F(ShenXuTest, AStarUpToAStageTopPlaysTheEffectOnce) {
    auto* layer = openLayer();
    ASSERT_TRUE(layer);
    sendDivine({{1, 0, 0, 6}, {2, 0, 0, 0}});
    layer->openSide(1);
    ASSERT_EQ(effectsShown(*layer), 0u);
    // The seventh star completes stage 1, so the effect plays and the name changes to the second
    // stage.
    deliver(140, 13, Body().u8(1).u16(7).bytes());
    EXPECT_EQ(effectsShown(*layer), 1u);
    EXPECT_EQ(textOf(*win_, "Text_leftName"), "青虹剑二阶");
    // The star count still stands at a stage top when this reply refreshes the page, so the effect
    // must follow the star reply and not the count.
    deliver(140, 14, Body().u8(1).u8(2).u16(1).bytes());
    EXPECT_EQ(effectsShown(*layer), 1u) << "a pill on such a star plays nothing";
}

TEST_F(ShenXuTest, TheSkillTipShowsRowOneUntilBothConditionsHold) {
    // 50 stars on the second artifact do not make up for 5 on the first. Both must reach stage 2
    // star 0, which is a count of 7.
    sendDivine({{1, 0, 0, 5}, {2, 0, 0, 50}});
    auto tip = UIManager::instance().showWindow(ShenXuSkillTips::kWindowName);
    ASSERT_TRUE(tip);
    EXPECT_EQ(textOf(*tip, "Text_conditionTitle"), "激活条件");
    EXPECT_EQ(textOf(*tip, "skillName"), "神墟·共鸣 Lv.1");
    EXPECT_EQ(textOf(*tip, "Text_condition"), "青虹剑达到2阶0星\n紫金铃达到2阶0星");
}

TEST_F(AncientWinTest, TheSourcesWindowListsItsFourRows) {
    auto w = UIManager::instance().showWindowAs<AncientPathWin>(AncientPathWin::kWindowName);
    ASSERT_TRUE(w);
    auto list = w->seekWidgetByName<engine::ListView>("listView");
    ASSERT_EQ(list->getItems().size(), 4u);
    EXPECT_EQ(engine::seekWidgetByName<engine::Text>(list->getItems()[0].get(), "pathName")->getString(), "野外挂机");
    EXPECT_FALSE(engine::seekWidgetByName<engine::Widget>(list->getItems()[3].get(), "gotoBtn")->isVisible());
    // Filling the window again must replace the rows. Appending would give eight.
    w->setData();
    EXPECT_EQ(list->getItems().size(), 4u);
}

}  // namespace
}  // namespace ancienttest
