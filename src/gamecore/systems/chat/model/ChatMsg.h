// One received chat line or system tip: its channel, its sender record and
// its blocks. The channel lists, the private-chat store, the queues, the
// HUD's chat strip and the windows share the records (ChatMsgPtr); two
// records of one line may share one sender record.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One block of chat block text: its type (ChatMsgType, any number the
// sender wrote) and its attributes, values still escaped.
struct ChatBlock {
    int msgType = 0;
    std::map<std::string, std::string, std::less<>> attriParams;

    // The attribute's value, or nothing.
    const std::string* attr(std::string_view name) const {
        const auto it = attriParams.find(name);
        return it == attriParams.end() ? nullptr : &it->second;
    }
    bool operator==(const ChatBlock&) const = default;
};

// What a line says of its sender (and, for a private line, its receiver).
// The receive paths fill it; fields a line does not carry keep their
// defaults.
struct ChatSender {
    // The model's running number of the line since its last reset; the
    // line's links raise "chatEvents" followed by it.
    int num = 0;
    // The sender's role id (a system tip: the tip id).
    std::int64_t id = 0;
    std::string name;
    // The wire channel (a system tip: 5).
    int channelId = 0;
    // -1 on a player's line; a system tip's display channel.
    int systemChannel = -1;
    bool isSpeaker = false;
    // A system tip.
    bool isMyMsg = false;
    // A system tip whose text is plain (no item payload, address or link).
    bool isText = true;
    // The text as received.
    std::string chatText;
    int sex = 0;
    int flag = 0;
    int campId = 0;
    int job = 0;
    int level = 0;
    int icontId = 0;  // the head icon
    int vip = 0;
    std::int64_t time = 0;
    int honor = 0;
    // Private lines: the receiver and the title levels and looks.
    std::int64_t sendToId = 0;
    std::string sendToname;
    int titleLevel = 0;
    int receiverSex = 0;
    int receiverTitleLevel = 0;
    int receiverlevel = 0;
    int receiverIconId = 0;
    int senderBubbleId = 0;
    int receiverBubbleId = 0;
    int senderIconFrameId = 0;
    int receiverIconFrameId = 0;
    // 0; 6 a voice line; 7 a position line.
    int type = 0;
    // Voice lines.
    int voiceid = 0;
    int voiceTime = 0;
    std::string voiceText;
    bool autoPlay = false;
    bool isVoiceToText = false;
    std::string msgURL;
    // The file the voice plays from once known (an own recording or a download).
    std::string localPath;
    std::string recode;
    std::string down;
    // The web address of a tip with an address block (an old voice line's address).
    std::string url;
    // The link id of a tip with a link block.
    std::optional<int> link;
    // The item payload of the line's first item block, without "##" and "@@".
    std::string itemData;
    // Position lines: the shared place.
    std::optional<float> x;
    std::optional<float> y;
    std::string sceneid;
    std::string fubenid;
    int platformId = 0;
};

class ChatMsg {
public:
    ChatMsg(int channelId, std::shared_ptr<ChatSender> from, std::vector<ChatBlock> msgs)
        : channelId_(channelId), from_(std::move(from)), msgs_(std::move(msgs)) {}

    int getChannelId() const { return channelId_; }
    void setChannelId(int channelId) { channelId_ = channelId; }
    // Never null.
    const std::shared_ptr<ChatSender>& getFrom() const { return from_; }
    const std::vector<ChatBlock>& getMsgs() const { return msgs_; }

private:
    int channelId_;
    std::shared_ptr<ChatSender> from_;
    std::vector<ChatBlock> msgs_;
};

using ChatMsgPtr = std::shared_ptr<ChatMsg>;

// A message of the anchor room's text chat, as its JSON carries it (every
// member a string on the wire; the head and sex read as numbers).
// A chat line as received ((9, 1), (9, 9) and (9, 3)).
struct ChatLineIn {
    std::int64_t id = 0;
    int channelId = 0;
    int sex = 0, flag = 0, campId = 0, job = 0, level = 0, icontId = 0, vip = 0, honor = 0;
    std::int64_t time = 0;
    std::string name;
    std::string text;
    int senderBubbleId = 0, senderIconFrameId = 0;
    // Private lines: the receiver.
    std::int64_t receiverId = 0;
    int titleLevel = 0;
    std::string receiverName;
    int receiverSex = 0, receiverTitleLevel = 0, receiverLevel = 0, receiverIconId = 0;
    int receiverBubbleId = 0, receiverIconFrameId = 0;
};

struct AnchorRoomMsg {
    std::string nick_name;
    std::string user_id;
    std::string vip_level;
    std::string level;
    int sex = 0;
    std::string server_id;
    std::string room_id;
    int head_id = 0;
    std::string plat_id;
    std::string content;
};

// One host on air, from the schedule and then the host's details.
struct AnchorRecord {
    std::string channel_id;
    std::string anchor_id;
    std::string date;
    std::string begin_time;
    std::string end_time;
    std::string name;
    std::string img_head_link;
    std::string signature;
    // Stands for the absence of any host on air (the window's offline row).
    bool is_off_line = false;
};
