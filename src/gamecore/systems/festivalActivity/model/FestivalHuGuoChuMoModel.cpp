/*
 * Keeps the boss event's state from the server and drives its damage panel, red bags and start
 * reminder. The replies are chained: opening the panel asks for the award states (102), their
 * arrival asks for the boss state (106), and that decides whether the panel is shown. The damage
 * value and the boss handle are kept between packets, so the panel can be filled and the boss
 * recognised when its entity goes. Red bags are owned by `bags_` until their callbacks drop them.
 */
#include "gamecore/systems/festivalActivity/model/FestivalHuGuoChuMoModel.h"

#include <algorithm>

#include "common/ui/UIManager.h"
#include "config/TableFile.h"
#include "gamecore/entity/Entity.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/activityex/view/RedBag.h"
#include "gamecore/systems/festivalActivity/model/FestivalActivityModel.h"
#include "gamecore/systems/festivalActivity/view/EventPageHost.h"
#include "gamecore/systems/festivalActivity/view/FestivalBossPages.h"
#include "gamecore/systems/festivalActivity/view/FestivalTreasureWin.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/task/model/TaskModel.h"

namespace {

constexpr const char* kOwner = "FestivalHuGuoChuMoModel:";
// The smallest records of the raw replies.
constexpr std::size_t kStateBytes = 1;
// An eight-byte handle and a one-byte state, matching the reads of reply 106.
constexpr std::size_t kBossPairBytes = 8 + 1;

struct Tables {
    std::vector<DamageTier> tiers;
    std::optional<ActivityBossRow> boss;
    std::string startTime;
    std::string endTime;
};

// Parsed once on first use. The three sections are independent: one that is missing or has the
// wrong shape leaves its own fields at their defaults and the others still load.
const Tables& tables() {
    static const Tables t = [] {
        Tables t;
        const auto json = tablefile::readObject(FestivalHuGuoChuMoModel::kFile, kOwner);
        if (!json) return t;
        if (const auto it = json->find("FestivalDamageRewardConf"); it != json->end() && it->is_array()) {
            for (const auto& r : *it) {
                if (r.is_object()) {
                    t.tiers.push_back({tablefile::int32(r, "totalDamage").value_or(0), tablefile::awards(r, "awards")});
                }
            }
        }
        // Only the first boss row is used. Without a valid one `boss` stays empty, and the code
        // that needs it does nothing.
        if (const auto it = json->find("HuGuoChuMoBossConf"); it != json->end() && it->is_array() && !it->empty() &&
                                                               (*it)[0].is_object()) {
            const auto& r = (*it)[0];
            t.boss = ActivityBossRow{tablefile::int32(r, "bossId").value_or(0), tablefile::int32(r, "scene").value_or(0),
                                     tablefile::int32(r, "pos_x").value_or(0), tablefile::int32(r, "pos_y").value_or(0)};
        }
        if (const auto it = json->find("huguochumoAllConf"); it != json->end() && it->is_object()) {
            t.startTime = tablefile::text(*it, "startTime").value_or("");
            t.endTime = tablefile::text(*it, "endTime").value_or("");
        }
        return t;
    }();
    return t;
}

}  // namespace

FestivalHuGuoChuMoModel::FestivalHuGuoChuMoModel() = default;
// Destroying `bags_` destroys the bags it owns, which needs the complete `RedBag` type included
// above.
FestivalHuGuoChuMoModel::~FestivalHuGuoChuMoModel() = default;

// Replies 101 and 103 carry a single decoded integer, read with `asInt`; 102 and 106 are raw and
// have to be read from the pack in order.
void FestivalHuGuoChuMoModel::initProtocol() {
    PacketDispatcher::register_protocol_callback(kSys, 101,
                                                 [](const ProtocolArgs& a) { instance().onRedBag(a.asInt(0)); });
    PacketDispatcher::register_protocol_callback(kSys, 102, [](const ProtocolArgs& a) {
        auto& in = a.pack();
        const auto n = in.readCount<std::uint8_t>(kStateBytes);
        std::vector<int> states;
        states.reserve(n);
        for (std::size_t i = 0; i < n; ++i) states.push_back(in.readByte());
        instance().onAwardStates(states);
    });
    PacketDispatcher::register_protocol_callback(kSys, 103,
                                                 [](const ProtocolArgs& a) { instance().onHurtValue(a.asInt(0)); });
    PacketDispatcher::register_protocol_callback(kSys, 106, [](const ProtocolArgs& a) {
        auto& in = a.pack();
        const auto n = in.readCount<std::uint8_t>(kBossPairBytes);
        std::vector<std::pair<std::uint64_t, int>> pairs;
        pairs.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            // Read into named values first: as arguments of one call the two reads could run in
            // either order, and the state byte could be taken from the handle.
            const std::uint64_t handle = in.readUint64();
            const int state = in.readByte();
            pairs.emplace_back(handle, state);
        }
        instance().onBossState(pairs);
    });
    FestivalHuGuoChuMoLayer::registerPage();
}

const std::vector<DamageTier>& FestivalHuGuoChuMoModel::getHurtBossConf() const { return tables().tiers; }
std::optional<ActivityBossRow> FestivalHuGuoChuMoModel::getBossMassage() const { return tables().boss; }
const std::string& FestivalHuGuoChuMoModel::startTime() const { return tables().startTime; }
const std::string& FestivalHuGuoChuMoModel::endTime() const { return tables().endTime; }

