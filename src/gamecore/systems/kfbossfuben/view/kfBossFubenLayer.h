// The boss tab of the boss hall: a strip of the week's bosses with the
// details of the selected one (look, skills, the countdown to its run), the
// reward panel (the owner prize and the place rewards of both camps), the
// last run's first sect and player, and the go button into the dungeon.
// The countdown reads the game clock at each tick; it runs while the page
// lives, also behind another tab.
// Game thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/helpers/Timer.h"
#include "engine/ui/UiTypes.h"
#include "gamecore/systems/kfbossfuben/model/kfBossFubenModel.h"
#include "gamecore/systems/shenjiefenghuo/view/HallPage.h"

class BagSlot;
namespace engine {
class Node;
class ScrollView;
class Text;
class Widget;
}  // namespace engine

class kfBossFubenLayer : public HallPage {
public:
    static constexpr const char* kLayout = "csd/kfbossfuben/kfBossFubenLayer";
    static constexpr const char* kItemBg = "ui/kfbossfuben/itemBg.png";
    static constexpr const char* kItemBgSelect = "ui/kfbossfuben/itemBgSelect.png";
    static constexpr float kInnerHeight = 524.0f;
    static constexpr int kSkillIcons = 5;

    kfBossFubenLayer();
    ~kfBossFubenLayer() override;

    engine::WidgetPtr getView() const override { return view_; }
    void destroy() override;

    // Selects the boss at a position (1-based); 0 for the boss of the run that is on or next.
    void selectFuben(int index = 0);
    void updateView(const KfBossWinInfo& info);

    int currentSelectId() const { return currentSelectId_; }
    int lastSelectId() const { return lastSelectId_; }
    int bossStatus() const { return bossStatus_; }
    // Whether the countdown runs.
    bool counting() const { return !downCountTimer_.isIdle(); }
    // The countdown label's text for a boss schedule and its time left (none without a schedule).
    static std::string countdownText(int status, double remaining);
    // The label of a place row: "第N名" or "A~B名".
    static std::string rankLabel(int rank1, int rank2);

private:
    engine::WidgetPtr widget(std::string_view name) const;
    std::shared_ptr<engine::Text> text(std::string_view name) const;
    void buildStrip();
    void layoutStrip();
    void onSelectItem(int index);
    void onUpdateDetailPanel(int index);
    void buildRewards();
    void startTime(int bossIndex);
    // Writes the countdown label and the go button.
    void showTime();
    void onGo();

    engine::WidgetPtr view_;
    std::shared_ptr<engine::ScrollView> strip_;
    engine::WidgetPtr itemMode_;
    engine::WidgetPtr detail_;
    std::vector<engine::WidgetPtr> itemTable_;
    std::vector<std::shared_ptr<BagSlot>> slots_;
    std::shared_ptr<engine::Node> monster_;
    int currentSelectId_ = 0;
    int lastSelectId_ = 0;
    int bossStatus_ = 1;
    bool answered_ = false;  // a 183/149 arrived
    std::optional<int> countStatus_;  // none without a usable week
    double deadline_ = 0.0;           // server time at which the count ends
    Timer downCountTimer_;
};
