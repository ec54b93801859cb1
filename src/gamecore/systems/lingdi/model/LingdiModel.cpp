/*
 * Handles the territory war messages: each handler decodes one packet and passes the result to the
 * windows concerned. Most of the data is not stored, so a closed window misses it and has to ask
 * again; the war update and the live ranking open their windows themselves. The model keeps the
 * mountain stone's percent and guild name, a ready flag and two countdown timers that are created
 * on first use. fini stops the timers and clears the flag, and reset also clears the rest.
 * initLingdiModelProtocol must run before replies can be received.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/lingdi/model/LingdiModel.h"

#include <map>
#include <vector>

#include "common/Log.h"
#include "common/helpers/Timer.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/common/ui/FbCountTimeWin.h"
#include "gamecore/systems/lingdi/config/LingdiConfig.h"
#include "gamecore/systems/lingdi/model/LingdiViews.h"
#include "gamecore/systems/lingdi/view/LingdiWindows.h"
#include "native/net/NetPacket.h"

namespace {

// The smallest entries on the wire (a string is at least its 2-byte length).
constexpr std::size_t kOwnerBytes = 4 + 2;
constexpr std::size_t kNameBytes = 2;
// A role name, at least its 2 length bytes, and a 4-byte score.
constexpr std::size_t kScoreBytes = 2 + 4;
// Spirit stones are numbered from 1 to this value.
constexpr int kStoneCount = 4;

}  // namespace

// Keeps a point at least w from the left and right edges and h from the other two. With a window
// 1000 wide and w 200, x 900 becomes 800 and x 100 becomes 200. The far edge is tested first and
// wins when the window is too narrow for both margins: width 300, w 200 and x 150 give 100.
engine::Vec2 _G_borderPosSet(float x, float y, float w, float h) {
    const auto size = engine::Director::instance().getWinSize();
    if (x + w > size.width) {
        x = size.width - w;
    } else if (x < w) {
        x = w;
    }
    if (y + h > size.height) {
        y = size.height - h;
    } else if (y < h) {
        y = h;
    }
    return {x, y};
}

LingdiModel::LingdiModel() = default;
// Defined here, where Timer is a complete type, as destroying the unique_ptr timers requires.
LingdiModel::~LingdiModel() = default;

void LingdiModel::initLingdiModelProtocol() {
    // Ties a sub id to a member function; the singleton is looked up when the packet arrives, not
    // at registration.
    auto on = [](int sub, void (LingdiModel::*read)(native::NetPacket&)) {
        PacketDispatcher::register_protocol_callback(kSys, sub,
                                                     [read](const ProtocolArgs& a) { (instance().*read)(a.pack()); });
    };
    on(132, &LingdiModel::onWarMap);
    on(133, &LingdiModel::onDeclarers);
    on(134, &LingdiModel::onWarUpdate);
    on(135, &LingdiModel::onLiveRank);
    on(136, &LingdiModel::onStoneHp);
    on(137, &LingdiModel::onAwardClaimed);
    on(138, &LingdiModel::onOccupied);
    on(139, &LingdiModel::onSpiritStone);
    on(140, &LingdiModel::onMountainStone);
}

// ---- requests ----

void LingdiModel::reqWinInfo() { PacketDispatcher::send_protocol(kSys, 132); }
void LingdiModel::reqBattleListInfo(int sceneId) { PacketDispatcher::send_protocol(kSys, 133, {sceneId}); }
void LingdiModel::reqBattleImmediateInfo() { PacketDispatcher::send_protocol(kSys, 135); }
void LingdiModel::reqGetScoreAward(int awardIndex) { PacketDispatcher::send_protocol(kSys, 137, {awardIndex}); }
void LingdiModel::reqOccupy(int sceneId) { PacketDispatcher::send_protocol(kSys, 138, {sceneId}); }

// ---- replies ----

LingdiViews* LingdiModel::view(const char* name) {
    // Null for a window that is closed or is not a LingdiViews; callers test it each time and do
    // not keep the pointer.
    return dynamic_cast<LingdiViews*>(UIManager::instance().find_window(name).get());
}

void LingdiModel::onWarMap(native::NetPacket& in) {
    const auto mySceneId = static_cast<int>(in.readUInt());
    const auto nextOccupySceneId = static_cast<int>(in.readUInt());
    const std::size_t count = in.readCount<std::uint16_t>(kOwnerBytes);
    // Keyed by scene, so if a scene is listed twice the later owner replaces the earlier one.
    std::map<int, LingdiOwner> owners;
    for (std::size_t i = 0; i < count; ++i) {
        LingdiOwner o;
        o.sceneId = in.readInt();
        o.guildName = in.readString();
        owners[o.sceneId] = std::move(o);
    }
    if (auto* w = view(winnames::lingdiWin)) w->updateWinInfo(mySceneId, nextOccupySceneId, owners);
}

void LingdiModel::onDeclarers(native::NetPacket& in) {
    const int sceneId = in.readInt();
    const std::size_t count = in.readCount<std::uint16_t>(kNameBytes);
    std::vector<std::string> names;
    names.reserve(count);
    for (std::size_t i = 0; i < count; ++i) names.push_back(in.readString());
    // The guild list needs the names themselves; the other two windows show just how many there
    // are. Each window is tested separately, as any of them may be closed.
    if (auto* w = view(winnames::lingdiGuildList)) w->updateList(sceneId, names);
    if (auto* w = view(winnames::lingdiWin)) w->updateBattleNum(sceneId, static_cast<int>(count));
    if (auto* w = view(winnames::lueduoWin)) w->updateBattleNum(sceneId, static_cast<int>(count));
}

void LingdiModel::onWarUpdate(native::NetPacket& in) {
    const std::string holder = in.readString();
    const int percent = in.readByte();
    const std::uint32_t score = in.readUInt();
    const std::uint32_t timeLeft = in.readUInt();
    // The scene id is a word in this message, not the 4-byte value used in the others.
    const int sceneId = in.readWord();
    const std::size_t stones = in.readCount<std::uint8_t>(kNameBytes);
    std::vector<std::string> names;
    names.reserve(stones);
    for (std::size_t i = 0; i < stones; ++i) names.push_back(in.readString());
    // Follows the names on the wire, so it can be read only after all of them.
    const int claimed = in.readByte();
    auto* w = view(winnames::lingdiDataWin);
    // Unlike most replies, this one opens its window when it is not there yet. If that yields no
    // LingdiViews, the display is skipped but the countdown and the stored stone state below are
    // still updated.
    if (!w) w = dynamic_cast<LingdiViews*>(UIManager::instance().show_window(winnames::lingdiDataWin).get());
    if (w) {
        w->updateFubenInfo(holder, percent, score, timeLeft, sceneId, static_cast<int>(stones), names, claimed);
    }
    showFubenTime(timeLeft);
    setLeftShanBloodInfo(percent, holder);
}

void LingdiModel::onLiveRank(native::NetPacket& in) {
    const std::size_t count = in.readCount<std::uint16_t>(kScoreBytes);
    std::vector<WarScoreEntry> list;
    list.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        WarScoreEntry e;
        e.roleName = in.readString();
        e.score = in.readInt();
        list.push_back(std::move(e));
    }
    // Goes through show_window with the list as its argument, so the ranking appears even if the
    // window was closed.
    UIManager::instance().show_window(winnames::lingdiWarInfo, list);
}

void LingdiModel::onStoneHp(native::NetPacket& in) {
    const int percent = in.readByte();
    if (auto* w = view(winnames::lingdiWarInfo)) w->updateBloodInfo(percent);
    if (auto* w = view(winnames::lingdiDataWin)) w->updateBloodInfo(percent);
}

void LingdiModel::onAwardClaimed(native::NetPacket& in) {
    const int claimed = in.readByte();
    if (auto* w = view(winnames::lingdiDataWin)) w->updateAward(claimed);
}

void LingdiModel::onOccupied(native::NetPacket& in) {
    const auto sceneId = static_cast<int>(in.readUInt());
    if (auto* w = view(winnames::lingdiWin)) w->updateOccupy(sceneId);
    // The declarers of this scene are asked for again; the answer reaches onDeclarers, which
    // refreshes the battle numbers in the open windows.
    reqBattleListInfo(sceneId);
}

void LingdiModel::onSpiritStone(native::NetPacket& in) {
    const int index = in.readByte();
    const std::string name = in.readString();
    // Numbers are 1-based: 1 to 4 pass, while 0 and 5 are logged and dropped before they reach the
    // window as a stone position.
    if (index < 1 || index > kStoneCount) {
        Log::logError("LingdiModel: a spirit stone", index, "outside 1 to", kStoneCount, "; dropped");
        return;
    }
    if (auto* w = view(winnames::lingdiDataWin)) w->updateXianling(index, name);
}

void LingdiModel::onMountainStone(native::NetPacket& in) {
    const std::string name = in.readString();
    if (auto* w = view(winnames::lingdiDataWin)) w->updateShanStone(name);
}

// ---- countdowns ----

namespace {

// Shared by both countdowns. The timer comes in by reference, so the object created here stays in
// the model's member and is reused by later calls.
void countDown(std::unique_ptr<Timer>& timer, double seconds, double interval, bool brief, LingdiModel::TickFn onTick,
               std::function<void()> onEnd) {
    if (!timer) timer = std::make_unique<Timer>();
    Utils::CreateDownCounter(
        *timer, seconds,
        [onTick = std::move(onTick)](const std::string& text, double, double) {
            // Calling an empty std::function throws, so a caller without a tick callback is caught
            // here.
            if (onTick) onTick(text);
        },
        std::move(onEnd), interval, brief);
}

}  // namespace

void LingdiModel::createYiguoTimer(double seconds, TickFn onTick, std::function<void()> onEnd) {
    // Interval 60 with the brief flag set, against interval 1 without it for the battle countdown.
    countDown(yiguoTimer_, seconds, 60.0, true, std::move(onTick), std::move(onEnd));
}

void LingdiModel::createBattleTimer(double seconds, TickFn onTick, std::function<void()> onEnd) {
    countDown(battleTimer_, seconds, 1.0, false, std::move(onTick), std::move(onEnd));
}

void LingdiModel::stopYiguoTimer() {
    // The timer is null until the first countdown is created; stopping leaves the object in place
    // for reuse.
    if (yiguoTimer_) yiguoTimer_->stop();
}

// False both before the first countdown and after it has stopped.
bool LingdiModel::yiguoTimerRunning() const { return yiguoTimer_ && !yiguoTimer_->isIdle(); }
bool LingdiModel::battleTimerRunning() const { return battleTimer_ && !battleTimer_->isIdle(); }

void LingdiModel::setLeftShanBloodInfo(int percent, std::string guildName) {
    // Overwritten by each war update; onStoneHp passes its percent to the windows and does not
    // touch this copy.
    state_.leftShanBloodPer = percent;
    state_.shanStoneGuildName = std::move(guildName);
}

// Levels other than 1 to 3 have no colour, so the caller must handle an empty result.
std::optional<ColorRGB> LingdiModel::getColorByLv(int lv) {
    switch (lv) {
        case 1: return ColorRGB{219, 125, 42};
        case 2: return CommonColor::TEXT_COLOR_BLUE;
        case 3: return CommonColor::TEXT_COLOR_GREEN2;
        default: return std::nullopt;
    }
}

engine::Vec2 LingdiModel::getTouchPos(const engine::Widget& widget) {
    engine::Vec2 origin;
    if (auto* parent = widget.getParent()) origin = parent->convertToWorldSpace({0.0f, 0.0f});
    const auto pos = widget.getPosition();
    const auto size = widget.getContentSize();
    // The parent's origin in world space, plus the widget's position and half its size. Origin
    // (100, 50), position (20, 10) and size 40 by 30 give (140, 75). Without a parent, the
    // position is taken as it is.
    return {origin.x + pos.x + size.width / 2.0f, origin.y + pos.y + size.height / 2.0f};
}

void LingdiModel::sceneCb() {
    auto& ui = UIManager::instance();
    // Run on a scene change, this removes the war data window once the player is outside a Fuben
    // scene; inside one it stays.
    if (!SceneManager::instance().isFuben() && ui.find_window(winnames::lingdiDataWin)) ui.hide_window(winnames::lingdiDataWin);
}

void LingdiModel::showFubenTime(std::int64_t seconds) {
    auto& ui = UIManager::instance();
    auto win = ui.find_window(FbCountTimeWin::kWindowName);
    // An open countdown window is reused, so repeated war updates reset its time and do not open
    // another.
    if (!win) win = ui.show_window(FbCountTimeWin::kWindowName);
    if (auto* counter = dynamic_cast<FbCountTimeWin*>(win.get())) counter->upDateInfo(seconds);
}

// The argument is ignored: the window is told to refresh its battle time on either value.
void LingdiModel::onAcitityUpdate(bool) {
    if (auto* w = view(winnames::lingdiWin)) w->updateBattleTime();
}

void LingdiModel::onActivityReady(bool flag) { state_.readyFlag = flag; }

std::optional<int> LingdiModel::getFbId() { return LingdiConfig::getFbId(); }

void LingdiModel::fini() {
    // The timers are stopped, not destroyed, and either may still be null. The stone's percent and
    // guild name survive this call.
    if (yiguoTimer_) yiguoTimer_->stop();
    if (battleTimer_) battleTimer_->stop();
    state_.readyFlag = false;
}

void LingdiModel::reset() {
    // Runs first because the timers are not part of State: replacing state_ alone would leave them
    // running.
    fini();
    state_ = State{};
}
