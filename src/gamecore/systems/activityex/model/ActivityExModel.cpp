/*
 * Keeps the client state of the treasure boss, the red bags and the sky city, and passes server
 * replies on to their windows. init_proto_cc() registers a handler per message; handlers unpack
 * the data and call a method that stores it and updates the window if it is open. Because the
 * state is stored here, a window opened later can still be filled from it. The two maps own their
 * red bags, and a bag leaves its map by running out, by a server reply, by replacement or by a
 * reset.
 */
#include "gamecore/systems/activityex/model/ActivityExModel.h"

#include <algorithm>

#include "common/helpers/CustomEvent.h"
#include "common/ui/UIManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/activity/model/duliactivitymodel.h"
#include "gamecore/systems/activityex/view/AllmenTreasureWin.h"
#include "gamecore/systems/activityex/view/RedBag.h"
#include "gamecore/systems/activityex/view/SkyCityWin.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"

namespace {

constexpr int kSys = 138;
// The smallest records of the raw replies.
constexpr std::size_t kStateBytes = 1;
// One byte for the index and one for the state, as the handler of message 21 reads them.
constexpr std::size_t kBagRowBytes = 2;

constexpr int kSilverItem = 43004;
constexpr int kGoldItem = 43005;

bool isFloorScene(int scene) {
    const auto& floors = ActivityExConfig::getFloors();
    return std::any_of(floors.begin(), floors.end(), [scene](const SkyCityFloor& f) { return f.sceneId == scene; });
}

// The ticket that leads from the floor to the next one; 0 on the top floor.
int nextTicket(int floor) {
    // The row of floor n is at n - 1, so indexing with the floor itself gives the next one: floor
    // 2 reads floors[2], the row of floor 3.
    const auto& floors = ActivityExConfig::getFloors();
    if (floor < 1 || floor >= static_cast<int>(floors.size())) return 0;
    return floors[static_cast<std::size_t>(floor)].needItemid;
}

}  // namespace

ActivityExModel::ActivityExModel() {
    sceneListener_ = CustomEventHelper::listenEvent(CustomEvent::EnterSceneFinish,
                                                    [](engine::EventCustom*) { instance().enterScene(); });
}

// Defined here because destroying the owned bags needs the complete RedBag type from RedBag.h.
ActivityExModel::~ActivityExModel() = default;

void ActivityExModel::init_proto_cc() {
    auto on = [](int sys, int sub, ProtocolHandler h) { PacketDispatcher::register_protocol_callback(sys, sub, std::move(h)); };
    on(kSys, 1, [](const ProtocolArgs& a) { instance().onGetBossRedBag(a.asInt(0)); });
    on(kSys, 2, [](const ProtocolArgs& a) {
        auto& in = a.pack();
        // The count byte comes first, then one byte per state; reads must follow this order, as
        // each one moves on through the packet.
        const auto n = in.readCount<std::uint8_t>(kStateBytes);
        std::vector<int> states;
        states.reserve(n);
        for (std::size_t i = 0; i < n; ++i) states.push_back(in.readByte());
        instance().onGetHurtAwardStates(static_cast<int>(n), states);
    });
    on(kSys, 3, [](const ProtocolArgs& a) { instance().setHurtValue(a.asInt(0)); });
    on(kSys, 5, [](const ProtocolArgs& a) { instance().onBossRedBagSuccess(a.asInt(0)); });
    on(kSys, 6, [](const ProtocolArgs&) { instance().startEndTimeCount(kEndCountdown); });
    on(kSys, 21, [](const ProtocolArgs& a) {
        auto& in = a.pack();
        const int activityId = in.readByte();
        const auto n = in.readCount<std::uint8_t>(kBagRowBytes);
        std::vector<std::pair<int, int>> rows;
        rows.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            // Two separate statements fix the order of the reads; as arguments of one call they
            // could be evaluated in either order.
            const int index = in.readByte();
            const int state = in.readByte();
            rows.emplace_back(index, state);
        }
        instance().onGetRedBag(activityId, rows);
    });
    on(kSys, 22, [](const ProtocolArgs& a) { instance().onRedBagChange(a.asInt(0), a.asInt(1), a.asInt(2)); });
    on(183, 129, [](const ProtocolArgs& a) {
        instance().updateSkyCity(a.asInt(0), a.asInt(1), a.asInt(2), a.asInt(3));
    });
}

