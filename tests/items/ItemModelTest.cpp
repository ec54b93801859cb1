// The bag model against the loopback game-server peer: the bag messages as
// the server sends them, the queries over the bag they leave, and the
// requests as the server receives them.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/ui/StandInWin.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/input/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/control/MiscCC.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/activityex/model/ActivityExModel.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/bag/view/BagWin.h"
#include "gamecore/systems/common/ui/tips/tanchuangTips.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/main/model/HudNoticeStore.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/quanminliehun/model/QuanminModel.h"
#include "gamecore/systems/role/view/SkillResetTips.h"
#include "native/net/NetPacket.h"
#include "outside/MountModel.h"
#include "tests/drops/DropsTest.h"
#include "tests/support/BagItems.h"
#include "tests/support/StandInNotes.h"
#include "tests/support/Tap.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A guardian spirit vessel of the shipped table (its time can run out).
constexpr int kGuardianVessel = 50014;
using dropstest::Body;

// Brace lists fill these fields in order, so moving a field changes the meaning of the tests'
// data. {2, 8000, 7, 0, 900} is series 2, item 8000, count 7, flag 0, deadline 900, colorLv 0.
struct Stack {
    std::int64_t series;
    int itemId;
    int count = 1;
    int flag = 0;
    // 0 means no time limit: with the server clock at 1000, a stack with deadline 0 still counts
    // while one with 900 does not.
    std::uint32_t deadline = 0;
    int colorLv = 0;
};

// The casts narrow to the record's field widths, so itemId and count must stay within 65535, and
// flag and colorLv within 255, or they wrap silently.
UserItem record(const Stack& s) {
    UserItem u;
    u.series = s.series;
    u.itemId = static_cast<std::uint16_t>(s.itemId);
    u.count = static_cast<std::uint16_t>(s.count);
    u.flag = static_cast<std::uint8_t>(s.flag);
    u.deadline = s.deadline;
    u.colorLv = static_cast<std::uint8_t>(s.colorLv);
    u.holes.assign(4, 0);
    return u;
}

// The bytes come from the record's own write_pack, so the tests keep no second copy of the item
// layout that could drift from it.
Bytes itemBytes(const Stack& s) {
    native::NetPacket p;
    record(s).write_pack(p);
    return p.data();
}

class Bag : public dropstest::DropsTest {
protected:
    void SetUp() override {
        DropsTest::SetUp();
        ItemConfig::reload();
        EquipModel::instance().getEquiInfo().clear();
        HudNoticeStore::instance().reset();
        tanchuangTips::closeJingYanYuTip();
        // The renewal window an expired guardian piece opens, empty here.
        UIManager::instance().registerWindow<StandInWin>("ProtectPayWin", StandInWin::kLayoutPath);
        // The event carries a pointer to an item id. A missing payload is stored as -1, which
        // keeps it apart from the 0 that a whole-bag change sends.
        listener_ = CustomEventHelper::listenEvent(CustomEvent::ItemChangeEvent, [this](engine::EventCustom* e) {
            const int* id = e->getUserDataAs<int>();
            events.push_back(id ? *id : -1);
        });
    }
    // Listeners go first because the lambda captures this fixture; an event raised by the later
    // cleanup would otherwise still land in `events`.
    void TearDown() override {
        CustomEventHelper::removeAllEventListeners();
        EquipModel::instance().getEquiInfo().clear();
        EquipModel::instance().fini();
        DropsTest::TearDown();
    }
    static ItemModel& bag() { return ItemModel::instance(); }

    // Message 8/4 carries the page number, the page total, a 16-bit stack count and then the
    // records. Pages count from 1, and the page whose number equals the total completes the bag.
    void page(int no, int pages, const std::vector<Stack>& stacks) {
        Body b;
        b.u8(static_cast<std::uint8_t>(no)).u8(static_cast<std::uint8_t>(pages)).u16(static_cast<std::uint16_t>(stacks.size()));
        for (const auto& s : stacks) b.raw(itemBytes(s));
        deliver(8, 4, b);
    }
    void wholeBag(const std::vector<Stack>& stacks) { page(1, 1, stacks); }
    void add(const Stack& s) { deliver(8, 2, itemBytes(s)); }
    // Message 8/3 sets the new total, not a difference: after a stack of 5, count(1, 3) leaves 3.
    void count(std::int64_t series, int n) { deliver(8, 3, Body().i64(series).u16(static_cast<std::uint16_t>(n)).i8(1)); }
    // Lists series in the model's own order, so the same comparison covers membership, position
    // and duplicates.
    std::vector<std::int64_t> order() const {
        std::vector<std::int64_t> out;
        for (const auto& s : bag().getAllBagItem()) out.push_back(s->series);
        return out;
    }

