// The shared item slot: counts, quality frames, every award type, the marks
// (bound only for the flag's bound bit, line marks, time limit, state
// arrows, legend stars) and the tap rules (one action at a time, an item
// award taking over, an emptied slot opening nothing).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/ui/WindowNames.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "tests/itemslot/ItemSlotFixture.h"
#include "tests/support/TipReader.h"

namespace itemslottest {
namespace {

using Mark = BagSlot::Mark;

// Fills the four fields most cases need and leaves the others at the record's defaults. A case
// that needs more, such as the soul stone with its itemId, sets it on the result.
AwardRecord award(int type, int id, std::int64_t count, int bind = 0) {
    AwardRecord a;
    a.type = type;
    a.id = id;
    a.count = count;
    a.bind = bind;
    return a;
}

// Puts a slot on the scene, feeds it an item id, an award record or single marks, and reads back
// the image paths and texts it chose. Marks, frame, award and tap action stay with a slot from one
// call to the next, so most cases take a new slot, and a case that reuses one is about what the
// second call changes. Two questions about a mark differ: mark() gives null until the mark was
// first made, while markShown() is also false for one that was made and then hidden.
class BagSlots : public ItemSlotTest {
protected:
    // The scene is given only the view, and the test keeps the slot object itself through the
    // returned pointer.
    std::shared_ptr<BagSlot> slot() {
        auto s = BagSlot::create();
        scene->addChild(s->view);
        return s;
    }
    static std::string frameOf(const BagSlot& s) { return s.qualityImage()->getRenderFile(); }
    static std::string iconOf(const BagSlot& s) { return s.iconImage()->getRenderFile(); }
    static std::string countOf(const BagSlot& s) { return s.getCountStringNode()->getString(); }
};

TEST_F(BagSlots, CountsAreWrittenInTenThousandsOnlyAboveTenThousand) {
    struct Case {
        std::optional<std::int64_t> count;
        const char* text;
        bool shown;
    };
    // Exactly 10000 is still written out, and 10001 is the first to be shortened. The division
    // cuts and does not round: 259999 gives 25, not 26. Negative counts show as 0, and only a
    // missing count hides the text. The -999 further down merely labels a failure.
    for (const Case c : {Case{10000, "10000", true}, Case{10001, "1万", true}, Case{259999, "25万", true},
                         Case{1, "1", true}, Case{0, "0", true}, Case{-3, "0", true}, Case{std::nullopt, "", false}}) {
        auto s = slot();
        s->setCount(c.count);
        EXPECT_EQ(countOf(*s), c.text) << c.count.value_or(-999);
        EXPECT_EQ(s->getCountStringNode()->isVisible(), c.shown) << c.count.value_or(-999);
    }
    // An award of one shows its count.
    auto one = slot();
    one->setAwardData(award(0, kWhiteItem, 1));
    EXPECT_EQ(countOf(*one), "1");
    EXPECT_TRUE(one->getCountStringNode()->isVisible());
}

TEST_F(BagSlots, TheFrameFollowsTheQualityClampedAtRed) {
    auto s = slot();
    EXPECT_EQ(frameOf(*s), "ui/icon_color/rect_white.png") << "a new slot";
    EXPECT_FALSE(s->iconImage()->isVisible());
    // Colour 7 lies beyond the last frame, so it ends at red and does not lead to a picture that
    // does not exist. At the other end -1 falls back to white.
    s->setIconByItemId(kRedItem);
    EXPECT_EQ(frameOf(*s), "ui/icon_color/slot_bg_red.png") << "colour 7";
    s->setIconByItemId(kWhiteItem);
    EXPECT_EQ(frameOf(*s), "ui/icon_color/rect_white.png");
    s->setIconByItemId(kWhiteItem, 2);
    EXPECT_EQ(frameOf(*s), "ui/icon_color/rect_blue.png") << "the given quality wins";
    EXPECT_EQ(BagSlot::qualityFrame(-1), "ui/icon_color/rect_white.png");
    EXPECT_EQ(BagSlot::qualityFrame(4), "ui/icon_color/rect_orange.png");

    // No template: the fall-back icon, the id kept, the frame as it was.
    s->setIconByItemId(kPurpleItem);
    // The frame was made purple just before, so an untouched frame can be told from one set back
    // to white.
    s->setIconByItemId(kMissing);
    EXPECT_EQ(s->getItemId(), kMissing);
    EXPECT_EQ(iconOf(*s), "icon/item/01.png");
    EXPECT_EQ(frameOf(*s), "ui/icon_color/rect_purple.png");
}

TEST_F(BagSlots, EachAwardTypeDrawsItsIconAndFrame) {
    struct Case {
        int type;
        const char* icon;
        const char* frame;
    };
    for (const Case c : {Case{2, "icon/money/5.png", "rect_white"}, Case{3, "icon/money/4.png", "rect_white"},
                         Case{5, "icon/money/3.png", "rect_white"}, Case{7, "icon/money/2.png", "rect_white"},
                         Case{8, "icon/money/9.png", "rect_white"}, Case{10, "icon/money/6.png", "rect_white"},
                         Case{11, "icon/money/11.png", "rect_orange"}, Case{12, "icon/money/12.png", "rect_white"},
                         Case{15, "icon/money/1.png", "rect_white"}, Case{16, "icon/money/16.png", "rect_white"},
                         Case{24, "icon/money/7.png", "rect_white"}, Case{27, "icon/money/8.png", "rect_white"},
                         Case{30, "icon/money/30.png", "rect_white"}, Case{35, "icon/money/35.png", "rect_white"},
                         Case{38, "icon/money/38.png", "rect_white"}}) {
        auto s = slot();
        // Each slot starts out purple, so a white or orange frame must have been written by the
        // award itself. Type 11 is the one in this table that gets orange.
        s->setColor(3);
        s->setAwardData(award(c.type, 0, 250));
        EXPECT_EQ(iconOf(*s), c.icon) << c.type;
        EXPECT_EQ(frameOf(*s), std::string("ui/icon_color/") + c.frame + ".png") << c.type;
        EXPECT_EQ(countOf(*s), "250") << c.type;
        // These awards are no items, so the slot must not report an item id that an owner could
        // act on.
        EXPECT_FALSE(s->getItemId()) << c.type;
    }
    // A type outside the table shows only its count.
    auto other = slot();
    other->setColor(3);
    // Unlike the types above, this one leaves the purple frame and the empty icon alone and writes
    // just the count. The record is still kept, as the type read back at the end shows.
    other->setAwardData(award(33, 5, 7));
    EXPECT_EQ(countOf(*other), "7");
    EXPECT_EQ(iconOf(*other), "");
    EXPECT_EQ(frameOf(*other), "ui/icon_color/rect_purple.png");
    // A nil record changes nothing.
    other->setAwardData(static_cast<const AwardRecord*>(nullptr));
    EXPECT_EQ(other->getAwardData()->type, 33);
}

TEST_F(BagSlots, AnItemAwardShowsTheTemplateWithoutTheBoundMark) {
    auto s = slot();
    // The last argument marks the award as bound, and the mark still stays off, because binding is
    // drawn only from a bag flag.
    s->setAwardData(award(0, kPurpleItem, 12, 1));
    EXPECT_EQ(s->getItemId(), kPurpleItem);
    EXPECT_EQ(frameOf(*s), "ui/icon_color/rect_purple.png");
    EXPECT_EQ(countOf(*s), "12");
    EXPECT_FALSE(s->markShown(Mark::Bound)) << "awards never draw the binding";

    auto byId = slot();
    // Setting a slot by id alone makes a record with count 0 and bind 1. The 0 is really shown, so
    // an owner that wants another number has to write it afterwards.
    byId->setDataById(kPurpleItem);
    EXPECT_EQ(countOf(*byId), "0") << "owners write their own count";
    EXPECT_EQ(byId->getAwardData()->bind, 1);
}

TEST_F(BagSlots, TheBoundMarkTakesOnlyTheBoundBitOfTheBagFlag) {
    struct Case {
        std::optional<int> flag;
        bool bound;
    };
    // Bit 1 alone decides: 9 is 8 + 1 and therefore bound, while 8 is not, although it is not
    // zero. A test for any non-zero flag would mark every identified piece as bound.
    for (const Case c : {Case{1, true}, Case{9, true}, Case{8, false}, Case{0, false}, Case{std::nullopt, false}}) {
        auto s = slot();
        s->setIconByItemId(kSword, 2, c.flag);
        EXPECT_EQ(s->markShown(Mark::Bound), c.bound) << c.flag.value_or(-1);
    }
    // Guardian gear leaves the bound mark as it was.
    auto guardian = slot();
    // Flag 1 would show the mark on the sword above. On a new slot the mark was off, and guardian
    // gear leaves it so.
    guardian->setIconByItemId(kGuardian, std::nullopt, 1);
    EXPECT_FALSE(guardian->markShown(Mark::Bound));
    guardian->setTest(false);
    EXPECT_EQ(guardian->mark(Mark::Unidentified), nullptr) << "guardian gear is never unidentified";
}

// Walks through four kinds of template. The gear has stage, plus level and its line mark in the
// equipment style, the pill has only the line mark in the item style, and the sword has none of
// them.
TEST_F(BagSlots, LineMarksStageLevelAndTimeLimitComeFromTheTemplate) {
    auto gear = slot();
    gear->setIconByItemId(kMountGear);
    ASSERT_TRUE(gear->markShown(Mark::Stage));
    EXPECT_EQ(gear->mark(Mark::Stage)->getRenderFile(), "ui/icon_color/grade4.png");
    EXPECT_EQ(gear->mark(Mark::PlusLevel)->getRenderFile(), "ui/icon_color/add3.png");
    EXPECT_EQ(gear->mark(Mark::LineEquip)->getRenderFile(), "ui/icon_color/ji.png");
    EXPECT_FALSE(gear->markShown(Mark::LineItem));

    auto pill = slot();
    pill->setIconByItemId(kMountPill);
    ASSERT_TRUE(pill->markShown(Mark::LineItem));
    EXPECT_EQ(pill->mark(Mark::LineItem)->getRenderFile(), "ui/icon_color/m_ji.png");
    EXPECT_EQ(pill->mark(Mark::Stage), nullptr);

    auto sword = slot();
    sword->setIconByItemId(kSword);
    EXPECT_EQ(sword->mark(Mark::Stage), nullptr) << "worn equipment has no line marks";
    EXPECT_EQ(sword->mark(Mark::TimeLimit), nullptr) << "made only when first shown";

    auto timed = slot();
    timed->setIconByItemId(kTimed);
    EXPECT_TRUE(timed->markShown(Mark::TimeLimit));
    // The slot is reused for an item without a time limit. The mark exists by now, so it has to be
    // hidden again, or the new item would look limited too.
    timed->setIconByItemId(kWhiteItem);
    EXPECT_FALSE(timed->markShown(Mark::TimeLimit));

    // The level comes from the template the slot holds, so the empty slot has nothing to write and
    // does not even make the text node.
    sword->isShowLevel(true);
    ASSERT_NE(sword->levelText(), nullptr);
    EXPECT_EQ(sword->levelText()->getString(), "110级");
    auto empty = slot();
    empty->isShowLevel(true);
    EXPECT_EQ(empty->levelText(), nullptr) << "no level, no text";
}

TEST_F(BagSlots, StateArrowsStarsAndMarkSwitches) {
    auto s = slot();
    s->setState(1);
    s->setState(2);
    int states = 0;
    // Counts the children by name, because the second state must replace the first arrow. Looking
    // at stateImage() alone would not reveal an old arrow left underneath.
    for (const auto& child : s->view->getChildren()) states += child->getName() == "stateImg" ? 1 : 0;
    EXPECT_EQ(states, 1);
    ASSERT_NE(s->stateImage(), nullptr);
    EXPECT_EQ(s->stateImage()->getRenderFile(), "ui/common_/arrow_03.png");
    s->setState(5);
    EXPECT_EQ(s->stateImage(), nullptr);

    s->setChuanQiAttr(0);
    EXPECT_EQ(s->legendStars()[0], nullptr);
    // Two stars are lit and the third is drawn grey, so all three nodes exist for any count but 0.
    // From 34 to 66 is two steps of 16.
    s->setChuanQiAttr(2);
    ASSERT_NE(s->legendStars()[2], nullptr);
    EXPECT_FLOAT_EQ(s->legendStars()[0]->getPosition().x, 34);
    EXPECT_FLOAT_EQ(s->legendStars()[2]->getPosition().x, 66);
    EXPECT_EQ(s->legendStars()[1]->getProgram(), engine::kStandardProgram);
    EXPECT_NE(s->legendStars()[2]->getProgram(), engine::kStandardProgram) << "the third is grey";

    // The argument means identified, so true needs no mark, and the mark is first made by the call
    // with false.
    s->setTest(true);
    EXPECT_EQ(s->mark(Mark::Unidentified), nullptr) << "already identified: nothing made";
    s->setTest(false);
    EXPECT_TRUE(s->markShown(Mark::Unidentified));
    EXPECT_FALSE(s->isTest());
    s->setIsCanWash(true);
    s->setIsCanWash(false);
    EXPECT_FALSE(s->markShown(Mark::Wash));
    s->setIsRed(3);
    EXPECT_TRUE(s->markShown(Mark::Red));
    s->setIsRed(0);
    EXPECT_FALSE(s->markShown(Mark::Red));
    // Being able to exchange a piece does not keep the shade away: the later call saying it cannot
    // be worn shows the shade and leaves the wear mark off.
    s->setIsCanExchangeWear(true);
    s->setIsCanWear(false);
    EXPECT_TRUE(s->markShown(Mark::Shade));
    EXPECT_FALSE(s->markShown(Mark::CanWear));
    s->setLock(true);
    EXPECT_TRUE(s->isLock());

    // Emptying hides the marks, removes the stars and puts the flags back to their starting
    // values, identified and unlocked. Without that, the next item in this slot would inherit
    // them.
    s->setEmpty();
    for (Mark m : {Mark::Unidentified, Mark::Shade, Mark::Lock}) EXPECT_FALSE(s->markShown(m));
    EXPECT_EQ(s->legendStars()[0], nullptr);
    EXPECT_TRUE(s->isTest());
    EXPECT_FALSE(s->isLock());
}

// A slot holds one tap action, and the last one set wins. Tooltips are closed between the steps,
// since shownTip() would otherwise still find the one from before.
TEST_F(BagSlots, TapsFollowTheLastActionAndTheAwardKind) {
    // Chaos tears open the tooltip of their item.
    auto tears = slot();
    tears->setAwardData(award(11, 0, 3));
    tears->tap();
    auto shown = testsupport::shownTip();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->window, winnames::materialTips);
    EXPECT_EQ(shown->itemId, BagSlot::kChaosTearItem);
    EXPECT_TRUE(shown->showsItem(BagSlot::kChaosTearItem));
    ui().closeWindow(winnames::materialTips);

