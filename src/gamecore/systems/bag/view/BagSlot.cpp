/*
 * Fills and draws an 82 x 82 item slot and routes its taps. Award records pass through showAward,
 * which picks the icon and frame by award type, and an item award goes on to setIconByItemId for
 * the template's colour, level and marks. The small corner images share one path: placeOf gives
 * the fixed placement, showMark creates or reuses the image, hideMark makes it invisible. Filling
 * comes before the setters that read its results, since setClickToOpenTips needs an item id,
 * isShowLevel a level, and setTest the guardian-gear flag. setEmpty puts frame, icon, marks, stars
 * and glow back to the blank state.
 */
#include "gamecore/systems/bag/view/BagSlot.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/systems/ancient/config/AncientConfig.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/equip/model/EquipZhuLingModel.h"
#include "gamecore/systems/fabao/config/FabaoConfig.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "outside/ItemCategory.h"
#include "outside/ItemType.h"

namespace {

using engine::TextureResType;
using Mark = BagSlot::Mark;

// Half of 82, so 41: the frame and the icon are anchored by their middle at (41, 41).
constexpr float kCentre = BagSlot::kSlotSize / 2;
// Child name by which showMark finds a plate's word again, so that a reused mark does not get a
// second one.
constexpr const char* kMarkWord = "Text_mark";
constexpr float kMarkWordSize = 14.0f;
const engine::Color4B kTextColorBlack{0x32, 0x37, 0x3B, 255};

constexpr const char* kWhiteFrame = "ui/icon_color/rect_white.png";
constexpr const char* kPurpleFrame = "ui/icon_color/rect_purple.png";
constexpr const char* kOrangeFrame = "ui/icon_color/rect_orange.png";

// Where each mark sits: its image (when fixed), position, anchor and layer,
// and the word a plate mark carries.
struct MarkPlace {
    // A null image means the picture depends on the item. Such a mark must be shown with a path
    // from its caller, as setSystemText does; passing this null on as showMark's string would be
    // undefined behaviour.
    const char* image;
    engine::Vec2 position;
    engine::Vec2 anchor;
    int z;
    // Null for marks that are a picture alone; showMark adds a text child just when this is set.
    const char* word = nullptr;
};

// The table is indexed by the enum's value with no range check, so its rows must stay in the order
// of BagSlot::Mark, one for each value before Count_. A mark inserted in the enum without a row at
// the same place would shift the placement of those after it. Stage is anchored at its right edge
// at x 50 and PlusLevel at its left edge at x 45, so the two numbers grow away from each other.
const MarkPlace& placeOf(Mark m) {
    static const MarkPlace kPlaces[] = {
        {"ui/common_/lock.png", {41, 41}, {0.5f, 0.5f}, 0},        // Lock
        {"ui/common_/lock_image.png", {15, 17}, {0.5f, 0.5f}, 0},  // Bound
        {nullptr, {21, 62}, {0.5f, 0.5f}, 0},                      // LineItem
        {nullptr, {50, 65}, {1.0f, 0.5f}, 0},                      // Stage
        {nullptr, {45, 65}, {0.0f, 0.5f}, 0},                      // PlusLevel
        {nullptr, {65, 18}, {0.5f, 0.5f}, 0},                      // LineEquip
        {"ui/bag/text_unidf.png", {40, 62}, {0.5f, 0.5f}, 0, "未鉴定"},  // Unidentified
        {"ui/bag/bg_unidf.png", {41, 41}, {0.5f, 0.5f}, 0},        // Shade
        {"ui/bag/text_wash.png", {40, 62}, {0.5f, 0.5f}, 0, "可洗练"},   // Wash
        {"ui/bag/text_can_wear.png", {40, 62}, {0.5f, 0.5f}, 3, "可穿戴"},  // CanWear
        {"ui/common_/right_arrow.png", {20, 16}, {0.5f, 0.5f}, 3}, // Upgrade (turned to point up)
        {"ui/common_/new_notice.png", {75, 72}, {0.5f, 0.5f}, 3},  // Red
        {"ui/common_/disable.png", {60, 20}, {0.5f, 0.5f}, 3},     // Disabled
        {"ui/common_/timeLimit.png", {65, 67}, {0.5f, 0.5f}, 0},   // TimeLimit
    };
    return kPlaces[static_cast<std::size_t>(m)];
}

// Money icon n of the award types.
std::string moneyIcon(int n) {
    return "icon/money/" + std::to_string(n) + ".png";
}

// The icon number and frame of the currency and point award types.
struct CurrencyLook {
    int icon;
    const char* frame;
};

// The icon number is not the award type in general: type 2 shows icon 5 and type 16 shows icon 16.
// A type without a row gives none, and showAward then leaves icon and frame as they were.
std::optional<CurrencyLook> currencyLook(int type) {
    switch (type) {
        case 2: return CurrencyLook{5, kWhiteFrame};
        case 3: return CurrencyLook{4, kWhiteFrame};
        case 5: return CurrencyLook{3, kWhiteFrame};
        case 7: return CurrencyLook{2, kWhiteFrame};
        case 8: return CurrencyLook{9, kWhiteFrame};
        case 10: return CurrencyLook{6, kWhiteFrame};
        case 11: return CurrencyLook{11, kOrangeFrame};
        case 12: return CurrencyLook{12, kWhiteFrame};
        case 15: return CurrencyLook{1, kWhiteFrame};
        case 16: return CurrencyLook{16, kWhiteFrame};
        case 24: return CurrencyLook{7, kWhiteFrame};
        case 27: return CurrencyLook{8, kWhiteFrame};
        case 30: return CurrencyLook{30, kWhiteFrame};
        case 35: return CurrencyLook{35, kWhiteFrame};
        case 38: return CurrencyLook{38, kWhiteFrame};
        default: return std::nullopt;
    }
}

// Null says the type is not one of these lines, which sends setSystemText on to the equipment
// categories.
const char* lineItemImage(int type) {
    switch (type) {
        case ItemType::ItemShengBing: return "ui/icon_color/m_bing.png";
        case ItemType::ItemPet: return "ui/icon_color/m_chong.png";
        case ItemType::ItemFaQi: return "ui/icon_color/m_fa.png";
        case ItemType::ItemMount: return "ui/icon_color/m_ji.png";
        case ItemType::ItemZhanQi: return "ui/icon_color/m_qi.png";
        case ItemType::ItemYingJi: return "ui/icon_color/m_ying.png";
        case ItemType::ItemWing: return "ui/icon_color/m_yu.png";
        default: return nullptr;
    }
}

const char* lineEquipImage(ItemCategory category) {
    switch (category) {
        case ItemCategory::MountEquip: return "ui/icon_color/ji.png";
        case ItemCategory::WingEquip: return "ui/icon_color/yu.png";
        case ItemCategory::ShenbingEquip: return "ui/icon_color/bing.png";
        case ItemCategory::PetEquip: return "ui/icon_color/chong.png";
        case ItemCategory::ZunBao: return "ui/icon_color/da.png";
        case ItemCategory::ZhanQi: return "ui/icon_color/qi.png";
        case ItemCategory::YingJi: return "ui/icon_color/ying.png";
        default: return nullptr;
    }
}

// The count as the slot writes it: above 10000 in whole ten-thousands.
std::string countText(std::int64_t count) {
    // Whole division drops the rest: 25999 gives "2万" and 10001 gives "1万", while exactly 10000 is
    // still written out. Zero and negative counts both end as "0".
    if (count > 10000) return std::to_string(count / 10000) + "万";
    if (count >= 1) return std::to_string(count);
    return "0";
}

}  // namespace

