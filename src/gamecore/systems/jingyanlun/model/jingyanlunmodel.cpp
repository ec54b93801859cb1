/*
 * Loads the wheel table once, sends the wheel's requests and routes the server's replies to the
 * open window or to the menu's red dot. A data reply takes one of two paths by s_.enterBack: at
 * zero it opens and fills the window, otherwise it uses up one count and may arm the wait timer or
 * the dot. The wait timer serves the dot, the count timer the window's label and gauge. The
 * handlers must be registered before replies can arrive, and fini() stops both timers and the
 * delayed dot.
 */
#include "gamecore/systems/jingyanlun/model/jingyanlunmodel.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "config/TableFile.h"
#include "engine/actions/ActionInterval.h"
#include "engine/animation/DragonBoneHelper.h"
#include "engine/ui/Text.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/jingyanlun/view/JingyanlunWin.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/main/view/MenuItemWin.h"
#include "outside/VIPModel.h"
#include "outside/vipConfig.h"

namespace {

// Time of one full turn of the figure: 360 / 12 = 30 degrees a second.
constexpr float kTurnSeconds = 12.0f;

std::vector<jingyanlunmodel::Row> load() {
    std::vector<jingyanlunmodel::Row> out;
    auto list = tablefile::readList(jingyanlunmodel::kFile, "jingyanlunmodel:");
    // Without a table there are no rows: row() then returns null for each level and callers fall
    // back to 0 or figure 1.
    if (!list) return out;
    for (const auto& r : *list) {
        if (!r.is_object()) continue;
        jingyanlunmodel::Row row;
        row.level = tablefile::int32(r, "level").value_or(0);
        row.activeConds = tablefile::int32(r, "activeConds").value_or(0);
        row.attrs = tablefile::attributes(r, "attrs");
        row.box_icon = tablefile::int32(r, "box_icon").value_or(0);
        row.expAddRate = tablefile::int32(r, "expAddRate").value_or(0);
        row.getExpInterval = tablefile::int32(r, "getExpInterval").value_or(0);
        row.getExpTimes = tablefile::int32(r, "getExpTimes").value_or(0);
        row.getExpVal = tablefile::integer(r, "getExpVal").value_or(0);
        row.modelId = tablefile::int32(r, "modelId").value_or(0);
        if (auto it = r.find("moneyConsume"); it != r.end() && it->is_array()) {
            // A value that is not an integer becomes 0 instead of being skipped, so the (currency,
            // amount) pairs after it keep their places.
            for (const auto& v : *it) row.moneyConsume.push_back(v.is_number_integer() ? v.get<int>() : 0);
        }
        out.push_back(std::move(row));
    }
    return out;
}

bool wheelOpen() { return GameSysModel::instance().isSysEnabled(SystemIDS::siXianlun); }

JingyanlunWin* openWindow() {
    // A borrowed pointer, null when the window is not open. Callers test it and use it at once
    // rather than store it.
    return dynamic_cast<JingyanlunWin*>(UIManager::instance().find_window(jingyanlunmodel::kWindowName).get());
}

}  // namespace

// ---- the table ----

const std::vector<jingyanlunmodel::Row>& jingyanlunmodel::rows() {
    // Loaded on first use and kept for the run. An empty result is kept too, so a failed read is
    // not tried again.
    static const std::vector<Row> all = load();
    return all;
}

const jingyanlunmodel::Row* jingyanlunmodel::row(int level) {
    const auto& all = rows();
    if (level < 1 || level > static_cast<int>(all.size())) return nullptr;
    // Found by position, not by the row's own level field: level 3 is element 2.
    return &all[static_cast<std::size_t>(level - 1)];
}

jingyanlunmodel::Price jingyanlunmodel::price(int used) {
    const Row* first = row(1);
    if (!first || first->moneyConsume.size() < 2) return {};
    // Integer division leaves out an unpaired last number: 5 values make 2 pairs.
    const std::size_t pairs = first->moneyConsume.size() / 2;
    // With 3 pairs, used = 1 gives k = 1 (elements 2 and 3) and used = 7 is held at k = 2
    // (elements 4 and 5). A negative count is taken as 0.
    const std::size_t k = std::min<std::size_t>(static_cast<std::size_t>(std::max(used, 0)), pairs - 1);
    return {first->moneyConsume[2 * k], first->moneyConsume[2 * k + 1]};
}

int jingyanlunmodel::vipExtra(int vip) { return vipConfig::forVip(vip).ExpwheelCount; }

int jingyanlunmodel::allowance(int level, int vip) {
    const Row* r = row(level);
    // A level worth 3 claims with a VIP extra of 2 allows 5.
    return r ? r->getExpTimes + vipExtra(vip) : 0;
}

int jingyanlunmodel::vipLevel() { return VIPModel::instance().getVIPInfo().level; }

// ---- requests ----

