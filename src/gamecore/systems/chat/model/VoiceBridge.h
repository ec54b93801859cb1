// The chat model's voice bridge: which bridge is in use (MyIM, or the older
// YVTool through chatYunYaModel), the IM login, recording with its 11 s cap
// and the stop status that posts the voice, and playback with its download
// cache (a voice is fetched only from the configured voice store, into
// numbered files of the writable folder's "im/"). Owned by the chat model
// (ChatModel::voice()), whose voice calls use it; posting goes through the
// model's send rule (ChatModel::sendVoiceBlock). Game thread only.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "gamecore/systems/chat/model/ChatMsg.h"
#include "native/voice/VoiceServices.h"

class Callback;
class ChatModel;

class VoiceBridge {
public:
    // The record timer's length (seconds).
    static constexpr float kRecordSeconds = 11.0f;

    explicit VoiceBridge(ChatModel& chat) : chat_(chat) {}
    VoiceBridge(const VoiceBridge&) = delete;
    VoiceBridge& operator=(const VoiceBridge&) = delete;

    // The IM bridge (MyIM) when true; the older bridge when the build offers
    // YVTool. Chosen by start().
    bool newVersion() const { return run_.newVersion; }
    bool loginOK() const { return session_.loginOK; }
    // Starts voice at scene entry: the older bridge with YVTool, else MyIM's
    // init and login with the user default "userName".
    void start();
    // On leaving the scene state without YVTool: MyIM's UnInit after a
    // successful login.
    void stop();
    // IM recording (nothing without a login). The recording takes the
    // model's voice channel.
    void startRecord();
    void stopRecord();
    void cancelRecord();
    bool isRecording() const { return session_.recording; }
    // The channel value of the last recording started, stopped or
    // cancelled; empty once one was sent.
    const std::optional<int>& recordChannel() const { return session_.recordChannel; }
    // Plays a voice line with the active bridge.
    void play(const ChatMsgPtr& record);
    // The IM bridge's events (the callback installed by start()).
    void onEvent(const native::VoiceEvent& event);
    // URL -> own recording, for the run of the program.
    const std::map<std::string, std::string>& localPaths() const { return run_.localPaths; }

    // The tabs on which a recording is uploaded but not posted.
    static bool postsNothing(int channel, bool imBridge);
    // The voice folder: the writable folder's "im/".
    static std::string voiceFolder();
    // The voice store configured, for the address check of played voices.
    static std::string voiceServiceUrl();

    // The model starts again: the login and the recording (its timer
    // stopped) are forgotten.
    void restart();
    // And what the run keeps: the bridge, the own recordings, the download
    // number; the older bridge starts again too.
    void reset();

private:
    ChatModel& chat_;
    struct Session {
        bool loginOK = false;
        bool recording = false;
        // A recording was cancelled: a stop status before the next start is dropped.
        bool cancelled = false;
        std::optional<int> recordChannel;
        std::shared_ptr<Callback> recordTimer;
    };
    Session session_;
    struct Run {
        bool newVersion = true;
        std::map<std::string, std::string> localPaths;
        int wavIndex = -1;
    };
    Run run_;
};
