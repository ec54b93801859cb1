// The older voice bridge, on YVTool where a build offers it: recording into
// numbered ".amr" files of the writable folder, the upload and recognition
// chain of the tool's events (custom event "_Voice_Event_"), the voice tag
// it posts and its playback states. It has no cancel: the chat window ends
// a cancelled recording as a release, which sends it.
// Game thread only.
#pragma once

#include <optional>
#include <string>

#include "common/helpers/CustomEventHelper.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/chat/model/ChatMsg.h"
#include "native/voice/VoiceServices.h"

class chatYunYaModel : public ModelSingleton<chatYunYaModel> {
public:
    // The two fixed login texts of the bridge.
    static constexpr const char* kLoginUser = "100001";
    static constexpr const char* kLoginPassword = "100001";
    static constexpr const char* kMasked = "*****";
    static constexpr const char* kNoText = "没有解析成功";
    static constexpr const char* kRefused = "您的语音里含有敏感词汇不能播放";

    // Takes the file number from "VoiceId", logs in and sets the recording.
    void initYayaVoice();
    void startRecord();
    void stopRecord();
    bool isRecording() const { return recording_; }
    void clickRecord(const ChatSender& record);
    // The voice tag: "</v" URL "//r" record "//d" download "//t" seconds "//m" text ">";
    // empty when the record name or the text is missing.
    static std::string formatVoice(const std::string& url, const std::string& recode, const std::string& down,
                                   int seconds, const std::string& text);
    // The bridge's event table, by its "event" name; other names are ignored.
    void onVoiceEvent(const native::YVEvent& event);
    // The recognised text of an "onFinishSpeechListern" key.
    static std::string recognisedText(const std::string& key);

    int playRecordState() const { return playRecordState_; }
    const std::string& url() const { return url_; }
    int voice() const { return voice_; }
    const std::string& recordFile() const { return recordName_; }
    const std::string& downFile() const { return downName_; }

    // Back to the state at program start; the chat model's reset starts
    // the older bridge again with its own (VoiceBridge::reset).
    void reset();

private:
    friend ModelSingleton;
    chatYunYaModel() = default;
    std::string fullPath(const std::string& name) const;

    native::YVTool* tool_ = nullptr;
    EventListenerHandle listener_;
    int playRecordState_ = 0;
    std::string url_;
    int voice_ = 0;
    bool isMyself_ = false;
    int channelIndex_ = 0;
    std::optional<int> fileNumber_;
    std::string recordName_;
    std::string downName_;
    bool recording_ = false;
};
