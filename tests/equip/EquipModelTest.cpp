// The worn list, the strengthen state and the equipment replies as the
// loopback server sends them, the requests as it receives them, and the
// entry points into the growth window.
#include "common/ui/WindowNames.h"
#include "tests/equip/EquipTest.h"

#include "common/ui/StandInWin.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "gamecore/systems/role/view/SkillResetTips.h"
#include "tests/support/StandInWindows.h"
#include "tests/support/Tap.h"

namespace {

using namespace equiptest;

// Plays server messages into the equipment model with deliver, and reads the requests the model
// sends with sentOf. Replies change the worn list and the strengthen states, and many of them also
// call the page that is open in the growth window. RecordingPage logs these calls by name and
// supplies the selected piece. Its log and selection are static, so a test clears or sets them
// just before the step it watches. The last tests enter through the functions that open windows
// and dialogs.
class Worn : public EquipTest {};

TEST_F(Worn, PutOnReplacesTheSameSlotInPlaceTakeOffFillsTheGapAndANewSlotAppends) {
    player();
    auto a = piece(1, kWeapon), b = piece(2, kClothes), c = piece(3, kHat);
    wornList({a, b, c});
    EXPECT_EQ(worn(), (std::vector<std::int64_t>{1, 2, 3}));

    // A replacement takes two steps: the request remembers the bag's record, and the reply, which
    // carries only a series, installs that record. Until the reply arrives the worn list is
    // unchanged.
    auto d = inBag(piece(4, kClothes));
    model().requestPutOnEquit(d->series, d);
    deliver(7, 1, Body().u64(4));
    EXPECT_EQ(worn(), (std::vector<std::int64_t>{1, 4, 3}));
    EXPECT_EQ(model().getEquiInfo()[1], d) << "the bag's own record is worn";
    EXPECT_EQ(model().rememberedPutOn(), nullptr) << "forgotten once installed";

    deliver(7, 2, Body().u64(1));
    // The last piece moves into the hole: 1, 4, 3 without 1 becomes 3, 4 and not 4, 3. A take-off
    // can therefore change the order, and an index kept from before may point to another piece.
    EXPECT_EQ(worn(), (std::vector<std::int64_t>{3, 4}));
    EXPECT_EQ(model().getLastEquipSeries(), 1);

    auto e = inBag(piece(5, kNecklace));
    model().requestPutOnEquit(e->series, e);
    deliver(7, 1, Body().u64(5));
    EXPECT_EQ(worn(), (std::vector<std::int64_t>{3, 4, 5}));

    deliver(7, 2, Body().u64(77));
    EXPECT_EQ(worn(), (std::vector<std::int64_t>{3, 4, 5})) << "a piece that is not worn changes nothing";
    // Series 77 was not worn, so the last piece taken off is still 1.
    EXPECT_EQ(model().getLastEquipSeries(), 1);
}

// Replies are matched to the remembered pieces by series, not by the order of the requests. With a
// single remembered piece the coat would have replaced the sword.
TEST_F(Worn, TwoPutOnsInFlightEachInstallTheirOwnPiece) {
    player();
    wornList({piece(1, kWeapon), piece(2, kClothes)});
    auto sword = inBag(piece(10, kWeapon));
    auto coat = inBag(piece(11, kClothes));
    model().requestPutOnEquit(sword->series, sword);
    model().requestPutOnEquit(coat->series, coat);
    forget();
    deliver(7, 1, Body().u64(10));
    EXPECT_EQ(worn(), (std::vector<std::int64_t>{10, 2})) << "the sword, although the coat was asked last";
    deliver(7, 1, Body().u64(11));
    EXPECT_EQ(worn(), (std::vector<std::int64_t>{10, 11}));
    EXPECT_TRUE(sentOf(7, 4).empty());

    // No request and no bag record fits series 99. The model leaves its list as it is and sends
    // 7/4 once to get the true list from the server.
    deliver(7, 1, Body().u64(99));
    EXPECT_EQ(worn(), (std::vector<std::int64_t>{10, 11})) << "an unknown piece is not guessed";
    EXPECT_EQ(sentOf(7, 4).size(), 1u) << "the worn list is asked for again";
}

TEST_F(Worn, SeriesTravelSignedOutAndComeBackUnsignedWithTheSameBits) {
    player();
    const std::int64_t series = -5;  // 2^64 - 5 on the unsigned wire
    auto sword = inBag(piece(series, kWeapon));
    forget();
    model().requestPutOnEquit(series, sword);
    const auto sent = sentOf(7, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, Body().i64(series).bytes());
    // The series -5 arrives as 18446744073709551611. Turned back into a signed 64-bit number it is
    // -5 again, so the remembered sword is found.
    deliver(7, 1, Body().u64(static_cast<std::uint64_t>(series)));
    EXPECT_EQ(worn(), std::vector<std::int64_t>{series});
}

TEST_F(Worn, TheWornListReplyReplacesTheListWholeAndTheQueriesReadIt) {
    player();
    wornList({piece(1, kWeapon), piece(2, kClothes)});
    EXPECT_EQ(model().getEquipByType(2)->series, 2);
    // A slot with nothing in it gives null, so the result has to be tested before use.
    EXPECT_EQ(model().getEquipByType(5), nullptr);
    EXPECT_EQ(model().getEquiById(1)->itemId, kWeapon);
    const auto first = model().getEquipExceptOne();
    const auto second = model().getEquipExceptOne();
    EXPECT_EQ(first.size(), 2u);
    EXPECT_NE(&first, &second);
    wornList({});
    EXPECT_TRUE(worn().empty());
    // The three openers have the same signature, so pointers to members let one loop test them
    // all. Clearing the notices first makes sure the text comes from the current opener and not
    // from the one before.
    for (auto open : {&EquipModel::openGemStoneWin, &EquipModel::openJinglianWin, &EquipModel::openZhuLingWin}) {
        CenterNotice::clearAll();
        EXPECT_FALSE((model().*open)(std::nullopt));
        EXPECT_EQ(lastNotice(), "请先穿上装备");
    }
    EXPECT_FALSE(model().openStrongWin());
    EXPECT_EQ(UIManager::instance().find_window(winnames::equipBaseWin), nullptr);
}

TEST_F(Worn, TheItemDataMessageReachesTheWornRecordInPlace) {
    player();
    wornList({piece(1, kWeapon, 3)});
    // The pointer is taken before the message and read after it. The update must write into this
    // same record, because whoever already holds it would otherwise keep seeing strength 3.
    const auto held = model().getEquiInfo()[0];
    auto changed = *piece(1, kWeapon, 7);
    deliver(8, 9, record(changed));
    EXPECT_EQ(held->strong, 7);
}

class Strengthen : public EquipTest {
protected:
    // Builds the state message: one byte for the count, then for each entry eight bytes of series,
    // one of rate and one of tupo. A single count byte limits the list to 255 entries.
    void states(const std::vector<EquipModel::StrongState>& list) {
        Body b;
        b.u8(static_cast<std::uint8_t>(list.size()));
        for (const auto& s : list) b.u64(static_cast<std::uint64_t>(s.series)).u8(static_cast<std::uint8_t>(s.rate)).u8(static_cast<std::uint8_t>(s.tupo));
        deliver(7, 8, b);
    }
    // Dereferences the lookup without a test, so it may only be asked for a series that the state
    // list holds.
    static EquipModel::StrongState state(std::int64_t series) { return *model().getStrongMessageBySeries(series); }
};

TEST_F(Strengthen, AResultGoesToTheOldestWaitingRequestNotToThePagesNewSelection) {
    player();
    wornList({piece(1, kWeapon), piece(2, kClothes)});
    auto win = openWindow(1);
    ASSERT_NE(win, nullptr);
    states({{1, 0, 1}, {2, 0, 1}});
    RecordingPage::selected = model().getEquiInfo()[0];
    model().requestStrongEquip(1, 0);
    RecordingPage::selected = model().getEquiInfo()[1];  // the player moved on
    RecordingPage::calls.clear();
    // The reply holds a result and a rate but no series, so the model must keep track of who
    // asked. Result 1 with rate 4 turns {1, 0, 1} into {1, 4, 0}: a success stores the rate and
    // sets tupo back to 0.
    deliver(7, 9, Body().u8(1).u8(4));
    EXPECT_EQ(state(1), (EquipModel::StrongState{1, 4, 0}));
    EXPECT_EQ(state(2), (EquipModel::StrongState{2, 0, 1}));
    EXPECT_EQ(RecordingPage::calls, (std::vector<std::string>{"success", "updateUI"}));

    // None waiting: the page's piece takes it; a failure keeps tupo.
    deliver(7, 9, Body().u8(0).u8(6));
    EXPECT_EQ(state(2), (EquipModel::StrongState{2, 6, 1}));

    // A lost reply shifts nothing once the state list is new.
    model().requestStrongEquip(1, 0);
    // A new state list empties the queue of waiting requests. If the old request stayed there, the
    // next result would be credited to it.
    states({{1, 0, 1}, {2, 0, 1}});
    EXPECT_TRUE(model().strongWaiting().empty());
    // With no request waiting and no piece selected, the result has no owner, and the rate of 9 is
    // stored nowhere.
    RecordingPage::selected.reset();
    deliver(7, 9, Body().u8(0).u8(9));
    EXPECT_EQ(state(1).rate, 0);
    EXPECT_EQ(state(2).rate, 0);

    // Nor once the strengthen page has gone.
    model().requestStrongEquip(1, 0);
    // Moving to another tab removes the strengthen page, and the queue is emptied with it.
    win->openTab(4);
    EXPECT_TRUE(model().strongWaiting().empty());
}

TEST_F(Strengthen, TheStateListAsksThePageToRebuildAndTheClosedWindowStoresNothing) {
    player();
    wornList({piece(1, kWeapon)});
    states({{1, 2, 0}});
    deliver(7, 9, Body().u8(1).u8(5));
    EXPECT_EQ(state(1).rate, 2) << "the window is closed";
    // Unlike the result just before, this message names its piece, so it takes effect while the
    // window is closed.
    deliver(7, 10, Body().u64(1));
    EXPECT_EQ(state(1).tupo, 1);
    // No state has the series 42, so the handler has to cope with a lookup that finds nothing.
    deliver(7, 10, Body().u64(42));

    auto win = openWindow(1);
    RecordingPage::calls.clear();
    states({{1, 3, 0}});
    EXPECT_EQ(RecordingPage::calls, std::vector<std::string>{"createEquipList"});
    EXPECT_EQ(model().getStrongMessage().size(), 1u);
}

TEST_F(Strengthen, TheOtherRepliesReachOnlyPagesThatOfferTheirOperation) {
    player();
    wornList({piece(1, kWeapon)});
    auto win = openWindow(4);
    RecordingPage::calls.clear();
    // The second byte, 3, is passed on to both showGemstoneList and onSelectHold, so this one
    // reply makes three calls on the page.
    deliver(7, 14, Body().u64(1).u8(3));
    deliver(7, 34, Body().u8(1));
    deliver(7, 34, Body().u8(2));
    deliver(7, 38, Body().u8(1));
    model().updateCoin();
    model().updateStrongItemCount();
    EXPECT_EQ(RecordingPage::calls,
              (std::vector<std::string>{"updateUI", "showGemstoneList 3", "onSelectHold 3", "onResultUpQuality",
                                        "onResultUpStage", "updateUI", "updateItemCount"}));

    EquipBaseWin::registerLayer("EquipGemstoneWin", [] { return std::make_unique<BarePage>(); });
    // A newly registered layer is used when the page is next made, so the test leaves the gem tab
    // and comes back. selectTab takes a position, while openTab takes a tab id such as 4.
    win->selectTab(0);
    win->selectTab(1);
    RecordingPage::calls.clear();
    deliver(7, 15, Body().u64(1).u8(2));
    deliver(7, 34, Body().u8(1));
    model().updateCoin();
    EXPECT_TRUE(RecordingPage::calls.empty());
}

TEST_F(Strengthen, TheFirstWashAnswerAndTheIdentifyResult) {
    player();
    // Only flag 1 means that the first wash is over; 0 and 2 both leave it open.
    for (auto [sys, flag, first] : {std::tuple{2, 1, false}, {2, 0, true}, {2, 2, true}}) {
        deliver(26, 200, Body().u8(static_cast<std::uint8_t>(sys)).u8(static_cast<std::uint8_t>(flag)));
        EXPECT_EQ(model().isFirstWash(), first) << flag;
    }
    // Flag 1 would give false for system 2. The answer stays true because the system number is
    // looked at before the flag.
    deliver(26, 200, Body().u8(3).u8(1));
    EXPECT_EQ(model().isFirstWash(), true) << "another system changes nothing";

    inBag(piece(30, kWeapon));
    deliver(7, 30, Body().i64(30));
    EXPECT_FALSE(testsupport::shownTip()) << "the bag is closed";
    testsupport::showStandIn(winnames::bagWin);
    deliver(7, 30, Body().i64(31));
    EXPECT_FALSE(testsupport::shownTip()) << "not in the bag";
    // The bag window is up and series 30 is in the bag: only with both does the reply show the
    // piece's tip.
    deliver(7, 30, Body().i64(30));
    auto shown = testsupport::shownTip();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->series, 30);
}

