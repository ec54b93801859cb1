// The transformation model fed by the server's system-11 messages (the merges, the transformation in use, the
// three red lists gated by the feature, the equipment attributes, the checked lookups) and the hall's pages.
// The shipped tables: five transformations (1: 3 stars, 2: 3, 3: 2, 4: 2, 5: 4), material 50220 (star s costs
// s), six positions each (positions 1 to 5 have 3 stars, position 6 one), material 50221; position k's
// attribute type cycles life, attack, defence (position 5 attack).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/PlayerPropertyRows.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/shenbian/config/ShenBianConfig.h"
#include "gamecore/systems/shenbian/model/ShenBianModel.h"
#include "gamecore/systems/shenbian/view/ShenBianHall.h"
#include "tests/control/ControlTest.h"
#include "tests/support/BagItems.h"

namespace shenbiantest {
namespace {

using testsupport::Body;
using testsupport::SentFrame;
using Entry = ShenBianModel::InfoEntry;

constexpr int kToken = 50220;
constexpr int kEquipStone = 50221;

// Writes one transformation as id, star, position count, then a position and star byte for each
// position. The count comes from the list's size and the third value of an Entry is not sent, so
// {1, 2, 1, {{2, 3}, {4, 1}}} goes out as 1 2 2 2 3 4 1. Returning the same body lets a caller put
// bytes in front and go on chaining.
Body& entry(Body& b, const Entry& e) {
    b.u8(static_cast<std::uint8_t>(e.id)).u8(static_cast<std::uint8_t>(e.star));
    b.u8(static_cast<std::uint8_t>(e.equipData.size()));
    for (const auto& p : e.equipData) b.u8(static_cast<std::uint8_t>(p.pos)).u8(static_cast<std::uint8_t>(p.star));
    return b;
}

// Fixture for the model tests, which talk to the model as the server would: the send helpers build
// a message body and deliver it. The model, the bag and the notices are singletons that outlive a
// test, so they are emptied on both sides of each one.
class ShenBianTest : public controltest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        for (const char* folder : {"res/ui/common", "res/ui/shenbian", "res/ui/csd/ShenBian", "res/ui/role"}) {
            useShippedLayouts(folder);
        }
        auto& ui = UIManager::instance();
        // Windows left from an earlier test go before the UI manager is handed this test's scene.
        ui.reset();
        ui.switchScene(scene.get());
        clear();
    }
    void TearDown() override {
        // The windows close first, while the model they read still has its data and the base
        // fixture is still up.
        UIManager::instance().reset();
        clear();
        ControlTest::TearDown();
    }
    // Without this the owned transformations, the held items and the last notice would carry over,
    // and checks such as shown().back() could pass on an older notice.
    static void clear() {
        ShenBianModel::instance().fini();
        ItemModel::instance().clear();
        CenterNotice::clearAll();
    }
    static ShenBianModel& model() { return ShenBianModel::instance(); }

    // Opens or closes the feature by sending the hero property that holds the high half of the
    // feature bits. Closing sends 0, which clears the other features of that half as well.
    void openFeature(bool open = true) {
        // The property belongs to the hero, so one has to exist before the message arrives.
        if (!EntityManager::instance().get_player_avatar()) heroFigure();
        // The message numbers the property rows one lower than rowOf does.
        const auto row = static_cast<std::uint8_t>(playerprops::rowOf(playerprops::kHeroRows, "systemOpenH") - 1);
        // Feature ids from 32 up live in this property, counted from bit 0 again: id 54 becomes
        // bit 54 - 32 = 22, the value 4194304.
        deliver(0, 7, Body().u8(1).u8(row).u32(open ? 1u << (SystemIDS::siShenBian - 32) : 0u).bytes());
    }
    // The full list, message 11/1: the id in use (0 for none), the number of entries, then the
    // entries themselves.
    void sendList(int inUse, const std::vector<Entry>& list) {
        Body b;
        b.u8(static_cast<std::uint8_t>(inUse)).u8(static_cast<std::uint8_t>(list.size()));
        for (const auto& e : list) entry(b, e);
        deliver(11, 1, b.bytes());
    }
    // The reply to an activation or a star step, message 11/2: a result byte, where 1 is success
    // and 0 a refusal, followed by one whole entry.
    void sendStar(int result, const Entry& e) {
        Body b;
        b.u8(static_cast<std::uint8_t>(result));
        deliver(11, 2, entry(b, e).bytes());
    }
    // The reply to a position step, message 11/4: result, transformation, position and the
    // position's new star, without the rest of the entry.
    void sendPos(int result, int id, int pos, int star) {
        deliver(11, 4, Body().u8(static_cast<std::uint8_t>(result)).u8(static_cast<std::uint8_t>(id))
                           .u8(static_cast<std::uint8_t>(pos)).u8(static_cast<std::uint8_t>(star)).bytes());
    }
    // Picks the sent frames of the given systems. The outer loop runs over the frames, so they
    // stay in sending order whatever the order of the arguments, and a test can check which
    // request went first. Naming a system twice would return its frames twice.
    std::vector<SentFrame> sentOf(std::initializer_list<int> systems) {
        std::vector<SentFrame> out;
        for (auto& f : capture->sent()) {
            for (int s : systems) {
                if (f.sys == s) out.push_back(f);
            }
        }
        return out;
    }
};

