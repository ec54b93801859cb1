/*
 * Keeps the mail list in step with the server: requests go out through PacketDispatcher, and
 * replies come back to the handlers that registerProtocol binds, which must happen before the
 * first request. A list reply is parsed completely, then split by the expiry rule; the unexpired
 * mails replace the store and the expired ids go back as a delete request, whose reply asks for
 * the list again. The expiry test also rebuilds the counter of mails that need the player, so it
 * depends on the last server time received. Read and claim replies adjust that counter between
 * lists.
 */
#include "gamecore/systems/chat/model/MailModel.h"

#include <algorithm>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/view/ChatWin.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "native/net/NetPacket.h"

namespace {

// Null when no such window is found or it is of another class, so callers test the result before
// touching the view.
std::shared_ptr<ChatWin> openChatWin() {
    return std::dynamic_pointer_cast<ChatWin>(UIManager::instance().find_window(ChatWin::kWindowName));
}

// One attachment entry on the wire: kind, code, count, flag, appraisal, deadline.
constexpr std::size_t kEntryBytes = 6 * 4;
// The fields of a mail up to its attachment count, strings empty.
constexpr std::size_t kMailHeadBytes = 8 + 3 + 4 + 4 + 4 + 4 * 2 + 1;

}  // namespace

void MailModel::registerProtocol() {
    // Binds a member handler to this model under message 41. The stored callback holds the plain
    // this pointer, so the model has to outlive the registration.
    auto on = [this](int sub, void (MailModel::*handler)(const ProtocolArgs&)) {
        PacketDispatcher::register_protocol_callback(41, sub, [this, handler](const ProtocolArgs& a) { (this->*handler)(a); });
    };
    on(1, &MailModel::receiveMailData);
    on(2, &MailModel::receiveNewMailResponse);
    on(3, &MailModel::receivegetRewardResponse);
    on(4, &MailModel::receiveDeleteMailResponse);
    // The client never sends (41, 5): its answer has no effect.
    PacketDispatcher::register_protocol_callback(41, 5, [](const ProtocolArgs&) {});
    on(6, &MailModel::receiveReadResponse);
    PacketDispatcher::register_protocol_callback(41, 7, [](const ProtocolArgs&) {
        Log::print("MailModel.fullMailNotice", "the mailbox is nearly full");
    });
    PacketDispatcher::register_protocol_callback(41, 8, [](const ProtocolArgs&) {
        Log::print("MailModel.NoticeGetMailReward", "attachments are waiting to be claimed");
    });
    PacketDispatcher::register_protocol_callback(26, 8, [this](const ProtocolArgs& a) { receiveServerTime(a); });
}

// Sends the request only; the stored list is left as it is until the reply makes
// receiveDeleteMailResponse fetch a new one.
void MailModel::deleteMail(int mode, const std::vector<std::int64_t>& guids) {
    ValueList ids;
    ids.reserve(guids.size());
    for (const auto guid : guids) ids.emplace_back(guid);
    PacketDispatcher::send_protocol(41, 4, {mode, Value(std::move(ids))});
}

void MailModel::readMail(std::int64_t guid) {
    // Kept because the reply handler takes no id from its arguments: this is how
    // receiveReadResponse knows which mail was read.
    readGuid_ = guid;
    PacketDispatcher::send_protocol(41, 6, {guid});
}

// With the read id gone, a late read reply changes nothing, and with the server time gone no mail
// is judged expired until the next time reply.
void MailModel::fini() {
    readGuid_.reset();
    serverTime_.reset();
    allGetMail_ = false;
    mailData_.reset();
    needNoticeNumber_.reset();
}

void MailModel::setMailDataByIndex(int position) {
    if (!mailData_ || position < 1 || position > static_cast<int>(mailData_->size())) {
        Log::print("MailModel.setMailDataByIndex", "no mail at position", position);
        return;
    }
    // Positions count from 1, as the check above requires: with three mails 1 to 3 are valid, and
    // 0 or 4 is only logged.
    MailRecord& mail = (*mailData_)[static_cast<std::size_t>(position - 1)];
    // A fixed day from now, not worked out from receivetime; the next list reply replaces it with
    // retainTime's result.
    mail._remainTime = kDay;
    mail.state = 2;
}

void MailModel::setisNeedNotice(bool flag) {
    needNotice_ = flag;
    // Clearing the flag leaves the counter and the icon alone; setting it adds one to the counter
    // on every call, even if the flag was already set.
    if (!flag) return;
    setisNeedNoticeNumber();
    ChatModel::instance().showMailIcon();
}

std::optional<int> MailModel::getDataTypeByGuid(std::optional<std::int64_t> guid) const {
    if (!guid) return 1;
    if (!mailData_) return std::nullopt;
    for (const auto& mail : *mailData_) {
        if (mail.guid == *guid) return mail.type;
    }
    return std::nullopt;
}

