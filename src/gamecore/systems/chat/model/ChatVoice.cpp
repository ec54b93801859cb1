// The chat model's voice calls: the bridge's operations (VoiceBridge), the
// send rule both bridges share, and the anchor room across the background.
#include "common/Log.h"
#include "gamecore/sound/SoundManager.h"
#include "gamecore/systems/chat/model/ChatModel.h"

void ChatModel::sendVoiceBlock(int channel, const std::string& blockText) {
    if (channel == ChatChannel::CHANNEL_SECRET_ONE) {
        if (!isReachChatLevel(channel)) return;
        const auto& partner = private_.partner();
        if (!partner) return;
        sendPrivateChatMsg(Value(partnerOf(*partner)), blockText, 1);
        return;
    }
    if (isReachChatLevel(channel)) sendChatMsg(channel, blockText, 0);
}

void ChatModel::EnterBackground() {
    Log::print("ChatModel.EnterBackground");
    if (anchor_.GetCurAnchorIndex()) anchor_.SetSpeakerMute(true);
}

void ChatModel::EnterForeground() {
    Log::print("ChatModel.EnterForeground");
    if (anchor_.GetCurAnchorIndex()) {
        SoundManager::instance().pauseMusic();
        anchor_.SetSpeakerMute(false);
    }
}
