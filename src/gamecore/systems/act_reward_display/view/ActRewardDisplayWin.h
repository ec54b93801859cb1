// The shared draw-result window "ActRewardDisplayWin": what a paid draw
// bought (the item and its count), what the draws yielded and the offer to
// buy again with its price and caption. Up to four rewards stand in one row
// 80 apart, centred on a width of 320; five and more go to a scrolling grid.
// The again button runs the event window's own purchase; the window sends
// nothing itself. Callers open it by name and call SetData at once.
// Game thread only.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIGrid.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"
#include "gamecore/systems/act_reward_display/view/RewardRowOrGrid.h"

class BagSlot;
namespace engine {
class ImageView;
class Text;
class ScrollView;
class Widget;
}  // namespace engine

class ActRewardDisplayWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::ActRewardDisplayWin;
    static constexpr const char* kLayout = "act_reward_display/ActRewardDisplayWin";
    static constexpr float kSlotScale = RewardRowOrGrid::kSlotScale;
    static constexpr float kRowWidth = RewardRowOrGrid::kRowWidth, kRowStep = RewardRowOrGrid::kRowStep,
                           kRowY = RewardRowOrGrid::kRowY;
    static constexpr std::size_t kRowMax = RewardRowOrGrid::kRowMax;

    // What the last SetData gave, in argument order.
    struct Shown {
        AwardRecord buyItem;
        std::vector<AwardRecord> rewards;
        int moneyType = 3;
        // The again price as shown; none shows an empty label.
        std::optional<long long> moneyValue;
        std::string againCaption;
        std::string desc;
        std::function<void()> again;
        std::function<void()> ok;
    };

    ActRewardDisplayWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                        std::any param);
    // Opens the window (or finds it open); nullptr when it cannot be built.
    static std::shared_ptr<ActRewardDisplayWin> open();
    // The open window, or nullptr.
    static std::shared_ptr<ActRewardDisplayWin> current();
    // Hides the window when it is open.
    static void hideIfOpen();

    void SetData(AwardRecord buyItem, std::vector<AwardRecord> rewards, int moneyType,
                 std::optional<long long> moneyValue, std::string againCaption, std::string desc,
                 std::function<void()> again, std::function<void()> ok = {});
    // The caption of an event's purchase button: eleven blanks, "购买", a
    // line break, then the pack's item name and count with "个" (the name
    // and count left out without a pack).
    static std::string buyCaption(const std::optional<AwardRecord>& item);
    // The price label written from outside while the window is open.
    void setPriceText(const std::string& text);

    const std::optional<Shown>& shown() const { return shown_; }
    // The row slots of a short list, in order.
    const std::vector<std::shared_ptr<BagSlot>>& rowSlots() const { return rewards_->rowSlots(); }
    const GUIGrid<AwardRecord>& grid() const { return rewards_->grid(); }
    const std::shared_ptr<BagSlot>& buySlot() const { return buySlot_; }

    // The grid's cell factory and fill operation.
    engine::NodePtr CreateAwardSlot(int index);
    void SetSlotData(const AwardRecord* data, const engine::NodePtr& item, int index);

    void destroy() override;

private:
    std::shared_ptr<engine::Widget> root_, reward_, again_, ok_;
    std::shared_ptr<engine::ScrollView> scroll_;
    std::shared_ptr<engine::Text> itemName_, goldNum_, againText_, desc_;
    std::shared_ptr<engine::ImageView> gold_;
    std::shared_ptr<BagSlot> buySlot_;
    std::unique_ptr<RewardRowOrGrid> rewards_;
    std::optional<Shown> shown_;
};
