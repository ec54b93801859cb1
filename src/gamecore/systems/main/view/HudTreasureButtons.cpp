// The treasure buttons, the anger gauge and the formation panel, with the
// frame's forwarders to them.
#include "gamecore/systems/main/view/HudTreasureButtons.h"

#include <algorithm>
#include <string>

#include "common/helpers/Callback.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/companion/Fabao.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/systems/fabao/config/FabaoConfig.h"
#include "gamecore/systems/fabao/control/FabaoCC.h"
#include "gamecore/systems/guild/model/GuildModel.h"
#include "gamecore/systems/main/view/HudShown.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "outside/SlotSkill.h"

namespace {

using TouchType = engine::Widget::TouchEventType;
// A hold of treasure button 1 this long opens the formation panel.
constexpr float kFabaoHoldSeconds = 1.0f;
// Guide told when the formation panel opens or a treasure is chosen.
constexpr int kGuideFaBaoTow = 18;
constexpr const char* kAngerFrame = "ui/mainpanel/anger_progress.png";
constexpr const char* kAngerEffect = "frame_res/csb/effect/1020/act_all.csb";
constexpr const char* kAngerEffectTimeline = "1020_0";

// onFabaoTouch() takes the touch type as a plain int, so the comparison converts the enum.
bool is(int type, TouchType t) {
    return type == static_cast<int>(t);
}

engine::Vec2 centreOf(const engine::Node& node) {
    const auto size = node.getContentSize();
    return {size.width / 2.0f, size.height / 2.0f};
}

// Accepts a null widget, which a lookup by name or a call before construction can produce.
void setShown(const engine::WidgetPtr& widget, bool visible) {
    if (widget) widget->setVisible(visible);
}

}  // namespace

void HudTreasureButtons::initFabaoControls() {
    angerBarBG = hud_.requiredWidget<engine::Widget>("Button_2");
    angerBarBG->setVisible(false);

    fabaoPanel_ = hud_.requiredWidget<engine::Widget>("Panel_fabaoskill");
    for (int i = 1; i <= kFabaoButtons; ++i) {
        auto button = hud_.requiredWidget<engine::Button>("Button_fabao" + std::to_string(i));
        // Buttons are numbered from 1 in their widget names and in the methods here, while the
        // arrays count from 0: Button_fabao1 is kept at index 0.
        const auto k = static_cast<std::size_t>(i - 1);
        fabaoSlots_[k] = SlotSkill::create(button);
        // Each button gets a callback, but onFabaoTouch() starts only the one of button 1.
        fabaoHolds_[k] = &hud_.createCallback();
        button->addTouchEventListener(
            [this, i](engine::Widget*, TouchType type) { onFabaoTouch(i, static_cast<int>(type)); });
    }
    // Button 1 carries the anger gauge. fabaoButton() reads the slots, so this has to follow the
    // loop that fills them.
    btnFabaoSkill = fabaoButton(1);
    // A frame of a loaded sheet when there is one, else the picture itself.
    auto angerSprite = engine::SpriteFrameCache::getInstance().getSpriteFrameByName(kAngerFrame)
                           ? engine::Sprite::createWithSpriteFrameName(kAngerFrame)
                           : engine::Sprite::create(kAngerFrame);
    // An empty sprite stands in when the picture cannot be loaded, so the gauge is still built and
    // updateAngerValue() has something to work on.
    if (!angerSprite) angerSprite = engine::Sprite::create();
    angerBar_ = engine::ProgressTimer::create(angerSprite);
    angerBar_->setType(engine::ProgressTimer::Type::Radial);
    angerBar_->setPercentage(0.0f);
    angerBar_->setAnchorPoint({0.5f, 0.5f});
    // The gauge becomes a child of the button, so its position is in the button's own coordinates.
    angerBar_->setPosition(centreOf(*btnFabaoSkill));
    btnFabaoSkill->addChild(angerBar_);
}

void HudTreasureButtons::destroy() {
    for (auto& slot : fabaoSlots_) {
        if (slot) slot->destroy();
        // With the slot gone, fabaoButton() returns null and fabaoButtonSkill() returns 0.
        slot.reset();
    }
    // A hold that fires after the HUD has gone would open a panel of a dead
    // window: the holds end with the HUD.
    for (Callback*& hold : fabaoHolds_) {
        if (hold) hold->cancel();
    }
}

// Takes a number counted from 1. Gives null for a number out of range, and also before the slots
// are made or after destroy().
std::shared_ptr<engine::Button> HudTreasureButtons::fabaoButton(int i) const {
    if (i < 1 || i > kFabaoButtons) return nullptr;
    const auto& slot = fabaoSlots_[static_cast<std::size_t>(i - 1)];
    return slot ? slot->btn : nullptr;
}

