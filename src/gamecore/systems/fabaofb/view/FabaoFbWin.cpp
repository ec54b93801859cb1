/*
 * Shows the entries left, the description for the hero's level and the award icons, and starts a
 * run from the go button. The constructor only binds widgets and clicks, then requests the data;
 * the reply reaches setData() through the model, which finds the window with find(). setData()
 * rebuilds both panels from the config on each reply, so it can run repeatedly on one window.
 */
#include "gamecore/systems/fabaofb/view/FabaoFbWin.h"

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/fabaofb/config/FabaoFbConfig.h"
#include "gamecore/systems/fabaofb/model/FabaoFbModel.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "outside/GUIRichText.h"

namespace {

void hideSelf(engine::Widget*) { UIManager::instance().hide_window(FabaoFbModel::kWindowName); }

}  // namespace

FabaoFbWin::FabaoFbWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), param) {
    count_ = requiredWidget<engine::Text>("Text_count");
    go_ = requiredWidget<engine::Button>("Button_go");
    descPanel_ = requiredWidget<engine::Widget>("Panel_desc");
    awardPanel_ = requiredWidget<engine::Widget>("Panel_award");
    // The entry passes the dungeon hub's team check, as every dungeon entry does.
    go_->addClickEventListenerEx([](engine::Widget*) {
        // The callback captures nothing and goes through the model, so it does not depend on this
        // window, which is hidden on the next line without waiting for the check's outcome.
        FubenModel::instance().CheckTeamAndShowDialog([] { FabaoFbModel::instance().requestEnter(); });
        UIManager::instance().hide_window(FabaoFbModel::kWindowName);
    });
    auto close = requiredWidget<engine::Widget>("Button_close");
    close->addClickEventListenerEx(hideSelf);
    engineUIHelper::addAreaToWidget(view.get(), close.get(), hideSelf);
    FabaoFbModel::instance().requestWinData();
}

std::shared_ptr<FabaoFbWin> FabaoFbWin::find() {
    return std::dynamic_pointer_cast<FabaoFbWin>(UIManager::instance().find_window(FabaoFbModel::kWindowName));
}

std::string FabaoFbWin::entriesText(int left, int extra) {
    // `left` includes the extra entries, so they are taken off the first number: 3 left with 1
    // extra reads "2+1".
    if (left - extra > 0) return std::to_string(left - extra) + "+" + std::to_string(extra);
    if (left < 2) return "0+" + std::to_string(extra - left);
    return "0+" + std::to_string(extra);
}

void FabaoFbWin::setData(int left, int /*index*/, int extra) {
    count_->setString(entriesText(left, extra));
    goDimmed_ = left < 1;
    // Only the look changes; the click handler stays in place.
    engineUIHelper::setIsGray(goDimmed_, go_.get());

    // Without this, each new reply would stack another description on the old one.
    descPanel_->removeAllChildren();
    if (const auto* row = FabaoFbConfig::getFubenConf()) {
        auto rich = GUIRichText::create(row->desc, kDescWidth, kDescFont, {0xff, 0xf6, 0xc7});
        rich->view()->setAnchorPoint({0.0f, 1.0f});
        // Anchored by its top left corner at the panel's full height, the text starts at the top
        // and runs downwards.
        rich->view()->setPosition({0.0f, descPanel_->getContentSize().height});
        descPanel_->addChild(rich->view());
    }

    awardPanel_->removeAllChildren();
    slots_.clear();
    const auto awards = FabaoFbConfig::getFubenAwardConf();
    for (std::size_t i = 0; i < awards.size(); ++i) {
        auto slot = BagSlot::create();
        slot->setAwardData(awards[i]);
        slot->setCountString("");
        slot->view->setAnchorPoint({0.0f, 0.5f});
        // Slots stand 110 apart from x 10, so the third one is at 230, centred vertically.
        slot->view->setPosition({kSlotX + kSlotStep * static_cast<float>(i), awardPanel_->getContentSize().height / 2});
        awardPanel_->addChild(slot->view);
        // The panel receives only the slot's view; this list holds the BagSlot objects themselves.
        // The move comes last because the lines above still use the pointer.
        slots_.push_back(std::move(slot));
    }
}
