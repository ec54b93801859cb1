/*
 * Joins the page to its board: the constructor loads the layout and builds a ZaDanBoard on its
 * root, and update() sets the countdown and then sends the two data requests.
 */
#include "gamecore/systems/guoQingActivity/view/GuoQingZaDanLayer.h"

#include "engine/ui/Text.h"
#include "gamecore/systems/flowerActivity/model/FlowerActivityModel.h"
#include "outside/wonderfulActivityModel.h"
#include "outside/yunyingtimemodel.h"

GuoQingZaDanLayer::GuoQingZaDanLayer(const EventPageArgs& /*args*/) {
    loadView(kLayout);
    // The view must be loaded first, because the board looks up its widgets while it is
    // constructed.
    board_ = std::make_unique<ZaDanBoard>(view, kFoundWord, 1);
}

GuoQingZaDanLayer::~GuoQingZaDanLayer() = default;

void GuoQingZaDanLayer::update(int curIndex) {
    auto label = std::dynamic_pointer_cast<engine::Text>(board_->widget("activity_time"));
    const auto* record = yunyingtimemodel::instance().getYunyingById(GuoQingZaDanModel::kSettingId);
    if (label) {
        // Only a record with index 13, 14 or 15 uses the flower countdown; a missing record takes
        // the other branch.
        if (record && record->index >= 13 && record->index <= 15) {
            FlowerActivityModel::instance().showLeftTime(label, curIndex);
        } else {
            wonderfulActivityModel::instance().showLeftTime(label, curIndex);
        }
    }
    auto& model = GuoQingZaDanModel::instance();
    model.requestZhaDanWinData();
    model.requestGetReWardData();
}
