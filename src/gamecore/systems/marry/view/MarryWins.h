// The marriage windows beside the marriage window: the partner selection
// "MarrySelectPartnerWin", the ring transformation window
// "MarryJieZhiHxWin", the question window "MarryTipWin", the banquet
// selection "MarrySelectHunYanWin", the banquet window "HunYanFbWin" and the
// couple trial's dungeon window "ShiLianFuBen".
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

// Declarations are enough here, as these types appear just in references, pointers and shared
// pointers. A source file that uses their members must include the full headers.
struct MarryCandidate;
class BagSlot;
class CsbFileEffect;
namespace engine {
class Button;
class Text;
}  // namespace engine

// Lists the candidates for a marriage proposal. The window requests the list when it is built and
// stays empty until updatePartnerList is called with the result; choosing a row sends the choice
// and closes it.
class MarrySelectPartnerWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::MarrySelectPartnerWin;
    static constexpr const char* kLayout = "marry/MarrySelectPartnerWin";
    static constexpr const char* kItem = "csd/marry/partner_item";
    MarrySelectPartnerWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                          std::any param);
    static std::shared_ptr<MarrySelectPartnerWin> find();
    // Replaces the rows shown; the listeners copy what they need, so the vector need not outlive
    // the call.
    void updatePartnerList(const std::vector<MarryCandidate>& partnerList);
};

// Shows the ring's looks, with one selected in detail. After the activation list changes, call
// flushJieZhiItemShow for the grey state and updateShowWin without an index for the buttons and
// red dots.
class MarryJieZhiHxWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::MarryJieZhiHxWin;
    static constexpr const char* kLayout = "marry/MarryJieZhiHxWin";
    static constexpr const char* kItem = "csd/upstep/MountIcon";
    static constexpr const char* kLevelLow = "戒指等级不足";
    MarryJieZhiHxWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param);
    static std::shared_ptr<MarryJieZhiHxWin> find();
    // Without an index it keeps the selection and refreshes the buttons and dots; with a new one
    // it redraws the details first.
    void updateShowWin(std::optional<int> index = std::nullopt);
    void flushJieZhiItemShow();
    void flushRedPoint();
    // Looks at the ring level and not at whether the item is owned; flushRedPoint checks that as
    // well.
    bool checkIsCanJiHuo() const;
    int selectIndex() const { return selectIndex_; }

private:
    // Counts from 1 along the config rows; 0 lasts until the constructor selects the first look.
    int selectIndex_ = 0;
    // One widget per config row, in the same order, so position i here is look i + 1.
    std::vector<engine::WidgetPtr> items_;
    // Owns the slot whose view sits in node_ph; its icon is changed on selection and the slot
    // itself stays.
    std::shared_ptr<BagSlot> slot_;
    // Holds the effect of the selected look and is replaced when another one is selected.
    std::shared_ptr<CsbFileEffect> look_;
};

// One window that serves four different questions. Open it first, then call one init method, which
// sets the kind, a new serial, the panel and the button listeners; listeners from the earlier
// question are set anew because the buttons are shared.
class MarryTipWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::MarryTipWin;
    static constexpr const char* kLayout = "marry/MarryTipWin";
    // How long a proposal waits for the answering player before it is refused on their behalf.
    static constexpr float kProposalLimit = 10.0f;
    // Used on both sides of a banquet request: for the partner deciding, and for the proposer
    // waiting after confirming. Each side has its own timer and its own notice, kExpired and
    // kNoAnswer.
    static constexpr float kHunYanLimit = 15.0f;
    static constexpr const char* kNoAnswer = "对方没有响应你的婚宴请求";
    static constexpr const char* kExpired = "长时间没有响应, 本次的请求已经失效";
    MarryTipWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                std::any param);
    static std::shared_ptr<MarryTipWin> find();
    static std::shared_ptr<MarryTipWin> open();
    void initConsentProposalTip(const std::string& playerName);
    void initPutHunYanTip(const std::string& playerName, int hunYanType);
    void initConsentHunYanTip(const std::string& playerName, int hunYanType, int hunyanStatus);
    void initjiezhiTip();
    // The question on screen (1 to 4), 0 before the first.
    int kind() const { return kind_; }
    // The plain text of the question on screen.
    const std::string& questionText() const { return text_; }
    // Cancels the three timers before the base class teardown, as their callbacks use this object.
    void destroy() override;

