// The shared item slot: an 82 x 82 touchable panel with a quality frame, an
// icon, a count in the lower right corner and small marks (bound, time
// limit, unidentified, stage and level, better or worse than the worn
// piece, legend stars, ...). It is filled from an item id or from an award
// record; a tap opens the tooltip of what it shows unless the owner sets
// another tap action.
//
// Coordinates are in the slot's own space (origin bottom left, 82 x 82).
// Every mark is made the first time it is shown and reused afterwards, so a
// plain slot holds only its frame, icon and count text. Marks are taken away
// only by setEmpty or their own setter: an owner that refills a slot calls
// setEmpty first.
//
// The caller adds `view` to a parent. Game thread only.
#pragma once

#include "gamecore/struct/UserItem.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/GUIBase.h"
#include "common/utils/AwardRecord.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiTypes.h"

namespace engine {
class ImageView;
class Text;
}  // namespace engine
struct ItemRow;
class CsbFileEffect;

// The state mark of a bag slot.
enum class BagWinState { Disable = 0, Up = 1, Down = 2 };

class BagSlot : public GUITouchBase, public std::enable_shared_from_this<BagSlot> {
public:
    static constexpr float kSlotSize = 82.0f;
    static constexpr int kTopQuality = 5;
    // The chaos-tear item whose tooltip an award of chaos tears opens.
    static constexpr int kChaosTearItem = 42127;
    static constexpr const char* kFont = "font0.ttf";

    // A new, empty slot.
    static std::shared_ptr<BagSlot> create();

    explicit BagSlot(std::shared_ptr<engine::Layout> viewNode);
    ~BagSlot() override;

    // The slot's root, an 82 x 82 panel (the base's view, as a panel).
    const std::shared_ptr<engine::Layout> view;

    // ---- filling ----
    // Shows an award record (nothing for none). A soul-stone record (type 6)
    // gets its `id` written from its `itemId` through the non-const form.
    void setAwardData(AwardRecord* award, bool isLegend = false, bool isWash = false);
    void setAwardData(const AwardRecord* award, bool isLegend = false, bool isWash = false);
    void setAwardData(std::nullptr_t, bool = false, bool = false) {}
    void setAwardData(const AwardRecord& award, bool isLegend = false, bool isWash = false) {
        setAwardData(&award, isLegend, isWash);
    }
    void setAwardDataTask(const AwardRecord* award) { setAwardData(award); }
    // The record {type, itemId, count, bind} shown with setAwardData.
    void setDataById(int itemId, int type = 0, std::int64_t count = 0, int bind = 1);
    const std::optional<AwardRecord>& getAwardData() const { return award_; }

    // Shows an item by id: its icon, the quality frame of `color` (the
    // template's when none), and for other than guardian gear the bound mark
    // (only when bit value 1 of `bindFlag` is set: the bag's flag also says
    // "identified" with 8), the line marks and the time-limit mark.
    void setIconByItemId(int itemId, std::optional<int> color = std::nullopt, std::optional<int> bindFlag = {});
    void setEmpty();
    void setCount(std::optional<std::int64_t> count);
    void setCountString(std::string text);
    void setIsShowCount(bool flag);
    void setCountTextVisible(bool flag) { setIsShowCount(flag); }
    const std::shared_ptr<engine::Text>& getCountStringNode() const { return countText_; }
    void setColor(int level);
    void setBgVisible(bool flag);
    void changeBgImage(const std::string& path, engine::TextureResType kind);

    // ---- marks ----
    void setLock(bool flag);
    bool isLock() const { return lock_; }
    void setTest(bool flag);
    bool isTest() const { return identified_; }
    void setIsCanTest(bool flag);
    void setIsCanWash(bool flag);
    void isShowLevel(bool flag);
    void setIsCanExchangeWear(bool flag);
    void setIsCanWear(bool flag);
    void setIsCanUpgrade(bool flag);
    void setIsRed(int n);
    void setIsDisable(int n);
    void setIsTimeLimit(bool flag);
    void setChuanQiAttr(std::optional<int> n);
    void setState(int state);
    void setSystemText(const ItemRow& config);
    struct ZhuLingData {
        int equip_type = 0;
        int zhuling_level = 0;
    };
    void setZhuLingEff(const std::optional<ZhuLingData>& data);
    // The wash glow of a bag item on another node: the glow of its quality,
    // stage and number of wash attributes, when the wash table has one; true
    // when a glow plays.
    static bool showWashEffect(const UserItem& item, engine::Node* parent);

    // ---- tap actions ----
    // A completed tap calls fn (touch on).
    void setClickEvent(std::function<void()> fn);
    // A completed tap opens the tooltip of the item shown at that moment
    // (nothing while no item is shown); changes nothing when the slot shows
    // no item now.
    void setClickToOpenTips(bool isLegend = false, bool isWash = false);
    // Touch off; a later setClickEvent or setClickToOpenTips turns it on.
    void removeEventListener();
    // What a completed tap does now (the window code calls it too).
    void tap();

