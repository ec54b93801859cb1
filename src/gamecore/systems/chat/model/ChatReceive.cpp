// The receiving side of the chat model: chat lines (9, 1) and (9, 9),
// private lines (9, 3) and system tips (9, 2) become chat records and go to
// the lists, the private-chat store, the queues, the HUD strip, toasts or
// the big notice.
#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>
#include <string_view>

#include "common/Log.h"
#include "common/helpers/EngineHelper.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "common/utils/StringEx.h"
#include "common/utils/Utils.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/protocol/TipMsg.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/model/chatYunYaModel.h"
#include "gamecore/systems/chat/view/ChatWin.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "native/net/NetPacket.h"

namespace {

// Dropped while the player's own avatar is auto-fighting.
constexpr std::int32_t kTipAutoFight = 200013;
// The background, foreground and weak-signal tips, which an Android client
// does not show.
constexpr std::int32_t kTipsNotOnAndroid[] = {200011, 200012, 200019};
// Still goes into the system list; only the toast is left out.
constexpr std::int32_t kTipNotToasted = 200030;

// Text that does not read as a whole number gives nothing rather than 0, so an unreadable
// coordinate stays distinct from a real 0.
std::optional<float> coordinate(std::string_view text) {
    const auto n = stringEX::wholeNumber(text);
    return n ? std::optional<float>(static_cast<float>(*n)) : std::nullopt;
}

// The text between `open` and the next `close` after it, or nothing.
std::optional<std::string_view> between(std::string_view text, std::string_view open, std::string_view close,
                                        std::size_t from = 0) {
    // The closing mark is looked for only after the end of the opening one: "a##b@@c" with "##"
    // and "@@" gives "b". The result is a view into the caller's text, so it must be copied before
    // that text goes away.
    const std::size_t a = text.find(open, from);
    if (a == std::string_view::npos) return std::nullopt;
    const std::size_t b = text.find(close, a + open.size());
    if (b == std::string_view::npos) return std::nullopt;
    return text.substr(a + open.size(), b - a - open.size());
}

// The older bridge's voice data: the address up to "//r" ("http" put back
// in front when the sender's markup took it off), the record name up to
// "//d", then either the download name alone or the download name up to
// "//t", the seconds up to "//m" and the recognised text. False when a mark
// is missing.
bool readOldVoice(const std::string& data, ChatSender& into) {
    const std::size_t r = data.find("//r");
    // A missing "//r" is passed on as npos instead of being used in r + 3, which would wrap round
    // to a small offset and search from there.
    const std::size_t d = r == std::string::npos ? r : data.find("//d", r + 3);
    if (r == std::string::npos || d == std::string::npos) return false;
    const std::string address = data.substr(0, r);
    into.url = address.rfind("http", 0) == 0 ? address : "http" + address;
    into.recode = data.substr(r + 3, d - r - 3);
    // For "A//rR1//dD1//t5//mhi" the marks stand at 1, 6, 11 and 15, which gives the record name
    // "R1", the download name "D1", 5 seconds and the text "hi". Without "//t" the rest after
    // "//d" is the download name, and the seconds and text keep their defaults.
    const std::size_t t = data.find("//t", d + 3);
    if (t == std::string::npos) {
        into.down = data.substr(d + 3);
        return true;
    }
    const std::size_t m = data.find("//m", t + 3);
    // The address and record name are already written when this fails. The caller then leaves the
    // line's type at 0, so it is handled as text.
    if (m == std::string::npos) return false;
    into.down = data.substr(d + 3, t - d - 3);
    into.voiceTime = static_cast<int>(stringEX::wholeNumber(data.substr(t + 3, m - t - 3)).value_or(0));
    into.voiceText = data.substr(m + 3);
    return true;
}

}  // namespace

// Fields are read strictly in wire order, and those with no use here are still read, because
// skipping one would shift every field after it. Both forms share the head up to the icon. The
// short form carries no bubble, frame, honor or time: the first three stay 0 and the time is the
// server clock at arrival.
void ChatModel::recvChatLine(const ProtocolArgs& args, bool shortForm) {
    native::NetPacket& in = args.pack();
    LineIn line;
    in.readInt();  // the level the line is visible from
    line.id = in.readInt();
    in.readInt();  // the sender's server
    line.channelId = in.readByte();
    line.sex = in.readByte();
    line.flag = in.readByte();
    line.campId = in.readByte();
    line.job = in.readByte();
    line.level = in.readShort();
    line.icontId = in.readByte();
    if (shortForm) {
        line.vip = in.readInt();
        in.readInt();  // relationship
        line.name = in.readString();
        line.text = in.readString();
        line.time = static_cast<std::int64_t>(GameModel::instance().getServerTimeStamp());
    } else {
        line.senderBubbleId = in.readByte();
        line.vip = in.readInt();
        in.readInt();  // relationship
        line.senderIconFrameId = in.readByte();
        line.name = in.readString();
        line.time = in.readUInt();
        line.honor = in.readWord();
        line.text = in.readString();
    }
    onRecvChatMsg(line);
}

