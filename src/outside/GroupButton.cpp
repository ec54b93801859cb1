#include "outside/GroupButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

GroupButton::GroupButton(std::vector<std::shared_ptr<engine::Widget>> buttons, Choice choice, std::string selectImage)
    : buttons_(std::move(buttons)),
      choice_(std::move(choice)),
      selectImage_(selectImage),
      mark_(engine::ImageView::create(std::move(selectImage))) {
    for (const auto& b : buttons_) {
        Picture own;
        if (auto* button = dynamic_cast<engine::Button*>(b.get())) {
            own = {button->getNormalFile(), engine::TextureResType::Frame};
        } else if (auto* image = dynamic_cast<engine::ImageView*>(b.get())) {
            own = {image->getRenderFile(), image->getRenderFileType()};
        }
        own_.push_back(std::move(own));
    }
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
    paintButtons();
    if (mark_->getParent()) mark_->removeFromParent();
}

void GroupButton::paintButtons() {
    // The chosen button wears the selection picture itself, under its
    // captions (a dark caption on a chosen tab stays readable); the others
    // their own pictures.
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (own_[i].path.empty()) continue;
        const bool chosen = static_cast<int>(i) + 1 == selected_;
        const std::string& path = chosen ? selectImage_ : own_[i].path;
        // A sprite frame of that name, or else the file.
        const auto type = chosen ? engine::TextureResType::Frame : own_[i].type;
        if (auto* button = dynamic_cast<engine::Button*>(buttons_[i].get())) {
            button->loadTextureNormal(path, type);
            if (captionColours_) button->setTitleColor(chosen ? captionColours_->first : captionColours_->second);
        } else if (auto* image = dynamic_cast<engine::ImageView*>(buttons_[i].get())) {
            image->loadTexture(path, type);
        }
    }
}

void GroupButton::setRimmed(bool rimmed) {
    rimmed_ = rimmed;
    markSelected();
}

void GroupButton::markSelected() {
    paintButtons();
    if (mark_->getParent()) mark_->removeFromParent();
    if (buttons_.empty() || selected_ < 1 || !rimmed_) return;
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

void GroupButton::setCaptionColours(engine::Color3B chosen, engine::Color3B plain) {
    captionColours_ = std::make_pair(chosen, plain);
    paintButtons();
}
