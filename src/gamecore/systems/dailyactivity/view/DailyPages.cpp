#include "gamecore/systems/dailyactivity/view/DailyPages.h"

#include <memory>

#include "gamecore/systems/dailyactivity/view/DailyDrawPages.h"
#include "gamecore/systems/dailyactivity/view/DailyTierPages.h"

namespace {

template <typename Page>
void add(const char* name) {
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
