/*
 * Runs two windows for giving things to friends. Friend_giving lists the bag stacks that raise
 * friendliness and gives from the chosen one to a fixed friend. SendFlower shows the configured
 * flowers beside the friend list, where tapping a row changes the recipient. Both send their
 * requests through FriendModel and redraw from the current bag and friend data. In SendFlower the
 * flower panels must be built before the captions are updated, since building them collects the
 * caption widgets, and a flower missing from the bag can be bought after a confirmation.
 */
#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/flowerActivity/model/FlowerModel.h"
#include "gamecore/systems/friends/view/FriendWins.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "outside/yunyingtimemodel.h"

namespace {

using friendwins::child;
using friendwins::headPicture;
using friendwins::rowOf;

FriendModel& model() {
    return FriendModel::instance();
}

// An item without a config row counts as 0, which keeps it out of the gift list, where at least 1
// is needed.
int friendlyOf(int itemId) {
    const auto* row = ItemConfig::getItemById(itemId);
    return row ? row->friendly : 0;
}


}  // namespace

// ---- the gift window ----

Friend_giving::Friend_giving(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // The Panel_1 area and the return button do the same thing, so a loop gives both the same
    // handler.
    for (const char* name : {"Panel_1", "Button_return"}) {
        requiredWidget<engine::Widget>(name)->addClickEventListenerEx(
            [](engine::Widget*) { UIManager::instance().hide_window(winnames::friend_giving); });
    }
    list_ = requiredWidget<engine::ListView>("ListView_friend_list");
    name_ = requiredWidget<engine::Text>("Text_friend_name");
    label_ = requiredWidget<engine::Text>("Text_2");
    number_ = requiredWidget<engine::Text>("Text_number");
}

// Uses no window state of its own: it shows the window and then fills the instance it gets back.
// If that is null or of another type, nothing is filled.
void Friend_giving::openFor(std::int64_t friendId, const std::string& friendName) {
    auto win = UIManager::instance().showWindow(winnames::friend_giving);
    if (auto giving = std::dynamic_pointer_cast<Friend_giving>(win)) giving->initFriendListView(friendId, friendName);
}

// Keeps the friend in fields so that updateFriendListView can redraw without arguments, for
// instance after the bag has changed.
void Friend_giving::initFriendListView(std::int64_t friendId, const std::string& friendName) {
    friendId_ = friendId;
    friendName_ = friendName;
    updateFriendListView();
}

// Rebuilds the list from the bag. Empty slots (null stacks) and items that add no friendliness are
// skipped.
void Friend_giving::updateFriendListView() {
    list_->removeAllItems();
    for (const auto& stack : ItemModel::instance().getAllBagItem()) {
        if (stack && friendlyOf(stack->itemId) >= 1) createFriendItem(*stack);
    }
    // The text has to be set before the width is measured, because the next widgets are placed
    // from it.
    name_->setString(friendName_);
    const auto at = name_->getPosition();
    // Puts the label behind the name and the number behind the label, keeping their heights. With
    // the name at x 100 and 80 wide, the label goes to 180; if that is 60 wide, the number goes to
    // 240. The number reads the label's new position, so the two steps cannot be swapped.
    label_->setPosition({at.x + name_->getAutoRenderSize().width, label_->getPosition().y});
    number_->setPosition({label_->getPosition().x + label_->getAutoRenderSize().width, number_->getPosition().y});
    number_->setString("不限制");
}

// Builds one gift row inside a cell of fixed size; the cell, not the row, goes into the list.
// Without the layout the item is left out.
void Friend_giving::createFriendItem(const UserItem& item) {
    auto row = rowOf(kRowLayout);
    if (!row) return;
    auto cell = engine::Layout::create();
    cell->setContentSize({400.0f, 95.0f});
    cell->addChild(row);
    if (auto bg = child(row.get(), "Image_bg")) {
        auto slot = BagSlot::create();
        slot->setIconByItemId(item.itemId);
        // Half the width and half the height of the background put the item's icon at its centre.
        slot->view->setPosition({bg->getContentSize().width / 2, bg->getContentSize().height / 2});
        bg->addChild(slot->view);
    }
    if (auto name = child<engine::Text>(row.get(), "Text_item_name")) {
        name->setString(ItemConfig::getItemNameByItemId(item.itemId).value_or(""));
    }
    if (auto f = child<engine::Text>(row.get(), "Text_friendly")) f->setString(fmt::format("+{}", friendlyOf(item.itemId)));
    // Captured by value: a row keeps giving to the friend it was drawn for, and it refers to its
    // stack by series, not by a reference to the bag item, which may be gone by the time of the
    // tap.
    const std::int64_t friendId = friendId_;
    const std::int64_t series = item.series;
    if (auto give = child(row.get(), "Button_give")) {
        give->addClickEventListenerEx(
            [friendId, series](engine::Widget*) { model().requestGiving(friendId, 1, series, 1); });
    }
    list_->pushBackCustomItem(cell);
}

