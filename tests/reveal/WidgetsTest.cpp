// The small widgets: the slot icon's looks and touches, the accordion and the
// menu list, the table-button group, the title bar, the money bar and the
// layout widget.
#include <gtest/gtest.h>

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/common/component/ScrollMenu.h"
#include "gamecore/systems/common/component/TableButton.h"
#include "gamecore/systems/common/component/TopWidgets.h"
#include "gamecore/systems/common/ui/slot/SlotIcon.h"
#include "tests/reveal/RevealTest.h"

namespace {

using T = engine::Widget::TouchEventType;

// Puts widgets on the test scene, taps them and reads back what they show and which callbacks ran.
// Listeners append to local vectors, so both the number and the order of calls are checked.
// slotOnScene() returns a slot that can be tapped at once, while button() returns a loose button
// that the test must place and add to the scene itself. Several tests build on state left by
// earlier lines, so their steps can't be reordered freely. The last two tests cover widgets built
// from layout files, and one of these also needs a hero whose purse feeds the texts.
class Widgets : public reveal_test::RevealTest {
protected:
    // A slot icon on the running scene at (200, 200), 80 x 80.
    std::shared_ptr<SlotIcon> slotOnScene() {
        auto slot = SlotIcon::create();
        slot->setContentSize({80, 80});
        slot->view->setPosition(200, 200);
        scene->addChild(slot->view, 50);
        return slot;
    }
    // The height is a parameter because the accordion works out its list's height from the heights
    // of its buttons.
    static std::shared_ptr<engine::Button> button(float height) {
        auto b = engine::Button::create();
        b->setContentSize({100, height});
        return b;
    }
};

TEST_F(Widgets, ASlotIconShowsItsLooksAndKeepsQuietWithoutImages) {
    auto quiet = slotOnScene();
    std::vector<T> events;
    quiet->setTouchEventListener([&](engine::Widget*, T t) { events.push_back(t); });
    tap(*std::dynamic_pointer_cast<engine::Widget>(quiet->view));
    // Disabling comes after the tap, so the empty render file below covers both the touch and the
    // disabled look of a slot that was given no images.
    quiet->setSlotEnable(false);
    EXPECT_EQ(quiet->getSlotIcon()->getRenderFile(), "") << "no image load is attempted";
    EXPECT_EQ(events, (std::vector<T>{T::Began, T::Ended}));

    auto slot = slotOnScene();
    slot->loadIconImage("icon/item/1.png");
    EXPECT_EQ(slot->selectedImage().path, "icon/item/1.png") << "the normal icon is also the selected one";
    // Must follow loadIconImage(), which also sets the selected image and would overwrite this
    // one.
    slot->loadSelectedIconImage("icon/item/1_s.png");
    slot->loadDisableIconImage("icon/item/1_d.png");
    slot->setSlotSelected(true);
    EXPECT_EQ(slot->getSlotIcon()->getRenderFile(), "icon/item/1_s.png");
    slot->setSlotSelected(false);
    EXPECT_EQ(slot->getSlotIcon()->getRenderFile(), "icon/item/1.png");
    // Replaces "1_s.png" as well: a special selected image has to be loaded again after each
    // change of the normal icon.
    slot->loadIconImage("icon/item/2.png");
    EXPECT_EQ(slot->selectedImage().path, "icon/item/2.png") << "until the next normal-icon load";

    slot->setSlotEnable(false);
    EXPECT_EQ(slot->getSlotIcon()->getRenderFile(), "icon/item/1_d.png");
    std::vector<T> disabledEvents;
    slot->setTouchEventListener([&](engine::Widget*, T t) { disabledEvents.push_back(t); });
    // Selecting would show "2.png" on an enabled slot, as the last normal load made it the
    // selected image. While the slot is disabled, the disabled icon wins.
    slot->setSlotSelected(true);
    EXPECT_EQ(slot->getSlotIcon()->getRenderFile(), "icon/item/1_d.png") << "a disabled slot keeps its icon";
    tap(*std::dynamic_pointer_cast<engine::Widget>(slot->view));
    EXPECT_EQ(slot->getSlotIcon()->getRenderFile(), "icon/item/1_d.png");
    EXPECT_EQ(disabledEvents, (std::vector<T>{T::Began, T::Ended})) << "the listener still hears it";

    slot->setSlotChecked(true);
    EXPECT_TRUE(slot->getSlotCheckedIcon()->isVisible());
    // Hides the icon directly, without the slot's flag knowing. If setSlotChecked(true) applied
    // the same value again, the icon would reappear, so its staying hidden proves that the setter
    // returns early.
    slot->getSlotCheckedIcon()->setVisible(false);
    slot->setSlotChecked(true);
    EXPECT_FALSE(slot->getSlotCheckedIcon()->isVisible()) << "an unchanged flag changes nothing";
}

TEST_F(Widgets, ABackgroundSizesTheSlotUntilAContentSizeIsSet) {
    auto slot = SlotIcon::create();
    slot->loadBgIconImage("ui/common_/fight_bg.png");  // 160 x 36, shipped
    EXPECT_EQ(slot->view->getContentSize(), (engine::Size{160, 36}));
    // From here on the explicit size holds instead of the picture's 160 x 36.
    slot->setContentSize({90, 90});
    EXPECT_EQ(slot->view->getContentSize(), (engine::Size{90, 90}));
    slot->loadBgIconImage();
    EXPECT_EQ(slot->view->getContentSize(), (engine::Size{90, 90})) << "the empty path loads nothing";
}

TEST_F(Widgets, TheAccordionsOpenListTakesTheHeightLeftByTheButtons) {
    constexpr float kMenu = 400;
    std::vector<std::shared_ptr<engine::Button>> buttons{button(50), button(50), button(50)};
    std::vector<std::shared_ptr<engine::ListView>> lists;
    std::vector<int> built;
    std::vector<ScrollMenu::ItemBuilder> builders;
    for (int i = 0; i < 3; ++i) {
        auto list = engine::ListView::create();
        // The height of 10 is a placeholder that opening replaces with 250; the width of 180 must
        // survive.
        list->setContentSize({180, 10});
        lists.push_back(list);
        // The index is captured by value, since each builder runs long after the loop has ended;
        // built is captured by reference and has to outlive the taps.
        builders.push_back([&built, i] { built.push_back(i); });
    }
    for (int i = 0; i < 3; ++i) {
        // The centres or corners lie 200 apart and the buttons are 100 wide, so they don't overlap
        // even though each round puts them all at the same height.
        buttons[static_cast<std::size_t>(i)]->setPositionX(150 + 200.0f * static_cast<float>(i));
        scene->addChild(buttons[static_cast<std::size_t>(i)], 60);
    }
    // The result isn't kept, so the taps below must work through what create() attached to the
    // buttons.
    ScrollMenu::create({200, kMenu}, buttons, lists, builders);
    for (const int open : {1, 0, 2}) {
        SCOPED_TRACE(open);
        // Opening a list moves the buttons, so each round starts again from one known height.
        for (auto& b : buttons) b->setPositionY(300);
        tap(*buttons[static_cast<std::size_t>(open)]);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(lists[static_cast<std::size_t>(k)]->isVisible(), k == open) << k;
        // The three buttons take 3 x 50 = 150 of the 400, which leaves 250 for the open list.
        EXPECT_FLOAT_EQ(lists[static_cast<std::size_t>(open)]->getContentSize().height, kMenu - 150);
        EXPECT_FLOAT_EQ(lists[static_cast<std::size_t>(open)]->getContentSize().width, 180);
        EXPECT_FLOAT_EQ(buttons[0]->getPositionY(), 300) << "the first button never moves";
        // The running height counts a button's own height and, from the
        // open button on, the open list's.
        EXPECT_FLOAT_EQ(buttons[1]->getPositionY(), 100 + (open <= 1 ? 250 : 0));
        // The third button is never before the open one, so the list's 250 counts in each round:
        // 150 + 250 = 400.
        EXPECT_FLOAT_EQ(buttons[2]->getPositionY(), 150 + 250);
    }
    // Each builder ran once, when its own list was opened, and none ran at creation.
    EXPECT_EQ(built, (std::vector<int>{1, 0, 2}));

    std::vector<std::shared_ptr<engine::ListView>> one{engine::ListView::create()};
    std::vector<std::shared_ptr<engine::Button>> single{button(60)};
    single[0]->setPosition(150, 300);
    scene->addChild(single[0], 60);
    // A single button of height 60 leaves 400 - 60 = 340, which shows that the height is read from
    // the button and not fixed at 50.
    ScrollMenu::create({200, kMenu}, single, one, {[] {}});
    tap(*single[0]);
    EXPECT_FLOAT_EQ(one[0]->getContentSize().height, kMenu - 60);
}

TEST_F(Widgets, TheMenuListMarksItsSelectionAndReportsRowIds) {
    std::vector<int> clicks;
    const std::vector<ScrollMenu::Row> rows{
        {10, "背包", {}}, {20, "商城", {{21, "热卖", {}}, {22, "限购", {}}}}, {30, "仓库", {}}};
    // The last two arguments count from 1: second row, second child. The items are stored flat,
    // each head row followed by its children, so ids 10, 20, 21, 22 and 30 sit at indices 0 to 4
    // and the preselected one is index 3.
    auto menu = ScrollMenu::create(300, rows, [&](int id) { clicks.push_back(id); }, 2, 2);
    ASSERT_NE(menu.list, nullptr);
    ASSERT_EQ(menu.items.size(), 5u) << "head rows and children";
    ASSERT_EQ(menu.itemObjects.size(), 5u);
    EXPECT_TRUE(menu.itemObjects[3]->isSelected()) << "the second child of the second row";
    // Counts the marks, because the head row of a selected child must not be marked as well.
    EXPECT_EQ(std::count_if(menu.itemObjects.begin(), menu.itemObjects.end(), [](auto& i) { return i->isSelected(); }),
              1);
    EXPECT_TRUE(clicks.empty()) << "callers open their first page themselves";
    menu.list->setPosition(400, 100);
    scene->addChild(menu.list, 60);
    run(kFrame);
    tap(*menu.items[4]);
    tap(*menu.items[2]);
    // The callback gets row ids, not indices: item 4 reports 30 and item 2 reports 21.
    EXPECT_EQ(clicks, (std::vector<int>{30, 21}));
    EXPECT_TRUE(menu.itemObjects[2]->isSelected());
    // Row numbers start at 1 here too, so this picks index 0 and must clear the mark on the child
    // tapped before.
    menu.select(1);
    EXPECT_TRUE(menu.itemObjects[0]->isSelected());
    EXPECT_FALSE(menu.itemObjects[2]->isSelected());
    menu.itemObjects[0]->getTextNode()->setString("新背包");
    menu.items[0]->setNoticeVisibleState(true);
    EXPECT_TRUE(menu.items[0]->getNoticeVisibleState());
}

TEST_F(Widgets, ATableButtonGroupCallsBackWithOneAtConstruction) {
    std::vector<std::shared_ptr<engine::Button>> buttons;
    for (int i = 0; i < 3; ++i) {
        auto b = button(50);
        b->setPosition(300 + 120.0f * static_cast<float>(i), 300);
        scene->addChild(b, 60);
        buttons.push_back(b);
    }
    std::vector<int> calls;
    // The constructor already calls back, so whatever the callback uses must exist before this
    // line.
    TableButton group(buttons, [&](int i) { calls.push_back(i); });
    EXPECT_EQ(calls, (std::vector<int>{1}));
    // The selected button is the one that isn't bright.
    EXPECT_FALSE(buttons[0]->isBright());
    tap(*buttons[2]);
    tap(*buttons[2]);
    // Numbers start at 1, and tapping the selected button again still reports it: the second 3
    // isn't swallowed.
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 3}));
    EXPECT_TRUE(buttons[0]->isBright());
    EXPECT_FALSE(buttons[2]->isBright());
    EXPECT_EQ(group.selected(), 3);
}

