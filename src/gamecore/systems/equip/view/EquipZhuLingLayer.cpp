/*
 * Lists equipment slots, shows the selected one at its present and its next level, and asks
 * EquipZhuLingModel to raise it. create makes the page, the first setBeginType builds the list,
 * and setSelectEquip leads to updateUI, which redraws the row markers and the detail panel.
 * Levels, costs and rates are read from the model at each redraw, so updateUI is what brings new
 * model data onto the page. runResultAction starts an effect or a fade that outlives the call, so
 * stopSuccess and stopFailFade end them before a replay and in destroy.
 */
#include "gamecore/systems/equip/view/EquipZhuLingLayer.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ResourceHelper.h"
#include "common/utils/StringEx.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/equip/model/EquipZhuLingModel.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/tips/view/TipsText.h"

namespace {

using Model = EquipZhuLingModel;

std::string n(int i) {
    return std::to_string(i);
}

// The index counts from 0. A null list or an index outside it gives null, so showAttrRows can ask
// for entries a level does not have.
const Attribute* at(const AttributeList* list, int i) {
    if (!list || i < 0 || i >= static_cast<int>(list->size())) return nullptr;
    return &(*list)[static_cast<std::size_t>(i)];
}

// An item slot in the holder's centre; a tap opens the tooltip of the item id it shows.
std::shared_ptr<BagSlot> detailSlot(engine::Widget& holder, float scale) {
    auto slot = BagSlot::create();
    const auto size = holder.getContentSize();
    slot->setAnchorPoint(0.5f, 0.5f);
    slot->view->setPosition(size.width / 2, size.height / 2);
    slot->setScale(scale);
    // The handler belongs to the slot, so a shared_ptr in it would keep the slot alive through
    // itself. The item id is read at the tap, so a refresh needs no new handler.
    std::weak_ptr<BagSlot> weak = slot;
    slot->setClickEvent([weak] {
        auto self = weak.lock();
        if (self && self->getItemId()) TipsModel::instance().openTipsByItemId(*self->getItemId());
    });
    holder.addChild(slot->view, 2);
    return slot;
}

}  // namespace

// Throws where a lookup finds nothing, which is why the drawing code uses the result unchecked.
template <typename T>
std::shared_ptr<T> EquipZhuLingLayer::widget(std::string_view name) const {
    auto w = engineUIHelper::findWidgetByName<T>(view_.get(), name);
    if (!w) throw std::runtime_error("the spirit-casting page layout has no widget " + std::string(name));
    return w;
}

// A missing layout or widget makes the constructor throw; here that becomes a logged error and a
// null result, which the caller has to check for.
std::unique_ptr<EquipBaseLayer> EquipZhuLingLayer::create() {
    try {
        return std::make_unique<EquipZhuLingLayer>();
    } catch (const std::exception& e) {
        Log::logError("EquipZhuLingLayer: the page cannot be made:", e.what());
    }
    return nullptr;
}

EquipZhuLingLayer::EquipZhuLingLayer() {
    Model::instance().RequestViewInfo();
    view_ = std::dynamic_pointer_cast<engine::Widget>(resourceHelper::loadCSB(kLayout).getNode());
    if (!view_)
        throw std::runtime_error(std::string("the spirit-casting page layout ") + kLayout + " cannot be loaded");
    // Every widget the page writes must be there before anything is drawn.
    for (const char* name : {"Text_curName", "Text_nextName", "Text_curLevel", "Text_nextLevel", "Text_fightValue",
                             "Text_nextFightTitle", "Text_nextFightValue", "Text_fightAdd", "Text_cost", "Text_rate"}) {
        widget<engine::Text>(name);
    }
    for (const char* name : {"Panel_fight", "Panel_cost", "Image_fightArrow"}) widget(name);
    for (int i = 1; i <= Count_attr; ++i) {
        widget("Panel_attr" + n(i));
        widget("Image_arrow" + n(i));
        for (const char* part :
             {"Text_attrName", "Text_attrValue", "Text_nextAttrName", "Text_nextAttrValue", "Text_attrAdd"}) {
            widget<engine::Text>(part + n(i));
        }
    }
    widget<engine::ListView>(kList);
    curSlot_ = detailSlot(*widget("Panel_cur"), kSlotScale);
    nextSlot_ = detailSlot(*widget("Panel_next"), kSlotScale);
    widget<engine::Button>("Button_zhuling")->addClickEventListenerEx([this](engine::Widget*) { OnClickBtnZhuLing(); });
    failImage_ = widget<engine::ImageView>("Image_fail");
    failImage_->setVisible(false);
    effectHolder_ = widget("Panel_effect");
}

