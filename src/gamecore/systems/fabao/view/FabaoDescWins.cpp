/*
 * Fills the skill description windows: a base window binds the shared widgets and writes the name
 * and texts, and two subclasses add the icon and, for one of them, the anger texts. A static open
 * call shows the window by name and, when that yields a window, hands the skill over to
 * updateData. The text panels are emptied before each fill, so a shown window can take another
 * skill. Passive mode starts from the combat layout and then hides, moves and swaps parts of it.
 */
#include "gamecore/systems/fabao/view/FabaoDescWins.h"

#include <fmt/format.h>

#include "common/ui/UIManager.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/systems/fabao/config/FabaoConfig.h"
#include "gamecore/systems/tips/view/TipsFrame.h"
#include "outside/GUIRichText.h"

namespace {

constexpr int kFontSize = 18;
constexpr engine::Color3B kTextColour{240, 230, 210};
// How far passive mode raises curTxt and the effect panel; y grows upward, so a y of 100 becomes
// 135.
constexpr float kPassiveLift = 35.0f;

// A rich text as wide as the panel, hung from its top left.
void putText(const std::shared_ptr<engine::Layout>& panel, const std::string& text) {
    // Clearing first keeps a second fill from stacking on the old text; an empty text thus leaves
    // a blank panel.
    panel->removeAllChildren();
    if (text.empty()) return;
    const auto size = panel->getContentSize();
    auto rich = GUIRichText::create(text, size.width, kFontSize, kTextColour);
    if (!rich || !rich->view()) return;
    // Anchor (0, 1) pins the top left corner and y = height is the panel's upper edge, so a longer
    // text grows downward.
    rich->view()->setAnchorPoint({0, 1});
    rich->view()->setPosition({0, size.height});
    panel->addChild(rich->view());
}

}  // namespace

SkillDescWin::SkillDescWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                           engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    w_.addSkillBg = requiredWidget<engine::ImageView>("addSkillBg");
    w_.addSkillImage = requiredWidget<engine::ImageView>("addSkillImage");
    w_.skillname = requiredWidget<engine::Text>("skillname");
    w_.descPanel1 = requiredWidget<engine::Layout>("descPanel_1");
    w_.descPanel2 = requiredWidget<engine::Layout>("descPanel_2");
    w_.skillEffectPanel = requiredWidget<engine::Layout>("skillEffectPanel");
    w_.juexingTxt = requiredWidget<engine::Text>("juexingTxt");
    w_.curTxt = requiredWidget<engine::Text>("curTxt");
    // A description has no close button: a touch beside it closes it.
    tipsframe::closeOnTouchBeside(*this, [this] { UIManager::instance().hide_window(_windowName); });
}

// Missing names and sub-descriptions become empty strings, so nothing of the previous skill stays
// on show.
void SkillDescWin::fillTexts(int skillId, int skillType, int skillLevel) {
    w_.skillname->setString(FabaoConfig::getSkillName(skillId).value_or(""));
    const auto [main, gain] = FabaoConfig::getSkillMainDescById(skillId);
    putText(w_.descPanel1, main);
    putText(w_.descPanel2, gain);
    putText(w_.skillEffectPanel, FabaoConfig::getSkillSubDescById(skillId, skillLevel).value_or(""));
    if (skillType == 2) w_.juexingTxt->setVisible(false);
}

// ---- the combat skill and the passive skills ----

TalentDescWin::TalentDescWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param)
    : SkillDescWin(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    nuqiValue_ = requiredWidget<engine::Text>("nuqiValue");
    nextTxt_ = requiredWidget<engine::Text>("nextTxt");
    curTxt0_ = requiredWidget<engine::Text>("curTxt_0");
    line_ = requiredWidget<engine::ImageView>("Image_2_0_0");
    nuqiRestore_ = requiredWidget<engine::Layout>("nuqiRestorePanel");
}

void TalentDescWin::openByData(int skillId, int skillType, int skillLevel) {
    // No window returned means nothing to fill, so the skill is dropped.
    if (auto win = UIManager::instance().showWindowAs<TalentDescWin>(kWindowName)) {
        win->updateData(skillId, skillType, skillLevel, true, 0, 0);
    }
}

void TalentDescWin::openPassiveSkill(int skillId, int skillType, int skillLevel, int idx, int index) {
    if (auto win = UIManager::instance().showWindowAs<TalentDescWin>(kWindowName)) {
        win->updateData(skillId, skillType, skillLevel, false, idx, index);
    }
}

// Runs the combat fill for both modes; passive mode then undoes what does not apply. The rework
// has to come last, because the icon it replaces is loaded by the first part.
void TalentDescWin::updateData(int skillId, int skillType, int skillLevel, bool isInitiative, int /*idx*/,
                               int /*index*/) {
    w_.addSkillImage->loadTexture(SkillConfig::get_skill_icon_by_Lv(skillId, skillLevel));
    fillTexts(skillId, skillType, skillLevel);
    nuqiValue_->setString(std::to_string(FabaoConfig::getSkillNuqiValue(skillId)));
    putText(nuqiRestore_, FabaoConfig::getSkillNuqiDescById(skillId).value_or(""));
    // A combat skill is complete here; the rest is passive mode.
    if (isInitiative) return;
    for (const auto& n : std::initializer_list<engine::Node*>{w_.juexingTxt.get(), nextTxt_.get(), nuqiValue_.get(),
                                                            curTxt0_.get(), line_.get()}) {
        n->setVisible(false);
    }
    w_.curTxt->setPositionY(w_.curTxt->getPositionY() + kPassiveLift);
    w_.skillEffectPanel->setPositionY(w_.skillEffectPanel->getPositionY() + kPassiveLift);
    w_.addSkillBg->loadTexture("ui/common_/beiDongBg.png", engine::TextureResType::Frame);
    // Replaces the icon by level loaded above with the file named by the skill id: skill 5001
    // loads icon/skill/5001.png.
    w_.addSkillImage->loadTexture(fmt::format("icon/skill/{}.png", skillId));
    w_.addSkillImage->setScale(0.8f);
    w_.addSkillImage->setPositionY(w_.addSkillImage->getPositionY() + 3);
}

// ---- the second skill ----

BeidongDescWin::BeidongDescWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : SkillDescWin(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {}

void BeidongDescWin::openByData(int skillId, int skillType, int skillLevel) {
    if (auto win = UIManager::instance().showWindowAs<BeidongDescWin>(kWindowName)) {
        win->updateData(skillId, skillType, skillLevel);
    }
}

// Uses the icon lookup without a level; the level still selects the effect text in fillTexts.
void BeidongDescWin::updateData(int skillId, int skillType, int skillLevel) {
    w_.addSkillImage->loadTexture(SkillConfig::get_skill_icon(skillId));
    fillTexts(skillId, skillType, skillLevel);
}
