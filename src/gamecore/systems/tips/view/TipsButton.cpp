#include "gamecore/systems/tips/view/TipsButton.h"

#include <utility>

#include "common/helpers/ResourceHelper.h"
#include "common/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Helper.h"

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

}  // namespace TipsButton
