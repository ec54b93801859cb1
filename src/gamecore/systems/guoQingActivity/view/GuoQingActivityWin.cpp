/*
 * Ties the national-day window to GuoQingActivityModel, which its base class receives, and
 * registers the window and six page makers. Registration stores makers only, so a page comes into
 * being when its maker is called with the page arguments. A tier list that arrives later is passed
 * to the shown page through a hook interface.
 */
#include "gamecore/systems/guoQingActivity/view/GuoQingActivityWin.h"

#include <utility>

#include "common/ui/UIManager.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingActivityModel.h"
#include "gamecore/systems/guoQingActivity/view/GuoQingRechargePages.h"
#include "gamecore/systems/guoQingActivity/view/GuoQingShopPages.h"
#include "gamecore/systems/guoQingActivity/view/GuoQingZaDanLayer.h"
#include "gamecore/systems/qiqiubaopo/view/QiqiubaopoWin.h"

GuoQingActivityWin::GuoQingActivityWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                       engine::NodePtr frame, std::any param)
    : EventContainerWin(std::move(root), type, std::move(timeline), std::move(frame), std::move(param),
                        GuoQingActivityModel::instance()) {}

template <typename Page>
static void addPage(const char* name) {
    // Each call of the maker builds a new page, owned by whoever receives the pointer.
    EventPageRegistry::add(name, [](const EventPageArgs& args) { return std::make_unique<Page>(args); });
}

void GuoQingActivityWin::registerWindow() {
    UIManager::instance().registerWindow<GuoQingActivityWin>(GuoQingActivityModel::kWindowName, kLayout);
    addPage<GuoQingHappyRechargeLayer>("GuoQingHappyRechargeLayer");
    addPage<GuoQingRechargeLayer>("GuoQingRechargeLayer");
    addPage<GuoQingRapidAwardLayer>("GuoQingRapidAwardLayer");
    addPage<GuoQingZaDanLayer>("GuoQingZaDanLayer");
    addPage<GuoQingFeedbackWin>("GuoQingFeedbackWin");
    addPage<DayGrouponLayer>("DayGrouponLayer");
}

void GuoQingActivityWin::updateSevenRechargeAward(const std::vector<RechargeTier>& award) {
    // The id check comes first, so a list arriving while another menu entry is shown is dropped,
    // not kept for later.
    if (getCurrentId() != GuoQingActivityModel::MenuType::recharge) return;
    if (auto* page = dynamic_cast<RechargeAwardHook*>(getCurrentLayer())) page->updatAward(award);
}
