// The card-flip windows: "LimitFanFanWin" with the eight cards of the
// current deal in two rows of four, the activity's dates, the tip with the
// free flips left or a flip's price, and the wash and awards buttons; and
// "FanFanAwardWin", the overview of the deal's eight awards with a mark on
// those already won. A flip turns the pressed card over 0.5 s (a
// horizontal scale turn) with every card locked; a wash shows the new deal
// face up for 0.5 s, gathers the cards one by one every 0.2 s face down in
// the middle and spreads them back.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "engine/base/Types.h"
#include "gamecore/systems/limitfanfan/model/LimitFanFanModel.h"

class BagSlot;
class Timer;
class Callback;
namespace engine {
class ImageView;
class Text;
class Widget;
}  // namespace engine

class LimitFanFanWin : public GUIWindow, public LimitFanFanViews {
public:
    static constexpr const char* kLayout = "limitfanfan/LimitFanFanWin";
    static constexpr const char* kCardLayout = "csd/limitfanfan/card_item.csb";
    static constexpr const char* kPriceTable = "res/data/config/yunying/xianshifanpaiConf.json";
    static constexpr float kFlipTurn = 0.2f, kFlipSettle = 0.1f;
    static constexpr float kWashWait = 0.5f, kWashStep = 0.2f, kGather = 0.1f, kSpread = 0.5f;

    struct Card {
        std::shared_ptr<engine::Widget> panel, face, back;
        std::shared_ptr<engine::Text> name;
        std::shared_ptr<BagSlot> slot;
        engine::Vec2 home;
        bool faceUp() const;
    };

    LimitFanFanWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);

    void updateShowItemData(const std::vector<FanFanCard>& cards, int flag) override;
    void updateAwardItemData(const std::vector<FanFanCard>& cards) override;
    void updateFreeTime(std::optional<int> freeCount) override;
    void washCard(int t);
    void endWasCard();
    void setOpenCardBtnsTouchEnabled(bool enabled);
    void destroy() override;

    // A press on the back of card i (from 1).
    void pressCard(int i);
    // The dates of a span: " 3月5日00:00:00-3月12日23:59:59".
    static std::string datesText(double startTime, double endTime);
    // The gold price of a paid flip from the table; 0 without one.
    static int tablePrice();

    const Card& card(int i) const { return cards_[static_cast<std::size_t>(i - 1)]; }
    int selectedCard() const { return selectOpenCardIndex_; }
    int freeTime() const { return freeTime_; }
    int needGold() const { return needGold_; }
    bool washing() const;
    // The tip's text as built (markup included).
    const std::string& tipText() const { return tipText_; }

private:
    void buildCards();
    void showFace(Card& c, bool up);
    void playFlip(Card& c);

    std::shared_ptr<engine::Widget> tipPanel_, area_;
    std::shared_ptr<engine::Text> time_;
    std::array<Card, LimitFanFanModel::kMaxCards> cards_;
    int selectOpenCardIndex_ = 0;
    int needGold_ = 0;
    int freeTime_ = 0;
    int washTick_ = 0;
    std::string tipText_;
    Timer* washTimer_ = nullptr;
    Callback* washStart_ = nullptr;
};

class FanFanAwardWin : public GUIWindow, public LimitFanFanViews {
public:
    static constexpr const char* kLayout = "limitfanfan/FanFanAwardWin";
    static constexpr const char* kWonMark = "ui/limitfanfan/open_flag.png";

    FanFanAwardWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);

    void updateShowItemData(const std::vector<FanFanCard>& cards, int flag) override;

    const std::shared_ptr<engine::ImageView>& mark(int i) const { return marks_[static_cast<std::size_t>(i - 1)]; }
    const std::shared_ptr<engine::Text>& name(int i) const { return names_[static_cast<std::size_t>(i - 1)]; }
    const std::shared_ptr<BagSlot>& slot(int i) const { return slots_[static_cast<std::size_t>(i - 1)]; }

private:
    std::array<std::shared_ptr<BagSlot>, LimitFanFanModel::kMaxCards> slots_;
    std::array<std::shared_ptr<engine::Text>, LimitFanFanModel::kMaxCards> names_;
    std::array<std::shared_ptr<engine::ImageView>, LimitFanFanModel::kMaxCards> marks_;
};