// Both replies report success, yet without a list there is nothing to merge into: the info stays
// unset rather than becoming a list of one.
TEST_F(ShenBianTest, StarAndPositionRepliesBeforeTheFirstListChangeNothing) {
    sendStar(1, {1, 2, 0, {}});
    sendPos(1, 1, 2, 1);
    EXPECT_FALSE(model().getShenBianInfo().has_value());
    EXPECT_EQ(model().getShenBianId(), 0);
}

TEST_F(ShenBianTest, ListsReplaceStarRepliesMergeOnlyTheStarPositionRepliesAppend) {
    sendList(1, {{1, 1, 1, {{2, 1}}}});
    EXPECT_EQ(model().getShenBianId(), 1);
    // Transformation 1 is already owned, so only its star moves, from 1 to 2. Position 2 keeps
    // star 1 although the reply says 3, and position 4 does not appear.
    sendStar(1, {1, 2, 1, {{2, 3}, {4, 1}}});
    ASSERT_NE(model().GetShenBianInfoById(1), nullptr);
    EXPECT_EQ(model().GetShenBianInfoById(1)->star, 2);
    EXPECT_EQ(model().GetShenBianInfoById(1)->equipData, (std::vector<ShenBianModel::EquipEntry>{{2, 1}}))
        << "the reply's positions are not applied";
    sendStar(0, {1, 3, 0, {}});
    EXPECT_EQ(model().GetShenBianInfoById(1)->star, 2) << "a refused step changes nothing";
    sendStar(1, {2, 1, 1, {{1, 1}}});
    ASSERT_NE(model().GetShenBianInfoById(2), nullptr);
    EXPECT_EQ(model().GetShenBianInfoById(2)->equipData.size(), 1u) << "a new id comes as read";

    sendPos(1, 1, 5, 2);  // position 5: attack
    sendPos(1, 1, 2, 2);  // position 2: attack, raised
    sendPos(1, 1, 9, 1);  // no such position
    sendPos(1, 7, 1, 1);  // not owned
    // Position 2 was in the list already and is raised in place, so it stays ahead of position 5,
    // which was appended although its reply came first. The replies for position 9 and
    // transformation 7 leave no trace.
    EXPECT_EQ(model().GetShenBianInfoById(1)->equipData,
              (std::vector<ShenBianModel::EquipEntry>{{2, 2}, {5, 2}}));
    EXPECT_EQ(model().GetShenBianInfoById(7), nullptr);
    sendPos(1, 1, 1, 1);  // position 1: life
    // The list now runs 2, 5, 1. Attack is met first and collects both attack positions before
    // life follows, so a sum made in position order would put life first and fail here.
    EXPECT_EQ(model().getShenBianEquipAllAttr(1, 1),
              (AttributeList{{AttributeType::aAttack, 1200}, {AttributeType::aMaxHpAdd, 300}}))
        << "positions 2 and 5 add up; types in first-seen order";
    EXPECT_TRUE(model().getShenBianEquipAllAttr(3, 3).empty()) << "not owned";

    // With nothing in use there is no skill either, which the lookup reports as an empty optional
    // and not as 0.
    sendList(0, {});
    EXPECT_EQ(model().GetShenBianInfoById(1), nullptr) << "a list replaces the whole";
    EXPECT_EQ(model().getShenBianSkillId(), std::nullopt);
}