    // ---- parts the owners reach ----
    const std::optional<int>& getItemId() const { return itemId_; }
    const std::optional<int>& getLevel() const { return level_; }
    bool isEmpty() const { return empty_; }
    const std::shared_ptr<engine::ImageView>& iconImage() const { return icon_; }
    const std::shared_ptr<engine::ImageView>& qualityImage() const { return bg_; }
    // The mark of that kind, or nullptr while it was never shown.
    enum class Mark {
        Lock,
        Bound,
        LineItem,
        Stage,
        PlusLevel,
        LineEquip,
        Unidentified,
        Shade,
        Wash,
        CanWear,
        Upgrade,
        Red,
        Disabled,
        TimeLimit,
        Count_
    };
    std::shared_ptr<engine::ImageView> mark(Mark m) const { return marks_[static_cast<std::size_t>(m)]; }
    bool markShown(Mark m) const;
    engine::ImageView* stateImage() const;
    const std::array<std::shared_ptr<engine::ImageView>, 3>& legendStars() const { return stars_; }
    const std::shared_ptr<engine::Text>& levelText() const { return levelText_; }

    // The view operations the owners use.
    void setScale(float scale);
    void setAnchorPoint(float x, float y);
    engine::Size getContentSize() const;
    void addChild(engine::NodePtr node, int z = 0);

    // The frame of a quality level (clamped to 0..5).
    static std::string qualityFrame(int level);

protected:
    void onTouchEnded() override { tap(); }

private:
    enum class TapKind { Default, Custom, ItemTips };

    void showAward(AwardRecord& award, bool isLegend, bool isWash);
    // The mark made on first use (placed once) and shown with `path` loaded.
    engine::ImageView& showMark(Mark m, const std::string& path);
    void hideMark(Mark m);
    void defaultTap();

    std::shared_ptr<engine::ImageView> bg_;
    std::shared_ptr<engine::ImageView> icon_;
    std::shared_ptr<engine::Text> countText_;
    std::shared_ptr<engine::Text> levelText_;
    std::array<std::shared_ptr<engine::ImageView>, static_cast<std::size_t>(Mark::Count_)> marks_{};
    std::array<std::shared_ptr<engine::ImageView>, 3> stars_{};
    std::shared_ptr<CsbFileEffect> zhuling_;

    std::optional<AwardRecord> award_;
    std::optional<int> itemId_;
    std::optional<int> level_;
    bool empty_ = true;
    bool identified_ = true;
    bool lock_ = false;
    bool lingqi_ = false;

    TapKind tapKind_ = TapKind::Default;
    std::function<void()> custom_;
    bool tipsLegend_ = false;
    bool tipsWash_ = false;
};

// ---- slot rows ----
// The builders of rows of bag slots, with the core's UI helpers.

namespace engineUIHelper {

inline constexpr float kSlotSpacing = 75.0f;

// The slots a builder made, in the order of the award list (position 1 first).
// The views go with their slots (a slot takes its view off its parent when it
// is destroyed), so the caller keeps the table for as long as the row shows:
// the builders' results may not be dropped.
using SlotTable = std::vector<std::shared_ptr<BagSlot>>;

// A new layout holding one slot per award, left to right from x = 0 at
// (dx * (k - 1), dy), sized to dx * (n - 1) + slot width * scale by slot
// height * scale (empty, 0 by 0, without awards), and the slots.
[[nodiscard]] std::pair<std::shared_ptr<engine::Layout>, SlotTable> createBagSlotPanel(
    const std::vector<AwardRecord>& awards, float dx = kSlotSpacing, float dy = 0.0f, float scale = 1.0f);
// The same placement in `parent`; nothing without a parent.
[[nodiscard]] std::optional<SlotTable> createMultiBagSlot(engine::Node* parent, const std::vector<AwardRecord>& awards,
                                                          float dx = kSlotSpacing, float dy = 0.0f, float scale = 1.0f);
// Centre-anchored slots from the middle of `parent` outwards (the first in
// the middle, the second left of it, the third right, ...), the row centred
// for any count; nothing without a parent.
[[nodiscard]] std::optional<SlotTable> createMultiBagSlotMid(engine::Node* parent,
                                                             const std::vector<AwardRecord>& awards,
                                                             float dx = kSlotSpacing, float dy = 0.0f,
                                                             float scale = 1.0f);
// `count` empty slots from the middle outwards; nothing without a parent or
// for a count not above 0.
[[nodiscard]] std::optional<SlotTable> createMultiBagSlotMidBuyCount(engine::Node* parent, int count,
                                                                     float dx = kSlotSpacing, float dy = 0.0f,
                                                                     float scale = 1.0f);
// `count` empty slots left to right from x = 0; nothing without a parent or
// for a count not above 0.
[[nodiscard]] std::optional<SlotTable> createMultiBagSlotByCount(engine::Node* parent, int count,
                                                                 float dx = kSlotSpacing, float dy = 0.0f,
                                                                 float scale = 1.0f);

}  // namespace engineUIHelper
