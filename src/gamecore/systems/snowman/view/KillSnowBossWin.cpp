/*
 * Draws the damage list held by the model and ends the panel when a monster leaves the scene. The
 * window keeps no rows of its own: flushRankData reads the model at each call, so a newer list
 * shows only after another call. Departures arrive through the listener, and onEntityOut clears
 * the shown flag and hands the closing to the main HUD.
 */
#include "gamecore/systems/snowman/view/KillSnowBossWin.h"

#include <fmt/format.h>

#include "common/helpers/CustomEvent.h"
#include "common/ui/UIManager.h"
#include "engine/input/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/common/helpers/CommonFunc.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/snowman/model/SnowmanActivityModel.h"
#include "gamecore/systems/snowman/view/SnowmanActivityWin.h"

namespace {

std::string damageText(std::int32_t hurt) { return CommonFunc::GetFightThanWStr(hurt).value_or(std::to_string(hurt)); }

}  // namespace

KillSnowBossWin::KillSnowBossWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                 engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    for (int rank = 1; rank <= 3; ++rank) {
        // The rank is captured by value, so each button keeps its own number. The popup must be
        // shown before it can be filled; if the cast gives null, nothing is filled.
        requiredWidget<engine::Button>(fmt::format("btn_award_{}", rank))->addClickEventListener([rank](engine::Widget*) {
            auto win = std::dynamic_pointer_cast<SnowAwardWin>(UIManager::instance().showWindow(SnowAwardWin::kWindowName));
            if (win) win->initAwardPanel(rank);
        });
    }
    if (auto own = seekWidgetByName("my_btn_award")) own->setVisible(false);
    // The window hears the departures from its creation until it closes.
    leaveListener_ = CustomEventHelper::listenEvent(CustomEvent::EntityLeftScene, [this](engine::EventCustom* e) {
        const auto* entity = e ? e->getUserDataAs<const Entity*>() : nullptr;
        if (entity && *entity) onEntityOut(**entity);
    });
}

void KillSnowBossWin::destroy() {
    // The callback holds a raw this, so the listener goes before the base class tears the window
    // down.
    leaveListener_.reset();
    GUIWindow::destroy();
}

void KillSnowBossWin::onEntityOut(const Entity& entity) {
    if (!EntityManager::isMonster(&entity)) return;
    // Cleared before the HUD call, so anything the HUD runs from there already reads the panel as
    // ended.
    bossPanelShown_ = false;
    if (auto hud = MainPanel::find()) hud->updateSnowmanBossPanel(false);
}

std::string KillSnowBossWin::text(std::string_view name) const {
    auto t = seekWidgetByName<engine::Text>(name);
    return t ? t->getString() : std::string();
}

void KillSnowBossWin::flushRankData() {
    const auto& data = SnowmanActivityModel::instance().getHurData();
    // No list leaves the texts untouched, while an empty list blanks the three rows and counts the
    // hero's damage as 0.
    if (!data) return;
    const auto& rows = *data;
    auto set = [this](const std::string& name, const std::string& value) {
        if (auto t = seekWidgetByName<engine::Text>(name)) t->setString(value);
    };
    const auto hero = EntityManager::instance().get_player_avatar();
    const std::int64_t heroId = hero ? hero->getID() : -1;
    const SnowmanHurtRow* own = nullptr;
    for (std::size_t i = 0; i < 3; ++i) {
        const bool has = i < rows.size();
        set(fmt::format("name_{}", i + 1), has ? rows[i].name : "");
        set(fmt::format("hurt_{}", i + 1), has ? damageText(rows[i].hurt) : "");
        if (has && !own && rows[i].roleId == heroId) own = &rows[i];
    }
    // Without a match in the first three, the fourth row stands for the hero, with no id compared.
    // With five rows and the hero second, own is rows[1]; with no match it is rows[3]; with only
    // three rows and no match it stays null.
    if (!own && rows.size() >= 4) own = &rows[3];
    set("my_hurt", damageText(own ? own->hurt : 0));
    set("my_rank", own && own->rank != 0 ? std::to_string(own->rank) : "未上榜");
}
