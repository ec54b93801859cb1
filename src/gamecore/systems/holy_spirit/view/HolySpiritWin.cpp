/*
 * Builds one tab for each opened spirit in the constructor and from then on shows a single
 * selected spirit. The selected index is the state the methods share: selectSpirit stores it after
 * repainting the tabs, swaps the model and runs the refreshers, which take that index and pull
 * their values from HolySpiritModel and the configuration. Each refresher can also run alone when
 * only the data has changed. The widgets must be bound before the first selection, because
 * selecting writes to them at once.
 */
#include "gamecore/systems/holy_spirit/view/HolySpiritWin.h"

#include <fmt/format.h>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/holy_spirit/config/HolySpiritConf.h"
#include "gamecore/systems/holy_spirit/model/HolySpiritModel.h"
#include "gamecore/systems/holy_spirit/view/HolySpiritTrainWin.h"
#include "gamecore/systems/role/view/SkillTips.h"
#include "gamecore/systems/tips/view/TipsText.h"

namespace {

const engine::Color4B kTitleNormal{0xFF, 0xF1, 0xC4, 0xFF};
const engine::Color4B kTitleSelected{0x81, 0x38, 0x0D, 0xFF};
const engine::Color3B kBright{0xFF, 0xFF, 0xFF};
const engine::Color3B kDim{0x70, 0x70, 0x70};

// The cast cuts the fraction toward zero instead of rounding, so 12.9 is shown as "12".
std::string plain(double v) { return fmt::format("{}", static_cast<long long>(v)); }

// Finds the label by the child name "title" that the constructor gives it; a tab without such a
// text child is left as it is.
void setTitleColour(const std::shared_ptr<engine::ImageView>& tab, engine::Color4B colour) {
    if (auto title = std::dynamic_pointer_cast<engine::Text>(tab->getChildByName("title"))) title->setTextColor(colour);
}

}  // namespace

HolySpiritWin::HolySpiritWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                             std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    requiredWidget<engine::Button>("btn_close")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    train_ = requiredWidget<engine::Button>("btn_train");
    // The listener reads selected_ when the button is clicked, not when it is bound, so it follows
    // later tab changes and does nothing while no spirit is selected.
    train_->addClickEventListener([this](engine::Widget*) {
        if (selected_) UIManager::instance().showWindow(HolySpiritTrainWin::kWindowName, *selected_);
    });
    titles_ = requiredWidget<engine::Widget>("panel_title");
    model_ = requiredWidget<engine::Widget>("panel_model");
    name_ = requiredWidget<engine::Text>("text_model_name");
    fight_ = requiredWidget<engine::Text>("atlas_fight_value");
    for (std::size_t i = 0; i < 3; ++i) {
        // Widget names and onSkill count from 1 while the arrays count from 0, so i = 0 binds
        // "btn_skill_1" and its tap calls onSkill(1).
        const int k = static_cast<int>(i) + 1;
        attrIcon_[i] = requiredWidget<engine::ImageView>(fmt::format("image_attr_{}", k));
        attrName_[i] = requiredWidget<engine::Text>(fmt::format("text_attr_{}", k));
        attrValue_[i] = requiredWidget<engine::Text>(fmt::format("text_attr_value_{}", k));
        skills_[i] = requiredWidget<engine::Button>(fmt::format("btn_skill_{}", k));
        skills_[i]->setTouchEnabled(true);
        skills_[i]->addClickEventListener([this, k](engine::Widget*) { onSkill(k); });
        skills_[i]->setColor(kDim);
    }
    // The tabs of the spirits the hero's level has opened, left to right.
    const auto hero = EntityManager::instance().get_player_avatar();
    // A missing hero or an unknown level counts as 0, which leaves tabs only for spirits whose
    // openLevel is 0 or lower.
    const int level = hero ? hero->getLevel().value_or(0) : 0;
    // x moves on only after a tab is made, so a skipped spirit leaves no gap: with tabs 100 wide,
    // the second opened spirit sits at 100 even if a locked one lies between them.
    float x = 0;
    for (const auto& [index, spirit] : HolySpiritConf::getAllConf()) {
        if (spirit.openLevel > level) continue;
        auto tab = engine::ImageView::create(kTabNormal);
        tab->setTouchEnabled(true);
        tab->setAnchorPoint(engine::Vec2(0, 0));
        tab->setPosition(engine::Vec2(x, 0));
        auto title = engine::Text::create(spirit.name, "font0.ttf", 20);
        title->setName("title");
        title->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        title->setPosition(engine::Vec2(tab->getContentSize().width / 2, tab->getContentSize().height / 2));
        title->setTextColor(kTitleNormal);
        tab->addChild(title);
        // The index is copied into the listener, which outlives the loop variable it comes from.
        tab->addClickEventListener([this, i = index](engine::Widget*) { selectSpirit(i); });
        titles_->addChild(tab);
        x += tab->getContentSize().width;
        // The move comes last because tab is empty afterwards and its width is still needed above.
        tabs_[index] = std::move(tab);
    }
    // This has no effect when spirit 1 has no tab; selected_ then stays empty until a tab is
    // tapped.
    selectSpirit(1);
    HolySpiritModel::instance().requestWinData();
}

