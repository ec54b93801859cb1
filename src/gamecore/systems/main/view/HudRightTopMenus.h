// The HUD's right-top corner: the first row of eight feature buttons in a
// fixed order (the guide's components 301 to 308 are 300 + the position;
// the visible ones stand from the right in that order, except the xianqipu
// button, which keeps its own place), the second and third rows that
// feature models fill with one button per activity key, all on
// "rightTopMenuPanel" and placed by fractions of its size (a row longer
// than the panel's seven slots shows its buttons six at a time, with a
// page button in the seventh slot that turns to the next six; the first row
// keeps clear of the PK-mode buttons and pages the same way, its page button
// "btnFirstRowPage"); the red dots
// through the store that outlives the HUD; the corner's slide; the xianqipu
// button with its trail and the marriage-record button. The frame's
// operations of the same names forward here.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Types.h"
#include "gamecore/systems/main/view/HudPart.h"

namespace engine {
class Node;
class Text;
}

class HudRightTopMenus : public HudPart {
public:
    enum class Row { Second, Third };
    using RowClick = std::function<void()>;

    explicit HudRightTopMenus(MainPanel& hud) : HudPart(hud) {}

    // A construction step: the first row, the marriage record and the slide.
    void initRightMenuPanel();
    // The first row is forgotten and the red-dot bindings end.
    void destroy();

    // First-row button `index` (1 to 8), or nothing. A button the feature
    // shows may stand on another page of the row (then it is hidden).
    engine::WidgetPtr firstRowButton(int index) const;
    // Shows first-row button `index` (when given), re-packs the first row
    // and gives that button back.
    engine::WidgetPtr updateRightMenuPanel(std::optional<int> index);
    void setFirstRowButton(int index, bool visible);
    // A new button at the row's next slot; nothing when the key stands there.
    engine::WidgetPtr addRowMenu(Row row, int activityIndex, std::string str, RowClick btnClickFun, bool isHaveTimeStr);
    // Removes the key's button and closes the gap; nothing when absent.
    void removeRowMenu(Row row, int activityIndex);
    bool findRowBtn(Row row, int activityIndex) const;
    // Binds the button's red dot to the window name while the HUD lives.
    void setNoticeState(const engine::WidgetPtr& btn, std::string_view winName, std::optional<engine::Vec2> pos);
    void updateXianqipuBtn();
    void setMarryRecordBtn(bool visible);
    void setMarryRecordBtnRedPoint(bool visible);
    // Slides the corner into view (true) or out of it (false); ignored
    // while a slide runs.
    void showRightTopMenus(bool isShow);
    bool rightTopMenusIsShow() const { return rightTopMenusIsShow_; }
    // The trail from the collection panel to the xianqipu button when the
    // collection completes.
    void effectOpenXianqiPu();
    // The first row in its order (empty once the HUD is destroyed) and the
    // two activity rows in slot order.
    const std::vector<engine::WidgetPtr>& rightMenusView() const { return rightMenusView_; }
    const std::vector<engine::WidgetPtr>& rowMenus(Row row) const;
    void fillShown(HudShown& out) const;

    // The slots on the panel; a longer row is shown a page at a time, its
    // page button ("btnSecondRowPage", "btnThirdRowPage") in the last slot.
    static constexpr int kRowSlots = 7;

private:
    struct RowPager {
        int page = 0;
        engine::WidgetPtr button;
        // Its caption: the page shown of how many.
        std::shared_ptr<engine::Text> caption;
    };
    std::vector<engine::WidgetPtr>& rowOf(Row row);
    RowPager& pagerOf(Row row) { return row == Row::Second ? secondPager_ : thirdPager_; }
    const RowPager& pagerOf(Row row) const { return row == Row::Second ? secondPager_ : thirdPager_; }
    // Places the row's buttons in their slots, the shown page's only when
    // the row is longer than the panel.
    void layoutRow(Row row);
    int rowPageCount(Row row) const;
    // Turns the row to its next page (the first after the last).
    void turnRowPage(Row row);
    void repackFirstRow();
    // The HUD's activity panel ("Panel_activity", the timed event shown)
    // below the corner's rows, at the corner's right.
    void placeActivityPanel();

    // The first-row buttons the features show (by position 1 to 8; the bag
    // and the mall always). Which of them stand on screen is the packing's:
    // the first row keeps clear of the PK-mode buttons and shows a page at
    // a time when the clear slots do not hold them all.
    std::vector<bool> firstRowWanted_;
    RowPager firstPager_;
    // The first row's slots whose buttons keep clear of the PK-mode panel.
    int firstRowSlots() const;
    // Whether the page button at the slot keeps clear of the device strip.
    bool pageSlotClear(int slot) const;
    void turnFirstRowPage();
    // A HUD built while the hero is in the world shows the first-row
    // buttons of the features the hero has open.
    void restoreFirstRow();

    std::vector<engine::WidgetPtr> rightMenusView_;
    std::vector<engine::WidgetPtr> sceondRowMenus_;
    std::vector<engine::WidgetPtr> thirdRowMenus_;
    RowPager secondPager_, thirdPager_;
    engine::WidgetPtr marryRecordBtn_, menusArrow_, menusToggle_;
    engine::Vec2 menusArrowPos_;
    bool rightTopMenusIsShow_ = true;
    // The corner's pieces but its arrow fade out once slid above the screen
    // and come back before they slide in (their own opacities kept).
    void fadeSlidAway(bool away);
    std::vector<std::pair<std::weak_ptr<engine::Node>, std::uint8_t>> slidAway_;
    // Lives as long as the HUD is not destroyed: red-dot bindings and the
    // trail's end test it.
    std::shared_ptr<const int> aliveToken_ = std::make_shared<const int>(0);
};
