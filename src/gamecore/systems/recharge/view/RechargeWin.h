// The recharge window "rechargeWin": the recharge tiers three to a line (each
// cell, layout "csd/recharge/RechargeItem", is one button that pays for its
// tier), the bonus marks of the tiers that still carry bound yuanbao, and the
// VIP area (level icons, progress bar, "%d/%d" and the hint towards the next
// level, the VIP button with its red dot). Everything is built once, when the
// window is created; reopening reads the VIP model and the server parameters
// again. The window does not wait for a payment: the yuanbao arrive with the
// hero's properties.
// Game thread only.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/recharge/model/RechargeTiers.h"

namespace engine {
class ImageView;
class Layout;
class ListView;
class LoadingBar;
class Text;
}  // namespace engine

class RechargeWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::rechargeWin;
    static constexpr const char* kLayout = "recharge/rechargeWin";
    static constexpr const char* kItemLayout = "csd/recharge/RechargeItem";
    static constexpr int kRechargeRuleKey = 21;
    static constexpr int kPerLine = 3;

    RechargeWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                std::any param);
    ~RechargeWin() override;

    // The product table of a channel build, keyed by tier amount; none where
    // the build supplies none.
    using BriselTable = std::map<int, std::optional<std::string>>;
    static void setBriselPlatform(std::optional<BriselTable> table);

    // One tier cell from the item layout.
    struct Item {
        recharge::Tier tier;
        std::shared_ptr<engine::Layout> view;
        std::shared_ptr<engine::Text> price;
        std::shared_ptr<engine::Text> bonus;
        std::shared_ptr<engine::ImageView> bonusBadge;
        std::shared_ptr<engine::ImageView> limitBadge;
        std::shared_ptr<engine::ImageView> picture;
    };
    std::unique_ptr<Item> createRechargeItem(const recharge::Tier& tier, std::optional<int> showIcon);
    void updateVIPState();
    void updateVIPRed();
    void updatelimitBuyState();

    // Pays for tier `position` (1-based), as a click on its cell does.
    void payFor(int position);

    const std::vector<std::unique_ptr<Item>>& items() const { return items_; }

private:
    std::vector<std::unique_ptr<Item>> items_;
    std::map<int, Item*> byAmount_;
    std::shared_ptr<engine::ListView> list_;
};
