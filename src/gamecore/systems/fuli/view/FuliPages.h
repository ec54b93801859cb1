// The pages of the welfare hall "fuliWin" and the month box window
// "boxTipsWin". Every page reads FuliModel (the boss gifts shouLingLiBaoModel)
// on update and sends the player's choices through it; none owns a timer
// (the online tick is the model's).
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/fuli/view/FuliPage.h"
#include "gamecore/systems/fuli/view/FuliViews.h"

class BagSlot;
namespace engine {
class Button;
class CheckBox;
class ImageView;
class ListView;
class Slider;
class Text;
class TextField;
class Widget;
}  // namespace engine

// ---- tab 1: the monthly sign-in grid and the five month boxes ----
class SignLayer : public FuliPage {
public:
    static constexpr const char* kLayout = "csd/fuli/sign_layer";
    static constexpr int kSlots = 28;
    static constexpr int kBoxes = 5;
    static constexpr const char* kSignedTip = "需要弹出tips吗";
    static constexpr const char* kTomorrowTip = "请明天再来领取";

    SignLayer();
    ~SignLayer() override;
    void update(bool isFirst) override;
    void onSign(int index);
    void onBoxClick(int index);
    // The days before the sign-in cycle resets on a server-open day.
    static int resetDays(int serverOpenDay) { return 29 - serverOpenDay % 29; }

    // One day slot.
    struct Slot {
        int index = 0;
        bool got = false;
        bool canSign = false;
        engine::WidgetPtr view;
        engine::WidgetPtr got_;
        engine::WidgetPtr effect;
        std::shared_ptr<BagSlot> item;
        void setGetState(bool signed_);
        void setCanSign();
    };
    // One month box: 0 not claimable, 1 claimed, 2 claimable.
    struct Box {
        int index = 0;
        int state = 0;
        std::shared_ptr<engine::Button> button;
        // The box's day count, standing under the box on the page.
        std::shared_ptr<engine::Text> days;
        void setState(int next);
    };
    const Slot& slot(int index) const { return slots_[static_cast<std::size_t>(index - 1)]; }
    const Box& box(int index) const { return boxes_[static_cast<std::size_t>(index - 1)]; }
    // The slot's click, as a tap on its item slot does.
    void onSlotClick(int index);

private:
    std::array<Slot, kSlots> slots_;
    std::array<Box, kBoxes> boxes_;
    std::array<std::shared_ptr<engine::Slider>, kBoxes> bars_;
    std::array<engine::WidgetPtr, kBoxes> points_;
    std::shared_ptr<engine::Text> signCount_, leftCount_;
    int signDays_ = 0;
};

// The month box window "boxTipsWin": the box's awards and its claim.
class BoxTipsWin : public GUIWindow, public BoxTipsViews {
public:
    static constexpr const char* kLayout = "fuli/boxTipsWin";
    BoxTipsWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
               std::any param);
    void setData(int signDay, int index, int state);
    void onGetClick();
    void onGetSuccess() override;
    int index() const { return index_; }

private:
    int index_ = 0;
    std::shared_ptr<engine::Button> confirm_;
    engine::WidgetPtr awards_;
    std::shared_ptr<engine::Text> number_;
    std::vector<std::shared_ptr<BagSlot>> slots_;
};

// ---- tab 2: the online-time cards ----
class OnlineLayer : public FuliPage {
public:
    static constexpr const char* kLayout = "csd/fuli/online_layer";
    static constexpr const char* kItemLayout = "csd/fuli/online_item";
    static constexpr const char* kOver = "已结束";

    OnlineLayer();
    ~OnlineLayer() override;
    void update(bool isFirst) override;
    void onTick(int seconds) override;
    // mm:ss, never hours: 3725 s is 62:05.
    static std::string minuteFormat(int seconds);

    // One card: 1 claimable, 2 claimed, 3 not yet reached.
    struct Item {
        int index = 0;
        int threshold = 0;
        int state = 0;
        engine::WidgetPtr view, got, buttonPanel, slideBg;
        std::shared_ptr<engine::Button> button;
        std::shared_ptr<engine::Slider> bar;
        std::shared_ptr<engine::Text> time, reached;
        std::vector<std::shared_ptr<BagSlot>> slots;
        void setState(int next);
        void onTick(int seconds);
    };
    const std::vector<Item>& items() const { return items_; }
    std::string countdownText() const;

private:
    std::vector<Item> items_;
    std::shared_ptr<engine::Text> leftTime_;
};

// ---- tab 3: the level gifts, ordered claimable, unreached, claimed ----
class LevelAwardLayer : public FuliPage {
public:
    static constexpr const char* kLayout = "csd/fuli/level_award_layer";
    static constexpr const char* kItemLayout = "csd/fuli/level_award_item";

    LevelAwardLayer();
    ~LevelAwardLayer() override;
    void update(bool isFirst) override;

