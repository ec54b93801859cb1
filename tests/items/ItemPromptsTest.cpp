// What the bag tells the player: the item-get and coin effects with their
// shared queue and timing, the bag red dot, and the material, jade and
// level-up pill prompts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/helpers/EngineGlobal.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/model/StructQueue.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/systems/common/ui/EquipDialog.h"
#include "gamecore/systems/common/ui/MaterialDialog.h"
#include "outside/VipcardModel.h"
#include "gamecore/systems/common/ui/tips/tanchuangTips.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/jingyanyu/view/jingyanJade.h"
#include "gamecore/systems/main/model/HudNoticeStore.h"
#include "gamecore/systems/role/view/TanchuangTips.h"
#include "tests/drops/DropsTest.h"
#include "tests/support/ConfirmText.h"
#include "tests/support/Tap.h"

namespace {

// Feeds the bag singleton with stacks, coins, level-ups and messages, lets frames pass, and reads
// back what reached the player: flying nodes, the stored red dot and open dialogs. The bag, the
// worn gear, the notice store and the dialogs are shared by the whole process, so the same reset
// runs before and after each test. Tests about effect order go through watch() and flights(),
// which record a node when it is first seen. Tests about one node's path use run() and read its
// position directly. Calling enter() with 0 means the world here, other numbers a dungeon, where
// tips and dialogs are held back.
class Prompts : public dropstest::DropsTest {
protected:
    void SetUp() override {
        DropsTest::SetUp();
        ItemConfig::reload();
        // Entries a reset leaves waiting play out first.
        if (bag().waitingEffects() > 0) {
            // A further effect is what gets a stopped queue moving again. At the 0.2 s step the
            // timing tests rely on, 3 s gives 15 ticks, enough for the 11 entries the longest
            // queue here holds and this coin.
            bag().showMoneyEffect({"icon/money/s3.png", 0.0f, 0.0f});
            run(3.0f);
        }
        reset();
        // The two lists are emptied together, since flights() is compared as a whole list and one
        // entry from earlier would shift every expected position.
        seen_.clear();
        flights_.clear();
    }
    // The nodes in seen_ are held by shared pointers, so they are let go here, before the base
    // class takes down its own part.
    void TearDown() override {
        reset();
        seen_.clear();
        DropsTest::TearDown();
    }
    // Both waiting flags are dropped before the dungeon is left, because coming back to the world
    // is what brings a waiting tip up. In the other order a tip held over from one test could open
    // during the next one's setup.
    static void reset() {
        bag().fini();
        EquipModel::instance().getEquiInfo().clear();
        EquipModel::instance().fini();
        MaterialDialog::destroy();
        tanchuangTips::closeJingYanYuTip();
        HudNoticeStore::instance().reset();
        bag().setNeedCheckJingYanYuTips(false);
        bag().setNeedlevelUpTips(false);
        testsupport::leaveDungeon();
    }
    static ItemModel& bag() { return ItemModel::instance(); }
    // Builds a bag stack without touching the bag. The default flag 8 stands for an identified,
    // unbound piece, while tests pass 0 for an unidentified one. Item id and count are cut to 16
    // bits and the flag to 8, so an id of 65536 would turn into 0. The series tells two stacks of
    // one item apart.
    static ItemModel::Stack stack(std::int64_t series, int itemId, int count = 1, int flag = 8) {
        auto s = std::make_shared<UserItem>();
        s->series = series;
        s->itemId = static_cast<std::uint16_t>(itemId);
        s->count = static_cast<std::uint16_t>(count);
        s->flag = static_cast<std::uint8_t>(flag);
        s->holes.assign(4, 0);
        return s;
    }
    // Appends straight to the bag's list, so no prompt opens and no dot is computed, which
    // add_BagItem could otherwise trigger. A test can therefore lay out the bag first and then
    // call the one method it is about. The cast is needed because the accessor hands the list out
    // as const.
    static void put(const ItemModel::Stack& s) { const_cast<ItemModel::BagList&>(bag().getAllBagItem()).push_back(s); }
    // An empty result means nobody has written the dot since the reset, which is different from a
    // dot written as off. CurrencyChangesRecomputeTheBagDot depends on that difference.
    static std::optional<bool> bagDot() { return HudNoticeStore::instance().state(winnames::bagWin); }
    // The pointer is not owning: it stays good only while the UI root still holds the node. After
    // the effect has ended, call this again and compare with null instead of reading through the
    // old pointer.
    static engine::Node* effectNode() {
        auto* root = UIManager::instance().get_ui_root();
        return root ? root->getChildByName(ItemModel::kEffectName).get() : nullptr;
    }

