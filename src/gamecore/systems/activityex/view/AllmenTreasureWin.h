// The treasure hunt's damage panel "allmenTreasureWin": the shared damage
// boxes over the treasure boss's tiers, claims as 138/5, and the ten-second
// countdown before the end.
// Game thread only.
#pragma once

#include "common/helpers/Timer.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/activityex/view/DamageBoxWin.h"

class AllmenTreasureWin : public DamageBoxWin {
public:
    static constexpr const char* kWindowName = winnames::allmenTreasureWin;
    static constexpr const char* kLayout = "activityex/allmenTreasureWin";

    AllmenTreasureWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                      std::any param);
    static std::shared_ptr<AllmenTreasureWin> find();

    // Shows the end panel counting down from `seconds`; a new countdown
    // replaces a running one.
    void showEndTime(int seconds);
    bool endShown() const;
    std::string endText() const;
    void destroy() override;

protected:
    const std::vector<DamageTier>& tiers() const override;
    void claim(int tier) override;

private:
    engine::WidgetPtr endPanel_;
    std::shared_ptr<engine::Text> endText_;
    Timer endTimer_;
    int endCount_ = 0;
};
