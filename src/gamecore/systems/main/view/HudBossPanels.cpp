// The boss target and shield bars and the statistics panel's contents, with
// the frame's forwarders to them.
#include "common/ui/WindowNames.h"
#include "gamecore/systems/main/view/HudBossPanels.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/Log.h"
#include "common/helpers/EngineHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/fengyinyaoshou/model/FengyinyaoshouModel.h"
#include "gamecore/systems/guild/model/GuildConfig.h"
#include "gamecore/systems/main/view/BossStatisticsPanel.h"
#include "gamecore/systems/main/view/HudShown.h"
#include "gamecore/systems/main/view/HudTaskPanel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/TeamTabPage.h"
#include "outside/BossHPBar.h"

namespace {

constexpr const char* kFont = "font0.ttf";
constexpr float kBossBarWidth = 350.0f;
constexpr float kBossBarHeight = 20.0f;
constexpr std::int64_t kThousand = 1000;

// The whole percentage of hp in maxHp, halves away from zero; 0 for a maximum of 0 or less.
int wholePercent(std::int64_t hp, std::int64_t maxHp) {
    if (maxHp <= 0) return 0;
    // Converted to double before the multiplication, so a very large hp times 100 cannot overflow
    // the integer type.
    return static_cast<int>(std::llround(static_cast<double>(hp) * 100.0 / static_cast<double>(maxHp)));
}

// The score label of a value: over 1000 without a sect name, thousands and "k".
std::string statisticsValue(std::int64_t value, bool withGuildName) {
    // Whole thousands, with the rest dropped: 1000 stays "1000", 1001 and 1999 both read "1k",
    // 2500 reads "2k". With a sect name the full number is shown.
    if (!withGuildName && value > kThousand) return std::to_string(value / kThousand) + "k";
    return std::to_string(value);
}

}  // namespace

HudBossPanels::HudBossPanels(MainPanel& hud) : HudPart(hud) {}

// Defined in this file because deleting bossHPView_ needs the complete BossHPBar type, which is
// included here.
HudBossPanels::~HudBossPanels() = default;

// ---- construction and end ----

void HudBossPanels::initBossPanel() {
    // Builds the target bar once per HUD. The later methods use target_, bossName_, bossLevel_ and
    // bossHPView_ without null tests, so this has to run before any of them.
    target_ = hud_.requiredWidget<engine::Widget>("TagetPanel");
    bossName_ = hud_.requiredWidget<engine::Text>("Text_Bossname");
    bossName_->setPositionY(bossName_->getPositionY() - 30.0f);
    // Draws the name above siblings with a lower order, whenever they were added.
    bossName_->setLocalZOrder(3);
    target_->setVisible(false);
    // The bar gets only a raw pointer to the panel; target_ keeps that panel alive.
    bossHPView_ = std::make_unique<BossHPBar>(target_.get(), kBossBarWidth, kBossBarHeight);
    bossLevel_ = engine::Text::create("", kFont, 15.0f);
    bossLevel_->setTextColor({255, 241, 196, 255});
    bossLevel_->setPosition({-19.0f, 8.0f});
    target_->addChild(bossLevel_);
    Text_bossbuff_time = hud_.requiredWidget<engine::Text>("Text_bossbuff_time");
}

void HudBossPanels::initStatisticsPanel() {
    // The statistics panel belongs to the task panel, which must therefore be built before this
    // runs.
    const auto& panel = hud_.taskPanel().statisticsPanel()->panel;
    // Widget names count from 1 and the table from 0: entry 0 holds "Text_rank_1" and
    // "Text_rank_score1". A label that is not found stays null and is skipped when the ranks are
    // filled in.
    for (std::size_t i = 0; i < rankTable_.size(); ++i) {
        const std::string row = std::to_string(i + 1);
        rankTable_[i] = {engine::seekWidgetByName<engine::Text>(panel.get(), "Text_rank_" + row),
                         engine::seekWidgetByName<engine::Text>(panel.get(), "Text_rank_score" + row)};
    }
    selfRank_ = engine::seekWidgetByName<engine::Text>(panel.get(), "Text_rank_self");
    selfScore_ = engine::seekWidgetByName<engine::Text>(panel.get(), "Text_rank_selfscore");
    playerName_ = engine::seekWidgetByName<engine::Text>(panel.get(), "Text_rank_selfname");
    if (auto button = TeamTabPage::child(panel, "Button_4")) {
        button->addClickEventListener([this](engine::Widget*) {
            // The name is read at the tap, so setShowStatisticsWindowName can change the target
            // without a new listener. Until a name is set the button does nothing.
            if (statisticsWindowName) UIManager::instance().showWindow(*statisticsWindowName);
        });
    }
    // Stays hidden until updateFyysScorePanel has a valid report to show.
    if (auto row = TeamTabPage::child(panel, "fyys_score_Panel")) row->setVisible(false);
}