// Levels outside the range take the nearest end: -1 gives the white frame and 7 the red one. The
// array needs kTopQuality + 1 entries, as the clamp lets the index reach kTopQuality.
std::string BagSlot::qualityFrame(int level) {
    static const char* kFrames[] = {kWhiteFrame,    "ui/icon_color/rect_green.png", "ui/icon_color/rect_blue.png",
                                    kPurpleFrame,   kOrangeFrame,                   "ui/icon_color/slot_bg_red.png"};
    return kFrames[std::clamp(level, 0, kTopQuality)];
}

// The slot is created inside a shared_ptr because the class derives from enable_shared_from_this,
// which can hand out owners only for an object already held that way.
std::shared_ptr<BagSlot> BagSlot::create() {
    return std::make_shared<BagSlot>(engine::Layout::create());
}

// The base is initialised before the member, so it receives its copy of the pointer before `view`
// moves the parameter away. The body then uses `view`, as viewNode is empty by that time.
BagSlot::BagSlot(std::shared_ptr<engine::Layout> viewNode) : GUITouchBase(viewNode), view(std::move(viewNode)) {
    view->setName("bagSlot");
    view->setContentSize({kSlotSize, kSlotSize});
    bg_ = engine::ImageView::create(kWhiteFrame, TextureResType::Frame);
    bg_->setName("bg");
    bg_->setAnchorPoint({0.5f, 0.5f});
    bg_->setPosition(kCentre, kCentre);
    icon_ = engine::ImageView::create();
    icon_->setName("icon");
    icon_->setAnchorPoint({0.5f, 0.5f});
    icon_->setPosition(kCentre, kCentre);
    countText_ = engine::Text::create("", kFont, 20.0f);
    countText_->setName("count");
    countText_->setAnchorPoint({1.0f, 0.5f});
    countText_->setPosition(75, 15);
    // A rim of 2 px: the white count reads on a light icon under it too.
    countText_->enableOutline(kTextColorBlack, 2);
    // Frame and icon share layer 0 and rely on the order of adding, so the icon must be added
    // after the frame to be drawn over it.
    view->addChild(bg_, 0);
    view->addChild(icon_, 0);
    // The count lies over the slot's corner marks.
    view->addChild(countText_, 4);
    // Must come last: setEmpty works on the frame, icon and count text without checking that they
    // exist.
    setEmpty();
}

