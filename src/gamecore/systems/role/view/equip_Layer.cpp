/*
 * Shows the hero's worn equipment in numbered slots, with the guardian item on a button of its own
 * and the hero's figure between them. build loads the layout once and does the first fill;
 * updateWin empties the slots and fills them again from the equip model. Both fills go through
 * fillAll, which sorts items by type to fillSlot or fillGuardian. Clicks look up the item when
 * they happen, in the state the last fill left, and open its tips. create registers the finished
 * layer for getInstance, and destroy withdraws it and lets the panels go.
 */
#include "gamecore/systems/role/view/equip_Layer.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/customshader/shader_helper.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/instruction/instruct_index.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/dragonSoul/model/DragonSoulModel.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/equip/model/EquipZhuLingModel.h"
#include "gamecore/systems/godequip/config/GodEquipConfig.h"
#include "gamecore/systems/godequip/model/GodEquipModel.h"
#include "gamecore/systems/jinglian/model/jinglianmodel.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "outside/ItemType.h"

namespace {

constexpr const char* kOwner = "equip_Layer:";
constexpr float kIconCentre = 40.0f;
// The z order of what lies over a slot's icon (the icon is added at 0).
constexpr int kOverIcon = 2;

// The registered layer; weak, so a layer that has gone is never reached.
std::weak_ptr<equip_Layer>& registered() {
    static std::weak_ptr<equip_Layer> instance;
    return instance;
}

std::string emptySlotImage(int k) {
    return fmt::format("ui/role_win/equip_icon{}.png", k);
}

std::string qualityFrame(int n) {
    return fmt::format("ui/role_win/equip_bg{}.png", n);
}

// Without a hero, or before its fight value is known, the text is "0".
std::string heroFightValue() {
    auto hero = EntityManager::instance().get_player_avatar();
    return std::to_string(hero ? hero->getFightValue().value_or(0) : 0);
}

}  // namespace

// The effect needs both an active dragon soul position and a colour level of 4 or more. Level 3
// gives none even when active, level 4 sparkles, and level 5 and above glow.
equip_Layer::QualityEffect equip_Layer::qualityEffect(int colorLv, bool dragonSoulActive) {
    if (!dragonSoulActive || colorLv < 4) return QualityEffect::None;
    return colorLv == 4 ? QualityEffect::Sparkle : QualityEffect::Glow;
}

// Colour levels are held to 0 to 5 and frames count from 1, so level 0 takes frame 1, level 5
// takes frame 6, and a level of 8 still takes frame 6.
int equip_Layer::slotFrame(int colorLv) {
    return std::clamp(colorLv, 0, 5) + 1;
}

std::shared_ptr<equip_Layer> equip_Layer::create() {
    std::shared_ptr<equip_Layer> layer(new equip_Layer());
    if (!layer->build()) return nullptr;
    // Registration follows a successful build, so a failed one returns null and leaves a layer
    // registered earlier in place.
    registered() = layer;
    return layer;
}

std::shared_ptr<equip_Layer> equip_Layer::getInstance() {
    return registered().lock();
}

equip_Layer::~equip_Layer() = default;

