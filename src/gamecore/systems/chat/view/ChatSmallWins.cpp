/*
 * Fills and runs three small chat windows: one showing a mail's text with its attachments, a menu
 * of actions on a message's sender, and a picker that puts a bag item's link into the chat input.
 * The constructors wire the buttons to handlers that read the window's state at click time or
 * carry their own copies of what they need. The mail window can be refilled through
 * initAttachmentView, which clears its former content first. The picker copies the bag list once,
 * builds its grid from that copy, and counts its places from 1 so that 0 can mean no choice.
 */
#include "gamecore/systems/chat/view/ChatSmallWins.h"

#include <algorithm>

#include "common/utils/AwardRecord.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/model/MailModel.h"
#include "gamecore/systems/chat/view/ChatMailGift.h"
#include "gamecore/systems/chat/view/ChatViewParts.h"
#include "gamecore/systems/chat/view/ChatWin.h"
#include "gamecore/systems/common/ui/slot/SlotIcon.h"
#include "gamecore/systems/role/model/OtherRoleModel.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "outside/RichTextHelper.h"

namespace {

using chatview::child;
using chatview::onEnded;

using TouchEventType = engine::Widget::TouchEventType;

// The item slots' own white frame (82 x 82), stretched to the cell.
constexpr const char* kSlotBg = "ui/icon_color/rect_white.png";
constexpr const char* kSlotChecked = "ui/common/slot_selected.png";

}  // namespace

// ---- the attachment window ----

Chat_mail_gift::~Chat_mail_gift() = default;

// The five bare lookups name the widgets that initAttachmentView fills later, so they are first
// looked up when the window is built rather than when a mail arrives. The panel and the close
// button share one handler, which needs no state of the window.
Chat_mail_gift::Chat_mail_gift(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    const auto close = [] { UIManager::instance().hide_window(kWindowName); };
    onEnded(requiredWidget<engine::Widget>("Panel_1"), close);
    onEnded(requiredWidget<engine::Button>("Button_close"), close);
    requiredWidget<engine::ListView>("ListView_attachment");
    requiredWidget<engine::Text>("Text_sender_name");
    requiredWidget<engine::Text>("Text_send_time");
    requiredWidget<engine::Button>("Button_get");
    requiredWidget<engine::Widget>("Image_bg");
}

// Shows one mail and may be called again for another: the list is emptied and the old slots leave
// the background before new ones come. The caller's record is needed only during the call, since
// the handlers keep copies of what they use.
void Chat_mail_gift::initAttachmentView(const MailRecord& mail) {
    // The body: seven blanks, a break, four blanks, the body, a break.
    auto run = [](const std::string& text) {
        return RichTextHelper::elementMarkup(RichTextHelper::label(text, 20, 0x384962, 255, "font0.ttf"));
    };
    // Only the mail's own text is escaped, so marks inside it are shown as text and not read as
    // markup. The blanks and breaks around it are fixed here and need no escaping.
    const std::string markup =
        run("       ") + run("\n") + run("    ") + run(Utils::escapeRichText(mail.mailData)) + run("\n");
    auto body = RichTextHelper::createRichText(markup, {kBodyWidth, 0.0f});
    body->setName("mailBody");
    body->formatText();
    // The body must be formatted before its height is read. The panel is 20 taller than the text,
    // and the body hangs from its top-left corner: a body 100 high gives a panel of 120 with the
    // text's top at y = 120, which leaves 20 free at the foot.
    const float h = body->getContentSize().height + 20.0f;
    auto panel = engine::Layout::create();
    panel->setContentSize({kBodyWidth, h});
    body->setAnchorPoint({0.0f, 1.0f});
    body->setPosition({5.0f, h});
    panel->addChild(body);
    auto list = requiredWidget<engine::ListView>("ListView_attachment");
    list->removeAllItems();
    list->pushBackCustomItem(panel);
    requiredWidget<engine::Text>("Text_sender_name")->setString(mail.senderName);
    requiredWidget<engine::Text>("Text_send_time")->setString(mail.mailSendData);
    auto get = requiredWidget<engine::Button>("Button_get");
    // The number is copied because mail is a reference to the caller's record, which may be gone
    // by the time the button is pressed.
    const std::int64_t guid = mail.guid;
    onEnded(get, [guid] {
        // The window closes first; the mail model takes the reply.
        UIManager::instance().hide_window(kWindowName);
        MailModel::instance().getMailReward(1, guid);
    });
    // State 2 hides the button here and greys the attachment icons further down.
    get->setVisible(mail.state != 2);
    auto bg = requiredWidget<engine::Widget>("Image_bg");
    // The old slots are detached before the vector lets go of them, and before the early return
    // below, so a mail without attachments does not show those of the mail before it.
    for (auto& slot : slots_) slot->view->removeFromParent();
    slots_.clear();
    if (mail.data.empty()) {
        get->setVisible(false);
        return;
    }
    // Attachments past kMaxSlots are not drawn. The slots stand in one line with their centres 110
    // apart, at x = 110, 220, 330 and so on.
    const std::size_t shown = std::min<std::size_t>(mail.data.size(), kMaxSlots);
    for (std::size_t i = 0; i < shown; ++i) {
        // Mails of type 5 take the item path, which also needs the mail itself for its newItem;
        // the other types are built from the attachment alone.
        auto slot = mail.type == 5 ? createslot(mail.data[i], mail) : createAwardslot(mail.data[i]);
        slot->view->setPosition({110.0f * static_cast<float>(i + 1), 120.0f});
        bg->addChild(slot->view);
        // A slot may have no icon image, so it is tested before being greyed.
        if (mail.state == 2 && slot->iconImage()) {
            slot->iconImage()->setScale9Enabled(true);
            engineUIHelper::setIsGray(true, slot->iconImage().get());
        }
        // Kept so that the next call can find these slots and remove them.
        slots_.push_back(slot);
    }
}