void HudBossPanels::destroy() {
    if (bossHPView_) bossHPView_->destroy();
    // Clearing the map only drops this side's hold on a slot; its view is also a child of the
    // score row and has to be taken out of it.
    for (auto& [index, slot] : fyysAwards_) slot->view->removeFromParent();
    fyysAwards_.clear();
}

// ---- boss target and shield bars ----

void HudBossPanels::showBossHpBar(bool isShow, std::optional<std::string_view> bossName, std::optional<std::int64_t> hp,
                                  std::optional<std::int64_t> maxhp, std::optional<int> level) {
    std::optional<std::string> name;
    // Cuts a bracketed suffix so the label does not end up with two. "Wolf(80%)" with 50 of 200 hp
    // becomes "Wolf" and then "Wolf(25%)". Without a bracket find gives npos and substr keeps the
    // whole name.
    if (bossName) name = std::string(bossName->substr(0, bossName->find('(')));
    if (isShow) {
        // Has to be read before setVisible at the end changes it; it separates the bar's arrival
        // from a refresh of one already on screen.
        const bool arriving = !target_->isVisible();
        // Only a bar already on screen goes through update_hp; one that is arriving starts
        // directly with set_hp.
        if (!arriving && hp && maxhp) updateBossBlood(*hp, *maxhp);
        if (hp) bossHPView_->set_hp(*hp, maxhp.value_or(0));
        if (name) {
            std::string label = *name;
            if (hp && maxhp) label += "(" + std::to_string(wholePercent(*hp, *maxhp)) + "%)";
            bossName_->setString(label);
            bossNameShown_ = *name;
            // An unknown level empties the label, so the previous boss's level does not stay
            // beside a new name.
            bossLevel_->setString(level ? std::to_string(*level) : std::string());
        }
        // The corner's rows make room for the bar as it comes; every hit on
        // the boss updates the bar alone, so rows the player slid back in
        // with the toggle stay where the player put them.
        if (arriving) hud_.showRightTopMenus(false);
    } else {
        // Runs on each hide, even if the bar was not showing, so a caller that wants the menus
        // left alone has to check the bar first.
        hud_.showRightTopMenus(true);
    }
    target_->setVisible(isShow);
}

void HudBossPanels::updateBossBlood(std::int64_t curHp, std::int64_t maxHp) {
    bossHPView_->update_hp(curHp, maxHp);
}

void HudBossPanels::initBossBUffview(std::int64_t change, std::int64_t maxnumber) {
    bossPanelShown_ = true;
    regions().bossBuffPanel->setVisible(true);
    updateBossBuffview(change, maxnumber);
}

void HudBossPanels::updateBossBuffview(std::int64_t change, std::int64_t maxnumber) {
    // The text shows the raw pair, such as "30/100", while the bar takes the percentage from
    // TeamTabPage::barPercent. Both widgets are looked up on each call, and a missing bar is
    // passed over.
    TeamTabPage::setText(hud_.seekWidgetByName("Text_boss_buff"),
                         std::to_string(change) + "/" + std::to_string(maxnumber));
    if (auto bar = hud_.seekWidgetByName<engine::LoadingBar>("boss_buff_hp")) {
        bar->setPercent(TeamTabPage::barPercent(change, maxnumber));
    }
}

