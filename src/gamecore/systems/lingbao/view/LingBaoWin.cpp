/*
 * Draws the two treasure pages from LingBaoModel and LingBaoConfig. The constructor binds the
 * widgets and then asks for the list; updateView does nothing until the model has one. Tab presses
 * go through onTab and changeMode to updateView, which redraws only the current page and then sets
 * which page is visible. drawPage also picks the skill kept in shown_, which the skill button's
 * press later passes to the tip window.
 */
#include "gamecore/systems/lingbao/view/LingBaoWin.h"

#include <fmt/format.h>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/lingbao/control/LingBaoCC.h"
#include "gamecore/systems/lingbao/model/LingBaoModel.h"
#include "gamecore/systems/role/view/SkillTips.h"
#include "gamecore/systems/tips/view/TipsText.h"

namespace {

const engine::Color3B kTitleSelected{123, 38, 0};
const engine::Color3B kTitleNormal{247, 240, 221};
constexpr float kSkillIconSize = 92.0f;

// The page's widget name of a treasure's part: "Text_name3" on the attack
// page, "Text_name_3" on the defence page.
std::string partName(const char* part, int page, int k) {
    return page == LingBaoWin::kAttack ? fmt::format("{}{}", part, k) : fmt::format("{}_{}", part, k);
}

// Acts on touch-down, not on release. The listener owns fn, but an object that fn points to, such
// as the window, must live as long as the listener can fire.
void onTouchDown(const std::shared_ptr<engine::Widget>& w, std::function<void()> fn) {
    w->setTouchEnabled(true);
    w->addTouchEventListener([fn = std::move(fn)](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t == engine::Widget::TouchEventType::Began) fn();
    });
}

}  // namespace

LingBaoWin::LingBaoWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    requiredWidget<engine::Button>("closeBtn")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    // The widgets are bound before the request goes out, since the redraw that follows an answer
    // uses them.
    initView();
    LingBaoCC::instance().RequestLingBaoData();
}

void LingBaoWin::initView() {
    for (int p : {kAttack, kDefence}) {
        const auto i = static_cast<std::size_t>(p - 1);
        tabs_[i] = requiredWidget<engine::Button>(fmt::format("Button_{}", p));
        tabs_[i]->addClickEventListener([this, p](engine::Widget*) { onTab(p); });
        pages_[i] = requiredWidget<engine::Widget>(fmt::format("Panel_{}", p));
        // The five treasures of the page: their effects and the press that opens their level-up window.
        for (int k = 1; k <= 5; ++k) {
            // Positions run 1 to 5 on the attack page and 6 to 10 on the defence page: page 2, k 3
            // gives 5 + 3 = 8, and so effect 1035.
            const int position = (p - 1) * 5 + k;
            auto area = requiredWidget<engine::Widget>(partName("Panel_effect", p, k));
            // A treasure whose effect cannot be created still gets its press handler below.
            if (auto effect = EffectManage::playUIEffectForEver(area.get(), kFirstEffect + position, 50, 50,
                                                                std::nullopt, {}, true)) {
                effect->setScale(0.5f);
                effects_.push_back(std::move(effect));
            }
            onTouchDown(requiredWidget<engine::Widget>(partName("Panel_lb", p, k)),
                        [position] { LingBaoModel::instance().openLevelUpWin(position); });
        }
    }
    for (std::size_t i = 0; i < attrName_.size(); ++i) {
        attrName_[i] = requiredWidget<engine::Text>(fmt::format("Text_attr{}", i + 1));
        attrValue_[i] = requiredWidget<engine::Text>(fmt::format("Text_attrValue{}", i + 1));
    }
    fight_ = requiredWidget<engine::Text>("fightValue");
    skillText_ = requiredWidget<engine::Text>("Text_skill");
    skillLevel_ = requiredWidget<engine::Text>("Text_skillLv");
    skill_ = requiredWidget<engine::Button>("Button_skill");
    onTouchDown(skill_, [this] { onSkill(); });
}

LingBaoWin* LingBaoWin::find() { return dynamic_cast<LingBaoWin*>(UIManager::instance().find_window(kWindowName).get()); }

