// Scripted voice services for the tests: each offers every call of its
// service, keeps the calls it got in order ("Login(hero)", "StartAudioSpeech",
// "DownloadAudioFile(http://...,/.../im/0.wav)") and answers only with the
// events a test posts (post()), which arrive in the frame poll as the real
// services' do. install() puts a new one behind the bridge; uninstall() puts
// the desktop's back.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "native/platform/Pollers.h"
#include "native/voice/VoiceServices.h"

namespace testsupport {

// The event queue and call log the three share.
template <class Event, class Callback>
class ScriptedQueue {
public:
    // The poller captures a bare `this`, so the object must keep its address for as long as it
    // lives; the install() functions create it on the heap and hand out pointers only.
    ScriptedQueue() {
        poller_ = native::addPoller([this] {
            std::deque<Event> now;
            // The queue is emptied before the first delivery, so an event that a callback posts
            // waits for the next poll and cannot disturb the loop. With A and B queued, a C posted
            // while A is handled comes in the poll after the one that delivers A and B.
            now.swap(events_);
            for (const auto& e : now) {
                // Looked at afresh for each event; while no callback is set, the event is dropped,
                // not kept for later.
                if (callback_) {
                    // A copy, because the handler may set callback_ anew (through a second Init,
                    // say) while it is still running.
                    const Callback cb = callback_;
                    cb(e);
                }
            }
        });
    }
    // Without this the next poll would call into a destroyed object.
    ~ScriptedQueue() { native::removePoller(poller_); }
    // A copy would carry the same poller_ number and, on its end, remove the original's poller.
    ScriptedQueue(const ScriptedQueue&) = delete;
    ScriptedQueue& operator=(const ScriptedQueue&) = delete;

    // Delivered in the next native::pollAll().
    void post(Event event) { events_.push_back(std::move(event)); }
    const std::vector<std::string>& calls() const { return calls_; }
    // Empties the log only: queued events stay, and so do the texts or bodies a derived class
    // keeps.
    void clearCalls() { calls_.clear(); }
    // How many calls began with `prefix`.
    int count(const std::string& prefix) const {
        int n = 0;
        // rfind from position 0 can match only at the start, so "StopPlay" counts "StopPlayAudio"
        // as well; a prefix with the bracket, such as "Login(", pins the whole name. An empty
        // prefix counts every call.
        for (const auto& c : calls_) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

protected:
    void note(std::string call) { calls_.push_back(std::move(call)); }
    // Set by the derived classes in Init, init or setListener.
    Callback callback_;

private:
    std::deque<Event> events_;
    std::vector<std::string> calls_;
    int poller_ = 0;
};

// Calls and events are independent: a call is noted and, where it returns a code, gives `answer`,
// but no event follows until the test posts one, which then goes to the callback from Init.
class ScriptedIM : public native::MyIM, public ScriptedQueue<native::VoiceEvent, native::VoiceCallback> {
public:
    // The test shares ownership, so it can still read the log after uninstall(); the poller also
    // stays registered until the last owner lets go.
    static std::shared_ptr<ScriptedIM> install() {
        auto im = std::make_shared<ScriptedIM>();
        native::MyIM::install(im);
        return im;
    }
    static void uninstall() { native::MyIM::install(nullptr); }

    // The code every call answers.
    int answer = native::kVoiceOk;

