// The chat model: every received chat line and system tip, kept per channel
// (ChatDefines.h) with their caps, the private-chat store with its unread
// marks, the marquee and speaker queues, the options, the chat block markup
// and its rich-text rendering, sending and receiving system 9, the chat
// level gate, the HUD's chat strip (ChatStrip) and the game's toast and
// floating tip.
//
// Player and server text never becomes markup: the renderers put every text
// value through Utils::escapeRichText, and the values of system tips
// are escaped by the tip decoder. Chat text is a value, never a format.
//
// Voice messages go through the native voice services (MyIM, or YVTool by
// the older bridge chatYunYaModel): ChatVoice.cpp. A voice is fetched and
// played only from the configured voice store, into numbered files of the
// writable folder's "im/".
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
#include "gamecore/systems/chat/model/ChatDefines.h"
#include "gamecore/systems/chat/model/ChatMsg.h"
#include "native/voice/VoiceServices.h"

class Callback;
class Timer;
class ChatStrip;
class UserItem;

class ChatModel : public ModelSingleton<ChatModel> {
public:
    // Registers, in this order: (9, 1) chat line, (9, 2) system tip, (9, 3)
    // private line, (9, 9) short chat line, (9, 11) friend line, (9, 12)
    // friend check (ignored), (26, 116) team and sect ids.
    void registerProtocol();

    // ---- channels (wire channel -> list index, names, colours) ----
    static int getChannelIndexByChannelId(int channelId);
    static int getChannelIdByChannelIndex(int index);
    static std::string getChannelName(int channelId);
    static std::string getMainSceneChannelName(int channelId);
    static int getChannelTextColor(int channelId);
    static int getMainChannelTextColor(int channelId);
    static constexpr int getChatTextFontSize() { return 18; }
    static constexpr int getMainChatTextFontSize() { return 16; }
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

    // ---- private chat ----
    const std::map<std::int64_t, std::vector<ChatMsgPtr>>& getSecretData() const { return session_.secretTable; }
    const std::vector<ChatMsgPtr>* getSecretDataById(std::int64_t partnerId) const;
    bool getsecretType(std::int64_t partnerId) const;
    void setsecretType(std::int64_t partnerId, bool flag) { kept_.secretType[partnerId] = flag; }
    void setSecretShowType(bool flag) { kept_.secretShowType = flag; }
    bool getSecretShowType() const { return kept_.secretShowType; }
    // The partner's unread mark: the partner is `second` when `first` is the hero, else `first`.
    void setSecretNotice(std::int64_t first, std::int64_t second, bool flag);
    bool checkNotice() const;
    // The partner of a sender record (sendToId when the hero sent it, else id).
    static std::int64_t partnerOf(const ChatSender& from);
    // Asks the HUD to show or hide its private-chat tip (the strip's icon 3).
    void showPrivateChatMsgTip(bool visible);

    // ---- options ----
    void setCheckBox_chanelState(std::vector<bool> list) { kept_.chanelState = std::move(list); }
    void setCheckBox_autoState(std::vector<bool> list) { kept_.autoState = std::move(list); }
    const std::vector<bool>& getCheckBox_chanelState() const { return kept_.chanelState; }
    const std::vector<bool>& getCheckBox_autoState() const { return kept_.autoState; }
    // Turns the auto-play mode on when any auto-play entry is on.
    bool isAutoState();
    bool getisVoiceToText() const { return kept_.voiceToText; }
    void setisVoiceToText(bool on) { kept_.voiceToText = on; }
    void setVoiceChannle(int channel) { session_.voiceChannel = channel; }
    int getVoceChannle() const { return session_.voiceChannel; }
    // Stores and loads the three options (preferences "CheckBox_chanelState",
    // "CheckBox_autoState", "isVoiceToText").
    void setData();
    void loadData();
    static std::vector<std::string> saveSetup(const std::vector<bool>& list);
    static std::vector<bool> loadSetup(const std::vector<std::string>& list);
    // A list of texts under one preference, each followed by "-".
    static void setValueVectorForKey(const std::vector<std::string>& list, const std::string& key);
    static std::vector<std::string> getValueVectorByKey(const std::string& key);
    // The input history: at most 10 texts, oldest first.
    void recodeInput(const std::string& text);
    const std::vector<std::string>& getrecodeText() const { return kept_.recordText; }
    // The partner record the chat window chose last.
    void setsendToObject(std::shared_ptr<ChatSender> partner) { kept_.sendToObject = std::move(partner); }
    const std::shared_ptr<ChatSender>& getsendToObject() const { return kept_.sendToObject; }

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

