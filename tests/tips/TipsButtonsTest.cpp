// The button sets: which rows become buttons for an item, the builder's
// stops, and the shared button itself.
#include "common/ui/WindowNames.h"
#include "engine/ui/ImageView.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/tips/view/MaterialTips.h"
#include "tests/tips/TipsFixture.h"

namespace tipstest {
namespace {

using Labels = std::vector<std::string>;

// Opens the record as if touched in the bag and reads the button titles in the order they were
// added. An item for which no material window opens gives the empty list as well.
Labels materialLabels(int itemId, std::shared_ptr<UserItem> record) {
    TipsModel::instance().openTips(record, TipsStatus::BagWin);
    auto window = std::dynamic_pointer_cast<MaterialTips>(UIManager::instance().find_window(winnames::materialTips));
    Labels out;
    if (!window) return out;
    for (const auto& b : window->buttons()) out.push_back(b->getTitleText());
    // Closed again so that the next call cannot pick up this window and its buttons.
    UIManager::instance().hide_window(winnames::materialTips);
    (void)itemId;
    return out;
}

// The expected rows follow the templates. kStone and kStrongStone have a deal price and list "出售";
// kGem, kRefineStone and kCompound have none and do not. kNoOperate has a price of 5 and still
// gets no button, because its kind is left without any.
TEST_F(TipsTest, MaterialRowsFollowTheirConditions) {
    struct Case {
        int itemId;
        int stacks;
        Labels labels;
    };
    // Stacks of one: with two of the same flag the one-key use shows.
    for (const auto& c : std::vector<Case>{
             {kStone, 1, {"出售", "使用"}},
             {kStone, 2, {"出售", "使用", "一键使用"}},
             {kGem, 2, {"镶嵌"}},
             {kStrongStone, 1, {"出售", "强化"}},
             {kRefineStone, 1, {}},
             {kCompound, 1, {"合成"}},
             {kNoOperate, 2, {}},
         }) {
        std::vector<std::shared_ptr<UserItem>> stacks;
        // Each stack gets its own series, 100 and up. Flag 0 is passed explicitly because item()
        // would otherwise mark the stack as identified.
        for (int i = 0; i < c.stacks; ++i) stacks.push_back(item(c.itemId, 100 + i, 1, 0));
        bag(stacks);
        EXPECT_EQ(materialLabels(c.itemId, stacks.front()), c.labels) << c.itemId;
    }
}

// The same stone is opened before and after the switch, so the feature bit is all that differs. It
// has no deal price, which is why "精炼" stands alone.
TEST_F(TipsTest, ARefineStoneOffersRefiningOnlyWhileThatFeatureIsOpen) {
    bag({item(kRefineStone, 100, 1, 0)});
    EXPECT_EQ(materialLabels(kRefineStone, item(kRefineStone, 100, 1, 0)), Labels{});
    enableFeature(SystemIDS::siJinglian);
    EXPECT_EQ(materialLabels(kRefineStone, item(kRefineStone, 100, 1, 0)), Labels{"精炼"});
}

// One-key use needs a second usable stack with the same flag. The bag holds three stones, but
// stack 100 ran out at 10 with the server time at 20, so only 101 and 102 count.
TEST_F(TipsTest, ExpiredAndExceptedItemsOfferNoUse) {
    auto expired = item(kStone, 100, 1, 0);
    expired->deadline = 10;
    GameModel::instance().setServerTime(20);
    bag({expired, item(kStone, 101, 1, 0), item(kStone, 102, 1, 0)});
    EXPECT_FALSE(tips().isShowUse(expired.get()));
    EXPECT_FALSE(tips().isShowOneKeyUse(expired.get()));
    // The record passed in is a fresh one and not the object in the bag, so the stacks are matched
    // by their values.
    EXPECT_TRUE(tips().isShowOneKeyUse(item(kStone, 101, 1, 0).get())) << "two unexpired stacks of flag 0";
    EXPECT_FALSE(tips().isShowOneKeyUse(item(kStone, 101, 1, kBound).get())) << "no other bound stack";
    // Two stacks of one flag would be enough for one-key use; the exception list of the fixture,
    // which names id 108, is what refuses them.
    bag({item(kNoOperate, 1, 1, 0), item(kNoOperate, 2, 1, 0)});
    EXPECT_FALSE(tips().isShowOneKeyUse(item(kNoOperate, 1, 1, 0).get())) << "an excepted id";
}

TEST_F(TipsTest, TheBuilderSkipsTheNoOperationKindAndWindowsWithoutAddButton) {
    // Row "甲" has an action and no condition and must appear, "乙" has no action, and the condition
    // of "丙" returns false.
    TipsBtnSet set{{"n", "甲", [](TipsModel&, const TipsClickArgs&) { return true; }, nullptr, nullptr},
                   {"m", "乙", nullptr, nullptr, nullptr},
                   {"k", "丙", [](TipsModel&, const TipsClickArgs&) { return false; },
                    [](TipsModel&, const UserItem*) { return false; }, nullptr}};
    auto window = GUIWindow::create<TestTip>("common/standInWin");
    ASSERT_TRUE(window);
    // The set is the same in both calls and only the item differs: for kNoOperate not even "甲" is
    // added.
    tips().createTipsBtn(&set, item(kNoOperate, 1).get(), window.get());
    EXPECT_TRUE(window->buttons.empty());
    tips().createTipsBtn(&set, item(kStone, 1).get(), window.get());
    EXPECT_EQ(window->labels(), (Labels{"甲"})) << "a row without action or whose condition fails is left out";
    // The click hands back the result of the row's own action, here true.
    EXPECT_TRUE(window->buttons[0].click({}));
    auto plain = GUIWindow::create<GUIWindow>("common/standInWin");
    tips().createTipsBtn(&set, item(kStone, 1).get(), plain.get());  // no add-button operation: nothing
    // A null set is accepted and adds nothing, so the window keeps the single button from before.
    tips().createTipsBtn(nullptr, item(kStone, 1).get(), window.get());
    EXPECT_EQ(window->buttons.size(), 1u);
}

// The button comes back without a parent, so whoever creates it has to attach it or hold on to it.
// The dot "Image_1" is present in both cases and only its visibility follows the flag.
TEST_F(TipsTest, TheSharedButtonCarriesItsTitleDotAndName) {
    int clicks = 0;
    auto button = TipsButton::createBtn("装备", [&] { ++clicks; }, true, "btnZhuangBei");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->getTitleText(), "装备");
    EXPECT_EQ(button->getName(), "btnZhuangBei");
    EXPECT_EQ(button->getParent(), nullptr);
    auto dot = button->getChildByName<engine::ImageView>("Image_1");
    ASSERT_TRUE(dot);
    EXPECT_TRUE(dot->isVisible());
    ASSERT_TRUE(button->instructionCB()) << "the guide can fire it";
    // Firing the guide's callback must run the click handler exactly once.
    button->instructionCB()(button.get());
    EXPECT_EQ(clicks, 1);

    // With no handler and the last argument false there is no callback for the guide to fire.
    auto plain = TipsButton::createBtn("出售", nullptr, false, "", false);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->getChildByName("Image_1")->isVisible());
    EXPECT_FALSE(plain->instructionCB());
}

}  // namespace
}  // namespace tipstest
