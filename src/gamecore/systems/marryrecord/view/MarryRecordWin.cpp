/*
 * Fills the advert window once, in the constructor, by comparing the hero's level with the advert
 * level. Below it the go button just closes the window; from it on, a repeating timer sends random
 * text lines across the strip, and the button leads to the marriage window. destroy() ends the
 * timer.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/marryrecord/view/MarryRecordWin.h"

#include <utility>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "common/utils/RandomDraw.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/marry/config/MarryConfig.h"
#include "outside/RichTextHelper.h"

MarryRecordWin::MarryRecordWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    initView();
}

void MarryRecordWin::initView() {
    const auto hide = [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); };
    auto close = requiredWidget<engine::Button>("btnClose");
    close->addClickEventListenerEx(hide);
    engineUIHelper::addAreaToWidget(view.get(), close.get(), hide);
    const auto& conf = MarryConfig::getRecordConf();
    auto hero = EntityManager::instance().get_player_avatar();
    const int level = hero ? hero->getLevel().value_or(0) : 0;
    // Fixed at opening: a level gained while the window is up changes neither texts nor button. A
    // missing hero counts as level 0.
    const bool advert = level >= conf.level;
    requiredWidget<engine::Text>("text_1")->setString(advert ? conf.desc3 : conf.desc1);
    requiredWidget<engine::Text>("text_2")->setString(advert ? conf.desc4 : conf.desc2);
    auto strip = requiredWidget<engine::Widget>("panel_gundong");
    auto go = requiredWidget<engine::Button>("btn_goto");
    strip->setVisible(advert);
    if (advert) {
        go->setTitleText(kGoTitle);
        go->addClickEventListenerEx([](engine::Widget*) {
            UIManager::instance().showWindow(winnames::MarryRoleWin);
            UIManager::instance().hide_window(kWindowName);
        });
        startMarquee();
    } else {
        go->addClickEventListenerEx(hide);
    }
    MainPanel::setMarryRecordBtnRedPoint(false);
}

void MarryRecordWin::startMarquee() {
    // The first line starts at once rather than after the first interval.
    launch();
    marquee_.start(kInterval, [this](float) { launch(); });
}

void MarryRecordWin::launch() {
    const auto& lines = MarryConfig::getRecordConf().descTable;
    auto strip = seekWidgetByName("panel_gundong");
    if (lines.empty() || !strip) return;
    // For four lines the draw is 0 to 3; the empty check above keeps the upper bound from becoming
    // -1.
    const auto& line = lines[static_cast<std::size_t>(randomdraw::whole(0, static_cast<int>(lines.size()) - 1))];
    auto text = RichTextHelper::createRichText(line, engine::Size{kStripWidth, kStripHeight});
    if (!text) return;
    text->setName("marquee_line");
    text->setAnchorPoint({0.0f, 0.5f});
    // Starts with its left edge at the strip's right end, x 725, and ends at -725, so a line up to
    // 725 wide has left fully before it is removed. After 10 s it is at about -242, so the next
    // line starts clear of a text under 966 wide.
    text->setPosition(kStripWidth, kStripHeight / 2.0f);
    strip->addChild(text);
    text->runAction(engine::Sequence::create({
        engine::MoveBy::create(kCrossSeconds, engine::Vec2{-2.0f * kStripWidth, 0.0f}),
        engine::RemoveSelf::create(),
    }));
}

void MarryRecordWin::destroy() {
    // Stopped before the base class tears down, since launch() looks up widgets of this window.
    marquee_.stop();
    GUIWindow::destroy();
}