// The glow is ended explicitly through its own handle, in the same way setEmpty and setZhuLingEff
// end it.
BagSlot::~BagSlot() {
    if (zhuling_) zhuling_->remove();
}

// ---- filling ----

void BagSlot::setAwardData(AwardRecord* award, bool isLegend, bool isWash) {
    if (award == nullptr) return;
    showAward(*award, isLegend, isWash);
}

// showAward may write the record's id, so it works on a copy here and the caller's const record
// stays as it was.
void BagSlot::setAwardData(const AwardRecord* award, bool isLegend, bool isWash) {
    if (award == nullptr) return;
    AwardRecord copy = *award;
    showAward(copy, isLegend, isWash);
}

// The count is written first so that a branch can still override it, as the treasure branch does.
// Types that match no branch change just the count and the icon's visibility. The item branch must
// set the icon before the tap action, because setClickToOpenTips returns at once while no item id
// is known.
void BagSlot::showAward(AwardRecord& award, bool isLegend, bool isWash) {
    setCount(award.count);
    icon_->setVisible(true);
    if (award.type == 0) {
        setIconByItemId(award.id);
        setClickToOpenTips(isLegend, isWash);
    } else if (award.type == 4 && award.id > 0) {
        const auto type = FabaoConfig::getFabaoTypeById(award.id);
        if (!type) {
            // Not a treasure of the table: the count on the white frame.
            static std::set<int> reported;
            // insert reports whether the id is new, so an unknown id is logged once per run and
            // not at each refresh of the slot.
            if (reported.insert(award.id).second) Log::logError("BagSlot: no treasure row for award id", award.id);
            bg_->loadTexture(kWhiteFrame, TextureResType::Frame);
        } else {
            bg_->loadTexture(*type == 2 ? kOrangeFrame : kPurpleFrame, TextureResType::Frame);
            icon_->loadTexture(FabaoConfig::getPath(award.id).value_or(""), TextureResType::Frame);
            // Takes away the number setCount wrote at the start; a known treasure shows no count.
            countText_->setString("");
        }
    } else if (award.type == 6) {
        // The soul stone's itemId, when present, wins over id. It is resolved before the icon
        // lookup and before the record is stored, so the icon and the tooltip use the same id.
        if (award.itemId) award.id = *award.itemId;
        icon_->loadTexture(AncientConfig::getIconById(award.id));
    } else if (const auto look = currencyLook(award.type)) {
        icon_->loadTexture(moneyIcon(look->icon));
        bg_->loadTexture(look->frame, TextureResType::Frame);
    }
    // Stored last, with the id already resolved; defaultTap reads this copy, which does not depend
    // on the caller's record living on.
    award_ = award;
}

