/*
 * Runs the couple trial page: it shows the player and an optional teammate side by side, lets the
 * player step through difficulties, and sends requests to enter, invite or leave. Data flows one
 * way, from MarryModel and MarryConfig into the widgets, while button taps go back to the model as
 * requests. The constructor requests the trial data and wires the buttons; updateView then redraws
 * from whatever the model holds at that moment. The difficulty in nandu_ is the shared state: it
 * counts from 1 and picks the config rows, the model row and the value sent on entry, so it must
 * be set before updateReward runs.
 */
#include <string>
#include <utility>

#include <fmt/format.h>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/marry/config/MarryConfig.h"
#include "gamecore/systems/marry/model/MarryModel.h"
#include "gamecore/systems/marry/view/MarryLayers.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "outside/RichTextHelper.h"

namespace {

// Both numbers go into the file name, so icon 3 with sex 1 gives "icon/head/icon_head_3_1.png".
std::string headIcon(int iconId, int sex) {
    return fmt::format("icon/head/icon_head_{}_{}.png", iconId, sex);
}

// The text is not escaped here. Both callers pass fixed strings; a player's name would need
// escaping first.
std::string dialogText(const std::string& text) {
    return RichTextHelper::elementMarkup(RichTextHelper::label(text, 20, 0x32373b, 255, "font0.ttf"));
}

// Null when there is no friend list or the id is not in it. The result points into the friend
// model's own record, so use it at once and let listeners keep the id instead.
const FriendRecord* friendOf(std::int64_t id) {
    const auto* friends = FriendModel::instance().getFriendList();
    if (!friends) return nullptr;
    const auto it = friends->find(id);
    return it == friends->end() ? nullptr : &it->second;
}

// Hides the window by name, so the dialog listeners need no pointer to the layer or to the dialog.
void closeDialog() {
    UIManager::instance().hide_window(winnames::skillResetTips);
}

}  // namespace

MarryShiLianLayer::MarryShiLianLayer(std::string windowName) : MarryPage(kLayout, std::move(windowName)) {
    GUIWindow::setUITextureAsync(widget("partner_layer_bg"), "async_ui/marry/shilian.jpg");
    MarryModel::instance().requestShiLianDayta();
    if (auto hero = EntityManager::instance().get_player_avatar()) {
        // A hero without an icon id falls back to icon 1.
        widget<engine::ImageView>("Image_icon")->loadTexture(headIcon(hero->getIconId().value_or(1), hero->getSex()));
    }
    // A starting value for the time before updateView replaces it with the model's difficulty.
    nandu_ = 1;
    initView();
}

void MarryShiLianLayer::initView() {
    widget<engine::Button>("Button_enter")->addClickEventListenerEx([this](engine::Widget*) { onEnter(); });
    widget<engine::Button>("Button_leight")->addClickEventListenerEx([this](engine::Widget*) { onLeft(); });
    widget<engine::Button>("Button_right")->addClickEventListenerEx([this](engine::Widget*) { onRight(); });
    widget<engine::Button>("Button_add")->addClickEventListenerEx([this](engine::Widget*) { showFriendView(); });
    auto other = widget("Image_other_icon");
    other->setTouchEnabled(true);
    // The picture is a second way into the friend picker, beside Button_add, which resetPlayer
    // hides.
    other->addClickEventListenerEx([this](engine::Widget*) { showFriendView(); });
    auto picker = widget("Panel_friend");
    picker->setTouchEnabled(true);
    picker->addClickEventListenerEx([picker](engine::Widget*) { picker->setVisible(false); });
    picker->setVisible(false);
    widget<engine::Button>("Button_tuichu")->addClickEventListenerEx([this](engine::Widget*) { onLeave(); });
    if (auto hero = EntityManager::instance().get_player_avatar()) {
        widget<engine::Text>("text_hero_name")->setString(hero->getName().value_or(""));
    }
    // Start in the state without a teammate, the same one hidePlayer produces, with the hero's
    // fight value alone as the total.
    widget("Button_tuichu")->setVisible(false);
    widget("Panel_3")->setVisible(false);
    widget<engine::Text>("text_zong_fight")->setString(std::to_string(heroFight()));
}

