/*
 * Runs the equipment ranking page: a right-hand side that switches between rewards and ranking,
 * the first role's model, and the player's own rank and grades. The constructor loads the layout
 * and wires the buttons; after that the update methods push data in, and each can be called on its
 * own. Empty lists and a missing first entry are ignored, so what was drawn before stays. The
 * reward icons' slots are held in slots_ for as long as their rows are shown.
 */
#include "gamecore/systems/openserver/view/EquipRankLayer.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "common/helpers/ResourceHelper.h"
#include "common/ui/UIManager.h"
#include "common/utils/RankCaption.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/systems/common/link/HyperLink.h"
#include "gamecore/systems/fuli/view/FuliPage.h"
#include "gamecore/systems/openserver/view/AwardIcons.h"

namespace {

constexpr const char* kGradeArt = "ui/openserver/grade_";

}  // namespace

EquipRankLayer::EquipRankLayer(std::string_view windowName) : windowName_(windowName) {
    view_ = std::dynamic_pointer_cast<engine::Widget>(resourceHelper::loadCSB(kLayout).getNode());
    // The pointer is null when the loaded root is not a Widget. Throwing here keeps the child
    // lookups below from running on a null view.
    if (!view_) throw std::runtime_error("the equipment page layout cannot be loaded");
    rightShow_ = widget("right_show_panel");
    rightRank_ = widget("right_rank_panel");
    roleHolder_ = widget("show_role_panel");
    awardList_ = FuliPage::child<engine::ListView>(view_.get(), "award_listview");
    rankList_ = FuliPage::child<engine::ListView>(view_.get(), "rank_listview");
    rightRank_->setVisible(false);
    widget("text_no_rank")->setVisible(false);

    auto toggleButton = widget("btn_goto_rank");
    // Draws the switch button above siblings with a lower order, so neither right-hand panel
    // covers it.
    toggleButton->setLocalZOrder(10);
    toggleButton->addClickEventListener([this](engine::Widget*) { toggle(); });
    auto title = widget("show_chenghao_panel");
    const auto size = title->getContentSize();
    titleEffect_ =
        EffectManage::playChenghaoEffectForEver(title.get(), kTitleEffect, size.width / 2.0f, size.height / 2.0f);

    // The order matches the button names: btn_goto_1 takes kLinks[0], and btn_goto_4 takes
    // kLinks[3]. A new link needs both a button in the layout and a higher loop bound.
    static constexpr int kLinks[] = {HyperLinkIds::BagWin, HyperLinkIds::Strong, HyperLinkIds::LayIn,
                                     HyperLinkIds::JingLian};
    for (int k = 1; k <= 4; ++k) {
        auto b = widget("btn_goto_" + std::to_string(k));
        b->setTag(k);
        // Copied per button, so each listener keeps its own link after k has moved on.
        const int link = kLinks[k - 1];
        b->addClickEventListener([this, link](engine::Widget*) {
            UIManager::instance().hide_window(windowName_);
            HyperLink::gotoLink(link);
        });
    }
}

engine::WidgetPtr EquipRankLayer::widget(std::string_view name) const { return FuliPage::child(view_.get(), name); }

std::shared_ptr<engine::Text> EquipRankLayer::text(std::string_view name) const {
    return FuliPage::child<engine::Text>(view_.get(), name);
}

void EquipRankLayer::toggle() {
    // Both panels are set from the flag after it flips, so one is shown and the other hidden after
    // every click.
    isRankPanel_ = !isRankPanel_;
    rightRank_->setVisible(isRankPanel_);
    rightShow_->setVisible(!isRankPanel_);
}

void EquipRankLayer::updateFirstShow(const std::optional<DisplayEntry>& entry) {
    if (!entry) return;
    // Names go into plain labels.
    text("text_one_name")->setString(entry->roleName);
    text("text_one_guild")->setString(entry->guildName.empty() ? kNoGuild : entry->guildName);
    text("text_one_fight")->setString(std::to_string(entry->fightValue));
    // The first role is drawn at full scale instead of the default 0.7, and a weapon of −1 is
    // passed on unchanged.
    rankdisplay::showModel(*roleHolder_, *entry, rankdisplay::WeaponRule::asItComes, 1.0f);
}

