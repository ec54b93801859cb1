// The mail model: the client's whole mail store. It asks for the mail list
// (41, 1) and turns each mail and its attachments into records for the chat
// window's mail tab and the attachment window "chat_mail_gift"; it decides
// on its own side which mails have expired and asks the server to delete
// them, counts the mails that still need the player's attention, and sends
// the requests to read a mail, take its attachments (one mail or all) and
// delete mails. It also handles the server-time reply (26, 8): its own
// server time, the game clock and the server-open day.
//
// The server time does not advance between replies: the expiry test of a
// list uses the last reply's value. Before the first reply no mail expires
// and none is counted, and a mail's time left counts from its send time (the
// mail tab then shows the full 30 days of an unread mail).
// Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/struct/UserItem.h"

namespace native {
class NetPacket;
}

// One attachment of a mail, as the award slot reads it: its award type
// (mapped from the wire kind), its id and its count.
struct MailAttachment {
    // The award type (0 item, 5 copper, 6 artifact, ...; MailModel::awardType).
    int type = 0;
    std::int32_t itemId = 0;
    std::int32_t count = 0;
    // Bind flag; above 0 the slot draws the lock mark.
    std::int32_t flag = 0;
    std::int32_t jianding = 0;
    // The item's time limit, the flag bit removed.
    std::uint32_t deadline = 0;
    // Type-5 mails: the item record the attachment was made from, and its colour level.
    std::shared_ptr<UserItem> item;
    int itemLevel = 0;
};

struct MailRecord {
    std::int64_t guid = 0;
    // 5: one complete item record; 0: no attachments; other: attachment entries.
    int type = 0;
    // 0 unread; 1 read, attachments (if any) not taken; 2 attachments taken.
    int state = 0;
    // 1: sent from the operators' back office.
    int isHouTai = 0;
    std::int32_t senderId = 0;
    std::uint32_t sendtime = 0;
    std::uint32_t receivetime = 0;
    std::string senderName;
    std::string mailTile;
    std::string mailData;
    std::string mailSendData;
    int count = 0;
    // 1 when count is at least 1, else -1.
    int isHave = -1;
    // Type 5: the item record of the payload.
    std::shared_ptr<UserItem> newItem;
    std::vector<MailAttachment> data;
    // Seconds from the model's server time to the expiry; the mail tab lowers it.
    std::int64_t _remainTime = 0;
};

class MailModel : public ModelSingleton<MailModel> {
public:
    static constexpr std::int64_t kDay = 86400;
    static constexpr std::int64_t kMonth = 2592000;
    static constexpr std::uint32_t kDeadlineFlag = 0x80000000u;
    static constexpr const char* kNothingToClaim = "您已经没有附件可领取";

    // Registers the handlers of (41, 1) to (41, 8) and of (26, 8), in that order.
    void registerProtocol();

    // ---- requests ----
    void requestMailData() { PacketDispatcher::send_protocol(41, 1); }
    // Kind 1 and a mail id: that mail's attachments; kind 0 and id 0: all.
    void getMailReward(int kind, std::int64_t guid) { PacketDispatcher::send_protocol(41, 3, {kind, guid}); }
    // Mode, then every id to the end of the message (no count); the list may be empty.
    void deleteMail(int mode, const std::vector<std::int64_t>& guids);
    void readMail(std::int64_t guid);
    void requestServerTime() { PacketDispatcher::send_protocol(0, 8); }

    // ---- the store ----
    // Starts the model when the HUD builds its chat strip: asks for the mail
    // list. (The name of the original, "__init", is reserved in C++.)
    void _init() { requestMailData(); }
    // Reset on leaving the scene: forgets the read id, the server time, the
    // claim-all flag, the list and the counter (not the notice flag).
    void fini();
    void setMailData(std::vector<MailRecord> list) { mailData_ = std::move(list); }
    // The list of the last reply, expired mails left out; nothing before the first.
    const std::optional<std::vector<MailRecord>>& getMailData() const { return mailData_; }
    // Marks the mail at the 1-based position claimed: time left 86400, state 2.
    void setMailDataByIndex(int position);
    void setServerTime(std::optional<std::int64_t> time) { serverTime_ = time; }
    std::optional<std::int64_t> getServerTime() const { return serverTime_; }
    void setIsAllGetMail(bool flag) { allGetMail_ = flag; }
    bool getIsAllGetMail() const { return allGetMail_; }
    void resetisNeedNoticeNumber() { needNoticeNumber_ = 0; }
    void setisNeedNoticeNumber() { needNoticeNumber_ = needNoticeNumber_.value_or(0) + 1; }
    std::optional<int> getisNeedNoticeNumber() const { return needNoticeNumber_; }
    // With true also counts the mail and shows the HUD's mail icon.
    void setisNeedNotice(bool flag);
    bool getisNeedNotice() const { return needNotice_; }
    // No id gives 1; else the type of the first mail with that id, or nothing.
    std::optional<int> getDataTypeByGuid(std::optional<std::int64_t> guid) const;
    std::optional<std::int64_t> readGuid() const { return readGuid_; }

    // ---- the expiry rule ----
    // The moment the mail expires: the earlier of its base moment and send + 30 days.
    static std::int64_t expiryOf(const MailRecord& mail);
    // Seconds left at the model's server time (may be negative); before the
    // first server time, from the send time.
    std::int64_t retainTime(const MailRecord& mail) const;
    // Expired from one second past the expiry; counts the mail first when it
    // still needs the player. Never expired (and not counted) before the
    // first server time.
    bool isOutdate(const MailRecord& mail);
    // The award type of a wire attachment kind and code.
    static int awardType(int kind, std::int32_t code);

    // ---- handlers ----
    void receiveMailData(const ProtocolArgs& args);
    void receiveNewMailResponse(const ProtocolArgs& args);
    void receivegetRewardResponse(const ProtocolArgs& args);
    void receiveDeleteMailResponse(const ProtocolArgs& args);
    void receiveReadResponse(const ProtocolArgs& args);
    // Server time, a value not used, the server-open day, a value not used.
    void receiveServerTime(const ProtocolArgs& args);
    // The mails of a (41, 1) payload; PacketReadError when a count or a
    // record does not fit in the bytes left.
    static std::vector<MailRecord> readMailList(native::NetPacket& pack);

private:
    friend ModelSingleton;
    MailModel() = default;

    std::optional<std::vector<MailRecord>> mailData_;
    std::optional<std::int64_t> serverTime_;
    bool allGetMail_ = false;
    std::optional<int> needNoticeNumber_;
    bool needNotice_ = false;
    std::optional<std::int64_t> readGuid_;
};
