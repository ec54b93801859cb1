// The chat model: the received chat lines and system tips per channel
// (ChatDefines.h) with their caps, the private chats and their unread marks,
// the marquee and speaker queues, sending and receiving system 9, the chat
// level gate, the HUD's chat strip (ChatStrip), the toast and floating tip,
// and voice lines. Its parts: the private chats, the options, the history,
// the team-and-sect query, the voice bridge (VoiceBridge: MyIM, or YVTool by
// chatYunYaModel) and the anchor room; the
// channels, the markup and the rendering are free functions (ChatChannels,
// ChatMarkup, ChatRender). No player or server text becomes markup
// (ChatRender.h; the tip decoder escapes a system tip's values).
// Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/UiTypes.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/chat/model/AnchorRoom.h"
#include "gamecore/systems/chat/model/ChatChannels.h"
#include "gamecore/systems/chat/model/ChatDefines.h"
#include "gamecore/systems/chat/model/ChatHistory.h"
#include "gamecore/systems/chat/model/ChatMarkup.h"
#include "gamecore/systems/chat/model/ChatMsg.h"
#include "gamecore/systems/chat/model/ChatOptions.h"
#include "gamecore/systems/chat/model/ChatRender.h"
#include "gamecore/systems/chat/model/PrivateChats.h"
#include "gamecore/systems/chat/model/TeamSectQuery.h"
#include "gamecore/systems/chat/model/VoiceBridge.h"
#include "native/voice/VoiceServices.h"

class Timer;
class ChatStrip;
class UserItem;

class ChatModel : public ModelSingleton<ChatModel> {
public:
    // Registers, in this order: (9, 1) chat line, (9, 2) system tip, (9, 3)
    // private line, (9, 9) short chat line, (9, 11) friend line, (9, 12)
    // friend check (ignored), (26, 116) team and sect ids.
    void registerProtocol();

    // True when the role id is the hero's.
    static bool isMySend(std::int64_t roleId);

    // ---- the lists ----
    // The list of an index (not a copy), or null.
    const std::vector<ChatMsgPtr>* getChannelMsgs(int index) const;
    // Files a message in its list (a speaker line in the world list, as
    // channel 4), keeps the list at 25 and tells an open chat window.
    void addChannelMsgs(int channelId, const ChatMsgPtr& chatMsg);
    // Queues a speaker line (systemChannel not 0; starts the strip's speaker
    // line) or a marquee line (systemChannel 0; opens "noticeWin").
    void addSpeakerMsgs(int channelId, const ChatMsgPtr& chatMsg);
    ChatMsgPtr getSpeakerMsgs();
    ChatMsgPtr getFullSpeakerMsgs();
    ChatMsgPtr getSpeakerMsgs_new() const;
    ChatMsgPtr getFullSpeakerMsgs_new() const;
    bool CheckSpeakerMsgs() const;
    // Empties the nine lists.
    void clear();
    // Drops the oldest message of each of lists 1 to 6 holding more than 25.
    void clearMore();

    // ---- private chat (PrivateChats.h) ----
    PrivateChats& privateChats() { return private_; }
    const PrivateChats& privateChats() const { return private_; }
    // The partner's unread mark: the partner is `second` when `first` is the hero, else `first`.
    void setSecretNotice(std::int64_t first, std::int64_t second, bool flag) {
        private_.setNotice(isMySend(first) ? second : first, flag);
    }
    bool checkNotice() const { return private_.anyNotice(); }
    // The partner of a sender record (sendToId when the hero sent it, else id).
    static std::int64_t partnerOf(const ChatSender& from);
    // Asks the HUD to show or hide its private-chat tip (the strip's icon 3).
    void showPrivateChatMsgTip(bool visible);

    // ---- options (ChatOptions.h) ----
    ChatOptions& options() { return options_; }
    const ChatOptions& options() const { return options_; }
    void setVoiceChannle(int channel) { session_.voiceChannel = channel; }
    int getVoceChannle() const { return session_.voiceChannel; }

