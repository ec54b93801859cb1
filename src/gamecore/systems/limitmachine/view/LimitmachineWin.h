// The mechanism treasury's window "LimitmachineWin": the route of five
// treasuries with the hero's head marker (bobbing where the hero stands,
// moving along the route's arc, or straight from the last treasury), the
// pool of the current treasury in two rows of four, the price and the
// activity countdown, the featured pet and skill, the hero's own results
// and the all-server scroller. A hunt runs a roulette of 5 to 10 marks
// before it is asked for; the result goes to the shared draw-result
// window. The rings open the pool preview "LimitmachineAwardWin".
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/act_reward_display/model/DrawRoulette.h"
#include "gamecore/systems/common/component/VerticalTicker.h"
#include "gamecore/systems/limitmachine/model/LimitmachineModel.h"

class BagSlot;
class Callback;
class CsbFileEffect;
class ShowModelNode;
namespace engine {
class Button;
class ImageView;
class ListView;
class Text;
class Widget;
}  // namespace engine

class LimitmachineWin : public GUIWindow, public LimitmachineModel::Views {
public:
    static constexpr const char* kLayout = "machine_lottery/LimitmachineWin";
    static constexpr int ROLL_SHOW_NUM = 3;
    static constexpr std::size_t rollRealNum = 4;
    static constexpr float kRouteDiameter = 446;
    static constexpr engine::Vec2 kRouteCentre{574.72f, 238.03f};
    static constexpr std::array<engine::Vec2, 5> kRoute{{{370.44f, 166.82f},
                                                         {389.90f, 357.23f},
                                                         {569.20f, 440.12f},
                                                         {748.79f, 357.87f},
                                                         {773.41f, 167.25f}}};
    static constexpr int kFrameEffect = 206, kHereEffect = 207, kRingEffect = 208, kNameEffect = 209,
                         kArriveEffect = 300, kPetModel = 1103, kSkill = 725;
    static constexpr const char* kDesc =
        "{c=fff1c4}{fs=18}1、玩家可以开启其所在库的宝藏获得丰富奖励，同时有几率沿着路线前进或者退后到其他宝库。";
    static constexpr const char* kDesc2 = "2、越深入的宝库奖励越丰富，开启所需要条件也有所不同。";

    LimitmachineWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                    std::any param);

    void updateWin(const LimitmachineModel::StoreData& storeList) override;
    void updateSelect(int index, bool isRandEnd) override;
    void showRewardDisplayWin(int rewardIndex) override;
    void insertNewData(const std::vector<LimitmachineModel::ServerRecord>& list) override;
    void OnClickBtnTaoBao();
    void destroy() override;

    // The route point of a treasury (1 to 5).
    static engine::Vec2 routePoint(int treasury);
    // The arc's middle control point of a move from a to b, relative to a.
    static engine::Vec2 arcMiddle(int a, int b);
    // Where pool slot k (from 1) stands in its panel.
    static engine::Vec2 slotPosition(int k);

    std::optional<int> currentTreasury() const { return current_; }
    bool hunting() const { return roulette_.running(); }
    int rouletteMarks() const { return roulette_.marks(); }
    std::optional<int> selIndex() const { return selIndex_; }
    const VerticalTicker& ticker() const { return ticker_; }
    std::size_t poolSlots() const;
    std::shared_ptr<engine::Widget> headMarker() const { return head_; }
    bool moving() const { return moving_; }

private:
    void randItem();
    void initCircleData(const std::vector<LimitmachineModel::Reward>& list);
    void moveHead(int from, int to);
    void idle();
    void setRing(int treasury, int effect);
    void updateLotteryDesc();
    void insertMyData();
    void setHuntButton(bool on);
    engine::NodePtr createItem(const std::string& name, const std::string& item, int colour) const;
    engine::NodePtr recordLine(std::size_t record) const;

    std::shared_ptr<engine::Widget> head_, itemPanel_, scaleImage_, recordPanel_;
    std::shared_ptr<engine::Button> tanbao_;
    std::shared_ptr<engine::ImageView> imageName_;
    std::shared_ptr<engine::Text> price_, leftTime_, desc_;
    std::shared_ptr<engine::ListView> myList_;
    std::optional<LimitmachineModel::StoreData> store_;
    std::optional<int> current_;
    std::optional<int> selIndex_;
    std::shared_ptr<CsbFileEffect> frame_;
    std::map<int, std::shared_ptr<CsbFileEffect>> rings_;
    std::map<int, std::shared_ptr<BagSlot>> slots_;
    std::shared_ptr<ShowModelNode> pet_;
    DrawRoulette roulette_;
    VerticalTicker ticker_;
    Callback* arrival_ = nullptr;
    bool moving_ = false;
    std::string heroName_;
};

// The pool preview "LimitmachineAwardWin": the previewed treasury's name and
// its display list in rows of four.
class LimitmachineAwardWin : public GUIWindow {
public:
    static constexpr const char* kLayout = "machine_lottery/LimitmachineAwardWin";

    LimitmachineAwardWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                         std::any param);

    std::size_t rows() const { return rows_; }

private:
    std::size_t rows_ = 0;
    std::vector<std::shared_ptr<BagSlot>> slots_;
};