    // ---- markup (ChatMarkup.cpp) ----
    static std::string formatChatFace(int faceId);
    static std::string formatChatItem(int itemId);
    static std::string formatChatAnimation(std::string_view path);
    static std::string formatPos(std::string_view sceneName, int sceneId, int x, int y, int dungeonId);
    static std::string formatTeam(std::string_view caption, std::uint32_t teamId, int kind);
    static std::string formatVoice(std::string_view address, std::optional<int> seconds, std::string_view text);
    // The item payload "##fields@@" of an item record.
    static std::string encodeItemData(const UserItem& item);
    // The payload (without "##" and "@@") as an item record.
    static UserItem decodeItemData(std::string_view payload);
    static std::string formatChatText(std::string_view raw);
    static std::vector<ChatBlock> parseChatText(std::string_view text);
    static ChatBlock parseChatTextBlock(std::string_view inside);

    // ---- rendering (ChatRender.cpp): markup of RichTextHelper ----
    static int getItemColor(int level);
    static std::string chatMsgsToRichText(const ChatMsg& chatMsg, bool marquee = false);
    static std::string mainchatMsgsToRichText(const ChatMsg& chatMsg, bool marquee = false);
    static std::string chatTextItemToRichText(int channelId, const ChatBlock& block, bool marquee, const ChatMsg& chatMsg);
    static std::string mainchatTextItemToRichText(int channelId, const ChatBlock& block, bool marquee,
                                                  const ChatMsg& chatMsg);
    static std::string channelInfoTextToRichText(int channelId);
    static std::string senderInfoTextToRichText(int channelId, const ChatMsg& chatMsg, bool isSpeaker);
    static std::string senderSpeakerToRichText(int channelId, const ChatSender& from, int kind);
    // The event name of a message's links.
    static std::string eventName(int num) { return "chatEvents" + std::to_string(num); }
    // The rows of the HUD's strip.
    std::string mainPanelRichText(const ChatMsg& chatMsg) const;
    static std::string SystemRichText(const ChatMsg& chatMsg);
    // A system tip's own text in that size and colour: the marks of its
    // template act (the values the server filled in were escaped).
    static std::string systemTipText(std::string_view text, int size, int colour);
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
    struct LineIn {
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

    // ---- the relation query ----
    static constexpr std::uint32_t kPropTeam = 48;
    static constexpr std::uint32_t kPropSect = 47;
    // Who asked: the reply goes back to that view.
    enum class Asker { OtherPlayer, ChatWindow, FriendWindow };
    // Asks for the player's team and sect: (26, 116) with the id, the count 2
    // and the two property ids. The reply names no player: the ids asked for
    // are kept in order with their asker and each reply answers the oldest.
    void requestOthersTeamId(std::int64_t playerId, Asker asker = Asker::OtherPlayer);
    // The raw reply (26, 116): online flag (uint8), count (uint32), then,
    // when online, per entry the value and the property id (uint32 each).
    // Entry 1 is the team id, entry 2 the sect id; an offline player's and
    // missing entries are -1.
    void onOthersTeamId(const ProtocolArgs& args);
    struct Relation {
        std::int64_t playerId = 0;
        std::int64_t teamId = 0;
        std::int64_t sectId = 0;
    };

    // ---- life ----
    // Resets the chat model to its state at creation. (The original's "__init" is reserved in C++.)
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
    // black outline), rising 50 px over 0.5 s, and noted in the log
    // ("[INFO] ChatModel.showTigMsgs <text>"); nothing without an active window.
    void showTigMsgs(const std::string& text);

