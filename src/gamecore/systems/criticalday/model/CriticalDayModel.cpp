/*
 * Keeps the kind the server last sent and passes it to whatever shows it. The handler from
 * init_protocol_cc has to be registered before the answer to requestCriticalDayData arrives;
 * receiveKind then stores the kind and refreshes the two windows, if open, and the button's
 * caption. Until then the kind counts as 0.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/criticalday/model/CriticalDayModel.h"

#include <fmt/format.h>

#include "common/ui/UIManager.h"
#include "engine/ui/Text.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/jinjietehui/model/AdvanceKinds.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "native/net/NetPacket.h"
#include "outside/OperationalActivitiesConfig.h"
#include "outside/UpStepWin.h"
#include "outside/yunyingtimemodel.h"

// Kind 0 lies outside 1 to 7, so the button starts with the caption of kind 1.
CriticalDayModel::CriticalDayModel()
    : criticalDayBtn_(EventHudButton::Row::Second, OperationalActivitiesConfig::CRITICALDAY, caption(0)) {}

void CriticalDayModel::init_protocol_cc() {
    PacketDispatcher::register_protocol_callback(kSys, kSub, [this](const ProtocolArgs& a) { receiveKind(a.pack()); });
}

void CriticalDayModel::fini() {
    criticalType_.reset();
    criticalDayBtn_.remove();
}

std::string CriticalDayModel::getCriticalTypeByName(int kind) { return advancekinds::of(kind).name; }
int CriticalDayModel::getCriticalTypeForUpsetp(int kind) { return advancekinds::of(kind).line; }
std::string CriticalDayModel::caption(int kind) { return fmt::format("{}暴击", getCriticalTypeByName(kind)); }

void CriticalDayModel::showCriticalDayBtn() {
    if (!yunyingtimemodel::instance().getTimeById(kActId)) return;
    if (!GameSysModel::instance().isSysEnabled(SystemIDS::siCriticalDay)) return;
    // A button already held keeps its caption here; receiveKind is what renames it.
    if (criticalDayBtn_.held()) return;
    criticalDayBtn_.setCaption(caption(getCriticalType()));
    criticalDayBtn_.ensure([] { UIManager::instance().showWindow(winnames::CriticalDayWin); });
}

void CriticalDayModel::hidecCriticalDayBtn() {
    auto& ui = UIManager::instance();
    if (ui.find_window(winnames::CriticalDayWin)) ui.hide_window(winnames::CriticalDayWin);
    criticalDayBtn_.remove();
}

void CriticalDayModel::requestCriticalDayData() { PacketDispatcher::send_protocol(kSys, kSub); }

void CriticalDayModel::receiveKind(native::NetPacket& p) {
    const int kind = p.readByte();
    // Stored before the windows are told, so code they run that asks the model gets the new kind.
    setCriticalType(kind);
    auto& ui = UIManager::instance();
    // A closed window gives a null pointer, which the cast passes through, so it is skipped.
    if (auto* v = dynamic_cast<CriticalDayView*>(ui.find_window(winnames::CriticalDayWin).get())) v->flushWinType(kind);
    if (auto* up = dynamic_cast<UpStepWin*>(ui.find_window(UpStepWin::kWindowName).get())) up->flushCriticalImage();
    if (auto label = criticalDayBtn_.captionLabel()) label->setString(caption(kind));
}
