/*
 * Runs the live voice room from service events rather than from the results of its own calls. A
 * successful start requests the list of hosts and repeats that on a timer; the list reply rebuilds
 * the on-air list and asks for the details of its hosts, whose replies fill in names and pictures
 * and redraw the chat window and the HUD. Switching hosts takes two events: the quit event joins
 * the cached host, and the enter event marks it as heard and empties the cache. Host positions
 * count from 1, while JoinCache::index counts rows from 0.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <ctime>
#include <filesystem>

#include "common/Log.h"
#include "common/helpers/Callback.h"
#include "common/helpers/ResourceHelper.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "config/Config.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/sound/SoundManager.h"
#include "gamecore/systems/chat/model/AnchorRoom.h"
#include "gamecore/systems/chat/view/ChatWin.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/setting/model/SettingModel.h"
#include "native/storage/Preferences.h"
#include "native/time/Clock.h"

namespace {

using AnchorJson = nlohmann::json;

// The two faces of the HUD button: start once a channel is left, stop while a host is heard.
constexpr const char* kHudStart = "ui/mainpanel/talk_start.png";
constexpr const char* kHudStop = "ui/mainpanel/talk_stop.png";

// The time is in the device's own time zone, and both the requested date and the on-air test rest
// on it. localtime_r fills the caller's tm instead of the buffer localtime shares.
std::tm anchorLocalNow() {
    const auto seconds = static_cast<std::time_t>(std::floor(native::Clock::now()));
    std::tm tm{};
    localtime_r(&seconds, &tm);
    return tm;
}

// "hh:mm:ss" as seconds of the day; nothing when it does not read so.
std::optional<int> anchorSecondsOfDay(const std::string& text) {
    int h = 0, m = 0, s = 0;
    char c1 = 0, c2 = 0;
    // All five parts must be read and both separators must be colons. "08:30:15" gives 8 * 3600 +
    // 30 * 60 + 15 = 30615; "08:30" stops after three parts and gives nothing.
    if (std::sscanf(text.c_str(), "%d%c%d%c%d", &h, &c1, &m, &c2, &s) != 5 || c1 != ':' || c2 != ':') return std::nullopt;
    return h * 3600 + m * 60 + s;
}

// Reads an integer as text too, so an id sent as 12 or as "12" compares the same. A missing key or
// another type, such as a boolean or a fraction, gives an empty string. The contains test has to
// come first, because operator[] on a const object must not be given an absent key.
std::string anchorText(const AnchorJson& j, const char* key) {
    if (!j.is_object() || !j.contains(key)) return {};
    const AnchorJson& v = j[key];
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<std::int64_t>());
    return {};
}

// A reply text as JSON; null when absent, empty or not JSON.
AnchorJson replyAnchorJson(const std::string& text) {
    if (text.empty()) return nullptr;
    // With exceptions switched off, bad text yields a discarded value. It is turned into null
    // here, so callers need just one is_object test.
    AnchorJson j = AnchorJson::parse(text, nullptr, false);
    return j.is_discarded() ? AnchorJson(nullptr) : j;
}

// Null when the lookup yields no ChatWin, so callers test it and the model keeps working without
// the window.
std::shared_ptr<ChatWin> anchorChatWin() {
    return std::dynamic_pointer_cast<ChatWin>(UIManager::instance().find_window(ChatWin::kWindowName));
}

std::shared_ptr<MainPanel> anchorHud() {
    return std::dynamic_pointer_cast<MainPanel>(UIManager::instance().find_window(MainPanel::kWindowName));
}

}  // namespace

void AnchorRoom::initAnchorIds() {
    room_.anchorChannelID = "1001";
    const auto& channel = Config::instance().anchor_channel_id;
    // Two different fallbacks: "666666" when no server is selected, "666667" when the selected one
    // has an empty id. With channel "7" and server "12" the room id is "7_12"; without a
    // configured channel it is "_12".
    std::string server = "666666";
    if (const auto selected = RoleModel::instance().getSelectedServerData()) {
        server = selected->serverID.empty() ? "666667" : selected->serverID;
    }
    room_.imID = channel.value_or("") + "_" + server;
}

// Callers in this class use it for the log line and ignore the result, so a failed call changes no
// state.
bool AnchorRoom::CheckYouMeTalkOper(int code, const std::string& operation) {
    if (code == native::YOUME_SUCCESS) return true;
    Log::print("ChatModel.CheckYouMeTalkOper", operation, code);
    return false;
}

void AnchorRoom::InitYouMeTalk() {
    if (native::YVTool::getInstance() != nullptr) return;
    // A room that has already started is not initialised again: its list is requested anew and its
    // timer restarted.
    if (room_.initSucc) {
        OnInitYouMeTalkSucc();
        return;
    }
    // The ids come before init, since the start event leads to a list request that sends
    // anchorChannelID.
    initAnchorIds();
    const auto settings = native::VoiceSettings::read();
    // The returned code does not mark the room as started; event 0 does that in onYouMeTalkEvent.
    // The handler captures this, so the room must outlive the events it receives.
    const int code = native::MyTalk::shared().init(settings.appKey, settings.appSecret, 0, "",
                                                   [this](const native::VoiceEvent& e) { onYouMeTalkEvent(e); });
    CheckYouMeTalkOper(code, "init");
}

// Leaves the voice channels but keeps initSucc, the list and the timer as they are.
void AnchorRoom::UnInitYouMeTalk() {
    if (room_.initSucc) CheckYouMeTalkOper(native::MyTalk::shared().leaveChannelAll(), "leaveChannelAll");
}

void AnchorRoom::onYouMeTalkEvent(const native::VoiceEvent& e) {
    if (e.name() == "onEvent") {
        // A missing number becomes -1 and is ignored like an unknown code. Code 1 clears initSucc,
        // after which the guarded room calls do nothing.
        switch (e.number(2).value_or(-1)) {
            case 0: OnInitYouMeTalkSucc(); break;
            case 1: room_.initSucc = false; break;
            case 2: OnEnterYouMeTalkChannelSucc(); break;
            case 5: OnQuitYouMeTalkChannelSucc(); break;
            default: break;
        }
    } else if (e.name() == "onRequestRestAPI") {
        // Slot 4 names the command being answered and slot 5 holds the answer itself, which the
        // chosen handler parses.
        const std::string command = anchorText(replyAnchorJson(e.at(4)), "command");
        if (command == "query_anchor_info") OnRecYouMeTalkAnchorInfo(e);
        if (command == "query_anchor_sche") OnRecYouMeTalkAnchorList(e);
    }
}

void AnchorRoom::OnInitYouMeTalkSucc() {
    // The flag has to be set before the request, which returns at once while it is false. The
    // first list is thus asked for immediately and the timer takes care of the later ones.
    room_.initSucc = true;
    RequestYouMeTalkAnchorList();
    SetAnchorListRequestTimerStart();
}

void AnchorRoom::RequestYouMeTalkAnchorList() {
    if (!room_.initSucc) return;
    const std::tm tm = anchorLocalNow();
    // tm_year counts from 1900 and tm_mon from 0, so 124, 2 and 5 become "20240305".
    const std::string date = fmt::format("{:04}{:02}{:02}", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    const AnchorJson body = {{"ChannelID", room_.anchorChannelID}, {"Date", date}, {"AnchorID", ""}};
    CheckYouMeTalkOper(native::MyTalk::shared().requestRestApi("query_anchor_sche", body.dump()), "requestRestApi");
}

void AnchorRoom::RequestYouMeTalkAnchorInfo(const std::string& anchorId) {
    if (!room_.initSucc) return;
    const AnchorJson body = {{"UserID", anchorId}};
    CheckYouMeTalkOper(native::MyTalk::shared().requestRestApi("query_anchor_info", body.dump()), "requestRestApi");
}

void AnchorRoom::OnRecYouMeTalkAnchorList(const native::VoiceEvent& e) {
    const AnchorJson reply = replyAnchorJson(e.at(5));
    // An unreadable or failed reply keeps the list shown so far; past this point the old list is
    // gone.
    if (!reply.is_object() || anchorText(reply, "ActionStatus") == "FAIL") return;
    room_.anchorList.clear();
    if (!reply.contains("Sche") || !reply["Sche"].is_array()) return;
    const std::tm tm = anchorLocalNow();
    const int now = tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec;
    std::vector<std::string> asks;
    for (const AnchorJson& entry : reply["Sche"]) {
        const auto begin = anchorSecondsOfDay(anchorText(entry, "BeginTime"));
        const auto end = anchorSecondsOfDay(anchorText(entry, "EndTime"));
        // Both limits are excluded. For "20:00:00" to "22:00:00", that is 72000 to 79200, second
        // 72000 is not yet on air and 72001 is. An entry with an unreadable time is skipped
        // without losing the others.
        if (!begin || !end || !(now > *begin && now < *end)) continue;
        AnchorRecord r;
        r.channel_id = anchorText(entry, "ChannelID");
        r.anchor_id = anchorText(entry, "GameID");
        r.date = anchorText(entry, "Date");
        r.begin_time = anchorText(entry, "BeginTime");
        r.end_time = anchorText(entry, "EndTime");
        room_.anchorList.push_back(r);
        asks.push_back(r.anchor_id);
    }
    // Details are asked for after the loop, when the list is complete, because their replies look
    // the host up in it by id. Until then the records have empty names and picture links.
    for (const auto& id : asks) RequestYouMeTalkAnchorInfo(id);
    if (auto win = anchorChatWin()) win->FlushChannelAnchor(room_.anchorList);
}

void AnchorRoom::OnRecYouMeTalkAnchorInfo(const native::VoiceEvent& e) {
    const AnchorJson reply = replyAnchorJson(e.at(5));
    if (!reply.is_object()) return;
    if (anchorText(reply, "ActionStatus") == "FAIL") {
        Log::print("ChatModel.OnRecYouMeTalkAnchorInfo", "no such host");
        return;
    }
    const std::string id = anchorText(reply, "UserID");
    for (std::size_t i = 0; i < room_.anchorList.size(); ++i) {
        AnchorRecord& r = room_.anchorList[i];
        if (r.anchor_id != id) continue;
        const std::string photo = anchorText(reply, "ProfilePhoto");
        // Downloads are remembered by link, so the same picture is not fetched again with each
        // list cycle, while a changed link is. The position passed on is the list index plus 1.
        if (!photo.empty() && !GetIsAnchorHeadDownloaded(photo)) DownloadAnhorHeadImg(photo, id, static_cast<int>(i) + 1);
        r.name = anchorText(reply, "Nickname");
        r.img_head_link = photo;
        r.signature = anchorText(reply, "Signature");
        break;
    }
    refreshHudAnchor(false);
    if (auto win = anchorChatWin()) win->FlushChannelAnchor(room_.anchorList);
}

// Widgets that are not found are skipped one by one, so a HUD without the strip can still have its
// button changed.
void AnchorRoom::refreshHudAnchor(bool connecting) {
    auto hud = anchorHud();
    if (!hud) return;
    auto panel = hud->seekWidgetByName("Panel_youme_talk");
    auto strip = panel ? panel->seekWidgetByName("layout_text") : nullptr;
    auto label = strip ? std::dynamic_pointer_cast<engine::Text>(strip->seekWidgetByName("text_anchor_name")) : nullptr;
    auto button = panel ? std::dynamic_pointer_cast<engine::Button>(panel->seekWidgetByName("btn_anchor_play")) : nullptr;
    if (connecting) {
        if (label) label->setString("连接中");
        // The button is locked while a channel is being joined. This method does not unlock it
        // again; OnEnterYouMeTalkChannelSucc does, once the channel is open.
        if (button) button->setTouchEnabled(false);
        hud->SetIsRollYouMeTalkText(false);
        return;
    }
    if (room_.anchorList.empty()) {
        if (label) label->setString("无直播");
        hud->SetIsRollYouMeTalkText(false);
        return;
    }
    const std::string& name = room_.anchorList.front().name;
    if (label) label->setString(GetCurAnchorIndex() ? "正在收听-" + name : "主播" + name + "正在直播");
    hud->SetIsRollYouMeTalkText(true);
}

void AnchorRoom::SetAnchorListRequestTimerStart() {
    // Stopping first leaves one running timer, however often the room reports a start.
    SetAnchorListRequestTimerStop();
    pending_.anchorListTimer = Timer::create();
    pending_.anchorListTimer->start(kAnchorListSeconds, [this](float) { RequestYouMeTalkAnchorList(); });
}

void AnchorRoom::SetAnchorListRequestTimerStop() {
    if (pending_.anchorListTimer) pending_.anchorListTimer->stop();
    pending_.anchorListTimer.reset();
}

bool AnchorRoom::isAnchorListTimerRunning() const {
    return pending_.anchorListTimer && !pending_.anchorListTimer->isIdle();
}

// Returns a copy of the record, so it stays usable after the next reply replaces the list. Index 0
// is reported as position 1.
std::optional<std::pair<AnchorRecord, int>> AnchorRoom::GetAnchorInfoById(const std::string& anchorId) const {
    for (std::size_t i = 0; i < room_.anchorList.size(); ++i) {
        if (room_.anchorList[i].anchor_id == anchorId) return std::make_pair(room_.anchorList[i], static_cast<int>(i) + 1);
    }
    return std::nullopt;
}

// The id becomes part of a file name. Dots and slashes are refused, so it cannot name another
// folder; an empty id or one longer than 64 characters is refused too.
bool AnchorRoom::isAnchorId(std::string_view id) {
    if (id.empty() || id.size() > 64) return false;
    for (char c : id) {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

void AnchorRoom::DownloadAnhorHeadImg(const std::string& url, const std::string& anchorId, int position) {
    if (!isAnchorId(anchorId)) {
        Log::logWarn("ChatModel.DownloadAnhorHeadImg: a host id that cannot name a file; not fetched");
        return;
    }
    resourceHelper::DownloadOption option;
    option.url = url;
    option.folder = "res/anchor";
    option.file = anchorId + ".jpg";
    option.priority = 0;
    option.retry = 1;
    option.resume = true;
    // The download ends later, so the link and position are captured by value. The path is stored
    // before the window is told. A failure leaves the link unmarked, and the next details reply
    // for that host tries again.
    resourceHelper::loadWWW(
        option,
        [this, url, position](const std::string& saved) {
            SetAnchorHeadPath(position, saved);
            SetDownloadedAnchorHead(url);
            if (auto win = anchorChatWin()) win->FlushAnchorImgHead(position, saved);
        },
        [](int stage, const std::string&, int, long status, long) {
            Log::print("ChatModel.DownloadAnhorHeadImg: failed", stage, status);
        });
}

bool AnchorRoom::GetIsAnchorHeadDownloaded(const std::string& url) const {
    // Uses find because operator[] would insert an entry and is not available on a const map; an
    // unknown link counts as not downloaded.
    const auto it = room_.downloaded.find(url);
    return it != room_.downloaded.end() && it->second;
}

std::string AnchorRoom::GetAnchorHeadPath(int position) const {
    const auto it = room_.headPath.find(position);
    return it == room_.headPath.end() ? std::string() : it->second;
}

bool AnchorRoom::GetAnchorIsListening(int position) const {
    const auto it = room_.listening.find(position);
    return it != room_.listening.end() && it->second;
}

void AnchorRoom::JoinYouMeTalkChannel(const std::string& channelId, int role) {
    if (!room_.initSucc) return;
    const auto hero = EntityManager::instance().get_player_avatar();
    // Without a player avatar the user id is sent as an empty string.
    const std::string user = hero ? std::to_string(hero->getID()) : std::string();
    // Nothing is marked as heard yet; that waits for event 2, handled by
    // OnEnterYouMeTalkChannelSucc.
    CheckYouMeTalkOper(native::MyTalk::shared().joinChannelSingleMode(user, channelId, role), "joinChannelSingleMode");
}

void AnchorRoom::QuitYouMeTalkChannel() {
    if (!room_.initSucc) return;
    // The listening marks, music and HUD are put right by OnQuitYouMeTalkChannelSucc when event 5
    // arrives.
    CheckYouMeTalkOper(native::MyTalk::shared().leaveChannelAll(), "leaveChannelAll");
}

void AnchorRoom::PauseYouMeTalk() {
    if (room_.initSucc) CheckYouMeTalkOper(native::MyTalk::shared().pauseChannel(), "pauseChannel");
}

void AnchorRoom::ResumeYouMeTalk() {
    if (room_.initSucc) CheckYouMeTalkOper(native::MyTalk::shared().resumeChannel(), "resumeChannel");
}

void AnchorRoom::OnQuitYouMeTalkChannelSucc() {
    // A switch needs both the request flag and a cached host; with one of them missing this is a
    // plain stop.
    const bool pending = pending_.needJoin && pending_.joinCache;
    if (pending) JoinYouMeTalkChannel(pending_.joinCache->channel_id, pending_.joinCache->authority);
    // Clears every position of the list rather than just the current one, so no row keeps an old
    // mark.
    for (std::size_t i = 0; i < room_.anchorList.size(); ++i) SetAnchorIsListening(static_cast<int>(i) + 1, false);
    SetCurAnchorIndex(std::nullopt);
    if (auto win = anchorChatWin()) win->showAnchorListening(std::nullopt, pending ? std::optional<int>(pending_.joinCache->index) : std::nullopt);
    if (auto hud = anchorHud()) {
        if (auto button = std::dynamic_pointer_cast<engine::Button>(hud->seekWidgetByName("btn_anchor_play")))
            button->loadTextureNormal(kHudStart, engine::TextureResType::Frame);
    }
    refreshHudAnchor(pending);
    // Game music and the player's own sound effect setting come back only when no other host
    // follows; otherwise they would sound between two hosts.
    if (!pending) {
        SceneManager::instance().playSceneMusic();
        SoundManager::instance().setIsPlaySountEffect(
            SettingModel::instance().getInfoByIndex(SettingModel::EXPERIENCE_SETTING_8) == 1);
    }
    // The request is used up, but joinCache stays, because the enter event still reads the host's
    // row and name from it.
    pending_.needJoin = false;
}

void AnchorRoom::OnEnterYouMeTalkChannelSucc() {
    // Game music and effects are silenced and the speaker opened even when no host is cached, so
    // this comes before the early return.
    SoundManager::instance().stopMusic();
    SoundManager::instance().setIsPlaySountEffect(false);
    SetSpeakerMute(false);
    if (!pending_.joinCache) return;
    // A copy, so the values hold through the window and HUD calls below, whatever becomes of the
    // cache.
    const JoinCache cache = *pending_.joinCache;
    // Row 2 becomes position 3 here, while the window below is given row 2 itself.
    SetCurAnchorIndex(cache.index + 1);
    SetAnchorIsListening(cache.index + 1, true);
    if (auto win = anchorChatWin()) win->showAnchorListening(cache.index, std::nullopt);
    if (auto hud = anchorHud()) {
        auto panel = hud->seekWidgetByName("Panel_youme_talk");
        auto strip = panel ? panel->seekWidgetByName("layout_text") : nullptr;
        if (auto label = strip ? std::dynamic_pointer_cast<engine::Text>(strip->seekWidgetByName("text_anchor_name")) : nullptr)
            label->setString("正在收听-" + cache.name);
        if (auto button = std::dynamic_pointer_cast<engine::Button>(hud->seekWidgetByName("btn_anchor_play"))) {
            button->loadTextureNormal(kHudStop, engine::TextureResType::Frame);
            button->setTouchEnabled(true);
        }
        hud->SetIsRollYouMeTalkText(true);
    }
    // Emptied so that a later quit is taken as a stop and not as a switch to this same host.
    pending_.joinCache.reset();
    pending_.needJoin = false;
}

void AnchorRoom::SetYouMeTalkVolume(int volume) {
    if (!room_.initSucc) return;
    // Limits the value to 0 to 100, so 130 is stored and sent as 100.
    room_.volume = std::clamp(volume, 0, 100);
    native::MyTalk::shared().setVolume(room_.volume);
}

int AnchorRoom::GetYouMeTalkVolume() const {
    // Reads the service's volume rather than the stored one; before the start it is 0.
    return room_.initSucc ? native::MyTalk::shared().getVolume() : 0;
}

bool AnchorRoom::isFadingYouMeTalkVolume() const {
    return room_.fade && !room_.fade->isIdle();
}

void AnchorRoom::SetYouMeTalkVolumeGradually(int target, std::function<void()> done, float seconds) {
    target = std::clamp(target, 0, 100);
    const int current = GetYouMeTalkVolume();
    // Returns without calling done when there is nothing to move. This also keeps steps above zero
    // for the division below.
    if (target == current) return;
    // A new fade replaces the running one, whose done is then not called.
    if (room_.fade) room_.fade->stop();
    // From 80 to 20 there are 60 / 2 = 30 steps, so a fade of 1 second ticks every 1/30 second. A
    // duration of zero or less counts as 1 second.
    const float steps = static_cast<float>(std::abs(target - current)) / 2.0f;
    const float interval = (seconds > 0 ? seconds : 1.0f) / steps;
    room_.fade = Timer::create();
    // The fade keeps its own count, shared between ticks, and does not read the volume back from
    // the service.
    auto volume = std::make_shared<int>(current);
    room_.fade->start(interval, [this, target, volume, done = std::move(done)](float) {
        // Copies first: stopping the timer releases this function.
        AnchorRoom* self = this;
        const int goal = target;
        const std::function<void()> end = done;
        // From 50 to 53 the first tick sets 52; the second would give 54, which passes the target,
        // so 53 is set and the fade ends.
        const int next = *volume + (goal > *volume ? 2 : -2);
        const bool reached = goal > *volume ? next >= goal : next <= goal;
        if (!reached) {
            *volume = next;
            self->SetYouMeTalkVolume(next);
            return;
        }
        // The step that reaches or passes the target sets it exactly.
        self->SetYouMeTalkVolume(goal);
        // A second reference keeps the timer alive through its own stop call. The end function
        // runs last, when this fade is over, so it may start another.
        const auto keep = self->room_.fade;
        keep->stop();
        if (end) end();
    });
}

void AnchorRoom::JoinAnchorChatRoom() {
    native::MyIM::shared().JoinChatRoom(room_.imID);
}

void AnchorRoom::QuitAnchoChatRoom() {
    native::MyIM::shared().LeaveChatRoom(room_.imID);
}

void AnchorRoom::SendAnchorRoomTextMessage(int chatType, const std::string& text) {
    native::MyIM::shared().SendTextMessage(room_.imID, chatType, text);
}

// Escapes character by character, so a line break becomes a backslash and an n. The escaped single
// quote is not a JSON escape, but parseAnchorMsg accepts it.
std::string AnchorRoom::FixAnchorRoomMsg(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\'': out += "\\'"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    return out;
}

std::string AnchorRoom::formatAnchorMsg(const AnchorRoomMsg& m) {
    // An array keeps this order, whereas a JSON object of the library would sort the names. The
    // numbers are sent as strings, so a sex of 1 becomes "1".
    const std::pair<const char*, std::string> members[] = {
        {"nick_name", m.nick_name}, {"user_id", m.user_id},     {"vip_level", m.vip_level},
        {"level", m.level},         {"sex", std::to_string(m.sex)}, {"server_id", m.server_id},
        {"room_id", m.room_id},     {"head_id", std::to_string(m.head_id)}, {"plat_id", m.plat_id},
        {"content", m.content}};
    std::string out = "{\n";
    for (std::size_t i = 0; i < std::size(members); ++i) {
        // Each name and value is dumped by itself, which adds the quotes and escapes. The texts
        // must be valid UTF-8, as dump throws otherwise.
        out += AnchorJson(members[i].first).dump() + ":" + AnchorJson(members[i].second).dump();
        out += i + 1 < std::size(members) ? ",\n" : "\n";
    }
    return out + "}";
}

std::optional<AnchorRoomMsg> AnchorRoom::parseAnchorMsg(const std::string& text) {
    // A backslash before a character JSON does not escape stands for that character.
    std::string strict;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[i + 1];
            // A backslash and single quote become the quote alone, while a backslash and n are
            // kept for the parser.
            if (std::string_view("\"\\/bfnrtu").find(next) == std::string_view::npos) {
                strict += next;
            } else {
                strict += text[i];
                strict += next;
            }
            // Skips the second character of the pair, so the latter half of an escaped backslash
            // is not taken for the start of a new escape.
            ++i;
            continue;
        }
        strict += text[i];
    }
    const AnchorJson j = replyAnchorJson(strict);
    if (!j.is_object()) return std::nullopt;
    AnchorRoomMsg m;
    m.nick_name = anchorText(j, "nick_name");
    m.user_id = anchorText(j, "user_id");
    m.vip_level = anchorText(j, "vip_level");
    m.level = anchorText(j, "level");
    // Text that is missing or does not start with a number gives 0.
    m.sex = static_cast<int>(std::strtol(anchorText(j, "sex").c_str(), nullptr, 10));
    m.server_id = anchorText(j, "server_id");
    m.room_id = anchorText(j, "room_id");
    m.head_id = static_cast<int>(std::strtol(anchorText(j, "head_id").c_str(), nullptr, 10));
    m.plat_id = anchorText(j, "plat_id");
    m.content = anchorText(j, "content");
    return m;
}

void AnchorRoom::SetAnchorMsgTimerStart() {
    // Cancelling the earlier gap makes the 5 seconds count from the latest send status.
    if (pending_.anchorMsgGap) pending_.anchorMsgGap->cancel();
    pending_.anchorMsgGap = Callback::create();
    pending_.anchorMsgGap->start(kAnchorMsgGap, [this](float) { pending_.canSendAnchorMsg = true; });
}

void AnchorRoom::SetAnchorRoomMsg(const AnchorRoomMsg& msg) {
    // With 26 messages held, 26 > 25 drops the oldest before the new one is added, so the cache
    // stays at 26.
    if (room_.roomMsgs.size() > kAnchorRoomCache - 1) room_.roomMsgs.erase(room_.roomMsgs.begin());
    room_.roomMsgs.push_back(msg);
}

void AnchorRoom::onAnchorImEvent(const native::VoiceEvent& e) {
    if (e.name() == "OnJoinChatRoom") OnJoinAnchorChatRoom(e);
    if (e.name() == "OnSendMessageStatus") OnSendMessageStatus(e);
    if (e.name() == "OnRecvMessage") OnRecvAnchorRoomMsg(e);
}

void AnchorRoom::OnJoinAnchorChatRoom(const native::VoiceEvent& e) {
    Log::print("ChatModel.OnJoinAnchorChatRoom", e.number(2) == 0 ? "joined" : "failed");
}

void AnchorRoom::OnSendMessageStatus(const native::VoiceEvent& e) {
    if (e.number(3) != 0) Log::print("ChatModel.OnSendMessageStatus", "the room message was not sent");
    // Sending is closed first and opened again by the gap callback; the status of a failed send
    // starts the same wait.
    pending_.canSendAnchorMsg = false;
    SetAnchorMsgTimerStart();
    if (pending_.myAnchorMsgs.empty()) return;
    // Each status answers the oldest message still waiting.
    const AnchorRoomMsg mine = pending_.myAnchorMsgs.front();
    pending_.myAnchorMsgs.pop_front();
    if (auto win = anchorChatWin()) {
        win->ShowChannelAnchorOneMsg(mine);
        SetAnchorRoomMsg(mine);
    }
}

void AnchorRoom::OnRecvAnchorRoomMsg(const native::VoiceEvent& e) {
    // Parsed before anything is stored, so a bad message reaches neither the cache nor the window.
    const auto msg = parseAnchorMsg(e.at(5));
    if (!msg) {
        Log::print("ChatModel.OnRecvAnchorRoomMsg", "a room message that is not JSON is dropped");
        return;
    }
    SetAnchorRoomMsg(*msg);
    if (auto win = anchorChatWin()) win->ShowChannelAnchorOneMsg(*msg);
}

std::vector<std::string> AnchorRoom::GetAnchorNoticeData() const {
    std::vector<std::string> names;
    for (const auto& r : room_.anchorList) {
        // Covers hosts on the current list whose stored switch is not 0; a name stays empty until
        // the host's details have arrived.
        if (native::Preferences::shared().getIntegerForKey("anchor" + r.anchor_id, 0) != 0) names.push_back(r.name);
    }
    return names;
}

bool AnchorRoom::GetIsNeedAnchorNotice() const {
    return !GetAnchorNoticeData().empty() && native::YVTool::getInstance() == nullptr;
}

void AnchorRoom::SetSpeakerMute(bool mute) {
    room_.speakerMuted = mute;
    if (GetIsInitYouMeTalkSucc()) native::MyTalk::shared().setSpeakerMute(mute);
}

void AnchorRoom::fini() {
    SetAnchorListRequestTimerStop();
    if (pending_.anchorMsgGap) pending_.anchorMsgGap->cancel();
    // Fresh values also set canSendAnchorMsg back to true. Otherwise cancelling the gap above
    // could leave sending closed for good.
    pending_ = Pending{};
}

void AnchorRoom::reset() {
    fini();
    // The fade belongs to room_, so fini does not stop it. It is stopped here before room_ is
    // replaced, or its ticks could still change the volume.
    if (room_.fade) room_.fade->stop();
    room_ = Room{};
}
