// The daily cumulative recharge window "DailyRechargeWin": one tab per tier
// ("累充  " and the ingots it needs), the selected tier's rewards with their
// names, the claim button by the tier's flag, the day's total recharge and
// the countdown to the server's midnight with the days the activity has
// left. A selection stays across the lists that follow.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "common/helpers/Timer.h"
#include "common/ui/GUIWindow.h"
#include "gamecore/systems/dailyrecharge/model/DailyRechargeModel.h"

class BagSlot;
struct YunyingRecord;
namespace engine {
class Button;
class ListView;
class Text;
class Widget;
}  // namespace engine

class DailyRechargeWin : public GUIWindow, public DailyRechargeViews {
public:
    static constexpr const char* kLayout = "dailyrecharge/DailyRechargeWin";
    static constexpr const char* kCaptionPrefix = "累充  ";

    DailyRechargeWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param);
    void destroy() override;

    void updateWin(const std::vector<DailyRechargeTier>& tiers) override;
    void updateAllChargeNum();
    void showLeftTime(const std::shared_ptr<engine::Text>& label, const YunyingRecord& record);

    // "累充  " and the amount in ten-thousands, thousands, hundreds or ingots.
    static std::string tabCaption(std::int32_t amount);
    int selectedIndex() const { return selected_; }
    const std::vector<std::shared_ptr<engine::Widget>>& tabs() const { return tabs_; }
    const std::vector<std::shared_ptr<BagSlot>>& rewardSlots() const { return slots_; }

private:
    std::shared_ptr<engine::Widget> createTabBtn(const DailyRechargeTier& tier);
    void select(const DailyRechargeTier& tier, const std::shared_ptr<engine::Button>& btn);

    std::shared_ptr<engine::ListView> list_;
    std::shared_ptr<engine::Widget> model_, rewards_;
    std::shared_ptr<engine::Button> get_;
    std::shared_ptr<engine::Text> total_, time_;
    std::vector<std::shared_ptr<engine::Widget>> tabs_;
    std::vector<std::shared_ptr<BagSlot>> slots_;
    std::vector<std::shared_ptr<engine::Widget>> names_;
    std::weak_ptr<engine::Button> selectedBtn_;
    int selected_ = 0;
    Timer* countdown_ = nullptr;
};
