// The chat model's anchor room: the real-time voice of scheduled hosts
// through MyTalk, with the on-air list, the host details and head images,
// switching hosts, the room volume and its fade, the room's text chat
// through MyIM, and the room's speaker switch. Nothing in the client starts
// the room (InitYouMeTalk): until it is started every room call does nothing.
// The chat model (ChatModel) holds it; its views reach it through
// ChatModel::anchorRoom().
// Game thread only.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gamecore/systems/chat/model/ChatMsg.h"
#include "native/voice/VoiceServices.h"

class Callback;
class Timer;

class AnchorRoom {
public:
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
    void SetIsNeedJoinTalkChannel(bool on) { pending_.needJoin = on; }
    bool GetIsNeedJoinTalkChannel() const { return pending_.needJoin; }
    void SetJoinTalkChannelCache(std::optional<JoinCache> cache) { pending_.joinCache = std::move(cache); }
    const std::optional<JoinCache>& GetJoinJoinTalkChannelCache() const { return pending_.joinCache; }
    std::optional<int> GetCurAnchorIndex() const { return pending_.anchorIndex; }
    void SetCurAnchorIndex(std::optional<int> index) { pending_.anchorIndex = index; }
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
    void SetCacheMyAnchorMsg(const AnchorRoomMsg& msg) { pending_.myAnchorMsgs.push_back(msg); }
    const std::deque<AnchorRoomMsg>& GetCacheMyAnchorMsg() const { return pending_.myAnchorMsgs; }
    void SetIsCanSendAnchorMsg(bool on) { pending_.canSendAnchorMsg = on; }
    bool GetIsCanSendAnchorMsg() const { return pending_.canSendAnchorMsg; }
    static constexpr float kAnchorMsgGap = 5.0f;
    void SetAnchorMsgTimerStart();
    static constexpr std::size_t kAnchorRoomCache = 26;
    void SetAnchorRoomMsg(const AnchorRoomMsg& msg);
    const std::vector<AnchorRoomMsg>& GetAnchorRoomMsg() const { return room_.roomMsgs; }
    // The IM events of the room's text chat.
    void onAnchorImEvent(const native::VoiceEvent& event);
    void OnJoinAnchorChatRoom(const native::VoiceEvent& event);
    void OnSendMessageStatus(const native::VoiceEvent& event);
    void OnRecvAnchorRoomMsg(const native::VoiceEvent& event);
    std::vector<std::string> GetAnchorNoticeData() const;
    bool GetIsNeedAnchorNotice() const;
    // The HUD's anchor strip after a change of the list or of listening.
    void refreshHudAnchor(bool connecting);
    // Mutes or unmutes the anchor room (the room's service only once it has started).
    void SetSpeakerMute(bool mute);
    bool isSpeakerMuted() const { return room_.speakerMuted; }

    // Leaving the scene: the list timer and the send gap stop; the host
    // heard, the pending join and the own messages waiting are forgotten.
    void fini();
    // fini, and the room itself (ids, start, list, heads, messages, volume,
    // speaker switch) as at program start.
    void reset();

private:
    // What fini forgets.
    struct Pending {
        std::optional<int> anchorIndex;
        bool needJoin = false;
        std::optional<JoinCache> joinCache;
        std::deque<AnchorRoomMsg> myAnchorMsgs;
        bool canSendAnchorMsg = true;
        std::shared_ptr<Callback> anchorMsgGap;
        std::shared_ptr<Timer> anchorListTimer;
    };
    Pending pending_;
    // What fini keeps: the ids, the start, the list, the heads, the messages, the volume, the speaker switch.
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
        bool speakerMuted = false;
    };
    Room room_;
};
