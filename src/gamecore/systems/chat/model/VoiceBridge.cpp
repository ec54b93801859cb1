/*
 * Records, posts and plays chat voices through MyIM, or hands playback to chatYunYaModel when a
 * YVTool instance exists. start() makes that choice and logs in; the OnLogin event then sets
 * loginOK, without which the recording calls and IM playback return at once. A recording runs from
 * startRecord() to stopRecord() or cancelRecord(), and the later OnStopAudioSpeechStatus event
 * posts it. session_ holds what restart() drops, run_ what survives until reset().
 */
#include "gamecore/systems/chat/model/VoiceBridge.h"

#include <filesystem>
#include <string>

#include "common/Log.h"
#include "common/helpers/Callback.h"
#include "common/helpers/ResourceHelper.h"
#include "common/ui/UIManager.h"
#include "gamecore/sound/SoundManager.h"
#include "gamecore/systems/chat/model/ChatMarkup.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/model/chatYunYaModel.h"
#include "gamecore/systems/chat/view/ChatWin.h"
#include "native/storage/Preferences.h"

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

std::string VoiceBridge::voiceFolder() {
    // The slash is added by hand because play() appends the file name directly.
    return (std::filesystem::path(resourceHelper::getWritablePath()) / "im").string() + "/";
}

std::string VoiceBridge::voiceServiceUrl() {
    return native::VoiceSettings::read().serviceUrl;
}

bool VoiceBridge::postsNothing(int channel, bool imBridge) {
    switch (channel) {
        case ChatChannel::CHANNEL_SECRET:
        case ChatChannel::CHANNEL_BLACKNAME:
        case ChatChannelIndex::MAIL:
        case ChatChannel::CHANNEL_SYSTEM: return true;
        // Depends on the bridge: chatYunYaModel passes false and so does post on this channel.
        case ChatChannel::CHANNEL_ANCHOR: return imBridge;
        default: return false;
    }
}

void VoiceBridge::start() {
    if (native::YVTool::getInstance() != nullptr) {
        chatYunYaModel::instance().initYayaVoice();
        run_.newVersion = false;
        return;
    }
    run_.newVersion = true;
    chat_.anchorRoom().initAnchorIds();
    const auto settings = native::VoiceSettings::read();
    auto& im = native::MyIM::shared();
    // Init comes before Login so that onEvent is in place when the OnLogin answer arrives. The
    // callback holds this, so the bridge must outlive its use by MyIM.
    im.Init(settings.appKey, settings.appSecret, "", [this](const native::VoiceEvent& e) { onEvent(e); });
    im.SetAudioCacheDir(voiceFolder());
    im.Login(native::Preferences::shared().getStringForKey("userName", ""), settings.password, "");
}

void VoiceBridge::stop() {
    if (native::YVTool::getInstance() != nullptr) return;
    // Call before restart(): that clears loginOK, and UnInit would then be skipped.
    if (session_.loginOK) native::MyIM::shared().UnInit();
}

void VoiceBridge::onEvent(const native::VoiceEvent& e) {
    AnchorRoom& anchor = chat_.anchorRoom();
    const std::string& name = e.name();
    if (name == "OnLogin") {
        // A missing number compares unequal to 0, so it counts as a failed login.
        session_.loginOK = e.number(2) == 0;
        Log::print("ChatModel.OnLogin", session_.loginOK ? "ok" : "failed");
    } else if (name == "OnStopAudioSpeechStatus") {
        if (e.number(2) != 0) {
            Log::print("ChatModel.OnStopAudioSpeechStatus", "the recording failed");
            return;
        }
        if (session_.cancelled) {
            // A cancelled recording is never posted.
            Log::print("ChatModel.OnStopAudioSpeechStatus", "a cancelled recording is dropped");
            return;
        }
        const int channel = chat_.getVoceChannle();
        // recordChannel was set at the stop, so a change of the voice channel before this status
        // arrives drops the voice. Once reset below it is empty, which equals no channel, so a
        // repeated status posts nothing.
        if (session_.recordChannel != channel) return;
        if (!anchor.GetCurAnchorIndex()) voiceMusicIn();
        session_.recordChannel.reset();
        if (postsNothing(channel, true)) return;
        const std::string& url = e.at(4);
        // Remembered so that play() can use the hero's own file for this URL instead of
        // downloading it.
        if (!e.at(7).empty()) run_.localPaths[url] = e.at(7);
        const auto seconds = e.number(5);
        chat_.sendVoiceBlock(channel,
                             ChatMarkup::formatVoice(
                                 url, seconds ? std::optional<int>(static_cast<int>(*seconds)) : std::nullopt, e.at(6)));
    } else if (name == "OnDownloadByUrl") {
        // Finishes the download branch of play(), which ends with the request. The speaker is
        // muted here and freed by OnPlayCompletion.
        native::MyIM::shared().StartPlayAudio(e.at(4));
        anchor.SetSpeakerMute(true);
    } else if (name == "OnPlayCompletion") {
        chat_.onPlaybackEnded();
        anchor.SetSpeakerMute(false);
        if (!anchor.GetCurAnchorIndex()) voiceMusicIn();
    } else {
        anchor.onAnchorImEvent(e);
    }
}