// ---- the treasure boss ----

void ActivityExModel::requestHurtAward(int) { PacketDispatcher::send_protocol(kSys, 2, {1}); }

void ActivityExModel::requestGetHurtAward(int, int tier) { PacketDispatcher::send_protocol(kSys, 5, {1, tier}); }

void ActivityExModel::onGetHurtAwardStates(int count, const std::vector<int>& states) {
    states_ = states;
    if (auto win = AllmenTreasureWin::find()) win->updateAwardState(count, states);
}

// If the panel opens here, its callback may still show the previous hurt_. The update at the end
// puts the new damage in, so the panel ends on the right value.
void ActivityExModel::setHurtValue(std::int32_t damage) {
    showBossPanel(true);
    hurt_ = damage;
    if (auto win = AllmenTreasureWin::find()) win->updateHurtValue(damage);
}

void ActivityExModel::showBossPanel(bool show) {
    const bool opened = DamageBoxWin::showPanel(AllmenTreasureWin::kWindowName, show, [this](DamageBoxWin* win) {
        requestHurtAward(1);
        if (win) win->updateHurtValue(hurt_.value_or(0));
    });
    if (opened) shown_ = true;
}

void ActivityExModel::onBossActivityEnd() {
    shown_ = false;
    showBossPanel(false);
}

void ActivityExModel::startEndTimeCount(int seconds) {
    if (auto win = AllmenTreasureWin::find()) win->showEndTime(seconds);
}

// ---- red bags ----

void ActivityExModel::storeBag(std::map<int, std::unique_ptr<RedBag>>& list, int index, std::unique_ptr<RedBag> bag) {
    // operator[] creates an empty entry for a new index, hence the null check. For a repeated
    // index the old bag is destroyed before the new one takes its place.
    auto& slot = list[index];
    if (slot) slot->destroy();
    slot = std::move(bag);
}

// Compares the bag and not just the index: if bag A at index 3 was replaced by B, a late end of A
// finds B there and leaves it alone.
void ActivityExModel::dropIfSame(std::map<int, std::unique_ptr<RedBag>>& list, int index, const RedBag* bag) {
    const auto it = list.find(index);
    if (it != list.end() && it->second.get() == bag) list.erase(it);
}

// Each list from the server replaces the previous one completely. The activity id is kept because
// requestGetRedBag() has to send it back with the index.
void ActivityExModel::onGetRedBag(int activityId, const std::vector<std::pair<int, int>>& rows) {
    removeAllRedBag();
    blessingActivity_ = activityId;
    for (const auto& [index, state] : rows) {
        auto bag = std::make_unique<RedBag>([](RedBag& b) { instance().requestGetRedBag(b.index()); });
        RedBag* raw = bag.get();
        // The map takes ownership before setData() starts the bag, so the end callback can find
        // its entry; raw stays usable because the map keeps the object alive.
        storeBag(blessing_, index, std::move(bag));
        raw->setData(index, state, [raw](int i) { dropIfSame(instance().blessing_, i, raw); },
                     ActivityExConfig::getRedBagTime());
    }
}

// Only state 0 removes a bag; other states and unknown indexes change nothing.
void ActivityExModel::onRedBagChange(int, int index, int state) {
    if (state != 0) return;
    const auto it = blessing_.find(index);
    if (it == blessing_.end()) return;
    it->second->destroy();
    blessing_.erase(it);
}

// Boss bags work like blessing bags but arrive one at a time, carry no state and live for
// kBossBagLife. A click only sends the request; the bag goes when onBossRedBagSuccess() confirms
// it.
void ActivityExModel::onGetBossRedBag(int index) {
    auto bag = std::make_unique<RedBag>([](RedBag& b) { instance().requestGetBossRedbag(b.index()); });
    RedBag* raw = bag.get();
    storeBag(boss_, index, std::move(bag));
    raw->setData(index, std::nullopt, [raw](int i) { dropIfSame(instance().boss_, i, raw); }, kBossBagLife);
}