void BagSlot::setDataById(int itemId, int type, std::int64_t count, int bind) {
    AwardRecord award;
    award.type = type;
    award.id = itemId;
    award.count = count;
    award.bind = bind;
    setAwardData(&award);
}

// The id is kept even when the template table has no row for it; the frame, level and marks then
// stay untouched. An explicit color wins over the template's. Without a bindFlag the bound mark is
// hidden, and a flag of 8 hides it too, since 8 & 1 is 0, while 9 shows it.
void BagSlot::setIconByItemId(int itemId, std::optional<int> color, std::optional<int> bindFlag) {
    empty_ = false;
    itemId_ = itemId;
    const ItemRow* config = ItemConfig::getItemById(itemId);
    icon_->loadTexture(ItemConfig::getItemIcon(itemId));
    icon_->setVisible(true);
    if (!config) return;
    setColor(color.value_or(config->color));
    // Remembered beyond this call: setTest ignores guardian gear by it. The level is not updated
    // for such gear, and no line marks are drawn.
    lingqi_ = config->type == ItemType::Lingqi;
    if (!lingqi_) {
        // The bag's flag carries more than the binding (8 says identified):
        // only its lowest bit means bound.
        if (bindFlag && (*bindFlag & 1) != 0) {
            showMark(Mark::Bound, placeOf(Mark::Bound).image);
        } else {
            hideMark(Mark::Bound);
        }
        level_ = config->level;
        setSystemText(*config);
    }
    setIsTimeLimit(config->time > 0);
}

// Marks are hidden and kept for reuse, whereas the state image, the stars and the glow are removed
// and made anew when next needed. The tap action and the touch switch are not changed; a tap set
// to item tips opens nothing afterwards, because itemId_ is cleared.
void BagSlot::setEmpty() {
    if (marks_[static_cast<std::size_t>(Mark::Lock)]) hideMark(Mark::Lock);
    lock_ = false;
    countText_->setString("");
    empty_ = true;
    // Goes together with hiding the Unidentified mark below. setTest skips a call that repeats
    // this flag, so the two must agree or the next setTest(false) would not draw the mark.
    identified_ = true;
    bg_->loadTexture(kWhiteFrame, TextureResType::Frame);
    itemId_.reset();
    level_.reset();
    icon_->setVisible(false);
    for (Mark m : {Mark::Shade, Mark::Unidentified, Mark::Wash, Mark::CanWear, Mark::Upgrade, Mark::Stage,
                   Mark::PlusLevel, Mark::LineItem, Mark::LineEquip, Mark::Disabled, Mark::Red, Mark::Bound,
                   Mark::TimeLimit})
        hideMark(m);
    if (auto* state = stateImage()) state->removeFromParent();
    for (auto& star : stars_) {
        if (star) star->removeFromParent();
        star.reset();
    }
    if (zhuling_) zhuling_->remove();
    zhuling_.reset();
}

// No count hides the text but still makes the slot count as filled, because empty_ is cleared
// before the check. A real count, zero included, turns the text visible again, so
// setIsShowCount(false) has to follow the filling.
void BagSlot::setCount(std::optional<std::int64_t> count) {
    empty_ = false;
    countText_->setVisible(true);
    if (!count) {
        countText_->setVisible(false);
        return;
    }
    countText_->setString(countText(*count));
}

// Replaces the text as given, without the ten-thousands form; visibility and the empty flag are
// not touched.
void BagSlot::setCountString(std::string text) {
    countText_->setString(std::move(text));
}

void BagSlot::setIsShowCount(bool flag) {
    countText_->setVisible(flag);
}

void BagSlot::setColor(int level) {
    bg_->loadTexture(qualityFrame(level), TextureResType::Frame);
}

void BagSlot::setBgVisible(bool flag) {
    bg_->setVisible(flag);
}