void jingyanlunmodel::initJingyanlunProtocol() {
    // A count left over from before would make the next reply the player asked for pass as a
    // silent one.
    s_.enterBack = 0;
    PacketDispatcher::register_protocol_callback(kSys, 1, [](const ProtocolArgs& a) {
        instance().receiveJingyanlunData(a.asInt(0), a.asInt(1), a.asInt(2), a.asInt(3));
    });
    PacketDispatcher::register_protocol_callback(
        kSys, 2, [](const ProtocolArgs& a) { instance().receivePromoteResponse(a.asInt(0)); });
    PacketDispatcher::register_protocol_callback(kSys, 3, [](const ProtocolArgs& a) {
        // Read as 64 bits and then narrowed, so an id above 2147483647 fits the unsigned type.
        instance().receiveHuanhuaResponse(static_cast<std::uint32_t>(a.asInt64(0)));
    });
    PacketDispatcher::register_protocol_callback(kSys, 4, [](const ProtocolArgs& a) {
        instance().receivelingqujiangyanResponse(a.asInt(0), a.asInt(1));
    });
    PacketDispatcher::register_protocol_callback(
        kSys, 5, [](const ProtocolArgs& a) { instance().receiveTiaojianChangeResponse(a.asInt(0)); });
    PacketDispatcher::register_protocol_callback(kSys, 6,
                                                 [](const ProtocolArgs&) { instance().receiveTiaojianRedResponse(); });
}

void jingyanlunmodel::requestJingyanlunData(std::function<void()> cb) {
    if (cb) s_.callback = std::move(cb);
    PacketDispatcher::send_protocol(kSys, 1);
}

void jingyanlunmodel::requestJihuo() { PacketDispatcher::send_protocol(kSys, 2); }
void jingyanlunmodel::requestHuanhua(int id) { PacketDispatcher::send_protocol(kSys, 3, {id}); }
void jingyanlunmodel::requestLingqu() { PacketDispatcher::send_protocol(kSys, 4); }

void jingyanlunmodel::entertheBack() {
    if (!wheelOpen()) return;
    // Counted before sending, so the reply finds the count above zero and opens no window. A
    // closed wheel returns earlier and leaves the count alone.
    ++s_.enterBack;
    PacketDispatcher::send_protocol(kSys, 1);
}

void jingyanlunmodel::jumpToJingyanlunWin() {
    PacketDispatcher::send_protocol(kSys, 1);
    // Read by the window's onClose(), which then shows the tower window and clears the flag.
    s_.isWDrequest = true;
}

// ---- replies ----

void jingyanlunmodel::receiveJingyanlunData(int level, int time, int floor, int used) {
    // Stored on both paths, because the countdown and the claim message look up their row by it
    // later.
    level_ = level;
    if (s_.enterBack == 0) {
        // The window runs its own countdown, so the slow wait for the dot ends here.
        endTime();
        // Taken out of the state before it is called, so it runs once and may itself set a new
        // callback.
        if (auto cb = std::exchange(s_.callback, nullptr)) cb();
        UIManager::instance().showWindow(kWindowName);
        if (auto* win = openWindow()) win->updateViewData(level, time, floor, used);
        return;
    }
    // Used up before the checks below, so a reply that leads to nothing still settles its request.
    --s_.enterBack;
    if (!wheelOpen()) return;
    const Row* r = row(level);
    if (!r) return;
    // With 5 claims allowed and 5 used nothing is left, and no dot is armed.
    const int left = allowance(level, vipLevel()) - used;
    if (left < 1) return;
    // time counts the seconds already gathered: with an interval of 300 and time 120 the wait is
    // 180.
    if (time < r->getExpInterval) {
        startWaitTime(r->getExpInterval - time);
    } else {
        receiveTiaojianRedResponse();
    }
}

void jingyanlunmodel::receivePromoteResponse(int level) {
    if (auto* win = openWindow()) win->updateLevel(level);
    level_ = level;
}

void jingyanlunmodel::receiveHuanhuaResponse(std::uint32_t id) {
    if (auto* win = openWindow()) win->huanhuaSuccess(id);
}

void jingyanlunmodel::receivelingqujiangyanResponse(int used, int time) {
    MenuItemWin::setSysNoticeState(MenuSysNames::jingyanlunWin, false);
    auto* win = openWindow();
    if (!win) return;
    // This also writes the claimable text, whatever the flag, so updatecishu() has to follow and
    // put the countdown or the used-up text in its place.
    win->setIsCanLingqu(false);
    win->updatecishu(used, time);
    const Row* r = row(level_);
    ChatModel::instance().showText(fmt::format("你领取了{}经验", r ? r->getExpVal : 0));
}

void jingyanlunmodel::receiveTiaojianChangeResponse(int /*floor*/) {
    MenuItemWin::setSysNoticeState(MenuSysNames::jingyanlunWin, false);
}

void jingyanlunmodel::receiveTiaojianRedResponse() {
    redCb_.start(kRedDelay, [](float) {
        // Asked again when the delay ends, since the wheel may have closed for the hero in the
        // meantime.
        if (wheelOpen()) MenuItemWin::setSysNoticeState(MenuSysNames::jingyanlunWin, true);
    });
}

