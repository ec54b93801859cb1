// Two pieces of the solo dungeons that their own flows do not open (the
// result screen and the dungeon HUD serve them), kept for hosts that want
// them:
//
// `FubenResultWin`, the dungeon summary node ("csd/fuben/FubenResultWin"),
// built into a host view. The experience form shows the experience and
// waves of a run with its pass time, awards and victory or defeat effect;
// the advancement form shows the pass time and awards of a run with an exit
// and a continue button that presses itself after six seconds. Its panel
// takes a tap once the node has finished showing its awards: the tap hides
// "resultWin" and leaves the dungeon.
//
// `FubenDataRecord` ("fubenDataRecord"), the experience dungeon's side record
// of the last progress message: the wave, the monsters left in it with a
// bar, the kills, the experience and a clock counting down; its arrow slides
// it 268 px out of view and back, its exit asks before leaving.
// Game thread only.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"
#include "gamecore/systems/result/view/ResultNode.h"

class BagSlot;
class Timer;
namespace engine {
class Button;
class Text;
class Widget;
}  // namespace engine

class FubenResultWin : public ResultNode {
public:
    static constexpr const char* kLayout = "csd/fuben/FubenResultWin";
    static constexpr int kWinEffect = 12;
    static constexpr int kFailEffect = 13;
    static constexpr float kSlotGap = 110.0f;
    static constexpr float kExpFirstX = 55.0f;
    static constexpr float kJinjieFirstX = 100.0f;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kExpSlide = 40.0f;
    static constexpr float kRevealStep = 0.2f;
    static constexpr float kGrowSeconds = 0.3f;
    static constexpr int kContinueSeconds = 6;
    static constexpr const char* kNotPassed = "未通关";
    static constexpr const char* kTimedOut = "超时";
    static constexpr const char* kContinue = "继续";

    static std::shared_ptr<FubenResultWin> create(engine::Widget& host);
    explicit FubenResultWin(engine::NodePtr root);
    ~FubenResultWin() override;

    // The experience form: end reason (1 time-out, 2 cleared, 3 left),
    // experience, damage, waves, seconds passed, mode (from 0).
    void updateResultData(int reason, std::int64_t exp, std::int64_t damage, int waves, int passTime, int modeId);
    // The advancement form: index, difficulty, kills, pass time (0 failed).
    void updateJinjieFubenResult(int index, int difficulty, int kills, int passTime);

    bool finished() const { return finished_; }
    // The tap on the panel: once finished, hides "resultWin" and leaves.
    void tap();
    // The advancement form's buttons.
    void pressExit();
    void pressContinue();
    // The dungeon the continue button enters: the first index from 1 to 7
    // whose feature is enabled and whose challenges left are above 0.
    static std::optional<int> nextDungeon();
    const std::vector<std::shared_ptr<BagSlot>>& slots() const { return slots_; }
    int continueSeconds() const { return continueLeft_; }

    void destroy() override;

private:
    void finish();
    void reveal(std::vector<AwardRecord> awards, engine::Widget& row, float firstX);

    std::shared_ptr<Timer> awardTimer_;
    std::shared_ptr<Timer> continueTimer_;
    std::vector<std::shared_ptr<BagSlot>> slots_;
    std::size_t shown_ = 0;
    int continueLeft_ = 0;
    bool finished_ = false;
};

class FubenDataRecord : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::fubenDataRecord;
    static constexpr const char* kLayoutPath = "csd/fuben/fubenDataRecord";
    static constexpr float kSlide = 268.0f;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr const char* kExitQuestion =
        "{c=00deff}当前经验副本进行中，是否确认退出？\n {c=00deff}  (确定退出则奖励只计数到当前进度)";

    FubenDataRecord(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                    std::any param);

    static std::shared_ptr<FubenDataRecord> find();

    // Fills the record from the model's last progress values.
    void refresh();
    // The arrow: slides out, or back when out.
    void slide();
    bool slidOut() const { return out_; }
    // The exit: the question; confirming leaves the dungeon.
    void askExit();
    std::int64_t secondsLeft() const { return seconds_; }

    void destroy() override;

private:
    void showClock();
    std::int64_t seconds_ = 0;
    bool out_ = false;
    Timer* clock_ = nullptr;
};