// Gives 0 when there is no avatar or no fight value, so the sums built on it still work.
std::int64_t MarryShiLianLayer::heroFight() const {
    auto hero = EntityManager::instance().get_player_avatar();
    return hero ? hero->getFightValue().value_or(0) : 0;
}

// Asks for fresh data and draws nothing itself; the widgets change when updateView runs.
void MarryShiLianLayer::update() {
    MarryModel::instance().requestShiLianDayta();
}

void MarryShiLianLayer::onHide() {
    widget("Panel_friend")->setVisible(false);
}

// Reads the model rather than taking arguments, so the model must be up to date before the call.
// It also overwrites a difficulty picked with the arrows, and must do so before updateReward,
// which draws from nandu_.
void MarryShiLianLayer::updateView() {
    const auto& m = MarryModel::instance();
    widget<engine::Text>("Text_cishu")->setString(std::to_string(MarryModel::getShiLianCiShu()));
    nandu_ = m.getNandu();
    updateReward();
    if (m.getTeamerId() > 0) {
        resetPlayer(m.getTeamerId());
    } else {
        hidePlayer();
    }
}

// The checks run from cheapest refusal to final question: attempts left, difficulty open, then a
// confirmation if there is no teammate. The request goes out at once when a teammate is present.
void MarryShiLianLayer::onEnter() {
    const auto& m = MarryModel::instance();
    if (MarryModel::getShiLianCiShu() < 1) {
        ChatModel::instance().showText("您当天挑战次数已用完");
        return;
    }
    const auto& rows = m.getShiLianData();
    // Difficulty counts from 1 and the rows from 0, so the range test must come before the row is
    // read. With 3 rows, difficulty 3 reads rows[2] and difficulty 4 is refused; with no data yet,
    // each difficulty is refused.
    if (nandu_ < 1 || nandu_ > static_cast<int>(rows.size()) || rows[static_cast<std::size_t>(nandu_ - 1)].isopen != 1) {
        ChatModel::instance().showText("您尚未开启此难度，请选择其他难度");
        return;
    }
    // The checked difficulty is copied, so a confirmation given later sends that value even if
    // nandu_ has changed meanwhile. The lambda does not capture the layer either, so the dialog
    // does not depend on it.
    const int nandu = nandu_;
    const auto enter = [nandu] { MarryModel::instance().requestEnterFuBen(MarryConfig::getShiLianFbId(), nandu); };
    if (m.getTeamerId() == 0) {
        SkillModel::showTipsWin(
            dialogText("组队通关可额外获得好友度，单人试炼难度较大，是否继续\n"), std::string("提示"), [] { closeDialog(); },
            [enter] {
                enter();
                closeDialog();
            },
            std::string("取消"), std::string("继续"));
        return;
    }
    enter();
}

// Moves the choice locally without telling the model; the value is sent on entry. At difficulty 1
// the tap is ignored without a message.
void MarryShiLianLayer::onLeft() {
    if (nandu_ <= 1) return;
    const auto& rows = MarryModel::instance().getShiLianData();
    const int target = nandu_ - 1;
    // The size test covers data that has not arrived: with no rows, difficulty 2 gives target 1,
    // which is above 0, and the tap ends in the notice.
    if (target <= static_cast<int>(rows.size()) && rows[static_cast<std::size_t>(target - 1)].isopen == 1) {
        nandu_ = target;
        updateReward();
        return;
    }
    ChatModel::instance().showText("您尚未开启次难度，请选择其他难度");
}

