/*
 * Records, uploads, downloads and plays voice messages, and reports results as events. Events are
 * queued by post() and reach the callback only from poll(), which also collects captured sound and
 * notices when playback ends. Init() reads the store's address that Login() depends on, and
 * recording, playing and downloading are refused until Login() has found one. SetAudioCacheDir()
 * names the folder that recordings go to and that played and downloaded files must lie in.
 */
#include "native/voice/DesktopVoice.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "native/platform/Pollers.h"
#include "native/system/SystemHelpers.h"
#include "native/voice/WavFile.h"

namespace native {
namespace {

namespace fs = std::filesystem;

void voiceLog(const std::string& text, int colour = kLogPlain) {
    SystemHelpers::log("[voice] " + text, colour);
}

// True when the file is a plain name directly inside the folder.
bool insideVoiceFolder(const std::string& file, const std::string& folder) {
    if (folder.empty() || file.empty()) return false;
    // Compares normalised paths without touching the disk, so the file need not exist yet. With
    // the folder "/c/voice", "/c/voice/a/../r0.wav" passes, while "/c/voice/../r0.wav" has the
    // parent "/c" and is refused.
    const fs::path f = fs::path(file).lexically_normal();
    const fs::path d = fs::path(folder).lexically_normal();
    const std::string name = f.filename().string();
    if (name.empty() || name == "." || name == "..") return false;
    const fs::path parent = f.parent_path();
    // A folder given with a trailing slash keeps it through normalising, while parent_path() has
    // none. The root "/" is left whole.
    auto strip = [](fs::path p) {
        std::string s = p.string();
        while (s.size() > 1 && s.back() == '/') s.pop_back();
        return s;
    };
    return strip(parent) == strip(d);
}

// Hands the queued events to the callback; events queued meanwhile wait for the next poll.
void deliverVoiceEvents(std::deque<VoiceEvent>& queue, const VoiceCallback& callback) {
    std::deque<VoiceEvent> now;
    // Emptying the queue first lets a callback post new events without disturbing the loop.
    now.swap(queue);
    for (const auto& e : now) {
        if (!callback) continue;
        // The callback may call Init() and replace the function that is running; the copy keeps it
        // alive until it returns.
        const VoiceCallback cb = callback;
        cb(e);
    }
}

}  // namespace

DesktopIM::DesktopIM() {
    pollerId_ = addPoller([this] { poll(); });
}

DesktopIM::~DesktopIM() {
    // The poller and the request handlers hold this object's address, so both are ended before its
    // members go. The device is closed before the audio subsystem.
    removePoller(pollerId_);
    for (auto& r : requests_) r.cancel();
    closeCapture();
    if (audioInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int DesktopIM::Init(const std::string&, const std::string&, const std::string&, VoiceCallback callback) {
    callback_ = std::move(callback);
    serviceUrl_ = VoiceSettings::read().serviceUrl;
    return kVoiceOk;
}

void DesktopIM::SetAudioCacheDir(const std::string& dir) {
    cacheDir_ = dir;
    // With an error code this does not throw, and a folder that already exists is no error.
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) voiceLog("the voice folder cannot be made: " + ec.message(), kLogRed);
}

int DesktopIM::Login(const std::string& user, const std::string&, const std::string&) {
    // The return value is kVoiceOk either way; the outcome is in the event, "0" for success and
    // "1" for no store.
    loggedIn_ = !serviceUrl_.empty();
    if (!loggedIn_) voiceLog("no voice store is configured (voice_service_url); voice messages are off");
    post({"OnLogin", loggedIn_ ? "0" : "1", user});
    return kVoiceOk;
}

void DesktopIM::UnInit() {
    for (auto& r : requests_) r.cancel();
    requests_.clear();
    closeCapture();
    recording_ = false;
    samples_.clear();
    if (playing_) StopPlayAudio();
    loggedIn_ = false;
    // Comes last because StopPlayAudio() has just queued a completion, which is dropped with the
    // rest. The callback, folder and store address are kept.
    events_.clear();
}

int DesktopIM::StartAudioSpeech(const std::string& requestId, bool) {
    if (!loggedIn_) return kVoiceNotReady;
    if (recording_) return kVoiceBusy;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            voiceLog(std::string("no audio for recording: ") + SDL_GetError(), kLogRed);
            return kVoiceNotReady;
        }
        // Set only when this object started SDL audio, so the destructor leaves alone a subsystem
        // that was already running.
        audioInit_ = true;
    }
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    SDL_AudioSpec have{};
    // The 1 asks for a capture device and the null name for the default one. The final 0 allows no
    // format changes, so SDL converts to 16 kHz mono whatever the hardware delivers.
    device_ = SDL_OpenAudioDevice(nullptr, 1, &want, &have, 0);
    if (device_ == 0) {
        voiceLog(std::string("no microphone: ") + SDL_GetError(), kLogRed);
        return kVoiceNotReady;
    }
    samples_.clear();
    requestId_ = requestId;
    recording_ = true;
    // SDL opens devices paused; capture begins here.
    SDL_PauseAudioDevice(device_, 0);
    return kVoiceOk;
}

