/*
 * Builds the two windows from layout widgets and fills them from biaoBaiModel, with rows cloned
 * from hidden templates. The wall first draws what the model already holds, then asks for both
 * lists and is redrawn through updateView as the replies come in. In the select window, tapping a
 * gift or a friend stores the choice, and onClickSendBtn checks both choices and the text before
 * the model sends anything. Sending does not close that window; the model hides it after the
 * server has accepted the declaration.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/biaobai/view/biaoBaiWins.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "common/utils/DisableWord.h"
#include "common/utils/TextMeasure.h"
#include "common/utils/Utils.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/common/model/PopupModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/friends/view/FriendWins.h"
#include "gamecore/systems/mall/model/MallModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "outside/GUIRichText.h"
#include "outside/RichTextHelper.h"
#include "outside/yunyingtimemodel.h"

namespace {

using friendwins::child;
using friendwins::headPicture;

biaoBaiModel& model() {
    return biaoBaiModel::instance();
}

// Clones a row template and shows the copy, as the templates themselves are hidden. A missing
// template, or a clone that is no Widget, gives a plain new widget, so callers need no null test
// on the row, only on the children they look up in it.
std::shared_ptr<engine::Widget> copyOf(const std::shared_ptr<engine::Widget>& templ) {
    if (!templ) return engine::Widget::create();
    auto copy = std::dynamic_pointer_cast<engine::Widget>(templ->clone());
    if (!copy) return engine::Widget::create();
    copy->setVisible(true);
    return copy;
}

}  // namespace

// ---- the wall ----

biaoBaiMainWin::biaoBaiMainWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // Opening the wall counts as having seen the confessions, so the flag is lowered here, before
    // the lists are asked for.
    model().clearBeBiaoBaiFlag();
    requiredWidget<engine::Widget>("Button_break")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().hide_window(winnames::biaoBaiMainWin); });
    requiredWidget<engine::Widget>("biaobaiBtn")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().showWindow(winnames::biaoBaiSelectWin); });
    // Both rows are templates only: they stay hidden, and copyOf makes each copy visible.
    row_ = requiredWidget<engine::Widget>("itemModel");
    rowSpe_ = requiredWidget<engine::Widget>("itemModelSpe");
    row_->setVisible(false);
    rowSpe_->setVisible(false);
    list_ = requiredWidget<engine::ListView>("biaobaiList");
    strip_ = requiredWidget<engine::ListView>("biaobaiList_spe");
    setUITextureAsync(requiredWidget<engine::Widget>("image_bg"), "async_ui/biaobai/bg.png");
    setUITextureAsync(requiredWidget<engine::Widget>("image_role"), "async_ui/flowerActivity/rolebg.png");
    // Without a record for the activity the text keeps what the layout gave it.
    if (const auto record = yunyingtimemodel::instance().getYunyingById(biaoBaiModel::kActivityId)) {
        requiredWidget<engine::Text>("Text_time_des")->setString(periodText(record->startTime, record->endTime.value_or(0)));
    }
    ScrollMenu::Looks looks;
    looks.normalBg = "ui/common_/scroll_menu/menu_bg_normal2.png";
    looks.selectedBg = "ui/common_/scroll_menu/menu_bg_select2.png";
    looks.normalColour = engine::Color3B{0xff, 0xff, 0xff};
    looks.selectedColour = engine::Color3B{0xf3, 0xd5, 0xd1};
    looks.selectedOutline = engine::Color4B{0xc6, 0x98, 0x36, 0};
    // The ids 1 and 2 are the tab numbers that updateView compares and that the model passes with
    // its replies.
    menu_ = ScrollMenu::create(335.0f, {{1, "所有玩家表白", {}}, {2, "对  我  的表白", {}}},
                               [this](int id) { onMenuClick(id); }, 1, 0, looks);
    if (menu_.list) {
        menu_.list->setItemsMargin(-18.0f);
        requiredWidget<engine::Widget>("Panel_menu")->addChild(menu_.list);
    }
    // Draws at once what the model kept from earlier replies. The answers to the two requests
    // below then redraw the tab on show.
    openTab(1);
    model().askBiaoBaiAllInfo();
    model().askBiaoBaiMyInfo();
}

// The year is left out, so a period across New Year reads like 12月30日—1月2日.
std::string biaoBaiMainWin::periodText(double startTime, double endTime) {
    const auto a = Utils::format_time_to_info(startTime);
    const auto b = Utils::format_time_to_info(endTime);
    return fmt::format("{}月{}日—{}月{}日", a.month, a.day, b.month, b.day);
}

// Marks the entry through the menu's select, if there is one, and then draws the tab itself, so
// the content does not depend on the menu having been created.
void biaoBaiMainWin::openTab(int id) {
    if (menu_.select) menu_.select(id);
    onMenuClick(id);
}

void biaoBaiMainWin::onMenuClick(int id) {
    // Set before the call, because updateView turns away any tab other than tab_.
    tab_ = id;
    updateView(id);
}

void biaoBaiMainWin::updateView(int tab) {
    // A reply for the tab not on show draws nothing: with tab 2 selected, updateView(1) from
    // repWall ends here. Its rows are not lost, since the model holds them and a click on that tab
    // reads them.
    if (tab != tab_) return;
    const auto& rows = tab == 1 ? model().allList() : model().myList();
    // Both lists are emptied before the test for no rows, or an empty tab would go on showing the
    // rows of the other one.
    list_->removeAllItems();
    strip_->removeAllItems();
    if (rows.empty()) return;
    // Counts ordinary rows only, so a featured one between them does not disturb the alternation:
    // gifts 2, 1, 3 give position 0 to the first and position 1 to the third.
    int position = 0;
    for (const auto& d : rows) {
        if (d.index == 1) {
            createShowItemSpe(d, tab);
        } else {
            createShowItem(position++, d, tab);
        }
    }
    // Moves both lists to their end, so the rows added last are in view.
    strip_->jumpToPercentHorizontal(100.0f);
    list_->jumpToPercentVertical(100.0f);
}

void biaoBaiMainWin::createShowItemSpe(const biaoBaiModel::Declaration& d, int tab) {
    auto item = copyOf(rowSpe_);
    if (auto head = child<engine::ImageView>(item.get(), "roleHead")) {
        head->loadTexture(headPicture(d.biaoBaiHeadIcon, d.biaoBaiSex));
    }
    // Other players' texts go to plain text widgets as they are.
    if (auto name = child<engine::Text>(item.get(), "roleNameText")) name->setString(d.biaoBaiName);
    if (auto text = child<engine::Text>(item.get(), "contectText")) {
        // The area is set before the text so that a long declaration wraps within 130 by 88.
        text->setTextAreaSize({130.0f, 88.0f});
        text->setString(d.str);
    }
    // Declarations made to the hero arrive without target fields, so on tab 2 the hero's own name
    // is shown instead, or an empty one while there is no hero.
    if (auto target = child<engine::Text>(item.get(), "beBiaobaiNameText")) {
        std::string heroName;
        if (auto hero = EntityManager::instance().get_player_avatar()) heroName = hero->getName().value_or("");
        target->setString(tab == 2 ? heroName : d.beiBiaoBaiName);
    }
    strip_->pushBackCustomItem(item);
}

std::string biaoBaiMainWin::rowText(const biaoBaiModel::Declaration& d, int tab) {
    // Names and declarations from other players enter the markup only
    // through Utils::escapeRichText, so their braces stay text.
    const std::string said = Utils::escapeRichText(d.str);
    // On tab 2 the target is the reader, so 你 stands in for the name. On tab 1 a declaration "hi"
    // to Ann gives "对 {c=1860B0} [Ann]{c=1A1A1A} 说：hi", where the second mark ends the name's
    // colour.
    if (tab == 2) return "对{c=1860B0}你{c=1A1A1A}说：" + said;
    return "对 {c=1860B0} [" + Utils::escapeRichText(d.beiBiaoBaiName) + "]{c=1A1A1A} 说：" + said;
}

void biaoBaiMainWin::createShowItem(int position, const biaoBaiModel::Declaration& d, int tab) {
    auto item = copyOf(row_);
    // The first row stands on the right, then they alternate.
    const int direction = position % 2 == 0 ? 2 : 1;
    auto left = child(item.get(), "leftPanel");
    auto right = child(item.get(), "rightPanel");
    // The template carries both halves, and just the one for this direction is shown and filled.
    if (left) left->setVisible(direction == 1);
    if (right) right->setVisible(direction == 2);
    auto half = direction == 1 ? left : right;
    // A layout without the wanted half still gets its row, only without content.
    if (!half) {
        list_->pushBackCustomItem(item);
        return;
    }
    // The widget names end in the direction: position 0 gives 2, so roleHead2, roleNameText2 and
    // bg2 are looked up inside rightPanel.
    const auto n = std::to_string(direction);
    if (auto frame = child<engine::ImageView>(half.get(), "roleHeadBg" + n)) {
        frame->loadTexture(fmt::format("ui/biaobai/roleHeadBg{}.png", d.index), engine::TextureResType::Frame);
    }
    if (auto head = child<engine::ImageView>(half.get(), "roleHead" + n)) {
        head->loadTexture(headPicture(d.biaoBaiHeadIcon, d.biaoBaiSex));
    }
    if (auto name = child<engine::Text>(half.get(), "roleNameText" + n)) name->setString(d.biaoBaiName);
    auto bubble = child<engine::ImageView>(half.get(), "bg" + n);
    if (bubble) {
        // Direction and gift index pick the picture: a right-hand row with gift 3 loads
        // tallBg2_3.png.
        bubble->loadTexture(fmt::format("ui/biaobai/tallBg{}_{}.png", direction, d.index),
                            engine::TextureResType::Frame);
    }
    const std::string text = rowText(d, tab);
    float width = 0;
    // This text widget serves only to measure. It is emptied again so that it does not show
    // beneath the rich text drawn below.
    if (auto measure = child<engine::Text>(half.get(), "contectText" + n)) {
        measure->setString(text);
        width = measure->getAutoRenderSize().width;
        measure->setString("");
    }
    // Caps the line at 483: a width of 300 stays 300, while 700 becomes 483 and the text wraps.
    const float textWidth = std::min(width, kMaxTextWidth);
    auto rich = GUIRichText::create("{fs=20}{c=1A1A1A}" + text, textWidth, 20, engine::Color3B{0x1a, 0x1a, 0x1a});
    if (rich && rich->view()) {
        // Both texts hang down from y 80. The left one is anchored by its left edge and grows to
        // the right, the right one by its right edge and grows to the left.
        if (direction == 1) {
            rich->view()->setAnchorPoint({0.0f, 1.0f});
            rich->view()->setPosition({110.0f, 80.0f});
        } else {
            rich->view()->setAnchorPoint({1.0f, 1.0f});
            rich->view()->setPosition({373.0f, 80.0f});
        }
        half->addChild(rich->view());
    }
    if (bubble) {
        auto size = bubble->getContentSize();
        // Uses the uncapped width. At 700 the text wraps, so the bubble keeps its width and gains
        // 25 in height. Below the cap it follows the text: 400 gives 500, while 200 gives 300 and
        // is raised to the least width of 384.
        if (width > kMaxTextWidth) {
            size.height += 25.0f;
        } else {
            size.width = std::max(width + 100.0f, 384.0f);
        }
        // Switched off first, so that the size set next holds instead of the picture's own.
        bubble->ignoreContentAdaptWithSize(false);
        bubble->setContentSize(size);
    }
    list_->pushBackCustomItem(item);
}

// ---- the select window ----

biaoBaiSelectWin::biaoBaiSelectWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                   engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    requiredWidget<engine::Widget>("Button_close")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().hide_window(winnames::biaoBaiSelectWin); });
    selectBg_ = requiredWidget<engine::Widget>("selectRoleBg");
    // Hidden until a friend is picked in createFriendItem.
    selectBg_->setVisible(false);
    selectPic_ = requiredWidget<engine::Widget>("selectRolePic");
    switchText_ = requiredWidget<engine::Text>("switchFriendText");
    picker_ = requiredWidget<engine::Widget>("Panel_friend");
    picker_->setVisible(false);
    // A tap on the panel itself closes the picker and leaves the chosen friend as it was.
    picker_->addClickEventListenerEx([this](engine::Widget*) { picker_->setVisible(false); });
    friendList_ = requiredWidget<engine::ListView>("friendListView");
    friendModel_ = requiredWidget<engine::Widget>("friendItemModel");
    friendModel_->setVisible(false);
    requiredWidget<engine::Widget>("Button_add")->addClickEventListenerEx([this](engine::Widget*) {
        showFriendView();
    });
    input_ = requiredWidget<engine::TextField>("inputText");
    giftList_ = requiredWidget<engine::ListView>("itemList");
    giftModel_ = requiredWidget<engine::Widget>("itemModel");
    giftModel_->setVisible(false);
    needName_ = requiredWidget<engine::Text>("needNameText");
    num_ = requiredWidget<engine::Text>("numText");
    autoBuy_ = requiredWidget<engine::CheckBox>("CheckBox_autoBuy");
    autoBuy_->setSelected(false);
    requiredWidget<engine::Widget>("sendBtn")->addClickEventListenerEx([this](engine::Widget*) { onClickSendBtn(); });
    needSlot_ = BagSlot::create();
    needSlot_->setScale(0.8f);
    needSlot_->view->setVisible(false);
    requiredWidget<engine::Widget>("showNeedPanel")->addChild(needSlot_->view);
    // Has to come last: if the model already has gifts, the first is selected at once, which
    // writes to needSlot_, needName_ and num_. If it has none, repWall calls this again when they
    // arrive.
    initTypeItem();
}

void biaoBaiSelectWin::initTypeItem() {
    // Builds the rows once. An empty list leaves giftsBuilt_ false, so a later reply can still
    // fill the window; after that, further replies change nothing here and the player's selection
    // stays.
    if (model().itemList().empty() || giftsBuilt_) return;
    giftsBuilt_ = true;
    giftList_->removeAllItems();
    giftSlots_.clear();
    for (const auto& gift : model().itemList()) createTypeItem(gift);
}

void biaoBaiSelectWin::createTypeItem(const biaoBaiModel::Gift& gift) {
    auto item = copyOf(giftModel_);
    if (auto name = child<engine::Text>(item.get(), "itemNameText")) {
        name->setString(ItemConfig::getItemNameByItemId(gift.itemId).value_or(""));
    }
    if (auto tips = child<engine::Text>(item.get(), "itemTipsText")) tips->setString(gift.showStr);
    // Centred on its place, left of the name.
    auto slot = BagSlot::create();
    slot->setIconByItemId(gift.itemId);
    slot->setScale(0.8f);
    slot->setAnchorPoint(0.5f, 0.5f);
    slot->view->setPosition({50.0f, 60.0f});
    item->addChild(slot->view);
    giftSlots_.push_back(slot);
    auto bg = child(item.get(), "bg");
    // Asked before the push, while an empty list still means that this row is the first.
    const bool first = giftList_->getItems().empty();
    item->setTouchEnabled(true);
    // The listener belongs to the row that holds bg, so a shared pointer in it would keep the
    // background alive through its own row. The gift is captured by value, because repWall may
    // replace the model's list while the row lives.
    std::weak_ptr<engine::Widget> weakBg = bg;
    item->addClickEventListenerEx([this, gift, weakBg](engine::Widget*) { selectGift(gift, weakBg.lock()); });
    giftList_->pushBackCustomItem(item);
    // The first gift is the default choice, so the window does not start without one when there
    // are gifts.
    if (first) selectGift(gift, bg);
}

void biaoBaiSelectWin::selectGift(const biaoBaiModel::Gift& gift, const std::shared_ptr<engine::Widget>& bg) {
    // The old row is unmarked before the new one is marked, so tapping the selected row again
    // leaves it marked. If the old row is gone, lock gives null and the step is skipped.
    if (auto old = std::dynamic_pointer_cast<engine::ImageView>(selectedBg_.lock())) {
        old->loadTexture("ui/biaobai/itemBg1.png", engine::TextureResType::Frame);
    }
    if (auto now = std::dynamic_pointer_cast<engine::ImageView>(bg)) {
        now->loadTexture("ui/biaobai/itemBgSelect.png", engine::TextureResType::Frame);
    }
    selectedBg_ = bg;
    // A copy, so the choice does not change when a new reply replaces the model's gifts.
    gift_ = gift;
    needSlot_->setIconByItemId(gift.itemId);
    needSlot_->view->setVisible(true);
    needName_->setString(ItemConfig::getItemNameByItemId(gift.itemId).value_or(""));
    // One needed over the number held: with 5 in the bag this reads 1/5. It is written on
    // selection only.
    num_->setString(fmt::format("1/{}", ItemModel::instance().getItemCountById(gift.itemId)));
}

void biaoBaiSelectWin::showFriendView() {
    const auto* friends = FriendModel::instance().getFriendList();
    if (!friends || friends->empty()) {
        ChatModel::instance().showText(FriendModel::kNoFriendNotice);
        return;
    }
    // Pointers into the friend list's own records, used only within this call; the rows keep
    // copies.
    std::vector<const FriendRecord*> sorted;
    for (const auto& [id, r] : *friends) sorted.push_back(&r);
    // The highest friendly value comes first, and friends with equal values keep the order of the
    // list.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const FriendRecord* a, const FriendRecord* b) { return a->friendly > b->friendly; });
    picker_->setVisible(true);
    friendList_->removeAllItems();
    for (const auto* r : sorted) {
        // Online friends alone get a row. The test for no friends above counts offline ones too,
        // so the picker can open without rows.
        if (r->online == 1) createFriendItem(r->id, r->name, r->iconId, r->sex, r->friendly);
    }
}

void biaoBaiSelectWin::createFriendItem(std::int64_t id, const std::string& name, int iconId, int sex,
                                        std::uint32_t friendly) {
    auto item = copyOf(friendModel_);
    if (auto icon = child<engine::ImageView>(item.get(), "Image_icon")) icon->loadTexture(headPicture(iconId, sex));
    if (auto label = child<engine::Text>(item.get(), "Text_name")) label->setString(name);
    if (auto label = child<engine::Text>(item.get(), "Text_friendly")) label->setString(std::to_string(friendly));
    item->setTouchEnabled(true);
    const std::string picture = headPicture(iconId, sex);
    // id, name and picture are captured by value, since the tap comes long after the references
    // passed in have ended.
    item->addClickEventListenerEx([this, id, name, picture](engine::Widget*) {
        picker_->setVisible(false);
        selectBg_->setVisible(true);
        if (auto pic = std::dynamic_pointer_cast<engine::ImageView>(selectPic_)) pic->loadTexture(picture);
        switchText_->setString("切换好友");
        // Set together with the name, as both are sent. friendId_ alone tells onClickSendBtn that
        // a friend was chosen.
        friendId_ = id;
        friendName_ = name;
    });
    friendList_->pushBackCustomItem(item);
}

// The checks run in the order gift, friend, text, length, content. The first that fails shows its
// notice and ends the call, so a request goes out only when all have passed.
void biaoBaiSelectWin::onClickSendBtn() {
    if (!gift_) {
        CenterNotice::addNotice("请选择巧克力");
        return;
    }
    if (!friendId_) {
        CenterNotice::addNotice("请选择需要表白的好友");
        return;
    }
    const std::string text = input_->getString();
    if (text.empty()) {
        CenterNotice::addNotice("请填写表白内容");
        return;
    }
    // The limit is in characters and not bytes: 20 Chinese characters take 60 bytes in UTF-8 and
    // pass, a 21st is refused.
    if (utf8len(text) > kMaxChars) {
        ChatModel::instance().showTigMsgs("很抱歉，表白内容不能超过20个字");
        return;
    }
    if (utf8byte4(text) || CheckIsDisableWord(text)) {
        ChatModel::instance().showTigMsgs("很抱歉，名字包含非法内容");
        return;
    }
    // Copied because the popup may be confirmed after another gift or friend was picked, or after
    // the window has closed. The send lambda below holds these values and no this.
    const auto gift = *gift_;
    const auto friendId = *friendId_;
    const auto friendName = friendName_;
    // With at least one held, the checkbox decides the buy flag. With none held the flag is 1
    // whatever the checkbox says, since the gift has to be bought.
    if (ItemModel::instance().getItemCountById(gift.itemId) >= 1) {
        model().askToBiaoBai(text, gift.index, friendId, friendName, autoBuy_->isSelected() ? 1 : 0);
        return;
    }
    auto send = [text, gift, friendId, friendName] { model().askToBiaoBai(text, gift.index, friendId, friendName, 1); };
    // If no question is wanted under kTipKey, the purchase is sent straight away. Otherwise the
    // popup names the price and the gift, and gets the same key.
    if (!PopupModel::instance().getNeedTipFlag(kTipKey)) {
        send();
        return;
    }
    const int price = MallModel::instance().getItemInfo(gift.itemId, 1, 3).price;
    const std::string name = ItemConfig::getItemNameByItemId(gift.itemId).value_or("");
    Popup::create(fmt::format("是否花费{}元宝购买{}并表白？\n", price, name), send, 2, {"确定", "取消"}, "提示", 320.0f,
                  std::nullopt, true, std::string(kTipKey));
}
