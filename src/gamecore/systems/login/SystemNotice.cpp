/*
 * Shows one page of the notice table at a time, in a text list or an image of the same window. The
 * constructor looks up both controls, wires the buttons and draws page 1; the arrow handlers then
 * move the page number and draw again. The number counts from 1 while the table counts from 0, so
 * drawing subtracts 1 after checking the range. The table is asked for its size at every turn, so
 * no page count is stored.
 */
#include "gamecore/systems/login/SystemNotice.h"

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "gamecore/systems/login/LoginTables.h"
#include "gamecore/systems/login/view/LoginViewShared.h"

using loginview::required;

SystemNotice::SystemNotice(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                           std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      list_(required<engine::ListView>(*this, "ListView_1")),
      image_(required<engine::ImageView>(*this, "systemImage")) {
    // The handlers live in the view, which goes no later than the window.
    required<engine::Button>(*this, "leftBtn")->addClickEventListenerEx([this](engine::Widget*) { onLeft(); });
    required<engine::Button>(*this, "rightBtn")->addClickEventListenerEx([this](engine::Widget*) { onRight(); });
    required<engine::Button>(*this, "confirmBtn")->addClickEventListenerEx([](engine::Widget*) {
        UIManager::instance().hide_window(kWindowName);
    });
    page_ = 1;
    showPage(true);
}

void SystemNotice::onLeft() {
    const int count = static_cast<int>(logintables::noticePages().size());
    if (count == 0) return;
    // With 4 pages, page 1 goes to 4 and page 3 to 2.
    page_ = page_ <= 1 ? count : page_ - 1;
    showPage(false);
}

void SystemNotice::onRight() {
    const int count = static_cast<int>(logintables::noticePages().size());
    if (count == 0) return;
    // With 4 pages, page 2 goes to 3 and page 4 to 1.
    page_ = page_ >= count ? 1 : page_ + 1;
    showPage(false);
}

void SystemNotice::showPage(bool opening) {
    const auto& pages = logintables::noticePages();
    // With an empty table, page 1 is already above the size 0, so opening stops here and the
    // controls stay as they were.
    if (page_ < 1 || page_ > static_cast<int>(pages.size())) return;
    const auto& page = pages[static_cast<std::size_t>(page_ - 1)];
    if (page.isImage()) {
        list_->setVisible(false);
        image_->setVisible(true);
        image_->loadTexture(std::string(opening ? kOpeningImageFolder : kTurnedImageFolder) + page.image);
        return;
    }
    // At opening the image keeps the visibility its layout gives it.
    if (!opening) image_->setVisible(false);
    // The list still holds the paragraphs of the last text page, and new ones are appended, so it
    // is emptied first.
    list_->removeAllItems();
    const float width = list_->getContentSize().width;
    for (const auto& paragraph : page.paragraphs) list_->pushBackCustomItem(loginview::paragraph(paragraph, width));
    list_->setVisible(true);
}
