// The chat window's mail tab.
#include <algorithm>

#include "common/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/instruction/instruct_index.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/model/MailModel.h"
#include "gamecore/systems/chat/view/ChatMailGift.h"
#include "gamecore/systems/chat/view/ChatViewParts.h"
#include "gamecore/systems/chat/view/ChatWin.h"

namespace {

using chatview::child;
using chatview::onEnded;

constexpr const char* kOpenMail = "ui/chat/open_mail.png";
constexpr const char* kHouTaiBg = "ui/chat/long_bg1.png";
// Seconds taken off a mail's remaining time each time its row is built.
constexpr std::int64_t kRowAging = 10;

// Rounds the division up and turns zero or negative input into 0. With b = 60, 61 gives (61 + 59)
// / 60 = 2, while 60 gives exactly 1.
std::int64_t ceilDiv(std::int64_t a, std::int64_t b) { return a <= 0 ? 0 : (a + b - 1) / b; }

const char* readText(bool withAttachments) { return withAttachments ? "未领取附件" : "已读邮件"; }

// The mail model's record at a row's 1-based position, while its list has one there.
const MailRecord* recordAt(int position) {
    const auto& list = MailModel::instance().getMailData();
    if (!list || position < 1 || position > static_cast<int>(list->size())) return nullptr;
    return &(*list)[static_cast<std::size_t>(position - 1)];
}

}  // namespace

// Days and minutes are rounded up but hours are rounded down. One second more than a day reads as
// 2 days, 7199 seconds as 1 hour, and 3599 seconds as 60 minutes, since it has not reached a full
// hour.
std::string ChatWin::remainText(std::int64_t seconds) {
    // An expired mail still in the list (its delete is on its way) shows 0 minutes.
    const std::int64_t r = std::max<std::int64_t>(0, seconds);
    if (r / MailModel::kDay >= 1) return "剩余" + std::to_string(ceilDiv(r, MailModel::kDay)) + "天";
    const std::int64_t hours = r / 3600;
    if (hours >= 1) return "剩余" + std::to_string(hours) + "小时";
    return "剩余" + std::to_string(ceilDiv(r, 60)) + "分钟";
}

void ChatWin::requestMail() { MailModel::instance().requestMailData(); }

// Does nothing while the list has not arrived or is empty, so the tab then keeps what it shows.
// updateMail has no such guard and clears the rows in both cases.
void ChatWin::showMail() {
    const auto& list = MailModel::instance().getMailData();
    if (!list || list->empty()) return;
    updateMail();
}

// Rebuilds the whole tab from the model. createMailItem ages each record, so the loop works on a
// copy of the list and hands it back through setMailData; without that step the next rebuild would
// start from the old times.
void ChatWin::updateMail() {
    tips_->setVisible(false);
    inputBg_->setVisible(false);
    mailBar_->setVisible(true);
    list_->removeAllItems();
    auto& mail = MailModel::instance();
    int made = 0;
    if (mail.getMailData()) {
        // The rows change the records they show (the time left), so they take the model's own list.
        auto list = *mail.getMailData();
        int position = 0;
        // The record is taken by reference because createMailItem writes to it. Positions start at
        // 1, as recordAt and setMailDataByIndex expect.
        for (auto& record : list) {
            ++position;
            if (auto row = createMailItem(record, position)) {
                list_->pushBackCustomItem(row);
                ++made;
            }
        }
        mail.setMailData(std::move(list));
    }
    // Both buttons below read this flag when they are clicked, not when they are wired, so they
    // follow the latest rebuild.
    mailRows_ = made > 0;
    updateListView();
    auto remove = requiredWidget<engine::Button>("Button_deleteMail");
    remove->addClickEventListener([this](engine::Widget*) {
        if (mailRows_) {
            MailModel::instance().deleteMail(0, {});
        } else {
            ChatModel::instance().showText("您没有邮件可删除");
        }
    });
    auto claim = requiredWidget<engine::Button>("Button_lingquMail");
    // The guide step, if one is active for mail, is reported before the claim. It is reported even
    // when there is no mail to claim.
    claim->addClickEventListenerInstruction([this](engine::Widget*) {
        if (Instruction::instance().isMAILInstruction()) {
            Instruction::instance().handleUIComponentClick(instruct_index::MAIL);
        }
        if (mailRows_) {
            // Claiming everything passes 0 and no guid, while a row's gift button passes 1 with
            // the guid of its own mail.
            MailModel::instance().getMailReward(0, 0);
            MailModel::instance().setIsAllGetMail(true);
        } else {
            ChatModel::instance().showText("您没有邮件领取");
        }
    });
}