    // ---- the history and the scene state's calls ----
    // Outside the login state and with a hero, writes the hero's private
    // chats to "chat/chatcontent.txt" of the user's data folder (data only,
    // atomically) and the voice counter to "VoiceId".
    void saveChatData();
    // The file the history goes to.
    static std::string historyPath();
    // The serialiser of the history: nil, booleans, numbers, quoted strings
    // (quote, backslash and control characters escaped), lists and maps.
    struct PackValue;
    static std::string pack(const PackValue& value);
    // ---- voice messages (ChatVoice.cpp) ----
    // The IM bridge (MyIM) when true; the older bridge (chatYunYaModel on
    // YVTool) when the build offers YVTool. Chosen by initYayaVoice.
    bool newVersion() const { return run_.newVersion; }
    bool loginOK() const { return voice_.loginOK; }
    // Starts voice at scene entry: the older bridge with YVTool, else MyIM's
    // init and login with the user default "userName".
    void initYayaVoice();
    // On leaving the scene state without YVTool: MyIM's UnInit after a successful login.
    void UnInitMyIM();
    // IM recording, called by the chat window (nothing without a login).
    void startRecord();
    void stopRecord();
    void CancelRecord();
    bool isRecording() const { return voice_.recording; }
    // The channel value of the last recording started, stopped or
    // cancelled; empty once one was sent.
    const std::optional<int>& recordChannel() const { return voice_.recordChannel; }
    // Plays a voice line with the active bridge.
    void clickRecord(const ChatMsgPtr& record);
    // The IM bridge's events (the callback installed by initYayaVoice).
    void onVoiceEvent(const native::VoiceEvent& event);
    // The IM events of the anchor room's text chat.
    void onAnchorImEvent(const native::VoiceEvent& event);
    // The send rule of both bridges: the private conversation (the partner
    // tab, 9) goes privately with check flag 1 to the chosen partner; the
    // rest through sendChatMsg, each behind the level gate.
    void sendVoiceBlock(int channel, const std::string& blockText);
    // The tabs on which a recording is uploaded but not posted.
    static bool postsNothing(int channel, bool imBridge);
    // URL -> own recording, for the run of the program.
    const std::map<std::string, std::string>& map2LocalPath() const { return run_.localPaths; }
    // The record timer's length (seconds).
    static constexpr float kRecordSeconds = 11.0f;
    // The voice folder: the writable folder's "im/".
    static std::string voiceFolder();
    // The voice store configured, for the address check of played voices.
    static std::string voiceServiceUrl();

    // Going to the background while an anchor is heard mutes the room.
    void EnterBackground();
    // Coming back while an anchor is heard pauses the music and unmutes the room.
    void EnterForeground();

