/*
 * Shows one of two agreement texts in a scrolling list. The constructor only wires the confirm
 * button to hide the window; update() fills in the content from the cached login tables and can be
 * called again to switch the text.
 */
#include "gamecore/systems/login/ProtocolWin.h"

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/login/LoginTables.h"
#include "gamecore/systems/login/view/LoginViewShared.h"

using loginview::required;

ProtocolWin::ProtocolWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                         std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    required<engine::Text>(*this, "title");
    required<engine::Text>(*this, "Text_1");
    required<engine::ListView>(*this, "listView");
    required<engine::Button>(*this, "confirmBtn")->addClickEventListenerEx([](engine::Widget*) {
        UIManager::instance().hide_window(kWindowName);
    });
}

void ProtocolWin::update(int type) {
    auto list = required<engine::ListView>(*this, "listView");
    // Emptied first, since the items below are appended and a second update would otherwise add to
    // the old text.
    list->removeAllItems();
    const auto& deal = logintables::dealNotice();
    // This one choice picks the title, the heading and the paragraphs together, so they always
    // match.
    const bool user = type == kUserAgreement;
    required<engine::Text>(*this, "title")->setString(user ? "用户协议" : "游客协议");
    required<engine::Text>(*this, "Text_1")->setString(user ? "<<Ostrevan>>用户协议" : "<<Ostrevan>>游客协议");
    // Paragraphs are laid out 30 units narrower than the list: a list 600 wide gives 570.
    const float width = list->getContentSize().width - 30.0f;
    for (const auto& paragraph : user ? deal.user_protocol : deal.youke_protocol) {
        list->pushBackCustomItem(loginview::paragraph(paragraph, width));
    }
}
