// The tower's own result nodes, built into a host view like the other
// result content nodes: `ClimbVictoryWin` (the victory flourish, the
// first-clear awards of the floor reached appearing one by one, the exit and
// next-floor buttons and a count of 7 s that leaves below floor 5 and goes
// on from floor 5) and `ClimbFailWin` (the defeat flourish, the exit and the
// advancement link). The tower's result flow uses the common result screen;
// these nodes are made by ClimbTowerModel::openVicResult / openFailResult.
// Game thread only.
#pragma once

#include <memory>
#include <vector>

#include "common/helpers/Timer.h"
#include "gamecore/systems/result/view/ResultNode.h"

class BagSlot;
namespace engine {
class Text;
class Widget;
}  // namespace engine

class ClimbVictoryWin : public ResultNode {
public:
    static constexpr const char* kLayout = "csd/climbtower/ClimbVictoryWin";
    static constexpr int kEffect = 12;
    static constexpr float kSlotStep = 110.0f;
    static constexpr float kFirstSlotX = 55.0f;
    static constexpr float kRevealStep = 0.2f;
    static constexpr float kGrowSeconds = 0.3f;
    static constexpr int kCountFrom = 7;

    static std::shared_ptr<ClimbVictoryWin> create(engine::Widget& host);
    explicit ClimbVictoryWin(engine::NodePtr root);
    void destroy() override;

    void pressExit();
    void pressNext();
    const std::vector<std::shared_ptr<BagSlot>>& slots() const { return slots_; }
    int floor() const { return floor_; }

private:
    void start();
    std::vector<std::shared_ptr<BagSlot>> slots_;
    std::shared_ptr<engine::Text> continue_;
    Timer reveal_;
    Timer count_;
    std::size_t shown_ = 0;
    int left_ = kCountFrom;
    int floor_ = 0;
};

class ClimbFailWin : public ResultNode {
public:
    static constexpr const char* kLayout = "csd/climbtower/ClimbFailWin";
    static constexpr int kEffect = 13;
    static constexpr int kAdvanceLink = 1;

    static std::shared_ptr<ClimbFailWin> create(engine::Widget& host);
    explicit ClimbFailWin(engine::NodePtr root);
    static void leave();
};