// The image lasts until the next setColor, setEmpty or frame-setting award, each of which loads
// its own frame over it.
void BagSlot::changeBgImage(const std::string& path, engine::TextureResType kind) {
    bg_->loadTexture(path, kind);
}

// ---- marks ----

engine::ImageView& BagSlot::showMark(Mark m, const std::string& path) {
    auto& image = marks_[static_cast<std::size_t>(m)];
    const MarkPlace& place = placeOf(m);
    if (!image) {
        image = engine::ImageView::create();
        image->setAnchorPoint(place.anchor);
        image->setPosition(place.position);
        if (m == Mark::Upgrade) image->setRotation(-90.0f);
        view->addChild(image, place.z);
    }
    // The path is compared because a reused mark may need another picture, such as a different
    // stage number, while an unchanged one is not loaded again.
    if (image->getRenderFile() != path) image->loadTexture(path, TextureResType::Frame);
    if (place.word && !image->getChildByName(kMarkWord)) {
        // The plate's word, centred on it and outlined to read on its colour.
        auto word = engine::Text::create(place.word, "", kMarkWordSize);
        word->setName(kMarkWord);
        word->setTextColor({255, 250, 235, 255});
        word->enableOutline({40, 20, 10, 255}, 1);
        word->setAnchorPoint({0.5f, 0.5f});
        // The size is read after the plate's picture is loaded, since the word is centred on it: a
        // plate of 60 x 20 would put the word at (30, 10).
        const engine::Size plate = image->getContentSize();
        word->setPosition(plate.width / 2, plate.height / 2);
        image->addChild(word);
    }
    image->setVisible(true);
    return *image;
}

// Does nothing for a mark that was never created, so setters and setEmpty can hide freely without
// making images.
void BagSlot::hideMark(Mark m) {
    if (auto& image = marks_[static_cast<std::size_t>(m)]) image->setVisible(false);
}

// True needs both: the image was created and its own visible flag is on. Whether the slot itself
// is visible is not considered.
bool BagSlot::markShown(Mark m) const {
    const auto& image = marks_[static_cast<std::size_t>(m)];
    return image && image->isVisible();
}

void BagSlot::setLock(bool flag) {
    if (lock_ && flag) return;
    lock_ = flag;
    if (flag) {
        showMark(Mark::Lock, placeOf(Mark::Lock).image);
    } else {
        hideMark(Mark::Lock);
    }
}

// flag true means identified. The guardian-gear flag comes from setIconByItemId, so the item has
// to be set before this call.
void BagSlot::setTest(bool flag) {
    if (lingqi_ || flag == identified_) return;
    identified_ = flag;
    if (!flag) {
        showMark(Mark::Unidentified, placeOf(Mark::Unidentified).image);
    } else {
        hideMark(Mark::Unidentified);
    }
}

// Shares the Shade mark with setIsCanWear, so the later call decides: true here also lifts a shade
// that setIsCanWear(false) laid.
void BagSlot::setIsCanTest(bool flag) {
    if (!flag) {
        showMark(Mark::Shade, placeOf(Mark::Shade).image);
    } else {
        hideMark(Mark::Shade);
    }
}

void BagSlot::setIsCanWash(bool flag) {
    if (flag) {
        showMark(Mark::Wash, placeOf(Mark::Wash).image);
    } else {
        hideMark(Mark::Wash);
    }
}

// Without a known level nothing happens, not even hiding. The text is written anew at each call,
// so after a refill with another level this must be called again.
void BagSlot::isShowLevel(bool flag) {
    if (!level_) return;
    if (!levelText_) {
        levelText_ = engine::Text::create("", kFont, 20.0f);
        levelText_->setAnchorPoint({0.0f, 0.5f});
        levelText_->setPosition(8, 63);
        view->addChild(levelText_, 0);
    }
    levelText_->setString(std::to_string(*level_) + "级");
    levelText_->setVisible(flag);
}

void BagSlot::setIsCanExchangeWear(bool flag) {
    if (flag) {
        showMark(Mark::CanWear, placeOf(Mark::CanWear).image);
    } else {
        hideMark(Mark::CanWear);
    }
}

