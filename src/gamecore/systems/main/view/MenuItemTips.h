// The badge of a menu entry: a number badge ("tipsNum", a count) or an
// exclamation badge ("tipsNews"), both marks hidden at first. A number
// badge removes itself when its count drops below 1; afterwards it is not
// used again.
// Game thread only.
#pragma once

#include <memory>
#include <optional>

#include "engine/ui/Widget.h"

namespace engine {
class ImageView;
class Text;
}  // namespace engine

class MenuItemTips : public engine::Widget {
public:
    static constexpr int TIPS_NUMBER = 1;
    static constexpr int TIPS_NEWS = 2;
    static constexpr int TIPS_TAG = 222;
    static constexpr const char* kNumberName = "tipsNum";
    static constexpr const char* kNewsName = "tipsNews";

    explicit MenuItemTips(int type);
    static std::shared_ptr<MenuItemTips> create(int type);

    // Shows the number label with the count; a count below 1 removes the badge.
    void setTipsCount(int count);
    // Number badge: one more (1 when unset); exclamation badge: shows the mark.
    void addTips();
    // One less, once a count is set.
    void decTips();
    // Removes the badge from its parent and forgets its marks.
    void destroy();

    int getType() const { return type_; }
    const std::shared_ptr<engine::Text>& numberLabel() const { return number_; }
    const std::shared_ptr<engine::ImageView>& newsMark() const { return news_; }

private:
    int type_;
    std::optional<int> count_;
    std::shared_ptr<engine::Text> number_;
    std::shared_ptr<engine::ImageView> news_;
};