    // ---- the anchor room (ChatAnchor.cpp) ----
    // Sets anchorChannelID "1001" and imID (the parameters' anchor channel, "_", the server id).
    void initAnchorIds();
    const std::string& getAnchorChannelID() const { return room_.anchorChannelID; }
    const std::string& imID() const { return room_.imID; }
    // Starts the room (nothing with YVTool); the scene never calls it.
    void InitYouMeTalk();
    void UnInitYouMeTalk();
    static bool CheckYouMeTalkOper(int code, const std::string& operation);
    void OnInitYouMeTalkSucc();
    void SetIsInitYouMeTalkSucc(bool on) { room_.initSucc = on; }
    bool GetIsInitYouMeTalkSucc() const { return room_.initSucc; }
    void onYouMeTalkEvent(const native::VoiceEvent& event);
    void RequestYouMeTalkAnchorList();
    void RequestYouMeTalkAnchorInfo(const std::string& anchorId);
    void OnRecYouMeTalkAnchorList(const native::VoiceEvent& event);
    void OnRecYouMeTalkAnchorInfo(const native::VoiceEvent& event);
    static constexpr float kAnchorListSeconds = 90.0f;
    void SetAnchorListRequestTimerStart();
    void SetAnchorListRequestTimerStop();
    bool isAnchorListTimerRunning() const;
    const std::vector<AnchorRecord>& GetAnchorList() const { return room_.anchorList; }
    // The record and its position (from 1), or nothing.
    std::optional<std::pair<AnchorRecord, int>> GetAnchorInfoById(const std::string& anchorId) const;
    // Host ids that may name a file: [0-9A-Za-z_-]{1,64}.
    static bool isAnchorId(std::string_view id);
    void DownloadAnhorHeadImg(const std::string& url, const std::string& anchorId, int position);
    void SetDownloadedAnchorHead(const std::string& url) { room_.downloaded[url] = true; }
    bool GetIsAnchorHeadDownloaded(const std::string& url) const;
    void SetAnchorHeadPath(int position, const std::string& path) { room_.headPath[position] = path; }
    std::string GetAnchorHeadPath(int position) const;
    void SetAnchorIsListening(int position, bool on) { room_.listening[position] = on; }
    bool GetAnchorIsListening(int position) const;
    void JoinYouMeTalkChannel(const std::string& channelId, int role);
    void QuitYouMeTalkChannel();
    void PauseYouMeTalk();
    void ResumeYouMeTalk();
    void OnEnterYouMeTalkChannelSucc();
    void OnQuitYouMeTalkChannelSucc();
    struct JoinCache {
        int index = 0;  // the row, from 0
        std::string channel_id;
        std::string name;
        int authority = native::YOUME_USER_LISTENER;
    };
    void SetIsNeedJoinTalkChannel(bool on) { asked_.needJoin = on; }
    bool GetIsNeedJoinTalkChannel() const { return asked_.needJoin; }
    void SetJoinTalkChannelCache(std::optional<JoinCache> cache) { asked_.joinCache = std::move(cache); }
    const std::optional<JoinCache>& GetJoinJoinTalkChannelCache() const { return asked_.joinCache; }
    std::optional<int> GetCurAnchorIndex() const { return asked_.anchorIndex; }
    void SetCurAnchorIndex(std::optional<int> index) { asked_.anchorIndex = index; }
    void SetYouMeTalkVolume(int volume);
    int GetYouMeTalkVolume() const;
    // Moves the volume by 2 per step to the target over `seconds` (1 by default), then runs `done`.
    void SetYouMeTalkVolumeGradually(int target, std::function<void()> done = {}, float seconds = 1.0f);
    bool isFadingYouMeTalkVolume() const;
    void JoinAnchorChatRoom();
    void QuitAnchoChatRoom();
    void SendAnchorRoomTextMessage(int chatType, const std::string& text);
    static std::string FixAnchorRoomMsg(std::string_view text);
    // The room message as JSON (ten string members in their order, the text as "content").
    static std::string formatAnchorMsg(const AnchorRoomMsg& msg);
    static std::optional<AnchorRoomMsg> parseAnchorMsg(const std::string& json);
    // Own messages waiting for their send status, oldest first.
    void SetCacheMyAnchorMsg(const AnchorRoomMsg& msg) { asked_.myAnchorMsgs.push_back(msg); }
    const std::deque<AnchorRoomMsg>& GetCacheMyAnchorMsg() const { return asked_.myAnchorMsgs; }
    void SetIsCanSendAnchorMsg(bool on) { asked_.canSendAnchorMsg = on; }
    bool GetIsCanSendAnchorMsg() const { return asked_.canSendAnchorMsg; }
    static constexpr float kAnchorMsgGap = 5.0f;
    void SetAnchorMsgTimerStart();
    static constexpr std::size_t kAnchorRoomCache = 26;
    void SetAnchorRoomMsg(const AnchorRoomMsg& msg);
    const std::vector<AnchorRoomMsg>& GetAnchorRoomMsg() const { return room_.roomMsgs; }
    void OnJoinAnchorChatRoom(const native::VoiceEvent& event);
    void OnSendMessageStatus(const native::VoiceEvent& event);
    void OnRecvAnchorRoomMsg(const native::VoiceEvent& event);
    std::vector<std::string> GetAnchorNoticeData() const;
    bool GetIsNeedAnchorNotice() const;
    // The HUD's anchor strip after a change of the list or of listening.
    void refreshHudAnchor(bool connecting);
    // Mutes or unmutes the anchor room (the room's service only once it has started).
    void SetSpeakerMute(bool mute);
    bool isSpeakerMuted() const { return kept_.speakerMuted; }

    // The chat colour codes ("#c" and six hex digits) of guide texts as rich-text colour marks.
    static std::string AnalyzeInfo(std::string_view text);