void MarryShiLianLayer::onRight() {
    const auto& rows = MarryModel::instance().getShiLianData();
    // Stopping at the last row also bounds the read below: with 3 rows and difficulty 2, the
    // target is 3 and reads rows[2]. At difficulty 3 the tap does nothing.
    if (nandu_ >= static_cast<int>(rows.size())) return;
    const int target = nandu_ + 1;
    if (rows[static_cast<std::size_t>(target - 1)].isopen == 1) {
        nandu_ = target;
        updateReward();
        return;
    }
    ChatModel::instance().showText("您尚未开启次难度，请选择其他难度");
}

// Leaving needs a teammate and a confirmation. The page itself is not changed here; updateView
// puts back the empty state once the model has no teammate.
void MarryShiLianLayer::onLeave() {
    if (MarryModel::instance().getTeamerId() == 0) {
        ChatModel::instance().showText("请先加入队伍");
        return;
    }
    SkillModel::showTipsWin(
        dialogText("是否退出当前队伍\n"), std::string("提示"), [] { closeDialog(); },
        [] {
            MarryModel::instance().requestTuiChu();
            closeDialog();
        },
        std::string("取消"), std::string("是的"));
}

// Rebuilds the picker from the current friend list on each opening. The old rows are removed
// before the null check, so a missing list shows an empty picker and not the previous one.
void MarryShiLianLayer::showFriendView() {
    widget("Panel_friend")->setVisible(true);
    auto list = widget<engine::ListView>("ListView_button");
    list->removeAllItems();
    const auto* friends = FriendModel::instance().getFriendList();
    if (!friends) return;
    for (const auto& [id, f] : *friends) {
        // Friends who are not online get no row, so they cannot be invited from here.
        if (f.online != 1) continue;
        if (auto row = createItem(id)) list->pushBackCustomItem(row);
    }
}

// Returns null for an id that is no longer a friend, which the caller skips. Child widgets are
// looked up by name and checked one by one, so a row whose layout lacks a label still shows the
// rest.
engine::WidgetPtr MarryShiLianLayer::createItem(std::int64_t id) {
    const auto* f = friendOf(id);
    if (!f) return nullptr;
    auto row = takePanel(kFriendItem, "Panel_1");
    row->setTouchEnabled(false);
    const auto find = [&row](const char* name) { return engineUIHelper::seekWidgetByName(row.get(), name); };
    if (auto icon = std::dynamic_pointer_cast<engine::ImageView>(find("Image_icon"))) {
        icon->loadTexture(headIcon(f->iconId, f->sex));
    }
    if (auto t = std::dynamic_pointer_cast<engine::Text>(find("Text_level"))) t->setString(std::to_string(f->level));
    if (auto t = std::dynamic_pointer_cast<engine::Text>(find("Text_name"))) t->setString(f->name);
    if (auto t = std::dynamic_pointer_cast<engine::Text>(find("Text_fight"))) t->setString(std::to_string(f->fight));
    auto state = std::dynamic_pointer_cast<engine::Text>(find("Text_state"));
    // Result 1 reads as invited and 2 as refused, in red; other values leave the label blank.
    const auto showState = [state](int result) {
        if (!state) return;
        state->setString(result == 1 ? "已邀请" : result == 2 ? "已拒绝" : "");
        state->setTextColor(result == 2 ? engine::Color4B{220, 40, 40, 255} : engine::Color4B{58, 42, 20, 255});
    };
    const auto friendId = static_cast<std::int32_t>(id);
    // Rows are rebuilt on each opening, so an earlier invitation's state has to come back from the
    // model.
    showState(MarryModel::instance().getInviteDataBy(friendId));
    if (auto invite = std::dynamic_pointer_cast<engine::Button>(find("Button_invite"))) {
        invite->addClickEventListenerEx([friendId, showState](engine::Widget*) {
            auto& m = MarryModel::instance();
            // The model decides whether this friend may be invited again now; a refusal sends
            // nothing and leaves the label as it was.
            if (!m.iscanInviteById(friendId)) {
                ChatModel::instance().showText("请勿频繁操作");
                return;
            }
            m.requestInviteFriend(friendId);
            // Storing the state in the model keeps the invited mark when the picker is opened
            // again; showState alone changes just this row.
            m.setInviteData(friendId, 1);
            showState(1);
        });
    }
    return row;
}