// Not wearable lays the shade and takes off the CanWear plate, so the two do not contradict each
// other. Wearable just lifts the shade; the plate itself is shown by setIsCanExchangeWear.
void BagSlot::setIsCanWear(bool flag) {
    if (!flag) {
        showMark(Mark::Shade, placeOf(Mark::Shade).image);
        hideMark(Mark::CanWear);
    } else {
        hideMark(Mark::Shade);
    }
}

void BagSlot::setIsCanUpgrade(bool flag) {
    if (flag) {
        showMark(Mark::Upgrade, placeOf(Mark::Upgrade).image);
    } else {
        hideMark(Mark::Upgrade);
    }
}

// Works as a switch: a value other than 0 shows the dot, and the number itself is not drawn.
void BagSlot::setIsRed(int n) {
    if (n != 0) {
        showMark(Mark::Red, placeOf(Mark::Red).image);
    } else {
        hideMark(Mark::Red);
    }
}

void BagSlot::setIsDisable(int n) {
    if (n != 0) {
        showMark(Mark::Disabled, placeOf(Mark::Disabled).image);
    } else {
        hideMark(Mark::Disabled);
    }
}

void BagSlot::setIsTimeLimit(bool flag) {
    if (flag) {
        showMark(Mark::TimeLimit, placeOf(Mark::TimeLimit).image);
    } else {
        hideMark(Mark::TimeLimit);
    }
}

// Three stars are always placed, with those above n greyed: n = 2 leaves the first two coloured
// and greys the third, and 3 or more greys none. None, zero or a negative n returns early and
// leaves existing stars as they are, so setEmpty is what removes them.
void BagSlot::setChuanQiAttr(std::optional<int> n) {
    if (!n || *n <= 0) return;
    for (int i = 1; i <= 3; ++i) {
        auto& star = stars_[static_cast<std::size_t>(i - 1)];
        if (!star) {
            star = engine::ImageView::create("ui/common_/legend_gouyu.png", TextureResType::Frame);
            star->setAnchorPoint({0.5f, 0.5f});
            // Counted from the right edge in steps of 16: x is 34, 50 and 66 for i = 1, 2 and 3.
            star->setPosition(kSlotSize - static_cast<float>(4 - i) * 16.0f, 16.0f);
            view->addChild(star, 0);
        }
        engineUIHelper::setIsGray(i > *n, star.get());
    }
}

// The state image has no member of its own and is found by its name among the view's children; the
// cast gives null when there is none.
engine::ImageView* BagSlot::stateImage() const {
    return dynamic_cast<engine::ImageView*>(view->getChildByName("stateImg").get());
}

// The old image goes first, so at most one is present, and a value outside BagWinState simply
// clears the state. This image is separate from the Disabled and Upgrade marks, though it uses the
// same pictures for two of its states.
void BagSlot::setState(int state) {
    if (auto* old = stateImage()) old->removeFromParent();
    const char* image = nullptr;
    switch (state) {
        case static_cast<int>(BagWinState::Disable): image = "ui/common_/disable.png"; break;
        case static_cast<int>(BagWinState::Up): image = "ui/common_/right_arrow.png"; break;
        case static_cast<int>(BagWinState::Down): image = "ui/common_/arrow_03.png"; break;
        default: return;
    }
    auto mark = engine::ImageView::create(image, TextureResType::Frame);
    if (state == static_cast<int>(BagWinState::Up)) mark->setRotation(-90.0f);
    mark->setAnchorPoint({0.5f, 0.5f});
    mark->setPosition(65, 18);
    mark->setName("stateImg");
    view->addChild(mark, 9);
}

// An item gets either one line image or the set of three equipment marks. For equipment the stage
// is the value of the first condition, or 0 without conditions: a first value of 3 and level 5
// load grade3.png and add5.png. Returning early hides nothing, so marks of a previous item stay
// until setEmpty.
void BagSlot::setSystemText(const ItemRow& config) {
    if (const char* image = lineItemImage(config.type)) {
        showMark(Mark::LineItem, image);
        return;
    }
    const auto category = getCategoryByType(config.type);
    if (!category) return;
    const char* image = lineEquipImage(*category);
    if (!image) return;
    const int stage = config.conds.empty() ? 0 : config.conds.front().value;
    showMark(Mark::Stage, "ui/icon_color/grade" + std::to_string(stage) + ".png");
    showMark(Mark::PlusLevel, "ui/icon_color/add" + std::to_string(config.level) + ".png");
    showMark(Mark::LineEquip, image);
}

