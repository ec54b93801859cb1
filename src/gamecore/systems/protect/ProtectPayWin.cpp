/*
 * Fills the renewal window once, in the constructor, from the gear record in the window parameter.
 * The record's item id leads to the model, price, name and attribute line. For that line attrLine
 * finds the table entry, attrValues turns the matching attributes into display units, and
 * fillAttrLine puts them into the format string. item_ and price_ are kept for onPay, which needs
 * both.
 */
#include "gamecore/systems/protect/ProtectPayWin.h"

#include <cmath>
#include <utility>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "config/AttrTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/entity/companion/Lingqi.h"
#include "gamecore/protocol/TemplateFormat.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/equip/config/EquipConfig.h"
#include "gamecore/systems/equip/model/EquipModel.h"

namespace {

constexpr const char* kOwner = "ProtectPayWin:";
constexpr float kModelX = 0.5f;
constexpr float kModelY = 0.4f;

// A whole number goes in as an integer, so that "%d" takes it: a percent
// value such as 0.05 x 100 is 5.000000000000001 in floating point.
Value shown(double v) {
    const double whole = std::round(v);
    // 9e15 lies just under 2^53, up to which a double holds each whole number exactly, and well
    // inside the int64 range. 2.5 stays a double; 5.000000000000001 becomes the integer 5.
    if (std::fabs(v - whole) < 1e-9 && std::fabs(whole) < 9e15) return Value(static_cast<std::int64_t>(whole));
    return Value(v);
}

}  // namespace

ProtectPayWin::ProtectPayWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    auto panel = requiredWidget<engine::Widget>(kModelPanel);
    auto priceText = requiredWidget<engine::Text>(kPriceText);
    auto attrText = requiredWidget<engine::Text>(kAttrText);
    requiredWidget<engine::Button>(kCloseButton)->addClickEventListenerEx([this](engine::Widget*) { onClose(); });
    requiredWidget<engine::Button>(kPayButton)->addClickEventListenerEx([this](engine::Widget*) { onPay(); });

    // Reads the member, because the constructor's own param was moved into the base. The pointer
    // form of any_cast gives null for another type instead of throwing.
    if (const auto* record = std::any_cast<std::shared_ptr<UserItem>>(&this->param)) item_ = *record;
    // The buttons are wired before this return, so the close button still works; onPay does
    // nothing without a record.
    if (!item_) {
        Log::logError(kOwner, "opened without a guardian gear record");
        return;
    }
    const int itemId = item_->itemId;
    model_ = Lingqi::createShowModel(panel.get(), itemId);
    const engine::Size size = panel->getContentSize();
    model_->setPosition(size.width * kModelX, size.height * kModelY);

    // Without a price the text stays empty and onPay returns early, so no confirm is opened.
    price_ = EquipConfig::getEquipXuFeiNeedYB(itemId);
    if (!price_) Log::logError(kOwner, "no renewal price for item", itemId);
    priceText->setString(price_ ? std::to_string(*price_) : "");
    attrText->setString(attrLine(itemId));
    if (auto name = seekWidgetByName<engine::Text>(kNameText)) {
        if (const ItemRow* row = ItemConfig::getItemById(itemId)) {
            name->setString(row->name);
            if (auto color = ItemConfig::getColor(row->color)) name->setTextColor(*color);
        }
    }
}

std::vector<Value> ProtectPayWin::attrValues(const std::set<int>& types, const AttributeList& attrs) {
    std::vector<Value> values;
    for (const auto& a : attrs) {
        if (types.count(a.type) == 0) continue;
        double v = a.value;
        // A per-ten-thousand value of 250 becomes 2.5 and a percent value of 0.05 becomes 5; other
        // types keep their value.
        if (IsWanPercentAttrs(a.type)) {
            v = v / 10000.0 * 100.0;
        } else if (IsPercentAttrs(a.type)) {
            v *= 100.0;
        }
        values.push_back(shown(v));
    }
    return values;
}

std::string ProtectPayWin::fillAttrLine(std::string_view format, const std::vector<Value>& values) {
    try {
        std::string line = formatTemplate(format, values);
        // The formatter leaves surplus values out; a line that fills with one
        // value fewer has fewer placeholders than values.
        if (!values.empty()) {
            // With one placeholder and two values the first fill passes, and so does this trial
            // with one value: the second was surplus. With two placeholders the trial throws and
            // the line stands.
            bool surplus = true;
            try {
                formatTemplate(format, std::vector<Value>(values.begin(), values.end() - 1));
            } catch (const TemplateFormatError&) {
                surplus = false;
            }
            // Caught by the outer handler below, so too many and too few values end alike, with
            // the format returned unfilled.
            if (surplus) throw TemplateFormatError("more values than placeholders");
        }
        return line;
    } catch (const TemplateFormatError& e) {
        Log::logError(kOwner, "attribute line", std::string(format), "does not fit", values.size(), "values:", e.what());
        return std::string(format);
    }
}

std::string ProtectPayWin::attrLine(int itemId) {
    const auto& tips = MonsterConfig::getEntitySizeConfig().lingqiTips;
    const auto it = tips.find(itemId);
    if (it == tips.end()) {
        Log::logError(kOwner, "no attribute line for guardian gear", itemId);
        return {};
    }
    return fillAttrLine(it->second.format, attrValues(it->second.types, ItemConfig::getStaitcAttrsById(itemId)));
}

void ProtectPayWin::onClose() { UIManager::instance().hide_window(kWindowName); }

void ProtectPayWin::onPay() {
    if (!item_ || !price_) return;
    EquipModel::instance().showPayLingqi(item_, *price_);
}