    // The get effects that came on screen so far, in order, by their icon:
    // a stack's flight on the UI root shows its item's icon, a coin on the
    // scene layer its money icon. Looked for now and after every frame of
    // watch(); the nodes seen are held, so none is taken for a later one.
    const std::vector<std::string>& flights() {
        // Looks before answering, so an effect that came up in the call just made is counted
        // although no frame has passed yet.
        look();
        return flights_;
    }
    // Steps one frame at a time and looks after each, because a node that came and went between
    // two looks would be missed. Adding 0.5 before the cast rounds to the nearest number of
    // frames, where a plain cast could lose one to float error.
    void watch(float seconds) {
        for (int i = static_cast<int>(seconds / kFrame + 0.5f); i > 0; --i) {
            step(1, kFrame);
            look();
        }
    }
    static std::string iconOf(int itemId) { return ItemConfig::getItemIcon(itemId); }

private:
    // Within one look the stacks on the UI root are listed before the coins on the scene layer.
    // The recorded order between a stack and a coin is therefore right only when they appear in
    // different frames, which the queue's 0.2 s spacing provides.
    void look() {
        auto seen = [this](const engine::NodePtr& node) {
            return std::find(seen_.begin(), seen_.end(), node) != seen_.end();
        };
        const engine::Node* root = UIManager::instance().get_ui_root();
        // The conditional yields a temporary vector that lives as long as the loop, so a missing
        // root simply means no turns.
        for (const auto& child : root ? root->getChildren() : std::vector<engine::NodePtr>{}) {
            if (child->getName() != ItemModel::kEffectName || seen(child)) continue;
            seen_.push_back(child);
            auto icon = findIcon(*child);
            // A node without an icon still gets an entry. The count of flights stays true, and a
            // comparison fails with a readable text instead of a null access.
            flights_.push_back(icon ? icon->getRenderFile() : "<no icon>");
        }
        const engine::Node* layer = SceneManager::instance().getSceneEffectRoot();
        for (const auto& child : layer ? layer->getChildren() : std::vector<engine::NodePtr>{}) {
            if (child->getName() != ItemModel::kCoinEffectName || seen(child)) continue;
            seen_.push_back(child);
            auto coin = std::dynamic_pointer_cast<engine::ImageView>(child);
            flights_.push_back(coin ? coin->getRenderFile() : "<no image>");
        }
    }
    // Searches depth first below the node, not the node itself. A child named icon that is no
    // image does not end the search: its own children are tried next, then its siblings.
    static std::shared_ptr<engine::ImageView> findIcon(const engine::Node& node) {
        for (const auto& child : node.getChildren()) {
            if (child->getName() == "icon") {
                if (auto image = std::dynamic_pointer_cast<engine::ImageView>(child)) return image;
            }
            if (auto deeper = findIcon(*child)) return deeper;
        }
        return nullptr;
    }
    std::vector<engine::NodePtr> seen_;
    std::vector<std::string> flights_;
};

constexpr const char* kCoin = "icon/money/s3.png";

// An empty queue answers pop with no value and getTop with null, so neither needs a check
// beforehand. getTop only looks: the 4 it shows is still there for the pop that follows.
TEST(EffectQueue, PositionsOnlyGrowAndAPopClearsTheFront) {
    StructQueue<int> q;
    EXPECT_TRUE(q.isEmpty());
    EXPECT_EQ(q.pop(), std::nullopt);
    q.push(4);
    q.push(5);
    EXPECT_EQ(q.getCount(), 2);
    EXPECT_EQ(*q.getTop(), 4);
    EXPECT_EQ(q.pop(), 4);
    // Pushed while 5 is still inside and the place of 4 is free. A queue that filled the freed
    // front place would now give out 6 before 5.
    q.push(6);
    EXPECT_EQ(q.pop(), 5);
    EXPECT_EQ(q.pop(), 6);
    EXPECT_TRUE(q.isEmpty());
    EXPECT_EQ(q.getTop(), nullptr);
}

// The three stacks have different series but one item id, so it is the id that counts as a
// duplicate. The first leaves the queue at once to play, which lets the second wait, and the third
// finds its id already waiting.
TEST_F(Prompts, OneIdThriceOnePlaysOneWaitsOneIsDropped) {
    for (int i = 0; i < 3; ++i) bag().showGetEffect(stack(i + 1, 39000));
    EXPECT_EQ(flights(), std::vector<std::string>{iconOf(39000)});
    EXPECT_EQ(bag().waitingEffects(), 1);
    // Each wait of 0.25 s takes in one 0.2 s tick with some margin. The tick at 0.2 s plays the
    // waiting stack, and the one at 0.4 s finds nothing and stops the timer.
    watch(0.25f);
    EXPECT_EQ(flights(), (std::vector<std::string>{iconOf(39000), iconOf(39000)}));
    watch(0.25f);
    EXPECT_FALSE(bag().effectTimerRunning()) << "stops at the first empty tick";
    EXPECT_EQ(flights().size(), 2u) << "the third was dropped";
}

TEST_F(Prompts, FifteenIdsPlayOneAtOnceElevenWaitAndThreeAreDropped) {
    // The formula gives 15 different ids, 40001 to 40005, 40101 to 40105 and 40201 to 40205, so
    // none is dropped as a duplicate. What drops three is the limit on waiting entries: 1 plays,
    // 11 wait, 3 are lost.
    for (int i = 0; i < 15; ++i) bag().showGetEffect(stack(i + 1, 40001 + (i % 5) + 100 * (i / 5)));
    EXPECT_EQ(flights().size(), 1u);
    EXPECT_EQ(bag().waitingEffects(), 11);
    // At 2.25 s the eleventh tick has played the last entry, but the timer still runs, because it
    // stops only at a tick that finds the queue empty. That is the twelfth, at 2.4 s, which the
    // next wait takes in.
    watch(11 * 0.2f + 0.05f);
    EXPECT_EQ(flights().size(), 12u);
    EXPECT_TRUE(bag().effectTimerRunning());
    watch(0.2f);
    EXPECT_FALSE(bag().effectTimerRunning());
    EXPECT_EQ(flights().size(), 12u) << "three were dropped";
}

// Samples the flight at 0, 0.2, 0.4, 0.75 and 1.2 s. The scale of 0.55 at 0.75 s is the middle
// between 1.0 and 0.1, so the icon shrinks back to the size it came in with. Heights on the way in
// are shares of the window height, while the end point 590 is fixed.
TEST_F(Prompts, AnItemGetEffectFliesInGrowsWaitsAndShrinksAway) {
    const float h = WIN_SIZE.height;
    bag().showGetEffect(stack(1, 39000));
    auto* node = effectNode();
    ASSERT_NE(node, nullptr);
    EXPECT_NEAR(node->getPositionX(), 645.0f, 0.5f);
    EXPECT_NEAR(node->getPositionY(), 0.38f * h, 0.5f);
    EXPECT_NEAR(node->getScale(), 0.1f, 0.01f);
    run(0.2f);
    EXPECT_NEAR(node->getPositionX(), 553.0f, 0.5f);
    EXPECT_NEAR(node->getPositionY(), 0.55f * h, 0.5f);
    EXPECT_NEAR(node->getScale(), 1.0f, 0.01f);
    run(0.2f);
    EXPECT_NEAR(node->getPositionX(), 553.0f, 0.5f) << "still waiting at 0.4 s";
    run(0.35f);  // half way through the last move
    ASSERT_NE(effectNode(), nullptr);
    EXPECT_NEAR(node->getPositionX(), (553.0f + 940.0f) / 2, 2.0f);
    EXPECT_NEAR(node->getPositionY(), (0.55f * h + 590.0f) / 2, 2.0f);
    EXPECT_NEAR(node->getScale(), 0.55f, 0.02f);
    run(0.45f);
    EXPECT_EQ(effectNode(), nullptr) << "removed at the end";
}

TEST_F(Prompts, ACoinFliesAlongItsCurveThenAwayOnTheSceneLayer) {
    auto* layer = SceneManager::instance().getSceneEffectRoot();
    ASSERT_NE(layer, nullptr);
    // The coin does not start at the given point but 50 to the right and 70 below it: (100, 200)
    // becomes (150, 130). After 1.1 s it has moved by another 150 right and 150 down, and by 2.1 s
    // it is gone.
    bag().showMoneyEffect({"icon/money/s3.png", 100.0f, 200.0f});
    auto coin = layer->getChildByName(ItemModel::kCoinEffectName);
    ASSERT_NE(coin, nullptr);
    EXPECT_NEAR(coin->getPositionX(), 150.0f, 0.5f);
    EXPECT_NEAR(coin->getPositionY(), 130.0f, 0.5f);
    run(1.1f);
    EXPECT_NEAR(coin->getPositionX(), 300.0f, 0.5f);
    EXPECT_NEAR(coin->getPositionY(), -20.0f, 0.5f);
    run(1.0f);
    EXPECT_EQ(layer->getChildByName(ItemModel::kCoinEffectName), nullptr);
}

TEST_F(Prompts, CoinsAndStacksShareTheQueueButEachPlaysAsItsOwnKind) {
    ASSERT_NE(iconOf(39000), iconOf(39001)) << "the flights tell the items apart";
    bag().showGetEffect(stack(1, 39000));
    bag().showMoneyEffect({kCoin, 100.0f, 200.0f});
    bag().showGetEffect(stack(2, 39001));
    // Takes in the ticks at 0.2 and 0.4 s, so the coin and then the second stack have left the
    // queue, each drawn on its own layer.
    watch(0.45f);
    EXPECT_EQ(flights(), (std::vector<std::string>{iconOf(39000), kCoin, iconOf(39001)}));
    // Lets the empty tick at 0.6 s pass and the timer stop. The next coin then has to start a
    // fresh run and play at once, with the stack one tick behind it.
    watch(0.3f);
    bag().showMoneyEffect({kCoin, 100.0f, 200.0f});
    bag().showGetEffect(stack(3, 39002));
    watch(0.25f);
    EXPECT_EQ(flights(), (std::vector<std::string>{iconOf(39000), kCoin, iconOf(39001), kCoin, iconOf(39002)}));

    // Called 0.25 s into the second run, before its empty tick at 0.4 s, so the timer can only
    // have been stopped by the reset.
    bag().fini();
    EXPECT_FALSE(bag().effectTimerRunning()) << "the reset stops the timer";
}

TEST_F(Prompts, TheBagDotFollowsUnidentifiedGearByLevelBetterGearAndFullJades) {
    auto hero = heroFigure();
    // One level short of the template's 110, then exactly on it, to pin down that reaching the
    // level is enough. showRedPoint both returns the answer and writes it to the notice store.
    hero->setLevel(109);
    put(stack(1, 500, 1, 0));  // unidentified, template level 110
    EXPECT_FALSE(bag().showRedPoint());
    hero->setLevel(110);
    EXPECT_TRUE(bag().showRedPoint());
    EXPECT_EQ(bagDot(), true);

    // Empties the bag, or the unidentified piece from above would keep the dot lit through all
    // that follows.
    bag().fini();
    for (int id : {11000, 11500, 10100}) put(stack(id, id, 1, 0));
    EXPECT_FALSE(bag().showRedPoint()) << "advancement gear never";
    put(stack(20, 130));  // identified clothes, nothing worn
    EXPECT_TRUE(bag().showRedPoint());
    EquipModel::instance().getEquiInfo().push_back(stack(21, 130));
    EXPECT_FALSE(bag().showRedPoint()) << "no better than the worn one";
    // The dot was off just before with everything else in the bag unchanged, so the jade alone
    // lights it.
    put(stack(22, ItemModel::kFullJadeItem));
    EXPECT_TRUE(bag().showRedPoint());
}

// Shows that the dot and the tip go separate ways: the dot is written at once even in a dungeon,
// while the tip is only remembered as a flag. Entering the world shows the tip and clears the
// flag, so it comes up once.
TEST_F(Prompts, AFullJadeInADungeonLightsTheDotWithoutPushTipAndWaits) {
    heroFigure()->setLevel(30);
    enter(5);
    put(stack(1, ItemModel::kFullJadeItem));
    bag().checkAndShowJingYanYuTip();
    EXPECT_EQ(bagDot(), true);
    EXPECT_EQ(tanchuangTips::jingYanYuTip(), nullptr);
    EXPECT_TRUE(bag().needCheckJingYanYuTips());
    // Back in the world the waiting tip shows.
    enter(0);
    EXPECT_NE(tanchuangTips::jingYanYuTip(), nullptr);
    EXPECT_FALSE(bag().needCheckJingYanYuTips());
}

TEST_F(Prompts, TheFullJadesTipOpensTheClaimWindowFilledToTheFullJade) {
    // The button and the text are looked up by name below, so the real layouts have to be loaded
    // before the tip is built.
    useShippedLayouts("res/ui/jingyanyu");
    put(stack(1, ItemModel::kFullJadeItem));
    bag().checkAndShowJingYanYuTip();
    auto tip = tanchuangTips::jingYanYuTip();
    ASSERT_NE(tip, nullptr);
    auto open = engineUIHelper::seekWidgetByName(tip.get(), "Button_equip");
    ASSERT_NE(open, nullptr);
    testsupport::tap(*open);
    auto* win = jingyan_Jade::find();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("Text_exp")->getString(), "2000000/2000000")
        << "the jade that comes full holds a full jade's experience";
    // The shared reset does not name this window, so the test closes it itself.
    UIManager::instance().hide_window(jingyan_Jade::kWindowName);
}