    // An owner's action survives a currency award but not an item award.
    int taps = 0;
    auto s = slot();
    s->setClickEvent([&] { ++taps; });
    s->setAwardData(award(15, 0, 100));
    s->tap();
    EXPECT_EQ(taps, 1);
    // The item award puts its own tooltip action in place of the owner's, so the counter stays at
    // 1. An owner that wants its action on an item slot has to set it after the award.
    s->setAwardData(award(0, kPurpleItem, 2), true, false);
    s->tap();
    EXPECT_EQ(taps, 1);
    shown = testsupport::shownTip();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->itemId, kPurpleItem);
    EXPECT_TRUE(shown->showsItem(kPurpleItem));
    ui().closeWindow(winnames::materialTips);

    // The slot's legend flag reaches the tooltip: the template view of a
    // piece that may carry legend attributes shows them only when asked.
    for (bool legend : {true, false}) {
        auto piece = slot();
        piece->setAwardData(award(0, kLegendSword, 1), legend, false);
        piece->tap();
        auto view = testsupport::shownTip();
        ASSERT_TRUE(view);
        ASSERT_EQ(view->window, winnames::undefineTipsWin);
        auto* identify = dynamic_cast<UndefineTipsWin*>(view->view.get());
        ASSERT_NE(identify, nullptr);
        EXPECT_EQ(identify->legendShown(), legend);
        testsupport::closeTips();
    }

