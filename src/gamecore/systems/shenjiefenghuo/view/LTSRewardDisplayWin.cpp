/*
 * Shows the place rewards of one of two lists in a scrolling list. A tab click looks the window up
 * again and passes 1 or 2 to SetSelectTab, which records the choice, restyles the tabs and has
 * updateView hand that list's rows to rows_. rows_ then uses the two callbacks given in the
 * constructor: one makes a row widget, the other fills it with a label and award slots. The slots
 * of every row share the one vector slots_.
 */
#include "gamecore/systems/shenjiefenghuo/view/LTSRewardDisplayWin.h"

#include <fmt/format.h>

#include "common/helpers/ResourceHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/shenjiefenghuo/model/KuaFuLeiTaiModel.h"
#include "gamecore/systems/shenjiefenghuo/view/RingListTabs.h"

namespace {

constexpr float kCell = 70.0f;
constexpr float kSlotScale = 0.85f;

}  // namespace

std::shared_ptr<LTSRewardDisplayWin> LTSRewardDisplayWin::find() {
    return std::dynamic_pointer_cast<LTSRewardDisplayWin>(UIManager::instance().find_window(kWindowName));
}

// The line breaks stack the label vertically, and a row covering a single place shows one number
// instead of a range.
std::string LTSRewardDisplayWin::placeText(int min, int max) {
    return min == max ? fmt::format("第\n{}\n名", min) : fmt::format("第\n{}~{}\n名", min, max);
}

LTSRewardDisplayWin::LTSRewardDisplayWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                         engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    requiredWidget<engine::Widget>("btn_close")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    ringtabs::wire(*this, [](int i) {
        if (auto win = find()) win->SetSelectTab(i);
    });
    list_ = requiredWidget<engine::ListView>("listview_reward");
    rows_ = std::make_unique<GUIListView<RingRewardRow>>(
        list_,
        [](int) -> engine::WidgetPtr {
            auto layout = resourceHelper::loadCSB(kRowLayout).getNode();
            // The row is taken out of the loaded layout so that it has no parent when the list
            // takes it over. A missing layout or panel_root gives a null row.
            auto row = layout ? engine::seekWidgetByName(layout.get(), "panel_root") : nullptr;
            if (row) row->removeFromParent();
            return row;
        },
        [this](const RingRewardRow& data, const engine::WidgetPtr& row, int) {
            if (auto t = engine::seekWidgetByName<engine::Text>(row.get(), "text_rank")) t->setString(placeText(data.min, data.max));
            auto slots = engine::seekWidgetByName<engine::ListView>(row.get(), "listview");
            if (!slots) return;
            // Emptied first, so a row that is filled again does not keep its earlier awards.
            slots->removeAllItems();
            for (const auto& award : data.award) {
                auto cell = engine::Layout::create();
                cell->setContentSize(engine::Size(kCell, kCell));
                auto slot = BagSlot::create();
                slot->setAwardData(award);
                slot->view->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
                slot->view->setScale(kSlotScale);
                // With its anchor in the middle, the scaled slot sits at (35, 35), the centre of
                // the 70 by 70 cell.
                slot->view->setPosition(engine::Vec2(kCell / 2.0f, kCell / 2.0f));
                cell->addChild(slot->view);
                slots->pushBackCustomItem(cell);
                // The cell takes only the slot's view, so the BagSlot object itself is held here.
                slots_.push_back(std::move(slot));
            }
        });
    // Must come after rows_ is built, because updateView uses it unchecked.
    SetSelectTab(1);
}

void LTSRewardDisplayWin::SetSelectTab(int index) {
    if (index != 1 && index != 2) return;
    selected_ = index;
    ringtabs::style(*this, index);
    updateView();
}

void LTSRewardDisplayWin::updateView() {
    // Cleared before the new data goes in: filling rows appends to slots_, so clearing afterwards
    // would drop slots just made.
    slots_.clear();
    rows_->SetDataList(KuaFuLeiTaiModel::GetDisplayRewardList(selected_));
}