// Of three calls two entries are left waiting, and the way out makes a single dialog of them. The
// waiting list itself is gone afterwards, so the same materials are not announced again on the
// next return.
TEST_F(Prompts, MaterialsGotInADungeonWaitForTheWayOut) {
    enter(5);
    bag().needShowMaterialDialog(stack(1, 50002));
    bag().needShowMaterialDialog(stack(2, 50002));
    bag().needShowMaterialDialog(stack(3, 39000));
    EXPECT_EQ(MaterialDialog::openCount(), 0u);
    ASSERT_TRUE(bag().deferredMaterialDialogs());
    EXPECT_EQ(bag().deferredMaterialDialogs()->size(), 2u);
    // The way out shows them.
    enter(0);
    EXPECT_EQ(MaterialDialog::openCount(), 1u) << "one prompt per item id";
    EXPECT_FALSE(bag().deferredMaterialDialogs());
}

TEST_F(Prompts, TheLevelUpPillIsOfferedHalfASecondLaterForTheRightRow) {
    auto hero = heroFigure();
    put(stack(1, 50001, 1, 0));
    // Levels on both sides of the pill's range offer nothing. Each wait is 0.6 s because the offer
    // comes 0.5 s after the call, and an earlier check would pass without proving anything.
    for (int level : {68, 79}) {
        bag().levelUpTips(level);
        run(0.6f);
        EXPECT_EQ(UIManager::instance().find_window(TanchuangTips::kWindowName), nullptr) << level;
    }
    bag().levelUpTips(70);
    run(0.4f);
    EXPECT_EQ(UIManager::instance().find_window(TanchuangTips::kWindowName), nullptr) << "not before 0.5 s";
    run(0.2f);
    const std::string shown = testsupport::confirmText();
    EXPECT_NE(shown.find("您拥有一颗69级直升丹，可以在69级以下（包括69级）直接提升一级。"), std::string::npos) << shown;

    enter(3);
    // Closes the window from the first offer before the second call. The flag is read only after
    // the delay has run out, as that is when the dungeon is taken into account.
    UIManager::instance().hide_window(TanchuangTips::kWindowName);
    bag().levelUpTips(70);
    run(0.6f);
    EXPECT_TRUE(bag().needlevelUpTips()) << "deferred inside a dungeon";
    (void)hero;
}