EquipZhuLingLayer::~EquipZhuLingLayer() {
    // The timer's callback captures this, so it has to be cancelled before the page is gone.
    stopSuccess();
}

engine::WidgetPtr EquipZhuLingLayer::seekWidgetByName(std::string_view name) const {
    return engineUIHelper::findWidgetByName<engine::Widget>(view_.get(), name);
}

// The type is stored first because setEqupListData reads it during the build. Once the list
// exists, a later call stores the new value but does not reorder the rows.
void EquipZhuLingLayer::setBeginType(std::optional<int> slotType) {
    beginType_ = slotType;
    if (!listBuilt_) createEquipList();
}

std::vector<EquipListEntry> EquipZhuLingLayer::setEqupListData() const {
    // Colour levels from 4 up pass the filter; 3 does not.
    return equipOrderTenSlots(beginType_, [](const UserItem& piece, const ItemRow&) { return piece.colorLv > 3; });
}

void EquipZhuLingLayer::createEquipList() {
    if (listBuilt_) return;
    // Set before the build, so a call that arrives here during it returns at once instead of
    // building twice.
    listBuilt_ = true;
    column_.build(*widget<engine::ListView>(kList), setEqupListData(), kPlaceholderText,
                  [this](int position) { setSelectEquip(position); });
    // Positions count from 1. With no rows position_ stays unset, and updateUI then leads
    // refreshDetail to clear the panel.
    if (column_.size() > 0) {
        setSelectEquip(1);
    } else {
        updateUI();
    }
}

// The result points into the column's row and is not a copy. It is null while nothing is selected
// or when the column has no row at that position.
const EquipListEntry* EquipZhuLingLayer::getCurEntry() const {
    if (!position_) return nullptr;
    const auto* row = column_.row(*position_);
    return row ? &row->entry : nullptr;
}

std::shared_ptr<UserItem> EquipZhuLingLayer::getCurItem() const {
    const auto* entry = getCurEntry();
    return entry ? entry->piece : nullptr;
}

void EquipZhuLingLayer::setSelectEquip(int position) {
    // A position outside 1 to size leaves the selection as it was. position_ has to change before
    // updateUI, because refreshDetail finds its entry through it.
    if (position < 1 || position > column_.size()) return;
    position_ = position;
    updateUI();
    column_.select(position_);
}

void EquipZhuLingLayer::updateUI() {
    refreshRows();
    refreshDetail();
}

void EquipZhuLingLayer::refreshRows() {
    const auto& model = Model::instance();
    for (int i = 1; i <= column_.size(); ++i) {
        column_.setMarker(i, model.GetIsCanZhuLing(column_.row(i)->entry.slotType));
    }
    column_.refreshZhuLing();
}

// refreshDetail has to show again the panels and slots hidden here, so one added to this method
// needs its counterpart there. The attribute arrows come back through showAttrRows.
void EquipZhuLingLayer::clearDetail() {
    for (const char* name : {"Text_curName", "Text_nextName", "Text_curLevel", "Text_nextLevel", "Text_fightValue",
                             "Text_nextFightValue", "Text_fightAdd"}) {
        widget<engine::Text>(name)->setString("");
    }
    for (int i = 1; i <= Count_attr; ++i) {
        for (const char* part :
             {"Text_attrName", "Text_attrValue", "Text_nextAttrName", "Text_nextAttrValue", "Text_attrAdd"}) {
            widget<engine::Text>(part + n(i))->setString("");
        }
        widget("Image_arrow" + n(i))->setVisible(false);
        widget("Panel_attr" + n(i))->setVisible(false);
    }
    widget("Panel_cost")->setVisible(false);
    widget("Panel_fight")->setVisible(false);
    curSlot_->view->setVisible(false);
    nextSlot_->view->setVisible(false);
}