// Builds one row from a fresh copy of the layout and takes kRowAging off the record's remaining
// time on the way. Returns null when the layout or its panel is not found, and updateMail then
// skips the row. In that case the record is not aged.
engine::WidgetPtr ChatWin::createMailItem(MailRecord& mail, int position) {
    const engine::NodePtr tree = engine::LayoutLoader::instance().createNode(kMailRow);
    auto row = tree ? engine::seekWidgetByName<engine::Widget>(tree.get(), "Panel_1") : nullptr;
    if (!row) {
        Log::logError("ChatWin: the layout", kMailRow, "has no Panel_1");
        return nullptr;
    }
    // The panel still belongs to the loaded tree; it has to leave that parent before the list can
    // adopt it.
    row->removeFromParent();
    auto bg = child<engine::ImageView>(row, "Image_bg");
    auto envelope = child<engine::ImageView>(row, "Image_icon");
    auto state = child<engine::Text>(row, "Text_mail");
    auto gift = child<engine::Button>(row, "Button_gift");
    if (mail.isHouTai == 1) bg->loadTexture(kHouTaiBg);
    // The new value is stored in the record and may go below zero, which remainText shows as 0
    // minutes. A record at 605 seconds drops to 595 and reads as 10 minutes.
    mail._remainTime -= kRowAging;
    child<engine::Text>(row, "Text_time")->setString(remainText(mail._remainTime));
    // A plain text widget: the title shows as it came.
    child<engine::Text>(row, "Text_name")->setString(mail.mailTile);
    const bool withAttachments = !mail.data.empty();
    // State 1 is read and state 2 is claimed; any other value counts as unread and keeps the
    // layout's own envelope picture. The gift button shows only while there are attachments still
    // to claim.
    if (mail.state == 1) {
        envelope->loadTexture(kOpenMail);
        state->setString(readText(withAttachments));
        gift->setVisible(withAttachments);
    } else if (mail.state == 2) {
        envelope->loadTexture(kOpenMail);
        state->setString("已领取附件");
        gift->setVisible(false);
    } else {
        state->setString("未阅读邮件");
        gift->setVisible(withAttachments);
    }
    // The listeners keep the guid and position by value, because the record reference belongs to
    // the copy made in updateMail and is gone by the time of a touch.
    const std::int64_t guid = mail.guid;
    gift->addClickEventListener([this, guid, position](engine::Widget*) {
        MailModel::instance().getMailReward(1, guid);
        mailIndex_ = position - 1;
    });
    bg->setTouchEnabled(true);
    // A touch marks the mail as read on screen at once, tells the model, then opens the gift
    // window with the record. It works only when the finger is lifted on the row, so a drag of the
    // list does not open a mail.
    bg->addTouchEventListener([this, guid, position, withAttachments, envelope, state](
                                  engine::Widget*, engine::Widget::TouchEventType type) {
        if (type != engine::Widget::TouchEventType::Ended) return;
        envelope->loadTexture(kOpenMail);
        MailModel::instance().readMail(guid);
        // Whether the mail is unread is asked at the touch: a claim since the
        // row was built has marked its record, and the row keeps the claim.
        const MailRecord* record = recordAt(position);
        if (record && record->state != 1 && record->state != 2) state->setString(readText(withAttachments));
        if (auto win = UIManager::instance().showWindowAs<Chat_mail_gift>(Chat_mail_gift::kWindowName)) {
            // The record is looked up a second time because the pointer leads into the model's
            // list and may not outlast a change to it while the window opens.
            if ((record = recordAt(position))) win->initAttachmentView(*record);
        }
        mailIndex_ = position - 1;
    });
    return row;
}

// Marks the row last touched or claimed as claimed, without rebuilding the list. mailIndex_ counts
// from 0; a missing or out-of-range index is ignored, for example after the list has become
// shorter.
void ChatWin::updateMailItem() {
    if (!mailIndex_ || *mailIndex_ < 0 || *mailIndex_ >= static_cast<std::int64_t>(list_->getItems().size())) return;
    auto row = list_->getItem(static_cast<int>(*mailIndex_));
    // The row shows just under one day from now on, whatever time it showed before.
    child<engine::Text>(row, "Text_time")->setString(remainText(MailModel::kDay - kRowAging));
    child<engine::ImageView>(row, "Image_icon")->loadTexture(kOpenMail);
    child<engine::Text>(row, "Text_mail")->setString("已领取附件");
    child<engine::Button>(row, "Button_gift")->setVisible(false);
    // The model counts from 1, so index 0 on screen is record 1 there.
    MailModel::instance().setMailDataByIndex(static_cast<int>(*mailIndex_) + 1);
}
