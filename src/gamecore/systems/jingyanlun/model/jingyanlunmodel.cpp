#include "gamecore/systems/jingyanlun/model/jingyanlunmodel.h"

#include <fmt/format.h>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "config/TableFile.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/ImageView.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/model/GameSysModel.h"

namespace {

constexpr float kTurnSeconds = 12.0f;

const std::vector<jingyanlunmodel::WendingData>& rows(std::vector<int>& floors) {
    static std::vector<jingyanlunmodel::WendingData> out;
    static std::vector<int> conds;
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        if (auto list = tablefile::readList(jingyanlunmodel::kFile, "jingyanlunmodel:")) {
            for (const auto& row : *list) {
                if (!row.is_object()) continue;
                jingyanlunmodel::WendingData d;
                d.level = tablefile::int32(row, "level").value_or(0);
                d.icon = tablefile::int32(row, "icon").value_or(0);
                d.expAddRate = tablefile::int32(row, "expAddRate").value_or(0);
                d.attrs = tablefile::attributes(row, "attrs");
                out.push_back(std::move(d));
                conds.push_back(tablefile::int32(row, "activeConds").value_or(0));
            }
        }
    }
    floors = conds;
    return out;
}

}  // namespace

void jingyanlunmodel::initJingyanlunProtocol() {
    enterBack = 0;
    PacketDispatcher::register_protocol_callback(kSys, kDataSub, [](const ProtocolArgs&) {
        noteArrival("jingyanlunmodel", kSys, kDataSub);
        instance().onJingyanlunData();
    });
    registerArrivals("jingyanlunmodel", kSys, {2, 3, 4, 5, 6});
}

void jingyanlunmodel::requestJingyanlunData(std::function<void()> cb) {
    pendingCb_ = std::move(cb);
    PacketDispatcher::send_protocol(kSys, kDataSub);
}

void jingyanlunmodel::onJingyanlunData() {
    auto cb = std::move(pendingCb_);
    pendingCb_ = nullptr;
    if (cb) cb();
    UIManager::instance().showWindow(kWindowName);
    if (fromTower_) watchWindow();
}

void jingyanlunmodel::entertheBack() {
    if (!GameSysModel::instance().isSysEnabled(SystemIDS::siXianlun)) return;
    ++enterBack;
    PacketDispatcher::send_protocol(kSys, kDataSub);
}

std::optional<jingyanlunmodel::WendingData> jingyanlunmodel::getWendingData(int floor) const {
    std::vector<int> floors;
    const auto& all = rows(floors);
    if (all.size() < 2 || floor < floors[1]) return std::nullopt;
    for (std::size_t i = 1; i < all.size(); ++i) {
        if (floors[i] == floor) return all[i];
    }
    return std::nullopt;
}

std::string jingyanlunmodel::dragonImage(int level) {
    return fmt::format("ui/jingyanlun/xianlun_{}.png", level);
}

std::shared_ptr<engine::Node> jingyanlunmodel::GetXianlunDragon(engine::Node* parent, std::optional<int> level,
                                                                float x, float y) const {
    if (!level || !parent) return nullptr;
    // The picture turns about its centre: it sits centred on a holder of no
    // size, which is what turns.
    auto holder = engine::Node::create();
    holder->setName("xianlun");
    holder->setPosition(engine::Vec2(x, y));
    auto figure = engine::ImageView::create(dragonImage(*level));
    figure->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    figure->setPosition(engine::Vec2(0, 0));
    holder->addChild(figure);
    holder->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds, 360.0f)));
    parent->addChild(holder);
    return holder;
}

void jingyanlunmodel::jumpToJingyanlunWin() {
    fromTower_ = true;
    windowSeen_ = false;
    requestJingyanlunData();
}

void jingyanlunmodel::requestJihuo() {
    PacketDispatcher::send_protocol(kSys, 2);
}

// The wheel window is still the empty one: the model looks each frame for
// its closing while it was opened for the tower.
void jingyanlunmodel::watchWindow() {
    windowSeen_ = UIManager::instance().find_window(kWindowName) != nullptr;
    watch_.start(0.0f, [this](float) {
        const bool open = UIManager::instance().find_window(kWindowName) != nullptr;
        if (open) {
            windowSeen_ = true;
            return;
        }
        if (!windowSeen_) return;
        fromTower_ = false;
        windowSeen_ = false;
        UIManager::instance().showWindow(kTowerWindow);
        watch_.stop();
    });
}

void jingyanlunmodel::fini() {
    pendingCb_ = nullptr;
    fromTower_ = false;
    windowSeen_ = false;
    watch_.stop();
}