void EquipZhuLingLayer::refreshDetail() {
    const auto* entry = getCurEntry();
    // This has to come before the piece is dereferenced below, as a placeholder row has no piece
    // to draw.
    if (!entry || entry->placeholder()) {
        clearDetail();
        return;
    }
    const auto& model = Model::instance();
    const int slot = entry->slotType;
    const UserItem& piece = *entry->piece;
    const ItemRow* tmpl = ItemConfig::getItemById(piece.itemId);
    const std::string name = tmpl ? tmpl->name : std::string();

    for (int i = 1; i <= Count_attr; ++i) widget("Panel_attr" + n(i))->setVisible(true);
    widget("Panel_fight")->setVisible(true);
    curSlot_->view->setVisible(true);
    nextSlot_->view->setVisible(true);
    const int level = model.GetZhuLingLevel(slot);
    const bool atMax = Model::GetIsMaxZhuLingLevel(level);
    widget("Panel_cost")->setVisible(!atMax);

    // The current slot: the piece at its level's glow.
    curSlot_->setEmpty();
    curSlot_->setIconByItemId(piece.itemId, piece.colorLv);
    curSlot_->setZhuLingEff(BagSlot::ZhuLingData{slot, level});
    ItemModel::setEquipName(*widget<engine::Text>("Text_curName"), piece.colorLv, name, slot);

    // The next slot: the same item in its template's colour, at the next level's glow.
    auto nextName = widget<engine::Text>("Text_nextName");
    // At the top level the next slot, made visible above with the current one, is hidden again and
    // loses its glow.
    if (atMax) {
        nextSlot_->setZhuLingEff(std::nullopt);
        nextSlot_->view->setVisible(false);
        nextName->setString("");
    } else {
        const int colour = tmpl ? tmpl->color : piece.colorLv;
        nextSlot_->setEmpty();
        nextSlot_->setIconByItemId(piece.itemId, colour);
        nextSlot_->setZhuLingEff(BagSlot::ZhuLingData{slot, level + 1});
        ItemModel::setEquipName(*nextName, colour, name, slot);
    }

    widget<engine::Text>("Text_curLevel")->setString(Model::GetLevelName(slot, level));
    widget<engine::Text>("Text_nextLevel")->setString(Model::GetLevelName(slot, level + 1));

    // Either list may be null, and showAttrRows and showFight both treat that as a level without
    // attributes.
    const AttributeList* cur = Model::GetAttrs(slot, level);
    const AttributeList* next = Model::GetAttrs(slot, level + 1);
    showAttrRows(cur, next);
    showFight(cur, next);

    // Cost and rate belong to the step about to be tried, so both are asked for at level + 1: a
    // slot at level 4 shows those of level 5.
    const auto cost = Model::GetConsumeItem(slot, level + 1);
    widget<engine::Text>("Text_cost")
        ->setString(cost
                        ? ItemConfig::getItemNameByItemId(cost->itemId).value_or("") + "*" + std::to_string(cost->count)
                        : std::string());
    widget<engine::Text>("Text_rate")->setString(std::to_string(model.GetSuccRate(slot, level + 1)) + "%");
}

// The two lists are paired by index, not by attribute type, so a gain is meaningful as long as
// both levels list their attributes in the same order.
void EquipZhuLingLayer::showAttrRows(const AttributeList* cur, const AttributeList* next) {
    for (int i = 1; i <= Count_attr; ++i) {
        const Attribute* c = at(cur, i - 1);
        const Attribute* x = at(next, i - 1);
        auto name = widget<engine::Text>("Text_attrName" + n(i));
        auto value = widget<engine::Text>("Text_attrValue" + n(i));
        if (c) {
            name->setString(tipstext::attrName(c->type));
            value->setString("+" + stringEX::figureText(c->value));
        } else if (x) {
            // An attribute that first appears at the next level borrows its name from there and
            // stands at a plain 0 on the current side.
            name->setString(tipstext::attrName(x->type));
            value->setString("0");
        } else {
            name->setString("");
            value->setString("");
        }
        widget<engine::Text>("Text_nextAttrName" + n(i))->setString(x ? tipstext::attrName(x->type) : std::string());
        widget<engine::Text>("Text_nextAttrValue" + n(i))->setString(x ? "+" + stringEX::figureText(x->value) : std::string());
        // A missing side counts as 0: 120 now and 150 next give 30 and an arrow, while 150 now and
        // nothing next give -150, so arrow and figure stay off.
        const double gain = (x ? x->value : 0.0) - (c ? c->value : 0.0);
        widget("Image_arrow" + n(i))->setVisible(gain > 0);
        widget<engine::Text>("Text_attrAdd" + n(i))->setString(gain > 0 ? stringEX::figureText(gain) : std::string());
    }
}