    std::vector<int> events;
    // The calls that reached parts not built yet.
    testsupport::StandInNotes notes;

private:
    EventListenerHandle listener_;
};

TEST_F(Bag, TheWholeBagReplacesTheOldOneOnlyWithItsLastPage) {
    wholeBag({{1, 100}});
    // The first whole bag raised an event of its own; without this clear the emptiness check below
    // would fail.
    events.clear();
    page(1, 3, {{11, 100}, {12, 101}});
    page(2, 3, {{13, 102}});
    EXPECT_EQ(order(), std::vector<std::int64_t>{1}) << "the previous bag until the last page";
    EXPECT_EQ(bag().getItemCountById(101), 0);
    EXPECT_TRUE(events.empty());
    page(3, 3, {{14, 103}});
    // The pages are joined in the order they came, and series 1, absent from the new pages, is
    // gone.
    EXPECT_EQ(order(), (std::vector<std::int64_t>{11, 12, 13, 14}));
    // Three pages give one event, and its id 0 stands for the bag as a whole.
    EXPECT_EQ(events, std::vector<int>{0});
    EXPECT_EQ(notes.last("MountModel::checkPopTip"), "MountModel::checkPopTip nil") << "a whole bag names no item";

    events.clear();
    // An empty page 1 of 1 is a valid bag: it clears the old stacks and still tells listeners.
    wholeBag({});
    EXPECT_EQ(bag().getAllBagItemCount(), 0);
    EXPECT_EQ(events, std::vector<int>{0});
}

TEST_F(Bag, AFullJadeOnTheBagPagesGetsItsPrompt) {
    Stack jade{2, ItemModel::kFullJadeItem};
    wholeBag({{1, 100}, jade});
    EXPECT_EQ(HudNoticeStore::instance().state(winnames::bagWin), true) << "the bag button's dot";
    EXPECT_NE(tanchuangTips::jingYanYuTip(), nullptr) << "the full-jade prompt";

    // An amount of 0 would reach a capacity of 0, so a plain "amount >= capacity" test is not
    // enough here.
    UserItem empty = record({3, ItemModel::kJadeItem});
    EXPECT_FALSE(ItemModel::isFullJingYanYu(empty)) << "capacity 0 is never full";
    // The capacity is read from bytes 1 to 4, lowest byte first: 0x10 in byte 1 gives 16, and a 1
    // in byte 4 adds 2^24.
    empty.void_bytes_tab[1] = 0x10;  // capacity 16
    empty.duration = 15;
    EXPECT_FALSE(ItemModel::isFullJingYanYu(empty));
    empty.duration = 16;
    EXPECT_TRUE(ItemModel::isFullJingYanYu(empty));
    empty.void_bytes_tab[4] = 1;  // capacity 2^24 + 16
    // The figures match when duration_max counts units of 65536: 256 x 65536 + 16 = 16777232,
    // exactly the capacity set above.
    empty.duration_max = 256;
    EXPECT_TRUE(ItemModel::isFullJingYanYu(empty));
}

TEST_F(Bag, AnAddedStackTellsItsNeighboursAndNamesItself) {
    // A full jade already in the bag: a look for full jades would prompt for it.
    wholeBag({{9, ItemModel::kFullJadeItem}});
    // Loading the bag has already opened the prompt, so it is closed here; otherwise the null
    // check after the first add would say nothing about that add.
    tanchuangTips::closeJingYanYuTip();
    events.clear();
    notes.clear();
    add({1, 42004, 2});
    EXPECT_EQ(events, std::vector<int>{42004});
    // The follow-up runs once for the stack, not once per unit: the count added was 2.
    EXPECT_EQ(notes.count("MountModel::checkPopTip 42004"), 1u);
    EXPECT_EQ(tanchuangTips::jingYanYuTip(), nullptr) << "only 46016 looks for full jades";
    add({2, ItemModel::kFullJadeItem});
    EXPECT_NE(tanchuangTips::jingYanYuTip(), nullptr) << "the bag's own full jades are prompted";
}

