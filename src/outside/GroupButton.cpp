#include "outside/GroupButton.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

GroupButton::GroupButton(std::vector<std::shared_ptr<engine::Widget>> buttons, Choice choice, std::string selectImage)
    : buttons_(std::move(buttons)),
      choice_(std::move(choice)),
      mark_(engine::ImageView::create(std::move(selectImage))) {
    mark_->setName("groupSelectMark");
    // Behind the chosen button, a little larger, so that it rims it.
    mark_->setAnchorPoint({0.5f, 0.5f});
    mark_->setScale9Enabled(true);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        buttons_[i]->addTouchEventListener([this, index](engine::Widget*, engine::Widget::TouchEventType type) {
            if (type != engine::Widget::TouchEventType::Ended) return;
            if (choice_ && choice_(index)) return;
            setSelectIndex(index);
        });
    }
    markSelected();
}

GroupButton::~GroupButton() {
    // The buttons may outlive the group: their taps no longer reach it.
    for (auto& button : buttons_) button->addTouchEventListener(nullptr);
    if (mark_->getParent()) mark_->removeFromParent();
}

void GroupButton::setSelectIndex(int index) {
    if (index < 1 || index > static_cast<int>(buttons_.size())) return;
    selected_ = index;
    markSelected();
}

void GroupButton::clearSelection() {
    selected_ = 0;
    if (mark_->getParent()) mark_->removeFromParent();
}

void GroupButton::markSelected() {
    if (buttons_.empty() || selected_ < 1) return;
    if (mark_->getParent()) mark_->removeFromParent();
    auto& button = buttons_[static_cast<std::size_t>(selected_ - 1)];
    const auto size = button->getContentSize();
    // The mark is stretched to the button's own size (nine-sliced), so a
    // button drawn larger than its image still shows the rim.
    // A rim of a few pixels: a tab at the window's edge keeps it inside the window.
    mark_->setContentSize({size.width + 8.0f, size.height + 6.0f});
    mark_->setPosition({size.width / 2, size.height / 2});
    button->addChild(mark_, -1);
}

void GroupButton::setSelectImageRotation(float degrees) { mark_->setRotation(degrees); }