bool equip_Layer::build() {
    root_ = engine::LayoutLoader::instance().createNode(kLayout);
    if (!root_) return false;
    panelData_ = engineUIHelper::findWidgetByName<engine::Layout>(root_.get(), "Panel_data");
    // Each search runs only if its parent was found, so the one check further down covers the
    // whole chain.
    if (panelData_) panelRole_ = engineUIHelper::findWidgetByName<engine::Layout>(panelData_.get(), "Panel_role");
    if (panelData_) panelEquip_ = engineUIHelper::findWidgetByName<engine::Layout>(panelData_.get(), "Panel_equip");
    if (panelData_) btnLingqi_ = engineUIHelper::findWidgetByName<engine::ImageView>(panelData_.get(), "btn_lingqi");
    if (btnLingqi_) imageLingqi_ = engineUIHelper::findWidgetByName<engine::ImageView>(btnLingqi_.get(), "image_lingqi");
    if (panelRole_) fightValue_ = engineUIHelper::findWidgetByName<engine::Text>(panelRole_.get(), "fightValueNumber");
    if (!panelData_ || !panelRole_ || !panelEquip_ || !btnLingqi_ || !imageLingqi_ || !fightValue_) {
        Log::logError(kOwner, "the layout", kLayout, "lacks a widget of the slot panel");
        return false;
    }
    for (int k = 1; k <= kSlots; ++k) {
        // Slots are numbered from 1 in the layout and in item types, but stored from 0: slot 1 is
        // element 0.
        Slot& s = slots_[static_cast<std::size_t>(k - 1)];
        const engine::Node* p = panelEquip_.get();
        s.button = engineUIHelper::findWidgetByName<engine::ImageView>(p, fmt::format("Button_{}", k));
        s.redDot = engineUIHelper::findWidgetByName<engine::Widget>(p, fmt::format("Image_{}_{}", k, k));
        s.strong = engineUIHelper::findWidgetByName<engine::Text>(p, fmt::format("Text_{}", k));
        s.strongBg = engineUIHelper::findWidgetByName<engine::Widget>(p, fmt::format("image_text_bg_{}", k));
        s.legend = engineUIHelper::findWidgetByName<engine::Widget>(p, fmt::format("panel_cq_{}", k));
        if (!s.button || !s.redDot || !s.strong || !s.strongBg || !s.legend) {
            Log::logError(kOwner, "the layout", kLayout, "lacks a widget of slot", k);
            return false;
        }
        // Unlike the widgets above, a missing mark does not fail the build; fillSlot tests each
        // mark before using it.
        for (int i = 1; i <= 3; ++i) {
            s.marks[static_cast<std::size_t>(i - 1)] =
                engineUIHelper::findWidgetByName<engine::Widget>(s.legend.get(), fmt::format("iamge_gouyu_{}", i));
        }
    }

    view_ = engine::Node::create();
    // The panel must leave the loaded layout before it can join view_, as a node has one parent.
    // The shared pointer keeps it alive in between.
    panelData_->removeFromParent();
    view_->addChild(panelData_);

    imageLingqi_->setVisible(false);
    btnLingqi_->setTouchEnabled(true);
    // The handler reads lingqiItem_ at the moment of the click, so it follows later refreshes and
    // does nothing while no guardian is worn.
    btnLingqi_->addClickEventListenerEx([this](engine::Widget*) {
        if (lingqiItem_) openTips(lingqiItem_);
    });
    // Five characters at 16 px fill the 80 px slot without running past it.
    textShouhu_ = engine::Text::create(kNoGuardian, "font0.ttf", 16.0f);
    textShouhu_->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = btnLingqi_->getContentSize();
    textShouhu_->setPosition(size.width / 2.0f, size.height / 2.0f);
    btnLingqi_->addChild(textShouhu_, 2);

    for (auto& s : slots_) {
        s.redDot->setVisible(false);
        s.strong->setVisible(false);
        s.strongBg->setVisible(false);
        s.legend->setVisible(false);
        // The strengthen plate, the legend marks and the red dot lie over
        // the icon the slot is given later.
        s.strongBg->setLocalZOrder(kOverIcon);
        s.legend->setLocalZOrder(kOverIcon);
        s.redDot->setLocalZOrder(kOverIcon);
    }
    // Only this first fill registers clicks through the instruction variant; updateWin passes
    // false and uses the ordinary listener.
    fillAll(true);

    fightValue_->setString(heroFightValue());
    // The figure's area lies between the two slot columns; wings spread
    // wider than it, so it is cut to the area and the slots stay in view.
    panelRole_->setClippingEnabled(true);
    figure_ = EntityManager::instance().displayModels().createShowPlayer(panelRole_.get());
    if (figure_) {
        const engine::Size roleSize = panelRole_->getContentSize();
        figure_->setPosition(roleSize.width / 2.0f, roleSize.height / 2.0f);
    }
    return true;
}

void equip_Layer::fillAll(bool guideClicks) {
    // The list is fetched anew on each fill. Null entries, items of unknown type and types that
    // are neither the guardian nor 1 to kSlots are skipped.
    myEquip_ = EquipModel::instance().getEquiInfo();
    for (const auto& item : myEquip_) {
        if (!item) continue;
        const std::optional<int> type = ItemConfig::getItemTypeById(item->itemId);
        if (!type) continue;
        if (*type == ItemType::Lingqi) {
            fillGuardian(item);
        } else if (*type >= 1 && *type <= kSlots) {
            fillSlot(*type, item, guideClicks);
        }
    }
}