TEST_F(Bag, TheInsertPositionPlacesOneAddedStack) {
    wholeBag({{1, 100}, {2, 101}, {3, 102}});
    // Positions count from 1: 2 puts the new stack before the second one, turning 1, 2, 3 into 1,
    // 4, 2, 3.
    bag().setInsertPos(2);
    add({4, 103});
    EXPECT_EQ(order(), (std::vector<std::int64_t>{1, 4, 2, 3}));
    add({5, 104});
    EXPECT_EQ(order(), (std::vector<std::int64_t>{1, 4, 2, 3, 5})) << "the position is used once";
    // The bag holds 5, 6 and 7 stacks as the loop runs, so none of 0, 7 and -3 points at an
    // existing stack. The added series are 10, 17 and 7, all distinct from those present.
    for (int outside : {0, 7, -3}) {
        bag().setInsertPos(outside);
        add({10 + outside, 100});
        EXPECT_EQ(bag().getAllBagItem().back()->series, 10 + outside) << outside << " appends";
    }
    EXPECT_EQ(events.back(), 100);
}

TEST_F(Bag, ACountChangeKeepsTheStackAndOnlyARiseRunsTheGetFollowUps) {
    wholeBag({{1, 42004, 5}});
    // This pointer is taken before the messages arrive, so it shows whether the model edits the
    // record in place or swaps in a new one that holders would miss.
    const auto held = bag().getItemBySeries(1);
    auto checks = [this] { return notes.calls("MountModel::checkPopTip"); };
    // The whole bag has already run the check, so the test compares against this starting number
    // rather than zero.
    const auto before = checks();
    count(1, 3);
    EXPECT_EQ(held->count, 3) << "the shared record changes";
    EXPECT_EQ(checks(), before) << "a fall runs no get follow-up";
    count(1, 8);
    EXPECT_EQ(checks(), before + 1);
    EXPECT_EQ(notes.last("MountModel::checkPopTip"), "MountModel::checkPopTip 42004");
    // Reaching 0 does not remove the stack; message 8/1 does that, so code walking the bag must
    // expect stacks with count 0.
    count(1, 0);
    EXPECT_EQ(bag().getAllBagItemCount(), 1) << "a count of 0 keeps the stack";
    EXPECT_EQ(bag().getItemCountById(42004), 0);
    events.clear();
    count(99, 4);
    EXPECT_TRUE(events.empty()) << "a series the bag lacks tells nobody";
}

TEST_F(Bag, ARemovedStackLeavesAndNamesItsItem) {
    wholeBag({{1, 100}, {2, 42004}, {3, 101}});
    events.clear();
    deliver(8, 1, Body().i64(2).i8(1));
    EXPECT_EQ(order(), (std::vector<std::int64_t>{1, 3}));
    // The event names the item id, 42004, and not the series 2 that the message carried.
    EXPECT_EQ(events, std::vector<int>{42004});
    deliver(8, 1, Body().i64(77).i8(1));
    EXPECT_EQ(events, std::vector<int>{42004}) << "nothing removed, nothing told";
}

TEST_F(Bag, ADataChangeIsCopiedOntoTheSharedBagOrWornRecord) {
    wholeBag({{1, 100}, {2, 101}});
    auto inBag = bag().getItemBySeries(2);
    // sortKey is set locally and is not part of the test's record data. A change that replaced the
    // whole object would lose 1234.
    inBag->sortKey = 1234;
    deliver(8, 9, itemBytes({2, 101, 1, 9, 0, 4}));
    EXPECT_EQ(inBag->colorLv, 4);
    EXPECT_EQ(inBag->flag, 9);
    EXPECT_EQ(inBag->sortKey, 1234) << "the bag's own field stays";
    EXPECT_EQ(order(), (std::vector<std::int64_t>{1, 2}));

    auto worn = std::make_shared<UserItem>(record({50, 500}));
    // The worn list shares this pointer, so the change to colorLv is visible through `worn`
    // without another lookup.
    EquipModel::instance().getEquiInfo().push_back(worn);
    deliver(8, 9, itemBytes({50, 500, 1, 9, 0, 5}));
    EXPECT_EQ(worn->colorLv, 5);
    EXPECT_EQ(bag().getItemBySeries(50), nullptr) << "a worn piece does not enter the bag";
    EXPECT_EQ(bag().getAllBagItemCount(), 2);
}