void EquipZhuLingLayer::showFight(const AttributeList* cur, const AttributeList* next) {
    const long long now = cur ? ItemModel::countFightValueClothes(*cur) : 0;
    widget<engine::Text>("Text_fightValue")->setString(std::to_string(now));
    auto title = widget<engine::Text>("Text_nextFightTitle");
    auto value = widget<engine::Text>("Text_nextFightValue");
    auto add = widget<engine::Text>("Text_fightAdd");
    auto arrow = widget("Image_fightArrow");
    // Without a next level the current value stands alone. The path below has to switch the title
    // back on, since an earlier selection may have hidden it.
    if (!next) {
        title->setVisible(false);
        value->setString("");
        add->setVisible(false);
        arrow->setVisible(false);
        return;
    }
    const long long after = ItemModel::countFightValueClothes(*next);
    title->setVisible(true);
    value->setString(std::to_string(after));
    // 1000 now and 1250 next show a gain of 250 with the arrow. An equal or lower next value is
    // still printed, but without gain or arrow.
    const bool up = after - now > 0;
    add->setString(up ? std::to_string(after - now) : std::string());
    add->setVisible(up);
    arrow->setVisible(up);
}

void EquipZhuLingLayer::OnClickBtnZhuLing() {
    const auto* entry = getCurEntry();
    if (!entry || entry->placeholder()) {
        ChatModel::instance().showText(kPlaceholderText);
        return;
    }
    // Nothing on the page changes here; the old level stays on show until updateUI runs.
    Model::instance().RequestZhuLing(entry->slotType);
}

// The timer is cancelled first, so it cannot fire for an effect already removed. With no effect
// running a further call does no harm.
void EquipZhuLingLayer::stopSuccess() {
    successTimer_.cancel();
    if (successEffect_) successEffect_->remove();
    successEffect_.reset();
}

void EquipZhuLingLayer::stopFailFade() {
    // Stopping by tag leaves other actions on the image alone. It also cuts off the sequence's
    // closing Hide, so runResultAction and destroy set the visibility themselves.
    if (failImage_) failImage_->stopAllActionsByTag(kFailFadeTag);
}

void EquipZhuLingLayer::runResultAction(bool success) {
    if (success) {
        stopFailFade();
        failImage_->setVisible(false);
        // A second success may come while the first effect still plays. Overwriting successEffect_
        // without this would lose the pointer needed to remove the old effect.
        stopSuccess();
        const auto size = effectHolder_->getContentSize();
        successEffect_ = EffectManage::playUIEffect(effectHolder_.get(), kSuccessEffect, size.width / 2,
                                                    size.height / 2, std::nullopt, {}, true);
        successTimer_.start(kSuccessSeconds, [this](float) {
            if (successEffect_) successEffect_->remove();
            successEffect_.reset();
        });
        return;
    }
    stopFailFade();
    failImage_->setVisible(true);
    // A fade stopped halfway can leave some opacity behind, so the image restarts fully
    // transparent before FadeIn. The whole run lasts 2 * kFadeSeconds + kFailStaySeconds, and Hide
    // then takes the image off the page.
    failImage_->setOpacity(0);
    auto fade = engine::Sequence::create({
        engine::FadeIn::create(kFadeSeconds),
        engine::DelayTime::create(kFailStaySeconds),
        engine::FadeOut::create(kFadeSeconds),
        engine::Hide::create(),
    });
    fade->setTag(kFailFadeTag);
    failImage_->runAction(fade);
}

void EquipZhuLingLayer::destroy() {
    stopSuccess();
    stopFailFade();
    if (failImage_) failImage_->setVisible(false);
}