    // ---- what the chat window keeps between openings ----
    // The tab shown last (its tab id; -1 the mail list).
    void setChannelIndex(int index) { session_.channelIndex = index; }
    // The tab shown last, 4 when none.
    int getChannelIndex() const { return session_.channelIndex.value_or(ChatChannelIndex::WORLD); }
    // The tab a new chat window starts on: the last one, or the world (4)
    // when none or when it was 0 or less (the mail list).
    int getWinChannelIndex() const {
        const int index = getChannelIndex();
        return index <= 0 ? ChatChannelIndex::WORLD : index;
    }
    // The text left in the input field when the window closed.
    void setLastChatContent(std::string text) { session_.lastChatContent = std::move(text); }
    const std::string& getLastChatContent() const { return session_.lastChatContent; }

    // ---- the level gate ----
    // True when the hero may chat on the channel; else toasts "%d级开启%s聊天".
    bool isReachChatLevel(int channel);

    // ---- rendering (ChatRender.h) that follows the options ----
    // The rows of the HUD's strip.
    std::string mainPanelRichText(const ChatMsg& chatMsg) const;
    std::string mainPanelVoiceText(const ChatMsg& chatMsg) const;

    // ---- sending (9, 1), (9, 2), (9, 3) ----
    void sendChatMsg(int channel, std::string_view text, int moneyFlag = 0);
    // GM commands travel as chat on channel 7 with the cost flag 0, as typed.
    static constexpr int kGMChannel = 7;
    void sendGMChatInfo(const std::string& text) { PacketDispatcher::send_protocol(9, 1, {kGMChannel, 0, text}); }
    // The role id as a number (a decimal text is read as one; anything else sends nothing).
    void sendPrivateChatMsg(const Value& roleId, std::string_view text, int checkFlag);
    void sendCustomChatMsg(int channel, const std::string& blockText, int moneyFlag);
    void sendGMNotice(const std::string& text, int position);
    // Posts the team-recruit line "申请入队n/3" with the dungeon name on the world channel.
    void inputTeam(int memberCount, std::uint32_t teamId, std::string_view dungeonName, int type);
    // Asks for PK mode `mode` (24, 3).
    static void exchangePkmodel(int mode) { PacketDispatcher::send_protocol(24, 3, {mode}); }

    // ---- receiving (ChatReceive.cpp) ----
    using LineIn = ChatLineIn;
    // The shared receive path of (9, 1), (9, 9) and (9, 3).
    void onRecvChatMsg(const LineIn& line);
    // The receive path of (9, 2).
    void onRecvSystemMsg(int level, std::int32_t tipId, const std::string& text);
    // The running message number.
    int num() const { return session_.num; }
    const std::vector<ChatMsgPtr>& voiceVector() const { return kept_.voiceVector; }
    void autoPlaychannelVoice(int channel);
    void autoPlayMainVoice();
    // A playback ended: the next voice that plays by itself.
    void onPlaybackEnded();
    void setAutoPlaying(bool on) { kept_.autoPlaying = on; }
    bool isAutoPlaying() const { return kept_.autoPlaying; }

    // ---- the team-and-sect query (TeamSectQuery.h) ----
    using Asker = TeamSectQuery::Asker;
    using Relation = TeamSectQuery::Relation;
    void requestOthersTeamId(std::int64_t playerId, Asker asker = Asker::OtherPlayer) { query_.request(playerId, asker); }
    void onOthersTeamId(const ProtocolArgs& args) { query_.onReply(args); }

    // ---- life ----
    // Resets the chat model to its state at creation.
    void _init();
    // Leaving the scene: _init, then the strip's effects, the voice channel and the last content go.
    void fini();

    // ---- the HUD's chat strip ----
    static constexpr const char* kMailTipName = "btnMailTipIcon";
    // The strip (ChatStrip): built by the HUD once; the model keeps it weakly.
    engine::NodePtr createChatView();
    std::shared_ptr<ChatStrip> strip() const { return strip_.lock(); }
    // "btnMailTipIcon" gives the mail icon, another name the strip's child of that name.
    engine::WidgetPtr getInstructionChild(std::string_view name) const;
    engine::WidgetPtr mail_Btn() const;
    // Adds a row for the record to the strip (dropped without "mainWin").
    void showMainPanel(const ChatMsgPtr& record);
    void showMainSpeakerMsg();
    void setNoticeVisible(int icon, bool visible);
    void showMailIcon();
    void hideMailIcon() { setNoticeVisible(1, false); }
    void showActivityIcon() { setNoticeVisible(2, true); }
    void hideActivityIcon() { setNoticeVisible(2, false); }
    void showChatIcon();
    void hideChatIcon() { setNoticeVisible(3, false); }
    void showYanHuaIcon(std::optional<int> count = std::nullopt);
    void hideYanHuaIcon() { setNoticeVisible(4, false); }
    void showRedBagIcon(std::optional<int> count = std::nullopt);
    void hideRedBagIcon() { setNoticeVisible(5, false); }