// The button's tag is where its skill id is kept: updateFabaoSkill() writes it and
// forgetFabaoSkill() clears it. An invalid tag reads as 0, meaning no skill.
int HudTreasureButtons::fabaoButtonSkill(int i) const {
    auto button = fabaoButton(i);
    return button && button->getTag() != engine::Node::kInvalidTag ? button->getTag() : 0;
}

// True while the countdown to opening the formation panel is running; an unknown button number
// gives false.
bool HudTreasureButtons::isFabaoHoldPending(int i) const {
    if (i < 1 || i > kFabaoButtons) return false;
    const Callback* hold = fabaoHolds_[static_cast<std::size_t>(i - 1)];
    return hold && !hold->isIdle();
}

// ---- treasure buttons and the formation panel ----

void HudTreasureButtons::showFabaoPanel() {
    fabaoPanel_->setVisible(true);
    // The hold and the guide's own click both open the panel through here, so the guide hears of
    // it either way.
    Instruction::instance().handleUIComponentClick(kGuideFaBaoTow);
}

// The entry counts from 1, so entry 2 reads list[1]. What is sent is that record's own index, not
// the entry number. With a shorter list nothing is sent and the guide is not told.
void HudTreasureButtons::chooseFabao(int entry) {
    const auto list = FabaoModel::instance().getFazhenDataList();
    if (static_cast<int>(list.size()) < entry) return;
    FabaoCC::reqChangeBattleFabao(list[static_cast<std::size_t>(entry - 1)].index);
    Instruction::instance().handleUIComponentClick(kGuideFaBaoTow);
}

// Button 1 has two uses. A short tap attacks with the major skill, while a full hold opens the
// formation panel. The release that ends such a hold leaves the panel open and sets
// fabaoPanelHeld_; the next release of button 1 closes it. The other buttons choose a treasure
// while the panel is open.
void HudTreasureButtons::onFabaoTouch(int i, int type) {
    Callback* hold = fabaoHolds_[static_cast<std::size_t>(i - 1)];
    if (i == 1 && is(type, TouchType::Began)) {
        // With the panel already open no countdown starts, so this press can only lead to closing
        // it.
        if (!fabaoPanel_->isVisible()) hold->start(kFabaoHoldSeconds, [this](float) { showFabaoPanel(); });
        return;
    }
    if (!is(type, TouchType::Ended)) return;
    // Runs on the release of any of the buttons, ahead of the panel checks, so even when the
    // release then chooses nothing.
    Instruction::instance().doAngerSkill();
    if (i != 1) {
        if (!fabaoPanel_->isVisible()) return;
        // Cleared along with closing the panel, so the next press of button 1 starts from the
        // beginning.
        fabaoPanelHeld_ = false;
        chooseFabao(i);
        fabaoPanel_->setVisible(false);
        return;
    }
    if (fabaoPanelHeld_) {
        fabaoPanelHeld_ = false;
        fabaoPanel_->setVisible(false);
        hold->cancel();
    } else if (!fabaoPanel_->isVisible()) {
        // The release came before the hold was over, say at 0.4 of 1 second. Without the cancel
        // the panel would still open 0.6 seconds later, after the attack.
        hold->cancel();
        auto hero = EntityManager::instance().get_player_avatar();
        const auto skillId = FabaoModel::instance().getMajorSkillId();
        if (hero && hero->getFabaoModel() && skillId) hero->getFabaoModel()->attack(*skillId);
    } else {
        // The panel opened during this hold: it stays open.
        fabaoPanelHeld_ = true;
    }
}

// Button i shows entry i of the list. With two entries, buttons 1 and 2 are filled and those from
// 3 up are hidden and lose their skill.
void HudTreasureButtons::updateFabaoSkill(const std::vector<FabaoModel::FazhenData>& list) {
    if (!fabaoPanel_) return;
    const bool inSectScene = GuildModel::instance().isInGuildScene();
    for (int i = 1; i <= kFabaoButtons; ++i) {
        auto button = fabaoButton(i);
        if (i > static_cast<int>(list.size())) {
            button->setVisible(false);
            button->setTag(engine::Node::kInvalidTag);
            continue;
        }
        // Only the first config row counts. Without a row the button gets no skill and its icon is
        // left as it was.
        const auto rows = FabaoConfig::getSkillConfig(list[static_cast<std::size_t>(i - 1)].id);
        const int skillId = rows.empty() ? 0 : rows.front().skillId;
        button->setTag(rows.empty() ? engine::Node::kInvalidTag : skillId);
        const auto iconId = rows.empty() ? std::nullopt : SkillConfig::getSkillIconId(skillId, rows.front().skillLevel);
        if (auto icon = std::dynamic_pointer_cast<engine::ImageView>(button->getChildByName("Image_icon"));
            icon && iconId) {
            icon->loadTexture("icon/skill/f_" + std::to_string(*iconId) + ".png");
        }
        // In the guild scene the skill and icon are still updated, but a hidden button stays
        // hidden.
        if (!inSectScene) button->setVisible(true);
    }
    if (list.empty()) fabaoPanel_->setVisible(false);
}