// A mail that still needs the player lasts 30 days from sending; once dealt with, it lasts one day
// from receivetime, but no longer than those 30 days. Sent at 1000000 and claimed with receivetime
// 1100000, it expires at 1186400; with receivetime 3580000 the cap of 3592000 applies instead of
// 3666400.
std::int64_t MailModel::expiryOf(const MailRecord& mail) {
    const std::int64_t send = mail.sendtime;
    const std::int64_t receive = mail.receivetime;
    std::int64_t base = send + kMonth;
    if (mail.isHave == 1) {
        if (mail.state == 2) base = receive + kDay;
    } else if (mail.state == 1 || mail.state == 2) {
        base = receive + kDay;
    }
    return std::min(base, send + kMonth);
}

std::int64_t MailModel::retainTime(const MailRecord& mail) const {
    return expiryOf(mail) - serverTime_.value_or(mail.sendtime);
}

bool MailModel::isOutdate(const MailRecord& mail) {
    if (!serverTime_) return false;
    // A mail with attachments needs the player until they are taken, even if it has been read; one
    // without needs the player only until it is read.
    const bool needsPlayer = mail.isHave == 1 ? mail.state != 2 : (mail.state != 1 && mail.state != 2);
    // A side effect of what looks like a plain test: it raises the notice flag, adds to the
    // counter and shows the icon. Call isOutdate once per mail and after resetting the counter, or
    // mails are counted twice.
    if (needsPlayer) setisNeedNotice(true);
    // At the exact expiry second the difference is 0 and the mail stays, with 0 seconds left; one
    // second later it is expired.
    return *serverTime_ - expiryOf(mail) >= 1;
}

// Only kinds 2 and 4 look at the code. Kind 4 with code 15 gives 12, while an unlisted code such
// as 3 leaves the type at 4; unknown kinds pass through unchanged.
int MailModel::awardType(int kind, std::int32_t code) {
    switch (kind) {
        case 1:
            return 0;
        case 2:
            if (code == 0) return 5;
            if (code == 2) return 7;
            if (code == 3) return 15;
            return kind;
        case 3:
            return 6;
        case 4:
            switch (code) {
                case 1: return 2;
                case 2: return 10;
                case 4: return 3;
                case 5: return 16;
                case 6: return 24;
                case 15: return 12;
                case 16: return 33;
                case 17: return 34;
                case 18: return 35;
                case 19: return 38;
                default: return kind;
            }
        default:
            return kind;
    }
}

std::vector<MailRecord> MailModel::readMailList(native::NetPacket& pack) {
    // The minimum size per mail adds up to 32 bytes, so a count of 10 is accepted only with at
    // least 320 bytes left. This bounds the reserve below. A field added to the mail head must be
    // added to that sum.
    const std::size_t mails = pack.readCount<std::uint8_t>(kMailHeadBytes);
    std::vector<MailRecord> list;
    list.reserve(mails);
    for (std::size_t m = 0; m < mails; ++m) {
        MailRecord mail;
        mail.guid = pack.readInt64();
        mail.type = pack.readByte();
        mail.state = pack.readByte();
        mail.isHouTai = pack.readByte();
        mail.senderId = pack.readInt();
        mail.sendtime = pack.readUInt();
        mail.receivetime = pack.readUInt();
        mail.senderName = pack.readString();
        mail.mailTile = pack.readString();
        mail.mailData = pack.readString();
        mail.mailSendData = pack.readString();
        if (mail.type == 5) {
            // The item record is there even when the count is 0.
            const std::size_t count = pack.readByte();
            mail.count = static_cast<int>(count);
            mail.newItem = std::make_shared<UserItem>(pack);
            // The wire holds one item record however large the count is, so each attachment is
            // built from it and shares it: a change to the record through one is seen by all. With
            // count 0 the mail keeps newItem but has no attachments.
            for (std::size_t i = 0; i < count; ++i) {
                MailAttachment a;
                a.type = 1;
                a.itemId = mail.newItem->itemId;
                a.itemLevel = mail.newItem->colorLv;
                a.flag = mail.newItem->flag.value_or(0);
                a.item = mail.newItem;
                a.count = mail.newItem->count;
                a.deadline = mail.newItem->deadline;
                mail.data.push_back(std::move(a));
            }
        } else {
            const std::size_t count = pack.readCount<std::uint8_t>(kEntryBytes);
            // Keeps the count from the wire, before entries are dropped. Entries of kinds 1, 0 and
            // 2 give count 3 and isHave 1, but one record in data.
            mail.count = static_cast<int>(count);
            bool none = false;
            for (std::size_t i = 0; i < count; ++i) {
                MailAttachment a;
                const std::int32_t kind = pack.readInt();
                a.itemId = pack.readInt();
                a.count = pack.readInt();
                a.flag = pack.readInt();
                a.jianding = pack.readInt();
                a.deadline = pack.readUInt();
                // The top bit is a mark and not part of the time: 0x80000E10 becomes 3600, and a
                // value without the bit is left as it is.
                if (a.deadline & kDeadlineFlag) a.deadline -= kDeadlineFlag;
                // A kind-0 entry means no attachment: it and those after it stay out, but are read.
                if (kind == 0) none = true;
                // Skips only after all six fields are consumed, so the next entry or mail starts
                // at the right byte.
                if (none) continue;
                a.type = awardType(kind, a.itemId);
                mail.data.push_back(std::move(a));
            }
        }
        mail.isHave = mail.count >= 1 ? 1 : -1;
        list.push_back(std::move(mail));
    }
    return list;
}

