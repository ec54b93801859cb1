// The chat model: channels, messages, private chats and the voice service. For now it holds the least: its
// registration (handlers that only note that a message arrived), its reset and the operations the client core calls;
// the feature completes it.
// Game thread only.
// stand-in: 20
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/UiTypes.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/register/ArrivalHandlers.h"
#include "outside/StandInCalls.h"

class ChatModel : public ModelSingleton<ChatModel> {
public:
    // Registers the handlers of system 9, sub ids 1 to 3, 9, 11, 12; system 26, sub id 116.
    void registerProtocol() {
        registerArrivals("ChatModel", 9, {1, 2, 3, 9, 11, 12});
        PacketDispatcher::register_protocol_callback(26, 116, [this](const ProtocolArgs& args) { onOthersTeamId(args); });
    }

    // ---- the relation query ----
    // The properties the relation query asks for: the team (48) and the sect (47).
    static constexpr std::uint32_t kPropTeam = 48;
    static constexpr std::uint32_t kPropSect = 47;
    // Asks for the player's team and sect: (26, 116) with the id, the count 2
    // and the two property ids. The reply names no player, so the ids asked
    // for are kept in order and each reply is matched to the oldest.
    void requestOthersTeamId(std::int64_t playerId);
    // The raw reply (26, 116): online flag (uint8), count (uint32), then,
    // when online, per entry the value and the property id (uint32 each); an
    // offline player's values are -1. It goes to "chatWin" when that is open,
    // else to "friendwin" when that is open, else to the other-player panel.
    void onOthersTeamId(const ProtocolArgs& args);
    // The last reply that went to "friendwin": player id, team id, sect id.
    struct Relation {
        std::int64_t playerId = 0;
        std::int64_t teamId = 0;
        std::int64_t sectId = 0;
    };
    const std::optional<Relation>& lastFriendWinRelation() const { return state_.friendWinRelation; }
    // ---- end of the relation query ----

    // Resets the chat model to its state at creation. (The name of the original, "__init", is reserved in C++.)
    void _init() {}

    // The chat strip of the main HUD: a node holding the last chat lines (none
    // are kept yet) and the tip icons, of which the mail tip button
    // "btnMailTipIcon" (mail_Btn) is the one the guide points at. Each call
    // builds a new strip; the model keeps the latest one's mail button.
    static constexpr const char* kMailTipName = "btnMailTipIcon";
    engine::NodePtr createChatView();
    // The strip's widget the guide asks for by name: the mail tip button for
    // "btnMailTipIcon", nothing for any other name or before a strip exists.
    engine::WidgetPtr getInstructionChild(std::string_view name) const;
    engine::WidgetPtr mail_Btn() const { return state_.mailBtn.lock(); }

    // Outside the login state and with a hero, keeps the hero's private chats
    // in the local chat archive and the voice id in the preference "VoiceId";
    // in the login state nothing. No chat is held yet: the call is noted.
    void saveChatData() { StandInCalls::note("ChatModel::saveChatData"); }
    // Mutes the speaker while a live voice channel is on (none is yet: noted).
    void EnterBackground() { StandInCalls::note("ChatModel::EnterBackground"); }
    // While a live voice channel is on, pauses the music and unmutes the speaker (none is yet: noted).
    void EnterForeground() { StandInCalls::note("ChatModel::EnterForeground"); }

    // Starts the voice service when the scene is entered. This build has no
    // voice bridge, so nothing is prepared: the call is noted.
    void initYayaVoice() { StandInCalls::note("ChatModel::initYayaVoice"); }
    // Stops the IM voice service when logged in to it (never, in this build: noted).
    void UnInitMyIM() { StandInCalls::note("ChatModel::UnInitMyIM"); }

    // GM commands travel as chat on channel 7 with the cost flag 0.
    static constexpr int kGMChannel = 7;
    // Sends the GM command text: the chat message (9, 1) with channel 7, cost flag 0 and the text.
    void sendGMChatInfo(const std::string& text) { PacketDispatcher::send_protocol(9, 1, {kGMChannel, 0, text}); }
    // Asks for PK mode `mode` (24, 3); the new mode comes back with the hero's properties.
    static void exchangePkmodel(int mode) { PacketDispatcher::send_protocol(24, 3, {mode}); }

    // The floating tip: one line of text in the middle of the screen that
    // rises and fades out within 1.5 s (on the UI root, above the windows).
    // An empty text shows nothing. The texts shown are kept (tipsShown).
    void showTigMsgs(const std::string& text);
    const std::vector<std::string>& tipsShown() const { return state_.tips; }
    // A centre notice of the text; font marks "fs=16" in it are raised to "fs=20".
    void showText(const std::string& text);
    // As at creation: no strip, no tips kept, no voice channel, nothing asked.
    void reset() { state_ = State{}; }

    // Reset: re-initialises the chat model as at its creation (voice channel 4), clears the button effects and the IM
    // login mark, cancels its callback and resets the live-channel state and its request timer. Nothing of it is held
    // yet.
    void fini() {
        state_.pendingRelations.clear();
        state_.friendWinRelation.reset();
    }

    // The voice anchor channel being listened to, none while none plays.
    std::optional<int> GetCurAnchorIndex() const { return state_.anchorIndex; }
    void SetCurAnchorIndex(std::optional<int> index) { state_.anchorIndex = index; }
    // Mutes or unmutes the voice speaker (the voice service is not part of
    // this build: the wish is kept).
    void SetSpeakerMute(bool mute) { state_.speakerMuted = mute; }
    bool isSpeakerMuted() const { return state_.speakerMuted; }

    // ---- chat markup of guide texts ----
    // The chat colour codes ("#c" and six hex digits) as rich-text colour
    // marks; a "#c" without six hex digits stays text.
    static std::string AnalyzeInfo(std::string_view text);


private:
    friend ModelSingleton;
    ChatModel() = default;
    struct State {
        std::weak_ptr<engine::Widget> mailBtn;
        std::vector<std::string> tips;
        std::optional<int> anchorIndex;
        bool speakerMuted = false;
        std::deque<std::int64_t> pendingRelations;
        std::optional<Relation> friendWinRelation;
    };
    State state_;
};