// Builds the slot of a type 5 mail. The count comes from the attachment's item record when there
// is one, otherwise from the attachment's own count.
std::shared_ptr<BagSlot> Chat_mail_gift::createslot(const MailAttachment& attachment, const MailRecord& mail) {
    auto slot = BagSlot::create();
    slot->view->setAnchorPoint({0.5f, 0.5f});
    slot->setIconByItemId(attachment.itemId);
    slot->setCount(attachment.item ? attachment.item->count : attachment.count);
    // The handler holds its own share of the item, so the tips still work after the mail record
    // has gone. Without an item a click does nothing.
    const std::shared_ptr<UserItem> item = mail.newItem;
    slot->setClickEvent([item] {
        if (item) TipsModel::instance().openTips(item);
    });
    return slot;
}

// Builds a slot from the attachment alone. Type 0 is treated as a bag item, with a lock when flag
// is above 0 and tips opened by item id; any other type is handed to the slot as an award record,
// with itemId as the award's id.
std::shared_ptr<BagSlot> Chat_mail_gift::createAwardslot(const MailAttachment& attachment) {
    auto slot = BagSlot::create();
    slot->view->setAnchorPoint({0.5f, 0.5f});
    if (attachment.type == 0) {
        slot->setIconByItemId(attachment.itemId);
        slot->setLock(attachment.flag > 0);
        slot->setCount(attachment.count);
        const int itemId = attachment.itemId;
        slot->setClickEvent([itemId] { TipsModel::instance().openTipsByItemId(itemId); });
    } else {
        AwardRecord award;
        award.type = attachment.type;
        award.id = attachment.itemId;
        award.count = attachment.count;
        slot->setAwardData(award);
    }
    return slot;
}

// ---- the sender menu ----

ChatSenderFuncWin::ChatSenderFuncWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                     engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // The sender is read at the click, not when the handler is made, so setSender can be called
    // after the window is built. With no sender set, this button and the next one only close the
    // menu.
    onEnded(requiredWidget<engine::Button>("show_other_player_btn"), [this] {
        // The player's information by the record's role id.
        if (sendToObject_) OtherRoleModel::instance().sendOtherPlayerData(sendToObject_->id);
        UIManager::instance().closeWindow(kWindowName);
    });
    onEnded(requiredWidget<engine::Button>("private_chat_btn"), [this] {
        if (sendToObject_) {
            // The chat window is opened first and may come back null, in which case no partner is
            // passed and the menu still closes.
            if (auto chat = UIManager::instance().showWindowAs<ChatWin>(ChatWin::kWindowName)) chat->sendTo(sendToObject_);
        }
        UIManager::instance().closeWindow(kWindowName);
    });
    onEnded(requiredWidget<engine::Widget>("mask_panel"), [] { UIManager::instance().closeWindow(kWindowName); });
}

// ---- the item picker ----

ChatInputItemWin::~ChatInputItemWin() = default;

// The list of items must be taken before init(), which sizes and fills the grid from it. It is
// this window's own list, so later additions to the bag do not shift the places already drawn.
ChatInputItemWin::ChatInputItemWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                   engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    items_ = ItemModel::instance().getAllBagItem();
    init();
}

