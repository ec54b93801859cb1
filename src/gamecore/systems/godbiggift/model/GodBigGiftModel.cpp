/*
 * Reads the gift from its table and turns the server's bought flag into changes of the HUD button
 * and the windows. init_protocol_cc has to run before a reply can reach onFlag, which passes the
 * flag to the open window through GodBigGiftViews and stores it in s_. showGodBigGiftBtn later
 * reads that stored flag. The table's content lives outside s_, so a reset of the model leaves it
 * loaded.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/godbiggift/model/GodBigGiftModel.h"

#include <string_view>

#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "native/net/NetPacket.h"
#include "outside/yunyingtimemodel.h"

namespace {

constexpr std::string_view kOwner = "godEquipmentGiftConf:";

struct Gift {
    std::vector<AwardRecord> rewards;
    std::optional<int> consumeCount;
    std::optional<int> consumeType;
};

// The first element of a list member, or nothing.
const nlohmann::json* firstOf(const nlohmann::json& row, std::string_view key) {
    const auto it = row.find(key);
    if (it == row.end() || !it->is_array() || it->empty() || !(*it)[0].is_object()) return nullptr;
    return &(*it)[0];
}

// Each early return leaves the Gift as it was built: no rewards, and getters that answer 9999 and
// 3.
void fillGift(Gift& g) {
    const auto doc = tablefile::readList(GodBigGiftModel::kTableFile, kOwner);
    if (!doc || doc->empty() || !(*doc)[0].is_object()) return;
    const auto* conf = firstOf((*doc)[0], "conf");
    if (!conf) return;
    g.rewards = tablefile::awards(*conf, "rewards");
    g.consumeCount = tablefile::int32(*conf, "consumeCount");
    g.consumeType = tablefile::int32(*conf, "consumeType");
}

LazyTable<Gift>& gift() {
    static LazyTable<Gift> t(fillGift);
    return t;
}

const Gift& loaded() { return gift().get(); }

// Null when the window is not open or does not implement GodBigGiftViews, so each caller tests it.
GodBigGiftViews* view() {
    return dynamic_cast<GodBigGiftViews*>(UIManager::instance().find_window(GodBigGiftModel::kWindowName).get());
}

}  // namespace

const std::vector<AwardRecord>& GodBigGiftModel::getAwardConf() { return loaded().rewards; }
int GodBigGiftModel::getConsumeGold() { return loaded().consumeCount.value_or(9999); }
int GodBigGiftModel::getConsumeGoldType() { return loaded().consumeType.value_or(3); }
void GodBigGiftModel::reloadTable() { gift().reset(); }

void GodBigGiftModel::requestGodBigGiftBuyData() { PacketDispatcher::send_protocol(kSys, 86); }
void GodBigGiftModel::requestBuyGift() { PacketDispatcher::send_protocol(kSys, 85); }

void GodBigGiftModel::init_protocol_cc() {
    PacketDispatcher::register_protocol_callback(kSys, 86, [this](const ProtocolArgs& a) { onFlag(a.pack()); });
}

// All the conditions must hold in the same call, so the hook can be called repeatedly; held()
// stops it from making a second button.
void GodBigGiftModel::showGodBigGiftBtn() {
    if (!yunyingtimemodel::instance().getYunyingById(kActivityId)) return;
    if (!GameSysModel::instance().isSysEnabled(SystemIDS::siGodBigGift)) return;
    // The button waits for a received flag that says not bought.
    if (!s_.isBuy || *s_.isBuy != 0 || s_.btn.held()) return;
    s_.btn.ensure([] { UIManager::instance().showWindow(kWindowName); });
}

void GodBigGiftModel::hideGodBigGiftBtn() {
    auto& ui = UIManager::instance();
    if (ui.find_window(kWindowName)) ui.hide_window(kWindowName);
    s_.btn.remove();
}

void GodBigGiftModel::createActivityTimer() {
    const auto* record = yunyingtimemodel::instance().getYunyingById(kActivityId);
    if (!record) return;
    // The callback looks the window up anew each time instead of keeping a pointer, so a text that
    // comes after the window has closed is dropped.
    Utils::showActivityTime(timer_, record->endOrZero(), [](const std::string& text) {
        if (auto* v = view()) v->setActivityTimer(text);
    });
}

// An open window gets the flag first; only then is the button removed and the flag stored. With
// the window closed, flag 2 opens no award window and no countdown starts, but the flag is still
// kept.
void GodBigGiftModel::onFlag(native::NetPacket& p) {
    const int flag = p.readByte();
    if (auto* v = view()) {
        v->updateBuyBtn(flag);
        if (flag == 2) UIManager::instance().showWindow(winnames::GiftAwardWin);
        createActivityTimer();
    }
    if (flag != 0) s_.btn.remove();
    setBuyFlag(flag);
}

void GodBigGiftModel::fini() {
    timer_.stop();
    s_ = State{};
}