    // Emptied: the tooltip action opens nothing.
    s->setEmpty();
    // The purple item's tooltip action was the last one set, and after emptying there is no item
    // left for it to show.
    s->tap();
    EXPECT_FALSE(testsupport::shownTip());
    EXPECT_EQ(countOf(*s), "");
    EXPECT_EQ(frameOf(*s), "ui/icon_color/rect_white.png");

    // The default action of a slot given no award does nothing.
    auto fresh = slot();
    fresh->tap();
    EXPECT_FALSE(testsupport::shownTip());
}

TEST_F(BagSlots, ATouchReleasedOnTheSlotIsATap) {
    auto s = slot();
    s->setPosition(100, 100);
    int taps = 0;
    s->setClickEvent([&] { ++taps; });
    step(1);
    // Sends a real touch through the input instead of calling tap(). The slot stands at (100,
    // 100), so (140, 140) lies inside it, 40 from its position each way.
    backend.input().touchBegan(1, {140, 140});
    backend.input().touchEnded(1, {140, 140});
    step(1);
    EXPECT_EQ(taps, 1);
    // The same touch at the same point now has no effect, so the difference comes from the
    // listener alone.
    s->removeEventListener();
    backend.input().touchBegan(1, {140, 140});
    backend.input().touchEnded(1, {140, 140});
    step(1);
    EXPECT_EQ(taps, 1) << "touch off";
}

