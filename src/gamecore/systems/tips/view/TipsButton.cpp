#include "gamecore/systems/tips/view/TipsButton.h"

#include <utility>

#include "common/helpers/EngineUIHelper.h"
#include "common/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

std::shared_ptr<engine::Button> TipsButton::createBtn(const std::string& text, std::function<void()> func,
                                                      bool isShowPoint, const std::string& name) {
    auto loaded = engineUIHelper::createCSB(kLayout);
    auto btn = loaded.ok() ? loaded.node->getChildByName<engine::Button>("btn") : nullptr;
    if (!btn) {
        Log::logError(std::string("TipsButton: the layout ") + kLayout + " has no button btn");
        return nullptr;
    }
    btn->removeFromParent(false);
    btn->setTitleText(text);
    btn->addClickEventListenerInstruction([func = std::move(func)](engine::Widget*) {
        if (func) func();
    });
    if (auto dot = btn->getChildByName<engine::ImageView>("Image_1")) {
        dot->loadTexture(kRedDotImage);
        dot->setVisible(isShowPoint);
    }
    if (!name.empty()) btn->setName(name);
    return btn;
}
