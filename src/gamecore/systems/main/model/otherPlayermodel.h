// The other-player panel of the HUD: the player the hero has targeted, with
// head, name, level and HP on the HUD's "Panel_otherPlayer". Tapping the
// head asks the server for the player's team and sect (ChatModel's relation
// query); the answer opens a list of the actions that fit the relation
// between the hero and that player. The model has no window of its own: it
// binds the HUD's widgets on first use and keeps them until `fini`.
// Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gamecore/model/ModelSingleton.h"

class Entity;
class Avatar;
namespace engine {
class Widget;
class Button;
class ListView;
class Text;
class LoadingBar;
}  // namespace engine

class otherPlayermodel : public ModelSingleton<otherPlayermodel> {
public:
    // Action list: each button 156 wide, 64 apart, 10 of margin above and below.
    static constexpr float kButtonWidth = 156.0f;
    static constexpr float kButtonHeight = 66.0f;
    static constexpr float kRowHeight = 64.0f;
    static constexpr float kBgWidth = 166.0f;
    static constexpr float kBgMargin = 20.0f;
    static constexpr const char* kButtonImage = "ui/common_/btn_bg.png";
    static constexpr const char* kCrossNotice = "无法对外服玩家进行此操作";

    // The shown player's relation as the server told it: -1 for offline.
    static constexpr int kOffline = -1;

    // The panel shows the player; an entity without a sex (anything but
    // another player) is ignored.
    void setOtherPlayerData(const std::shared_ptr<Entity>& entity);
    bool isShowing() const { return state_.isShowing; }
    // The handle of the shown player, none while nothing is shown.
    std::optional<std::int64_t> getShownHandle() const;
    // The shown player, nothing while none is shown.
    std::shared_ptr<Avatar> getOtherPlayerData() const;

    // Hides the panel and the list and forgets the shown player.
    void cleanWin();
    // Closes the panel when it shows the player of that handle.
    void checkisShowing(std::int64_t handle);
    // The HP bar follows the shown player's HP.
    void updatePlayerHp(std::int64_t handle, std::int64_t hp);
    // The last HP update any player or companion reported, whoever it was.
    const std::optional<std::pair<std::int64_t, std::int64_t>>& lastHpUpdate() const { return state_.lastHpUpdate; }

    // The relation reply for player `playerId`: its team id and sect id
    // (both -1 when offline). A reply for anyone but the shown player is
    // dropped: the reply itself carries no id, and one that arrives after
    // the hero targeted someone else must not build that player's actions.
    void showDataWin(std::int64_t playerId, std::int64_t teamId, std::int64_t sectId);

    // True, after the notice, when the player is from another server.
    static bool checkIsCrossPlayer(const Entity* player);

    // The titles of the open action list, in order (empty while closed).
    std::vector<std::string> actionTitles() const;
    bool isListOpen() const;

    // Reset on leaving the scene state: forgets the player, the hero and the bindings.
    void fini();

private:
    friend ModelSingleton;
    otherPlayermodel() = default;

    bool bind();
    void closeList();
    void addAction(const std::string& title, std::int64_t teamId, std::int64_t sectId);
    void runAction(const std::string& title, std::int64_t sectId);
    static float percent(std::int64_t hp, std::int64_t maxHp);

    // What fini forgets: the player shown, the hero and the panel's bindings made at the first show.
    struct State {
        std::shared_ptr<Avatar> shown;
        bool isShowing = false;
        std::weak_ptr<Avatar> hero;
        std::weak_ptr<engine::Widget> panel;
        std::weak_ptr<engine::Widget> buttonBg;
        std::weak_ptr<engine::ListView> list;
        std::optional<std::pair<std::int64_t, std::int64_t>> lastHpUpdate;
        bool bound = false;
        int shows = 0;
    };
    State state_;
    // Bound on the first show too, and bound again at the next; the HUD owns them.
    std::weak_ptr<engine::Text> level_;
    std::weak_ptr<engine::Button> head_;
    std::weak_ptr<engine::Text> name_;
    std::weak_ptr<engine::LoadingBar> hpBar_;
};
