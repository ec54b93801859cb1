// The warehouse model against the loopback game server: the full list, the
// single changes and their bag-window refresh, the queries, the move
// requests and the cell opening with its price check (cells outside 1..255
// open no dialog and send nothing).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <filesystem>

#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/model/StoreModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/bag/view/BagWin.h"
#include "gamecore/systems/bag/view/OpenSoltConfirmWin.h"
#include "tests/itemslot/ItemSlotFixture.h"
#include "tests/support/BagItems.h"
#include "tests/support/Pump.h"
#include "tests/support/SentCapture.h"
#include "tests/support/WireBody.h"

namespace itemslottest {
namespace {

using testsupport::Body;

// One item record of 137 bytes: series, item id and count, the rest zero.
Body record(std::int64_t series, int itemId, int count) {
    Body b;
    b.i64(series).u16(static_cast<std::uint16_t>(itemId)).u8(0).u8(0).u16(0).u16(0).u16(static_cast<std::uint16_t>(count))
        .u8(1);
    while (b.bytes().size() < UserItem::kBytes) b.u8(0);
    return b;
}

class Warehouse : public ItemSlotTest {
protected:
    void SetUp() override {
        ItemSlotTest::SetUp();
        capture = std::make_unique<testsupport::SentCapture>();
        testsupport::SentCapture::deliverToSession();
        PacketDispatcher::reset();
        store().clear();
        store().InitItemProtocol();
        EntityManager::instance().reset();
        hero = EntityManager::instance().create_player_avatar(0x7000000000000123LL);
    }
    void TearDown() override {
        store().clear();
        hero.reset();
        EntityManager::instance().reset();
        PacketDispatcher::reset();
        capture.reset();
        ItemSlotTest::TearDown();
    }
    static StoreModel& store() { return StoreModel::instance(); }

    // The bag window as in play, on its page of every item; the bag's first
    // stack is then changed under it, so the first slot shows whether the
    // window was refilled since.
    std::shared_ptr<BagWin> openBag() {
        const auto root = ResourcePaths::root();
        for (const char* folder : {"res/ui/bag", "res/ui/mall"}) {
            std::filesystem::create_directories((root / folder).parent_path());
            std::filesystem::copy(std::filesystem::current_path() / folder, root / folder,
                                  std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
        }
        // The bag the server listed: one stack, the one changed later.
        auto s = std::make_shared<UserItem>();
        s->series = kChangedStack;
        s->itemId = static_cast<std::uint16_t>(kMountGear);
        s->count = 1;
        testsupport::bagPage({s});
        auto win = ui().showWindowAs<BagWin>(BagWin::kWindowName);
        if (win) win->setCurentPage(kEveryItemPage);
        return win;
    }
    // The bag's stack becomes the item in the bag model's own list, with no
    // message: the open window shows it only once something refills it.
    static void changeBagUnseen(int itemId) {
        const auto stack = ItemModel::instance().getItemBySeries(kChangedStack);
        ASSERT_NE(stack, nullptr);
        stack->itemId = static_cast<std::uint16_t>(itemId);
    }
    static constexpr std::int64_t kChangedStack = 900;
    static bool refilled(const BagWin& win, int itemId) { return win.slot(kEveryItemPage, 1)->getItemId() == itemId; }
    static constexpr int kEveryItemPage = 4;

    // Sends a warehouse message and waits until `done` holds.
    template <typename Done>
    void receive(int sub, const Body& body, Done done) {
        capture->peer.send(23, static_cast<std::uint8_t>(sub), body.bytes());
        ASSERT_TRUE(testsupport::pumpUntil(done)) << "(23, " << sub << ")";
    }
    void fill() {
        Body list;
        list.u16(3).raw(record(11, kPurpleItem, 4).bytes()).raw(record(12, kSword, 1).bytes())
            .raw(record(13, kPurpleItem, 6).bytes());
        receive(1, list, [] { return store().items().size() == 3; });
    }

    std::unique_ptr<testsupport::SentCapture> capture;
    std::shared_ptr<PlayerAvatar> hero;
};

TEST_F(Warehouse, TheListFollowsTheServerAndRefreshesAnOpenBagWindow) {
    auto bag = openBag();
    ASSERT_NE(bag, nullptr);
    changeBagUnseen(kSword);
    fill();
    EXPECT_FALSE(refilled(*bag, kSword)) << "the full list does not refresh";
    EXPECT_EQ(store().getItemCountById(kPurpleItem), 10);
    ASSERT_NE(store().getItemInfoById(kPurpleItem), nullptr);
    EXPECT_EQ(store().getItemInfoById(kPurpleItem)->series, 11) << "the earlier stack";
    EXPECT_EQ(StoreModel::getItemType(kSword), 1);
    EXPECT_EQ(StoreModel::getItemType(kMissing), 0);
    EXPECT_EQ(store().getItemsByType(87), (std::vector<StoreModel::ItemCount>{{kPurpleItem, 4}, {kPurpleItem, 6}}));
    EXPECT_EQ(store().getAllEquip().size(), 3u) << "type 1 and 87 are on the equipment page";
    EXPECT_TRUE(store().getAllUpStep().empty());

    receive(2, record(14, kMountGear, 1), [] { return store().items().size() == 4; });
    EXPECT_EQ(store().items().back().series, 14) << "added at the end";
    EXPECT_EQ(store().getAllUpStep().size(), 1u);
    EXPECT_TRUE(refilled(*bag, kSword)) << "an addition refreshes the open bag";

    // Count changes: higher, 0 (the stack stays), and for no stack nothing at all.
    changeBagUnseen(kPurpleItem);
    receive(4, Body().i64(12).u8(9), [] { return store().getItemBySeries(12)->count == 9; });
    EXPECT_TRUE(refilled(*bag, kPurpleItem));
    changeBagUnseen(kSword);
    receive(4, Body().i64(12).u8(0), [] { return store().getItemBySeries(12)->count == 0; });
    EXPECT_TRUE(refilled(*bag, kSword));
    EXPECT_EQ(store().items().size(), 4u);
    changeBagUnseen(kPurpleItem);
    capture->peer.send(23, 4, Body().i64(99).u8(5).bytes());
    testsupport::pumpUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_FALSE(refilled(*bag, kPurpleItem)) << "a count change of no stack refreshes nothing";
    // A removal of no stack still refreshes: it marks that the one before was handled.
    receive(3, Body().i64(98), [&] { return refilled(*bag, kPurpleItem); });
    EXPECT_EQ(store().items().size(), 4u);
    EXPECT_EQ(store().getItemCountById(kPurpleItem), 10) << "a count change of no stack changes nothing";

    receive(3, Body().i64(13), [] { return store().items().size() == 3; });
    EXPECT_EQ(store().getItemCountById(kPurpleItem), 4);

    // An empty full list empties it without a refresh.
    changeBagUnseen(kSword);
    receive(1, Body().u16(0), [] { return store().items().empty(); });
    EXPECT_FALSE(refilled(*bag, kSword));
}

TEST_F(Warehouse, MovesGoOutAsSeriesAndChangeNothingHere) {
    fill();
    store().MoveToStore("123456789012345");
    store().MoveToBag("11");
    const auto sent = capture->sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], (testsupport::SentFrame{23, 2, Body().i64(123456789012345LL).bytes()}));
    EXPECT_EQ(sent[1], (testsupport::SentFrame{23, 3, Body().i64(11).bytes()}));
    EXPECT_EQ(store().items().size(), 3u);
}

TEST_F(Warehouse, OpeningCellsAsksFirstAndPaysOnlyWithEnoughYuanbao) {
    hero->cells().setStoreGridCountUpStep(20);
    hero->cells().setStoreGridCountMater(30);
    EXPECT_EQ(store().getBagGirdCount(2), 20);
    EXPECT_FALSE(store().getBagGirdCount(4));

    // Page 2, three more cells: 9 + 3 + 2 = 14 yuanbao, exactly what the hero has.
    hero->purse().setNoBindYuanBao(14);
    store().requestExpandBagSlot(23, 2);
    auto w = std::dynamic_pointer_cast<OpenSoltConfirmWin>(ui().find_window(OpenSoltConfirmWin::kWindowName));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->titleText()->getString(), "开启等级:10");
    EXPECT_EQ(w->messageText()->getString(), "你是否愿意花费14元宝提前解锁3个格子");
    EXPECT_TRUE(capture->sent().empty()) << "nothing before the player confirms";
    w->onConfirm();
    EXPECT_EQ(capture->sentOf(23, 5), (std::vector<testsupport::SentFrame>{{23, 5, Body().u8(1).u8(3).bytes()}}));
    step(1);