void DesktopIM::drainCapture() {
    if (device_ == 0) return;
    std::int16_t buffer[2048];
    // 60 * 16000 = 960000 samples. The size cannot pass this, since reaching it closes the device
    // and later calls return at once, so the subtraction below does not wrap.
    const std::size_t cap = static_cast<std::size_t>(kMaxSeconds) * kSampleRate;
    for (;;) {
        const Uint32 got = SDL_DequeueAudio(device_, buffer, sizeof buffer);
        if (got == 0) break;
        // got counts bytes, two to a sample.
        const std::size_t n = std::min<std::size_t>(got / 2, cap - samples_.size());
        samples_.insert(samples_.end(), buffer, buffer + n);
        if (samples_.size() >= cap) {
            voiceLog("the recording reached 60 s and stops");
            // recording_ stays true, so StopAudioSpeech() can still send the full 60 s.
            closeCapture();
            break;
        }
    }
}

void DesktopIM::closeCapture() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
}

void DesktopIM::reportStop(int code, const std::string& url, int seconds, const std::string& file) {
    post({"OnStopAudioSpeechStatus", std::to_string(code), requestId_, url, std::to_string(seconds), "", file});
}

int DesktopIM::StopAudioSpeech() {
    if (!recording_) return kVoiceNotReady;
    // Must precede closing, which discards what SDL still has queued.
    drainCapture();
    closeCapture();
    recording_ = false;
    std::vector<std::int16_t> samples;
    samples.swap(samples_);
    if (samples.empty()) {
        // An empty or unwritable recording still returns kVoiceOk; the refusal travels in the
        // event.
        reportStop(kVoiceRefused, "", 0, "");
        return kVoiceOk;
    }
    // Rounds to the nearest second, with at least 1: 40000 samples give 48000 / 16000 = 3, and
    // 4000 samples give 0, raised to 1.
    const int seconds = std::max(1, static_cast<int>((samples.size() + kSampleRate / 2) / kSampleRate));
    const std::string file = (fs::path(cacheDir_) / ("r" + std::to_string(recordNumber_++) + ".wav")).string();
    WavData wav;
    wav.samples = std::move(samples);
    const std::string bytes = encodeWav(wav);
    if (!writeFileAtomically(file, bytes)) {
        voiceLog("the recording cannot be written", kLogRed);
        reportStop(kVoiceRefused, "", 0, "");
        return kVoiceOk;
    }
    HttpOptions options;
    options.maxBodyBytes = 64u << 10;
    const std::string store = serviceUrl_ + (serviceUrl_.ends_with('/') ? "voice" : "/voice");
    requests_.push_back(HttpClient::shared().post(
        store, bytes,
        [this, file, seconds](const HttpResponse& r) {
            std::string url;
            if (r.status == 200) {
                // Parsing without exceptions yields a discarded value for bad JSON, which is not
                // an object, so url stays empty and the upload counts as failed.
                const auto json = nlohmann::json::parse(r.body, nullptr, false);
                if (json.is_object() && json.contains("url") && json["url"].is_string()) url = json["url"];
            }
            if (url.empty() || !isVoiceServiceUrl(url, serviceUrl_)) {
                voiceLog("the voice upload failed (status " + std::to_string(r.status) + ")", kLogRed);
                // The recording is already on disk, so its path is reported even though the upload
                // failed.
                reportStop(kVoiceRefused, "", 0, file);
                return;
            }
            reportStop(kVoiceOk, url, seconds, file);
        },
        options, "audio/wav"));
    return kVoiceOk;
}

