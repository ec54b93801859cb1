/*
 * Puts a maker for the daily page classes into the page registry under their own class names, and
 * fills the countdown label those pages share.
 */
#include "gamecore/systems/dailyactivity/view/DailyPages.h"

#include <memory>

#include "common/helpers/EngineUIHelper.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/dailyactivity/model/DailyActivityModel.h"
#include "gamecore/systems/dailyactivity/view/DailyDrawPages.h"
#include "gamecore/systems/dailyactivity/view/DailyTierPages.h"

namespace {

template <typename Page>
void add(const char* name) {
    // The maker builds a new page on every call, so Page needs a constructor that takes
    // EventPageArgs.
    EventPageRegistry::add(name, [](const EventPageArgs& args) { return std::make_unique<Page>(args); });
}

}  // namespace

void dailypages::registerAll() {
    add<HappyRechargeLayer>("HappyRechargeLayer");
    add<ConsumptionTurntableLayer>("ConsumptionTurntableLayer");
    add<YiYuanLayer>("YiYuanLayer");
    add<MeiRiXianGouLayer>("MeiRiXianGouLayer");
    add<HundredReturnLayer>("HundredReturnLayer");
    add<ConsumebackLayer>("ConsumebackLayer");
    add<RapidAwardLayer>("RapidAwardLayer");
    add<LianChongLayer>("LianChongLayer");
}

void dailypages::countdown(const engine::Node* view, int curIndex) {
    // The cast gives null for a missing widget and for one that is not a Text; both are skipped.
    if (auto label = std::dynamic_pointer_cast<engine::Text>(engineUIHelper::seekWidgetByName(view, "Text_time"))) {
        DailyActivityModel::instance().showLeftTime(label, curIndex, true);
    }
}
