// The renewal offer of an expired guardian gear, "ProtectPayWin": the gear's
// figure, the renewal price in yuanbao and a line of the gear's attributes.
// Opened with the gear's item record as its parameter (the expiry prompt of
// the equipment model, the tooltip's put-on and renew buttons). The renew
// button hands record and price to the equipment model's renewal confirm;
// the window stays open until the player closes it, and it reads its record
// once: a renewal made through it changes nothing on it.
//
// The attribute line fills the entity-size table's format string for the
// gear with the values of the template's attributes named by the entry, in
// the template's order (percent types times 100, per-ten-thousand types as
// percent). A format string whose placeholders do not fit those values is
// shown as it stands, unfilled, and logged.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "common/utils/Value.h"
#include "config/AttributeType.h"
#include "gamecore/struct/UserItem.h"

namespace engine {
class Text;
class Widget;
}  // namespace engine

class ProtectPayWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::ProtectPayWin;
    static constexpr const char* kLayout = "csd/equip/ProtectPayWin";
    static constexpr WindowTextParam kTextParam{WindowTextParam::Kind::Record, true, "the guardian gear record"};

    // Widget names of the layout.
    static constexpr const char* kModelPanel = "Panel_model";
    static constexpr const char* kPriceText = "Text_price";
    static constexpr const char* kAttrText = "Text_attr";
    static constexpr const char* kNameText = "Text_name";
    static constexpr const char* kCloseButton = "Button_close";
    static constexpr const char* kPayButton = "Button_pay";

    ProtectPayWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param);

    // The values of the gear template's attributes that the entry's type set
    // names, in the template's order and in the units the line shows.
    static std::vector<Value> attrValues(const std::set<int>& types, const AttributeList& attrs);
    // The format string filled with the values; the format string unfilled
    // when its placeholders do not fit them, too few or too many (logged).
    static std::string fillAttrLine(std::string_view format, const std::vector<Value>& values);
    // The attribute line of the gear from the tables; empty for a gear
    // without an entry.
    static std::string attrLine(int itemId);

    const std::shared_ptr<UserItem>& item() const { return item_; }
    std::optional<int> price() const { return price_; }
    const engine::NodePtr& model() const { return model_; }

    // The buttons' actions.
    void onClose();
    void onPay();

private:
    std::shared_ptr<UserItem> item_;
    std::optional<int> price_;
    engine::NodePtr model_;
};
