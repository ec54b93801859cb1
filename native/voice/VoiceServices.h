// The outside voice services behind their native bridges: MyIM (voice
// messages and a text chat room), MyTalk (real-time voice of the anchor room)
// and YVTool (the older voice-message bridge of some builds). Every event
// reaches its callback on the game thread, inside native::pollAll(), never
// inside the call that caused it.
//
// On the desktop MyIM is real (DesktopIM.cpp): recording through SDL2's audio
// capture, a WAV under the cache folder, upload and download over HttpClient,
// playback through the VoicePlayer the application installs. Speech-to-text
// is the vendor's and has no stand-in (the recognised text is empty), and the
// text chat room has no service: SendTextMessage answers 0 and nothing
// arrives. MyTalk fails its init (DesktopTalk), and YVTool is absent
// (getInstance() is null). Tests install scripted services of their own.
// Game thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace native {

// One event of a voice service: the list the services hand their callback,
// numbered from 1 as they number it (at(1) is the event's name).
struct VoiceEvent {
    std::vector<std::string> fields;

    VoiceEvent() = default;
    VoiceEvent(std::initializer_list<std::string> list) : fields(list) {}
    const std::string& name() const { return at(1); }
    // Field i (from 1); empty when absent.
    const std::string& at(std::size_t i) const;
    bool has(std::size_t i) const { return i >= 1 && i <= fields.size(); }
    // Field i as a decimal integer; nothing when absent or not a number.
    std::optional<std::int64_t> number(std::size_t i) const;
};
using VoiceCallback = std::function<void(const VoiceEvent&)>;

// MyIM's answer codes: 0 accepted; the rest say why not.
inline constexpr int kVoiceOk = 0;
inline constexpr int kVoiceNotReady = 1;
inline constexpr int kVoiceBusy = 2;
inline constexpr int kVoiceRefused = 3;

class MyIM {
public:
    virtual ~MyIM() = default;

    // The service the client uses: the installed one, else the desktop's.
    static MyIM& shared();
    // Replaces the shared service (tests); null puts the desktop's back.
    static void install(std::shared_ptr<MyIM> service);

    virtual int Init(const std::string& appKey, const std::string& appSecret, const std::string& zone,
                     VoiceCallback callback) = 0;
    virtual void SetAudioCacheDir(const std::string& dir) = 0;
    // "OnLogin" follows: t[2] 0 on success.
    virtual int Login(const std::string& user, const std::string& password, const std::string& token) = 0;
    virtual void UnInit() = 0;
    // Records (with recognition when asked); "OnStopAudioSpeechStatus" follows StopAudioSpeech.
    virtual int StartAudioSpeech(const std::string& requestId, bool recognise) = 0;
    // Drops the running recording: nothing is uploaded and no status follows.
    virtual int CancelAudioSpeech() = 0;
    // Ends and uploads the recording: t[2] 0, t[4] URL, t[5] whole seconds, t[6] text, t[7] local file.
    virtual int StopAudioSpeech() = 0;
    // "OnPlayCompletion" follows the end of the playback.
    virtual int StartPlayAudio(const std::string& file) = 0;
    virtual int StopPlayAudio() = 0;
    // "OnDownloadByUrl" follows: t[2] 0 on success, t[4] the saved file.
    virtual int DownloadAudioFile(const std::string& url, const std::string& file) = 0;
    virtual int JoinChatRoom(const std::string& room) = 0;
    virtual int LeaveChatRoom(const std::string& room) = 0;
    // Chat type 2: room chat. "OnSendMessageStatus" follows where a room service exists.
    virtual int SendTextMessage(const std::string& room, int chatType, const std::string& text) = 0;
};

// MyTalk's codes: 0 success, anything else a failure the caller logs.
inline constexpr int YOUME_SUCCESS = 0;
inline constexpr int YOUME_ERROR_NOT_INIT = -1;
inline constexpr int YOUME_USER_LISTENER = 3;

