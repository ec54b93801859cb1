/*
 * Drives the HUD panel that shows another player's head, name, level and health, and the list of
 * actions that opens from it. setOtherPlayerData picks the target and fills the panel; a tap on
 * the head asks for the player's team, and showDataWin uses the answer to build the buttons, whose
 * taps go to runAction. The shown avatar in state_ links these steps and can change or vanish
 * between them, so the later ones check it again. The widgets are held weakly, and bind has to
 * succeed on the current HUD before the panel is filled.
 */
#include "gamecore/systems/main/model/otherPlayermodel.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/model/SenderActions.h"
#include "gamecore/systems/chat/view/ChatWin.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/guild/control/GuildCC.h"
#include "gamecore/systems/guild/model/GuildModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/role/model/OtherRoleModel.h"
#include "outside/TeamModel.h"
#include "outside/ZhenXianZhiLuModel.h"

namespace {

using namespace senderactions;
constexpr engine::Color3B kTitleColor{255, 241, 196};
constexpr float kTitleFontSize = 24.0f;

// Gives null for a missing HUD as well as a missing widget, so bind can test everything in one
// place.
template <typename T>
std::shared_ptr<T> seek(const std::shared_ptr<MainPanel>& hud, std::string_view name) {
    return hud ? hud->seekWidgetByName<T>(name) : nullptr;
}

}  // namespace

std::optional<std::int64_t> otherPlayermodel::getShownHandle() const {
    if (!state_.shown) return std::nullopt;
    return state_.shown->getHandle();
}

std::shared_ptr<Avatar> otherPlayermodel::getOtherPlayerData() const {
    return state_.shown;
}

float otherPlayermodel::percent(std::int64_t hp, std::int64_t maxHp) {
    // A player whose maximum is not known yet (or 0) shows an empty bar.
    if (maxHp <= 0) return 0.0f;
    // The division is done in double because whole numbers would lose the fraction: 50 of 200
    // gives 25, where integer division would give 0.
    return static_cast<float>(static_cast<double>(hp) / static_cast<double>(maxHp) * 100.0);
}

bool otherPlayermodel::bind() {
    auto hud = MainPanel::find();
    if (!hud) return false;
    // A rebuilt HUD destroys the old panel and the weak pointer expires, so the bound flag alone
    // is not enough: the widgets are then looked up again and the listeners attached anew.
    if (state_.bound && !state_.panel.expired()) return true;
    state_.panel = seek<engine::Widget>(hud, "Panel_otherPlayer");
    state_.buttonBg = seek<engine::Widget>(hud, "button_bg");
    state_.list = seek<engine::ListView>(hud, "ListView_button");
    level_ = seek<engine::Text>(hud, "Text_6");
    head_ = seek<engine::Button>(hud, "Button_otherPlayer");
    name_ = seek<engine::Text>(hud, "Text_otherName");
    hpBar_ = seek<engine::LoadingBar>(hud, "LoadingBar_otherHp");
    state_.hero = EntityManager::instance().get_player_avatar();
    auto panel = state_.panel.lock();
    auto head = head_.lock();
    // One missing widget fails the whole bind, because setOtherPlayerData uses the locked pointers
    // without testing them.
    if (!panel || !head || state_.buttonBg.expired() || state_.list.expired() || level_.expired() || name_.expired() ||
        hpBar_.expired()) {
        Log::logError("otherPlayermodel: the HUD lacks a widget of the other-player panel");
        return false;
    }
    // Touch on the panel is on only while the list is open, so this tap serves to dismiss the
    // list.
    panel->addClickEventListener([this](engine::Widget*) { closeList(); });
    // The tap doesn't open the list itself. It sends a request, since the actions on offer depend
    // on the player's team.
    head->addClickEventListener([this](engine::Widget*) {
        if (state_.shown) ChatModel::instance().requestOthersTeamId(state_.shown->getID());
    });
    state_.bound = true;
    state_.shows = 0;
    return true;
}