// Drops the samples and posts no event, unlike StopAudioSpeech().
int DesktopIM::CancelAudioSpeech() {
    if (!recording_) return kVoiceNotReady;
    closeCapture();
    recording_ = false;
    samples_.clear();
    return kVoiceOk;
}

int DesktopIM::StartPlayAudio(const std::string& file) {
    if (!loggedIn_) return kVoiceNotReady;
    if (!insideVoiceFolder(file, cacheDir_)) {
        voiceLog("a voice outside the voice folder is not played", kLogRed);
        post({"OnPlayCompletion", std::to_string(kVoiceRefused), file});
        return kVoiceRefused;
    }
    auto player = voicePlayer();
    // A voice cut off by a new one gets no completion event; only StopPlayAudio() or its own end
    // posts one.
    if (playing_ && player) player->stop();
    playing_ = false;
    if (!player || !player->play(file)) {
        voiceLog("the voice cannot be played");
        post({"OnPlayCompletion", std::to_string(kVoiceRefused), file});
        return kVoiceRefused;
    }
    playing_ = true;
    playingFile_ = file;
    return kVoiceOk;
}

int DesktopIM::StopPlayAudio() {
    if (!playing_) return kVoiceOk;
    if (auto player = voicePlayer()) player->stop();
    playing_ = false;
    // The same "0" as when a voice ends by itself, so the callback cannot tell the two apart.
    post({"OnPlayCompletion", "0", playingFile_});
    return kVoiceOk;
}

int DesktopIM::DownloadAudioFile(const std::string& url, const std::string& file) {
    if (!loggedIn_) return kVoiceNotReady;
    if (!isVoiceServiceUrl(url, serviceUrl_) || !insideVoiceFolder(file, cacheDir_)) {
        voiceLog("a voice address outside the voice store is not fetched", kLogRed);
        post({"OnDownloadByUrl", std::to_string(kVoiceRefused), url, ""});
        return kVoiceRefused;
    }
    HttpOptions options;
    options.maxBodyBytes = kMaxVoiceBytes;
    requests_.push_back(HttpClient::shared().get(
        url,
        [this, url, file](const HttpResponse& r) {
            // The order matters: the body is written only after the status is 200 and it decodes
            // as a WAV, so a bad reply leaves no file.
            if (r.status != 200 || !decodeWav(r.body) || !writeFileAtomically(file, r.body)) {
                voiceLog("the voice download failed (status " + std::to_string(r.status) + ")", kLogRed);
                post({"OnDownloadByUrl", std::to_string(kVoiceRefused), url, ""});
                return;
            }
            post({"OnDownloadByUrl", "0", url, file});
        },
        options));
    return kVoiceOk;
}

int DesktopIM::JoinChatRoom(const std::string&) {
    return kVoiceOk;
}

int DesktopIM::LeaveChatRoom(const std::string&) {
    return kVoiceOk;
}

int DesktopIM::SendTextMessage(const std::string&, int, const std::string&) {
    // No text-room service on the desktop: nothing is sent and no status comes.
    return kVoiceOk;
}

void DesktopIM::post(VoiceEvent event) {
    events_.push_back(std::move(event));
}

void DesktopIM::poll() {
    // Drops the handles of finished requests, which would otherwise pile up.
    std::erase_if(requests_, [](const HttpRequestHandle& r) { return !r.pending(); });
    if (recording_) drainCapture();
    if (playing_) {
        auto player = voicePlayer();
        // A player that has been removed counts as finished, so the completion still arrives.
        if (!player || !player->playing()) {
            playing_ = false;
            post({"OnPlayCompletion", "0", playingFile_});
        }
    }
    // Last, so that events posted earlier in this pass go out in the same poll.
    deliverVoiceEvents(events_, callback_);
}

// ---- the real-time voice: none on the desktop ----

DesktopTalk::DesktopTalk() {
    pollerId_ = addPoller([this] { deliverVoiceEvents(events_, callback_); });
}

DesktopTalk::~DesktopTalk() {
    removePoller(pollerId_);
}

int DesktopTalk::init(const std::string&, const std::string&, int, const std::string&, VoiceCallback callback) {
    callback_ = std::move(callback);
    // The failure is told twice: at once by the return value, and by this event on the next poll.
    events_.push_back({"onEvent", "1", "", "", ""});
    return YOUME_ERROR_NOT_INIT;
}

}  // namespace native
