// The common result screen "resultWin": the outcome of a dungeon, a duel,
// a contest or a draw on one hanging scroll that drops in with the awards,
// a title picture and caption, a victory or defeat effect and sound, and
// the ways out. Leaving it always runs the caller's exit action, hides it
// and asks the dungeon hub to leave the dungeon (nothing is sent in the
// field).
//
// createByContent shares one pending show among its calls: a call while an
// earlier one waits shows nothing (it still hides an open screen). The
// openers each schedule their own show on a fresh one-shot. A caller may
// hand a content node builder instead of awards (createByNode): the node is
// built into the screen's content area.
//
// Result codes: 1 and 3 won, 4 the dragon-cave treasure, 6 a camp post
// promotion, 0 and 2 failed, any other number a win.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"

class Callback;
class Timer;
class BagSlot;
class ResultNode;
namespace engine {
class Button;
class ImageView;
class Text;
class Widget;
}  // namespace engine

class ResultWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::resultWin;
    static constexpr const char* kLayoutPath = "csd/result/resultWin";
    static constexpr float kShowDelay = 1.0f;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kFlourishStep = 0.1f;
    static constexpr float kFlourishGrowth = 20.0f;
    static constexpr float kFlourishFull = 200.0f;
    static constexpr float kSlotCell = 76.0f;
    static constexpr float kSlotGap = 15.0f;
    static constexpr float kSlotY = 38.0f;
    // A promotion lifts the award row and title row 1 over the post row.
    static constexpr float kPromotionAwardLift = 40.0f;
    static constexpr float kPromotionTitleLift = 20.0f;
    static constexpr int kWinEffect = 12;
    static constexpr int kFailEffect = 13;
    static constexpr const char* kFailTitle = "ui/result/fail.png";
    static constexpr const char* kFailFan = "ui/result/fail_fan.png";
    static constexpr const char* kWinTitle = "ui/result/success.png";
    static constexpr const char* kWinFan = "ui/result/win_fan.png";
    static constexpr const char* kTreasureTitle = "ui/result/result_title.png";
    static constexpr const char* kPromotionTitle = "ui/result/up_success.png";

    using Event = std::function<void()>;
    using ButtonEvent = std::function<void(engine::Button&)>;
    // The hook of a continuing result: the continue text, the first and the second button.
    using CountDownHook = std::function<void(engine::Text&, engine::Button&, engine::Button&)>;
    // Builds a content node into the screen's content area.
    using NodeBuilder = std::function<std::shared_ptr<ResultNode>(engine::Widget& area)>;

    struct Content {
        std::vector<AwardRecord> awards;
        int endResult = 1;
        Event exitEvent;
        ButtonEvent btnEvent_1;
        ButtonEvent btnEvent_2;
        CountDownHook countDown;
        bool notNeedAction = false;
        Event winDestroyEvent;
        NodeBuilder node;
    };

    ResultWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
              std::any param);

    static std::shared_ptr<ResultWin> find();

    static bool isWin(int code) { return code != 0 && code != 2; }

    // The general entry (see the head of the file).
    static void createByContent(std::vector<AwardRecord> awards, int endResult, Event exitEvent = {},
                                ButtonEvent btnEvent_1 = {}, ButtonEvent btnEvent_2 = {}, CountDownHook countDown = {},
                                bool notNeedAction = false, Event winDestroyEvent = {});
    static void createByContent(Content content);
    // A result whose content is a node of the caller's (the arena result
    // nodes): the exit shown, no awards of the screen's own.
    static void createByNode(int endResult, NodeBuilder node, Event exitEvent = [] {});
    // True while the shared show of createByContent waits.
    static bool contentPending();
    // Leaving the game: every show still waiting is dropped.
    static void cancel();

    // The arena: the awards, the code, the new and old rank and the leave action.
    static void openJJCResult(std::vector<AwardRecord> awards, int result, int newRank, int oldRank, Event onLeave);
    // The cross-server arena: the awards, the code, the opponent and the score.
    static void openCrossJJCResult(std::vector<AwardRecord> awards, int result, std::string name, int score);
    // The friend capture: the awards, the code and the coins taken.
    static void openFriendShipResult(std::vector<AwardRecord> awards, int result, std::int64_t coins);
    // A camp post promotion (form 6): the awards and, for the post left and
    // the post reached, its icon id and name.
    struct PromotionRecord {
        std::array<int, 2> iconId{};
        std::array<std::string, 2> name;
    };
    static void openCampUpResult(std::vector<AwardRecord> awards, PromotionRecord record);

    // The cross-server boss: the awards shown as a win whatever the result,
    // with the camp battle's caption (kind 1) or the ownership caption.
    static void openKfBossFubenResult(std::vector<AwardRecord> awards, int result, std::optional<int> captionKind);
    // The dragon-cave treasure: as createByContent without a teardown action.
    static void openBaozangResult(std::vector<AwardRecord> awards, int endResult, Event exitEvent = {},
                                  ButtonEvent btnEvent_1 = {}, ButtonEvent btnEvent_2 = {},
                                  CountDownHook countDown = {}, bool notNeedAction = false);

    // One member line of the three-realms pass.
    struct SanjieLine {
        std::string name;
        int score = 0;
        bool isMvp = false;
    };
    // The three-realms pass: no main awards; the three-realms panel with the
    // place (a number or a text), the pass time, the first three members and
    // the awards in the panel's own row.
    static void openSanjieReslt(std::vector<AwardRecord> awards, int endResult, int passTime, std::string myRank,
                                std::vector<SanjieLine> list);

    // Makes the screen leavable at once.
    void close();
    // The leave handler of the backdrop and the exit button.
    void leave();
    bool leavable() const { return leavable_; }
    void destroy() override;

    // Reveals the awards and dresses the screen by the code.
    void updateData(const std::vector<AwardRecord>& awards, int endResult);
    void store(Content content);
    const std::vector<std::shared_ptr<BagSlot>>& slots() const { return slots_; }
    std::shared_ptr<ResultNode> contentNode() const { return node_; }

private:
    using Opener = std::function<void(ResultWin&)>;
    static void openLater(Content content, Opener extra);
    void landed();
    void setupButtons();
    void showTitleRow(int row);

    std::shared_ptr<engine::Widget> backdrop_;
    std::shared_ptr<engine::Widget> scroll_;
    std::shared_ptr<engine::Widget> awardRow_;
    std::shared_ptr<engine::Widget> contentArea_;
    std::shared_ptr<engine::ImageView> fan_;
    std::shared_ptr<engine::ImageView> titleImg_;
    std::shared_ptr<engine::Widget> titleArea_;
    std::shared_ptr<engine::ImageView> leftFlower_;
    std::shared_ptr<engine::ImageView> rightFlower_;
    std::shared_ptr<engine::Widget> strongPanel_;
    std::shared_ptr<engine::Text> continueText_;
    std::shared_ptr<engine::Button> btn1_;
    std::shared_ptr<engine::Button> btn2_;
    std::shared_ptr<engine::Button> exitBtn_;
    std::vector<std::shared_ptr<BagSlot>> slots_;
    std::shared_ptr<ResultNode> node_;
    Content content_;
    Timer* flourish_ = nullptr;
    Callback* landing_ = nullptr;
    float awardRowY_ = 0.0f;  // the layout's heights of the award row and title row 1
    float titleRowY_ = 0.0f;
    float flourishWidth_ = 0.0f;
    bool flourished_ = false;
    bool leavable_ = false;
    int code_ = 1;
};