void otherPlayermodel::setOtherPlayerData(const std::shared_ptr<Entity>& entity) {
    // A null entity, one that is not an Avatar or one without a sex is ignored, and the previous
    // target stays on the panel.
    auto avatar = std::dynamic_pointer_cast<Avatar>(entity);
    if (!avatar || !avatar->hasSex()) return;
    // Stored before the HUD is looked for, so the target is known to the getters even when nothing
    // can be drawn.
    state_.shown = avatar;
    if (!MainPanel::find() || !bind()) return;
    auto head = head_.lock();
    // Icon 3 and sex 1 give icon/head/icon_head_3_1.png; an unknown icon id falls back to 0.
    head->loadTextureNormal(fmt::format("icon/head/icon_head_{}_{}.png", avatar->getIconId().value_or(0),
                                        avatar->getSex()));
    level_.lock()->setString(std::to_string(avatar->getLevel().value_or(0)));
    name_.lock()->setString(avatar->getName().value_or(""));
    hpBar_.lock()->setPercent(percent(avatar->getHp().value_or(0), avatar->getMaxHp().value_or(0)));
    // An open list was built for the earlier target, so it is closed before the new one is shown.
    closeList();
    state_.isShowing = true;
    state_.panel.lock()->setVisible(true);
    head->setVisible(true);
    // The first show after a bind leaves the head's touch setting as it is. Later shows switch it
    // on, which undoes an earlier switch-off in the dungeon; the dungeon test has to come after
    // this so that it wins.
    if (++state_.shows > 1) head->setTouchEnabled(true);
    // No actions inside the dungeon that hides who is who.
    if (ZhenXianZhiLuModel::isInFuben()) head->setTouchEnabled(false);
}

// Hides the list and stops the panel from taking touches, the reverse of what showDataWin does.
// The buttons stay in the list until it is refilled or cleaned. Each pointer is tested, so a call
// without widgets does nothing.
void otherPlayermodel::closeList() {
    if (auto bg = state_.buttonBg.lock()) bg->setVisible(false);
    if (auto panel = state_.panel.lock()) panel->setTouchEnabled(false);
}

void otherPlayermodel::cleanWin() {
    // With no HUD or nothing on show this returns early and keeps state_.shown, which is why
    // checkisShowing clears it once more.
    if (!MainPanel::find() || !state_.isShowing) return;
    closeList();
    if (auto panel = state_.panel.lock()) panel->setVisible(false);
    if (auto list = state_.list.lock()) list->removeAllItems();
    state_.isShowing = false;
    state_.shown.reset();
}

void otherPlayermodel::checkisShowing(std::int64_t handle) {
    // Only the shown entity's handle matters; the departure of any other entity leaves the panel
    // alone.
    if (!state_.shown || state_.shown->getHandle() != handle) return;
    cleanWin();
    // Without a HUD nothing was drawn, but the gone entity is not kept either.
    state_.shown.reset();
    state_.isShowing = false;
}

void otherPlayermodel::updatePlayerHp(std::int64_t handle, std::int64_t hp) {
    // Recorded for every handle, before the checks that limit the bar to the shown player.
    state_.lastHpUpdate = std::make_pair(handle, hp);
    if (!state_.bound || !state_.shown || state_.shown->getHandle() != handle) return;
    // The current health comes from the call and the maximum from the avatar: 300 with a maximum
    // of 1200 sets the bar to 25.
    if (auto bar = hpBar_.lock()) bar->setPercent(percent(hp, state_.shown->getMaxHp().value_or(0)));
}

void otherPlayermodel::showDataWin(std::int64_t playerId, std::int64_t teamId, std::int64_t sectId) {
    auto list = state_.list.lock();
    auto bg = state_.buttonBg.lock();
    auto panel = state_.panel.lock();
    if (!state_.shown || !list || !bg || !panel) return;
    // The target may have changed while the request was under way. Building the list from a late
    // reply would pair one player's team and sect with another player's id.
    if (state_.shown->getID() != playerId) {
        Log::logInfo("otherPlayermodel.showDataWin: a reply for player", playerId, "came after the target changed");
        return;
    }
    // Old buttons must go first, or the new actions would be added below those of the last
    // opening.
    list->removeAllItems();
    panel->setTouchEnabled(true);
    bg->setVisible(true);

    auto hero = state_.hero.lock();
    // The hero is held weakly from the time of the bind, so a hero replaced since then is fetched
    // afresh. With none at all, team and level count as 0.
    if (!hero) hero = EntityManager::instance().get_player_avatar();
    const std::int64_t heroTeam = hero ? hero->getTeamId().value_or(0) : 0;
    const int heroLevel = hero ? hero->getLevel().value_or(0) : 0;
    const std::int64_t heroSect = GuildModel::instance().getState();
    const auto& friends = FriendModel::instance();
    const bool isFriend = friends.isMyFriend(playerId);
    const auto friendLevel = GameSysModel::instance().getSysOpenLevel(SystemIDS::siFriend);
    const int playerLevel = state_.shown->getLevel().value_or(0);

    senderactions::Relations relations;
    relations.heroTeam = heroTeam;
    relations.heroSect = heroSect;
    relations.heroLevel = heroLevel;
    relations.playerTeam = teamId;
    relations.playerSect = sectId;
    relations.playerLevel = playerLevel;
    relations.isFriend = isFriend;
    relations.isBlack = friends.isMyBlackFriend(playerId);
    relations.friendLevel = friendLevel;
    // The relations alone decide which actions are offered, and the order of the titles is the
    // order of the buttons.
    const std::vector<const char*> titles = senderactions::titles(relations);

    const float n = static_cast<float>(titles.size());
    // The background grows with the number of actions: three titles make the list three rows high
    // and the background three rows plus the margin.
    bg->setContentSize({kBgWidth, kRowHeight * n + kBgMargin});
    list->setContentSize({kButtonWidth, kRowHeight * n});
    list->setAnchorPoint({0.5f, 0.5f});
    const engine::Size bgSize = bg->getContentSize();
    // With the anchor in its middle, half the background's size centres the list and splits the
    // margin evenly between top and bottom.
    list->setPosition({bgSize.width * 0.5f, bgSize.height * 0.5f});
    for (const char* title : titles) addAction(title, teamId, sectId);
}

