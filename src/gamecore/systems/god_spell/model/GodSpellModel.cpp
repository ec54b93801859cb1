/*
 * Keeps the star count and passes each change on. A reply with a star count goes through onStars,
 * which stores it, recomputes the red dot and redraws the window if it is open; a bag change only
 * recomputes the dot.
 */
#include "gamecore/systems/god_spell/model/GodSpellModel.h"

#include <algorithm>

#include "common/helpers/CustomEvent.h"
#include "common/ui/UIManager.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/god_spell/config/GodSpellConf.h"
#include "gamecore/systems/god_spell/view/GodSpellWin.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/main/view/MenuItemWin.h"
#include "native/net/NetPacket.h"

GodSpellModel::GodSpellModel() {
    bagListener_ = CustomEventHelper::listenEvent(CustomEvent::ItemChangeEvent,
                                                  [](engine::EventCustom*) { instance().checkRedPoint(); });
}

void GodSpellModel::init_protocol_cc() {
    std::set<std::int32_t> ids;
    for (int id : GodSpellConf::shownMonsters()) ids.insert(id);
    setShownMonsters(std::move(ids));
    for (int sub : {kDataSub, kTrainSub}) {
        // Both replies begin with the star count as a word, so one handler serves the data request
        // and the training request.
        PacketDispatcher::register_protocol_callback(kSys, sub,
                                                     [](const ProtocolArgs& a) { instance().onStars(a.pack().readWord()); });
    }
}

// With 0 stars this is row 1, and at the maximum it stays on the last row. An empty table gives 0,
// for which row() returns null.
int GodSpellModel::nextRow() const { return std::min(getStarNum() + 1, GodSpellConf::maxStar()); }
bool GodSpellModel::atMax() const { return getStarNum() >= GodSpellConf::maxStar(); }

void GodSpellModel::checkRedPoint() const {
    if (!GameSysModel::instance().isSysEnabled(SystemIDS::siGopSpell)) return;
    const GodSpellConf::Row* next = GodSpellConf::row(nextRow());
    // atMax is tested apart because nextRow still names the last row at the maximum, and its items
    // may well be in the bag.
    const bool on = !atMax() && next && ItemModel::instance().getItemCountById(next->needItemId) >= next->needItemCnt;
    MenuItemWin::setSysNoticeState(MenuSysNames::GodSpellWin, on);
}

void GodSpellModel::onStars(int n) {
    // The count is stored first, since the dot and the window both read it back from the model.
    setStarNum(n);
    checkRedPoint();
    if (auto* win = GodSpellWin::find()) win->flushWin();
}
