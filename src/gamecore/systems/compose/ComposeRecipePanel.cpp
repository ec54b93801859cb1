/*
 * Shows one recipe in the layout's widgets and keeps the chosen count in step with the count
 * field. setData picks the recipe and seeds count_; the plus and minus buttons and applyField read
 * the number back from the field, pass it through countChange, and showCount writes out the count
 * and cost that result. The compose button sends the material with that count to ItemModel, and
 * update brings in the new owned count. Widgets are looked up by name at each use, and a name that
 * isn't found is skipped.
 */
#include "gamecore/systems/compose/ComposeRecipePanel.h"

#include <cstdlib>
#include <string>

#include "common/helpers/EngineUIHelper.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/mall/view/InputBuyNumWin.h"

namespace {

using Touch = engine::Widget::TouchEventType;
constexpr float kSlotInset = 9.0f;

}  // namespace

ComposeRecipePanel::ComposeRecipePanel(engine::NodePtr root)
    : root_(std::move(root)), slot1_(BagSlot::create()), slot2_(BagSlot::create()) {
    if (auto bg = find("count_bg")) {
        bg->setTouchEnabled(true);
        // This handler and the button handlers below hold a bare this, so the panel has to live as
        // long as its widgets can deliver touches.
        bg->addTouchEventListener([this](engine::Widget*, Touch type) {
            if (type == Touch::Began) showInputWin();
        });
    }
    if (auto field = std::dynamic_pointer_cast<engine::Text>(find("input_count"))) field->setAnchorPoint({0.5f, 0.5f});
    const auto bind = [this](std::string_view name, void (ComposeRecipePanel::*fn)()) {
        if (auto w = find(name)) w->addClickEventListenerEx([this, fn](engine::Widget*) { (this->*fn)(); });
    };
    bind("btn_compose", &ComposeRecipePanel::onComposeBtnClick);
    bind("btn_add", &ComposeRecipePanel::onAddClick);
    bind("btn_down", &ComposeRecipePanel::onDownClick);
    bind("btn_max", &ComposeRecipePanel::onMaxClick);
    for (auto [host, slot] : {std::pair{"Panel_slot1", slot1_}, std::pair{"Panel_slot2", slot2_}}) {
        if (auto h = find(host)) h->addChild(slot->view);
        slot->setPosition(kSlotInset, kSlotInset);
    }
}

ComposeRecipePanel::~ComposeRecipePanel() = default;

engine::WidgetPtr ComposeRecipePanel::find(std::string_view name) const {
    // A node that is found but is no Widget also comes back null, so callers need a single check.
    return std::dynamic_pointer_cast<engine::Widget>(engineUIHelper::findWidgetByName(root_.get(), name));
}

void ComposeRecipePanel::setText(std::string_view name, const std::string& value) const {
    if (auto t = std::dynamic_pointer_cast<engine::Text>(find(name))) t->setString(value);
}

void ComposeRecipePanel::setName(std::string_view name, int itemId) const {
    auto t = std::dynamic_pointer_cast<engine::Text>(find(name));
    const ItemRow* row = ItemConfig::getItemById(itemId);
    if (!t) return;
    t->setString(row ? row->name : "");
    if (row) {
        // A colour id without an entry falls back to white; without an item row the name goes
        // blank and the old colour stays.
        t->setTextColor(engine::Color4B(ItemConfig::getColor(row->color).value_or(engine::Color3B{255, 255, 255})));
    }
}

void ComposeRecipePanel::setData(std::optional<int> material) {
    const CompoundRecipe* recipe = material ? ItemConfig::getCompoundByItemId(*material) : nullptr;
    // A recipe is found only when material holds a value, so the dereference after the || is never
    // reached with an empty one.
    if (!recipe || !ItemConfig::getItemById(*material)) {
        // With material_ empty, update returns at once and the compose button sends nothing.
        material_.reset();
        for (const char* name : {"Text_name1", "Text_name2", "Text_count1", "Text_count2"}) setText(name, "");
        for (const char* name : {"Text_count_has", "Text_money", "input_count"}) setText(name, "0");
        count_.clear();
        slot1_->setVisible(false);
        slot2_->setVisible(false);
        return;
    }
    material_ = material;
    const int owned = ItemModel::instance().getItemCountById(*material);
    setName("Text_name1", *material);
    setText("Text_count_has", std::to_string(owned));
    setText("Text_count1", "x" + std::to_string(recipe->needItemCount));
    setName("Text_name2", recipe->compoundId);
    setText("Text_count2", "x1");
    slot1_->setVisible(true);
    slot1_->setIconByItemId(*material);
    slot1_->setClickToOpenTips();
    slot2_->setVisible(true);
    slot2_->setIconByItemId(recipe->compoundId);
    slot2_->setClickToOpenTips();
    // Has to come before showCount, which reads both the cost and the chosen count from count_.
    count_.setRecipe(recipe, owned);
    showCount();
}

void ComposeRecipePanel::showInputWin() {
    auto field = std::dynamic_pointer_cast<engine::Text>(find("input_count"));
    if (!field) return;
    const ItemRow* row = material_ ? ItemConfig::getItemById(*material_) : nullptr;
    InputBuyNumWin::createByLabel(field, count_.maxCount(), row ? row->dealPrice : 0);
}

void ComposeRecipePanel::setDefaultCount() {
    count_.setDefaultCount();
    showCount();
}

void ComposeRecipePanel::showCount() {
    setText("Text_money", std::to_string(count_.money()));
    setText("input_count", std::to_string(count_.chosen()));
}

void ComposeRecipePanel::countChange(long long value) {
    count_.change(value);
    showCount();
}

int ComposeRecipePanel::fieldNumber() const {
    auto t = std::dynamic_pointer_cast<engine::Text>(find("input_count"));
    // Text that doesn't start with a number reads as 0, so plus then proposes 1 and minus proposes
    // -1; count_.change decides what becomes of either.
    return t ? std::atoi(t->getString().c_str()) : 0;
}

void ComposeRecipePanel::applyField() { countChange(fieldNumber()); }
// Widened before the addition, so a field at 2147483647 proposes 2147483648 instead of overflowing
// int.
void ComposeRecipePanel::onAddClick() { countChange(static_cast<long long>(fieldNumber()) + 1); }
void ComposeRecipePanel::onDownClick() { countChange(static_cast<long long>(fieldNumber()) - 1); }
void ComposeRecipePanel::onMaxClick() { countChange(count_.maxCount()); }

void ComposeRecipePanel::onComposeBtnClick() {
    if (count_.chosen() < 1 || !material_) {
        ChatModel::instance().showText(ComposeCount::kInvalid);
        return;
    }
    ItemModel::instance().requestCompound(*material_, count_.chosen());
}

void ComposeRecipePanel::update() {
    if (!material_) return;
    const int owned = ItemModel::instance().getItemCountById(*material_);
    setText("Text_count_has", std::to_string(owned));
    // The maximum depends on the owned count, so it is passed on before the count and cost are
    // written again.
    count_.setOwned(owned);
    showCount();
}
