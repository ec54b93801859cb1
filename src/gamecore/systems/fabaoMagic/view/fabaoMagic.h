// The treasure temple window "fabaoMagic": 16 pool cells with the grand
// prizes marked and a frame that runs over them when a draw result comes in,
// the 1-, 10- and 50-draw purchases with their prices, the luck value, the
// cumulative draw count with five target chests and their claim panel, the
// activity's time left, the player's yuanbao, the skip-animation box and the
// treasure's show model. Only the temple data (151, 45) opens it; each draw's
// prizes show in the shared draw-result window.
//
// Its repeating timer (0.01 s) steps the frame's animation by ticks and reads
// the time left from the game clock (the activity's end minus the server
// time), so the seconds follow the clock whatever the frame rate; at 0 the
// window closes and the temple's HUD button goes.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "engine/base/Types.h"
#include "gamecore/systems/fabaoMagic/model/fabaoMagicmodel.h"

namespace engine {
class Button;
class CheckBox;
class ImageView;
class Layout;
class Text;
class TextAtlas;
}  // namespace engine

class BagSlot;
class CsbFileEffect;
class Timer;

// What the temple model calls on the open window.
class fabaoMagicWinView {
public:
    static constexpr const char* kWindowName = winnames::fabaoMagic;
    virtual ~fabaoMagicWinView() = default;
    virtual void initView(int lucky, int cishu, int lingjiang) = 0;
    virtual void updateView(int lucky, int cishu, int lingjiang) = 0;
    virtual void startAction(const std::vector<int>& reward) = 0;
};

class fabaoMagic : public GUIWindow, public fabaoMagicWinView {
public:
    static constexpr const char* kLayout = "fabaoMagic/fabaoMagic";
    static constexpr int kCells = 16;
    static constexpr int kChests = 5;
    static constexpr int kGlowEffect = 44;
    static constexpr const char* kUseVoucher = "使用代抽券";
    static constexpr float kTick = 0.01f;

    fabaoMagic(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
               std::any param);

    void initView(int lucky, int cishu, int lingjiang) override;
    void updateView(int lucky, int cishu, int lingjiang) override;
    void startAction(const std::vector<int>& reward) override;
    void updateMoney(long long money);
    void destroy() override;

    // ---- the controls ----
    void clickBuy(int option);
    void clickChest(int i);
    void clickRewardConfirm();
    void clickRewardDraw();
    void clickSkip(bool ticked);
    void clickClose();
    // One timer tick.
    void tick();

    // ---- what the window shows: the draw, the tab, the count, the frame, the countdown, the glows ----
    bool drawing() const { return choujianging_; }
    int curBtnIndex() const { return curBtnIndex_; }
    int selectNumber() const { return selectNumber_; }
    // The cell the frame rests on (from 1), none while hidden.
    std::optional<int> frameCell() const { return frameCell_; }
    long long secondsLeft() const { return secondsLeft_; }
    bool glows(int chest) const { return glow_[static_cast<std::size_t>(chest - 1)] != nullptr; }

    struct Widgets {
        std::vector<std::shared_ptr<engine::Button>> buy;  // options 1 to 3 at 0 to 2
        std::vector<std::shared_ptr<engine::Text>> money, desc;
        std::shared_ptr<engine::CheckBox> skip;
        std::shared_ptr<engine::Text> time, myMoney, rewardDes;
        std::shared_ptr<engine::TextAtlas> lucky;
        std::vector<std::shared_ptr<engine::ImageView>> itemIcon, cellBg;
        std::vector<std::shared_ptr<engine::Text>> itemName;
        std::shared_ptr<engine::ImageView> select;
        std::vector<std::shared_ptr<engine::Button>> chest;
        std::vector<std::shared_ptr<engine::Text>> chestText;
        std::shared_ptr<engine::Layout> claimPanel, resultPanel;
        std::shared_ptr<engine::Layout> claimAwards;
        std::shared_ptr<engine::Button> claimConfirm;
        std::shared_ptr<engine::Layout> modelHolder;
    };
    const Widgets& widgets() const { return w_; }

private:
    void draw(int option);
    void drawChests();
    void fillCells();
    void moveFrame(int cell);
    void endAnimation();
    void showResult();
    int voucherCount() const;

    Widgets w_;
    const fabaoMagicmodel::ConfRow* config_ = nullptr;
    double endTime_ = 0;
    long long secondsLeft_ = 0;
    std::optional<int> itemId_;
    int curBtnIndex_ = 1;
    int selectNumber_ = 0;
    bool choujianging_ = false;
    std::optional<std::vector<int>> reward_;
    std::vector<engine::Vec2> pos_;
    bool isstartAction_ = false;
    bool isendAction_ = false;
    int index_ = 1;
    int leiji_ = 0;
    int target_ = 0;
    int ticks_ = 0;
    std::optional<int> frameCell_;
    std::vector<std::shared_ptr<CsbFileEffect>> glow_;  // per chest, while it glows
    std::vector<std::shared_ptr<BagSlot>> claimSlots_;  // the claim panel's awards
    int confirmIndex_ = 0;
    bool confirmClaims_ = false;
    int lucky_ = 0, cishu_ = 0, lingjiang_ = 0;
    Timer* timer_ = nullptr;
};
