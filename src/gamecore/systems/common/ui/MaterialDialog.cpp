/*
 * Prompts the player to use some or all of a stack just received. show() either refreshes the open
 * prompt of the item id through take(), or builds a new one, registers it, hangs it on the UI root
 * and fills it. The registry owns the prompts, and the button handlers check it before they act.
 * The plus and minus buttons both go through step(), which keeps the count within 1 and max_;
 * using or closing ends in remove(), which gives up the registry's hold.
 */
#include "gamecore/systems/common/ui/MaterialDialog.h"

#include <charconv>
#include <cstdlib>

#include "common/Log.h"
#include "common/helpers/ResourceHelper.h"
#include "common/ui/UIManager.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/tips/model/TipsModel.h"

namespace {

constexpr float kSlotShare = 0.85f;
constexpr float kDesignHeight = 640.0f;
constexpr float kNearDesignHeight = 10.0f;
constexpr float kNearDesignLift = 50.0f;

// Gives null both when no widget has the name and when the widget is of another type.
template <typename T>
std::shared_ptr<T> seek(const engine::NodePtr& root, std::string_view name) {
    return std::dynamic_pointer_cast<T>(engine::seekWidgetByName(root.get(), name));
}

// The whole number of the text, or nothing for any other text.
std::optional<int> number(const std::string& text) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be consumed: "12a", an empty text and a number too large for int all
    // give nothing.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

}  // namespace

std::map<int, std::shared_ptr<MaterialDialog>>& MaterialDialog::registry() {
    static std::map<int, std::shared_ptr<MaterialDialog>> open;
    return open;
}

std::shared_ptr<MaterialDialog> MaterialDialog::find(int itemId) {
    auto it = registry().find(itemId);
    return it == registry().end() ? nullptr : it->second;
}

void MaterialDialog::show(const UserItem& userItem) {
    if (auto open = find(userItem.itemId)) {
        // The open prompt takes the new record and its selection goes back to the full stack.
        // fill() is not run again, since it would lift the panel a second time.
        open->take(userItem);
        return;
    }
    // The constructor is private, so std::make_shared cannot be used here.
    std::shared_ptr<MaterialDialog> prompt(new MaterialDialog());
    // A prompt whose layout fails is dropped before it is registered, so the next show of the id
    // starts afresh.
    if (!prompt->build()) return;
    registry()[userItem.itemId] = prompt;
    if (auto* root = UIManager::instance().get_ui_root()) {
        root->addChild(prompt->view_, kZOrder);
        prompt->view_->setName(viewName(userItem.itemId));
    }
    prompt->fill(userItem);
}

void MaterialDialog::destroy() {
    auto open = std::move(registry());
    // A moved-from map has no guaranteed content, so it is emptied explicitly. With the registry
    // empty, the handlers of the views being removed find no prompt and do nothing.
    registry().clear();
    for (auto& [id, prompt] : open) prompt->view_->removeFromParent();
}

bool MaterialDialog::build() {
    view_ = std::dynamic_pointer_cast<engine::Widget>(resourceHelper::loadCSB(kLayout).getNode());
    if (!view_) return false;
    close_ = seek<engine::Button>(view_, "Button_close");
    equip_ = seek<engine::Button>(view_, "Button_equip");
    name_ = seek<engine::Text>(view_, "Text_name1");
    input_ = seek<engine::Text>(view_, "input_count");
    add_ = seek<engine::Button>(view_, "btn_add");
    down_ = seek<engine::Button>(view_, "btn_down");
    panel_ = seek<engine::Widget>(view_, "Panel_5");
    if (!close_ || !equip_ || !name_ || !input_ || !add_ || !down_ || !panel_) {
        Log::logError("MaterialDialog: the layout lacks a widget", kLayout);
        return false;
    }
    slot_ = BagSlot::create();
    const auto size = panel_->getContentSize();
    slot_->setAnchorPoint(0.5f, 0.5f);
    slot_->setPosition(size.width / 2, size.height / 2);
    // Scales the slot to 85 % of the panel's width: 85 across in a panel 100 wide.
    slot_->setScale(kSlotShare * size.width / BagSlot::kSlotSize);
    panel_->addChild(slot_->view);
    // The prompt is held by the registry; the view's handlers reach it only while it is there.
    auto self = [this] { return find(item_.itemId).get() == this; };
    // The handlers capture a bare pointer, so self() compares it with the registered prompt before
    // each action.
    add_->addClickEventListenerEx([this, self](engine::Widget*) {
        if (self()) add();
    });
    down_->addClickEventListenerEx([this, self](engine::Widget*) {
        if (self()) down();
    });
    equip_->addClickEventListenerEx([this, self](engine::Widget*) {
        if (self()) use();
    });
    close_->addClickEventListenerEx([this, self](engine::Widget*) {
        if (self()) close();
    });
    return true;
}