TEST_F(ShenBianTest, RedListsFollowTheBagAndTheFeatureGate) {
    testsupport::holdItems(kToken, 1);
    EXPECT_FALSE(model().getRed()) << "feature 54 is closed";
    EXPECT_TRUE(model().checkJiHuoRed()) << "the passes still compute when called";
    openFeature();
    // One token is the price of star 1, so it is enough to mark every transformation while none is
    // owned.
    EXPECT_TRUE(model().getRed());
    for (const auto& [id, on] : model().getJiHuoRed()) EXPECT_TRUE(on) << id;

    sendList(0, {{3, 2, 0, {}}});  // transformation 3 at its top star
    // Nine tokens exceed any star's cost, so a false answer below can only come from the top star
    // and not from a short bag.
    testsupport::holdItems(kToken, 9);
    // The bag changed after the list came in, so the pass is run by hand to judge the star step
    // with the new count.
    model().checkStarRed();
    EXPECT_FALSE(model().getStarRedRed().at(3)) << "the top star";
    EXPECT_FALSE(model().getJiHuoRed().at(3)) << "owned";

    // With the tokens gone, only the equipment stone can light a dot from here on.
    testsupport::holdItems(kToken, 0);
    testsupport::holdItems(kEquipStone, 1);
    sendList(0, {{3, 2, 1, {{6, 1}}}});
    EXPECT_TRUE(model().getEquipRed().at(3)) << "position 6 is at its top, the others can start";
    // The stone is still in the bag: the total goes dark because of the gate alone.
    openFeature(false);
    EXPECT_FALSE(model().getRed());
}

TEST_F(ShenBianTest, LookupsAnswerNothingForIdsWithoutARow) {
    EXPECT_EQ(ShenBianConfig::getSkillIdByTransId(0), std::nullopt);
    EXPECT_EQ(ShenBianConfig::getModelIDByTransId(99), std::nullopt);
    EXPECT_TRUE(ShenBianConfig::getSkill(99).empty()) << "another player's unknown transformation";
    // No star is passed, so the lookup takes the hero's own star when the transformation is owned
    // and star 1 otherwise. The model is empty at this point.
    EXPECT_EQ(ShenBianConfig::getSkill(2).size(), 2u) << "star 1 while not owned";
    sendList(5, {{5, 3, 0, {}}});
    EXPECT_EQ(ShenBianConfig::getSkill(5).size(), 6u) << "the hero's own star";
    EXPECT_EQ(model().getShenBianSkillId(), 652);
    // Resetting the model also puts the selected tab back to the first one, not to 0.
    model().fini();
    EXPECT_EQ(model().getShenBianId(), 0);
    EXPECT_EQ(model().getTag(), 1);
}

// Adds the hall window on top of the model tests. Pages are reached through the hall's current
// layer, and their widgets by layout name.
class ShenBianHallTest : public ShenBianTest {
protected:
    std::shared_ptr<ShenBianHall> open() {
        // Drops the frames captured so far, so that what a test reads afterwards is what opening
        // the hall sent.
        forget();
        return UIManager::instance().showWindowAs<ShenBianHall>(ShenBianHall::kWindowName);
    }
    // Finds a widget by name inside one page's view. The result can be null, so callers check it
    // before use wherever a missing widget should fail the test cleanly.
    template <typename T = engine::Widget>
    static std::shared_ptr<T> in(ShenBianPage& p, std::string_view name) {
        return engine::seekWidgetByName<T>(p.view().get(), name);
    }
};

TEST_F(ShenBianHallTest, OpeningAsksTheListThenTheFriendsAndEachNewTabAsksAgain) {
    auto hall = open();
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(sentOf({11, 25}), (std::vector<SentFrame>{{11, 1, {}}, {25, 1, {}}}));
    forget();
    hall->menuClick(1);
    EXPECT_TRUE(sentOf({11}).empty()) << "the current tab";
    hall->menuClick(2);
    // Going to the second tab and back is two real changes, hence two list requests, while the
    // click on the current tab before them sent none.
    hall->menuClick(1);
    EXPECT_EQ(sentOf({11}).size(), 2u);
}