    // One row: 1 claimable, 2 claimed, 3 unreached (none before the first data).
    struct Item {
        int index = 0;
        int level = 0;
        std::optional<int> state;
        engine::WidgetPtr view, got;
        std::shared_ptr<engine::Button> button;
        std::vector<std::shared_ptr<BagSlot>> slots;
        void setState(int next);
        void onGetAward() const;
    };
    const std::vector<Item>& items() const { return items_; }
    // The row numbers in list order.
    std::vector<int> shownOrder() const;

private:
    void sort();
    std::vector<Item> items_;
    std::shared_ptr<engine::ListView> list_;
};

// ---- tab 4: the seven login days ----
class SevenDayLayer : public FuliPage {
public:
    static constexpr const char* kLayout = "csd/fuli/seven_day_layer";

    SevenDayLayer();
    ~SevenDayLayer() override;
    void update(bool isFirst) override;
    void onItemClick(int day);
    int selected() const { return curSelectIndex_; }
    // The day to select after an update: the selected day while claimable,
    // else the first claimable day in cyclic order after it, else it stays.
    static int nextSelection(int selected, int loginDay, std::int32_t flag);
    // A day's state: 0 claimable, 1 claimed, 2 unreached.
    static int dayState(int day, int loginDay, std::int32_t flag);

private:
    struct Day {
        engine::WidgetPtr panel, got, tip;
        std::shared_ptr<engine::Button> button;
        std::shared_ptr<BagSlot> slot;
        std::optional<int> state;
    };
    void setDayState(int day, int state);
    void setDetail(int day, std::optional<int> state);
    std::array<Day, 7> days_;
    int curSelectIndex_ = 0;
    int detailDay_ = 0;
    std::optional<int> detailState_;
    engine::WidgetPtr selectBg_, figure_, display_, detailPanel_, detailIcons_, detailGot_;
    std::shared_ptr<engine::Button> detailButton_;
    std::vector<std::shared_ptr<BagSlot>> detailSlots_;
    std::shared_ptr<engine::Node> treasure_;
    std::shared_ptr<engine::Text> dayCount_;
};

// ---- tab 5: offline hang-up ----
class OfflineLayer : public FuliPage {
public:
    static constexpr const char* kLayout = "csd/fuli/offline_layer";
    static constexpr const char* kNoToken = "您的背包内没有离线挂机令，是否前去购买？";

    OfflineLayer();
    ~OfflineLayer() override;
    void update(bool isFirst) override;
    void onAddClick();
    // The switch as the player sets it (sends (26, 118)).
    void onSwitch(bool on);

private:
    std::shared_ptr<engine::CheckBox> switch_;
    std::shared_ptr<engine::Text> leftTime_;
    std::vector<std::shared_ptr<BagSlot>> slots_;
};

// ---- tab 6: gift codes ----
class ActiveLayer : public FuliPage {
public:
    static constexpr const char* kLayout = "csd/fuli/active_layer";
    static constexpr int kMaxLength = 30;
    static constexpr float kFieldWidth = 1015.0f;

    ActiveLayer();
    void update(bool isFirst) override { (void)isFirst; }
    void sendCdk();
    // The field's text changed by one insertion or one backward deletion.
    void onInsert();
    void onDelete();
    float homeX() const { return homeX_; }
    float visibleWidth() const { return visibleWidth_; }
    std::shared_ptr<engine::TextField> field() const { return field_; }

private:
    float measure() const;
    std::shared_ptr<engine::TextField> field_;
    float homeX_ = 0.0f;
    float visibleWidth_ = 0.0f;
    float lastWidth_ = 0.0f;
};

// ---- tab 7: boss gifts ----
class ShouLingLayer : public FuliPage {
public:
    static constexpr const char* kLayout = "csd/fuli/shouling_layer";
    static constexpr const char* kItemLayout = "csd/fuli/bossItem";

    ShouLingLayer();
    ~ShouLingLayer() override;
    void update(bool isFirst) override;
    void onCategory(int category);
    int category() const { return category_; }
    // "第" + the floor's Chinese numeral + "层".
    static std::string floorCaption(int floor);
    // The description of a category.
    static std::string description(int category);

    struct Gift {
        int floor = 0;
        int sequence = 0;
        std::shared_ptr<BagSlot> slot;
        std::shared_ptr<engine::Text> state;
        engine::WidgetPtr dot;
    };
    struct Floor {
        int floor = 0;
        engine::WidgetPtr view, dot;
        std::shared_ptr<engine::Button> button;
        std::shared_ptr<engine::Text> caption;
    };
    const std::vector<Floor>& floors() const { return floors_; }
    const std::vector<Gift>& gifts() const { return gifts_; }

private:
    void updateView();
    void createItem(int floor);
    int sequence_ = 0;
    int category_ = 1;
    std::vector<Floor> floors_;
    std::vector<Gift> gifts_;
    std::shared_ptr<engine::ListView> list_;
    std::shared_ptr<engine::Text> desc_;
};