void ChatModel::recvPrivateLine(const ProtocolArgs& args) {
    native::NetPacket& in = args.pack();
    struct Party {
        std::int64_t id = 0;
        int sex = 0, job = 0, icon = 0, bubble = 0, level = 0, title = 0, camp = 0, frame = 0;
        std::string name;
    };
    // Reads one party's block from the packet and moves the read position past it. Receiver and
    // sender have the same layout, so the order of the two calls below alone decides which is
    // which: the receiver comes first on the wire, then the sender, then the text.
    const auto party = [&in] {
        Party p;
        p.id = in.readInt();
        p.sex = in.readByte();
        p.job = in.readByte();
        p.icon = in.readByte();
        p.bubble = in.readByte();
        p.level = in.readShort();
        p.title = in.readShort();
        p.camp = in.readChar();
        p.frame = in.readByte();
        p.name = in.readString();
        return p;
    };
    const Party to = party();
    const Party from = party();
    // The packet has no vip, flag, honor or time for a private line, so these keep their 0
    // defaults.
    LineIn line;
    line.text = in.readString();
    line.id = from.id;
    line.channelId = ChatChannel::CHANNEL_SECRET;
    line.sex = from.sex;
    line.job = from.job;
    line.icontId = from.icon;
    line.level = from.level;
    line.campId = from.camp;
    line.name = from.name;
    line.senderBubbleId = from.bubble;
    line.senderIconFrameId = from.frame;
    line.titleLevel = from.title;
    line.receiverId = to.id;
    line.receiverName = to.name;
    line.receiverSex = to.sex;
    line.receiverTitleLevel = to.title;
    line.receiverLevel = to.level;
    line.receiverIconId = to.icon;
    line.receiverBubbleId = to.bubble;
    line.receiverIconFrameId = to.frame;
    // The partner's mark comes first, before the blacklist test; a blacklisted
    // sender's line then leaves no other trace.
    if (!FriendModel::instance().isMyBlackFriend(from.id)) setSecretNotice(to.id, from.id, true);
    onRecvChatMsg(line);
}

