/*
 * Runs the two-tab side panel and fills a single list widget either with three no-team buttons or
 * with member rows. A tab tap goes through the group to chageTab, which refuses it or recolours
 * the titles and hands over to the window's changeTabPage. The refreshes read TeamModel and then
 * rebuild the list or patch one row, finding it by the index that memberDataList and
 * memberPanelTable share. initTabStrip has to come first, because updateTeamList and execExitTeam
 * use group without testing it.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/main/view/TeamTabPage.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "common/Log.h"
#include "common/helpers/EngineHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "outside/TeamWin.h"

namespace {

constexpr const char* kFont = "font0.ttf";
constexpr engine::Color4B kChosenTitle{123, 38, 0, 255};
constexpr engine::Color4B kOtherTitle{247, 240, 221, 255};

}  // namespace

TeamTabPage::~TeamTabPage() = default;

// The product is formed in double, so large health values cannot overflow 64-bit integers. 150 of
// 200 gives 75, 250 of 200 is held at 100, and a negative value gives 0.
float TeamTabPage::barPercent(std::int64_t value, std::int64_t maxValue) {
    if (maxValue <= 0) return 0.0f;
    return static_cast<float>(
        std::clamp(static_cast<double>(value) * 100.0 / static_cast<double>(maxValue), 0.0, 100.0));
}

void TeamTabPage::setText(const engine::WidgetPtr& widget, const std::string& text) {
    if (auto label = std::dynamic_pointer_cast<engine::Text>(widget)) label->setString(text);
}

engine::WidgetPtr TeamTabPage::child(const engine::WidgetPtr& root, std::string_view name) {
    return root ? engine::seekWidgetByName(root.get(), name) : nullptr;
}

void TeamTabPage::initTabStrip(std::vector<engine::WidgetPtr> tabs, engine::WidgetPtr container) {
    tab_ = std::move(tabs);
    container_ = std::move(container);
    // On the first call neither group nor teamList exists yet, so a window's changeTabPage must
    // cope without them; hideTeamList does so by testing the list.
    chageTab(1);
    group = std::make_unique<GroupButton>(
        tab_, [this](int index) { return chageTab(index); }, kSelectTabImage);
    createTeamPanel();
}

// ---- tab strip ----

bool TeamTabPage::chageTab(int index) {
    auto& gating = GameSysModel::instance();
    // Only tab 2 is gated. The refusal comes before the titles and the page change, so the page in
    // place stays; a feature without a known opening level is announced with level 0.
    if (index == 2 && !gating.isSysEnabled(SystemIDS::siTeamFuben)) {
        const int level = gating.getSysOpenLevel(SystemIDS::siTeamFuben).value_or(0);
        ChatModel::instance().showText(std::to_string(level) + "级开启组队系统");
        return true;
    }
    tabTitles(index);
    changeTabPage(index);
    return false;
}

void TeamTabPage::tabTitles(int index) {
    for (int i = 1; i <= 2; ++i) {
        // A window without this title yields a null pointer, which the cast passes on, so that
        // title is skipped.
        if (auto title = std::dynamic_pointer_cast<engine::Text>(tabTitle(i))) {
            title->setTextColor(i == index ? kChosenTitle : kOtherTitle);
        }
    }
}

void TeamTabPage::hideTeamList() {
    if (teamList) teamList->setVisible(false);
}

void TeamTabPage::showTeamPage() {
    if (teamList) teamList->setVisible(true);
    // The tap action replaces the one the tab had; it runs after the group's choice of this same tap.
    if (tab_.size() > 1) tab_[1]->addClickEventListener([this](engine::Widget*) { onTeamTabTap(); });
}

// The first tap from the task page only sets lastTabSelect to 2; a further tap finds 2 there and
// opens the team window if a field team exists. A tap turned away by the dungeon-team check leaves
// lastTabSelect as it was.
void TeamTabPage::onTeamTabTap() {
    auto& team = TeamModel::instance();
    if (team.isHasTeamFb()) {
        ChatModel::instance().showText("请先退出组队副本队伍");
        return;
    }
    if (lastTabSelect == 2 && team.isHasYewaiTeam()) UIManager::instance().showWindow(TeamWin::kWindowName);
    lastTabSelect = 2;
}

// ---- team page ----

void TeamTabPage::createTeamPanel(bool needVisible) {
    // The old list must leave the container before the pointer is replaced, or it would remain
    // there beside the new one.
    if (teamList) teamList->removeFromParent();
    teamList = engine::ListView::create();
    teamList->setContentSize({233.0f, 165.0f});
    teamList->setClippingEnabled(true);
    teamList->setTouchEnabled(false);
    teamList->setPosition({3.0f, -5.0f});
    if (container_) container_->addChild(teamList);
    struct Entry {
        const char* title;
        std::function<void()> tap;
    };
    // The order matters outside this method: updateNotifyPoint puts its red dot on item 2, counted
    // from 0, which is the invitation button.
    const Entry entries[] = {
        {"点击创建队伍",
         [] {
             SkillModel::showTipsWin(
                 "{c=fff1c4}是否创建一个新的队伍", std::string("提示"),
                 [] { UIManager::instance().hide_window(winnames::skillResetTips); },
                 [] {
                     // Checked when the prompt is answered rather than when it opens, so a dungeon
                     // team joined in between still blocks the creation.
                     if (TeamModel::instance().isHasTeamFb()) return;
                     TeamWin::createMembers();
                     UIManager::instance().hide_window(winnames::skillResetTips);
                 });
         }},
        {"查看附近队伍",
         [] {
             if (!TeamModel::instance().isHasTeamFb()) UIManager::instance().showWindow(winnames::nearTeamWin);
         }},
        {"查看邀请列表", [] { UIManager::instance().showWindow(winnames::fbInviteTeamInfoWin); }},
    };
    for (const Entry& entry : entries) {
        auto button = engine::Button::create(kTeamButtonImage, {}, {}, engine::TextureResType::File);
        button->setScale9Enabled(true);
        button->setContentSize({220.0f, 55.0f});
        button->setTitleFontName(kFont);
        button->setTitleFontSize(22.0f);
        button->setTitleText(entry.title);
        // The action is copied into the listener because the entries array is local and ends with
        // this method, while the button lives on.
        button->addClickEventListener([tap = entry.tap](engine::Widget*) { tap(); });
        teamList->pushBackCustomItem(button);
    }
    teamList->setVisible(false);
    // This branch needs group. initTabStrip takes the default false and so passes it by.
    if (needVisible) {
        group->setSelectIndex(2);
        chageTab(2);
        teamList->setVisible(true);
    }
}

void TeamTabPage::createMemberList() {
    const auto& record = TeamModel::instance().getTeamMemberDataTable();
    // Works on a copy of the model's members; a missing record becomes an empty list, which the
    // return below handles.
    memberDataList = record ? record->memberList : std::vector<TeamModel::TeamMember>{};
    // The faces and the remembered mark belong to the old rows, so they are dropped together with
    // the old data. Otherwise memberFace would pair new records with old widgets.
    memberPanelTable.clear();
    lastSelectMemberImage.reset();
    if (memberDataList->empty()) return;

    if (teamList) teamList->removeFromParent();
    teamList = engine::ListView::create();
    teamList->setContentSize({233.0f, 220.0f});
    teamList->setClippingEnabled(false);
    teamList->setPosition({0.0f, -60.0f});
    if (container_) container_->addChild(teamList);
    // The record cannot be null here, since a null one gave an empty list and returned above.
    const std::int64_t leader = record->leaderActorId;
    // With two members, rows 1 and 2 show them and row 3 becomes the invitation slot. A fourth
    // member would get no row, so memberPanelTable can be shorter than memberDataList.
    for (int i = 1; i <= kTeamRows; ++i) {
        auto node = engineHelper::createNode(kMemberLayout);
        auto item = node ? engine::seekWidgetByName(node.get(), "Panel_1") : nullptr;
        if (!item) {
            Log::logError("TeamTabPage:createMemberList the member row layout has no Panel_1");
            return;
        }
        // The row is taken out of the layout's root first, as a node can have only one parent and
        // the list becomes the new one.
        item->removeFromParent();
        auto addPanel = child(item, "addMemPanel");
        auto info = child(item, "memInfoPanel");
        const bool member = i <= static_cast<int>(memberDataList->size());
        addPanel->setVisible(!member);
        info->setVisible(member);
        if (!member) {
            addPanel->addClickEventListener(
                [](engine::Widget*) { UIManager::instance().showWindow(winnames::inviteOtherWin); });
        } else {
            // Copied because the tap listener keeps it: the next refresh replaces memberDataList,
            // and a reference into it would dangle.
            const TeamModel::TeamMember data = (*memberDataList)[static_cast<std::size_t>(i - 1)];
            memberPanelTable.push_back(info);
            auto mark = child(info, "selectImage");
            mark->setVisible(false);
            child(info, "followFlag")->setVisible(false);
            child(info, "leaderFlag")->setVisible(leader == data.actorId);
            if (auto head = std::dynamic_pointer_cast<engine::ImageView>(child(info, "headImage"))) {
                head->loadTexture(fmt::format("icon/head/head_{}_{}.png", data.iconId, data.sex));
                head->ignoreContentAdaptWithSize(true);
            }
            setText(child(info, "playName"), data.name);
            setText(child(child(info, "quard"), "level"), std::to_string(data.level));
            if (auto bar = std::dynamic_pointer_cast<engine::LoadingBar>(child(info, "bloodLoading"))) {
                bar->setPercent(barPercent(data.hp, data.maxHp));
            }
            // The member button panel lies outside this window; it takes the record with the open.
            info->addClickEventListener([this, mark, data](engine::Widget*) {
                // Hiding the earlier mark before showing this one keeps a row marked when it is
                // tapped twice in a row.
                if (lastSelectMemberImage) lastSelectMemberImage->setVisible(false);
                mark->setVisible(true);
                lastSelectMemberImage = mark;
                UIManager::instance().showWindow(winnames::memberBtnPanel, data);
            });
        }
        teamList->pushBackCustomItem(item);
    }
    teamList->setVisible(true);
}

// The page switch comes first and acts on the old list; createMemberList then swaps in the new one
// and makes it visible itself.
void TeamTabPage::updateTeamList() {
    group->setSelectIndex(2);
    chageTab(2);
    createMemberList();
}

// Record i belongs to face i, because createMemberList adds faces in member order and none for
// invitation slots. The loop stops at the shorter of the two lists. The pointer put in record
// leads into memberDataList and holds only until that list is rebuilt.
engine::WidgetPtr TeamTabPage::memberFace(std::int64_t roleId, const TeamModel::TeamMember** record) const {
    if (!memberDataList) return nullptr;
    for (std::size_t i = 0; i < memberDataList->size() && i < memberPanelTable.size(); ++i) {
        if ((*memberDataList)[i].actorId != roleId) continue;
        if (record) *record = &(*memberDataList)[i];
        return memberPanelTable[i];
    }
    return nullptr;
}

// A role without a face is ignored. For a recorded maximum of 1200, a curBlood of 300 sets the bar
// to 25. Only the bar changes; the stored record keeps its old hp.
void TeamTabPage::updateTeamMemberBlood(std::int64_t curBlood, std::int64_t, std::int64_t roleId) {
    const TeamModel::TeamMember* member = nullptr;
    auto face = memberFace(roleId, &member);
    if (!face) return;
    if (auto bar = std::dynamic_pointer_cast<engine::LoadingBar>(child(face, "bloodLoading"))) {
        bar->setPercent(barPercent(curBlood, member->maxHp));
    }
}

void TeamTabPage::updateMemberData() {
    const auto& change = TeamModel::instance().getMemberChangeDataTable();
    auto entity = EntityManager::instance().get_entity(change.handle);
    auto actor = std::dynamic_pointer_cast<Actor>(entity);
    // Covers both a missing entity and one that is not an Actor; the whole change is then dropped.
    if (!actor) return;
    for (const auto& entry : change.memberChangeList) {
        // Ids are row numbers of the other-player property table; one outside it is skipped.
        const auto* row = Avatar::playerPropertyRow(entry.id);
        if (!row) {
            Log::logWarn("TeamTabPage:updateMemberData no property row", entry.id);
            continue;
        }
        // A known property without a setter is passed over silently, unlike an unknown id, which
        // is logged.
        if (row->setter) row->setter(*actor, static_cast<Actor::PropertyValue>(entry.value));
    }
}

void TeamTabPage::updateNotifyPoint(bool state) {
    // In a field team the third item is a member row or an invitation slot, not the invitation
    // button, so the dot goes on the tab alone.
    if (!TeamModel::instance().isHasYewaiTeam() && teamList) {
        if (auto third = teamList->getItem(2)) third->setNoticeVisibleState(state);
    }
    if (tab_.size() > 1) tab_[1]->setNoticeVisibleState(state);
}

void TeamTabPage::execExitTeam() {
    // Emptying the faces is enough to make memberFace find nobody, even though memberDataList
    // keeps its records until the next createMemberList.
    memberPanelTable.clear();
    createTeamPanel(true);
    TeamModel::instance().fini();
    if (UIManager::instance().find_window(winnames::memberBtnPanel)) UIManager::instance().hideWindow(winnames::memberBtnPanel);
}