class Entry : public EquipTest {
protected:
    void SetUp() override {
        EquipTest::SetUp();
        // The renewal window an expired guardian piece opens, empty here.
        UIManager::instance().registerWindow<StandInWin>("ProtectPayWin", StandInWin::kLayoutPath);
    }
};

TEST_F(Entry, TheEntryPointsCheckTheirGatesThenOpenTheirTabOnTheItemsSlot) {
    auto h = player(60, false);
    wornList({piece(1, kWeapon)});
    EXPECT_FALSE(model().openStrongWin());
    EXPECT_EQ(lastNotice(), "强化系统未开启");
    EXPECT_FALSE(model().openUpQualityWin()) << "quality up closed: no text";
    EXPECT_FALSE(model().openUpStageWin());
    EXPECT_EQ(lastNotice(), "角色110级开启红装升阶功能");
    EXPECT_EQ(UIManager::instance().find_window(winnames::equipBaseWin), nullptr);

    h->openWords().setSystemOpenL(1 << SystemIDS::isQiangHua);
    // The argument is an item id, and the page receives its slot: the clothes become begin slot 2.
    EXPECT_TRUE(model().openStrongWin(kClothes));
    auto win = EquipBaseWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->selectedTabId(), 1);
    EXPECT_EQ(RecordingPage::beginTypes, std::vector<std::optional<int>>{2});
    EXPECT_TRUE(model().redPointPending());

    EXPECT_TRUE(model().openGemStoneWin());
    EXPECT_EQ(win->selectedTabId(), 4);
    // The same window is reused. Changing the tab destroys the first page before the second is
    // made.
    EXPECT_EQ(RecordingPage::calls, (std::vector<std::string>{"made", "destroy", "made"}));
    // A tab that is not available does not make the call fail: it returns true and the window goes
    // to its first tab.
    EXPECT_TRUE(model().openJinglianWin()) << "no refine tab: the first tab";
    EXPECT_EQ(win->selectedTabId(), 1);
    EXPECT_EQ(win->tabIds(), (std::vector<int>{1, 4}));
}

