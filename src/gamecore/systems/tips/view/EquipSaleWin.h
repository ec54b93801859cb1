// The sale window "equipSale": sells some or all of one bag stack at the
// item's sale price. The count runs from 1 to the stack's count (a request
// outside is pulled back with a toast); the money it brings and the money of
// that currency the hero holds are shown; "btn_sale" sends the sale (8, 36)
// with the count and closes the window. The number pad bound to the count
// announces each entry, which the window applies while it is open.
// Game thread only.
#pragma once

#include <any>
#include <memory>

#include "common/helpers/CustomEventHelper.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/struct/UserItem.h"

class BagSlot;
namespace engine {
class EventListenerCustom;
class ImageView;
class Text;
class Widget;
}  // namespace engine

class EquipSaleWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::equipSale;
    static constexpr const char* kLayout = "bag/equipSale";
    static constexpr float kPadHeight = 200;

    EquipSaleWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param);

    void setData(const std::shared_ptr<UserItem>& item);
    using GUIWindow::setData;
    void onAddClick();
    void onDownClick();
    void showInputWin();
    void onSaleClick();
    // Applies a requested count.
    void _onCountChange(long long count);
    // Applies the number now in the count label.
    void updateNumberChange();
    void destroy() override;

    int count() const { return count_; }

private:
    long long labelNumber() const;

    std::shared_ptr<engine::Text> name_;
    std::shared_ptr<engine::Widget> topPanel_;
    std::shared_ptr<engine::Text> input_;
    std::shared_ptr<engine::Text> get_;
    std::shared_ptr<engine::Text> has_;
    std::shared_ptr<engine::ImageView> money1_;
    std::shared_ptr<engine::ImageView> money2_;
    std::shared_ptr<BagSlot> slot_;
    EventListenerHandle listener_;
    std::shared_ptr<UserItem> item_;
    int count_ = 1;
};
