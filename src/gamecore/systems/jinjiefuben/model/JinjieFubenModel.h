// The advancement dungeons: seven solo dungeons (index 1 to 7), each opened
// by its own level-judged feature. The model keeps each dungeon's
// challenges left, resets left and sweep flag from the count replies
// (172, 125) and (172, 126), and the totals over the dungeons whose feature
// is enabled (an index outside 1 to 7 never is); it sends the count, enter
// and reset requests, follows a run on the dungeon HUD ((172, 127) and
// (172, 202)), shows the result (172, 128) on the result screen with the
// six-second continue into the next dungeon that still has challenges,
// and reopens "jinjieFubenWin" when the hero is back in the field. It also
// runs the refresh token's flow.
//
// The activity hall calls the five hall getters as plain functions: they
// are static and read the one model.
// Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/struct/SystemIDS.h"

struct ProtocolArgs;
namespace engine {
class Button;
class Text;
class Widget;
}  // namespace engine
class FubenResultWin;

class JinjieFubenModel : public ModelSingleton<JinjieFubenModel> {
public:
    static constexpr const char* kWindowName = winnames::jinjieFubenWin;
    static constexpr int kDungeons = 7;
    static constexpr int kContinueSeconds = 6;
    static constexpr float kRefreshOpenDelay = 0.1f;
    static constexpr const char* kExitCaption = "退出";
    static constexpr const char* kContinueCaption = "继续";
    static constexpr const char* kRefreshQuestion =
        "{c=32373b}      使用进阶副本刷新令，会将当前所有进阶副本次数刷新，包括挑战次数和重置次数。当前有进阶副本没有完成挑战，是否刷新副本次数？";

    // Registers the handlers of system 172, sub ids 125 to 128, 202.
    void initJinjieFubenProtocol();

    // (172, 125) and (172, 126): index, left, resets left, extra, sweep flag.
    static void onCounts(const ProtocolArgs& args);
    // (172, 127) entry reply: dungeon index, seconds left.
    static void onEnterReply(const ProtocolArgs& args);
    // (172, 202) goal progress: goal index (from 1), count; for the open "battleInfoNode".
    static void onGoalProgress(const ProtocolArgs& args);
    // (172, 128) the result: index, difficulty, kills, pass time (0 failed).
    static void onResult(const ProtocolArgs& args);

    // The feature ids of the seven dungeons, by index.
    static constexpr std::array<int, kDungeons> kSysIds{SystemIDS::siMountFuben, SystemIDS::siSbFuben,
                                                       SystemIDS::siPetFuben,   SystemIDS::siFaqiFuben,
                                                       SystemIDS::siWingFuben,  SystemIDS::siZhanQiFuben,
                                                       SystemIDS::siYingjiFuben};
    static std::vector<int> getSysId() { return {kSysIds.begin(), kSysIds.end()}; }
    // The feature id of dungeon `index`; none outside 1 to 7.
    static std::optional<int> sysIdOf(int index);
    // Whether dungeon `index`'s feature is enabled (never outside 1 to 7).
    static bool isEnabled(int index);

    // ---- requests ----
    static void requestFubenData(int index);
    // Forgets the left counts, then asks the counts of every enabled dungeon in table order by level.
    void requestTotalJinjieData();
    // The hub's team guard, then (172, 127).
    void requestEnterFuben(int index);
    static void requestBoughtCount(int index, int count);

    // ---- what the activity hall reads (plain functions) ----
    static int getLeftTotalCount();
    static int getLeftTotalBuyCount();
    // The sum of the table's challenges, enabled or not.
    static int getTotalCount();
    // The first difficulty row's pass rewards of every row, in row order.
    static std::vector<AwardRecord> getTotalAward();
    static bool openByCountLeft();

    // The stored counts by index (indices without a reply are absent).
    const std::map<int, int>& getTotalLeftCount() const { return left_; }
    std::optional<int> resetsLeft(int index) const;
    std::optional<int> sweepFlag(int index) const;

    bool getIsJinjieFubenScene() const { return jinjieScene_; }
    void setJinjieFubenScene(bool flag) { jinjieScene_ = flag; }
    int getFbId() const { return fbId_; }
    void setFbId(int index) { fbId_ = index; }
    std::optional<int> getCurSelectIndex() const { return curSelect_; }
    void setCurSelectIndex(std::optional<int> position) { curSelect_ = position; }
    bool getTipSetting() const { return tipSetting_; }
    void setTipSetting(bool flag) { tipSetting_ = flag; }

    // Opens "jinjieFubenWin" scrolled to `fbid` (1 when none is given); true when it opened.
    bool createByFbId(std::optional<int> fbid = std::nullopt);
    // The refresh token `itemId`: used at once while no reset is left, else after the question.
    void openRefreshWin(std::optional<int> itemId);
    const std::optional<int>& getRefreshItem() const { return refreshItem_; }

    // The dungeon the automatic continue enters: the enabled dungeon with
    // challenges left that must be fought, lowest first openLevel first.
    std::optional<int> continueTarget() const;
    // The result screen's hook of a pass: titles and the 6-second count.
    void startContinue(engine::Text& text, engine::Button& exitBtn, engine::Button& continueBtn);
    bool continueRunning() const { return continueTimer_ && !continueTimer_->isIdle(); }
    void stopContinue();
    // Leaves the dungeon; `thenEnter` enters the continue target afterwards.
    void leaveResult(bool thenEnter);

    // A summary node of the last run (from the entry and result replies), built into `host`.
    std::shared_ptr<FubenResultWin> openResult(engine::Widget& host) const;

    void fini();

private:
    friend ModelSingleton;
    JinjieFubenModel() = default;
    void recomputeTotals();
    void useRefreshToken(std::optional<int> itemId);

    std::map<int, int> left_;
    std::map<int, int> resets_;
    std::map<int, int> sweep_;
    int leftTotalCount_ = 0;
    int leftTotalBuyCount_ = 0;
    bool jinjieScene_ = false;
    int fbId_ = 0;
    std::optional<int> curSelect_;
    bool tipSetting_ = false;
    std::optional<int> refreshItem_;
    std::shared_ptr<Timer> continueTimer_;
    int continueCount_ = 0;
    Callback refreshCB_;
    // The last run, for the summary node: index, difficulty, kills, pass time.
    std::array<int, 4> lastResult_{0, 0, 0, 0};
};