    int Init(const std::string& key, const std::string&, const std::string&, native::VoiceCallback cb) override {
        // Kept whatever `answer` says, so an Init that reports failure still leaves a callback
        // that hears posted events.
        callback_ = std::move(cb);
        note("Init(" + key + ")");
        return answer;
    }
    void SetAudioCacheDir(const std::string& dir) override { note("SetAudioCacheDir(" + dir + ")"); }
    int Login(const std::string& user, const std::string&, const std::string&) override {
        note("Login(" + user + ")");
        return answer;
    }
    // callback_ stays set, so an event posted after this is still delivered.
    void UnInit() override { note("UnInit"); }
    int StartAudioSpeech(const std::string& id, bool recognise) override {
        // The flag is logged as a digit: id "7" with recognise true gives "StartAudioSpeech(7,1)".
        note("StartAudioSpeech(" + id + "," + (recognise ? "1" : "0") + ")");
        return answer;
    }
    int StopAudioSpeech() override {
        note("StopAudioSpeech");
        return answer;
    }
    int CancelAudioSpeech() override {
        note("CancelAudioSpeech");
        return answer;
    }
    int StartPlayAudio(const std::string& file) override {
        note("StartPlayAudio(" + file + ")");
        return answer;
    }
    int StopPlayAudio() override {
        note("StopPlayAudio");
        return answer;
    }
    int DownloadAudioFile(const std::string& url, const std::string& file) override {
        note("DownloadAudioFile(" + url + "," + file + ")");
        return answer;
    }
    int JoinChatRoom(const std::string& room) override {
        note("JoinChatRoom(" + room + ")");
        return answer;
    }
    int LeaveChatRoom(const std::string& room) override {
        note("LeaveChatRoom(" + room + ")");
        return answer;
    }
    int SendTextMessage(const std::string& room, int type, const std::string& text) override {
        // The text is left out of the log and goes to sentTexts in the same order: the n-th text
        // belongs to the n-th SendTextMessage until the log is cleared.
        note("SendTextMessage(" + room + "," + std::to_string(type) + ")");
        sentTexts.push_back(text);
        return answer;
    }
    std::vector<std::string> sentTexts;
};

class ScriptedTalk : public native::MyTalk, public ScriptedQueue<native::VoiceEvent, native::VoiceCallback> {
public:
    static std::shared_ptr<ScriptedTalk> install() {
        auto talk = std::make_shared<ScriptedTalk>();
        native::MyTalk::install(talk);
        return talk;
    }
    static void uninstall() { native::MyTalk::install(nullptr); }

    int answer = native::YOUME_SUCCESS;
    // Holds the last value set, and a test may preset it to choose what getVolume answers; no
    // range is enforced.
    int volume = 100;
    bool muted = false;

    int init(const std::string& key, const std::string&, int, const std::string&, native::VoiceCallback cb) override {
        callback_ = std::move(cb);
        note("init(" + key + ")");
        return answer;
    }
    int unInit() override {
        note("unInit");
        return answer;
    }
    int joinChannelSingleMode(const std::string& user, const std::string& channel, int role) override {
        note("joinChannelSingleMode(" + user + "," + channel + "," + std::to_string(role) + ")");
        return answer;
    }
    int leaveChannelAll() override {
        note("leaveChannelAll");
        return answer;
    }
    int pauseChannel() override {
        note("pauseChannel");
        return answer;
    }
    int resumeChannel() override {
        note("resumeChannel");
        return answer;
    }
    void setSpeakerMute(bool mute) override {
        muted = mute;
        note(std::string("setSpeakerMute(") + (mute ? "1" : "0") + ")");
    }
    void setVolume(int v) override {
        volume = v;
        note("setVolume(" + std::to_string(v) + ")");
    }
    // Not noted, so reading the volume leaves no trace in calls().
    int getVolume() override { return volume; }
    int requestRestApi(const std::string& command, const std::string& body) override {
        note("requestRestApi(" + command + ")");
        // Kept apart from the log, which shows the command alone, and stored even when `answer` is
        // a failure.
        bodies.push_back(body);
        return answer;
    }
    std::vector<std::string> bodies;
};

// The calls return nothing, so there is no `answer` to script: a test plays success or failure
// only through the events it posts.
class ScriptedYV : public native::YVTool, public ScriptedQueue<native::YVEvent, native::YVCallback> {
public:
    static std::shared_ptr<ScriptedYV> install() {
        auto yv = std::make_shared<ScriptedYV>();
        native::YVTool::install(yv);
        return yv;
    }
    static void uninstall() { native::YVTool::install(nullptr); }

    // Not noted. The listener arrives apart from initSDK, so it must be set before the poll that
    // is to deliver the first event.
    void setListener(native::YVCallback cb) override { callback_ = std::move(cb); }
    void initSDK(std::int64_t appId, const std::string&, bool) override {
        note("initSDK(" + std::to_string(appId) + ")");
    }
    void cpLogin(const std::string& user, const std::string&) override { note("cpLogin(" + user + ")"); }
    void setRecord(int seconds, bool volume) override {
        note("setRecord(" + std::to_string(seconds) + "," + (volume ? "1" : "0") + ")");
    }
    void startRecord(const std::string& file) override { note("startRecord(" + file + ")"); }
    void stopRecord() override { note("stopRecord"); }
    void upLoadFile(const std::string& file) override { note("upLoadFile(" + file + ")"); }
    // Only the file reaches the log; the second string and the flag are dropped, so a test cannot
    // check them here.
    void speechVoice(const std::string& file, const std::string&, bool) override { note("speechVoice(" + file + ")"); }
    void playRecord(const std::string& url, const std::string& file) override {
        note("playRecord(" + url + "," + file + ")");
    }
    void stopPlay() override { note("stopPlay"); }
};

}  // namespace testsupport
