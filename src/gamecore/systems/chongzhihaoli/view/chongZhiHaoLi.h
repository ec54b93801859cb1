// The recharge gift tiers window "chongzhihaoli": the three tier cards with
// their ranges and extra-gold texts (tier 1's one-time bonus while it is
// open), the way to the recharge window (which closes this one) and the
// countdown to the end of activity 78, shown from its first tick.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <string>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/chongzhihaoli/model/chongZhiHLModel.h"

struct RechargeGiftTier;

class chongZhiHaoLi : public GUIWindow, public ChongZhiHLViews {
public:
    static constexpr const char* kLayout = "chongzhihaoli/chongZhiHaoLi";

    chongZhiHaoLi(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param);
    void destroy() override;
    void initView() override;
    void updateView() override;

    // The plain text of tier i's card.
    static std::string tierText(int tier, const RechargeGiftTier& row, bool oneTime);
    std::string shownTierText(int tier) const;

private:
    void startTime();

    Timer* countdown_ = nullptr;
    std::array<std::string, 3> texts_;
};
