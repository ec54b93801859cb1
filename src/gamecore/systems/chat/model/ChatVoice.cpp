// The voice messages of the chat model: the IM bridge on MyIM (recording,
// the 11 s cap, the stop status that posts the voice, playback with its
// download cache) and the send rule both bridges share. The older bridge is
// chatYunYaModel.
#include <filesystem>
#include <string>

#include "common/Log.h"
#include "common/helpers/Callback.h"
#include "common/helpers/ResourceHelper.h"
#include "common/ui/UIManager.h"
#include "gamecore/sound/SoundManager.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/model/chatYunYaModel.h"
#include "gamecore/systems/chat/view/ChatWin.h"
#include "native/storage/Preferences.h"
#include "native/voice/VoiceServices.h"

namespace {

// Fades the game music out and pauses it at the end.
void voiceMusicOut() {
    SoundManager::instance().setMusicVolumeGradually(0.0f, [] { SoundManager::instance().pauseMusic(); });
}

// Resumes the game music and fades it back to full.
void voiceMusicIn() {
    auto& sound = SoundManager::instance();
    sound.resumeMusic();
    sound.setMusicVolumeGradually(1.0f);
}

void hideChatVoicePanel() {
    if (auto win = UIManager::instance().find_window(ChatWin::kWindowName)) {
        if (auto panel = win->seekWidgetByName("Panel_voice")) panel->setVisible(false);
    }
}

}  // namespace

std::string ChatModel::voiceFolder() {
    return (std::filesystem::path(resourceHelper::getWritablePath()) / "im").string() + "/";
}

std::string ChatModel::voiceServiceUrl() {
    return native::VoiceSettings::read().serviceUrl;
}

bool ChatModel::postsNothing(int channel, bool imBridge) {
    switch (channel) {
        case ChatChannel::CHANNEL_SECRET:
        case ChatChannel::CHANNEL_BLACKNAME:
        case ChatChannelIndex::MAIL:
        case ChatChannel::CHANNEL_SYSTEM: return true;
        case ChatChannel::CHANNEL_ANCHOR: return imBridge;
        default: return false;
    }
}

void ChatModel::initYayaVoice() {
    if (native::YVTool::getInstance() != nullptr) {
        chatYunYaModel::instance().initYayaVoice();
        run_.newVersion = false;
        return;
    }
    run_.newVersion = true;
    anchor_.initAnchorIds();
    const auto settings = native::VoiceSettings::read();
    auto& im = native::MyIM::shared();
    im.Init(settings.appKey, settings.appSecret, "", [this](const native::VoiceEvent& e) { onVoiceEvent(e); });
    im.SetAudioCacheDir(voiceFolder());
    im.Login(native::Preferences::shared().getStringForKey("userName", ""), settings.password, "");
}

void ChatModel::UnInitMyIM() {
    if (native::YVTool::getInstance() != nullptr) return;
    if (voice_.loginOK) native::MyIM::shared().UnInit();
}

void ChatModel::onVoiceEvent(const native::VoiceEvent& e) {
    const std::string& name = e.name();
    if (name == "OnLogin") {
        voice_.loginOK = e.number(2) == 0;
        Log::print("ChatModel.OnLogin", voice_.loginOK ? "ok" : "failed");
    } else if (name == "OnStopAudioSpeechStatus") {
        if (e.number(2) != 0) {
            Log::print("ChatModel.OnStopAudioSpeechStatus", "the recording failed");
            return;
        }
        if (voice_.cancelled) {
            // A cancelled recording is never posted.
            Log::print("ChatModel.OnStopAudioSpeechStatus", "a cancelled recording is dropped");
            return;
        }
        if (voice_.recordChannel != session_.voiceChannel) return;
        if (!anchor_.GetCurAnchorIndex()) voiceMusicIn();
        voice_.recordChannel.reset();
        const int channel = session_.voiceChannel;
        if (postsNothing(channel, true)) return;
        const std::string& url = e.at(4);
        if (!e.at(7).empty()) run_.localPaths[url] = e.at(7);
        const auto seconds = e.number(5);
        sendVoiceBlock(channel,
                       ChatMarkup::formatVoice(
                           url, seconds ? std::optional<int>(static_cast<int>(*seconds)) : std::nullopt, e.at(6)));
    } else if (name == "OnDownloadByUrl") {
        native::MyIM::shared().StartPlayAudio(e.at(4));
        anchor_.SetSpeakerMute(true);
    } else if (name == "OnPlayCompletion") {
        onPlaybackEnded();
        anchor_.SetSpeakerMute(false);
        if (!anchor_.GetCurAnchorIndex()) voiceMusicIn();
    } else {
        anchor_.onAnchorImEvent(e);
    }
}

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

void ChatModel::startRecord() {
    if (!voice_.loginOK) return;
    voice_.recording = true;
    voice_.cancelled = false;
    native::MyIM::shared().StartAudioSpeech(native::VoiceSettings::read().requestId, true);
    voice_.recordChannel = session_.voiceChannel;
    if (voice_.recordTimer) voice_.recordTimer->cancel();
    voice_.recordTimer = Callback::create();
    voice_.recordTimer->start(kRecordSeconds, [this](float) {
        stopRecord();
        hideChatVoicePanel();
    });
    voiceMusicOut();
}

void ChatModel::stopRecord() {
    if (!voice_.loginOK) return;
    if (voice_.recordTimer) voice_.recordTimer->cancel();
    if (voice_.recording) {
        voice_.recording = false;
        native::MyIM::shared().StopAudioSpeech();
        voice_.recordChannel = session_.voiceChannel;
    }
    if (!anchor_.GetCurAnchorIndex()) voiceMusicIn();
}

void ChatModel::CancelRecord() {
    if (!voice_.loginOK) return;
    if (voice_.recordTimer) voice_.recordTimer->cancel();
    if (voice_.recording) {
        voice_.recording = false;
        voice_.cancelled = true;
        // The recording is dropped where it is made, so nothing is uploaded.
        native::MyIM::shared().CancelAudioSpeech();
        voice_.recordChannel = session_.voiceChannel;
    }
    if (!anchor_.GetCurAnchorIndex()) voiceMusicIn();
}

void ChatModel::clickRecord(const ChatMsgPtr& record) {
    if (!record) return;
    if (!run_.newVersion) {
        chatYunYaModel::instance().clickRecord(*record->getFrom());
        return;
    }
    if (!voice_.loginOK) return;
    ChatSender& from = *record->getFrom();
    SoundManager::instance().pauseMusic();
    from.autoPlay = false;
    auto& im = native::MyIM::shared();
    if (!from.localPath.empty()) {
        im.StartPlayAudio(from.localPath);
        anchor_.SetSpeakerMute(true);
        return;
    }
    if (auto known = run_.localPaths.find(from.msgURL); known != run_.localPaths.end()) {
        from.localPath = known->second;
        im.StartPlayAudio(from.localPath);
        anchor_.SetSpeakerMute(true);
        return;
    }
    // Only the configured voice store is asked; the file is a number of "im/".
    if (!native::isVoiceServiceUrl(from.msgURL, voiceServiceUrl())) {
        Log::logWarn("ChatModel.clickRecord: a voice from outside the voice store is not fetched");
        kept_.autoPlaying = false;
        return;
    }
    ++run_.wavIndex;
    from.localPath = voiceFolder() + std::to_string(run_.wavIndex) + ".wav";
    im.DownloadAudioFile(from.msgURL, from.localPath);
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