TEST_F(Bag, AnExpiredStackStaysAndIsOfferedForRenewal) {
    GameModel::instance().setServerTime(1000);
    MiscCC::instance().setDeadlineFlag(0);
    wholeBag({{1, kGuardianVessel, 1, 0, 900}});  // its time ran out at 900
    ASSERT_EQ(UIManager::instance().find_window("ProtectPayWin"), nullptr);
    // Drops what went out during the set-up, so the counts below cover the expiry messages alone.
    capture->clearSent();
    deliver(8, 14, Body().i64(1).u8(0));
    const auto sent = capture->sentOf(139, 1);
    ASSERT_EQ(sent.size(), 1u) << "the bag's record is offered for renewal";
    EXPECT_EQ(sent[0].body, Body().u8(3).u8(1).bytes()) << "the prompt's flag";
    EXPECT_NE(UIManager::instance().find_window("ProtectPayWin"), nullptr);
    deliver(8, 14, Body().i64(5).u8(0));
    // The sent list is not cleared between the two messages, so a size still at 1 means the second
    // one sent nothing.
    EXPECT_EQ(capture->sentOf(139, 1).size(), 1u) << "a series the bag lacks offers nothing";
    EXPECT_EQ(bag().getAllBagItemCount(), 1);
    // The deadline flag lives in a singleton and would carry over into later tests.
    MiscCC::instance().reset();
}

TEST_F(Bag, CountsLeaveExpiredStacksOutAndLookupsKeepThem) {
    GameModel::instance().setServerTime(1000);
    wholeBag({{1, 8000, 5}, {2, 8000, 7, 0, 900}, {3, 8001, 2, 0, 5000}});
    // 5 and not 12: stack 2 ran out at 900 and the clock is at 1000. Stack 3 runs until 5000 and
    // still counts.
    EXPECT_EQ(bag().getItemCountById(8000), 5);
    EXPECT_EQ(bag().getBagItemsById(8000).size(), 2u);
    EXPECT_EQ(bag().getItemCountExById(8000, 0), 5);
    // An id with no stacks still gets an entry, 8002 with 0, so callers can read the result for
    // the ids they asked about.
    EXPECT_EQ(bag().getItemCountByIdArray({8000, 8001, 8002}), (std::map<int, int>{{8000, 5}, {8001, 2}, {8002, 0}}));
    EXPECT_TRUE(ItemModel::isExpire(bag().getItemBySeries(2).get()));
    EXPECT_FALSE(ItemModel::isExpire(bag().getItemBySeries(1).get()));
    EXPECT_FALSE(ItemModel::isExpire(nullptr));
}

TEST_F(Bag, TheSeriesToUseIsTheSmallestStackOfTheWantedBindFlag) {
    wholeBag({{1, 42004, 3}, {2, 42004, 1}, {3, 42004, 1}, {4, 42004, 1, 1}, {5, 42004, 9, 9}});
    EXPECT_EQ(bag().getSeriesById(42004, 0), 3) << "ties go to the later stack";
    // Without a flag the stacks compete together: series 2, 3 and 4 all hold 1, and the last of
    // them wins.
    EXPECT_EQ(bag().getSeriesById(42004), 4);
    EXPECT_EQ(bag().getSeriesById(42004, 1), 4);
    EXPECT_EQ(bag().getSeriesById(100), std::nullopt);
    // Flags are compared as whole values. 9 contains bit 1, yet its nine units are left out, and a
    // mask test would give 10.
    EXPECT_EQ(bag().getItemCountExById(42004, 1), 1) << "flag 9 is not flag 1";
    EXPECT_EQ(bag().getItemCountExById(42004, 0), 5);
}