void equip_Layer::fillGuardian(const std::shared_ptr<UserItem>& item) {
    imageLingqi_->loadTexture(ItemConfig::getItemIcon(item->itemId));
    imageLingqi_->setVisible(true);
    btnLingqi_->loadTexture(qualityFrame(item->colorLv + 1), engine::TextureResType::Frame);
    textShouhu_->setVisible(false);
    // Keeping the item makes the button's click work and tells updateWin to turn its touch on
    // again.
    lingqiItem_ = item;
}

void equip_Layer::fillSlot(int k, const std::shared_ptr<UserItem>& item, bool guideClicks) {
    Slot& s = slots_[static_cast<std::size_t>(k - 1)];
    if (!mynewEquip_.count(k)) mynewEquip_[k] = item;
    // Below 1 nothing is done, because build and clearSlots have already hidden the plate and its
    // text.
    if (item->strong >= 1) {
        s.strong->setString("+" + std::to_string(item->strong));
        s.strong->setVisible(true);
        s.strongBg->setVisible(true);
    }
    auto& equip = EquipModel::instance();
    // One possible action is enough for the red dot: strengthening, breaking, laying in or
    // refining.
    s.redDot->setVisible(equip.isCanStrong(*item).first || equip.isCanBreak(*item) || equip.isCanLayIn(*item) ||
                         jinglianmodel::instance().isCanJinglian(k));
    s.button->setTouchEnabled(true);

    // The frame comes from the item's colour unless the slot has a fusion level above 0 with a
    // colour of its own. If no colour is found for that level, the item's frame stays.
    std::string frame = qualityFrame(slotFrame(item->colorLv));
    if (const auto* fusion = GodEquipModel::instance().getRongHunDataByType(k); fusion && fusion->level > 0) {
        if (auto colour = GodEquipConfig::getQualityColorByLevel(fusion->level)) {
            frame = fmt::format("ui/role_win/ronghun_{}.png", *colour);
        }
    }
    s.button->loadTexture(frame, engine::TextureResType::Frame);

    // The handler holds the slot number and not the item, so it opens whatever mynewEquip_ has for
    // the slot at the click, and nothing if the entry is gone.
    auto click = [this, k](engine::Widget*) {
        auto it = mynewEquip_.find(k);
        if (it == mynewEquip_.end()) return;
        openTips(it->second);
        Instruction::instance().handleUIComponentClick(instruct_index::Strong);
    };
    if (guideClicks) {
        s.button->addClickEventListenerInstruction(click);
    } else {
        s.button->addClickEventListenerEx(click);
    }

    // The icon through the circular mask; its effects hang on it, so they go with it.
    if (s.icon) s.icon->removeFromParent();
    // The image may fail to load; the slot then has no icon and the effects are skipped, since
    // they are children of it.
    s.icon = engine::Sprite::create(ItemConfig::getItemIcon(item->itemId));
    if (s.icon) {
        s.icon->setGLProgramState(shader_helper::circular());
        s.icon->setAnchorPoint({0.5f, 0.5f});
        s.icon->setPosition(kIconCentre, kIconCentre);
        s.button->addChild(s.icon);
        const engine::Size iconSize = s.icon->getContentSize();
        // Effects are placed in the icon's own coordinates, so its centre is half its size: an
        // icon of 80 by 80 puts them at 40, 40.
        const float cx = iconSize.width / 2.0f;
        const float cy = iconSize.height / 2.0f;
        // Dragon soul positions count from 0, so slot 1 asks for position 0.
        s.effect = qualityEffect(item->colorLv, DragonSoulModel::instance().posIsActive(k - 1));
        if (s.effect == QualityEffect::Sparkle) {
            EffectManage::playUIEffectEx(s.icon.get(), 29, cx, cy, 1, std::nullopt, 3, 6);
        } else if (s.effect == QualityEffect::Glow) {
            EffectManage::playUIEffect(s.icon.get(), 318, cx, cy, std::nullopt, {}, true, true);
        }
        const int level = EquipZhuLingModel::instance().GetZhuLingLevel(k);
        const int casting = EquipZhuLingModel::GetEffectId(k, level);
        // The casting effect id is an offset on 57: a value of 2 plays effect 59, while 0 or less
        // plays nothing.
        if (casting > 0) EffectManage::playUIEffectForEver(s.icon.get(), 57 + casting, cx, cy, std::nullopt, {}, true);
        // An icon without effects keeps its usual blend mode.
        if (s.effect != QualityEffect::None || casting > 0) s.icon->setBlendMode(engine::BlendMode::AdditiveByDestinationAlpha);
    }

    if (item->legendStarNum > 0) {
        s.legend->setVisible(true);
        for (int i = 1; i <= 3; ++i) {
            if (const auto& mark = s.marks[static_cast<std::size_t>(i - 1)]) {
                // Marks up to the star number keep their colour and the rest turn grey: with 2
                // stars, marks 1 and 2 are coloured and mark 3 is grey.
                engineUIHelper::setIsGray(i > item->legendStarNum, mark.get());
            }
        }
    } else {
        s.legend->setVisible(false);
    }
}