// Runs once, from the constructor. It appends to the list view and to itemSlots_ without emptying
// them, so a second run would add a second grid below the first.
void ChatInputItemWin::init() {
    requiredWidget<engine::Button>("close_btn")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    itemName_ = requiredWidget<engine::Text>("item_name");
    itemDesc_ = requiredWidget<engine::Text>("item_desc");
    itemName_->setString("");
    itemDesc_->setString("");
    // Sends the link only when a chat window is found and the chosen place holds an item. Places
    // beyond items_ are the empty cells that fill up the grid; for those the click does nothing
    // and the picker stays open.
    requiredWidget<engine::Button>("input_item_btn")->addClickEventListener([this](engine::Widget*) {
        auto chat = std::dynamic_pointer_cast<ChatWin>(UIManager::instance().find_window(ChatWin::kWindowName));
        if (!chat || itemSlotSel_ < 1 || itemSlotSel_ > static_cast<int>(items_.size())) return;
        const auto& item = items_[static_cast<std::size_t>(itemSlotSel_ - 1)];
        if (!item) return;
        chat->appendInputText(ChatMarkup::formatChatItem(item->itemId));
        UIManager::instance().hide_window(kWindowName);
    });
    auto list = requiredWidget<engine::ListView>("bag_items_listview");
    list->setItemsMargin(kMargin);
    const float W = list->getContentSize().width;
    // Three cells and four margins fill the width: a list 320 wide gives (320 - 20) / 3 = 100 for
    // a cell.
    const float c = (W - 4 * kMargin) / kColumns;
    // At least 30 places are drawn, rounded up to full rows: 31 items give (31 + 2) / 3 * 3 = 33
    // places, the last two of them empty.
    int count = std::max<int>(kMinSlots, static_cast<int>(items_.size()));
    count = (count + kColumns - 1) / kColumns * kColumns;
    std::shared_ptr<engine::Layout> row;
    for (int place = 1; place <= count; ++place) {
        // Places 1, 4, 7 and so on start a new row; the two places after each of them join the
        // same one.
        if ((place - 1) % kColumns == 0) {
            row = engine::Layout::create();
            row->setContentSize({W, c});
            list->pushBackCustomItem(row);
        }
        auto slot = SlotIcon::create();
        // The background sizes the slot to its picture: the cell's size comes after it.
        slot->loadBgIconImage(kSlotBg, engine::TextureResType::Frame);
        slot->loadCheckedIconImage(kSlotChecked);
        slot->setContentSize({c, c});
        // The picture is scaled from its own width to the cell's. The test keeps a picture without
        // width from causing a division by zero.
        if (const auto& bg = slot->getSlotBgIcon(); bg->getContentSize().width > 0) {
            bg->setScale(c / bg->getContentSize().width);
        }
        const int column = (place - 1) % kColumns;
        slot->view->setAnchorPoint({0.5f, 0.5f});
        // Cells are placed by their centres: with a cell of 100 these lie at x = 55, 160 and 265,
        // which leaves a margin of 5 on both sides and between them.
        slot->view->setPosition({kMargin + c / 2 + static_cast<float>(column) * (c + kMargin), c / 2});
        // Only places backed by an item get an icon and user data. An empty cell can still be
        // chosen; it then shows blank details.
        if (place <= static_cast<int>(items_.size()) && items_[static_cast<std::size_t>(place - 1)]) {
            const auto& item = items_[static_cast<std::size_t>(place - 1)];
            slot->loadIconImage(ItemConfig::getItemIcon(item->itemId));
            slot->setUserData(item);
        }
        slot->setTouchEventListener([this, place](engine::Widget*, TouchEventType type) {
            if (type == TouchEventType::Ended) setItemSlotSelected(place);
        });
        row->addChild(slot->view);
        itemSlots_.push_back(slot);
    }
}

// Moves the check mark and refreshes the details. Choosing the same place again or one out of
// range changes nothing, so a choice cannot be undone by a second touch. The first choice has no
// earlier slot to uncheck, hence the test for 1.
void ChatInputItemWin::setItemSlotSelected(int place) {
    if (place == itemSlotSel_ || place < 1 || place > static_cast<int>(itemSlots_.size())) return;
    if (itemSlotSel_ >= 1) itemSlots_[static_cast<std::size_t>(itemSlotSel_ - 1)]->setSlotChecked(false);
    itemSlots_[static_cast<std::size_t>(place - 1)]->setSlotChecked(true);
    itemSlotSel_ = place;
    const std::any& data = itemSlots_[static_cast<std::size_t>(place - 1)]->getUserData();
    // The pointer form of any_cast gives null when the slot holds no data or another type, where
    // the value form would throw. It matches the exact stored type, so it must stay in step with
    // what init() puts into setUserData.
    const auto* item = std::any_cast<std::shared_ptr<UserItem>>(&data);
    updateItemDetail(item && *item ? item->get() : nullptr);
}

// Both labels are set on every call, so an empty cell or an item without a config row clears the
// text of the choice before it.
void ChatInputItemWin::updateItemDetail(const UserItem* item) {
    const ItemRow* row = item ? ItemConfig::getItemById(item->itemId) : nullptr;
    itemName_->setString(row ? row->name : "");
    // Descriptions carry colour marks for the rich tips; this label shows their words.
    itemDesc_->setString(row ? RichTextHelper::plainText(row->desc) : "");
}
