/*
 * Lists the ways to earn the currency of the mall sub-tab that opened it. The constructor reads
 * the top tab and sub-tab from MallWin's static indices, turns them into a config row with
 * rowForMall and builds the lines from it. The content is settled at construction, so MallWin has
 * to store those indices before this window is shown.
 */
#include "gamecore/systems/mall/view/MallGetLoad.h"

#include <utility>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/common/link/HyperLink.h"
#include "gamecore/systems/mall/config/MallConfig.h"
#include "gamecore/systems/mall/view/MallWin.h"

// These pairs have to match the ones for which MallWin shows its ways-to-get button; a pair added
// only there falls through to 0.
int MallGetLoad::rowForMall(int titleIndex, int tabItemIndex) {
    if (titleIndex == 2 && tabItemIndex == 1) return 1;
    if (titleIndex == 4 && tabItemIndex == 1) return 2;
    if (titleIndex == 4 && tabItemIndex == 2) return 3;
    return 0;
}

MallGetLoad::MallGetLoad(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                         engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      list_(requiredWidget<engine::ListView>("listView")) {
    requiredWidget<engine::Button>("closeBtn")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    const auto* row = MallGetLoadConfig::getRow(rowForMall(MallWin::getTitleIndex(), MallWin::getTabItemIndex()));
    // Without a row the window stays open with an empty list, and its close button already works.
    if (!row) return;
    for (const auto& entry : row->items) {
        const engine::NodePtr tree = engine::LayoutLoader::instance().createNode(kLineLayout);
        auto line = tree ? engine::seekWidgetByName<engine::Layout>(tree.get(), "Panel_item") : nullptr;
        if (!line) {
            Log::logError("MallGetLoad: the layout", kLineLayout, "has no Panel_item");
            // The lines share one layout, so a failure here would repeat for the remaining
            // entries.
            return;
        }
        // The line must leave the loaded tree before the list can become its parent. The shared
        // pointer keeps it alive when the tree is released at the end of this pass.
        line->removeFromParent();
        if (auto t = engine::seekWidgetByName<engine::Text>(line.get(), "Text_title")) t->setString(entry.title);
        if (auto t = engine::seekWidgetByName<engine::Text>(line.get(), "Text_desc")) t->setString(entry.desc);
        if (auto icon = engine::seekWidgetByName<engine::ImageView>(line.get(), "Image_icon")) icon->loadTexture(kIcon);
        if (auto go = engine::seekWidgetByName<engine::Button>(line.get(), "Button_go")) {
            // Copied so that the click handler holds the plain id and no reference to the config
            // entry.
            const int link = entry.linkid;
            go->addClickEventListenerEx([link](engine::Widget*) { HyperLink::gotoLink(link); });
        }
        list_->pushBackCustomItem(line);
    }
    list_->refreshView();
}