void MaterialDialog::take(const UserItem& userItem) {
    item_ = userItem;
    // A count of 0 or less still gives a maximum of 1, which keeps the range 1 to max_ valid for
    // the clamp in use().
    max_ = std::max<int>(1, userItem.count);
    count_ = max_;
    input_->setString(std::to_string(count_));
}

void MaterialDialog::fill(const UserItem& userItem) {
    take(userItem);
    const ItemRow* row = ItemConfig::getItemById(userItem.itemId);
    slot_->setIconByItemId(userItem.itemId, row ? std::optional<int>(row->color) : std::nullopt);
    slot_->setClickToOpenTips();
    name_->setString(row ? row->name : std::string());
    if (const auto c = ItemConfig::getColor(row ? std::optional<int>(row->color) : std::nullopt)) {
        name_->setTextColor({c->r, c->g, c->b, 255});
    }
    const float height = engine::Director::instance().getWinSize().height;
    // Half of the height beyond 640 is added, so 720 lifts the panel by 40. Heights less than 10
    // away from 640 get 50 more: 640 gives 50 and 645 gives 52.5, while 650 gives just 5. The lift
    // is relative to the current position, so it must be applied once per prompt.
    float lift = (height - kDesignHeight) / 2;
    if (std::abs(height - kDesignHeight) < kNearDesignHeight) lift += kNearDesignLift;
    panel_->setPositionY(panel_->getPositionY() + lift);
}

void MaterialDialog::step(int delta) {
    // A text that is not a number counts as the chosen count.
    const int shown = number(input_->getString()).value_or(count_);
    // Added in long long, as the number shown may be the largest int. With a maximum of 5, a plus
    // at 5 stays at 5 and shows the upper-limit message; a minus at 1 stays at 1 and shows the
    // other.
    const long long wanted = static_cast<long long>(shown) + delta;
    if (wanted < 1) {
        count_ = 1;
        ChatModel::instance().showText(kTooFew);
    } else if (wanted > max_) {
        count_ = max_;
        ChatModel::instance().showText(kTooMany);
    } else {
        count_ = static_cast<int>(wanted);
    }
    input_->setString(std::to_string(count_));
}

void MaterialDialog::add() {
    step(1);
}

void MaterialDialog::down() {
    step(-1);
}

void MaterialDialog::use() {
    const int count = std::clamp(count_, 1, max_);
    // The use is passed on before remove(), while the prompt and its record are still held; an
    // absent flag goes as 0.
    TipsModel::instance().onUse(item_.itemId, item_.flag.value_or(0), count);
    remove();
}

void MaterialDialog::close() {
    remove();
}

void MaterialDialog::remove() {
    // The registry's hold ends last: this prompt may be its only owner.
    auto keep = find(item_.itemId);
    if (auto* root = UIManager::instance().get_ui_root()) {
        if (auto named = root->getChildByName(viewName(item_.itemId))) named->removeFromParent();
    }
    view_->removeFromParent();
    registry().erase(item_.itemId);
}