void FestivalHuGuoChuMoModel::Init() {
    // Stopped first, so that calling `Init` again restarts the reminder with the configured start
    // time.
    reminder_.stop();
    reminder_.start({kSetting, tables().startTime, {}, "圣诞除妖即将开始！是否先传送到主城活动地点？", "圣诞除妖",
                     [] { instance().gotoKillHuGuoChuMoBoss(); }});
}

// Destroys the bags still on show. The damage, the award states and the boss handle are kept.
void FestivalHuGuoChuMoModel::fini() {
    bags_.clear();
    reminder_.stop();
}

void FestivalHuGuoChuMoModel::requestHurtAward() const { PacketDispatcher::send_protocol(kSys, 102, {1}); }
void FestivalHuGuoChuMoModel::requestBossState() const { PacketDispatcher::send_protocol(kSys, 106); }
void FestivalHuGuoChuMoModel::requestGetBossRedbag(int index) const {
    PacketDispatcher::send_protocol(kSys, 104, {1, index});
}
void FestivalHuGuoChuMoModel::requestGetHurtAward(int, int tier) const {
    PacketDispatcher::send_protocol(kSys, 105, {1, tier});
}

// The callback asks for fresh award states and fills in the last known damage, or 0 before any
// value has arrived. `showPanel_` is only ever raised here; callers that hide the panel clear it
// themselves.
void FestivalHuGuoChuMoModel::showBossPanel(bool show) {
    const bool opened = DamageBoxWin::showPanel(FestivalTreasureWin::kWindowName, show, [this](DamageBoxWin* win) {
        requestHurtAward();
        if (win) win->updateHurtValue(hurt_.value_or(0));
    });
    if (opened) showPanel_ = true;
}

void FestivalHuGuoChuMoModel::onBossState(const std::vector<std::pair<std::uint64_t, int>>& pairs) {
    // One handle and state are kept, so the last pair wins: (A, 0), (B, 1) leaves B with state 1.
    // An empty list keeps the previous boss, and the code below runs on the old state.
    for (const auto& [handle, state] : pairs) {
        bossHandle_ = handle;
        bossState_ = state;
    }
    if (auto* page = currentPageOf<HuGuoChuMoPageView>({FestivalActivityModel::kWindowName})) page->updateView();
    // States 0 and 2 hide the panel. State 1 shows it only while the player is in the boss's
    // scene, and any other value leaves it as it is.
    if (bossState_ == 0 || bossState_ == 2) {
        showPanel_ = false;
        showBossPanel(false);
    } else if (bossState_ == 1) {
        const auto boss = tables().boss;
        if (boss && SceneManager::instance().get_cur_scene() == boss->scene) showBossPanel(true);
    }
}

void FestivalHuGuoChuMoModel::onHurtValue(std::int32_t value) {
    // Opened before the lookup below, so that a window opened by this very packet also gets the
    // value.
    showBossPanel(true);
    hurt_ = value;
    if (auto win = FestivalTreasureWin::find()) win->updateHurtValue(value);
}

void FestivalHuGuoChuMoModel::onAwardStates(const std::vector<int>& states) {
    states_ = states;
    if (auto win = FestivalTreasureWin::find()) win->updateAwardState(static_cast<int>(states.size()), states);
    // Continues the chain with the boss state, which may show or hide the panel again.
    requestBossState();
}

// Searched by address, because two bags may carry the same index. Erasing destroys the bag, so the
// pointer is dead afterwards; a bag already gone is ignored.
void FestivalHuGuoChuMoModel::dropBag(const RedBag* bag) {
    const auto it = std::find_if(bags_.begin(), bags_.end(), [bag](const auto& e) { return e.second.get() == bag; });
    if (it != bags_.end()) bags_.erase(it);
}

void FestivalHuGuoChuMoModel::onRedBag(int index) {
    auto bag = std::make_unique<RedBag>([](RedBag& b) {
        // The index is read while the bag still exists. `dropBag` has to come last, since it
        // deletes `b`.
        instance().requestGetBossRedbag(b.index());
        b.destroy();
        instance().dropBag(&b);
    });
    // Taken before the move, which empties `bag`; the object itself stays where it is.
    RedBag* raw = bag.get();
    bags_.emplace_back(index, std::move(bag));
    // Set up only once `bags_` owns the bag, so `dropBag` can find it whenever this callback runs.
    // Unlike the callback above, this one drops the bag without asking for its content.
    raw->setData(index, std::nullopt, [raw](int) { instance().dropBag(raw); }, kBagLife);
}

void FestivalHuGuoChuMoModel::onEntityDestroy(const Entity& entity) {
    // Before the first boss state no handle is known, and every entity is ignored.
    if (!bossHandle_ || static_cast<std::uint64_t>(entity.getHandle()) != *bossHandle_) return;
    if (!MainPanel::isOpen()) return;
    MainPanel::showBossHpBar(false);
    // Hides the panel without waiting for the server's next boss state; `bossState_` and the
    // handle stay as they were.
    showPanel_ = false;
    showBossPanel(false);
}

void FestivalHuGuoChuMoModel::gotoKillHuGuoChuMoBoss() {
    const auto boss = tables().boss;
    if (!boss) return;
    // The target takes scene, position and then boss id, while the table row starts with the boss
    // id, so the fields are named one by one.
    TaskModel::instance().gotoKillTarget({boss->scene, boss->pos_x, boss->pos_y, boss->bossId});
}