TEST_F(Bag, KindListsFollowTheTemplatesAndTheBagPages) {
    wholeBag({{1, 100}, {2, 40001}, {3, 40101}, {4, 11010}, {5, 50000}, {6, 40401}, {7, 9000}, {8, 9502}, {9, 60}});
    EXPECT_EQ(bag().getGemLife().size(), 1u);
    EXPECT_EQ(bag().getGemColor().front()->series, 6);
    EXPECT_EQ(bag().getAllEquip().size(), 3u) << "the weapon and the gems of kinds 181 to 183";
    EXPECT_EQ(bag().getAllUpStep().size(), 1u);
    EXPECT_EQ(bag().getBagDataByType(4)->size(), 9u) << "the whole bag, the template-less stack included";
    EXPECT_EQ(bag().getBagDataByType(5), std::nullopt);
    EXPECT_EQ(bag().getItemsByType(82), (std::vector<ItemModel::ItemCount>{{50000, 1}}));
    EXPECT_EQ(bag().getFirstItemType(), 1);
    // Free cells count stacks, not units, and the stack without a template takes a cell too: 450 -
    // 9 = 441.
    EXPECT_EQ(bag().getLeftGridCount(), 450 - 9);
    EXPECT_EQ(ItemModel::getItemType(60), 0);
    EXPECT_TRUE(ItemModel::isEquip(100));
    EXPECT_TRUE(ItemModel::isUpStepEquip(11010));
    EXPECT_FALSE(ItemModel::isUpStepEquip(100));
    EXPECT_TRUE(ItemModel::isChildEquip(9000));
    EXPECT_TRUE(ItemModel::isZhouYinEquip(9502));
    EXPECT_FALSE(ItemModel::isZhouYinEquip(60));
    EXPECT_TRUE(ItemModel::isSpecial(50000));
    EXPECT_FALSE(ItemModel::isSpecial(42004 + 1));
}

