/*
 * Builds the jade tip on a full-screen touch layer and keeps the jade and its two amounts for the
 * claim button. openJadeTips replaces a tip already showing, and onGet judges fullness by the
 * amounts given at that time. For a full jade it opens the claim window, removes the tip and hands
 * the jade over.
 */
#include "gamecore/systems/jingyanyu/view/jingyanyuTips.h"

#include <fmt/format.h>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/jingyanyu/model/jingyanyuModel.h"
#include "gamecore/systems/jingyanyu/view/jingyanJade.h"

// Null both when no tip is showing and when the layout has no widget of that name, so callers test
// the result.
std::shared_ptr<engine::Widget> jingyanyuTips::widget(const char* name) const {
    return layer_ ? engineUIHelper::seekWidgetByName(layer_.get(), name) : nullptr;
}

void jingyanyuTips::openJadeTips(const UserItem& item, std::uint32_t capacity, std::uint32_t stored) {
    // There is one layer pointer, so the old tip has to leave the scene before the pointer is
    // reused. Without a UI root the old tip is still gone and no new one appears.
    close();
    auto* root = UIManager::instance().get_ui_root();
    if (!root) return;
    item_ = item;
    capacity_ = capacity;
    stored_ = stored;
    // The UI root is a bare node without a size of its own: the layer that
    // catches the tap beside the tip covers the screen, and the tip sits in
    // its middle.
    const engine::Size screen = engine::Director::instance().getWinSize();
    layer_ = engine::Layout::create();
    layer_->setContentSize(screen);
    layer_->setTouchEnabled(true);
    layer_->addClickEventListener([this](engine::Widget*) { close(); });
    auto loaded = engineUIHelper::createCSB(kLayout);
    if (auto tips = std::dynamic_pointer_cast<engine::Widget>(loaded.getNode())) {
        layer_->addChild(tips);
        // The loaded root is placed by the panel's size: on a screen 1280 wide, a panel of 400
        // puts it at x = 440.
        if (auto panel = engineUIHelper::seekWidgetByName(tips.get(), "panelTips")) {
            const auto size = panel->getContentSize();
            tips->setPosition(engine::Vec2((screen.width - size.width) / 2, (screen.height - size.height) / 2));
        }
    }
    // The lookups below search under layer_, so the layout must already be its child by now.
    root->addChild(layer_, kZOrder);
    auto getin = std::dynamic_pointer_cast<engine::Text>(widget("textGetin"));
    auto number = widget("textGetinNumber");
    auto maxNumber = widget("textGetinMaxNumber");
    if (getin && number && maxNumber) {
        // Capacity 0 means the jade gives no capacity of its own: the first label alone shows 0
        // over the full amount, and the other two are hidden.
        if (capacity == 0) {
            getin->setString(fmt::format("0/{}", jingyanyuModel::fullExperience()));
            number->setVisible(false);
            maxNumber->setVisible(false);
        } else {
            getin->setString("已存入: ");
            std::static_pointer_cast<engine::Text>(number)->setString(std::to_string(stored));
            std::static_pointer_cast<engine::Text>(maxNumber)->setString("/" + std::to_string(capacity));
            number->setVisible(true);
            maxNumber->setVisible(true);
        }
    }
    if (auto get = std::dynamic_pointer_cast<engine::Button>(widget("btn_get"))) {
        get->addClickEventListener([this](engine::Widget*) { onGet(); });
    }
    // An item without a flag counts as not bound. The mark sits 50 left of the panel's right edge
    // and 75 below its top.
    if (item.flag.value_or(0) > 0) {
        if (auto panel = widget("Panel_13")) {
            auto mark = engine::ImageView::create("ui/common_/bind.png");
            mark->setName("bindMark");
            mark->setScale(0.8f);
            const auto size = panel->getContentSize();
            mark->setPosition(engine::Vec2(size.width - 50, size.height - 75));
            panel->addChild(mark);
        }
    }
}

void jingyanyuTips::onGet() {
    // The second test matters for a jade with capacity 0: 0 >= 0 would otherwise pass as full.
    if (stored_ >= capacity_ && capacity_ != 0) {
        // The window is opened without a jade here, so textDuration supplies it afterwards. If the
        // window cannot be found, the tip stays.
        UIManager::instance().showWindow(jingyan_Jade::kWindowName);
        if (auto* win = jingyan_Jade::find()) {
            const UserItem item = item_;
            close();
            win->textDuration(item);
        }
        return;
    }
    ChatModel::instance().showText(kNotFull);
}

// May be called with no tip showing. Clearing the pointer also makes widget() answer null from
// then on.
void jingyanyuTips::close() {
    if (layer_) layer_->removeFromParent();
    layer_ = nullptr;
}
