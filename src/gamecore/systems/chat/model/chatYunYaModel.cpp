/*
 * Drives YVTool through a chain of events. startRecord() and stopRecord() make a numbered file;
 * onStopRecordListern uploads it, onUpLoadFileListern keeps the URL and asks for recognition, and
 * onFinishSpeechListern builds the tag and posts it through ChatModel. url_, voice_ and
 * recordName_ carry the results from step to step. clickRecord() plays a line, with
 * playRecordState_ at 2 from its start and 3 once it ends. initYayaVoice() must run first: without
 * tool_, recording and playback do nothing.
 */
#include "gamecore/systems/chat/model/chatYunYaModel.h"

#include <cmath>
#include <filesystem>

#include "common/Log.h"
#include "common/helpers/CustomEvent.h"
#include "common/helpers/ResourceHelper.h"
#include "common/ui/UIManager.h"
#include "common/utils/DisableWord.h"
#include "common/utils/StringEx.h"
#include "engine/input/Event.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/view/ChatWin.h"
#include "native/storage/Preferences.h"

namespace {

std::string yvField(const native::YVEvent& e, const std::string& key) {
    const auto it = e.find(key);
    return it == e.end() ? std::string() : it->second;
}

}  // namespace

std::string chatYunYaModel::fullPath(const std::string& name) const {
    return (std::filesystem::path(resourceHelper::getWritablePath()) / name).string();
}

void chatYunYaModel::initYayaVoice() {
    const auto stored = stringEX::wholeNumber(native::Preferences::shared().getStringForKey("VoiceId", ""));
    // With "41" stored the first recording is number 42; with no number stored this stays empty
    // and startRecord() begins at 1.
    fileNumber_ = stored ? std::optional<int>(static_cast<int>(*stored)) : std::nullopt;
    tool_ = native::YVTool::getInstance();
    if (!tool_) return;
    // The tool's events travel as "_Voice_Event_", which this model listens to.
    tool_->setListener([](const native::YVEvent& e) { CustomEventHelper::dispatchEvent(CustomEvent::VoiceEvent, e); });
    // Registered before cpLogin, so the login event finds its listener.
    listener_ = CustomEventHelper::listenEvent(CustomEvent::VoiceEvent, [this](engine::EventCustom* event) {
        if (const auto* data = event ? event->getUserDataAs<native::YVEvent>() : nullptr) onVoiceEvent(*data);
    });
    tool_->initSDK(native::VoiceSettings::read().yunvaAppId, resourceHelper::getWritablePath(), false);
    tool_->cpLogin(kLoginUser, kLoginPassword);
    tool_->setRecord(10, true);
    playRecordState_ = 0;
}

void chatYunYaModel::startRecord() {
    if (!tool_) return;
    recording_ = true;
    fileNumber_ = fileNumber_.value_or(0) + 1;
    recordName_ = std::to_string(*fileNumber_) + "est.amr";
    downName_ = std::to_string(*fileNumber_) + "ttp.amr";
    tool_->startRecord(fullPath(recordName_));
}

void chatYunYaModel::stopRecord() {
    if (!tool_) return;
    recording_ = false;
    tool_->stopRecord();
}

std::string chatYunYaModel::formatVoice(const std::string& url, const std::string& recode, const std::string& down,
                                        int seconds, const std::string& text) {
    if (recode.empty() || text.empty()) return {};
    return "</v" + url + "//r" + recode + "//d" + down + "//t" + std::to_string(seconds) + "//m" + text + ">";
}

std::string chatYunYaModel::recognisedText(const std::string& key) {
    const std::size_t code = key.find("code");
    if (code != std::string::npos) {
        // For "msg:busy, code:5" msg is at 0 and code at 10, so the text runs from 4 to 8, "busy":
        // the two characters before "code" are left out. A "code" ahead of the message gives an
        // empty text, and then no tag is posted.
        const std::size_t msg = key.find("msg:");
        if (msg == std::string::npos || msg + 4 > code) return {};
        const std::size_t from = msg + 4;
        const std::size_t to = code >= 2 ? code - 2 : 0;
        return to > from ? key.substr(from, to - from) : std::string();
    }
    const std::size_t result = key.find("result:");
    const std::string text = result == std::string::npos ? std::string() : key.substr(result + 7);
    // "result:hello" gives "hello". An empty result gets the fixed text instead, because
    // formatVoice() refuses an empty one and the voice would not be posted.
    return text.empty() ? std::string(kNoText) : text;
}