TEST_F(Bag, OpeningTheBagSortsEquipmentUnidentifiedFirstThenGearThenItems) {
    // Flag 8 marks an identified piece.
    wholeBag({{1, 50000}, {2, 11010}, {3, 100, 1, 8}, {4, 100, 1, 0}, {5, 42004}, {6, ItemModel::kFullJadeItem}});
    EXPECT_TRUE(bag().openBagWin());
    // Opening the window reorders the model's own list, not a copy for display, so order() sees
    // the result.
    EXPECT_EQ(order(), (std::vector<std::int64_t>{4, 3, 2, 5, 6, 1}));
    // Larger keys come first: this piece has 1010001, ahead of series 2 with 101010.
    EXPECT_EQ(bag().getItemBySeries(3)->sortKey, 1'000'000 + 10'000 + 1);
    EXPECT_EQ(bag().getItemBySeries(2)->sortKey, 10'000 * 10 + 1'000 + 10);
}

TEST_F(Bag, FightValuesFloorOnceOrPerProduct) {
    // Attribute 3 is worth 0.1 a point: 45 points give 4.5.
    const AttributeList one = {{3, 45.0}};
    const AttributeList two = {{3, 45.0}, {3, 45.0}};
    EXPECT_EQ(ItemModel::countFightValue(one), 4);
    EXPECT_EQ(ItemModel::countFightValueClothes(one), 4);
    // 4.5 + 4.5 = 9 is floored after adding; the clothes variant floors each product first and
    // gets 4 + 4 = 8.
    EXPECT_EQ(ItemModel::countFightValue(two), 9);
    EXPECT_EQ(ItemModel::countFightValueClothes(two), 8);
    EXPECT_EQ(ItemModel::countFightValue(std::nullopt), 0);
    EXPECT_EQ(ItemModel::countFightValue(AttributeList{{1, 1000.0}}), 0) << "a type without a row";

    UserItem sword = record({1, 100});
    // smith_num limits how many wash entries are read. The second entry, worth 100 x 5 = 500, must
    // stay out of the total of 229.
    sword.smith_num = 1;
    sword.smiths = {{0, 0, 9, 3}, {0, 0, 9, 100}};
    // 180 x 1.05 + 5 x 5 = 214, plus one wash entry 3 x 5.
    EXPECT_EQ(ItemModel::countEquipFightValue(sword), 214 + 15);
}

TEST_F(Bag, EquipmentNamesTakeTheQualityPrefixOnlyForTheTenSlots) {
    auto label = engine::Text::create();
    ItemModel::setEquipName(*label, 5, "仙灵剑", 1);
    EXPECT_EQ(label->getString(), "神话·仙灵剑");
    EXPECT_EQ(label->getTextColor(), engine::Color4B(255, 0, 0, 255));
    // Slot 11 lies past the ten prefixed slots, and a call with no slot is treated the same way:
    // the bare name is shown.
    ItemModel::setEquipName(*label, 2, "灵宠项圈", 11);
    EXPECT_EQ(label->getString(), "灵宠项圈");
    ItemModel::setEquipName(*label, 2, "灵宠项圈");
    EXPECT_EQ(label->getString(), "灵宠项圈");
}

TEST_F(Bag, AwardNamesByAwardType) {
    // The result depends on the award type: type 0 looks the name up by item id, type 3 has a name
    // even with id 0, and type 6 with id 3 yields no name.
    EXPECT_EQ(ItemModel::getAwardName({0, 100, 1, 0}), "仙灵剑");
    EXPECT_EQ(ItemModel::getAwardName({3, 0, 1, 0}), "帮贡");
    EXPECT_EQ(ItemModel::getAwardName({6, 3, 1, 0}), std::nullopt);
    EXPECT_EQ(ItemModel::getAwardSrc(0, 3), "icon/money/s1.png");
}

// ---- requests ----

TEST_F(Bag, UseSellAndCompoundSendTheirBodies) {
    forget();
    bag().useItem(12345);
    bag().useItem(12345, 0);
    // With no series there is nothing to use and no message goes out, hence two sends from three
    // calls. An explicit count of 0 is sent as it is, while an omitted count becomes 1.
    bag().useItem(std::nullopt, 4);
    const auto uses = sentOf(8, 7);
    ASSERT_EQ(uses.size(), 2u);
    EXPECT_EQ(uses[0].body, Bytes(Body().i64(12345).u16(1)));
    EXPECT_EQ(uses[1].body, Bytes(Body().i64(12345).u16(0)));

    bag().requestSellItem(77, 3);
    EXPECT_EQ(sentOf(8, 36).at(0).body, Bytes(Body().i64(77).u16(3)));
    bag().requestCompound(39000, 2);
    EXPECT_EQ(sentOf(8, 35).at(0).body, Bytes(Body().i32(39000).i32(2)));
    EXPECT_EQ(bag().pendingCompound(), 39000);
    // The reply has no body, so the compound's item id is known only from what the request stored;
    // the reply then clears it.
    deliver(8, 35);
    EXPECT_EQ(bag().pendingCompound(), std::nullopt);
    deliver(8, 35);  // a second reply names nothing and does nothing
    EXPECT_EQ(errorBanners(8), 0u);
}

// Gives the hero 40 open cells on page 2, the base from which requests are reckoned: a target of
// 43 asks for 3 more.
class Cells : public Bag {
protected:
    void SetUp() override {
        Bag::SetUp();
        hero = registry().create_player_avatar(5151);
        hero->cells().setBagGridCountUpStep(40);
        CenterNotice::clearAll();
    }
    // Null when the dialog is not open, which the tests use to check both that it appeared and
    // that it went away.
    std::shared_ptr<SkillResetTips> dialog() {
        return window<SkillResetTips>(SkillResetTips::kWindowName);
    }
    std::shared_ptr<PlayerAvatar> hero;
};

TEST_F(Cells, OpeningCellsAsksWithThePriceAndSendsWhenItIsPaid) {
    forget();
    hero->purse().setNoBindYuanBao(1000);
    bag().requestExpandBagSlot(43, 2);
    auto win = dialog();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->titleText()->getString(), "开启背包");
    testsupport::tap(*win->getButtonConfirm());
    // The body carries the number of cells to add, 43 - 40 = 3, not the target.
    EXPECT_EQ(sentOf(8, 4).at(0).body, Bytes(Body().u8(1).u8(3)));
    EXPECT_EQ(dialog(), nullptr) << "the dialog hides";
}

