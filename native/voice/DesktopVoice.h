// The desktop's voice services. DesktopIM records 16 kHz mono through SDL2's
// audio capture (at most 60 s: it stops capturing by itself), writes the
// recording as "r<n>.wav" into the cache folder, uploads it to the voice
// store ("voice_service_url", POST "<url>/voice", the WAV as the body; the
// reply's JSON "url" is the voice's address), downloads voices into the file
// asked for and plays them through the installed VoicePlayer. Login succeeds
// exactly when a voice store is configured. The recognised text is empty
// (speech-to-text is the vendor's), and the text chat room has no service.
// DesktopTalk has no real-time voice service: its init fails.
// Game thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "native/http/HttpClient.h"
#include "native/voice/VoiceServices.h"

namespace native {

class DesktopIM : public MyIM {
public:
    static constexpr int kSampleRate = 16000;
    static constexpr int kMaxSeconds = 60;
    // The largest voice the store takes, and so the largest fetched.
    static constexpr std::size_t kMaxVoiceBytes = 1u << 20;

    DesktopIM();
    ~DesktopIM() override;

    int Init(const std::string& appKey, const std::string& appSecret, const std::string& zone,
             VoiceCallback callback) override;
    void SetAudioCacheDir(const std::string& dir) override;
    int Login(const std::string& user, const std::string& password, const std::string& token) override;
    void UnInit() override;
    int StartAudioSpeech(const std::string& requestId, bool recognise) override;
    int StopAudioSpeech() override;
    int CancelAudioSpeech() override;
    int StartPlayAudio(const std::string& file) override;
    int StopPlayAudio() override;
    int DownloadAudioFile(const std::string& url, const std::string& file) override;
    int JoinChatRoom(const std::string& room) override;
    int LeaveChatRoom(const std::string& room) override;
    int SendTextMessage(const std::string& room, int chatType, const std::string& text) override;

    // Samples captured so far by the running recording.
    std::size_t capturedSamples() const { return samples_.size(); }
    bool capturing() const { return device_ != 0; }

private:
    void poll();
    void post(VoiceEvent event);
    void drainCapture();
    void closeCapture();
    void reportStop(int code, const std::string& url, int seconds, const std::string& file);

    VoiceCallback callback_;
    std::string cacheDir_;
    std::string serviceUrl_;
    bool loggedIn_ = false;
    std::uint32_t device_ = 0;
    bool audioInit_ = false;
    bool recording_ = false;
    std::string requestId_;
    std::vector<std::int16_t> samples_;
    int recordNumber_ = 0;
    bool playing_ = false;
    std::string playingFile_;
    std::deque<VoiceEvent> events_;
    std::vector<HttpRequestHandle> requests_;
    int pollerId_ = 0;
};

class DesktopTalk : public MyTalk {
public:
    DesktopTalk();
    ~DesktopTalk() override;
    int init(const std::string& appKey, const std::string& appSecret, int region, const std::string& ext,
             VoiceCallback callback) override;
    int unInit() override { return YOUME_ERROR_NOT_INIT; }
    int joinChannelSingleMode(const std::string&, const std::string&, int) override { return YOUME_ERROR_NOT_INIT; }
    int leaveChannelAll() override { return YOUME_ERROR_NOT_INIT; }
    int pauseChannel() override { return YOUME_ERROR_NOT_INIT; }
    int resumeChannel() override { return YOUME_ERROR_NOT_INIT; }
    void setSpeakerMute(bool) override {}
    void setVolume(int) override {}
    int getVolume() override { return 0; }
    int requestRestApi(const std::string&, const std::string&) override { return YOUME_ERROR_NOT_INIT; }

private:
    VoiceCallback callback_;
    std::deque<VoiceEvent> events_;
    int pollerId_ = 0;
};

}  // namespace native