void MailModel::receiveMailData(const ProtocolArgs& args) {
    // A list that does not fit in its bytes throws here: the previous list
    // stays, nothing is counted and no delete is sent.
    std::vector<MailRecord> read = readMailList(args.pack());
    // Must come after the parse, so that a failed one keeps the old counter, and before the loop,
    // where isOutdate counts from 0.
    resetisNeedNoticeNumber();
    std::vector<MailRecord> kept;
    std::vector<std::int64_t> expired;
    for (auto& mail : read) {
        mail._remainTime = retainTime(mail);
        if (isOutdate(mail)) {
            expired.push_back(mail.guid);
        } else {
            kept.push_back(std::move(mail));
        }
    }
    mailData_ = std::move(kept);
    // Sent after the store is replaced. Its reply requests the list again, so a list with expired
    // mails is followed by another one.
    if (!expired.empty()) deleteMail(0, expired);
    if (auto win = openChatWin()) {
        // On index -1 the mail view is refreshed and the notice flag stays set; on other tabs the
        // notice is shown and the flag cleared, so it appears once. With the window closed the
        // flag waits for a later list.
        if (win->getChannelIndex() == -1) {
            win->updateMail();
        } else if (needNotice_) {
            win->updateNewMailNotice();
            needNotice_ = false;
        }
    }
}

void MailModel::receiveNewMailResponse(const ProtocolArgs&) {
    ChatModel::instance().showMailIcon();
    // The icon appears in either case, but the list is fetched only while the chat window is open.
    if (openChatWin()) requestMailData();
}

void MailModel::receivegetRewardResponse(const ProtocolArgs& args) {
    const int result = args.asInt(0);
    // While a claim-all is pending, results 0, 1 and 2 end it here; other values leave the flag
    // set and stop at the test below. After a success the counter drops to 0 and the requested
    // list counts again what is left.
    if (allGetMail_) {
        if (result == 2) {
            allGetMail_ = false;
            ChatModel::instance().showText(kNothingToClaim);
            return;
        }
        if (result == 1) {
            requestMailData();
            resetisNeedNoticeNumber();
            allGetMail_ = false;
            return;
        }
        if (result == 0) {
            allGetMail_ = false;
            return;
        }
    }
    if (result != 1) return;
    // A single claim lowers the counter by one without fetching the list, and an unset counter
    // becomes 0. Only an open mail tab is told to update its item.
    needNoticeNumber_ = std::max(0, needNoticeNumber_.value_or(0) - 1);
    if (auto win = openChatWin(); win && win->getChannelIndex() == -1) win->updateMailItem();
}

void MailModel::receiveDeleteMailResponse(const ProtocolArgs&) { requestMailData(); }

void MailModel::receiveReadResponse(const ProtocolArgs&) {
    // Only the first read of a mail without attachments counts: it marks the
    // mail read, so that a second reply does not count it again, and the
    // counter does not go below 0.
    if (!readGuid_ || !mailData_ || getDataTypeByGuid(readGuid_) != 0) return;
    for (auto& mail : *mailData_) {
        if (mail.guid != *readGuid_) continue;
        if (mail.state != 0) return;
        mail.state = 1;
        needNoticeNumber_ = std::max(0, needNoticeNumber_.value_or(0) - 1);
        return;
    }
}

void MailModel::receiveServerTime(const ProtocolArgs& args) {
    const auto serverTime = args.asInt64(0);
    const auto openDay = static_cast<int>(args.asInt64(2));
    // Both clocks are set before the activity calls below, so those run with the new time in
    // place.
    serverTime_ = serverTime;
    GameModel::instance().setServerTime(static_cast<double>(serverTime));
    FuliModel::instance().setServerOpenDay(openDay);
    auto& activity = activitymodel::instance();
    if (activity.isEnterBackground()) {
        // Cleared first, so the rebuild runs once per return from the background; the main
        // window's activities are sorted again only when the current fuben is 0 or less.
        activity.setEnterBackground(false);
        activity.destroy();
        if (SceneManager::instance().get_cur_fuben() <= 0) activity.sortMainWinActivity();
    }
}