void HudBossPanels::hide_bossBuff() {
    bossPanelShown_ = false;
    regions().bossBuffPanel->setVisible(false);
    // Takes the target bar away together with the buff panel, which also brings the top-right
    // menus back.
    showBossHpBar(false, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
}

// ---- statistics panel ----

void HudBossPanels::setShowStatisticsWindowName(std::string windowName) {
    const auto& panel = hud_.taskPanel().statisticsPanel()->panel;
    // Compared before the next line moves the string away; afterwards windowName no longer holds
    // the name.
    const bool guildFight = windowName == winnames::fengyinyaoshouWin;
    statisticsWindowName = std::move(windowName);
    if (auto face = TeamTabPage::child(panel, "Image_guild_fight")) face->setVisible(guildFight);
    if (auto face = TeamTabPage::child(panel, "Image_9")) face->setVisible(!guildFight);
    // The score row is only ever hidden here. For the sect fight it waits for
    // updateFyysScorePanel, which shows it once there are figures.
    if (!guildFight) {
        if (auto row = TeamTabPage::child(panel, "fyys_score_Panel")) row->setVisible(false);
    }
}

void HudBossPanels::updateFBStatisticsInfo(const std::optional<std::vector<HudRankEntry>>& rankInfo,
                                           std::optional<int> selfRank, std::int64_t selfValue,
                                           const std::optional<std::string>& guildName) {
    // The mere presence of a sect name changes two things: scores are written in full instead of
    // in thousands, and the own row carries the sect's name instead of the hero's.
    const bool withGuild = guildName.has_value();
    // No list and an empty list differ: without a list the rows stay as they are, while an empty
    // one clears them all.
    if (rankInfo) {
        for (std::size_t i = 0; i < rankTable_.size(); ++i) {
            auto& [name, score] = rankTable_[i];
            // Rows beyond the end of the list are emptied, so names from a longer earlier ranking
            // do not linger. Entries beyond the table are not shown.
            const bool has = i < rankInfo->size();
            if (name) name->setString(has ? (*rankInfo)[i].name : std::string());
            if (score) score->setString(has ? statisticsValue((*rankInfo)[i].value, withGuild) : std::string());
        }
    }
    // Without a rank the label keeps its earlier text, whereas the own score below is written each
    // time.
    if (selfRank && selfRank_) selfRank_->setString(std::to_string(*selfRank));
    if (selfScore_) selfScore_->setString(statisticsValue(selfValue, withGuild));
    if (playerName_) {
        std::string own;
        if (guildName) {
            own = *guildName;
        } else if (auto hero = EntityManager::instance().get_player_avatar()) {
            own = hero->getName().value_or(std::string());
        }
        playerName_->setString(own);
    }
}

// Shows the hero's score towards one award grade. The flag steers the button: 0 is not enough
// points, 1 can be claimed, 2 is claimed. Grade and count are positions in the award table,
// counted from 1.
void HudBossPanels::updateFyysScorePanel(std::int64_t score, int awardGrade, int flag, int awardCount) {
    const auto& config = GuildConfig::getFyysPersonalAward();
    if (!config) {
        Log::logError("MainPanel:updateFyysScorePanel 配置为空");
        return;
    }
    const int grades = static_cast<int>(config->size());
    // A grade or a count the table does not hold would read past it: the report is refused.
    if (awardGrade < 1 || awardGrade > grades || awardCount < 1 || awardCount > grades || flag < 0 || flag > 2) {
        Log::logError("MainPanel:updateFyysScorePanel grade", awardGrade, "count", awardCount, "flag", flag,
                      "outside the table of", grades, "grades");
        return;
    }
    const auto& panel = hud_.taskPanel().statisticsPanel()->panel;
    auto row = TeamTabPage::child(panel, "fyys_score_Panel");
    if (!row) return;
    row->setVisible(true);
    const auto& grade = (*config)[static_cast<std::size_t>(awardGrade - 1)];
    const std::int64_t last = (*config)[static_cast<std::size_t>(awardCount - 1)].jifen;
    // The shown score stops at the points of the grade that awardCount names: with 500 there, a
    // score of 620 in a grade of 500 reads "500/500".
    TeamTabPage::setText(TeamTabPage::child(row, "text_self_score"),
                         fmt::format("{}/{}", std::min(score, last), grade.jifen));
    auto button = std::dynamic_pointer_cast<engine::Button>(TeamTabPage::child(row, "get_award_button"));
    auto allClaimed = TeamTabPage::child(row, "text_all_getaward");
    if (flag == 2) {
        if (button) {
            button->setBright(false);
            button->setTitleText("已领取");
            button->setTouchEnabled(false);
        }
        if (allClaimed) allClaimed->setVisible(true);
        // Nothing is left to claim, so the award slots leave the row and the map, and the steps
        // for a claimable grade are skipped.
        for (auto& [index, slot] : fyysAwards_) slot->view->removeFromParent();
        fyysAwards_.clear();
        return;
    }
    if (button) {
        // With flag 0 the button looks dim but still takes touches, because the tap is what tells
        // the player that points are lacking.
        button->setBright(flag == 1);
        button->setTouchEnabled(true);
        // Set again with each report, since the listener holds copies of the flag and grade; an
        // older one would answer with the earlier state.
        button->addClickEventListener([flag, awardGrade](engine::Widget*) {
            if (flag == 0) {
                ChatModel::instance().showText("积分不足");
            } else {
                FengyinyaoshouModel::instance().reqSelfScoreAwards(awardGrade);
            }
        });
    }
    if (allClaimed) allClaimed->setVisible(false);
    // A report that only changes the score or flag ends here, so the slots are not filled again
    // for the same grade.
    if (awardGrade == fyyscurAwardGrade) return;
    for (std::size_t i = 0; i < grade.Awards.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        // Indexing the map adds an empty entry for a new position, which the next lines fill. A
        // slot left from an earlier grade is reused and only gets new award data.
        auto& slot = fyysAwards_[index];
        if (!slot) {
            slot = BagSlot::create();
            slot->setAnchorPoint(0.5f, 0.5f);
            slot->setScale(0.5f);
            // Slots stand 46 apart from x 80: the first three are at 80, 126 and 172.
            slot->setPosition(80.0f + static_cast<float>(i) * 46.0f, 30.0f);
            row->addChild(slot->view);
        }
        slot->setAwardData(grade.Awards[i]);
        slot->view->setVisible(true);
    }
    // Slots of an earlier grade with more awards would show awards this grade does not give.
    for (auto& [index, slot] : fyysAwards_) {
        if (index > static_cast<int>(grade.Awards.size())) slot->view->setVisible(false);
    }
    fyyscurAwardGrade = awardGrade;
}

// Copies what the bar displays into the report without changing the HUD. While the bar is hidden,
// name, hp, percent and level in out are left as the caller passed them.
void HudBossPanels::fillShown(HudShown& out) const {
    auto& bar = out.bossBar;
    bar.shown = target_->isVisible();
    if (bar.shown) {
        bar.name = bossNameShown_;
        bar.hp = bossHPView_->hp();
        bar.maxHp = bossHPView_->maxHp();
        bar.percent = static_cast<int>(std::lround(bossHPView_->percent()));
        const std::string& level = bossLevel_->getString();
        // The label is only written with a whole number or an empty text, so after the test for
        // empty the conversion finds digits.
        if (!level.empty()) bar.level = std::stoi(level);
    }
    // The bar sends the right-top corner away while it shows (the slide
    // itself takes a quarter second).
    bar.topRightMenusHidden = target_->isVisible() || !hud_.rightTopMenusIsShow();
}

// ---- the frame's operations of the boss side ----

void MainPanel::showBossHpBar(bool isShow, std::optional<std::string_view> bossName, std::optional<std::int64_t> hp,
                              std::optional<std::int64_t> maxhp, std::optional<int> level) {
    // Static, so other features can call it without holding the HUD; with no HUD open the call has
    // no effect.
    if (auto hud = find()) hud->parts_.bosses->showBossHpBar(isShow, bossName, hp, maxhp, level);
}

void MainPanel::initBossBUffview(std::int64_t change, std::int64_t maxnumber, const std::any&) {
    // The last parameter is accepted for the callers' sake and not passed on.
    parts_.bosses->initBossBUffview(change, maxnumber);
}

void MainPanel::updateBossBuffview(std::int64_t change, std::int64_t maxnumber) {
    parts_.bosses->updateBossBuffview(change, maxnumber);
}

void MainPanel::hide_bossBuff() {
    parts_.bosses->hide_bossBuff();
}

void MainPanel::setShowStatisticsWindowName(std::string windowName) {
    parts_.bosses->setShowStatisticsWindowName(std::move(windowName));
}

void MainPanel::updateFBStatisticsInfo(const std::optional<std::vector<RankEntry>>& rankInfo,
                                       std::optional<int> selfRank, std::int64_t selfValue,
                                       const std::optional<std::string>& guildName) {
    // Static like showBossHpBar, so a ranking that arrives while no HUD is open is dropped, not
    // stored for the next one.
    if (auto hud = find()) hud->parts_.bosses->updateFBStatisticsInfo(rankInfo, selfRank, selfValue, guildName);
}

void MainPanel::updateFyysScorePanel(std::int64_t score, int awardGrade, int flag, int awardCount) {
    parts_.bosses->updateFyysScorePanel(score, awardGrade, flag, awardCount);
}