// Gives null when the window is not found or is of another type. The raw pointer does not keep the
// window alive, so use it at once and do not store it.
HolySpiritWin* HolySpiritWin::find() {
    return dynamic_cast<HolySpiritWin*>(UIManager::instance().find_window(kWindowName).get());
}

std::shared_ptr<engine::ImageView> HolySpiritWin::tab(int index) const {
    auto it = tabs_.find(index);
    return it == tabs_.end() ? nullptr : it->second;
}

void HolySpiritWin::selectSpirit(int index) {
    if (selected_ == index) return;
    auto next = tab(index);
    const auto* spirit = HolySpiritConf::spirit(index);
    // Both lookups are checked before anything changes, so a refused index leaves the earlier
    // selection whole.
    if (!next || !spirit) return;
    // The old tab is found through selected_, so it has to be reset before the new index is
    // stored. On the first selection there is none to reset.
    if (selected_) {
        if (auto before = tab(*selected_)) {
            before->loadTexture(kTabNormal);
            setTitleColour(before, kTitleNormal);
        }
    }
    next->loadTexture(kTabSelected);
    setTitleColour(next, kTitleSelected);
    selected_ = index;
    name_->setString(spirit->name);
    // The previous spirit's model has to go first, or both would stand in the same panel.
    model_->removeAllChildren();
    EntityManager::instance().displayModels().createHolySpiritShowModel(model_.get(), spirit->modelID,
                                                                        model_->getContentSize().width / 2, 0);
    // Must follow the assignment of selected_, since the refreshers read the index from there.
    refreshAll();
}

void HolySpiritWin::refreshAttrs() {
    if (!selected_ || !HolySpiritModel::instance().record(*selected_)) return;
    const AttributeList sum = HolySpiritModel::instance().summedAttrs(*selected_);
    fight_->setString(std::to_string(ItemModel::countFightValue(sum)));
    for (std::size_t i = 0; i < 3; ++i) {
        // With two summed attributes the third row shows "0" and keeps its icon and name.
        // Attributes past the third get no row but still count in the fight value above.
        if (i >= sum.size()) {
            attrValue_[i]->setString("0");
            continue;
        }
        if (auto icon = SetAttributeTypeTexture(sum[i].type)) attrIcon_[i]->loadTexture(*icon);
        attrName_[i]->setString(tipstext::attrName(sum[i].type));
        attrValue_[i]->setString(plain(sum[i].value));
    }
}

void HolySpiritWin::refreshSkills() {
    const auto* spirit = selected_ ? HolySpiritConf::spirit(*selected_) : nullptr;
    if (!spirit) return;
    // Bounded by the three buttons and by the configured skills, so a shorter list leaves the
    // remaining buttons untouched.
    for (std::size_t i = 0; i < 3 && i < spirit->skill.size(); ++i) {
        const auto& skill = spirit->skill[i];
        skills_[i]->loadTextureNormal(SkillConfig::get_skill_icon(skill.skillID));
        const bool held = HolySpiritModel::instance().skillLevel(*selected_, skill) > 0;
        skills_[i]->setBright(held);
        skills_[i]->setColor(held ? kBright : kDim);
    }
}

void HolySpiritWin::refreshRed() {
    const auto dots = HolySpiritModel::instance().checkRedPoint();
    // A spirit missing from the map counts as having no dot.
    auto dotOf = [&dots](int index) {
        auto it = dots.find(index);
        return it != dots.end() && it->second;
    };
    for (const auto& [index, t] : tabs_) t->setNoticeVisibleState(dotOf(index));
    // This dot depends on the selection as well as on the data, so it has to be set again on each
    // tab change, which refreshAll does.
    train_->setNoticeVisibleState(selected_ && dotOf(*selected_));
}

void HolySpiritWin::refreshAll() {
    refreshAttrs();
    refreshSkills();
    refreshRed();
}

void HolySpiritWin::onSkill(int k) {
    if (!selected_ || !HolySpiritModel::instance().record(*selected_)) return;
    const auto* spirit = HolySpiritConf::spirit(*selected_);
    if (!spirit || k < 1 || k > static_cast<int>(spirit->skill.size())) return;
    // k counts from 1, so button 3 reads skill[2]; the check above keeps the index inside the
    // list.
    const auto& skill = spirit->skill[static_cast<std::size_t>(k - 1)];
    const int level = HolySpiritModel::instance().skillLevel(*selected_, skill);
    if (auto tips = UIManager::instance().showWindowAs<SkillTips>(SkillTips::kWindowName)) {
        UserSkill ref;
        ref.skillId = skill.skillID;
        // The level may be 0 for a skill not yet held; the tip is opened all the same.
        ref.level = level;
        tips->initView(ref, level, false, false, true);
    }
}