TEST_F(Cells, TooFewYuanbaoToastsAndSendsNothing) {
    forget();
    hero->purse().setNoBindYuanBao(10);  // 3 cells of page 2 cost 14
    // The balance is checked on confirming, not on asking: the dialog opens even though 10 does
    // not cover 14.
    bag().requestExpandBagSlot(43, 2);
    ASSERT_NE(dialog(), nullptr);
    testsupport::tap(*dialog()->getButtonConfirm());
    EXPECT_TRUE(sentOf(8, 4).empty());
    ASSERT_FALSE(CenterNotice::shown().empty());
    EXPECT_EQ(CenterNotice::shown().back(), "元宝不足");
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(Cells, CellCountsOutsideOneTo255AskNothing) {
    forget();
    // A purse this large rules out the price as the reason for a refusal, leaving the cell count.
    hero->purse().setNoBindYuanBao(1'000'000'000);
    // These targets ask for 0, -1, 256 and 1000 cells. The count travels in one byte, where 256
    // would wrap to 0.
    for (int target : {40, 39, 40 + 256, 40 + 1000}) {
        bag().requestExpandBagSlot(target, 2);
        EXPECT_EQ(dialog(), nullptr) << target;
    }
    EXPECT_TRUE(sentOf(8, 4).empty());
    bag().requestExpandBagSlot(40 + 255, 2);
    EXPECT_NE(dialog(), nullptr) << "255 cells fit the request";
}

TEST_F(Bag, TheOpenCellsAreTheHerosOrForty) {
    EXPECT_EQ(bag().getBagGirdCount(), 40);
    auto hero = registry().create_player_avatar(5151);
    hero->cells().setBagGridCountEquip(60);
    EXPECT_EQ(bag().getBagGirdCount(1), 60);
    EXPECT_EQ(bag().getBagGirdCount(2), 40) << "not set";
    EXPECT_EQ(bag().getBagGirdCount(9), 40);
    // Without an argument the answer is 40 even though page 1 has 60, so the default is not page
    // 1.
    EXPECT_EQ(bag().getBagGirdCount(), 40);
}

TEST_F(Bag, RestorePillsAreStoredAndCellsRepliesNeedTheBagWindow) {
    deliver(8, 38, Body().i32(5).i32(3).i32(100).i32(1).i32(900));
    EXPECT_EQ(bag().getXianluInfo(), (ItemModel::XianluInfo{5, 3, 100, 1, 900}));
    deliver(8, 22, Body().i8(3));  // no bag window: nothing to redraw
    useShippedLayouts("res/ui/bag");
    useShippedLayouts("res/ui/mall");
    // A sword in the bag, the same sword worn: nothing better to wear.
    testsupport::wornList({testsupport::identifiedPiece(100, 9001)});
    // Both swords are the same piece, 9001 worn and 9100 in the bag, so the bag's copy earns no
    // mark while the other is worn.
    testsupport::bagPage({testsupport::identifiedPiece(100, 9100)});
    bag().openBagWin();
    const auto win = BagWin::find();
    ASSERT_NE(win, nullptr);
    const auto toWear = [&win] { return win->slot(1, 1)->markShown(BagSlot::Mark::CanWear); };
    const bool before = toWear();
    ASSERT_FALSE(before);
    // The server takes the worn sword off: the open window is not told.
    testsupport::takeOff(9001);
    // The mark is now out of date. This step proves that taking the sword off does not redraw by
    // itself, so the change below must come from the reply.
    ASSERT_EQ(toWear(), before);
    deliver(8, 22, Body().i8(3));
    EXPECT_NE(toWear(), before) << "the reply redraws the open bag window";
    // The window is hidden before the model is reset, so it is not left open over a bag that has
    // been emptied.
    UIManager::instance().hide_window(winnames::bagWin);
    bag().fini();
    EXPECT_EQ(bag().getXianluInfo(), (ItemModel::XianluInfo{5, 3, 100, 1, 900})) << "the reset keeps it";
}

}  // namespace