TEST_F(ShenBianHallTest, TheInfoPageShowsOwnedInUseAndNotOwnedTransformations) {
    heroFigure();
    auto hall = open();
    // Sets up the three states at once: 1 is owned and in use, 2 owned but idle, and 3 to 5 not
    // owned. The page starts on tab 1.
    sendList(1, {{1, 2, 0, {}}, {2, 1, 0, {}}});
    auto* page = hall->getCurrentLayer();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(in(*page, "Image_huanhua")->isVisible());
    EXPECT_FALSE(in(*page, "HuanHuaBtn")->isVisible());
    EXPECT_FALSE(in(*page, "panel_consume")->isVisible());
    for (int k = 1; k <= 6; ++k) EXPECT_TRUE(in(*page, "Button_add")->isVisible());

    page->selectTab(2);
    EXPECT_TRUE(in(*page, "HuanHuaBtn")->isVisible()) << "owned, not in use";
    page->selectTab(3);
    EXPECT_TRUE(in(*page, "panel_consume")->isVisible()) << "not owned";
    EXPECT_EQ(in<engine::Text>(*page, "attrValue1")->getString(), "0");
    EXPECT_EQ(model().getTag(), 3) << "the selection outlives the page";

    auto hero = EntityManager::instance().get_player_avatar();
    page->selectTab(2);
    // A hero that is already transformed gets a notice and no request goes out, even though the
    // selected transformation is owned.
    hero->setTransformId(1);
    forget();
    // static_cast checks nothing: it relies on the hall's first page being a ShenBianInfo.
    static_cast<ShenBianInfo*>(page)->clickHuanHua();
    EXPECT_EQ(CenterNotice::shown().back(), ShenBianInfo::kTransformed);
    EXPECT_TRUE(sentOf({11}).empty());
    hero->setTransformId(0);
    static_cast<ShenBianInfo*>(page)->clickHuanHua();
    // The request carries the selected tab's transformation, 2, and not the one in use.
    EXPECT_EQ(sentOf({11}), (std::vector<SentFrame>{{11, 3, {2}}}));
}

// The player activates the first transformation: its tab loses the
// activation dot with the reply that makes it owned, and its name stands
// clear of the star marks that now show under it.
TEST_F(ShenBianHallTest, ActivatingClearsTheTabDotAndTheNameStandsClearOfTheStars) {
    openFeature();
    testsupport::holdItems(kToken, 20);
    auto hall = open();
    ASSERT_NE(hall, nullptr);
    // An empty list differs from no list at all: replies are merged only once a list has arrived,
    // so the star reply below needs this one.
    sendList(0, {});
    auto* page = hall->getCurrentLayer();
    ASSERT_NE(page, nullptr);
    auto list = in<engine::ListView>(*page, "tabList");
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->getItems().empty());
    // Looks the tab up again on every call, so the answer still holds if a reply rebuilds the
    // list's items.
    const auto dotOfFirst = [&] {
        auto bg = engine::seekWidgetByName(list->getItems().front().get(), "bg");
        return bg && bg->getNoticeVisibleState();
    };
    EXPECT_TRUE(dotOfFirst()) << "the token in the bag activates it";
    auto activate = in(*page, "JiHuoBtn");
    ASSERT_NE(activate, nullptr);
    forget();
    engine::tapAt(engine::tapPoint(*activate));
    EXPECT_EQ(sentOf({11}), (std::vector<SentFrame>{{11, 2, {1, 0}}}));
    sendStar(1, {1, 1, 0, {}});
    // The bag still holds all 20 tokens, so it is ownership that puts the dot out and not a lack
    // of material.
    EXPECT_FALSE(dotOfFirst()) << "owned now: nothing to activate";

    for (const int tab : {1, 2}) {
        hall->menuClick(tab);
        // Sent again after each click because the newly shown page asks for the list.
        sendList(0, {{1, 1, 0, {}}});
        auto* shown = hall->getCurrentLayer();
        auto name = in<engine::Text>(*shown, "avatarName");
        auto stars = in(*shown, "Panel_star");
        ASSERT_TRUE(name && stars);
        ASSERT_TRUE(stars->isVisible()) << "page " << tab;
        const engine::Rect a = engine::Rect(name->convertToWorldSpace({0, 0}), name->getContentSize());
        const engine::Rect b = engine::Rect(stars->convertToWorldSpace({0, 0}), stars->getContentSize());
        EXPECT_FALSE(a.intersectsRect(b)) << "page " << tab << ": the name over the stars";
    }
}

