/*
 * Binds the notice's widgets, asks the server for the kind, and repaints when the model calls
 * flushWinType with the answer.
 */
#include "gamecore/systems/criticalday/view/CriticalDayWin.h"

#include <utility>

#include <fmt/format.h>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "outside/MountModel.h"

CriticalDayWin::CriticalDayWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    requiredWidget<engine::Widget>("btn_close")->addClickEventListenerEx(
        [this](engine::Widget*) { UIManager::instance().hide_window(_windowName); });
    name1_ = requiredWidget<engine::ImageView>("image_type_name1");
    name2_ = requiredWidget<engine::ImageView>("image_type_name2");
    jinJie_ = requiredWidget<engine::Button>("btn_jin_jie");
    jinJie_->addClickEventListenerEx([](engine::Widget*) {
        const int kind = CriticalDayModel::instance().getCriticalType();
        // 0 means no kind has arrived; without this return the lookup would treat it as kind 1 and
        // open that tab.
        if (kind == 0) return;
        MountModel::instance().getOpenWinByTag(CriticalDayModel::getCriticalTypeForUpsetp(kind));
    });
    // Sent after the widgets are bound, because flushWinType uses them unchecked.
    CriticalDayModel::instance().requestCriticalDayData();
}

void CriticalDayWin::flushWinType(int kind) {
    if (kind == 0) return;
    name1_->loadTexture(fmt::format("ui/criticalday/t{}.png", kind), engine::TextureResType::Frame);
    // The 0 is a fixed part of the name, not padding: kind 3 loads t3.png and zhuangbei_03.png.
    name2_->loadTexture(fmt::format("ui/firsttopup/zhuangbei_0{}.png", kind), engine::TextureResType::Frame);
    jinJie_->setTitleText(CriticalDayModel::getCriticalTypeByName(kind) + "进阶");
}