// The place is counted from the position in the list, not read from the row, so the rows must
// arrive already sorted. The first three get a medal picture, such as rank_3.png for the third;
// from the fourth on the number is shown instead.
void EquipRankLayer::updateRankList(const std::vector<RankEntry>& rows) {
    if (rows.empty()) return;
    rankList_->removeAllItems();
    int place = 0;
    for (const auto& row : rows) {
        ++place;
        auto item = FuliPage::takePanel(kRankItem, "Panel_item");
        auto medal = FuliPage::child<engine::ImageView>(item.get(), "Image_medal");
        auto rank = FuliPage::child<engine::Text>(item.get(), "Text_rank");
        rank->setString(std::to_string(place));
        if (place <= 3) {
            medal->loadTexture(fmt::format("ui/common_/rank_{}.png", place));
            medal->setVisible(true);
            rank->setVisible(false);
        } else {
            medal->setVisible(false);
            rank->setVisible(true);
        }
        FuliPage::child<engine::Text>(item.get(), "Text_name")->setString(row.roleName);
        FuliPage::child<engine::Text>(item.get(), "Text_value")->setString(std::to_string(row.fightValue));
        rankList_->pushBackCustomItem(item);
    }
}

// Two different texts have names that differ only in the case of the first letter. Text_my_rank
// always shows something, either the number or kNoRank, while text_my_rank and text_no_rank take
// turns being visible. A rank of 0 counts as unranked, just like no rank, and the value is written
// in both cases.
void EquipRankLayer::updateMyRank(std::optional<int> rank, std::int64_t value) {
    auto myRank = text("text_my_rank");
    auto noRank = widget("text_no_rank");
    if (!rank || *rank == 0) {
        text("Text_my_rank")->setString(kNoRank);
        myRank->setVisible(false);
        noRank->setVisible(true);
    } else {
        text("Text_my_rank")->setString(std::to_string(*rank));
        myRank->setString(std::to_string(*rank));
        myRank->setVisible(true);
        noRank->setVisible(false);
    }
    text("Text_my_fightValue")->setString(std::to_string(value));
}

void EquipRankLayer::updataRightShowPanel(const std::vector<EquipRankTier>& tiers, const EquipScores& scores) {
    updateRewardList(tiers);
    updateMyGrade(scores);
}

void EquipRankLayer::updateRewardList(const std::vector<EquipRankTier>& tiers) {
    if (tiers.empty()) return;
    awardList_->removeAllItems();
    // The old slots belong to the rows just removed, so they go together with them before new ones
    // are collected.
    slots_.clear();
    for (const auto& tier : tiers) {
        auto item = FuliPage::takePanel(kAwardItem, "Panel_item");
        FuliPage::child<engine::Text>(item.get(), "Text_title")
            ->setString(RankCaption::inclusive(tier.rankleft, tier.rankRight));
        auto icons = FuliPage::child<engine::Widget>(item.get(), "Panel_icons");
        // everyEntry is true, so awards with a count of 0 are drawn too. Moving the slots into
        // slots_ keeps the icons' touch handling alive after this loop.
        for (auto& slot : awardicons::place(*icons, tier.awards, true)) slots_.push_back(std::move(slot));
        awardList_->pushBackCustomItem(item);
    }
}

void EquipRankLayer::updateMyGrade(const EquipScores& scores) {
    if (scores.empty()) return;
    const auto& grades = OpenServerConfig::getEquipGrades();
    std::int64_t total = 0;
    // Stops at the shorter of the two lists, so a score without a grade table is neither graded
    // nor added to the total.
    for (std::size_t k = 0; k < scores.size() && k < grades.size(); ++k) {
        total += scores[k];
        for (const auto& row : grades[k]) {
            // Both bounds are inclusive and the first matching row wins. With rows 0–99 and
            // 100–199, a score of 100 takes the second. If no row matches, the picture stays as it
            // was, but the score still counts in the total.
            if (row.min <= scores[k] && scores[k] <= row.max) {
                gradeImages_[k] = kGradeArt + row.name + ".png";
                FuliPage::child<engine::ImageView>(view_.get(), "image_grad_" + std::to_string(k + 1))
                    ->loadTexture(gradeImages_[k]);
                break;
            }
        }
    }
    text("text_my_totalfight")->setString(std::to_string(total));
}

// The parameter hides the text() method, so the call needs this->.
void EquipRankLayer::updateEndTime(const std::string& text) { this->text("text_left_time")->setString(text); }