    // One yuanbao short: the prompt "元宝不足", nothing sent.
    capture->clearSent();
    hero->purse().setNoBindYuanBao(13);
    store().requestExpandBagSlot(23, 2);
    auto ask = std::dynamic_pointer_cast<OpenSoltConfirmWin>(ui().find_window(OpenSoltConfirmWin::kWindowName));
    ASSERT_NE(ask, nullptr);
    ask->onConfirm();
    auto prompt = std::dynamic_pointer_cast<OpenSoltConfirmWin>(ui().find_window(OpenSoltConfirmWin::kWindowName));
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->titleText()->getString(), "提示");
    EXPECT_EQ(prompt->messageText()->getString(), "元宝不足");
    prompt->onConfirm();
    EXPECT_NE(ui().find_window(OpenSoltConfirmWin::kWindowName), nullptr) << "the prompt has no action";
    EXPECT_TRUE(capture->sent().empty());
    prompt->onCancel();
    step(1);

    // Nothing to open, or more than one byte can carry: no dialog, no request.
    hero->purse().setNoBindYuanBao(1000000000);
    for (const int index : {20, 19, 20 + 256, 20 + 300}) {
        store().requestExpandBagSlot(index, 2);
        EXPECT_EQ(ui().find_window(OpenSoltConfirmWin::kWindowName), nullptr) << index;
    }
    store().requestExpandBagSlot(31, 4);
    EXPECT_EQ(ui().find_window(OpenSoltConfirmWin::kWindowName), nullptr) << "no page 4";
    store().requestExpandBagSlot(20 + 255, 2);
    EXPECT_NE(ui().find_window(OpenSoltConfirmWin::kWindowName), nullptr) << "255 cells still fit";
    EXPECT_TRUE(capture->sent().empty());
}

}  // namespace
}  // namespace itemslottest
