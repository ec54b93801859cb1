// The relic pages of the boss hall lie outside the client: the relic
// overview ("神魔遗迹"), the relic bosses ("遗迹首领") and the camp battle
// ("神魔之战"). These stand-ins are the least the hall needs of a page: a
// root node (a panel with the page's title, so a player sees which tab is
// shown, and under it "系统未开启", so the player knows the page is closed
// rather than empty) that the hall adds to its content panel; they show no
// data.
// stand-in: outside
#pragma once

#include <memory>
#include <string>

#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

class RelicHallPage {
public:
    explicit RelicHallPage(const std::string& title) : view_(engine::Layout::create()) {
        view_->setName("relicPage");
        view_->setContentSize({760.0f, 470.0f});
        auto caption = engine::Text::create(title, {}, 26.0f);
        caption->setName("pageTitle");
        caption->setPosition({380.0f, 255.0f});
        view_->addChild(caption);
        auto closed = engine::Text::create(kClosedText, {}, 22.0f);
        closed->setName("closedText");
        closed->setPosition({380.0f, 215.0f});
        view_->addChild(closed);
    }
    static constexpr const char* kClosedText = "系统未开启";
    const std::shared_ptr<engine::Layout>& getView() const { return view_; }

private:
    std::shared_ptr<engine::Layout> view_;
};

class XianMoRelicLayer : public RelicHallPage {
public:
    XianMoRelicLayer() : RelicHallPage("神魔遗迹") {}
};

class RelicBossLayer : public RelicHallPage {
public:
    RelicBossLayer() : RelicHallPage("遗迹首领") {}
};

class XianMoBattleLayer : public RelicHallPage {
public:
    XianMoBattleLayer() : RelicHallPage("神魔之战") {}
};
