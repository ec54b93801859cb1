/*
 * Slides a HUD widget in and out by equal relative moves, so a show and a hide cancel each other;
 * a flag common to the class holds back only the way in.
 */
#include "gamecore/systems/main/view/BossStatisticsPanel.h"

#include <utility>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Widget.h"
#include "gamecore/systems/main/view/MainPanel.h"

BossStatisticsPanel::BossStatisticsPanel(std::shared_ptr<engine::Widget> widget) : panel(std::move(widget)) {
    panel->setPositionX(-kSlide);
}

void BossStatisticsPanel::needShow() {
    if (!NEEDSHOW) return;
    panel->setVisible(true);
    panel->runAction(engine::MoveBy::create(kSeconds, {kSlide, 0.0f}));
}

void BossStatisticsPanel::needHide(std::function<void()> cb) {
    // The action holds the widget rather than this, so hiding and cb do not depend on the panel
    // object outliving the move.
    auto widget = panel;
    panel->runAction(engine::Sequence::create({
        engine::MoveBy::create(kSeconds, {-kSlide, 0.0f}),
        engine::CallFunc::create([widget, cb = std::move(cb)] {
            widget->setVisible(false);
            if (cb) cb();
        }),
    }));
}

bool BossStatisticsPanel::isVisible() const {
    return panel->isVisible();
}

void BossStatisticsPanel::setNeedShow(bool flag) {
    // The flag is kept even when no HUD is open to slide.
    NEEDSHOW = flag;
    if (auto hud = MainPanel::find()) hud->showOrHideTask(flag);
}