// Builds one sender record, wraps it in chat records, recognises voice and position lines by their
// type digit, and then hands the result to the private store, the lists, the speaker queue and the
// strip. The sender record is filled further after the chat records are made; they hold the same
// pointer, so the later fields show in both.
void ChatModel::onRecvChatMsg(const LineIn& line) {
    if (FriendModel::instance().isMyBlackFriend(line.id)) return;
    if (session_.first) session_.first = false;  // the history is never read back
    clearMore();
    auto from = std::make_shared<ChatSender>();
    // Taken after the blacklist test, so a blacklisted sender's line uses up no number. System
    // tips draw from the same counter.
    from->num = ++session_.num;
    from->id = line.id;
    from->name = line.name;
    from->channelId = line.channelId;
    from->systemChannel = -1;
    from->sex = line.sex;
    from->flag = line.flag;
    from->campId = line.campId;
    from->job = line.job;
    from->level = line.level;
    from->icontId = line.icontId;
    from->vip = line.vip;
    from->time = line.time;
    from->honor = line.honor;
    from->chatText = line.text;
    from->isSpeaker = line.channelId == ChatChannel::CHANNEL_SPEAKER;
    from->isVoiceToText = options_.getisVoiceToText();
    from->senderBubbleId = line.senderBubbleId;
    from->senderIconFrameId = line.senderIconFrameId;
    if (const auto hero = EntityManager::instance().get_player_avatar()) from->platformId = 0;
    if (line.text.find("propId=") != std::string::npos) {
        const std::size_t at = line.text.find("propId=");
        // The search starts at "propId=", so a "##" earlier in the line is not mistaken for the
        // start of the item payload. Without a closing "@@" the payload stays empty.
        if (const auto payload = between(line.text, "##", "@@", at)) from->itemData = std::string(*payload);
    }
    std::vector<ChatBlock> blocks = ChatMarkup::parseChatText(line.text);
    // Two chat records over one sender record: the first goes to the lists, the private store, the
    // voice list and the strip, the second only to the speaker queue. A later setChannelId on one
    // therefore leaves the other's channel alone, while a change to the sender shows in both.
    auto record = std::make_shared<ChatMsg>(line.channelId, from, blocks);
    auto second = std::make_shared<ChatMsg>(line.channelId, from, std::move(blocks));

    // The type digit of the first block.
    const char digit = line.text.size() > 6 ? line.text[6] : '\0';
    if (digit == '6') {
        // The first block's text. The IM bridge's form: the address without
        // "http", "|", seconds, "|", the recognised text. The older bridge's:
        // "//r" record name, "//d" download name, then "//t" seconds and "//m"
        // text. Each bridge drops the other's lines.
        const ChatBlock* first = record->getMsgs().empty() ? nullptr : &record->getMsgs().front();
        const std::string data = first && first->attr("text") ? Utils::decodeChatTextAttri(*first->attr("text")) : "";
        const bool oldForm = data.find("//r") != std::string::npos && data.find("//d") != std::string::npos;
        const std::size_t bar1 = data.find('|');
        const std::size_t bar2 = bar1 == std::string::npos ? bar1 : data.find('|', bar1 + 1);
        bool voice = false;
        // A line in the other bridge's form is dropped here, before it reaches any list, although
        // it has already taken a running number.
        if (newVersion() && oldForm) {
            Log::print("新版语音不再接受旧版数据");
            return;
        }
        if (!newVersion() && !oldForm) {
            Log::print("旧版语音不再接受新版数据");
            return;
        }
        if (oldForm) {
            voice = readOldVoice(data, *from);
            if (!voice) Log::print("ChatModel.onRecvChatMsg", "an older voice line that cannot be split is shown as text");
        } else if (bar2 == std::string::npos) {
            Log::print("ChatModel.onRecvChatMsg", "a voice line that cannot be split is shown as text");
        } else {
            // For "X|5|hi" the bars stand at 1 and 3, which gives the address "httpX", 5 seconds
            // and the text "hi". Only the first two bars divide the line, so a further "|" stays
            // in the recognised text. Seconds that cannot be read become 0.
            from->msgURL = "http" + data.substr(0, bar1);
            from->voiceTime = static_cast<int>(stringEX::wholeNumber(data.substr(bar1 + 1, bar2 - bar1 - 1)).value_or(0));
            from->voiceText = data.substr(bar2 + 1);
            const int channel = line.channelId;
            // The channel number is also the index into the option list. The range test is needed
            // because the channel comes from the packet and the list's length from stored
            // preferences or a setter.
            if (channel >= 0 && channel < static_cast<int>(options_.getCheckBox_autoState().size()) && options_.getCheckBox_autoState()[channel]) {
                from->autoPlay = true;
            }
            voice = true;
        }
        if (voice) {
            from->type = ChatMsgType::VOICE;
            // The first voice line after a reset gets 1, since an unset counter counts as 0.
            session_.voiceid = session_.voiceid.value_or(0) + 1;
            from->voiceid = *session_.voiceid;
            // Must come before the auto-play calls below: they look for something to play in this
            // list, so the new line could not be picked otherwise.
            kept_.voiceVector.push_back(record);
            auto win = std::dynamic_pointer_cast<ChatWin>(UIManager::instance().find_window(ChatWin::kWindowName));
            // With the chat window open only the channel it shows may play by itself; with it
            // closed, any channel whose auto-play option is on.
            if (win) {
                autoPlaychannelVoice(win->getChannelIndex());
            } else {
                autoPlayMainVoice();
            }
        }
    } else if (digit == '7') {
        const ChatBlock* first = record->getMsgs().empty() ? nullptr : &record->getMsgs().front();
        const std::string value = first && first->attr("text") ? *first->attr("text") : std::string();
        const auto scene = between(value, "//s", "//x");
        const auto x = between(value, "//x", "//y");
        const auto y = between(value, "//y", "//f");
        const std::size_t f = value.find("//f");
        // All four marks must be present: "//s12//x100//y200//f3" gives scene "12", place 100 and
        // 200, and "3" as fubenid. If one is missing, the type stays 0 and the line goes on as
        // text.
        if (scene && x && y && f != std::string::npos) {
            from->type = ChatMsgType::POSI;
            from->sceneid = std::string(*scene);
            from->x = coordinate(*x);
            from->y = coordinate(*y);
            from->fubenid = value.substr(f + 3);
        }
    }

    if (line.channelId == ChatChannel::CHANNEL_SECRET) {
        from->sendToId = line.receiverId;
        from->titleLevel = line.titleLevel;
        from->receiverSex = line.receiverSex;
        from->receiverTitleLevel = line.receiverTitleLevel;
        from->receiverlevel = line.receiverLevel;
        from->receiverIconId = line.receiverIconId;
        from->receiverBubbleId = line.receiverBubbleId;
        from->receiverIconFrameId = line.receiverIconFrameId;
        // The partner is the other side in both directions, so a conversation is kept under one
        // id: a line from 9 to the player and the player's answer to 9 are both stored under 9.
        // Only a line from the other side raises the icon and the unread mark.
        std::int64_t partner = line.id;
        if (isMySend(line.id)) {
            from->sendToname = line.receiverName;
            partner = line.receiverId;
        } else {
            showChatIcon();
            private_.setUnread(partner, true);
        }
        private_.add(partner, record, MSGNUMBER);
        addChannelMsgs(line.channelId, record);
        // Private lines end here, so they reach neither the speaker queue nor the HUD strip.
        return;
    }
    addChannelMsgs(line.channelId, record);
    if (line.channelId == ChatChannel::CHANNEL_SPEAKER) addSpeakerMsgs(1, second);
    const int channel = line.channelId;
    if (channel >= 0 && channel < static_cast<int>(options_.getCheckBox_chanelState().size()) && options_.getCheckBox_chanelState()[channel]) {
        showMainPanel(record);
    }
}