void chatYunYaModel::onVoiceEvent(const native::YVEvent& e) {
    const std::string name = yvField(e, "event");
    auto& chat = ChatModel::instance();
    if (name == "onStopRecordListern") {
        chat.setAutoPlaying(false);
        const std::string key = yvField(e, "key");
        const std::size_t time = key.find("time:");
        const std::size_t path = key.find("path");
        long ms = 0;
        // path must lie past the five characters of "time:", as a smaller position would make the
        // unsigned length wrap. "time:4500path" gives 4500, floored to 4 seconds; without a
        // readable time the length is 0.
        if (time != std::string::npos && path != std::string::npos && path > time + 5) {
            ms = static_cast<long>(stringEX::wholeNumber(key.substr(time + 5, path - time - 5)).value_or(0));
        }
        voice_ = static_cast<int>(std::floor(static_cast<double>(ms) / 1000.0));
        if (tool_) tool_->upLoadFile(fullPath(recordName_));
    } else if (name == "onUpLoadFileListern") {
        url_ = yvField(e, "url");
        if (tool_) tool_->speechVoice(fullPath(recordName_), "", true);
    } else if (name == "onFinishSpeechListern") {
        if (auto win = UIManager::instance().find_window(ChatWin::kWindowName)) {
            if (auto panel = win->seekWidgetByName("Panel_voice")) panel->setVisible(false);
        }
        std::string text = recognisedText(yvField(e, "key"));
        // The voice can still be posted, but with the mask as its text, which clickRecord() looks
        // for and refuses to play.
        if (!text.empty() && CheckIsDisableWord(text)) text = kMasked;
        const int channel = ChatChannels::getChannelIdByChannelIndex(chat.getChannelIndex());
        if (channel != chat.getVoceChannle()) return;
        // The tag carries the URL without its first character. The empty case is kept apart
        // because substr(1) throws std::out_of_range on an empty string.
        const std::string tag =
            formatVoice(url_.empty() ? url_ : url_.substr(1), recordName_, downName_, voice_, text);
        if (tag.empty() || VoiceBridge::postsNothing(channel, false)) return;
        chat.sendVoiceBlock(channel, tag);
    } else if (name == "onLoginListern") {
        if (tool_) tool_->setRecord(10, true);
    } else if (name == "onRecordVoiceListern") {
        if (stringEX::wholeNumber(yvField(e, "key")).value_or(0) <= 0) playRecordState_ = 3;
    } else if (name == "onFinishPlayListern") {
        playRecordState_ = 3;
        chat.onPlaybackEnded();
    }
}

void chatYunYaModel::clickRecord(const ChatSender& record) {
    url_ = record.url;
    recordName_ = record.recode;
    downName_ = record.down;
    isMyself_ = ChatModel::isMySend(record.id);
    channelIndex_ = 0;
    if (!tool_) return;
    if (playRecordState_ != 0 && playRecordState_ != 2 && playRecordState_ != 3) return;
    // State 2 means a voice was started and no end was reported, so it is stopped before the next
    // begins.
    if (playRecordState_ == 2) tool_->stopPlay();
    if (record.url.empty()) return;
    if (record.voiceText.find(kMasked) != std::string::npos) {
        ChatModel::instance().showText(kRefused);
        return;
    }
    // The recording's file name goes along only for the hero's own voice; for another player's it
    // is empty.
    tool_->playRecord(record.url, isMyself_ ? record.recode : std::string());
    playRecordState_ = 2;
}

void chatYunYaModel::reset() {
    // With tool_ gone the bridge stays idle until initYayaVoice() runs again, which also reads the
    // file number anew.
    listener_ = EventListenerHandle();
    tool_ = nullptr;
    playRecordState_ = 0;
    url_.clear();
    voice_ = 0;
    isMyself_ = false;
    channelIndex_ = 0;
    fileNumber_.reset();
    recordName_.clear();
    downName_.clear();
    recording_ = false;
}