// Switches the page to its teammate state and closes the picker. The optional name is written
// first and the friend record's name replaces it, so the argument matters for a teammate who is
// not in the friend list.
void MarryShiLianLayer::resetPlayer(std::int64_t id, const std::optional<std::string>& name) {
    widget("Button_add")->setVisible(false);
    widget("Panel_friend")->setVisible(false);
    widget("Panel_3")->setVisible(true);
    widget("Button_tuichu")->setVisible(true);
    auto other = widget<engine::Text>("text_otherhero_name");
    if (name) other->setString(*name);
    if (const auto* f = friendOf(id)) {
        widget<engine::ImageView>("Image_other_icon")->loadTexture(headIcon(f->iconId, f->sex));
        other->setString(f->name);
        // The total is the sum of both: a hero with 1200 and a friend with 800 show 2000.
        widget<engine::Text>("text_zong_fight")->setString(std::to_string(heroFight() + f->fight));
    }
}

// The reverse of resetPlayer: the add button returns and the total falls back to the hero's own
// value.
void MarryShiLianLayer::hidePlayer() {
    widget("Button_add")->setVisible(true);
    widget("Panel_3")->setVisible(false);
    widget("Button_tuichu")->setVisible(false);
    widget<engine::Text>("text_zong_fight")->setString(std::to_string(heroFight()));
}

// Fills one panel with the rewards for nandu_ at the given star count. The panel is emptied before
// the config lookup, so a missing row leaves it blank.
void MarryShiLianLayer::fillAwards(const char* panelName, int stars) {
    auto panel = widget(panelName);
    panel->removeAllChildren();
    const auto* row = MarryConfig::getShiLianStar(nandu_, stars);
    if (!row) return;
    // Slots are drawn at 0.9 scale with a gap of 6, and x marks their centres because of the 0.5
    // anchor. A slot size of 100 would give a step of 96 and centres at 48, 144 and 240.
    const float step = BagSlot::kSlotSize * 0.9f + 6.0f;
    float x = step / 2.0f;
    for (const auto& award : row->rewards) {
        auto slot = BagSlot::create();
        slot->setAwardData(award);
        slot->view->setScale(0.9f);
        slot->view->setAnchorPoint({0.5f, 0.5f});
        slot->view->setPosition({x, panel->getContentSize().height / 2.0f});
        panel->addChild(slot->view);
        // The panel takes the view alone; slots_ keeps the BagSlot object behind it alive.
        slots_.push_back(std::move(slot));
        x += step;
    }
}

// Redraws what depends on the difficulty, from nandu_ alone. Call it after each change of that
// field.
void MarryShiLianLayer::updateReward() {
    widget<engine::Text>("Text_nandu")->setString(fmt::format("试炼难度: {}", nandu_));
    const auto* diff = MarryConfig::getShiLianDifficulty(nandu_);
    widget<engine::Text>("fightValue")->setString(std::to_string(diff ? diff->fight : 0));
    // Both fills below append to slots_, so it is cleared once here and not inside fillAwards.
    slots_.clear();
    fillAwards("Image_5", 3);
    fillAwards("Image_5_0", 1);
    const auto& rows = MarryModel::instance().getShiLianData();
    // A difficulty without a row counts as 0 stars, which greys all three. With a best of 2, stars
    // 1 and 2 stay lit and star 3 is grey.
    const int best = nandu_ >= 1 && nandu_ <= static_cast<int>(rows.size())
                         ? rows[static_cast<std::size_t>(nandu_ - 1)].maxXing
                         : 0;
    for (int i = 1; i <= 3; ++i) {
        engineUIHelper::setIsGray(i > best, widget("Image_star" + std::to_string(i)).get());
    }
}