    // fini, and what fini keeps (the options, the unread marks, the input
    // history, the voice lines, the chosen partner, the
    // speaker switch) back to their start too: the model as at program start.
    void reset();

private:
    friend ModelSingleton;
    ChatModel();

    void recvChatLine(const ProtocolArgs& args, bool shortForm);
    void recvPrivateLine(const ProtocolArgs& args);
    void flowRichText(const ChatMsg& record);
    void tellChatWindow(int channelId, const ChatMsgPtr& chatMsg);

    static constexpr int kChannelOptions = 7;
    static constexpr int kAutoOptions = 6;

    // What _init starts again: the lists, the private chats, the numbering,
    // the voice channel and counter.
    struct Session {
        std::map<int, std::vector<ChatMsgPtr>> channelMsgs;
        std::map<std::int64_t, std::vector<ChatMsgPtr>> secretTable;
        int voiceChannel = ChatChannel::CHANNEL_WORLD;
        int num = 0;
        std::optional<int> voiceid;
        bool first = true;
        std::optional<int> channelIndex;
        std::string lastChatContent;
    };
    Session session_;
    // What fini forgets besides: the relation queries asked and the anchor channel.
    struct PendingRelation {
        std::int64_t playerId = 0;
        Asker asker = Asker::OtherPlayer;
    };
    struct Asked {
        std::deque<PendingRelation> pendingRelations;
        std::optional<int> anchorIndex;
        bool needJoin = false;
        std::optional<JoinCache> joinCache;
        std::deque<AnchorRoomMsg> myAnchorMsgs;
        bool canSendAnchorMsg = true;
        std::shared_ptr<Callback> anchorMsgGap;
        std::shared_ptr<Timer> anchorListTimer;
    };
    Asked asked_;
    // What fini keeps.
    struct Kept {
        std::map<std::int64_t, bool> secretType;
        std::map<std::int64_t, bool> secretImage;
        bool secretShowType = false;
        std::vector<bool> chanelState = std::vector<bool>(kChannelOptions, true);
        std::vector<bool> autoState = std::vector<bool>(kAutoOptions, false);
        bool autoMode = true;
        bool voiceToText = false;
        std::vector<ChatMsgPtr> voiceVector;
        bool autoPlaying = false;
        std::vector<std::string> recordText;
        std::shared_ptr<ChatSender> sendToObject;
        bool speakerMuted = false;
    };
    Kept kept_;
    // The voice state fini resets: the login, the recording, its timer.
    struct Voice {
        bool loginOK = false;
        bool recording = false;
        // A recording was cancelled: a stop status before the next start is dropped.
        bool cancelled = false;
        std::optional<int> recordChannel;
        std::shared_ptr<Callback> recordTimer;
    };
    Voice voice_;
    // What lives for the run: the bridge, the own recordings, the download number.
    struct Run {
        bool newVersion = true;
        std::map<std::string, std::string> localPaths;
        int wavIndex = -1;
    };
    Run run_;
    // The room state that fini keeps: the ids, the start, the list, the heads, the messages.
    struct Room {
        std::string anchorChannelID = "0";
        std::string imID = "0";
        bool initSucc = false;
        std::vector<AnchorRecord> anchorList;
        std::map<std::string, bool> downloaded;
        std::map<int, std::string> headPath;
        std::map<int, bool> listening;
        std::vector<AnchorRoomMsg> roomMsgs;
        int volume = 0;
        std::shared_ptr<Timer> fade;
    };
    Room room_;
    // The HUD's strip, which the HUD owns.
    std::weak_ptr<ChatStrip> strip_;
};

// A value of the history serialiser.
struct ChatModel::PackValue {
    enum class Kind { Nil, Bool, Number, String, List, Map };
    Kind kind = Kind::Nil;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<PackValue> list;
    std::vector<std::pair<PackValue, PackValue>> map;

    static PackValue of(bool b) {
        PackValue v;
        v.kind = Kind::Bool;
        v.boolean = b;
        return v;
    }
    static PackValue of(double n) {
        PackValue v;
        v.kind = Kind::Number;
        v.number = n;
        return v;
    }
    static PackValue of(std::string s) {
        PackValue v;
        v.kind = Kind::String;
        v.text = std::move(s);
        return v;
    }
};