TEST_F(Widgets, TheTitleBarsCloseWaitsForItsCallbackAndTheMoneyBarShowsTheHerosAmounts) {
    auto title = GUINode::create<ModuleTitle>();
    scene->addChild(title->view, 70);
    ASSERT_NE(title->closeButton(), nullptr);
    EXPECT_FLOAT_EQ(title->view->getPositionY(), 640 - 100);
    tap(*title->closeButton());  // no callback yet: nothing happens
    int closes = 0;
    title->setCloseBtnClickedCallback([&] { ++closes; });
    tap(*title->closeButton());
    EXPECT_EQ(closes, 1);
    title->destroy();
    // The view is gone after destroy(), so nothing may reach through it from here on.
    EXPECT_EQ(title->view, nullptr);

    auto hero = registry().create_player_avatar(99);
    hero->purse().setNoBindCoin(12345);
    hero->purse().setNoBindYuanBao(678);
    // Created after the purse is filled, so the first texts show that the amounts are read at
    // creation.
    auto money = GUINode::create<MoneyInfo>();
    scene->addChild(money->view, 70);
    EXPECT_EQ(money->coinText()->getString(), "12345");
    EXPECT_EQ(money->goldText()->getString(), "678");
    EXPECT_EQ(money->strengthText()->getString(), "0");
    hero->purse().setNoBindCoin(20000);
    // The event is sent by hand after the purse changes; the bar's handler then reads the new
    // amount.
    CustomEventHelper::dispatchEvent(CustomEvent::HeroPropChange);
    EXPECT_EQ(money->coinText()->getString(), "20000") << "the money-changed event";
    tap(*money->addCoinButton());
    tap(*money->addDiamondButton());
    // Has to be checked before the strength button is tapped, since that tap opens the very window
    // looked for here.
    EXPECT_EQ(UIManager::instance().find_window(winnames::buyStrengthWin), nullptr) << "coin and diamond: nothing";
    tap(*money->addStrengthButton());
    EXPECT_NE(UIManager::instance().find_window(winnames::buyStrengthWin), nullptr);
}

TEST_F(Widgets, TwoLayoutWidgetsAnswerFromTheirOwnLayouts) {
    auto a = CSBWidget::create(ModuleTitle::kLayout);
    auto b = CSBWidget::create(MoneyInfo::kLayout);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a->getCSBNode(), b->getCSBNode());
    EXPECT_NE(a->seekWidgetByName("module_close_btn"), nullptr);
    // A lookup stays inside the widget's own layout: the name exists in the other widget, which is
    // alive at the same time, and still isn't found.
    EXPECT_EQ(a->seekWidgetByName("coin_value"), nullptr);
    EXPECT_NE(b->seekWidgetByName("coin_value"), nullptr);
    EXPECT_EQ(b->view->getContentSize(), (engine::Size{560, 50}));
    // A layout that can't be loaded gives null, not an empty widget, so callers have to check.
    EXPECT_EQ(CSBWidget::create("csb/common/no_such_layout.csb"), nullptr);
}

}  // namespace
