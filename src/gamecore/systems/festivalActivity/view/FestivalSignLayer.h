// The festival sign-in page "双节签到": the two rows of seven days, the
// signed-day count, the countdown and the three cumulative boxes; the day
// slot, the box and the box window "FestivalBoxTipsWin".
// Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/festivalActivity/view/EventPage.h"

namespace engine {
class Button;
class Layout;
class Text;
}
class BagSlot;
struct FestivalSignDay;

// One day on the page. It holds the flags and shows them, but does not act on a tap itself:
// click() hands the day number to the callback given at construction.
class FestivalSignSlot {
public:
    static constexpr const char* kLayout = "csd/festivalActivity/festivalSignSlot";
    FestivalSignSlot(int index, const FestivalSignDay* row, std::function<void(int)> onClick);

    void clearFlags();
    void setMakeUp(bool on);
    void setCanSign(bool on);
    void setSigned(bool on);
    bool makeUp() const { return makeUp_; }
    bool canSign() const { return canSign_; }
    bool isSigned() const { return signed_; }
    void click();
    std::string dateText() const;
    std::string vipText() const;

    // The root widget of the slot. The page positions it and adds it to a row, so it is public.
    engine::WidgetPtr view;

private:
    int index_;
    // Written through the three setters, which also switch the matching widget. update() sets one
    // of them at most.
    bool makeUp_ = false, canSign_ = false, signed_ = false;
    std::function<void(int)> onClick_;
    // Null when the day has no award to show.
    std::shared_ptr<BagSlot> award_;
    // Either may be null if the layout lacks the panel; the setters check for that.
    engine::WidgetPtr buqian_, got_;
    std::shared_ptr<engine::Layout> glow_;
};

// Controls the look of a treasure button that the page's layout already holds. It starts in the
// state given to the constructor without drawing it, and setState reacts to changes from there.
class FestivalSignBox {
public:
    static constexpr float kRock = 8.0f;
    static constexpr int kRockTag = 7301;
    FestivalSignBox(std::shared_ptr<engine::Button> button, int index, int state);
    void setState(int state);
    int state() const { return state_; }
    bool rocking() const { return rocking_; }
    std::string picture() const;
    int index() const { return index_; }

private:
    std::shared_ptr<engine::Button> button_;
    int index_;
    // 1 rocks the button and 2 shows the open picture.
    int state_;
    bool rocking_ = false;
};

class FestivalSignLayer : public EventPage {
public:
    static constexpr const char* kLayout = "csd/festivalActivity/festivalSignLayer";
    explicit FestivalSignLayer(const EventPageArgs& args);
    static void registerPage();

    void update(int curIndex) override;
    void onSign(int index);
    void onBoxClick(FestivalSignBox& box, int index);
    // A tap on day `index` (1 to 14).
    void clickDay(int index);

    // Counts from 1. The at() call throws std::out_of_range for a bad index, including 0, which
    // wraps to a huge value.
    FestivalSignSlot& slot(int index) { return *slots_.at(static_cast<std::size_t>(index - 1)); }
    FestivalSignBox& box(int index) { return *boxes_.at(static_cast<std::size_t>(index - 1)); }
    int signCount() const { return signCount_; }

private:
    std::vector<std::unique_ptr<FestivalSignSlot>> slots_;
    std::vector<std::unique_ptr<FestivalSignBox>> boxes_;
    // The count from the last update() that had sign data; 0 before that.
    int signCount_ = 0;
};

class FestivalBoxTipsWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::FestivalBoxTipsWin;
    static constexpr const char* kLayout = "festivalActivity/FestivalBoxTipsWin";

    FestivalBoxTipsWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param);
    static std::shared_ptr<FestivalBoxTipsWin> find();

    void setData(int signDay, int index, int state);
    void onGetClick();
    void onGetSuccess();
    std::size_t awardCount() const { return awards_.size(); }

private:
    int index_ = 0;
    // Keeps the slot objects alive while their views hang in the award panel.
    std::vector<std::shared_ptr<BagSlot>> awards_;
};
