// The advancement dungeons' windows. "jinjieFubenWin" lists the seven
// dungeons in the stage table's order by level, each item (node "sysModel"
// of "csd/jinjiefuben/Jinjiemodel") with its banner, its name, its opening
// level until its feature opens, then its challenges left ("2+1" with an
// extra count), its award row and its button: "挑战" or "一键完成", "重置"
// with its price once the challenges are spent, "已完成" when no reset is
// left. "jinjieResetWin" asks before a paid reset that pays its rewards at
// once; "jinjieRewardWin" shows the reset rewards (bound ingots first).
// The counts live in JinjieFubenModel.
// Game thread only.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

class BagSlot;
struct AwardRecord;
namespace engine {
class Button;
class ImageView;
class ListView;
class Text;
class Widget;
}  // namespace engine

class JinjieFubenWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::jinjieFubenWin;
    static constexpr const char* kLayoutPath = "csd/jinjiefuben/jinjieFubenWin";
    static constexpr const char* kItemLayout = "csd/jinjiefuben/Jinjiemodel";
    static constexpr WindowTextParam kTextParam{WindowTextParam::Kind::Number, false, "the dungeon to show, 1 to 7"};
    static constexpr const char* kOpenSuffix = "级开启";
    static constexpr const char* kNameSuffix = "进阶";
    static constexpr const char* kFlagPrefix = "ui/jinjiefuben/flag_";
    static constexpr const char* kYellowButton = "ui/common_/btn_yellow_normal.png";
    static constexpr const char* kBlueButton = "ui/common_/btn_blue.png";
    static constexpr const char* kDoneButton = "ui/jinjiefuben/btn_done.png";
    static constexpr const char* kChallenge = "挑战";
    static constexpr const char* kSweep = "一键完成";
    static constexpr const char* kReset = "重置";
    static constexpr const char* kDone = "已完成";
    static constexpr const char* kPricePrefix = "消耗";
    static constexpr const char* kPassAwards = "获得奖励";
    static constexpr const char* kResetAwards = "重置奖励";
    static constexpr const char* kLevelShort = "等级不够，无法进入！";
    static constexpr const char* kNoResets = "次数已用完，提升至尊等级可增加重置次数";
    static constexpr const char* kShortOfIngots = "元宝不足";
    static constexpr int kIngots = 3;
    static constexpr float kSlotScale = 0.7f;
    static constexpr float kSlotGap = 70.0f;

    JinjieFubenWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);

    static std::shared_ptr<JinjieFubenWin> find();
    // Registers and opens the window (or gives the open one).
    static std::shared_ptr<JinjieFubenWin> open();

    // Scrolls to the item of dungeon `index` (the first item when no row has it) and chooses it.
    void setSelSys(int index);
    // One count reply: redraws the item of `index` (an item whose feature is not enabled stays as it is).
    void updateFubenLeftCount(int index, int left, int resetsLeft, int extra, int sweepFlag);
    // The text a count shows: left − extra ("+extra" when extra is left), never below 0.
    static std::string leftCountText(int left, int extra);

    // The item of dungeon `index`, or none.
    std::shared_ptr<engine::Widget> itemOf(int index) const;
    // The dungeon indices in list order.
    const std::vector<int>& order() const { return order_; }
    std::optional<int> chosenPage() const { return chosen_; }

    // The actions of an item's button.
    void challenge(int index);
    void reset(int index);
    void close();

private:
    void buildItem(int position, int index);
    void fillAwards(int index, const std::vector<AwardRecord>& awards);

    std::shared_ptr<engine::ListView> list_;
    std::map<int, std::shared_ptr<engine::Widget>> items_;
    std::vector<int> order_;
    std::map<int, int> left_;
    std::map<int, int> resets_;
    std::map<int, std::vector<std::shared_ptr<BagSlot>>> slots_;
    std::optional<int> chosen_;
};

class JinjieResetWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::jinjieResetWin;
    static constexpr const char* kLayoutPath = "csd/jinjiefuben/jinjieResetWin";
    static constexpr WindowTextParam kTextParam{WindowTextParam::Kind::Number, false, "the dungeon index, 1 to 7"};
    static constexpr const char* kQuestion = "是否花费%d元宝重置副本，并立即获得奖励";

    JinjieResetWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);

    static std::shared_ptr<JinjieResetWin> find();
    // Opens the question for dungeon `index`.
    static std::shared_ptr<JinjieResetWin> openById(int index);

    void toggleTick();
    bool ticked() const { return ticked_; }
    void confirm();

private:
    int index_ = 0;
    bool ticked_ = false;
    std::shared_ptr<engine::Widget> tick_;
};

class JinjieRewardWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::jinjieRewardWin;
    static constexpr const char* kLayoutPath = "csd/jinjiefuben/jinjieRewardWin";
    static constexpr WindowTextParam kTextParam{WindowTextParam::Kind::Number, false, "the dungeon index, 1 to 7"};
    static constexpr float kSlotGap = 110.0f;
    static constexpr int kBoundIngots = 7;

    JinjieRewardWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                    std::any param);

    static std::shared_ptr<JinjieRewardWin> find();
    // Opens the reset rewards of dungeon `index`.
    static std::shared_ptr<JinjieRewardWin> openById(int index);
    // The order shown: the first bound-ingot award, then every award of another type.
    static std::vector<AwardRecord> shownOrder(const std::vector<AwardRecord>& awards);

    const std::vector<std::shared_ptr<BagSlot>>& slots() const { return slots_; }

private:
    std::vector<std::shared_ptr<BagSlot>> slots_;
};
