/*
 * Fills the tier details window from crossServerJJCmodel and switches between its family buttons.
 * The constructor wires the close button, dresses the family buttons and ends by selecting the
 * first family, so the window opens with a filled list. A click goes through find() to
 * selectFamily, which repaints the buttons and rebuilds the list from nothing; no rows are kept
 * between selections.
 */
#include "gamecore/systems/crossServerJJC/view/duanweiDetailsWin.h"

#include <fmt/format.h>

#include "common/helpers/ResourceHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/crossServerJJC/model/crossServerJJCmodel.h"

std::shared_ptr<duanweiDetailsWin> duanweiDetailsWin::find() {
    return std::dynamic_pointer_cast<duanweiDetailsWin>(UIManager::instance().find_window(kWindowName));
}

duanweiDetailsWin::duanweiDetailsWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                     engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    requiredWidget<engine::Widget>("Button_close_win")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    list_ = requiredWidget<engine::ListView>("listview_duanwei");
    // Widget names and families count from 1 while the arrays count from 0: n = 3 takes
    // btn_family_3, caption 黄金段位 and slot buttons_[2].
    for (int n = 1; n <= kFamilies; ++n) {
        auto btn = requiredWidget<engine::Button>(fmt::format("btn_family_{}", n));
        if (auto icon = engine::seekWidgetByName<engine::ImageView>(btn.get(), "img_icon")) {
            icon->loadTexture(fmt::format("icon/duanwei/duanwei_{}.png", n));
        }
        if (auto name = engine::seekWidgetByName<engine::Text>(btn.get(), "text_name")) {
            name->setString(kFamilyNames[static_cast<std::size_t>(n - 1)]);
        }
        // The click holds only the number and looks the window up again, so it keeps no pointer to
        // the window and does nothing once find() returns null.
        btn->addClickEventListener([n](engine::Widget*) {
            if (auto win = find()) win->selectFamily(n);
        });
        buttons_[static_cast<std::size_t>(n - 1)] = std::move(btn);
    }
    // Must stay last: selectFamily repaints all the buttons and clears list_, so both have to be
    // set by now.
    selectFamily(1);
}

void duanweiDetailsWin::selectFamily(int n) {
    // An out-of-range number leaves the present selection and list as they were, and keeps the
    // index into buttons_ valid.
    if (n < 1 || n > kFamilies) return;
    selected_ = n;
    for (int i = 1; i <= kFamilies; ++i) buttons_[static_cast<std::size_t>(i - 1)]->loadTextureNormal(i == n ? kSelected : kNormal);
    list_->removeAllItems();
    for (const auto* tier : crossServerJJCmodel::instance().GetDuanweiData(n)) {
        auto row = std::dynamic_pointer_cast<engine::Widget>(resourceHelper::loadCSB(kRowLayout).getNode());
        // A row layout that does not load as a widget ends the listing; rows already added stay.
        if (!row) return;
        auto set = [&row](std::string_view name, const std::string& value) {
            if (auto t = engine::seekWidgetByName<engine::Text>(row.get(), name)) t->setString(value);
        };
        set("text_desc", tier->desc);
        set("text_min", std::to_string(tier->min));
        set("text_award", tier->awards.empty() ? std::string("0") : std::to_string(tier->awards.front().count));
        list_->pushBackCustomItem(row);
    }
}
