/*
 * Builds and drives the boss page: a horizontal strip of bosses with one detail panel that opens
 * behind the selected item, a reward list, the last winner, and a countdown with the go button.
 * The constructor works in a fixed order: layout, strip, selection, rewards, then the request
 * whose answer updateView shows. A selection goes through selectFuben, which moves the panel,
 * refills it and ends in startTime. From there a one-second timer calls showTime, which sets the
 * fixed deadline against the live activity state and the boss status of the last answer. destroy
 * stops that timer.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/kfbossfuben/view/kfBossFubenLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "common/CommonDefines.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ResourceHelper.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/struct/UserSkill.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/role/view/SkillTips.h"

namespace {

// The one monster whose figure is drawn smaller in the strip's details.
constexpr int kLargeMonster = 504;
constexpr float kLargeMonsterScale = 0.6f;
// Space above a reward heading, counted into the heading's own line height; slot lines are stacked
// without it.
constexpr float kRewardRowGap = 10.0f;
constexpr float kSlotsPerLine = 3.0f;
// Step from one slot's x to the next, not the space between two slots: a full line has them at 20,
// 140 and 260.
constexpr float kSlotGap = 120.0f;
constexpr float kLabelHeight = 26.0f;

// A monster without a configured name appears as its id in digits, so the strip and the details
// never stay blank for it.
std::string monsterName(int id) {
    return MonsterConfig::getMonsterName(id).value_or(std::to_string(id));
}

}  // namespace

// Searches from the page's root at each call and throws when the name is missing, so the result
// needs no null check. A layout that lacks a widget the constructor asks for stops the page from
// being built.
engine::WidgetPtr kfBossFubenLayer::widget(std::string_view name) const {
    auto w = engine::seekWidgetByName(view_.get(), name);
    if (!w) throw std::runtime_error("the boss tab's layout has no widget " + std::string(name));
    return w;
}

std::shared_ptr<engine::Text> kfBossFubenLayer::text(std::string_view name) const {
    auto t = std::dynamic_pointer_cast<engine::Text>(widget(name));
    if (!t) throw std::runtime_error("the boss tab's widget " + std::string(name) + " is no text");
    return t;
}

// The order matters: strip_, itemMode_ and detail_ must be set before buildStrip and selectFuben
// use them, and the selection checks its index against the items buildStrip made.
kfBossFubenLayer::kfBossFubenLayer() {
    view_ = std::dynamic_pointer_cast<engine::Widget>(resourceHelper::loadCSB(kLayout).getNode());
    if (!view_) throw std::runtime_error(std::string("the boss tab's layout cannot be loaded: ") + kLayout);
    strip_ = std::dynamic_pointer_cast<engine::ScrollView>(widget("ScrollView"));
    if (!strip_) throw std::runtime_error("the boss tab's ScrollView is no scroll view");
    // Stays in the layout as the hidden template of the strip's items; its width is also the item
    // pitch in every position sum below.
    itemMode_ = widget("itemMode");
    itemMode_->setVisible(false);
    detail_ = widget("detailPanel");
    // Moved into the strip's scroll content so that it scrolls with the items. detail_ keeps it
    // alive between the two parents, and as the strip is part of the page, name searches from the
    // root still reach its children.
    detail_->removeFromParent(false);
    strip_->addChild(detail_);
    detail_->setVisible(false);
    widget("rewardPanel")->setVisible(false);
    widget("shopBtn")->setVisible(false);

    widget("rankBtn")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().showWindow(winnames::kfBossFubenRankWin); });
    widget("switchBtn")->addClickEventListener([this](engine::Widget*) {
        auto boss = widget("bossPanel");
        auto reward = widget("rewardPanel");
        // The boss panel's visibility is the only record of which side is showing. The button's
        // text names the side the next click leads to, so it reads "Boss" while the rewards are
        // open.
        const bool toRewards = boss->isVisible();
        boss->setVisible(!toRewards);
        reward->setVisible(toRewards);
        text("switchText")->setString(toRewards ? "Boss" : "奖励");
    });
    widget("goBtn")->addClickEventListener([this](engine::Widget*) { onGo(); });
    for (int i = 1; i <= kSkillIcons; ++i) widget(fmt::format("monsterSkill_{}", i))->setVisible(false);

    buildStrip();
    selectFuben();
    buildRewards();
    kfBossFubenModel::instance().askWinInfo();
}

kfBossFubenLayer::~kfBossFubenLayer() = default;

void kfBossFubenLayer::destroy() {
    downCountTimer_.stop();
}

// ---- the strip ----

void kfBossFubenLayer::buildStrip() {
    const auto& bosses = kfBossFubenModel::getBossCfg();
    const float w = itemMode_->getContentSize().width;
    for (std::size_t i = 0; i < bosses.size(); ++i) {
        // The template is hidden, so the copy has to be made visible itself.
        auto item = itemMode_->clone();
        item->setName(fmt::format("bossItem_{}", i + 1));
        item->setVisible(true);
        if (auto name = engine::seekWidgetByName<engine::Text>(item.get(), "itemName")) {
            name->setString(g_func_transformToVerticalFont(monsterName(bosses[i].boss)));
        }
        // Captured by value, so each item keeps its own 1-based position, the numbering
        // selectFuben expects.
        const int index = static_cast<int>(i) + 1;
        if (auto bg = engine::seekWidgetByName(item.get(), "itemBg")) {
            bg->setTouchEnabled(true);
            bg->addClickEventListener([this, index](engine::Widget*) { selectFuben(index); });
        }
        item->setPosition({w * static_cast<float>(i), 5.0f});
        strip_->addChild(item);
        itemTable_.push_back(std::move(item));
    }
    // Never narrower than the visible strip, even with few bosses or none. The detail panel's
    // width is not counted yet; layoutStrip adds it at the first selection.
    const float inner = std::max(w * static_cast<float>(itemTable_.size()), strip_->getContentSize().width);
    strip_->setInnerContainerSize({inner, kInnerHeight});
    strip_->jumpToLeft();
}

// Moves the highlight and the detail panel to a new item. Choosing the current item again changes
// nothing here, and the strip does not scroll; selectFuben still refreshes the details afterwards.
void kfBossFubenLayer::onSelectItem(int index) {
    if (index == currentSelectId_) return;
    lastSelectId_ = currentSelectId_;
    currentSelectId_ = index;
    const float w = itemMode_->getContentSize().width;
    // The 1-based index puts the panel at the selected item's right edge: with items 100 wide,
    // item 2 covers 100 to 200 and the panel starts at 200.
    detail_->setPosition({w * static_cast<float>(index), 20.0f});
    detail_->setVisible(true);
    auto mark = [this](int at, const char* image) {
        // The first selection comes with lastSelectId_ at 0, which has no item to set back.
        if (at < 1 || static_cast<std::size_t>(at) > itemTable_.size()) return;
        if (auto bg = engine::seekWidgetByName<engine::ImageView>(itemTable_[static_cast<std::size_t>(at - 1)].get(),
                                                                   "itemBg")) {
            bg->loadTexture(image);
        }
    };
    mark(lastSelectId_, kItemBg);
    mark(currentSelectId_, kItemBgSelect);
    layoutStrip();
}

// Opens a gap as wide as the detail panel behind the selected item: items up to it keep their
// place, later ones shift right. With items 100 wide, a panel of 300 and item 2 selected, item 3
// moves from 200 to 500.
void kfBossFubenLayer::layoutStrip() {
    const float w = itemMode_->getContentSize().width;
    const float dw = detail_->getContentSize().width;
    for (std::size_t i = 0; i < itemTable_.size(); ++i) {
        const int at = static_cast<int>(i) + 1;
        itemTable_[i]->setPosition({w * static_cast<float>(i) + (at > currentSelectId_ ? dw : 0.0f), 5.0f});
    }
    const float stripW = strip_->getContentSize().width;
    const float inner = std::max(w * static_cast<float>(itemTable_.size()) + dw, stripW);
    strip_->setInnerContainerSize({inner, kInnerHeight});
    const float spare = inner - stripW;
    const float need = w * static_cast<float>(currentSelectId_ - 1);
    // Scrolls the selected item to the left edge as far as the content allows. Seven items of 100
    // and a panel of 300 in a strip of 600 give 1000 of content and 400 to spare: item 3 needs
    // 200, so 50 percent; item 6 needs 500, so it stops at 100. The test for no spare width keeps
    // the division from running on zero.
    const float percent = need > spare ? 100.0f : (spare <= 0.0f ? 0.0f : need / spare * 100.0f);
    strip_->scrollToPercentHorizontal(percent, 0.3f, true);
}

void kfBossFubenLayer::selectFuben(int index) {
    if (index == 0) {
        index = kfBossFubenModel::instance().getBossIndexByWday();
        // A week longer than the boss list: the first boss.
        if (static_cast<std::size_t>(index) > itemTable_.size()) index = 1;
    }
    // Also covers an empty boss list, where even the fallback to 1 has no item: nothing is
    // selected and the detail panel stays hidden.
    if (index < 1 || static_cast<std::size_t>(index) > itemTable_.size()) return;
    onSelectItem(index);
    onUpdateDetailPanel(index);
}

// Fills the details for a boss that onSelectItem has already made current, then restarts the
// countdown for it. It runs on a repeated click too, so the figure is built anew each time.
void kfBossFubenLayer::onUpdateDetailPanel(int index) {
    const auto& bosses = kfBossFubenModel::getBossCfg();
    if (index < 1 || static_cast<std::size_t>(index) > bosses.size()) return;
    const auto& row = bosses[static_cast<std::size_t>(index - 1)];
    text("nexTargetName")->setString(monsterName(row.boss));
    auto panel = widget("monsterPanel");
    panel->removeAllChildren();
    monster_ = EntityManager::instance().displayModels().createShowMonster(row.boss);
    if (monster_) {
        if (row.boss == kLargeMonster) monster_->setScale(kLargeMonsterScale);
        const auto size = panel->getContentSize();
        monster_->setPosition({size.width / 2.0f, size.height / 2.0f});
        panel->addChild(monster_);
    }
    for (int i = 1; i <= kSkillIcons; ++i) {
        auto icon = widget(fmt::format("monsterSkill_{}", i));
        const bool has = static_cast<std::size_t>(i) <= row.skills.size();
        icon->setVisible(has);
        icon->setTouchEnabled(has);
        // The icons are shared by all bosses, so the previous boss's handler is dropped before the
        // check below can leave the icon unused.
        icon->addClickEventListener(nullptr);
        if (!has) continue;
        const int skillId = row.skills[static_cast<std::size_t>(i - 1)];
        if (auto image = std::dynamic_pointer_cast<engine::ImageView>(icon); image && skillId != 0) {
            image->loadTexture(SkillConfig::get_skill_icon(skillId));
        }
        // The id is captured by value, as the handler outlives this loop. An id of 0 still takes
        // up an icon, but it loads no image and its click opens nothing.
        icon->addClickEventListener([skillId](engine::Widget*) {
            if (skillId == 0) return;
            if (auto tips = UIManager::instance().showWindowAs<SkillTips>(SkillTips::kWindowName)) {
                UserSkill skill;
                skill.skillId = skillId;
                tips->initView(skill, 1, false, false, true);
            }
        });
    }
    startTime(index);
}

// ---- the last run ----

void kfBossFubenLayer::updateView(const KfBossWinInfo& info) {
    auto figure = widget("roleModelPanel");
    figure->removeAllChildren();
    // The sect's name decides alone whether there was a winner; without it the player's name and
    // looks are not used.
    if (info.lastFirstGuildName.empty()) {
        text("firstGuildNameText")->setString("仙宗：暂无");
        text("firstGuildRoleNameText")->setString("暂无");
        widget("noPeoplePic")->setVisible(true);
    } else {
        text("firstGuildNameText")->setString("仙宗：" + info.lastFirstGuildName);
        text("firstGuildRoleNameText")->setString(info.lastFirstPlayerName);
        if (auto model = EntityManager::instance().displayModels().createShowPlayerModel(
                figure.get(), info.lastFirstPlayerBody, info.lastFirstPlayerWeapon, info.lastFirstPlayerWing)) {
            const auto size = figure->getContentSize();
            model->setPosition({size.width / 2.0f, size.height / 2.0f});
        }
        widget("noPeoplePic")->setVisible(false);
    }
    // Both fields must be set before startTime, which calls showTime at once and reads them for
    // the go button.
    bossStatus_ = info.bossStatus;
    answered_ = true;
    startTime(currentSelectId_);
}

// ---- rewards ----

std::string kfBossFubenLayer::rankLabel(int rank1, int rank2) {
    // Equal bounds give a single place, (1, 1) as "第1名"; a range such as (4, 10) gives "4~10名".
    return rank1 == rank2 ? fmt::format("第{}名", rank1) : fmt::format("{}~{}名", rank1, rank2);
}

// Works in two passes: headings and slot lines are first collected from top to bottom with their
// heights, then placed once the total is known, because y counts upwards from the bottom of the
// scroll content.
void kfBossFubenLayer::buildRewards() {
    auto scroll = std::dynamic_pointer_cast<engine::ScrollView>(widget("rewardScrollView"));
    if (!scroll) return;
    auto heading1 = text("targetText1");
    std::vector<engine::WidgetPtr> lines;  // top to bottom, each with its height
    std::vector<float> heights;
    auto addLine = [&](engine::WidgetPtr w, float h) {
        lines.push_back(std::move(w));
        heights.push_back(h);
    };
    // Breaks the awards into lines of three, so seven make lines of three, three and one. labels
    // is either empty or runs parallel to awards; with labels a line is 26 taller and its slots
    // are raised by that much to leave room below.
    auto slotLine = [&](const std::vector<const AwardRecord*>& awards, const std::vector<std::string>& labels) {
        for (std::size_t start = 0; start < awards.size(); start += static_cast<std::size_t>(kSlotsPerLine)) {
            auto line = engine::Widget::create();
            const float h = BagSlot::kSlotSize + (labels.empty() ? 0.0f : kLabelHeight);
            line->setContentSize({scroll->getContentSize().width, h});
            for (std::size_t k = start; k < awards.size() && k < start + static_cast<std::size_t>(kSlotsPerLine); ++k) {
                const float x = 20.0f + kSlotGap * static_cast<float>(k - start);
                auto slot = BagSlot::create();
                slot->setAwardData(awards[k]);
                slot->view->setPosition({x, labels.empty() ? 0.0f : kLabelHeight});
                line->addChild(slot->view);
                slots_.push_back(slot);
                if (!labels.empty()) {
                    auto label = std::dynamic_pointer_cast<engine::Text>(heading1->clone());
                    if (label) {
                        label->setName("rankLabel");
                        label->setString(labels[k]);
                        label->setAnchorPoint({0.5f, 0.5f});
                        label->setPosition({x + BagSlot::kSlotSize / 2.0f, kLabelHeight / 2.0f});
                        line->addChild(label);
                    }
                }
            }
            addLine(line, h);
        }
    };
    auto headingLine = [&](const std::string& name) {
        auto heading = text(name);
        // Taken out of its parent in the layout, since it is added to the scroll content further
        // down; the list of lines keeps it alive until then.
        heading->removeFromParent(false);
        heading->setAnchorPoint({0.0f, 0.0f});
        addLine(heading, heading->getContentSize().height + kRewardRowGap);
    };
    headingLine("targetText1");
    std::vector<const AwardRecord*> prize;
    for (const auto& a : kfBossFubenModel::getAwards()) prize.push_back(&a);
    slotLine(prize, {});
    auto placeLines = [&](const std::vector<BossPlaceRow>& rows) {
        std::vector<const AwardRecord*> firsts;
        std::vector<std::string> labels;
        for (const auto& row : rows) {
            // Skipping the row before either list grows keeps awards and labels in step. Only the
            // first award of a place row is shown.
            if (row.awards.empty()) continue;
            firsts.push_back(&row.awards.front());
            labels.push_back(rankLabel(row.rank1, row.rank2));
        }
        slotLine(firsts, labels);
    };
    headingLine("targetText2");
    placeLines(kfBossFubenModel::getwinAwards());
    headingLine("targetText3");
    placeLines(kfBossFubenModel::getloseAwards());

    float total = 0.0f;
    for (float h : heights) total += h;
    const float innerH = std::max(total, scroll->getContentSize().height);
    scroll->setInnerContainerSize({scroll->getContentSize().width, innerH});
    // Starts at the top edge and subtracts each height before placing, as a line's position is its
    // bottom. With 500 of content and heights 40 and 120, the lines stand at 460 and 340.
    float y = innerH;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        y -= heights[i];
        lines[i]->setPosition({10.0f, y});
        scroll->addChild(lines[i]);
    }
    scroll->jumpToTop();
}

// ---- countdown and go ----

std::string kfBossFubenLayer::countdownText(int status, double remaining) {
    // Status 2 counts to the end of the run; any other status, 3 included, counts to a start. Zero
    // or less switches to the matching closing text instead of a time.
    if (remaining <= 0.0) return status == 2 ? "本次远征结束" : "本次远征开启";
    return (status == 2 ? "远征进行中：" : "下次远征倒计时：") + Utils::formatTime(remaining, false);
}

void kfBossFubenLayer::startTime(int bossIndex) {
    downCountTimer_.stop();
    // The boss's status and the moment its count ends, fixed now; each tick
    // reads the game clock against that moment.
    const auto schedule = kfBossFubenModel::instance().getBossOpenTimeByIndex(bossIndex);
    countStatus_ = schedule ? std::optional<int>(schedule->status) : std::nullopt;
    deadline_ = GameModel::instance().getServerTimeStamp() + (schedule ? schedule->remaining : 0.0);
    // Called directly so that the label and button are right without waiting for the first tick.
    showTime();
    downCountTimer_.start(1.0f, [this](float) { showTime(); });
}

void kfBossFubenLayer::showTime() {
    auto label = text("tiemText");
    // A row without a usable week shows no countdown.
    const double left = std::max(0.0, deadline_ - GameModel::instance().getServerTimeStamp());
    label->setString(countStatus_ ? countdownText(*countStatus_, left) : "");
    auto go = widget("goBtn");
    // Asked again at each tick, so the button follows the activity opening or closing without a
    // new selection.
    const bool open = kfBossFubenModel::activityOpen();
    if (open && bossStatus_ != 0) label->setString("远征结束：BOSS已被击杀");
    // Dimmed while the last answer says the boss is killed; before any
    // answer the activity's state alone decides, so a lost answer never
    // locks the entry.
    const bool bright = open && (bossStatus_ == 0 || !answered_);
    go->setTouchEnabled(bright);
    go->setBright(bright);
    engineUIHelper::setIsGray(!bright, go.get());
}

// Checks activity, sect and camp in that order and reports only the first that fails; the request
// goes out when all three hold. No sect id and a sect id of 0 count alike as having no sect.
void kfBossFubenLayer::onGo() {
    if (!kfBossFubenModel::activityOpen()) {
        CenterNotice::addNotice("活动没有开启");
        return;
    }
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero || hero->getGuildId().value_or(0) == 0) {
        CenterNotice::addNotice("请先加入仙宗");
        return;
    }
    if (hero->getGuildCamp() == 0) {
        CenterNotice::addNotice("请先选择阵营");
        return;
    }
    kfBossFubenModel::instance().askGotoFuben();
}