// The running glow is ended before anything is checked, so no data, a level of 0 or below, or no
// effect id leaves the slot without one. The effect number is offset by 51: id 3 plays effect 54.
// The handle is kept because the effect runs until it is removed.
void BagSlot::setZhuLingEff(const std::optional<ZhuLingData>& data) {
    if (zhuling_) zhuling_->remove();
    zhuling_.reset();
    if (!data || data->zhuling_level <= 0) return;
    const int effect = EquipZhuLingModel::GetEffectId(data->equip_type, data->zhuling_level);
    if (effect <= 0) return;
    zhuling_ = EffectManage::playUIEffectForEver(view.get(), 51 + effect, kCentre, kCentre, 999, {}, true);
}

// ---- tap actions ----

void BagSlot::setClickEvent(std::function<void()> fn) {
    widget()->setTouchEnabled(true);
    tapKind_ = TapKind::Custom;
    custom_ = std::move(fn);
}

// Stores the two flags, not the id: tap reads itemId_ when it happens, so a refilled slot opens
// the tips of its new item. A custom action set before is dropped.
void BagSlot::setClickToOpenTips(bool isLegend, bool isWash) {
    if (!itemId_) return;
    widget()->setTouchEnabled(true);
    tapKind_ = TapKind::ItemTips;
    custom_ = nullptr;
    tipsLegend_ = isLegend;
    tipsWash_ = isWash;
}

// The action itself is kept, so a direct call of tap() still runs it.
void BagSlot::removeEventListener() {
    widget()->setTouchEnabled(false);
}

void BagSlot::tap() {
    switch (tapKind_) {
        case TapKind::Custom:
            if (custom_) {
                // The action may refill or drop this slot: run it from a copy.
                auto fn = custom_;
                fn();
            }
            return;
        case TapKind::ItemTips:
            if (itemId_) TipsModel::instance().openTipsByItemId(*itemId_, tipsLegend_, tipsWash_);
            return;
        case TapKind::Default:
            defaultTap();
            return;
    }
}

// Reached while neither setClickEvent nor setClickToOpenTips has taken effect. It uses the last
// stored award: type 6 opens the artifact tips without buttons, and type 11 the tips of one fixed
// item, since the award itself names none.
void BagSlot::defaultTap() {
    if (!award_) return;
    if (award_->type == 6) {
        TipsModel::instance().showArtifactTips(*award_, TipsStatus::NoButton);
    } else if (award_->type == 11) {
        TipsModel::instance().openTipsByItemId(kChaosTearItem);
    }
    // A treasure award opens nothing: what its count holds is not settled by
    // the reward lists, so no tooltip is guessed from it.
}

// ---- view operations ----

void BagSlot::setScale(float scale) {
    view->setScale(scale);
}

void BagSlot::setAnchorPoint(float x, float y) {
    view->setAnchorPoint({x, y});
}

engine::Size BagSlot::getContentSize() const {
    return view->getContentSize();
}

void BagSlot::addChild(engine::NodePtr node, int z) {
    view->addChild(std::move(node), z);
}

// Needs no slot: it works from the bag item and the target node alone. A missing parent, an
// unknown item or an index that is absent or not above 0 gives false, and nothing plays.
bool BagSlot::showWashEffect(const UserItem& item, engine::Node* parent) {
    if (!parent) return false;
    const ItemRow* config = ItemConfig::getItemById(item.itemId);
    if (!config) return false;
    const int stage = EquipStageConfig::getStageByLevel(config->level);
    const auto index = ItemConfig::getWashEffectIndex(item.colorLv, stage, item.smith_num);
    if (!index || *index <= 0) return false;
    // Six frames of the wash glow's sub-animation, additive over the parent.
    EffectManage::playUIEffectEx(parent, 29, 35.0f, 30.0f, 99, std::nullopt, *index, 6);
    return true;
}