TEST_F(Entry, RenewalTextAndTheExpiryPromptOnlyForExpiredGuardianGearOnce) {
    const struct {
        int seconds;
        const char* days;
    } cases[] = {{2592000, "（30天）"}, {43200, "（1天）"}, {43199, "（0天）"}, {129600, "（2天）"}};
    // Days are rounded to the nearest whole number, with halves going up. 43200 s is half a day
    // and gives 1, 43199 s gives 0, and 129600 s is a day and a half and gives 2.
    for (const auto& c : cases) {
        EXPECT_NE(EquipModel::payLingqiText(388, c.seconds).find(c.days), std::string::npos) << c.seconds;
    }
    EXPECT_EQ(EquipModel::payLingqiText(388, 2592000), "{c=32373b}是否花费388元宝完成续费（30天）");

    player();
    // The server clock decides what has expired: at 1000 a deadline of 900 is past and one of 5000
    // is not.
    GameModel::instance().setServerTime(1000);
    auto expired = piece(7, 50014);
    expired->deadline = 900;
    auto fresh = piece(8, 50014);
    fresh->deadline = 5000;
    auto other = piece(9, kWeapon);
    other->deadline = 900;
    forget();
    model().checkLingqiPopup(expired);
    EXPECT_TRUE(sentOf(139, 1).empty()) << "the server flag is not known yet";
    MiscCC::instance().setDeadlineFlag(1);
    model().checkLingqiPopup(expired);
    MiscCC::instance().setDeadlineFlag(0);
    model().checkLingqiPopup(fresh);
    model().checkLingqiPopup(other);
    EXPECT_TRUE(sentOf(139, 1).empty());
    // This is the only call that meets all the conditions: the flag is known and 0, the deadline
    // is past and the piece is guardian gear. The earlier refusals of the same piece have not used
    // up its prompt.
    model().checkLingqiPopup(expired);
    const auto sent = sentOf(139, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, Body().u8(3).u8(1).bytes());
    EXPECT_NE(UIManager::instance().find_window("ProtectPayWin"), nullptr);
}

TEST_F(Entry, TheRenewalDialogAsksOnceTheGoldIsThereAndItsButtonRenews) {
    auto h = player();
    auto gear = piece(7, 50014);
    // The price is 388, so 100 is not enough and no dialog appears; with 400 it does.
    h->purse().setNoBindYuanBao(100);
    model().showPayLingqi(gear, 388);
    EXPECT_EQ(UIManager::instance().find_window(SkillResetTips::kWindowName), nullptr) << "gold short";
    h->purse().setNoBindYuanBao(400);
    model().showPayLingqi(gear, 388);
    auto win = std::dynamic_pointer_cast<SkillResetTips>(UIManager::instance().find_window(SkillResetTips::kWindowName));
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->rightCaption(), "确认");
    EXPECT_TRUE(win->getBreakBtn()->isVisible());
    forget();
    // The button is held on its own and the window pointer is released before the tap. The tap
    // closes the window, and a pointer kept here would prolong the window's life beyond that.
    auto confirm = win->getButtonConfirm();
    win.reset();
    testsupport::tap(*confirm);
    const auto sent = sentOf(7, 42);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, Body().i64(7).bytes());
    EXPECT_EQ(UIManager::instance().find_window(SkillResetTips::kWindowName), nullptr);
}

}  // namespace