// ---- the tower ----

std::optional<jingyanlunmodel::WendingData> jingyanlunmodel::getWendingData(int floor) const {
    const auto& all = rows();
    if (all.size() < 2 || floor < all[1].activeConds) return std::nullopt;
    for (std::size_t i = 1; i < all.size(); ++i) {
        // Needs an exact match: with unlock floors 10 and 20, floor 15 gives nothing. The search
        // starts at the second row, and if two rows share a floor the lower one wins.
        if (all[i].activeConds == floor) return WendingData{all[i].box_icon, all[i].attrs, all[i].expAddRate, all[i].level};
    }
    return std::nullopt;
}

std::string jingyanlunmodel::skeletonFile(int modelId) {
    return fmt::format("ui/jingyanlun/xianlun/{}/{}.json", modelId, modelId);
}

std::string jingyanlunmodel::textureFile(int modelId) {
    return fmt::format("ui/jingyanlun/xianlun/{}/texture.json", modelId);
}

std::shared_ptr<engine::Node> jingyanlunmodel::GetXianlunDragon(engine::Node* parent, std::optional<int> level,
                                                                float x, float y) const {
    if (!level || !parent) return nullptr;
    const Row* r = row(*level);
    // A missing row or a figure number below 1 falls back to figure 1.
    const int modelId = r ? std::max(r->modelId, 1) : 1;
    auto figure = engine::DragonBoneHelper::create(parent, engine::Vec2(x, y), skeletonFile(modelId),
                                                   textureFile(modelId));
    figure->setName("xianlun");
    // Centred on its place, and turning about its centre.
    figure->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    figure->playIdle();
    figure->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds, 360.0f)));
    return figure;
}

// ---- timing ----

void jingyanlunmodel::setTextItem(std::shared_ptr<engine::Text> label, std::shared_ptr<engine::Node> mask,
                                  std::shared_ptr<engine::Node> wave) {
    s_.timeText = std::move(label);
    s_.mask = std::move(mask);
    s_.wave = std::move(wave);
}

void jingyanlunmodel::setGauge(double gathered, int interval) const {
    // 100 of 300 seconds gives f = 0.333, which puts the mask at about 47.3 and the surface at
    // about 48.7. An interval of 0 counts as empty and avoids a division by zero.
    const double f = interval > 0 ? std::clamp(gathered / interval, 0.0, 1.0) : 0.0;
    if (s_.mask) s_.mask->setPositionY(static_cast<float>(kMaskFull * f));
    if (s_.wave) s_.wave->setPositionY(static_cast<float>(kWaveFull * f));
}

void jingyanlunmodel::startWaitTime(double seconds) {
    // A new wait replaces the one still running, so there is one due time at most.
    waitTimer_.stop();
    s_.waitLeft = seconds;
    waitTimer_.start(kWaitInterval, [this](float dt) {
        s_.waitLeft -= dt;
        // Checked at ticks about 10 s apart: a wait of 25 goes 15, 5, -5 and ends on the third
        // tick.
        if (s_.waitLeft > 1) return;
        waitTimer_.stop();
        receiveTiaojianRedResponse();
    });
}

void jingyanlunmodel::endTime() { waitTimer_.stop(); }

void jingyanlunmodel::showCountdown() const {
    if (s_.timeText) s_.timeText->setString(Utils::second_to_24time_str2(s_.countLeft));
}

void jingyanlunmodel::updateWaitTimeValue(double seconds) {
    // A second data reply while the window counts down must not restart the count.
    if (!countTimer_.isIdle()) return;
    const Row* r = row(level_);
    s_.countInterval = r ? r->getExpInterval : 0;
    // Given 60, the label opens at 59, and the 58th one-second tick leaves 1 and ends the count.
    s_.countLeft = seconds - 1;
    showCountdown();
    countTimer_.start(kCountInterval, [this](float dt) {
        s_.countLeft -= dt;
        // If the window is gone the countdown ends itself, without touching label or gauge.
        if (!UIManager::instance().find_window(kWindowName)) {
            countTimer_.stop();
            return;
        }
        showCountdown();
        // The gauge follows the time gathered so far: never past full.
        setGauge(s_.countInterval - s_.countLeft, s_.countInterval);
        if (s_.countLeft > 1) return;
        countTimer_.stop();
        updateLingqu();
    });
}

void jingyanlunmodel::destroy() {
    // Leaves the timer idle, which updateWaitTimeValue() requires before it starts a new count.
    countTimer_.stop();
    s_.timeText = nullptr;
}

void jingyanlunmodel::updateLingqu() {
    if (auto* win = openWindow()) win->setIsCanLingqu(true);
}

void jingyanlunmodel::fini() {
    waitTimer_.stop();
    countTimer_.stop();
    redCb_.cancel();
    const bool tower = s_.isWDrequest;
    // Assigned in place, so the public enterBack reference into s_ stays valid. The tower flag is
    // carried across by hand because the fresh state would clear it.
    s_ = State{};
    s_.isWDrequest = tower;
}
