// The experience dungeon's windows. "fubenWin" shows the mode the hero's
// level plays, its level, the next difficulty's level, the entries left of
// the day and, after a cleared run, the claim panel of the base experience
// (else the reward slot); its enter button sends the hero in, or opens
// "expGetWin" while base experience waits. "expGetWin" offers the two paid
// claims of that base or a new run without the level test. The counts live
// in FubenModel; the claims go through its claim dialog.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

class BagSlot;
namespace engine {
class Text;
class Widget;
}  // namespace engine

class FubenWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::fubenWin;
    static constexpr const char* kLayoutPath = "csd/fuben/fubenWin";
    static constexpr std::array<const char*, 8> kModeNames{"普通模式", "困难模式", "大师模式", "深渊模式",
                                                           "恶魔模式", "主宰模式", "地狱模式", "幽界模式"};
    static constexpr const char* kNoEntries = "次数已用完！";
    static constexpr const char* kLevelShort = "等级不够，无法进入！";
    static constexpr const char* kNextSuffix = "级开启下一难度";
    static constexpr int kHelpIndex = 4;

    FubenWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
             std::any param);

    static std::shared_ptr<FubenWin> find();

    // The (20, 10) reply: the entries left and the base experience.
    void updateFubenLeftCount(int leftCount, std::optional<std::int64_t> expBase = std::nullopt);
    // Base experience 0 shows the reward slot, otherwise the claim panel.
    void updateExpBase(std::int64_t expBase);
    // The enter button's rules.
    void pressEnter();

    int mode() const { return mode_; }

private:
    int mode_ = 1;
    int modeLevel_ = 0;
    std::pair<int, int> prices_{0, 0};
    std::optional<int> leftCount_;
    std::optional<std::int64_t> expBase_;
    std::shared_ptr<engine::Widget> claimPanel_;
    std::shared_ptr<engine::Widget> rewardText_;
    std::shared_ptr<engine::Widget> rewardSlot_;
    std::shared_ptr<engine::Text> leftText_;
    std::shared_ptr<engine::Text> expBaseText_;
    std::shared_ptr<BagSlot> slot_;
};

class ExpGetWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::expGetWin;
    static constexpr const char* kLayoutPath = "csd/fuben/expGetWin";

    ExpGetWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
              std::any param);

    static std::shared_ptr<ExpGetWin> find();

    void pressEnter();

private:
    std::int64_t expBase_ = 0;
    int mode_ = 1;
    std::pair<int, int> prices_{0, 0};
};