void otherPlayermodel::addAction(const std::string& title, std::int64_t /*teamId*/, std::int64_t sectId) {
    auto list = state_.list.lock();
    if (!list) return;
    auto button = engine::Button::create(kButtonImage, {}, {}, engine::TextureResType::Frame);
    // Turns off sizing by the image, so that the fixed size set next holds.
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize({kButtonWidth, kButtonHeight});
    button->setTitleText(title);
    button->setTitleFontSize(kTitleFontSize);
    button->setTitleColor(kTitleColor);
    button->setName(title);
    // Title and sect id are captured by value because the tap comes long after this call has
    // returned. The sect id is therefore the one from the reply that built the list.
    button->addClickEventListener([this, title, sectId](engine::Widget*) { runAction(title, sectId); });
    list->pushBackCustomItem(button);
}

void otherPlayermodel::runAction(const std::string& title, std::int64_t sectId) {
    // The player may have gone between the list's opening and the tap.
    const std::shared_ptr<Avatar> player = state_.shown;
    // The local pointer keeps the avatar alive for the whole action even if state_.shown is
    // cleared meanwhile. For a cross-server player the check puts up a notice and no action runs.
    if (!player || checkIsCrossPlayer(player.get())) return;
    const std::int64_t id = player->getID();
    const std::string name = player->getName().value_or("");
    // The team requests take a list of id and platform pairs, so the single player is wrapped in
    // one.
    const std::vector<std::pair<std::int64_t, int>> one = {{id, player->getPlatformId()}};
    // The button's title is also the key of its action, so a title added to the list needs a
    // branch here or its tap does nothing. Viewing, chatting and gifts close the list; the request
    // actions leave it open for another choice.
    if (title == kViewInfo) {
        OtherRoleModel::instance().sendOtherPlayerData(id);
        closeList();
    } else if (title == kChat) {
        // The list closes only once the chat window is really there; otherwise it stays open for
        // another try.
        if (auto chat = UIManager::instance().showWindowAs<ChatWin>(ChatWin::kWindowName)) {
            chat->insertFriendBtn({name, id});
            closeList();
        }
    } else if (title == kApplyTeam) {
        TeamModel::instance().requestApplyInTeam(1, one);
    } else if (title == kInviteTeam) {
        TeamModel::instance().requestInviteInTeam(1, one);
    } else if (title == kAddFriend) {
        FriendModel::instance().requestAddFriend(id, name);
    } else if (title == kInviteSect) {
        GuildCC::instance().reqInvitePlayer(id, name);
    } else if (title == kApplySect) {
        GuildCC::instance().reqApplyInGuild(sectId);
    } else if (title == kBlacklist) {
        FriendModel::instance().requestAddBlackList(id, name);
    } else if (title == kGift) {
        FriendModel::instance().openSendFlowerWin(id);
        closeList();
    }
}

// More than a test: a yes also shows the player a notice, so it should be called only where an
// action is being refused.
bool otherPlayermodel::checkIsCrossPlayer(const Entity* player) {
    if (!EntityManager::instance().isCrossPlayer(player)) return false;
    CenterNotice::addNotice(kCrossNotice);
    return true;
}

std::vector<std::string> otherPlayermodel::actionTitles() const {
    std::vector<std::string> out;
    auto list = state_.list.lock();
    // closeList leaves the buttons in place, so the open state has to be checked too, or the
    // titles of a closed list would be returned.
    if (!list || !isListOpen()) return out;
    for (const auto& item : list->getItems()) {
        if (auto button = std::dynamic_pointer_cast<engine::Button>(item)) out.push_back(button->getTitleText());
    }
    return out;
}

// The background's visibility is the sole record of whether the list is open; with the widget gone
// the answer is no.
bool otherPlayermodel::isListOpen() const {
    auto bg = state_.buttonBg.lock();
    return bg && bg->isVisible();
}

void otherPlayermodel::fini() {
    // Replaces the whole state at once, which releases the shown avatar. The level, head, name and
    // health-bar pointers lie outside it and keep their values until the next bind.
    state_ = State{};
}