TEST_F(Prompts, ABetterPieceGotBelowTheShowLevelOffersToPutItOn) {
    auto hero = heroFigure();
    auto equipWin = [] { return UIManager::instance().find_window(EquipDialog::kWindowName); };
    // Reads the limit from the configuration instead of writing a number, so the case stays one
    // level above it if the table changes.
    hero->setLevel(MonsterConfig::getEntitySizeConfig().equipShowLv + 1);
    bag().add_BagItem(stack(1, 100));
    EXPECT_EQ(equipWin(), nullptr) << "above the show level";
    hero->setLevel(10);
    bag().add_BagItem(stack(2, 39000));
    EXPECT_EQ(equipWin(), nullptr) << "not equipment";
    EquipModel::instance().getEquiInfo().push_back(stack(9, 100));
    bag().add_BagItem(stack(3, 100));
    EXPECT_EQ(equipWin(), nullptr) << "no better than the worn piece of that id";
    // The same series 3 is added again with only the worn list changed, which shows that the worn
    // piece of that id was what held the dialog back.
    EquipModel::instance().getEquiInfo().clear();
    bag().add_BagItem(stack(3, 100));
    EXPECT_NE(equipWin(), nullptr);
    UIManager::instance().hide_window(EquipDialog::kWindowName);

    // The same message is sent twice. With nothing worn it finds no piece of series 4. Once that
    // piece is worn, it marks series 4 as the one just taken off, and adding it to the bag must
    // not offer to put it straight back on.
    deliver(7, 2, dropstest::Body().u64(4));  // nothing worn: no last series
    EquipModel::instance().getEquiInfo().push_back(stack(4, 100));
    deliver(7, 2, dropstest::Body().u64(4));
    bag().add_BagItem(stack(4, 100));
    EXPECT_EQ(equipWin(), nullptr) << "the piece just taken off";

    VipcardModel::instance().setCardState(1, 1);
    bag().needShowVipCardDialog(stack(5, 50005));
    EXPECT_NE(equipWin(), nullptr);
    // The card model is not part of the shared reset, so its state is set to 0 here to keep it
    // from later tests.
    VipcardModel::instance().setCardState(1, 0);
}

TEST_F(Prompts, CurrencyChangesRecomputeTheBagDot) {
    // Level 200 is well above the piece's 110, so the dot would be on as soon as anything computed
    // it. That it has no value yet proves that neither put() nor an hp change does so.
    heroFigure()->setLevel(200);
    put(stack(1, 500, 1, 0));
    EXPECT_FALSE(bagDot().has_value());
    bag().onHeroPropChange({{"hp", Value(3)}});
    EXPECT_FALSE(bagDot().has_value()) << "not a currency";
    bag().onHeroPropChange({{"bindCoin", Value(3)}});
    EXPECT_EQ(bagDot(), true);
}

}  // namespace