    // ---- toasts and floating tips ----
    // A centre notice of the text; every "fs=16" in it becomes "fs=20".
    void showText(const std::string& text);
    // A plain text floated in the topmost active window (size 22, yellow,
    // black outline), as long as a centre notice: it stays, then rises 50 px
    // and fades; over a dialog its rise stays under the dialog's title
    // ("Text_title"). Noted in the log
    // ("[INFO] ChatModel.showTigMsgs <text>"); nothing without an active window.
    void showTigMsgs(const std::string& text);

    // ---- the history and the scene state's calls ----
    // Outside the login state and with a hero, writes the hero's private
    // chats to "chat/chatcontent.txt" of the user's data folder (data only,
    // atomically) and the voice counter to "VoiceId".
    void saveChatData();
    // (The file and its serialiser: ChatHistory.h.)
    // ---- voice messages (VoiceBridge.h) ----
    VoiceBridge& voice() { return voice_; }
    const VoiceBridge& voice() const { return voice_; }
    bool newVersion() const { return voice_.newVersion(); }
    bool loginOK() const { return voice_.loginOK(); }
    void initYayaVoice() { voice_.start(); }
    void UnInitMyIM() { voice_.stop(); }
    // IM recording, called by the chat window (nothing without a login).
    void startRecord() { voice_.startRecord(); }
    void stopRecord() { voice_.stopRecord(); }
    void CancelRecord() { voice_.cancelRecord(); }
    const std::optional<int>& recordChannel() const { return voice_.recordChannel(); }
    void clickRecord(const ChatMsgPtr& record) { voice_.play(record); }
    void onVoiceEvent(const native::VoiceEvent& event) { voice_.onEvent(event); }
    const std::map<std::string, std::string>& map2LocalPath() const { return voice_.localPaths(); }
    // The send rule of both bridges: the private conversation (the partner
    // tab, 9) goes privately with check flag 1 to the chosen partner; the
    // rest through sendChatMsg, each behind the level gate.
    void sendVoiceBlock(int channel, const std::string& blockText);

    // While an anchor is heard: the background mutes the room; coming back
    // pauses the music and unmutes it.
    void EnterBackground();
    void EnterForeground();

    // ---- the anchor room (AnchorRoom.h) ----
    AnchorRoom& anchorRoom() { return anchor_; }
    const AnchorRoom& anchorRoom() const { return anchor_; }
    // fini, and what fini keeps (the options, the private marks, the input
    // history, the voice lines, the chosen partner, the anchor room) too.
    void reset();

private:
    friend ModelSingleton;
    ChatModel();

    void recvChatLine(const ProtocolArgs& args, bool shortForm);
    void recvPrivateLine(const ProtocolArgs& args);
    void flowRichText(const ChatMsg& record);
    void tellChatWindow(int channelId, const ChatMsgPtr& chatMsg);
    // What _init starts again: the lists, the numbering, the voice channel
    // and counter (and the private lines).
    struct Session {
        std::map<int, std::vector<ChatMsgPtr>> channelMsgs;
        int voiceChannel = ChatChannel::CHANNEL_WORLD;
        int num = 0;
        std::optional<int> voiceid;
        bool first = true;
        std::optional<int> channelIndex;
        std::string lastChatContent;
    };
    Session session_;
    // The private chats: _init forgets the lines, fini keeps the marks.
    PrivateChats private_;
    // The team-and-sect queries asked, which fini forgets.
    TeamSectQuery query_;
    // The options, which fini keeps.
    ChatOptions options_;
    // What fini keeps besides.
    struct Kept {
        std::vector<ChatMsgPtr> voiceVector;
        bool autoPlaying = false;
    };
    Kept kept_;
    // The voice bridge: fini forgets its login and recording.
    VoiceBridge voice_{*this};
    AnchorRoom anchor_;
    // The HUD's strip, which the HUD owns.
    std::weak_ptr<ChatStrip> strip_;
};
