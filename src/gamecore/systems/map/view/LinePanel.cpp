/*
 * Lists the server lines as rows of buttons and sends a switch request for the one clicked. The
 * list is built from MapModel when the window is constructed, and again when updateLine finds it
 * open. Each button remembers the line that was current at that moment, and clickLine compares
 * with this value, not with the model's.
 */
#include "gamecore/systems/map/view/LinePanel.h"

#include <fmt/format.h>

#include "common/CommonDefines.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/map/model/MapModel.h"

LinePanel::LinePanel(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    list_ = requiredWidget<engine::ListView>("ListView_1");
    requiredWidget<engine::Widget>("button_Close")->addClickEventListener([](engine::Widget*) {
        UIManager::instance().hide_window(kWindowName);
    });
    // Filled as it opens, however it was opened.
    fill();
}

void LinePanel::open() {
    UIManager::instance().showWindow(kWindowName);
}

void LinePanel::updateLine() {
    // The cast gives null when the window is not found or is of another type, and then nothing
    // happens.
    if (auto panel = std::dynamic_pointer_cast<LinePanel>(UIManager::instance().find_window(kWindowName))) {
        panel->fill();
    }
}

void LinePanel::fill() {
    // Cleared first, since a refill would otherwise append a second set of rows.
    list_->removeAllItems();
    // One line more than the maximum is offered.
    const int lines = MapModel::instance().getMaxLines() + 1;
    const int current = MapModel::instance().getCurrentLine();
    const auto colour = CommonColor::TEXT_TAB_SELECT_COLOR;
    // The inner bound cuts the last row short: with 5 lines and 2 per row, the rows start at 1, 3
    // and 5, and the last holds one button.
    for (int first = 1; first <= lines; first += kPerRow) {
        auto row = engine::Layout::create();
        row->setContentSize(kRowSize);
        for (int k = 0; k < kPerRow && first + k <= lines; ++k) {
            const int line = first + k;
            auto button = engine::Button::create("ui/common_/btn_white.png");
            button->setAnchorPoint({0.0f, 0.0f});
            button->setPosition(static_cast<float>(k) * kButtonStep, 0.0f);
            button->setTitleText(fmt::format("{}线", line));
            button->setTitleFontName("font0.ttf");
            button->setTitleFontSize(20.0f);
            button->setTitleColor(engine::Color3B{colour.r, colour.g, colour.b});
            button->addClickEventListener([this, line, current](engine::Widget*) { clickLine(line, current); });
            row->addChild(button);
        }
        list_->pushBackCustomItem(row);
    }
}

// The battle check comes first, so a fighting hero gets that message even for the current line.
// Without a hero the check is passed over.
void LinePanel::clickLine(int line, int rememberedLine) {
    auto& chat = ChatModel::instance();
    auto hero = EntityManager::instance().get_player_avatar();
    if (hero && hero->getStateByIndex(ACTOR_STATE::esStateBattle)) {
        chat.showText("战斗状态不能切换线路");
        return;
    }
    if (line == rememberedLine) {
        chat.showText("不能切换当前线路");
        return;
    }
    // From here on only the parameter, locals and singletons are used, none of the panel's
    // members.
    UIManager::instance().hide_window(kWindowName);
    auto& scenes = SceneManager::instance();
    // Keeps its default value when there is no hero or no position; the request is sent all the
    // same.
    TilePos tile;
    if (hero) {
        if (auto at = hero->getPos()) {
            // The request carries tiles, so the hero's position is converted twice, from GL to map
            // pixels and then to a tile.
            const engine::Vec2 map = scenes.GLPosToMapPos(at->x, at->y);
            tile = SceneManager::pixels_to_tile(map.x, map.y);
        }
    }
    MapModel::instance().requestChangeGameServerLine(scenes.get_cur_scene(), line, tile.x, tile.y);
}

std::vector<std::vector<std::shared_ptr<engine::Button>>> LinePanel::rows() const {
    std::vector<std::vector<std::shared_ptr<engine::Button>>> out;
    for (const auto& item : list_->getItems()) {
        // One entry is made per list item, even if it holds no button, so the indexes match the
        // list's rows.
        auto& row = out.emplace_back();
        for (const auto& child : item->getChildren()) {
            if (auto button = std::dynamic_pointer_cast<engine::Button>(child)) row.push_back(button);
        }
    }
    return out;
}
