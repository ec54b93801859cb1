/*
 * Previews the awakened form of one treasure record. updateData looks up the related awakened
 * config id, compares both forms at the same star and stage, and fills in the gains, skills, model
 * and condition. The record and the awakened id are kept as members, because the skill and awaken
 * clicks read them later. Awakening branches on how the awakened form is obtained and closes the
 * window afterwards.
 */
#include "gamecore/systems/fabao/view/FabaoInfoWin.h"

#include <algorithm>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/entity/companion/Fabao.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/fabao/config/FabaoConfig.h"
#include "gamecore/systems/fabao/control/FabaoCC.h"
#include "gamecore/systems/fabao/view/FabaoDescWins.h"
#include "outside/VipWin.h"
#include "outside/YunYingModel.h"

namespace {

// A star and stage without a table row gives an empty list, so the missing form counts as zero in
// the comparison.
AttributeList sumsAt(int configId, int star, int stage) {
    const auto* row = FabaoConfig::findStarRow(configId, star, stage);
    return row ? FabaoConfig::attrSums(*row) : AttributeList{};
}

}  // namespace

FabaoInfoWin::FabaoInfoWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                           engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    w_.displayBg = requiredWidget<engine::Layout>("displayBg");
    w_.attackValue = requiredWidget<engine::Text>("attackValue");
    w_.defenceValue = requiredWidget<engine::Text>("defenceValue");
    w_.lifeValue = requiredWidget<engine::Text>("lifeValue");
    w_.fightValue = requiredWidget<engine::Text>("fightValue");
    w_.fightAtlas = requiredWidget<engine::TextAtlas>("fightAtlas");
    w_.addSkillBg1 = requiredWidget<engine::ImageView>("addSkillBg_1");
    w_.addSkillBg2 = requiredWidget<engine::ImageView>("addSkillBg_2");
    w_.cond = requiredWidget<engine::Text>("cond");
    w_.juexingbtn = requiredWidget<engine::Button>("juexingbtn");
    requiredWidget<engine::Button>("closeBtn")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    w_.juexingbtn->addClickEventListener([this](engine::Widget*) { clickAwaken(); });
    w_.addSkillBg1->setTouchEnabled(true);
    w_.addSkillBg1->addClickEventListener([this](engine::Widget*) { clickSkill(1); });
    w_.addSkillBg2->setTouchEnabled(true);
    w_.addSkillBg2->addClickEventListener([this](engine::Widget*) { clickSkill(2); });
}

void FabaoInfoWin::createByData(const FabaoModel::FabaoInfo& data) {
    auto win = UIManager::instance().showWindowAs<FabaoInfoWin>(kWindowName);
    if (win) win->updateData(data);
    // Stored even when no window came up.
    FabaoModel::instance().setPreviewSelectData(data);
}

void FabaoInfoWin::updateData(const FabaoModel::FabaoInfo& data) {
    data_ = data;
    const int c = FabaoModel::configIdOf(data);
    const auto cur = sumsAt(c, data.starNum, data.stageNum);
    // 0 stands for no awakened form; the lookups below then run with id 0.
    awakened_ = FabaoConfig::getRelateID(c).value_or(0);
    const auto awake = sumsAt(awakened_, data.starNum, data.stageNum);

    // Walks the awakened form's attributes: attack 500 against 320 gives 180, and a type the
    // current form lacks counts in full. A type that just the current form has is left out.
    AttributeList diff;
    for (const auto& a : awake) {
        const auto it = std::find_if(cur.begin(), cur.end(), [&](const Attribute& c) { return c.type == a.type; });
        diff.push_back({a.type, a.value - (it == cur.end() ? 0.0 : it->value)});
    }
    // Drops the fraction, so 180.7 shows as 180; a type missing from the gains shows 0.
    auto shown = [&](int type) {
        for (const auto& a : diff) {
            if (a.type == type) return std::to_string(static_cast<long long>(a.value));
        }
        return std::string("0");
    };
    w_.attackValue->setString(shown(AttributeType::aAttack));
    w_.defenceValue->setString(shown(AttributeType::aDefence));
    w_.lifeValue->setString(shown(AttributeType::aMaxHpAdd));
    // The fight value is computed from the gains alone, not as a difference of two totals.
    const auto fight = std::to_string(ItemModel::countFightValue(diff));
    w_.fightValue->setString(fight);
    w_.fightAtlas->setString(fight);

    const auto skills = FabaoConfig::getSkillConfig(awakened_);
    auto icon = [](const std::shared_ptr<engine::ImageView>& bg, const FabaoConfig::SkillRow* row) {
        bg->setVisible(row != nullptr);
        if (!row) return;
        if (auto img = engine::seekWidgetByName<engine::ImageView>(bg.get(), "itemIcon")) {
            img->loadTexture(SkillConfig::get_skill_icon_by_Lv(row->skillId, row->skillLevel));
            img->setScale(0.9f);
        }
    };
    // The size tests come before the element access: with one skill the second box gets null and
    // is hidden.
    icon(w_.addSkillBg1, skills.empty() ? nullptr : &skills[0]);
    icon(w_.addSkillBg2, skills.size() < 2 ? nullptr : &skills[1]);

    w_.displayBg->removeAllChildren();
    if (const auto modelId = FabaoConfig::getModelId(awakened_)) {
        if (auto node = Fabao::createShowModel(w_.displayBg.get(), *modelId)) {
            const auto size = w_.displayBg->getContentSize();
            node->setPosition({size.width * 0.52f, size.height / 2});
        }
    }
    w_.juexingbtn->setEnabled(awakened_ != kLockedAwakening);
    w_.juexingbtn->setBright(awakened_ != kLockedAwakening);
    w_.cond->setString("觉醒条件：" + FabaoConfig::getDescConf(awakened_).value_or(""));
}

// k counts from 1 and the skill list from 0; a box without a skill does nothing.
void FabaoInfoWin::clickSkill(int k) {
    const auto skills = FabaoConfig::getSkillConfig(awakened_);
    if (k == 1 && !skills.empty()) TalentDescWin::openByData(skills[0].skillId, 1, skills[0].skillLevel);
    if (k == 2 && skills.size() >= 2) BeidongDescWin::openByData(skills[1].skillId, 1, skills[1].skillLevel);
}

void FabaoInfoWin::clickAwaken() {
    if (!data_) return;
    const auto way = FabaoConfig::getGainConfById(awakened_);
    // No gain item gives the pair (0, 0); winId 0 then matches neither extra way, so extra() does
    // nothing.
    const auto [value, winId] = FabaoConfig::getGainItemValueById(awakened_).value_or(std::pair{0, 0});
    auto extra = [winId = winId] {
        if (winId == FabaoExtraWay::FABAO_BAIBEI || winId == FabaoExtraWay::FABAO_YUNYING) {
            YunYingModel::instance().OpenHurdredReturn();
        }
    };
    // The activation request carries the treasure's index, not the awakened config id.
    const int index = data_->index;
    if (way == FABAO_GAIN_WAY_EXTRA) {
        extra();
    } else if (way == FABAO_GAIN_WAY_ITEM) {
        // One item in the bag is enough to ask for activation; without it the click leads to the
        // extra way.
        if (ItemModel::instance().getItemCountById(value) >= 1) {
            FabaoCC::reqFabaoActive(index);
        } else {
            extra();
        }
    } else if (way == FABAO_GAIN_WAY_VIP) {
        VipWin::open();
        VipWin::selectVIPBtn(value);
    }
    // Reached for the other gain ways too, which just close the preview.
    UIManager::instance().hide_window(kWindowName);
}