void ActivityExModel::onBossRedBagSuccess(int index) {
    const auto it = boss_.find(index);
    if (it == boss_.end()) return;
    it->second->destroy();
    boss_.erase(it);
}

void ActivityExModel::requestGetRedBag(int index) {
    PacketDispatcher::send_protocol(kSys, 21, {blessingActivity_, index});
}

void ActivityExModel::requestGetBossRedbag(int index) { PacketDispatcher::send_protocol(kSys, 4, {1, index}); }

void ActivityExModel::removeAllRedBag() {
    for (auto& [index, bag] : blessing_) bag->destroy();
    blessing_.clear();
}

void ActivityExModel::removeAllBossRedBag() {
    for (auto& [index, bag] : boss_) bag->destroy();
    boss_.clear();
}

void ActivityExModel::onEnterForeground() {
    // A bag that runs out on the way drops its own entry: walk over copies.
    std::vector<RedBag*> bags;
    for (auto& [i, b] : blessing_) bags.push_back(b.get());
    for (auto& [i, b] : boss_) bags.push_back(b.get());
    // Compares addresses without dereferencing the pointer, so it can be asked about a bag that an
    // earlier onComeBack() in this loop already freed.
    auto alive = [this](const RedBag* bag) {
        auto has = [bag](const auto& list) {
            return std::any_of(list.begin(), list.end(), [bag](const auto& e) { return e.second.get() == bag; });
        };
        return has(blessing_) || has(boss_);
    };
    for (auto* bag : bags) {
        if (alive(bag)) bag->onComeBack();
    }
}

bool ActivityExModel::gotoRedBag() {
    auto& scenes = SceneManager::instance();
    if (scenes.get_cur_scene() != kBlessingScene) {
        scenes.teleportToScene(kBlessingScene);
    } else {
        ChatModel::instance().showText("你已在当前场景");
    }
    return true;
}

// ---- the sky city ----

bool ActivityExModel::requestEnterSkyCity() {
    duliactivitymodel::instance().enterActivity(13);
    return true;
}

// Stored before the window is looked up: updateData() reads sky_, and startSkyActivity() needs it
// when the message comes before the window is open.
void ActivityExModel::updateSkyCity(int floor, std::int32_t leftTime, int silverNum, int goldNum) {
    sky_ = SkyState{floor, leftTime, silverNum, goldNum};
    if (auto win = SkyCityWin::find()) {
        updateData();
        win->setLeftTime(leftTime);
    }
}

// A floor counts only inside a dungeon, so both conditions must hold. Moving from floor to floor
// keeps the window open; entering any other scene closes it.
void ActivityExModel::enterScene() {
    auto& scenes = SceneManager::instance();
    if (scenes.get_cur_fuben() > 0 && isFloorScene(scenes.get_cur_scene())) {
        startSkyActivity();
    } else if (SkyCityWin::find()) {
        UIManager::instance().hide_window(SkyCityWin::kWindowName);
    }
}

void ActivityExModel::startSkyActivity() {
    if (SkyCityWin::find()) return;
    auto win = std::dynamic_pointer_cast<SkyCityWin>(UIManager::instance().showWindow(SkyCityWin::kWindowName));
    updateData();
    // Without a server message so far sky_ is empty, and the window waits for updateSkyCity() to
    // fill it.
    if (win && sky_) win->setLeftTime(sky_->leftTime);
}

void ActivityExModel::updateData() {
    auto win = SkyCityWin::find();
    if (!win || !sky_) return;
    // A floor outside the table shows as the nearest one.
    const int floor = std::clamp(sky_->floor, 1, SkyCityWin::kTopFloor);
    const auto& items = ItemModel::instance();
    const int ticket = nextTicket(floor);
    // On the top floor no ticket leads further, so 0 is shown without asking for a count. Gold
    // comes before silver in this call, but silver before gold in updateBoxNum().
    win->updateData(ticket ? items.getItemCountById(ticket) : 0, items.getItemCountById(kGoldItem),
                    items.getItemCountById(kSilverItem), floor);
    win->updateBoxNum(sky_->silverNum, sky_->goldNum);
}

// Goes through destroy() for both kinds of bag, so that none outlives the reset.
void ActivityExModel::fini() {
    removeAllRedBag();
    removeAllBossRedBag();
}
