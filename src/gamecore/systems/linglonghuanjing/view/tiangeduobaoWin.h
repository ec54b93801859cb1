// The pavilion hunt "tiangeduobaoWin" of the linglong illusion: a set of
// reward slots with their taken marks, the showcase of prize awards, the
// player's points, the price of the next hunt and the activity countdown.
// A hunt costs the price row of its number (money and points) and wins the
// slot the server picks: the highlight shuffles over the slots for three
// seconds, stops on the won slot and the window claims. Once every slot is
// taken a refresh is free; before that it costs gold.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/act_reward_display/model/DrawRoulette.h"
#include "gamecore/systems/linglonghuanjing/model/linglonghuanjingModel.h"

class BagSlot;
class CsbFileEffect;
class Timer;
namespace engine {
class Button;
class Text;
class Widget;
}  // namespace engine

class tiangeduobaoWin : public GUIWindow, public LinglongHuntView {
public:
    static constexpr const char* kLayout = "linglonghuanjing/tiangeduobaoWin";
    static constexpr const char* kTipKey = "tiangeduobaoWin";
    static constexpr float kShuffleSeconds = 3.0f;
    static constexpr int kHighlightEffect = 2;

    tiangeduobaoWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                    std::any param);

    void active() override;
    void unActive() override;
    void destroy() override;

    void updateWinData(int currentPos, int duobaoNum, int jifen, const LinglongRewards& rewards,
                       const std::set<int>& taken) override;
    void PlayLotteryAnim(int pos) override;
    void flushRewards(const LinglongRewards& rewards, const std::set<int>& taken) override;

    // The refresh and hunt buttons.
    void onFlush();
    void onHunt();
    bool allTaken() const;

    // The confirm text of a hunt's price row.
    static std::string huntText(const linglonghuanjingModel::Price& price);

    struct Slot {
        std::shared_ptr<engine::Widget> node, selectBg, haveGet, rewardPanel;
        std::shared_ptr<BagSlot> slot;
        bool anchored = false;
    };
    const std::vector<Slot>& itemTable() const { return itemTable_; }
    const LinglongRewards& showRewards() const { return showRewards_; }
    const std::set<int>& haveGetStates() const { return haveGetStates_; }
    std::optional<int> currentSelectItem() const { return currentSelectItem_; }
    const std::vector<int>& resultPos() const { return resultPos_; }
    bool shuffling() const { return roulette_.running(); }

private:
    void initShowRewards();
    void initSpecShowRewards();
    void showSlots(bool resetSelection);
    void updateFlushBtnState();
    void SetSelectItem(int index);
    void endShuffle();
    void sendHunt();

    int currentPos_ = 0, duobaoNum_ = 0, jifen_ = 0;
    LinglongRewards showRewards_;
    std::set<int> haveGetStates_;
    std::vector<int> resultPos_;
    std::optional<int> currentSelectItem_;
    bool built_ = false;

    DrawRoulette roulette_;
    std::shared_ptr<Timer> leftTimeTimer_;
    std::vector<Slot> itemTable_;
    std::vector<std::shared_ptr<engine::Widget>> showcase_;
    std::vector<std::shared_ptr<BagSlot>> showcaseSlots_;
    std::shared_ptr<CsbFileEffect> highlight_;
    std::shared_ptr<engine::Widget> itemLayer_, itemModel_, specPanel_;
    std::shared_ptr<engine::Button> flushBtn_, duobaoBtn_;
    std::shared_ptr<engine::Text> jifenText_, needYuanbao_, needJifen_, timeText_;
};
