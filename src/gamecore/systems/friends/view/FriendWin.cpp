/*
 * Shows the player's friends with level, friendliness progress and unread chat lines, and leads
 * from there to chat, gifts, flowers, requests and the enemy window. initView rebuilds the list
 * through createItem, one row per record, while updateRed sets the marks. The action menu works in
 * two steps: tapping a row's button stores that friend in asked_ and requests the team id, and
 * initBtnView later builds the menu from the ids it is given. Handlers keep copies of the friend's
 * data, because the model's records can change while the window is open.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/friends/view/FriendWin.h"

#include <functional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/view/ChatWin.h"
#include "gamecore/systems/friends/view/FriendWins.h"
#include "gamecore/systems/guild/control/GuildCC.h"
#include "gamecore/systems/guild/model/GuildModel.h"
#include "gamecore/systems/role/model/OtherRoleModel.h"
#include "gamecore/systems/setting/model/SettingModel.h"
#include "outside/TeamModel.h"

namespace {

constexpr const char* kOwner = "FriendWin:";

using friendwins::child;

FriendModel& model() {
    return FriendModel::instance();
}

// The row's line of unread friend lines: how many, and the newest cut to
// what fits under the friendliness bar (ten Chinese characters).
std::string unreadLine(const std::string& newest, std::size_t count) {
    // Chinese characters take three bytes each in UTF-8, so 30 bytes hold ten of them.
    constexpr std::int64_t kShownBytes = 30;
    std::string shown = Utils::truncateUTF8String(newest, kShownBytes);
    // A result shorter than the original is the sign that something was cut, so a line that fits
    // gets no ellipsis.
    if (shown.size() < newest.size()) shown += "…";
    return fmt::format("[{}条] {}", count, shown);
}

}  // namespace

// The widgets have to be looked up before registerTouch, initView and updateRed, which all use
// them. The check box gets its state later, in initData.
FriendWin::FriendWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    list_ = requiredWidget<engine::ListView>("ListView_item");
    number_ = requiredWidget<engine::Text>("Text_number");
    notice_ = requiredWidget<engine::Widget>("Image_notice");
    enemyRed_ = requiredWidget<engine::Widget>("Image_enemy_red");
    question_ = requiredWidget<engine::Widget>("Panel_question");
    ruleList_ = requiredWidget<engine::ListView>("ListView_1");
    actionPanel_ = requiredWidget<engine::Widget>("Panel_2");
    buttons_ = requiredWidget<engine::ListView>("ListView_button");
    buttonsBg_ = requiredWidget<engine::Widget>("Image_button");
    actionPanel_->setVisible(false);
    question_->setVisible(false);
    enemyRed_->setVisible(false);
    autoAdd_ = requiredWidget<engine::CheckBox>("CheckBox_add");
    registerTouch();
    initView();
    updateRed();
}

// Turns a friendliness value into everything the row and the buff window show: caption, bar
// percentage, progress text and the config rows of this level and the next. A value of 0 or 1 is
// the lowest level and is captioned level 1 whatever the table lookup gives.
FriendWin::Level FriendWin::levelOf(std::uint32_t friendliness) {
    Level out;
    const auto& rows = FriendConfig::friendLevels();
    out.level = FriendConfig::levelOf(friendliness);
    out.lowest = friendliness <= 1;
    out.row = FriendConfig::levelRow(out.level);
    // The last row of the table is the top level: with 10 rows, level 10 counts as full. The
    // lowest case is excluded, so a very short table does not show a new friend as complete.
    out.top = !out.lowest && out.level >= static_cast<int>(rows.size());
    out.next = out.top ? out.row : FriendConfig::levelRow(out.level + 1);
    // At the top there is no next threshold, so the bar is full and progress stays empty;
    // createItem hides that text.
    if (out.top) {
        out.text = "满级";
        out.percent = 100;
        return out;
    }
    out.text = fmt::format("{}级", out.lowest ? 1 : out.level);
    // A missing next row counts as a threshold of 0. Otherwise 150 of 200 gives 75 percent, and
    // 300 of 200 is held at 100. The 100LL makes the product 64 bits wide, so a large 32-bit
    // friendliness cannot overflow it.
    const std::int64_t need = out.next ? out.next->needHaoyoudu : 0;
    // A zero threshold never divides: the bar is full.
    out.percent = need > 0 ? static_cast<int>(std::min<std::int64_t>(friendliness * 100LL / need, 100)) : 100;
    out.progress = fmt::format("{}/{}", friendliness, need);
    return out;
}

// Connects the buttons once, at construction. ui refers to the manager singleton, so handlers that
// capture it by reference do not depend on a local that ends with this method.
void FriendWin::registerTouch() {
    auto& ui = UIManager::instance();
    // This tab stands for the window already on screen, so a tap has nothing to do.
    requiredWidget<engine::Widget>("Button_friend")->addClickEventListenerEx([](engine::Widget*) {});
    // The enemy window is shown before its data is requested, so it is already there when the
    // answer comes.
    requiredWidget<engine::Widget>("Button_enemy")->addClickEventListenerEx([&ui](engine::Widget*) {
        ui.hide_window(FriendModel::kWindowName);
        ui.showWindow(winnames::enemywin);
        model().requestFuchouData();
    });
    requiredWidget<engine::Widget>("Button_return")->addClickEventListenerEx([&ui](engine::Widget*) {
        ui.hide_window(FriendModel::kWindowName);
        model().checkRed();
    });
    requiredWidget<engine::Widget>("Button_add")->addClickEventListenerEx(
        [&ui](engine::Widget*) { ui.showWindow(winnames::friend_add); });
    requiredWidget<engine::Widget>("Button_requests")->addClickEventListenerEx(
        [&ui](engine::Widget*) { ui.showWindow(winnames::friend_request); });
    requiredWidget<engine::Widget>("Button_quiestion")->addClickEventListenerEx(
        [this](engine::Widget*) { showRuleWin(); });
    auto close = requiredWidget<engine::Widget>("Button_close");
    close->addClickEventListenerEx([this](engine::Widget*) { question_->setVisible(false); });
    question_->addClickEventListenerEx([this](engine::Widget*) { question_->setVisible(false); });
    // A larger touch area over the close button, part of the panel.
    engineUIHelper::addAreaToWidget(close->getParent(), close.get(),
                                    [this](engine::Widget*) { question_->setVisible(false); });
    // The panel behind the action menu closes it, so a tap beside the buttons dismisses the menu.
    actionPanel_->addClickEventListenerEx([this](engine::Widget*) { actionPanel_->setVisible(false); });
    // The choice is written to the settings as 1 or 0 as soon as the box changes; there is no
    // separate save step.
    autoAdd_->addEventListener([](engine::CheckBox* box, engine::CheckBox::EventType) {
        SettingModel::instance().setInfoByIndex(SettingModel::EXPERIENCE_SETTING_10, box->isSelected() ? 1 : 0);
    });
}

// Refreshes a window that already exists, as EnemyWin does after switching back to it. updateRed
// runs last, so its result decides whether the notice mark is visible.
void FriendWin::initData() {
    const auto* apply = model().getApplyList();
    if (!apply || apply->empty()) notice_->setVisible(false);
    autoAdd_->setSelected(SettingModel::instance().isAutoAddFriend());
    initView();
    updateRed();
}

// A null friend list gives an empty view and "0/100". createItem returns a widget even when the
// layout fails, so the number of list items agrees with the number shown.
void FriendWin::initView() {
    list_->removeAllItems();
    int n = 0;
    if (const auto* friends = model().getFriendList()) {
        for (const auto& [id, record] : *friends) {
            list_->pushBackCustomItem(createItem(record));
            ++n;
        }
    }
    number_->setString(fmt::format("{}/100", n));
}

// Can hide the request notice but does not turn it on; that is left to updateApplyView and
// updateRed.
void FriendWin::updateView() {
    initView();
    const auto* apply = model().getApplyList();
    if (!apply || apply->empty()) notice_->setVisible(false);
}

void FriendWin::updateApplyView() {
    notice_->setVisible(true);
}

// One mark covers both lists of the enemy window: it lights if either flag is 1, and an absent
// flag counts as 0. The flags are not cleared here, since the news is seen only once the enemy
// window is open.
void FriendWin::updateRed() {
    notice_->setVisible(model().haveApply());
    enemyRed_->setVisible(model().needZhuapu().value_or(0) == 1 || model().needFuchou().value_or(0) == 1);
}

std::shared_ptr<engine::Widget> FriendWin::createItem(const FriendRecord& r) {
    const engine::NodePtr tree = engine::LayoutLoader::instance().createNode(kRowLayout);
    // Each lookup depends on the one before it: without the tree there is no row, and without the
    // row the children are null too. The single test below therefore covers every failure.
    auto row = tree ? child(tree.get(), "Panel_1") : nullptr;
    auto icon = row ? child<engine::ImageView>(row.get(), "Image_icon") : nullptr;
    auto level = row ? child<engine::Text>(row.get(), "Text_level") : nullptr;
    auto title = row ? child<engine::ImageView>(row.get(), "Image_chenghao") : nullptr;
    auto name = row ? child<engine::Text>(row.get(), "Text_name") : nullptr;
    auto gang = row ? child<engine::Text>(row.get(), "Text_gang") : nullptr;
    auto friendly = row ? child<engine::Text>(row.get(), "Text_friendly") : nullptr;
    auto bar = row ? child<engine::Slider>(row.get(), "Slider_exp") : nullptr;
    auto percentage = row ? child<engine::Text>(row.get(), "Text_percentage") : nullptr;
    if (!icon || !level || !title || !name || !gang || !friendly || !bar || !percentage) {
        Log::logError(kOwner, "the row layout", kRowLayout, "cannot be used");
        // An empty widget stands in for the row, so the caller can add the result without a null
        // check.
        return engine::Widget::create();
    }
    // The row is still a child of the loaded tree. It is detached here so that it can get the list
    // as its new parent.
    row->removeFromParent();
    // Head and title images come from integers only.
    icon->loadTexture(friendwins::headPicture(r.iconId, r.sex));
    level->setString(std::to_string(r.level));
    const auto picture = friendwins::titlePicture(r.titlelv);
    title->setVisible(picture.has_value());
    if (picture) title->loadTexture(*picture, engine::TextureResType::Frame);
    // Other players' names go to plain text widgets as they are.
    name->setString(r.name);
    gang->setString(r.guildname);
    const Level lv = levelOf(r.friendly);
    friendly->setString(lv.text);
    // The slider serves purely as a progress bar, so the player must not be able to drag it.
    bar->setTouchEnabled(false);
    bar->setPercent(lv.percent);
    percentage->setVisible(!lv.top);
    percentage->setString(lv.progress);
    const std::int64_t id = r.id;
    // The chat and menu handlers need the name, id and type at the time of the tap, after r may no
    // longer be valid.
    const FriendRecord record = r;
    if (auto up = child(row.get(), "Button_up")) {
        // Passes on the level worked out when the row was drawn, so the buff window agrees with
        // the bar. At the top level next is the same row as the current one.
        up->addClickEventListenerEx([lv](engine::Widget*) {
            auto win = UIManager::instance().showWindow(winnames::friend_buff);
            if (auto buff = std::dynamic_pointer_cast<Friend_buff>(win)) buff->initView(lv.row, lv.next, lv.top);
        });
    }
    // The friend's unread lines: the newest under the bar with their count,
    // a red dot on the chat button.
    const auto* unread = model().getWinNotOpenOnlineChat(r.name);
    // Unread lines are looked up by the friend's name, not by id. Both a null pointer and an empty
    // list mean there is nothing new, and back() below is reached only when a line exists.
    const bool news = unread && !unread->empty();
    if (auto line = child<engine::Text>(row.get(), "Text_line")) {
        line->setVisible(news);
        if (news) line->setString(unreadLine(unread->back(), unread->size()));
    }
    if (auto dot = child(row.get(), "Image_chat_red")) dot->setVisible(news);
    if (auto chat = child(row.get(), "Button_chat")) {
        chat->addClickEventListenerEx([record](engine::Widget*) {
            // The chat with the friend is opened: the lines are read.
            model().markFriendLinesRead(record.name);
            auto& ui = UIManager::instance();
            ui.hide_window(FriendModel::kWindowName);
            auto win = ui.showWindow(winnames::chatWin);
            if (auto c = std::dynamic_pointer_cast<ChatWin>(win)) c->insertFriendBtn({record.name, record.id});
        });
    }
    if (auto more = child(row.get(), "Button_more")) {
        more->addClickEventListenerEx([this, record](engine::Widget*) {
            // Stored before the request goes out, because initBtnView gets no friend id and takes
            // the friend from here. Tapping another row replaces it.
            asked_ = record;
            ChatModel::instance().requestOthersTeamId(record.id, ChatModel::Asker::FriendWindow);
        });
    }
    if (auto flower = child(row.get(), "Button_flower")) {
        flower->addClickEventListenerEx([id](engine::Widget*) { model().openSendFlowerWin(id); });
    }
    return row;
}

void FriendWin::showRuleWin() {
    question_->setVisible(true);
    friendwins::fillRules(*ruleList_, false);
}

// Builds the action menu for the friend in asked_ and does nothing if no menu was asked for. The
// ids are the friend's team and guild, with 0 for none; they are compared with the player's own to
// choose which invitations or applications make sense.
void FriendWin::initBtnView(std::int64_t teamId, std::int64_t sectId) {
    if (!asked_) return;
    // A copy, so the buttons keep acting on this friend even if asked_ changes later.
    const FriendRecord who = *asked_;
    auto hero = EntityManager::instance().get_player_avatar();
    // No avatar or no known team counts as 0, which means not being in a team.
    const std::int64_t heroTeam = hero ? hero->getTeamId().value_or(0) : 0;
    const std::int64_t heroSect = GuildModel::instance().getState();
    auto hide = [this] { actionPanel_->setVisible(false); };
    struct Entry {
        const char* caption;
        std::function<void()> action;
    };
    // Collected first and turned into buttons afterwards, because the panel's height depends on
    // how many there are. View, gift and delete are always present; team, guild and block add at
    // most one each, so there are three to six.
    std::vector<Entry> entries;
    entries.push_back({"查看", [who] { OtherRoleModel::instance().sendOtherPlayerData(who.id); }});
    entries.push_back({"赠送好友", [who, hide] {
                           Friend_giving::openFor(who.id, who.name);
                           hide();
                       }});
    // A team entry appears only when exactly one side has a team. With the player at 0 and the
    // friend in team 7, the player can apply; the other way round, invite. If both or neither are
    // in one, there is no entry.
    if (heroTeam <= 0 && teamId > 0) {
        entries.push_back({"申请入队", [who, hide] {
                               hide();
                               TeamModel::instance().requestApplyInTeam(1, {{who.id, 0}});
                           }});
    } else if (heroTeam > 0 && teamId == 0) {
        entries.push_back({"邀请入伍", [who, hide] {
                               hide();
                               TeamModel::instance().requestInviteInTeam(1, {{who.id, 0}});
                           }});
    }
    // The same rule for guilds: a player with a guild invites a friend without one, and a player
    // without one applies to the friend's.
    if (heroSect >= 1 && sectId == 0) {
        entries.push_back({"邀请入宗", [who, hide] {
                               GuildCC::instance().reqInvitePlayer(who.id, who.name);
                               hide();
                           }});
    } else if (sectId >= 1 && heroSect == 0) {
        entries.push_back({"申请入宗", [sectId] { GuildCC::instance().reqApplyInGuild(sectId); }});
    }
    // Offered only while the friend is not yet on the black list.
    if (!model().isMyBlackFriend(who.id)) {
        entries.push_back({"拉黑", [who, hide] {
                               model().requestAddBlackList(who.id, who.name);
                               hide();
                           }});
    }
    entries.push_back({"删除", [who, hide] {
                           model().requestDelete(who.id, who.type);
                           hide();
                       }});
    // Removes the buttons of the friend shown before; otherwise the menus would pile up.
    buttons_->removeAllItems();
    for (const auto& e : entries) {
        auto b = engine::Button::create("ui/common_/btn_bg.png");
        b->setScale9Enabled(true);
        b->setContentSize({156.0f, 66.0f});
        b->setTitleText(e.caption);
        b->setTitleFontSize(24);
        b->setName(e.caption);
        // Copied out of the entry, because entries ends with this method while the button's
        // handler lives on.
        auto action = e.action;
        b->addClickEventListenerEx([action](engine::Widget*) { action(); });
        buttons_->pushBackCustomItem(b);
    }
    // The list is as tall as its buttons (66 each), so the last one is not cut off.
    const float h = 66.0f * static_cast<float>(entries.size());
    // Three entries give a list 198 high on a background of 218, six give 396 on 416. A different
    // button size above has to be carried over to these numbers.
    buttons_->setContentSize({156.0f, h});
    buttonsBg_->setContentSize({166.0f, h + 20.0f});
    buttons_->setPosition(buttonsBg_->getPosition());
    // Shown last, when the buttons and sizes are in place, so a menu left from another friend is
    // not seen.
    actionPanel_->setVisible(true);
}