// The rectangle a node covers on the screen.
engine::Rect onScreen(const engine::Node& node) {
    // Two opposite corners are converted, so the node's scale and its parents' scale count. On a
    // mirrored node the second corner may lie to the left or below; with x at 100 and 40, the
    // minimum and the absolute difference still give a rectangle from 40 with width 60.
    const engine::Vec2 a = node.convertToWorldSpace({0, 0});
    const engine::Size size = node.getContentSize();
    const engine::Vec2 b = node.convertToWorldSpace({size.width, size.height});
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

// Every transformation's figure, at the height its model stands at, lies
// clear of the skill buttons, the position slots, the star marks and the
// name on both pages that show it: none of them covers a part of it.
TEST_F(ShenBianHallTest, EveryFigureStandsClearOfTheSkillsTheSlotsTheStarsAndTheName) {
    useShippedLayouts("res/ui/frame_res/csb/uishow");
    heroFigure();
    auto hall = open();
    ASSERT_NE(hall, nullptr);
    const int rows = static_cast<int>(ShenBianConfig::getShenBianConf().size());
    std::vector<Entry> owned;
    // Owning each one makes the star marks show, so they take part in the overlap check. Ids are
    // taken to run from 1 to the number of rows without gaps.
    for (int id = 1; id <= rows; ++id) owned.push_back({id, 1, 0, {}});
    for (const int tab : {1, 2}) {
        hall->menuClick(tab);
        sendList(0, owned);
        auto* page = hall->getCurrentLayer();
        ASSERT_NE(page, nullptr);
        for (int id = 1; id <= rows; ++id) {
            SCOPED_TRACE(testing::Message() << "page " << tab << ", transformation " << id);
            page->selectTab(id);
            auto holder = in(*page, "Panel_model");
            ASSERT_NE(holder, nullptr);
            // Exactly one child means that choosing another tab replaced the previous figure
            // instead of adding to it.
            ASSERT_EQ(holder->getChildren().size(), 1u);
            auto figure = std::dynamic_pointer_cast<ShowModelNode>(holder->getChildren().front());
            ASSERT_NE(figure, nullptr);
            const auto& body = figure->getPart(ShowModelNode::Part::Body);
            // The body loads over a few frames.
            for (int i = 0; i < 40 && !(body && body->getSprite()); ++i) step(1, 0.05f);
            ASSERT_TRUE(body && body->getSprite()) << "the figure is drawn";
            const engine::Rect drawn = onScreen(*body->getSprite());
            std::vector<std::string> others = {"Panel_star", "avatarName"};
            for (int k = 1; k <= 5; ++k) others.push_back("Panel_skill_" + std::to_string(k));
            for (int k = 1; k <= 6; ++k) others.push_back("EquipItem" + std::to_string(k));
            for (const auto& name : others) {
                auto other = in(*page, name);
                // The two pages do not share all these widgets, and a hidden one covers nothing.
                // The parent is checked too, since a widget keeps its own visible flag when its
                // panel is hidden.
                if (!other || !other->isVisible() || !other->getParent()->isVisible()) continue;
                EXPECT_FALSE(drawn.intersectsRect(onScreen(*other))) << name << " lies over the figure: " << drawn.getMinY() << ".." << drawn.getMaxY() << " and " << onScreen(*other).getMinY() << ".." << onScreen(*other).getMaxY();
            }
        }
    }
}

// The in-use mark says what it marks.
TEST_F(ShenBianHallTest, TheInUseMarkReadsAsInUse) {
    heroFigure();
    auto hall = open();
    sendList(1, {{1, 1, 0, {}}});
    auto* page = hall->getCurrentLayer();
    auto mark = in(*page, "Image_huanhua");
    ASSERT_TRUE(mark && mark->isVisible());
    auto caption = engine::seekWidgetByName<engine::Text>(mark.get(), "Text_huanhua");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "幻化中");
}