TEST_F(BagSlots, TreasureAndSoulStoneAwards) {
    auto high = slot();
    // Treasure 102 draws picture 2 on orange, and treasure 3 draws picture 3 on purple. The count
    // of 5 is left out for both, and for an unknown id it is written.
    high->setAwardData(award(4, 102, 5));
    EXPECT_EQ(frameOf(*high), "ui/icon_color/rect_orange.png");
    EXPECT_EQ(iconOf(*high), "ui/common_/fabao_icon/fabao_2.png");
    EXPECT_EQ(countOf(*high), "");
    auto normal = slot();
    normal->setAwardData(award(4, 3, 5));
    EXPECT_EQ(frameOf(*normal), "ui/icon_color/rect_purple.png");
    EXPECT_EQ(iconOf(*normal), "ui/common_/fabao_icon/fabao_3.png");

    // A treasure id the table lacks: the count on the white frame, and a tap opens nothing.
    auto unknown = slot();
    unknown->setColor(3);
    unknown->setAwardData(award(4, 77, 5));
    EXPECT_EQ(frameOf(*unknown), "ui/icon_color/rect_white.png");
    EXPECT_EQ(countOf(*unknown), "5");
    unknown->tap();
    high->tap();
    EXPECT_FALSE(testsupport::shownTip());

    // The soul stone: the caller's record gets its id, the tap the stone's tooltip without buttons.
    AwardRecord stone = award(6, 0, 2);
    stone.itemId = 7;
    std::optional<testsupport::ShownTip> shown;
    auto s = slot();
    // The record is passed by pointer because the slot writes to it: id starts at 0 and becomes 7,
    // taken from itemId. A caller that goes on using its record will see the changed id.
    s->setAwardData(&stone);
    EXPECT_EQ(stone.id, 7);
    EXPECT_EQ(iconOf(*s), "icon/artifacts/2.png");
    s->tap();
    shown = testsupport::shownTip();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->window, winnames::AncientTip);
    EXPECT_EQ(shown->itemId, 7) << "the stone's id";
    EXPECT_TRUE(shown->buttons.empty());
}

// Whether a glow plays depends on the item's template and its number of wash attributes together.
// The function is static and adds the effect to the node it is given, so no slot is needed here.
TEST_F(BagSlots, AWashGlowPlaysForTheWashCountsTheTableNames) {
    // A purple stage-1 piece: four wash attributes have a glow, three none.
    auto parent = engine::Node::create();
    UserItem item;
    item.itemId = kPurpleItem;
    item.colorLv = 3;
    item.smith_num = 4;
    EXPECT_TRUE(BagSlot::showWashEffect(item, parent.get()));
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    item.smith_num = 3;
    EXPECT_FALSE(BagSlot::showWashEffect(item, parent.get()));
    item.itemId = kMissing;
    // Four attributes were enough above, so this refusal comes from the missing template. The
    // parent still has one child at the end, which shows that refused calls add nothing.
    item.smith_num = 4;
    EXPECT_FALSE(BagSlot::showWashEffect(item, parent.get()));
    EXPECT_EQ(parent->getChildrenCount(), 1u);
}

}  // namespace
}  // namespace itemslottest
