// What the tooltip model needs of a tooltip window: the context values that
// pick its buttons, the add-button operation, and the data and comparison
// operations the router calls. Each tooltip window implements the
// interfaces it offers; the model asks for them at run time, so a window
// without one simply gets no such call.
// Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gamecore/struct/UserItem.h"

struct AncientStoneRecord;
struct GossipCardRecord;

// The tooltip contexts that select a tooltip's button rows. Openers pass the
// numbers; the values never change.
enum class TipsStatus {
    BagWin = 1,
    StoreWin = 2,
    roleWin = 3,
    NoButton = 4,
    PutIn = 5,
    PutOff = 6,
    EquipWin = 7,
    UpStep = 8,
    EquipQianghua = 9,
    ComparisonWin = 10,
    BringUp = 11,
    Warehouse = 12,
};

// What a window hands a button's action when the button is clicked: the
// material and special windows pass the item id and the bind flag, the gear
// windows their item record.
struct TipsClickArgs {
    std::shared_ptr<UserItem> record;
    int itemId = 0;
    int bindFlag = 0;
};

// A button's action; the result goes back to the window ("equipTips" stays
// open on true).
using TipsClick = std::function<bool(const TipsClickArgs&)>;

// The add-button operation: one button per call, in the calls' order.
class TipsButtonHost {
public:
    virtual ~TipsButtonHost() = default;
    virtual void addBtn(const std::string& label, TipsClick click, bool redDot, const std::string& name) = 0;
};

// The data a tooltip window receives from the router.
class TipsDataWindow {
public:
    virtual ~TipsDataWindow() = default;
    // (record, bag slot index, item id, context); either the record or the
    // item id is given.
    virtual void setData(std::shared_ptr<UserItem> record, int slotIndex, std::optional<int> itemId,
                         std::optional<TipsStatus> status) = 0;
};

// A window that shows gains and losses against the worn piece of its slot.
class TipsComparable {
public:
    virtual ~TipsComparable() = default;
    struct Attr {
        int type = 0;
        double value = 0;
    };
    // The template base attributes of the worn piece, given before the data.
    virtual void setWearEquipAttrs(const std::vector<Attr>& attrs) = 0;
};

// The upgrade, child and curse-seal gear windows: the id-only view and the
// worn mark of the left window of an overlay.
class TipsGearWindow {
public:
    virtual ~TipsGearWindow() = default;
    virtual void setDataByItemId(int itemId) = 0;
    virtual void showPutOnTap() = 0;
};

// ---- the equipment and identify windows ----

namespace engine {
class Button;
}

// The equipment window: the strengthen flag set by the opener before the
// data, the worn tag of the left window of an overlay, and the guide's look
// up of a button by its widget name.
class TipsEquipWindow {
public:
    virtual ~TipsEquipWindow() = default;
    virtual void isShowStrong(bool flag) = 0;
    virtual void showPutOnTap() = 0;
    virtual std::shared_ptr<engine::Button> getInstructionChild(const std::string& name) const = 0;
};

// The unidentified-equipment window: the template view of an item id with
// the pool's identification attributes and the recommended legend
// attributes, its own buttons hidden (the market, the id-only view), and
// the identify click the guide runs.
class TipsIdentifyWindow {
public:
    virtual ~TipsIdentifyWindow() = default;
    virtual void setData(std::shared_ptr<UserItem> record, int slotIndex, std::optional<int> itemId,
                         std::optional<TipsStatus> status, bool isNeedLegend, bool isWash) = 0;
    virtual void hideButton() = 0;
    virtual void onTestClick() = 0;
};

// The soul-stone window "AncientTip": the stone (or the stone id when there
// is no record) in a context; EquipWin marks it worn. A button calls its
// function with the window's record and then closes the window.
class TipsStoneWindow {
public:
    virtual ~TipsStoneWindow() = default;
    virtual void setData(const AncientStoneRecord& record, std::optional<int> stoneId, TipsStatus status) = 0;
    virtual void addBtn(const std::string& text, std::function<void(const AncientStoneRecord&)> func) = 0;
};

// The gossip-card window "GossipCardItemTip": the card with its set bonuses
// over the wear data; EquipWin (or setIsWear) marks it worn. Buttons as the
// soul-stone window's.
class TipsCardWindow {
public:
    virtual ~TipsCardWindow() = default;
    virtual void setData(const GossipCardRecord& card, TipsStatus status, const std::vector<GossipCardRecord>& wear) = 0;
    virtual void setIsWear(bool flag) = 0;
    virtual void addBtn(const std::string& text, std::function<void(const GossipCardRecord&)> func) = 0;
};