// ---- the flower window ----

SendFlower::SendFlower(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    for (const char* name : {"Panel_1", "Button_closewin"}) {
        requiredWidget<engine::Widget>(name)->addClickEventListenerEx(
            [](engine::Widget*) { UIManager::instance().hide_window(winnames::sendFlower); });
    }
    flowerList_ = requiredWidget<engine::ListView>("ListView_flower");
    friendList_ = requiredWidget<engine::ListView>("ListView_1");
    sendTo_ = requiredWidget<engine::Text>("Text_sendToName");
    // These two panels serve as templates. They stay hidden, and createFlowPanels shows clones of
    // them.
    panel1_ = requiredWidget<engine::Widget>("Panel_flower");
    panel2_ = requiredWidget<engine::Widget>("Panel_flower2");
    panel1_->setVisible(false);
    panel2_->setVisible(false);
}

// The recipient is stored first because the friend rows compare their id with it to mark the
// chosen one. The panels come next, since updateView writes into the captions they provide.
void SendFlower::initFriendListView(std::int64_t roleId) {
    recipient_ = roleId;
    createFlowPanels();
    updateView();
}

// Both arguments are ignored: any change redraws all captions and the whole friend list.
void SendFlower::updateFlowerView(std::int64_t, std::uint32_t) {
    updateView();
}

// Lays out the flowers in pairs, one panel per pair. The first pair uses the first template with
// widget numbers 1 and 2, later pairs the second template with 3 and 4. Five flowers give panels
// with slots 1 and 2, 3 and 4, then 3 alone with 4 hidden.
void SendFlower::createFlowPanels() {
    flowerList_->removeAllItems();
    captions_.clear();
    const auto& rows = FriendConfig::flowers();
    for (std::size_t index = 0; index < rows.size(); index += 2) {
        const bool first = index == 0;
        auto panel = std::dynamic_pointer_cast<engine::Widget>((first ? panel1_ : panel2_)->clone());
        if (!panel) continue;
        panel->setVisible(true);
        const int base = first ? 1 : 3;
        for (int k = 0; k < 2; ++k) {
            const int slot = base + k;
            const std::size_t at = index + static_cast<std::size_t>(k);
            auto bg = child(panel.get(), fmt::format("Image_flower{}", slot));
            // With an odd number of flowers the last panel has one slot too many; its background
            // is hidden and no caption is stored for it.
            if (at >= rows.size()) {
                if (bg) bg->setVisible(false);
                continue;
            }
            const auto& f = rows[at];
            // Slot 4 borrows the background of slot 3; the others use the picture of their own
            // number.
            if (bg) setUITextureAsync(bg, fmt::format("async_ui/social/bg{}.png", slot == 4 ? 3 : slot));
            if (auto icon = child<engine::ImageView>(panel.get(), fmt::format("Image_icon{}", slot))) {
                icon->loadTexture(ItemConfig::getItemIcon(f.itemId));
            }
            if (auto l = child<engine::Text>(panel.get(), fmt::format("Text_item{}_name", slot))) {
                l->setString(ItemConfig::getItemNameByItemId(f.itemId).value_or(""));
            }
            if (auto l = child<engine::Text>(panel.get(), fmt::format("Text_item{}_price", slot))) {
                l->setString(fmt::format("价格:{}", f.buyNeedYB));
            }
            if (auto l = child<engine::Text>(panel.get(), fmt::format("Text_item{}_friendly", slot))) {
                l->setString(fmt::format("好友度+{}", friendlyOf(f.itemId)));
            }
            // Stored even when the widget is not found, so that an entry's position keeps matching
            // its flower in the config, which updateView relies on.
            captions_.push_back(child<engine::Text>(panel.get(), fmt::format("Text_item_btn_{}", slot)));
            if (auto buy = child(panel.get(), fmt::format("Button_buy{}", slot))) {
                // The handler keeps the index, not the row; sendFlower checks it against the table
                // again before use.
                buy->addClickEventListenerEx([this, at](engine::Widget*) { sendFlower(at); });
            }
        }
        flowerList_->pushBackCustomItem(panel);
    }
}

// A flower in the bag gets the caption for giving, one that is not gets the caption for buying.
// The loop stops at the shorter of the two lists, and a caption whose widget is gone is skipped.
void SendFlower::updateView() {
    const auto& rows = FriendConfig::flowers();
    for (std::size_t i = 0; i < captions_.size() && i < rows.size(); ++i) {
        if (auto caption = captions_[i].lock()) {
            caption->setString(ItemModel::instance().getItemCountById(rows[i].itemId) >= 1 ? "赠送" : kBuyCaption);
        }
    }
    refreshly();
}

