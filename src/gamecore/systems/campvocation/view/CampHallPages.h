// The camp pages of the boss hall: the camp posts ("神魔爵位", CampLayer) and
// the camp ranking ("神魔录", ShenMoLu). For now they hold the least: a root
// node with the page's title that the hall adds to its content panel, and
// the refreshes the camp models call through the hall's current page, each
// noted; the posts and the ranking come with the feature.
// Game thread only.
// stand-in: 22
#pragma once

#include <memory>
#include <string>

#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/shenjiefenghuo/view/HallPage.h"
#include "outside/StandInCalls.h"

class CampHallPage : public HallPage {
public:
    explicit CampHallPage(const std::string& title) : view_(engine::Layout::create()) {
        view_->setName("campPage");
        view_->setContentSize({760.0f, 470.0f});
        auto caption = engine::Text::create(title, {}, 26.0f);
        caption->setName("pageTitle");
        caption->setPosition({380.0f, 235.0f});
        view_->addChild(caption);
    }
    engine::WidgetPtr getView() const override { return view_; }

private:
    std::shared_ptr<engine::Layout> view_;
};

class CampLayer : public CampHallPage {
public:
    CampLayer() : CampHallPage("神魔爵位") {}
    // Shows the camp posts afresh; noted until the posts are built.
    void update() override { StandInCalls::note("CampLayer::update"); }
};

class ShenMoLu : public CampHallPage {
public:
    ShenMoLu() : CampHallPage("神魔录") {}
    void update() override { StandInCalls::note("ShenMoLu::update"); }
    // New camp ranking data; noted until the ranking is built.
    void updateInfo() { StandInCalls::note("ShenMoLu::updateInfo"); }
};