// Goes through all the buttons without stopping at the first match, so a skill held by two of them
// leaves both. The others do not move up; the next updateFabaoSkill() fills the buttons afresh.
void HudTreasureButtons::forgetFabaoSkill(int skillId) {
    for (int i = 1; i <= kFabaoButtons; ++i) {
        if (fabaoButtonSkill(i) != skillId) continue;
        auto button = fabaoButton(i);
        button->setVisible(false);
        button->setTag(engine::Node::kInvalidTag);
    }
}

void HudTreasureButtons::updateAngerValue(std::int64_t value) {
    // The raw value is recorded, even before the gauge exists, and only the gauge is limited to 0
    // to 100: 130 is recorded as 130 and drawn as a full ring.
    record().anger = value;
    if (!angerBar_) return;
    angerBar_->setPercentage(static_cast<float>(std::clamp<std::int64_t>(value, 0, 100)));
    if (value < 100) {
        if (angerEffect_) angerEffect_->setVisible(false);
        return;
    }
    // Made the first time the gauge is full, then hidden and shown again. If it could not be made,
    // the next full value tries once more.
    if (!angerEffect_) {
        const auto centre = centreOf(*angerBar_);
        angerEffect_ = EffectManage::play_csb_effect_forever(kAngerEffect, angerBar_.get(), centre.x, centre.y,
                                                               kAngerEffectTimeline);
        if (angerEffect_) {
            if (const auto& sprite = angerEffect_->getSprite())
                sprite->setBlendMode(engine::BlendMode::AdditiveByDestinationAlpha);
        }
    }
    if (angerEffect_) angerEffect_->setVisible(true);
}

void HudTreasureButtons::clickFabaoSkillPanelInstruction() {
    // A panel already open is left alone, and the guide is not told a second time.
    if (fabaoPanel_ && !fabaoPanel_->isVisible()) showFabaoPanel();
}

void HudTreasureButtons::clickChangeFabaoSkillInstruction() {
    if (!fabaoPanel_ || !fabaoPanel_->isVisible()) return;
    // The guide's choice is the second entry. The panel closes even when the list is too short for
    // one to be sent.
    chooseFabao(2);
    fabaoPanel_->setVisible(false);
}

void HudTreasureButtons::setSkillPanelVisible(bool flag) {
    if (!fabaoPanel_) return;
    setShown(hud_.seekWidgetByName("SkillPanel"), flag);
    // The formation panel closes whichever way the flag goes.
    fabaoPanel_->setVisible(false);
    const auto& slots = FabaoModel::instance().getFazhenList();
    // An index of 0 marks an empty slot. If all are 0, button 1 stays hidden even when the flag is
    // true.
    const bool anyTreasure = std::any_of(slots.begin(), slots.end(), [](const auto& s) { return s.index != 0; });
    btnFabaoSkill->setVisible(flag && anyTreasure);
}

void HudTreasureButtons::setAngerBtnVisible(bool flag) {
    setShown(angerBarBG, flag);
}

// ---- the frame's operations of the treasure buttons ----

void MainPanel::updateAngerValue(std::int64_t value) {
    // Without a HUD the call does nothing, so the value is not recorded either.
    if (auto hud = find()) hud->parts_.treasure->updateAngerValue(value);
}

void MainPanel::updateFabaoSkill(const std::vector<FabaoModel::FazhenData>& list) {
    parts_.treasure->updateFabaoSkill(list);
}

void MainPanel::forgetFabaoSkill(int skillId) {
    parts_.treasure->forgetFabaoSkill(skillId);
}

void MainPanel::clickFabaoSkillPanelInstruction() {
    parts_.treasure->clickFabaoSkillPanelInstruction();
}

void MainPanel::clickChangeFabaoSkillInstruction() {
    parts_.treasure->clickChangeFabaoSkillInstruction();
}

void MainPanel::setSkillPanelVisible(bool flag) {
    if (auto hud = find()) hud->parts_.treasure->setSkillPanelVisible(flag);
}

bool MainPanel::isFabaoPanelHeld() const {
    return parts_.treasure->isFabaoPanelHeld();
}

int MainPanel::fabaoButtonSkill(int i) const {
    return parts_.treasure->fabaoButtonSkill(i);
}

bool MainPanel::isFabaoHoldPending(int i) const {
    return parts_.treasure->isFabaoHoldPending(i);
}
