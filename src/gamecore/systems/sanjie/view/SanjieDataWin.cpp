/*
 * Fills the in-dungeon panel from stage progress and runs its clock. The constructor binds the
 * widgets and hides the three player lines; each updateData() rebuilds the text and the lines, and
 * the first one also starts the timer. The timer's callback holds a bare this, so destroy() has to
 * stop it.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/sanjie/view/SanjieDataWin.h"

#include <fmt/format.h>

#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/common/helpers/CommonFunc.h"
#include "gamecore/systems/sanjie/config/SanjieConfig.h"
#include "outside/GUIRichText.h"

SanjieDataWin::SanjieDataWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    desc_ = requiredWidget<engine::Widget>("Panel_desc");
    useTime_ = requiredWidget<engine::Text>("curUseTime");
    for (int i = 0; i < 3; ++i) {
        names_[i] = requiredWidget<engine::Text>(fmt::format("Text_rank_{}", i + 1));
        scores_[i] = requiredWidget<engine::Text>(fmt::format("Text_rank_score{}", i + 1));
        names_[i]->setVisible(false);
        scores_[i]->setVisible(false);
    }
}

std::shared_ptr<SanjieDataWin> SanjieDataWin::find() {
    return std::dynamic_pointer_cast<SanjieDataWin>(UIManager::instance().find_window(winnames::sanjieDataWin));
}

void SanjieDataWin::updateData(int stage, int time, const std::vector<SanjieStageMember>& list) {
    // Without this the descriptions of successive messages would pile up in the panel.
    desc_->removeAllChildren();
    const auto size = desc_->getContentSize();
    auto rich = GUIRichText::create(SanjieConfig::getDesc(stage).value_or(""), size.width - 10, kDescFont,
                                    engine::Color3B{255, 255, 255});
    if (rich && rich->view()) {
        // The top left corner is pinned to the panel's top edge, so longer text grows downwards.
        rich->view()->setAnchorPoint({0, 1});
        rich->view()->setPosition({0, size.height});
        desc_->addChild(rich->view());
    }
    for (std::size_t i = 0; i < 3; ++i) {
        const bool shown = i < list.size();
        names_[i]->setVisible(shown);
        scores_[i]->setVisible(shown);
        if (!shown) continue;
        names_[i]->setString(list[i].name);
        scores_[i]->setString(CommonFunc::GetFightThanWStr(list[i].score).value_or(""));
    }
    // Later messages stop here, after the text and scores were refreshed.
    if (clock_) return;
    clock_ = time;
    // With a first time of 65, the label is written one second later, for 66.
    hurtTimer_.start(1.0f, [this](float) {
        *clock_ += 1;
        useTime_->setString(Utils::second_to_24time_str2(*clock_, true));
    });
}

void SanjieDataWin::destroy() {
    hurtTimer_.stop();
    GUIWindow::destroy();
}