class MyTalk {
public:
    virtual ~MyTalk() = default;
    static MyTalk& shared();
    static void install(std::shared_ptr<MyTalk> service);

    // "onEvent" follows: t[2] 0 started, 1 failed.
    virtual int init(const std::string& appKey, const std::string& appSecret, int region, const std::string& ext,
                     VoiceCallback callback) = 0;
    virtual int unInit() = 0;
    virtual int joinChannelSingleMode(const std::string& userId, const std::string& channelId, int role) = 0;
    virtual int leaveChannelAll() = 0;
    virtual int pauseChannel() = 0;
    virtual int resumeChannel() = 0;
    virtual void setSpeakerMute(bool mute) = 0;
    virtual void setVolume(int volume) = 0;
    virtual int getVolume() = 0;
    // "onRequestRestAPI" follows: t[4] a JSON text naming the command, t[5] the reply.
    virtual int requestRestApi(const std::string& command, const std::string& body) = 0;
};

// The older bridge's events: a table whose "event" names the event.
using YVEvent = std::map<std::string, std::string>;
using YVCallback = std::function<void(const YVEvent&)>;

class YVTool {
public:
    virtual ~YVTool() = default;
    // The bridge, or null where the build has none (the desktop).
    static YVTool* getInstance();
    static void install(std::shared_ptr<YVTool> tool);

    // Where the events go (the chat model forwards them as "_Voice_Event_").
    virtual void setListener(YVCallback callback) = 0;
    virtual void initSDK(std::int64_t appId, const std::string& dir, bool test) = 0;
    virtual void cpLogin(const std::string& user, const std::string& password) = 0;
    virtual void setRecord(int seconds, bool withVolume) = 0;
    virtual void startRecord(const std::string& file) = 0;
    virtual void stopRecord() = 0;
    virtual void upLoadFile(const std::string& file) = 0;
    virtual void speechVoice(const std::string& file, const std::string& ext, bool upload) = 0;
    virtual void playRecord(const std::string& url, const std::string& file) = 0;
    virtual void stopPlay() = 0;
};

// How the desktop MyIM plays a recording: the application installs one over
// its audio output, so the native layer stays free of the engine.
class VoicePlayer {
public:
    virtual ~VoicePlayer() = default;
    // Starts the WAV file (an absolute path); false when it cannot play.
    virtual bool play(const std::string& file) = 0;
    // True while the last file started plays.
    virtual bool playing() const = 0;
    virtual void stop() = 0;
};
void installVoicePlayer(std::shared_ptr<VoicePlayer> player);
std::shared_ptr<VoicePlayer> voicePlayer();

// The voice settings of res/app_config.json. The credentials are checked for
// their form when read and never logged; a value of the wrong form reads as
// empty (logged by name only).
struct VoiceSettings {
    // "voice_service_url": the voice store (http or https), empty for none.
    std::string serviceUrl;
    // "voice_app_key": five letters and 40 upper-case hexadecimal digits.
    std::string appKey;
    // "voice_app_secret": 176 Base64 characters.
    std::string appSecret;
    // "voice_password": six digits.
    std::string password;
    // "voice_request_id": nine digits.
    std::string requestId;
    // "voice_yunva_app_id": a number, 0 for none.
    std::int64_t yunvaAppId = 0;

    static VoiceSettings read();
    static bool isAppKey(const std::string& text);
    static bool isAppSecret(const std::string& text);
    static bool isDigits(const std::string& text, std::size_t count);
};

// The parts of a voice address the client accepts: http or https, a host and
// a port (the scheme's default when none is written).
struct VoiceAddress {
    std::string scheme;
    std::string host;
    int port = 0;
    std::string path;
    static std::optional<VoiceAddress> parse(const std::string& url);
};
// True when the URL is http(s) on the host and port of the configured voice
// service (false when none is configured).
bool isVoiceServiceUrl(const std::string& url, const std::string& serviceUrl);

}  // namespace native