void VoiceBridge::startRecord() {
    if (!session_.loginOK) return;
    session_.recording = true;
    session_.cancelled = false;
    native::MyIM::shared().StartAudioSpeech(native::VoiceSettings::read().requestId, true);
    session_.recordChannel = chat_.getVoceChannle();
    // A timer left from an earlier recording would otherwise stop this one early.
    if (session_.recordTimer) session_.recordTimer->cancel();
    session_.recordTimer = Callback::create();
    session_.recordTimer->start(kRecordSeconds, [this](float) {
        stopRecord();
        hideChatVoicePanel();
    });
    voiceMusicOut();
}

void VoiceBridge::stopRecord() {
    if (!session_.loginOK) return;
    if (session_.recordTimer) session_.recordTimer->cancel();
    if (session_.recording) {
        session_.recording = false;
        native::MyIM::shared().StopAudioSpeech();
        // Taken again at the stop: a recording started on channel 2 and stopped on channel 3 is
        // checked against 3 when its status arrives.
        session_.recordChannel = chat_.getVoceChannle();
    }
    if (!chat_.anchorRoom().GetCurAnchorIndex()) voiceMusicIn();
}

void VoiceBridge::cancelRecord() {
    if (!session_.loginOK) return;
    if (session_.recordTimer) session_.recordTimer->cancel();
    if (session_.recording) {
        session_.recording = false;
        // Set before the cancel call, so a stop status that still arrives is dropped. It stays set
        // until the next startRecord().
        session_.cancelled = true;
        // The recording is dropped where it is made, so nothing is uploaded.
        native::MyIM::shared().CancelAudioSpeech();
        session_.recordChannel = chat_.getVoceChannle();
    }
    // With a current anchor index the music is left as it is.
    if (!chat_.anchorRoom().GetCurAnchorIndex()) voiceMusicIn();
}

// The IM bridge tries three sources in turn: the record's own localPath, the recording kept for
// its URL, then a download. The first two start at once, the third on OnDownloadByUrl.
void VoiceBridge::play(const ChatMsgPtr& record) {
    if (!record) return;
    if (!run_.newVersion) {
        chatYunYaModel::instance().clickRecord(*record->getFrom());
        return;
    }
    if (!session_.loginOK) return;
    AnchorRoom& anchor = chat_.anchorRoom();
    ChatSender& from = *record->getFrom();
    SoundManager::instance().pauseMusic();
    from.autoPlay = false;
    auto& im = native::MyIM::shared();
    if (!from.localPath.empty()) {
        im.StartPlayAudio(from.localPath);
        anchor.SetSpeakerMute(true);
        return;
    }
    if (auto known = run_.localPaths.find(from.msgURL); known != run_.localPaths.end()) {
        from.localPath = known->second;
        im.StartPlayAudio(from.localPath);
        anchor.SetSpeakerMute(true);
        return;
    }
    // Only the configured voice store is asked; the file is a number of "im/".
    if (!native::isVoiceServiceUrl(from.msgURL, voiceServiceUrl())) {
        Log::logWarn("ChatModel.clickRecord: a voice from outside the voice store is not fetched");
        chat_.setAutoPlaying(false);
        return;
    }
    // Counts from -1, so the first download is 0.wav and the next 1.wav. restart() leaves the
    // count alone, so names are not reused until reset().
    ++run_.wavIndex;
    from.localPath = voiceFolder() + std::to_string(run_.wavIndex) + ".wav";
    im.DownloadAudioFile(from.msgURL, from.localPath);
}

void VoiceBridge::restart() {
    if (session_.recordTimer) session_.recordTimer->cancel();
    session_ = Session{};
}

void VoiceBridge::reset() {
    restart();
    run_ = Run{};
    if (chatYunYaModel::exists()) chatYunYaModel::instance().reset();
}