void equip_Layer::clearSlots() {
    btnLingqi_->loadTexture(emptySlotImage(ItemType::Lingqi), engine::TextureResType::Frame);
    // Touch goes off for the guardian and for each slot; only those that receive an item in the
    // following fill get it back.
    btnLingqi_->setTouchEnabled(false);
    imageLingqi_->setVisible(false);
    textShouhu_->setVisible(true);
    for (int k = 1; k <= kSlots; ++k) {
        Slot& s = slots_[static_cast<std::size_t>(k - 1)];
        // The button holds the icon as a child too, so dropping our pointer alone would leave it
        // on screen. Its effects leave with it.
        if (s.icon) s.icon->removeFromParent();
        s.icon.reset();
        s.effect = QualityEffect::None;
        s.redDot->setVisible(false);
        s.strong->setVisible(false);
        s.strongBg->setVisible(false);
        s.legend->setVisible(false);
        s.button->setTouchEnabled(false);
        s.button->addClickEventListenerEx(nullptr);
        s.button->loadTexture(emptySlotImage(k), engine::TextureResType::Frame);
    }
}

void equip_Layer::updateWin() {
    // After destroy the panel is gone and a late refresh must do nothing.
    if (!panelData_) return;
    // Both records are emptied before filling, because fillSlot does not replace an entry that
    // exists and the tips would go on showing the old item.
    mynewEquip_.clear();
    lingqiItem_.reset();
    clearSlots();
    fillAll(false);
    // clearSlots turned this touch off, and fillGuardian does not turn it on, so it is done here
    // when a guardian was found.
    if (lingqiItem_) btnLingqi_->setTouchEnabled(true);
    fightValue_->setString(heroFightValue());
}

// The result is a bare pointer that the caller does not own; it must not be kept beyond the
// panel's life.
engine::Widget* equip_Layer::getInstructionChild(std::string_view name) const {
    if (!panelEquip_) return nullptr;
    return engineUIHelper::seekWidgetByName(panelEquip_.get(), name).get();
}

// Slots count from 1; a number outside the range gives null, as does a slot without an icon.
std::shared_ptr<engine::Sprite> equip_Layer::slotIcon(int k) const {
    if (k < 1 || k > kSlots) return nullptr;
    return slots_[static_cast<std::size_t>(k - 1)].icon;
}

equip_Layer::QualityEffect equip_Layer::slotEffect(int k) const {
    if (k < 1 || k > kSlots) return QualityEffect::None;
    return slots_[static_cast<std::size_t>(k - 1)].effect;
}

void equip_Layer::openTips(const std::shared_ptr<UserItem>& item) const {
    // While no type has been set, the tips open without buttons.
    TipsModel::instance().openTips(item, type_.value_or(TipsStatus::NoButton));
}

void equip_Layer::destroy() {
    // A newer layer keeps its registration when an older one goes.
    if (registered().lock().get() == this) registered().reset();
    if (panelData_) panelData_->removeFromParent();
    // Clearing the pointers is also the mark of a destroyed layer: updateWin tests panelData_ and
    // getInstructionChild tests panelEquip_ before doing anything.
    panelData_.reset();
    panelRole_.reset();
    panelEquip_.reset();
    root_.reset();
}
