/*
 * Builds a window with a single tab whose page comes from a factory table keyed by the page's
 * class name. The constructor wires the close button, builds the tabs and then selects tab 1
 * itself, so the page shows without a click. Later menu clicks take the same route through
 * onMenuClick.
 */
#include "gamecore/systems/loginyouli/view/LoginYouLiWin.h"

#include <utility>

#include "common/ui/UIManager.h"
#include "engine/ui/Widget.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/loginyouli/model/LoginyouliModel.h"
#include "gamecore/systems/loginyouli/view/loginyouli_csb.h"

namespace {

const TabPageFactory& pageFactory() {
    static const TabPageFactory factory{
        {"loginyouli_csb",
         [] {
             // Runs when a page is made, not when the table is built, so the open day is the
             // current one for that page.
             return std::make_unique<loginyouli_csb>(EventPageArgs{LoginYouLiWin::kWindowName,
                                                                   FuliModel::instance().getServerOpenDay(),
                                                                   LoginyouliModel::kSettingId});
         }},
    };
    return factory;
}

}  // namespace

LoginYouLiWin::LoginYouLiWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    requiredWidget<engine::Widget>("btnClose")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    tabs_ = std::make_unique<TabPages>(std::vector<TabPages::Row>{{1, "登录有礼", "loginyouli_csb"}}, pageFactory());
    tabs_->build(*requiredWidget<engine::Widget>("Panel_Item"), *requiredWidget<engine::Widget>("Panel_right"),
                 kMenuHeight, [this](int id) { onMenuClick(id); });
    // Has to follow the creation of tabs_, which onMenuClick dereferences without a check.
    onMenuClick(1);
}

void LoginYouLiWin::onMenuClick(int id) { tabs_->show(id); }

void LoginYouLiWin::destroy() {
    // The pages go first, while the window that holds them has not been torn down yet.
    tabs_->destroyPages();
    GUIWindow::destroy();
}