// Filters out tips not meant for display, takes the item, address and link blocks out of a markup
// tip, and routes the result by the channel its table row names. Tips dropped by the first tests
// or lacking a usable row take no running number.
void ChatModel::onRecvSystemMsg(int level, std::int32_t tipId, const std::string& text) {
    const auto hero = EntityManager::instance().get_player_avatar();
    if (tipId == kTipAutoFight && hero && hero->isAutoFight()) return;
    if (engineHelper::getTargetPlatform() == TargetPlatform::Android &&
        std::find(std::begin(kTipsNotOnAndroid), std::end(kTipsNotOnAndroid), tipId) != std::end(kTipsNotOnAndroid)) {
        return;
    }
    // The plain shortage text is contained in the bound-currency one, so finding the first is not
    // enough: the second must be absent too. A match opens the recharge question in place of the
    // tip, which is neither listed nor toasted.
    if ((tipId == 109400049 || tipId == 112800001 || tipId == 100200050) &&
        text.find("元宝不足") != std::string::npos && text.find("绑定元宝不足") == std::string::npos) {
        Popup::create(
            "您的元宝不足，是否前往充值？", [] { UIManager::instance().showWindow(winnames::rechargeWin); }, 2,
            {"去充值", "取消"}, std::string("提示"), 320.0f);
        return;
    }
    const TipMsgRow* row = TipMsg::find(tipId);
    if (!row || !row->channel) {
        Log::print("ChatModel.onRecvSystemMsg", "配置表没有该提示");
        return;
    }
    clearMore();
    const int display = *row->channel;
    auto from = std::make_shared<ChatSender>();
    from->num = ++session_.num;
    from->level = level;
    from->systemChannel = display;
    from->channelId = ChatChannel::CHANNEL_SYSTEM;
    from->id = tipId;
    from->chatText = text;
    from->isSpeaker = false;
    from->isText = true;
    from->isMyMsg = true;
    // A display channel of 6 means the big notice alone: the tip gets no chat record and no place
    // in a list.
    if (display == 6) {
        CenterNotice::addBigTextNotice(text);
        return;
    }
    if (row->kind == 3) FriendModel::instance().playFlowerEffect();
    if (text.starts_with("<type")) {
        const std::size_t data = text.find("<data=");
        if (data != std::string::npos) {
            const std::size_t end = text.find("@@>", data);
            // The 8 is "<data=" plus "##". The test also keeps the length below from going under
            // zero, which would wrap as an unsigned number. For "<type=3><data=##abc@@>x", data is
            // 8 and end is 19, so the payload is "abc" and the chat text becomes "<type=3>x".
            if (end == std::string::npos || data + 8 > end) {
                Log::print("ChatModel.onRecvSystemMsg", "服务器下发格式错误");
                return;
            }
            from->itemData = text.substr(data + 8, end - data - 8);
            from->chatText = text.substr(0, data) + text.substr(end + 3);
            from->isText = false;
        }
        const std::size_t url = text.find("<url=");
        if (url != std::string::npos) {
            // Takes everything after "<url=" except the text's last character, the closing
            // bracket, so the address block is expected to end the tip. The link block below is
            // cut the same way.
            from->url = text.substr(url + 5, text.size() - url - 6);
            from->isText = false;
        }
        const std::size_t link = text.find("<link=");
        if (link != std::string::npos) {
            const auto id = stringEX::wholeNumber(std::string_view(text).substr(link + 6, text.size() - link - 7));
            // An unreadable link id leaves the link unset, yet the tip still counts as markup.
            if (id) from->link = static_cast<int>(*id);
            from->isText = false;
        }
        // Any other markup tip is drawn from its blocks too.
        from->isText = false;
    }
    // Parsed from the full text, not from the shortened chatText, so the item block is still
    // handed to the parser.
    std::vector<ChatBlock> blocks = ChatMarkup::parseChatText(text);
    // The two records differ only in their channel: one carries the table's display channel, the
    // other the system channel. They share the sender record.
    auto listRecord = std::make_shared<ChatMsg>(display, from, blocks);
    auto shown = std::make_shared<ChatMsg>(ChatChannel::CHANNEL_SYSTEM, from, std::move(blocks));
    // Entry 5 decides for every system tip whether it may reach the strip, whichever display
    // channel it has.
    const bool toStrip = options_.getCheckBox_chanelState().size() > 5 && options_.getCheckBox_chanelState()[5];
    switch (display) {
        case 0:
            addSpeakerMsgs(0, shown);
            addChannelMsgs(ChatChannel::CHANNEL_SYSTEM, shown);
            if (toStrip) showMainPanel(shown);
            break;
        case ChatChannel::CHANNEL_SYSTEM:
            addChannelMsgs(ChatChannel::CHANNEL_SYSTEM, listRecord);
            // Tips on the system channel are toasted and do not go to the strip, unlike those of
            // the other cases. Markup has to be rendered first, hence the separate path when
            // isText is false.
            if (tipId != kTipNotToasted) {
                if (from->isText) {
                    showText(text);
                } else {
                    flowRichText(*shown);
                }
            }
            break;
        case ChatChannel::CHANNEL_SPEAKER:
            addSpeakerMsgs(1, shown);
            addChannelMsgs(display, listRecord);
            if (toStrip) showMainPanel(shown);
            break;
        default:
            addChannelMsgs(display, listRecord);
            if (toStrip) showMainPanel(shown);
            break;
    }
}