// The chosen position's highlight lies under the slots, its rim round the
// chosen slot: it never covers a slot's icon.
TEST_F(ShenBianHallTest, TheChosenPositionsHighlightRingsItsSlotWithoutCoveringIt) {
    heroFigure();
    auto hall = open();
    sendList(0, {{1, 1, 1, {{1, 1}}}});
    hall->menuClick(3);
    // The equipment page has just been opened and gets its own answer, as it would from the
    // server.
    sendList(0, {{1, 1, 1, {{1, 1}}}});
    auto* page = static_cast<ShenBianEquipLayer*>(hall->getCurrentLayer());
    auto mark = in(*page, "Image_equip_select");
    ASSERT_NE(mark, nullptr);
    for (int pos = 1; pos <= 6; ++pos) {
        SCOPED_TRACE(pos);
        auto slot = in(*page, "EquipItem" + std::to_string(pos));
        ASSERT_NE(slot, nullptr);
        engine::tapAt(engine::tapPoint(*slot));
        ASSERT_EQ(page->selectedPos(), pos) << "a tap on the slot chooses it";
        const engine::Rect ring = onScreen(*mark);
        const engine::Rect chosen = onScreen(*slot);
        // Both rectangles are upright, so two opposite corners inside the ring put the whole slot
        // inside it.
        EXPECT_TRUE(ring.containsPoint({chosen.getMinX(), chosen.getMinY()}) &&
                    ring.containsPoint({chosen.getMaxX(), chosen.getMaxY()}))
            << "the rim goes round the whole slot";
        // Child order says who is drawn first only among children of one parent, so this must hold
        // before the positions are compared.
        ASSERT_EQ(mark->getParent(), slot->getParent());
        const auto& siblings = slot->getParent()->getChildren();
        const auto at = [&](const engine::Node* n) {
            return std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == n; });
        };
        EXPECT_LT(at(mark.get()), at(slot.get())) << "drawn before the slot, under it";
    }
}

// Every skill a transformation lists has a tip to read: its name, its
// description and, for every level it is listed at, what that level does.
TEST(ShenBianSkills, EveryListedSkillHasItsTextsForEveryLevelItIsListedAt) {
    // Reads only the shipped tables, so it runs without the fixture. A skill listed at several
    // stars is checked at the level given for each of them.
    for (const auto& row : ShenBianConfig::getShenBianConf()) {
        for (std::size_t star = 0; star < row.huashenconf.size(); ++star) {
            for (const auto& skill : row.huashenconf[star].skillList) {
                // The star table counts from 0, so index 0 is star 1 in the trace.
                SCOPED_TRACE(testing::Message() << row.desc << " star " << star + 1 << " skill " << skill.skillId);
                const auto* record = SkillConfig::loadSkillConfig(skill.skillId);
                ASSERT_NE(record, nullptr);
                EXPECT_FALSE(record->name.empty());
                EXPECT_FALSE(SkillConfig::getSkillDescribe(skill.skillId).empty());
                const auto* level = SkillConfig::getSubLevel(record, skill.level);
                ASSERT_NE(level, nullptr);
                EXPECT_FALSE(level->desc.empty());
            }
        }
    }
}

TEST_F(ShenBianHallTest, ASlotOfTheInfoPageOpensTheEquipmentPageOnThatPosition) {
    heroFigure();
    auto hall = open();
    sendList(0, {{1, 1, 1, {{2, 1}}}});
    // The hall is on its first page; this call through the model has to switch it to the third and
    // choose the position as well.
    model().EnterShenBianEquipView(1, 4);
    ASSERT_EQ(hall->curIndex(), 3);
    auto* page = static_cast<ShenBianEquipLayer*>(hall->getCurrentLayer());
    EXPECT_EQ(page->selectedPos(), 4);
    // Only position 2 has a star, so position 4 is offered for activation and not for a raise.
    EXPECT_EQ(in<engine::Button>(*page, "JinHuaBtn")->getTitleText(), "激活");
    forget();
    page->clickJinHua();
    EXPECT_EQ(sentOf({11}), (std::vector<SentFrame>{{11, 4, {1, 4, 0}}}));
    // Transformation 2 is not owned: the same click now ends in a notice, and no request is sent.
    page->selectTab(2);
    forget();
    page->clickJinHua();
    EXPECT_EQ(CenterNotice::shown().back(), "您尚未激活九幽魔变");
    EXPECT_TRUE(sentOf({11}).empty());
    EXPECT_TRUE(page->greyPending());
    hall->menuClick(1);
    // The page pointer is read after the switch, so the hall has to keep a hidden page alive.
    EXPECT_FALSE(page->greyPending()) << "hiding the page cancels its grey pass";
}

}  // namespace
}  // namespace shenbiantest
