// The gloves table and model fed by (26,157) to (26,160): the slot map, attributes, the activation rule, the
// red-dot rules, and the window's three glove states, buttons and effects.
// The shipped table: the glove (slot 0, item 50200, five stars, skill 403) and six holes (slots 1 to 6, gems
// 50201 to 50206, four stars each).
#include <gtest/gtest.h>

#include "common/ui/UIManager.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/infiniteGloves/config/InfiniteGlovesConfig.h"
#include "gamecore/systems/infiniteGloves/model/InfiniteGlovesModel.h"
#include "gamecore/systems/infiniteGloves/view/InfiniteGlovesWin.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "tests/control/ControlTest.h"
#include "tests/support/BagItems.h"

namespace glovestest {
namespace {

using testsupport::Body;
using testsupport::SentFrame;
using Model = InfiniteGlovesModel;

// Feeds slot lists and single-slot replies of system 26 into the gloves model and checks its
// answers, then does the same with the window on top. The model's slots and the bag's item counts
// decide the red dots together, so tests set both before asking. A full list replaces the slot
// map, while the shorter replies change one slot. The window tests deliver their data after
// opening, and read the redrawn widgets and the frames its buttons send.
constexpr int kGlove = 50200;

class GlovesTest : public controltest::ControlTest {
protected:
    // The layouts have to be in place before a window is shown, and the window manager needs the
    // test scene, which the base fixture has made by then.
    void SetUp() override {
        ControlTest::SetUp();
        for (const char* folder : {"res/ui/common", "res/ui/infiniteGloves", "res/ui/role", "res/ui/frame_res/csb/new_uieffect",
                                   "res/frame_res/effect"}) {
            useShippedLayouts(folder);
        }
        auto& ui = UIManager::instance();
        ui.reset();
        ui.switchScene(scene.get());
        clear();
    }
    // Windows go first, while the model they read and the scene they stand on still exist; the
    // base fixture goes last.
    void TearDown() override {
        UIManager::instance().reset();
        clear();
        ControlTest::TearDown();
    }
    // These singletons outlive a test, so they are emptied on both sides of it and no slot, item
    // or notice leaks into the next.
    static void clear() {
        Model::instance().fini();
        ItemModel::instance().clear();
        CenterNotice::clearAll();
    }
    static Model& model() { return Model::instance(); }
    // The body is a count byte followed by slot and star byte pairs. A slot left out is empty,
    // which differs from star 0: slot 0 at star 0 is a glove that is worn but not yet activated.
    void sendSlots(const std::vector<std::pair<int, int>>& slots) {
        Body b;
        b.u8(static_cast<std::uint8_t>(slots.size()));
        for (auto [slot, star] : slots) b.u8(static_cast<std::uint8_t>(slot)).u8(static_cast<std::uint8_t>(star));
        deliver(26, 157, b.bytes());
    }
    // The glove at a star with every gem at `gemStar`.
    void allGems(int gloveStar, int gemStar) {
        std::vector<std::pair<int, int>> slots{{0, gloveStar}};
        for (int i = 1; i <= 6; ++i) slots.push_back({i, gemStar});
        sendSlots(slots);
    }
    std::vector<SentFrame> sent26() { return capture->sentOf(26); }
};

TEST_F(GlovesTest, TheTableReadsBySlotAndStar) {
    EXPECT_EQ(InfiniteGlovesConfig::getConfMaxHole(), 6);
    EXPECT_EQ(InfiniteGlovesConfig::getActiveNeedItem(0), kGlove);
    EXPECT_EQ(InfiniteGlovesConfig::getSoltSkill(0)->skillId, 403);
    // A gem slot has no skill and answers with an empty optional, so callers test it before
    // reading the id.
    EXPECT_EQ(InfiniteGlovesConfig::getSoltSkill(3), std::nullopt);
    EXPECT_EQ(InfiniteGlovesConfig::getMaxStarNum(0), 5);
    EXPECT_EQ(InfiniteGlovesConfig::getCurrentStarNeedItemNum(0, 3), 3);
    EXPECT_EQ(InfiniteGlovesConfig::getNextStarNeedItemNum(0, 9), 5) << "lowered to the maximum";
    // Slots run from 0 to 6, so 7 is the first one outside: null for the row, an empty list for
    // the attributes.
    EXPECT_EQ(InfiniteGlovesConfig::getSoltConf(7), nullptr);
    EXPECT_TRUE(InfiniteGlovesConfig::getGlovesBaseAttrConf(7).empty());
}

TEST_F(GlovesTest, AnEmptyListLeavesNoEntryAndTheItemsInTheBagLightTheDot) {
    sendSlots({{0, 1}});
    // The empty list replaces the earlier one and is not merged into it, so the glove at star 1 is
    // gone.
    sendSlots({});
    EXPECT_TRUE(model().getSlotTabData().empty());
    EXPECT_FALSE(model().checkOutUseRedPiont());
    testsupport::holdItems(50203, 1);
    EXPECT_TRUE(model().checkIsEquRedPoint(3));
    EXPECT_TRUE(model().checkOutUseRedPiont());
}

TEST_F(GlovesTest, TheGloveActivatesWithEveryHoleInlaidWhateverTheGemsStars) {
    sendSlots({{0, 0}, {1, 1}, {2, 4}, {3, 1}, {4, 1}, {5, 2}});
    EXPECT_FALSE(model().getIsCanActive()) << "hole 6 is empty";
    // Slot 6 at star 1 fills the last hole. The gems now stand between 1 and 4 stars, which shows
    // that being inlaid is enough.
    deliver(26, 158, Body().u8(6).u8(1).bytes());
    EXPECT_TRUE(model().getIsCanActive());
    EXPECT_TRUE(model().checkOutUseRedPiont());
    // The reply leaves the glove at star 1, and a glove that is already active cannot be activated
    // again.
    deliver(26, 160, Body().u8(1).bytes());
    EXPECT_EQ(model().getSlotData(0)->star, 1);
    EXPECT_FALSE(model().getIsCanActive());
}

TEST_F(GlovesTest, TheGlovesStarDotNeedsEveryGemAboveItAndTheNextStarsCount) {
    // The plain slot check looks at the item count, and 3 are enough for star 3. The glove's own
    // check also wants the gems above its star: 2 against 2 blocks, 3 against 2 passes.
    allGems(2, 2);
    testsupport::holdItems(kGlove, 3);
    EXPECT_TRUE(model().checkIsUpStarRedPoint(0));
    EXPECT_FALSE(model().checkGlovesIsUpStarRedPoint()) << "gems at the glove's own star block it";
    allGems(2, 3);
    EXPECT_TRUE(model().checkGlovesIsUpStarRedPoint());
    // Sets the holding to 2 in total. Were it added to the 3 from before, the 5 would be enough
    // and the dot would stay lit.
    testsupport::holdItems(kGlove, 2);
    EXPECT_FALSE(model().checkGlovesIsUpStarRedPoint()) << "3 of 50200 for star 3";
    allGems(5, 4);
    testsupport::holdItems(kGlove, 99);
    EXPECT_FALSE(model().checkIsUpStarRedPoint(0)) << "the maximum star";
    EXPECT_FALSE(model().checkIsUpStarRedPoint(1));
}

TEST_F(GlovesTest, AttributesAddTheBaseAndEverySlotsStarRow) {
    sendSlots({{0, 0}, {1, 2}});
    auto attrs = model().getGlovesAttr(0);
    // The gem in hole 1 adds 20000 x 4 at star 2, and with the base of 50000 the sum is 130000. At
    // star 3 the same gem gives 20000 x 9, as checked below.
    EXPECT_EQ(attrs[AttributeType::aMaxHpAdd], 50000 + 20000 * 4) << "base, the glove at star 0 adds nothing";
    const auto next = model().getGlovesNextStarAttr(0);
    EXPECT_EQ(next.at(AttributeType::aAttack), 5000 + 5000 + 2000 + 2000) << "every slot one star up: holes 2 and 5 at star 1";
    // An empty hole has no attributes at all, which is an empty optional and not a list of zeros.
    EXPECT_EQ(model().getMosaicAttr(2), std::nullopt);
    EXPECT_EQ(model().getMosaicNextAttr(1)->at(AttributeType::aMaxHpAdd), 20000 * 9);
    allGems(5, 4);
    EXPECT_EQ(model().getGlovesNextStarAttr(0), model().getGlovesAttr(0)) << "every slot at its maximum";
}

TEST_F(GlovesTest, AnExpiredGemShowsTheAddMarkButLightsNoDot) {
    GameModel::instance().setServerTime(1000);
    testsupport::holdItems(50204, 1);
    // Expiry is judged against the server time set above: a deadline of 10 is past at 1000. The
    // stack stays in the bag, so the dot rule has to leave it out by itself.
    ItemModel::instance().getBagItemsById(50204).front()->deadline = 10;  // expired long ago
    sendSlots({});
    EXPECT_FALSE(model().checkIsEquRedPoint(4));
    EXPECT_FALSE(model().checkOutUseRedPiont());
    forget();
    auto w = UIManager::instance().showWindowAs<InfiniteGlovesWin>(InfiniteGlovesWin::kWindowName);
    ASSERT_NE(w, nullptr);
    // Sent again because the window was not open for the first list; this delivery makes it draw
    // the holes.
    sendSlots({});
    auto hole = engine::seekWidgetByName(w->seekWidgetByName("Panel_hole_4").get(), "Image_addFlag");
    ASSERT_NE(hole, nullptr);
    EXPECT_TRUE(hole->isVisible()) << "the add mark counts the expired stack";
}

TEST_F(GlovesTest, AShortSlotListIsLoggedAndKeepsTheSlots) {
    sendSlots({{0, 1}});
    // The count promises three slots and the body ends after one byte. The list has to be read to
    // its end before the old one is replaced, so the glove keeps star 1.
    deliver(26, 157, Body().u8(3).u8(1).bytes());
    EXPECT_EQ(errorBanners(26), 1u);
    EXPECT_EQ(model().getSlotData(0)->star, 1);
}

class GlovesWinTest : public GlovesTest {
protected:
    // Frames are forgotten before the window is shown, so the list request it sends on opening is
    // still there to check.
    std::shared_ptr<InfiniteGlovesWin> open() {
        forget();
        return UIManager::instance().showWindowAs<InfiniteGlovesWin>(InfiniteGlovesWin::kWindowName);
    }
    static std::string text(InfiniteGlovesWin& w, std::string_view name) {
        return w.seekWidgetByName<engine::Text>(name)->getString();
    }
};

TEST_F(GlovesWinTest, TheGloveFollowsItsThreeStatesAndTheButtonsCheckBeforeSending) {
    auto w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(sent26(), (std::vector<SentFrame>{{26, 157, {}}}));
    EXPECT_EQ(text(*w, "Text_nameSkill"), InfiniteGlovesWin::kSkillHint);
    sendSlots({});
    EXPECT_EQ(w->gloveImage(), InfiniteGlovesWin::kGlove1);
    forget();
    w->onUse();
    EXPECT_TRUE(sent26().empty()) << "no glove in the bag";
    testsupport::holdItems(kGlove, 1);
    w->onUse();
    EXPECT_EQ(sent26(), (std::vector<SentFrame>{{26, 158, {0}}}));

    // Slot 0 at star 0 puts the glove on without activating it, which is the second of the three
    // pictures.
    deliver(26, 158, Body().u8(0).u8(0).bytes());
    EXPECT_EQ(w->gloveImage(), InfiniteGlovesWin::kGlove2);
    EXPECT_FALSE(w->isFirstActive());
    forget();
    w->onActive();
    EXPECT_EQ(CenterNotice::shown().back(), InfiniteGlovesWin::kNeedGems);
    EXPECT_TRUE(sent26().empty());

    // Star 1 in the six holes satisfies the activation, and the request that goes out has an empty
    // body.
    allGems(0, 1);
    forget();
    w->onActive();
    EXPECT_EQ(sent26(), (std::vector<SentFrame>{{26, 160, {}}}));
    deliver(26, 160, Body().u8(1).bytes());
    EXPECT_EQ(w->gloveImage(), InfiniteGlovesWin::kGlove2) << "the activation effect changes the image at its end";
    EXPECT_EQ(text(*w, "Text_nameSkill"), InfiniteGlovesWin::kSkillActive);
    // Long enough for the activation effect to end. The skill label changes with the reply, but
    // the picture waits for the effect.
    run(3.0f);
    EXPECT_EQ(w->gloveImage(), InfiniteGlovesWin::kGlove3);

    forget();
    // The glove stands at star 1 and star 2 costs 2, while the bag holds 1, so the button answers
    // with a notice and sends nothing.
    w->onUpStar();
    EXPECT_EQ(CenterNotice::shown().back(), InfiniteGlovesWin::kNoItems) << "2 of 50200 for star 2";
    testsupport::holdItems(kGlove, 2);
    w->onUpStar();
    // The gems stand at star 1, level with the glove, which would keep the red dot dark. The
    // button checks the item count and sends anyway.
    EXPECT_EQ(sent26(), (std::vector<SentFrame>{{26, 159, {0}}})) << "the gems' stars are not tested here";
}

TEST_F(GlovesWinTest, AnEmptyHoleWithoutItsGemTellsSoAndOneWithItOffersTheInlay) {
    testsupport::holdItems(50202, 1);
    auto w = open();
    sendSlots({{0, 0}, {1, 2}});
    // Widget names repeat from hole to hole, so the search first finds the hole's own panel and
    // then looks inside it.
    auto hole = [&](int i, std::string_view name) {
        return engine::seekWidgetByName(w->seekWidgetByName(fmt::format("Panel_hole_{}", i)).get(), name);
    };
    EXPECT_TRUE(hole(1, "Panel_stars")->isVisible());
    // Hole 2 is empty and its gem 50202 is in the bag, so it offers the inlay. Hole 3 is just as
    // empty, but without a 50203 it shows no mark.
    EXPECT_TRUE(hole(2, "Image_addFlag")->isVisible());
    EXPECT_FALSE(hole(3, "Image_addFlag")->isVisible());
    w->selectSlot(1);
    EXPECT_EQ(w->currentIndex(), 1);
    EXPECT_TRUE(w->seekWidgetByName("Panel_upStar")->isVisible());
    // Hole 1 is at star 2, and the label gives the count needed for star 3.
    EXPECT_EQ(text(*w, "Text_UpSatrNum"), "/3");
    w->onClose();
    EXPECT_EQ(UIManager::instance().find_window(InfiniteGlovesWin::kWindowName), nullptr);
}

}  // namespace
}  // namespace glovestest