// Redraws the friends with the highest friendliness first. The records are copied, so the model's
// own order is untouched. The stable sort leaves equal values in the model's order: 5, 9, 5
// becomes 9 and then the two fives as they came.
void SendFlower::refreshly() {
    std::vector<FriendRecord> sorted;
    if (const auto* friends = model().getFriendList()) {
        for (const auto& [id, r] : *friends) sorted.push_back(r);
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const FriendRecord& a, const FriendRecord& b) { return a.friendly > b.friendly; });
    friendList_->removeAllItems();
    // Cleared together with the list, so select does not walk over handles of removed rows.
    rows_.clear();
    for (const auto& r : sorted) createItem(r);
}

void SendFlower::createItem(const FriendRecord& r) {
    auto row = rowOf(kRowLayout);
    if (!row) return;
    // Touch is taken by the background image further down, not by the row itself.
    row->setTouchEnabled(false);
    if (auto icon = child<engine::ImageView>(row.get(), "Image_icon")) {
        icon->loadTexture(headPicture(r.iconId, r.sex));
    }
    if (auto l = child<engine::Text>(row.get(), "Text_level")) l->setString(std::to_string(r.level));
    if (auto l = child<engine::Text>(row.get(), "Text_friendly")) l->setString(std::to_string(r.friendly));
    if (auto l = child<engine::Text>(row.get(), "Text_friend_name")) l->setString(r.name);
    auto mark = child(row.get(), "Panel_2");
    auto bg = child<engine::ImageView>(row.get(), "Image_bg");
    rows_.push_back({mark, bg, r.id});
    // If the recipient is unset or not among the friends, no row is marked and the recipient text
    // stays as it was.
    const bool chosen = recipient_ && *recipient_ == r.id;
    if (mark) mark->setVisible(chosen);
    if (chosen) {
        sendTo_->setString(r.name);
        if (bg) bg->loadTexture("ui/common_/tips_item_bg2.png", engine::TextureResType::Frame);
    }
    const std::int64_t id = r.id;
    const std::string name = r.name;
    if (bg) {
        bg->setTouchEnabled(true);
        bg->addClickEventListenerEx([this, id, name](engine::Widget*) { select(id, name); });
    }
    friendList_->pushBackCustomItem(row);
}

// Changes the marks and backgrounds in place without rebuilding the list. Going over all rows
// clears the previous choice in the same pass, so it need not be remembered.
void SendFlower::select(std::int64_t id, const std::string& name) {
    for (const auto& h : rows_) {
        if (auto m = h.mark.lock()) m->setVisible(h.id == id);
        if (auto b = h.bg.lock()) {
            b->loadTexture(h.id == id ? "ui/common_/tips_item_bg2.png" : "ui/common_/tips_item_bg.png",
                           engine::TextureResType::Frame);
        }
    }
    recipient_ = id;
    sendTo_->setString(name);
}

// Sends one flower to the current recipient, or does nothing if none is chosen or the index is out
// of range. A flower in the bag goes out at once; otherwise its price is checked and the player is
// asked first.
void SendFlower::sendFlower(std::size_t index) {
    const auto& rows = FriendConfig::flowers();
    if (index >= rows.size() || !recipient_) return;
    const auto flower = rows[index];
    const std::int64_t to = *recipient_;
    // Adds a chat message to the gift, but only while the flower activity is running. It holds its
    // own copy of the recipient, since the dialog may call it after this method has returned and
    // another friend may be selected by then.
    auto message = [to] {
        if (yunyingtimemodel::instance().getTimeById(FlowerModel::kActivityId)) {
            FlowerModel::instance().sendFriendMsg(FlowerModel::kActivityId, to, kFlowerMessage);
        }
    };
    if (ItemModel::instance().getItemCountById(flower.itemId) >= 1) {
        // The second argument tells the two cases apart: 0 here for a flower from the bag, 1 below
        // for one that is bought.
        model().requestSendFlower(to, 0, flower.itemId);
        message();
        return;
    }
    auto hero = EntityManager::instance().get_player_avatar();
    // Short gold: the check itself offers recharging, no dialog opens.
    if (!hero || !hero->purse().checkMoneyEnough(3, flower.buyNeedYB)) return;
    // Nothing is sent until the player confirms. The cancel callback comes before the confirm
    // callback, in the same order as the two captions at the end, so both pairs must be changed
    // together.
    SkillModel::showTipsWin(
        fmt::format("是否花费{}元宝购买并赠送？\n", flower.buyNeedYB), std::string("提示"),
        [] { UIManager::instance().hide_window(winnames::skillResetTips); },
        [to, flower, message] {
            model().requestSendFlower(to, 1, flower.itemId);
            message();
            UIManager::instance().hide_window(winnames::skillResetTips);
        },
        std::string("取消"), std::string("确定"));
}
