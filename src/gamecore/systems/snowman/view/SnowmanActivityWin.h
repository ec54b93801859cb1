// The new-year beast's event window "SnowmanActivityWin" (the event items,
// the round's progress, the prizes of the top three damage ranks, the
// contribution ranking and the countdown) and the reward popup
// "SnowAwardWin" of one damage rank.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/helpers/Timer.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

namespace engine {
class Button;
class ListView;
class LoadingBar;
class Text;
}  // namespace engine
class BagSlot;

class SnowmanActivityWin : public GUIWindow {
public:
    static constexpr const char* kLayout = "snowman/SnowmanActivityWin";
    static constexpr const char* kBackground = "async_ui/snowman/bg2.png";

    SnowmanActivityWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param);
    static std::shared_ptr<SnowmanActivityWin> find();

    void active() override;
    void updateWinData();
    void updateAllRankList();
    // Starts the countdown to the record's end (a new start replaces the old).
    void showLeftTime(std::optional<double> endTime);
    // The tap on an owned event item: counts the bag again and uses it.
    void clickItem(int position);
    // What a tap on the item cell does now.
    void tapItem(int position);
    void clickChallenge();
    void destroy() override;

    std::string text(std::string_view name) const;
    float barPercent() const;
    bool challengeMark() const;
    bool itemMark(int position) const;

private:
    engine::NodePtr itemCell(const char* panel, int i) const;

    std::array<std::shared_ptr<BagSlot>, 3> prizeSlots_;
    std::array<std::shared_ptr<BagSlot>, 4> itemSlots_;
    std::vector<std::shared_ptr<BagSlot>> rankSlots_;
    std::shared_ptr<engine::ListView> list_;
    engine::WidgetPtr template_;
    std::shared_ptr<engine::LoadingBar> bar_;
    Timer leftTimer_;
    int leftCount_ = 0;
    int leftDays_ = 0;
};

class SnowAwardWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::SnowAwardWin;
    static constexpr const char* kLayout = "snowman/SnowAwardWin";

    SnowAwardWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param);
    void initAwardPanel(int rank);
    std::string title() const;
    std::size_t slotCount() const { return slots_.size(); }

private:
    std::vector<std::shared_ptr<BagSlot>> slots_;
};
