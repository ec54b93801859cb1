/*
 * Wires the mode buttons to their tags, keeps a single select mark among them and turns a tap into
 * a request for another mode. The constructor fills the button table that updateTag and modeButton
 * search, so it must be complete before either runs. A tap does not move the mark: it goes to
 * onModeTap, which either shows a notice or sends the request and hides the window.
 */
#include "gamecore/systems/main/view/PkModeWin.h"

#include <string>
#include <utility>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/chat/model/ChatModel.h"

PkModeWin::PkModeWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    for (std::size_t k = 0; k < kTags.size(); ++k) {
        auto button = requiredWidget<engine::Button>("mode_" + std::to_string(k + 1));
        // A local copy, so that each listener keeps its own tag after the loop has moved on.
        const int tag = kTags[k];
        button->setTag(tag);
        button->addClickEventListener([this, tag](engine::Widget*) { onModeTap(tag); });
        buttons_[k] = std::move(button);
    }
    requiredWidget<engine::Button>("closeBtn")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    // Opened by name with the tapped button's tag as its parameter, it marks that mode too.
    if (const int* tag = std::any_cast<int>(&this->param)) updateTag(*tag);
    // The backdrop is the root: see-through and never in the way of a touch.
    // Its own opacity alone: passed down, it would hide the mode panel too.
    if (auto backdrop = std::dynamic_pointer_cast<engine::Widget>(view)) {
        backdrop->setCascadeOpacityEnabled(false);
        backdrop->setOpacity(0);
        backdrop->setTouchEnabled(false);
    }
}

void PkModeWin::open(int tag) {
    if (auto win = UIManager::instance().showWindowAs<PkModeWin>(kWindowName)) win->updateTag(tag);
}

std::shared_ptr<engine::Button> PkModeWin::modeButton(int tag) const {
    for (const auto& button : buttons_) {
        if (button->getTag() == tag) return button;
    }
    return nullptr;
}

// The old mark goes before the button is looked up, so repeated calls never stack marks, and a tag
// without a button, such as 2, leaves marked_ empty.
void PkModeWin::updateTag(int tag) {
    marked_.reset();
    for (const auto& button : buttons_) {
        if (auto mark = button->getChildByName(kSelectMarkName)) mark->removeFromParent();
    }
    auto button = modeButton(tag);
    if (!button) return;
    auto mark = engine::ImageView::create(kSelectImage, engine::TextureResType::Frame);
    mark->setName(kSelectMarkName);
    const auto size = button->getContentSize();
    // Centred on the button, a rim round it.
    mark->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    mark->setPosition(size.width / 2.0f, size.height / 2.0f);
    button->addChild(mark, -1);
    marked_ = tag;
}

void PkModeWin::onModeTap(int tag) {
    auto hero = EntityManager::instance().get_player_avatar();
    // A missing hero or an unknown level counts as 0 and is refused. At 49 the notice shows and
    // the window stays open; 50 passes.
    const int level = hero && hero->getLevel() ? *hero->getLevel() : 0;
    if (level <= kMinLevelExclusive) {
        ChatModel::instance().showText(kLevelNotice);
        return;
    }
    ChatModel::exchangePkmodel(tag - 1);
    // Hidden at once, without waiting for the new mode to arrive.
    UIManager::instance().hide_window(kWindowName);
}
