// The tower's side screens: the sweep reward window "cleanReward" (the daily
// awards of the swept floors merged by award key, four slots to a row), the
// rank panel "rankPanel" (medals for ranks 1 to 3, the hero's own line
// matched by name), the detail window "climbDetailWin" (its layout only,
// closed by its button) and the pop-up "ClimbWheelWin" that replaces the
// result screen when a cleared floor unlocks a level of the experience
// wheel: a node on the UI root at z-order 100 that stays until its button
// is pressed.
// Game thread only.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/GUIBase.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"

class BagSlot;
namespace engine {
class Button;
class ListView;
class Text;
class Widget;
}  // namespace engine

class CleanReward : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::cleanReward;
    static constexpr const char* kLayoutPath = "csd/climbtower/cleanReward";
    static constexpr const char* kMessage = "已完成1到%d层的奖励获取";
    static constexpr int kPerRow = 4;

    CleanReward(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                std::any param);
    static std::shared_ptr<CleanReward> find();
    static std::shared_ptr<CleanReward> open();

    // The reward key: the item id of an item award (type 0), else the award type.
    static int rewardKey(const AwardRecord& award);
    // The daily awards of floors 1 to `floor`, one entry per key in order of
    // first appearance with the summed count.
    static std::vector<AwardRecord> mergedAwards(int floor);
    void updateRewardList(int floor);

    const std::vector<std::shared_ptr<BagSlot>>& slots() const { return slots_; }
    std::size_t rowCount() const;

private:
    std::shared_ptr<engine::ListView> list_;
    std::vector<std::shared_ptr<BagSlot>> slots_;
};

class RankPanel : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::rankPanel;
    static constexpr const char* kLayoutPath = "csd/climbtower/rankPanel";
    static constexpr const char* kNotListed = "未上榜";
    static constexpr float kRowGap = 5.0f;

    RankPanel(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
              std::any param);
    static std::shared_ptr<RankPanel> find();
    static std::shared_ptr<RankPanel> open();
    static std::string medalImage(int rank);

    std::size_t rowCount() const;
    // Row i (from 1), nothing past the rows.
    std::shared_ptr<engine::Widget> row(std::size_t i) const;

private:
    std::shared_ptr<engine::ListView> list_;
};

class ClimbDetailWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::climbDetailWin;
    static constexpr const char* kLayoutPath = "csd/climbtower/climbDetailWin";

    ClimbDetailWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);
    static std::shared_ptr<ClimbDetailWin> open();
};

class ClimbWheelWin : public UIPanel {
public:
    static constexpr const char* kName = "ClimbWheelWin";
    static constexpr const char* kLayout = "csd/sysopen/SysOpenDialog";
    static constexpr const char* kSheet = "ui/sysopen/0.plist";
    static constexpr const char* kSheetTexture = "ui/sysopen/0.png";
    static constexpr const char* kButtonTitle = "激活";
    static constexpr const char* kWheelName = "仙轮";
    static constexpr int kZOrder = 100;

    explicit ClimbWheelWin(engine::NodePtr root);
    // Shows the pop-up of wheel level `index` on the UI root (an earlier one goes).
    static std::shared_ptr<ClimbWheelWin> create(int index);
    // The pop-up on screen, nothing when none.
    static std::shared_ptr<ClimbWheelWin> current();
    // The button the guide points at.
    std::shared_ptr<engine::Button> getInstructionChild() const { return button_; }
    int level() const { return level_; }
    // The button: leaves the tower for the experience wheel and activates it.
    void pressActivate();
    void remove();

private:
    std::shared_ptr<engine::Button> button_;
    int level_ = 0;
};