void LingBaoWin::onTab(int page) {
    // Must run before changeMode overwrites page_, which still names the old tab here. When the
    // current tab is pressed again, the second load wins and it stays selected.
    tabs_[static_cast<std::size_t>(page_ - 1)]->loadTextureNormal(kTabNormal);
    tabs_[static_cast<std::size_t>(page - 1)]->loadTextureNormal(kTabSelected);
    changeMode(page);
}

void LingBaoWin::changeMode(int page) {
    // Refusing other values keeps page_ at 1 or 2, which the page_ - 1 indexes into tabs_ rely on.
    if (page != kAttack && page != kDefence) return;
    page_ = page;
    for (int p : {kAttack, kDefence}) {
        tabs_[static_cast<std::size_t>(p - 1)]->setTitleColor(p == page ? kTitleSelected : kTitleNormal);
    }
    updateView();
}

void LingBaoWin::updateView() {
    // page_ has already been stored, so a tab chosen before the list arrives is the one drawn when
    // it does.
    if (!LingBaoModel::instance().getLingBaoData()) return;
    drawPage(page_);
    pages_[0]->setVisible(page_ == kAttack);
    pages_[1]->setVisible(page_ == kDefence);
}

void LingBaoWin::drawPage(int cls) {
    auto& model = LingBaoModel::instance();
    for (int k = 1; k <= 5; ++k) {
        const int position = (cls - 1) * 5 + k;
        const auto* row = LingBaoConfig::row(position);
        // The config row turns the position into a treasure id and the model turns the id into a
        // stage. Without a row the name is blank and the stage 0; without an entry only the stage
        // falls back to 0.
        const int stage = row ? model.getLingBaoDataById(row->lingbaoId).value_or(LingBaoModel::Entry{}).stage : 0;
        requiredWidget<engine::Text>(partName("Text_name", cls, k))->setString(row ? row->name : "");
        requiredWidget<engine::Text>(partName("Text_stage", cls, k))->setString(fmt::format("{}阶", stage));
    }
    updateData(model.getLingBaoAttrByClass(cls));
    // The class skill follows the lowest stage of its five treasures.
    const int lowest = model.getLingBaoMinLevelByClass(cls);
    const auto next = LingBaoConfig::getLBNextSkillByTypeAndStage(cls, lowest);
    const auto current = LingBaoConfig::getLingbaoSkillByTypeAndStage(cls, lowest);
    // On the attack page a next threshold of stage 3 reads "攻之灵全部3阶可激活"; with no next skill the
    // text says it is activated.
    skillText_->setString(next ? fmt::format("{}之灵全部{}阶可激活", cls == kAttack ? "攻" : "防", next->stage)
                               : std::string("已激活"));
    skillLevel_->setString(fmt::format("Lv {}", current ? current->skillLevel : 0));
    // Before a skill is in force the class's first one supplies the icon and the tip, while the
    // level text above still reads "Lv 0".
    shown_ = current ? current : LingBaoConfig::getLingbaoSkillOne(cls);
    if (shown_) {
        skill_->loadTextureNormal(fmt::format("icon/skill/{}.png", shown_->skillId));
        // The size is set again after each load, so the button stays 92 by 92 whichever icon it
        // shows.
        skill_->setScale9Enabled(true);
        skill_->setContentSize(engine::Size(kSkillIconSize, kSkillIconSize));
    }
}

void LingBaoWin::updateData(const AttributeList& attrs) {
    // Writes all six lines each time, blanking the unused ones so nothing remains from the other
    // page. Attributes past the sixth get no line but still count in the fight value.
    for (std::size_t i = 0; i < attrName_.size(); ++i) {
        const bool has = i < attrs.size();
        attrName_[i]->setString(has ? tipstext::attrName(attrs[i].type) : "");
        attrValue_[i]->setString(has ? fmt::format("{}", static_cast<long long>(attrs[i].value)) : "");
    }
    fight_->setString(std::to_string(ItemModel::countFightValue(attrs)));
}

void LingBaoWin::onSkill() {
    // Empty until drawPage has found a skill, so an early press does nothing.
    if (!shown_) return;
    if (auto tips = UIManager::instance().showWindowAs<SkillTips>(SkillTips::kWindowName)) {
        UserSkill ref;
        ref.skillId = shown_->skillId;
        ref.level = shown_->skillLevel;
        tips->initView(ref, shown_->skillLevel, false, false, true);
    }
}