private:
    void showPanel(int panel);
    void setQuestion(const std::string& markup);
    // Closes the window while the question `kind` is still the one on screen.
    void closeIfShowing(int kind, int serial);
    static void close();
    int kind_ = 0;
    // Goes up by one with each question and is never reset, which lets a late timer tell its own
    // question from a newer one of the same kind.
    int serial_ = 0;
    // Plain text without markup; empty for the ring question.
    std::string text_;
    // Limits the proposal question.
    Callback timeCallBack2_;
    // Limits the partner's answer to a banquet request.
    Callback timeCallBack_;
    // Limits the proposer's wait, and is started on confirming and not when the question appears.
    Callback refreshCallBack_;
};

// The selected grade is the state this class adds to GUIWindow; the strings are its fixed notices.
class MarrySelectHunYanWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::MarrySelectHunYanWin;
    static constexpr const char* kLayout = "marry/MarrySelectHunYanWin";
    static constexpr const char* kNoTeam = "您还没有仙侣和您组队，请先组队";
    static constexpr const char* kThree = "月老不赞成三人恋，请慎重选择仙侣";
    static constexpr const char* kLeader = "需要队长发起婚宴请求";
    static constexpr const char* kWrongPartner = "这不是你选中的仙侣";
    static constexpr const char* kNoGrade = "请先选择婚宴类型";
    MarrySelectHunYanWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                         std::any param);
    void initDecs();
    void updateStatus();
    void registerTouchEvent();
    void onGrade(int index);
    void goToHunYan();
    int selectIndex() const { return selectIndex_; }

private:
    int selectIndex_ = 0;
};

class HunYanFbWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::HunYanFbWin;
    static constexpr const char* kLayout = "marry/HunYanFbWin";
    // Opened by the feast's data as the scene is entered: it waits for the
    // loading screen to go.
    static constexpr SceneWait kSceneWait = SceneWait::WithScene;
    static constexpr int kCooldown = 30;
    static constexpr const char* kBless = "发送祝福";
    HunYanFbWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                std::any param);
    static std::shared_ptr<HunYanFbWin> find();
    void updateFbData(int tasteCount, int maxTasteCount, const std::string& playerName1, const std::string& playerName2);
    void updateTasteCount(int tasteCount);
    void showPingbiPanel();
    void hidePingbiPanel();
    // The optional flag keeps three cases apart: an explicit true, an explicit false, and a call
    // that leaves the choice to the window.
    void showOrHideLeftPanel(std::optional<bool> flag = std::nullopt);
    void startUpdate(int seconds);
    void endTime();
    void onBless();
    void onGoto();
    void destroy() override;
    // Derived from the timer itself, so there is no separate flag that could fall out of step with
    // it.
    bool coolingDown() const { return !cooldown_.isIdle(); }

private:
    bool isFirst_ = true;
    bool isHideLeftPanel_ = false;
    float remaining_ = 0.0f;
    Timer cooldown_;
};

class ShiLianFuBen : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::ShiLianFuBen;
    static constexpr const char* kLayout = "marry/ShiLianFuBen";
    // The same setting as the banquet window's, so this one also waits for the loading screen to
    // go.
    static constexpr SceneWait kSceneWait = SceneWait::WithScene;
    ShiLianFuBen(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param);
    static std::shared_ptr<ShiLianFuBen> find();
    // Takes the whole state of the run in one call. Five of the arguments are plain int side by
    // side, so a swapped pair would compile without complaint; check the order at each call.
    void updateView(std::int64_t fubenTime, int nandu, int zongBoShu, int currentBoShu, int zongCount,
                    int shengYuCount, int shengYuBossCount);
    void initRewardView();
    void showOrHideLeftPanel(std::optional<bool> flag = std::nullopt);
    void startUpdateTime();
    void endTime();
    void destroy() override;
    // The star grade and seconds left of the running countdown.
    int grade() const { return grade_; }
    double remaining() const { return remaining_; }

private:
    int nandu_ = 1;
    std::int64_t fubenTime_ = 0;
    int grade_ = 0;
    double remaining_ = 0.0;
    // Empty until a choice has been stored, which a plain bool could not tell apart from false.
    std::optional<bool> isHideLeftPanel_;
    Timer downTime_;
    // Shared ownership of the reward slots, so the objects live at least as long as they stay in
    // this list.
    std::vector<std::shared_ptr<BagSlot>> slots_;
};