void ChatModel::flowRichText(const ChatMsg& record) {
    showText(ChatRender::mainchatMsgsToRichText(record));
}

// ---- automatic voice playback ----

void ChatModel::autoPlaychannelVoice(int channel) {
    // One automatic voice at a time: the flag is set when a voice starts and cleared in
    // onPlaybackEnded, which then looks for the next one.
    if (kept_.autoPlaying) {
        Log::print("ChatModel.autoPlaychannelVoice", "还在自动播放中");
        return;
    }
    if (channel < 0 || channel >= static_cast<int>(options_.getCheckBox_autoState().size()) || !options_.getCheckBox_autoState()[channel]) return;
    for (const auto& record : kept_.voiceVector) {
        ChatSender& from = *record->getFrom();
        if (record->getChannelId() == channel && from.autoPlay) {
            // Cleared before playing, so the scan after this voice ends moves on to a later line
            // instead of picking the same one again. The list is in order of arrival, so the
            // oldest waiting voice goes first.
            from.autoPlay = false;
            kept_.autoPlaying = true;
            clickRecord(record);
            return;
        }
    }
}

void ChatModel::autoPlayMainVoice() {
    if (kept_.autoPlaying) {
        Log::print("ChatModel.autoPlayMainVoice", "还在自动播放中");
        return;
    }
    for (const auto& record : kept_.voiceVector) {
        ChatSender& from = *record->getFrom();
        const int channel = record->getChannelId();
        // Tested for each line at the moment of choosing, not when it arrived. A voice whose
        // channel has since been switched off is passed over but keeps its mark, and can be picked
        // again once the channel is back on.
        const bool on = channel >= 0 && channel < static_cast<int>(options_.getCheckBox_autoState().size()) && options_.getCheckBox_autoState()[channel];
        if (on && from.autoPlay) {
            from.autoPlay = false;
            kept_.autoPlaying = true;
            clickRecord(record);
            return;
        }
    }
}

void ChatModel::onPlaybackEnded() {
    // Has to be cleared before the calls below, since both return at once while it is set. Each
    // ended voice thus starts the next until no marked line is left.
    kept_.autoPlaying = false;
    // While either recorder is running, the chain stops here and no further voice is started.
    if (voice_.isRecording() || chatYunYaModel::instance().isRecording()) return;
    auto win = std::dynamic_pointer_cast<ChatWin>(UIManager::instance().find_window(ChatWin::kWindowName));
    if (win) {
        autoPlaychannelVoice(win->getChannelIndex());
    } else {
        autoPlayMainVoice();
    }
}
