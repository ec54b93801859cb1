#include "gamecore/systems/tips/view/TipsButton.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "common/helpers/ResourceHelper.h"
#include "common/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"

namespace TipsButton {

std::shared_ptr<engine::Button> createBtn(const std::string& text, std::function<void()> func, bool isShowPoint,
                                          const std::string& name, bool guideClick) {
    const auto root = resourceHelper::loadCSB(kLayout).getNode();
    if (!root) return nullptr;
    auto btn = root->getChildByName<engine::Button>("btn");
    if (!btn) {
        Log::logError("TipsButton: the layout has no button btn", kLayout);
        return nullptr;
    }
    btn->removeFromParent(false);
    btn->setTitleText(text);
    auto click = [fn = std::move(func)](engine::Widget*) {
        if (fn) fn();
    };
    if (guideClick) {
        btn->addClickEventListenerInstruction(std::move(click));
    } else {
        btn->addClickEventListenerEx(std::move(click));
    }
    if (auto dot = btn->getChildByName<engine::ImageView>("Image_1")) {
        if (isShowPoint) dot->loadTexture(kRedDotImage);
        dot->setVisible(isShowPoint);
    }
    if (!name.empty()) btn->setName(name);
    return btn;
}

std::shared_ptr<engine::Button> stackBtn(engine::Node& panel, float& nextY, const std::string& text,
                                         std::function<void()> func) {
    auto btn = createBtn(text, std::move(func), false);
    if (!btn) return nullptr;
    btn->setAnchorPoint({0, 0});
    btn->setPosition({0, nextY});
    nextY += kStep;
    panel.addChild(btn);
    return btn;
}

void plateColumn(engine::Widget& column, float joinX, const std::string& picture) {
    engine::Node* parent = column.getParent();
    if (!parent) return;
    std::optional<engine::Rect> box;
    for (const auto& child : column.getChildren()) {
        const auto* btn = dynamic_cast<const engine::Button*>(child.get());
        if (!btn || !btn->isVisible()) continue;
        const engine::Size size = btn->getContentSize();
        const engine::Vec2 low = parent->convertToNodeSpace(btn->convertToWorldSpace({0.0f, 0.0f}));
        const engine::Vec2 high = parent->convertToNodeSpace(btn->convertToWorldSpace({size.width, size.height}));
        const engine::Rect b(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                             std::abs(high.y - low.y));
        box = box ? box->unionWith(b) : b;
    }
    auto plate = parent->getChildByName<engine::ImageView>(kPlateName);
    if (!box) {
        if (plate) plate->setVisible(false);
        return;
    }
    if (!plate) {
        plate = engine::ImageView::create(picture);
        plate->setName(kPlateName);
        plate->setScale9Enabled(true);
        plate->setAnchorPoint({0.0f, 0.0f});
        parent->addChild(plate, column.getLocalZOrder() - 1);
    }
    const float left = std::min(joinX, box->getMinX() - kPlateMargin);
    const float bottom = box->getMinY() - kPlateMargin;
    plate->setContentSize({box->getMaxX() + kPlateMargin - left, box->getMaxY() + kPlateMargin - bottom});
    plate->setPosition({left, bottom});
    plate->setVisible(true);
}

}  // namespace TipsButton
