// The right-top corner: the first row of feature buttons, the two activity
// rows, the red dots, the slide, the xianqipu trail and the marriage-record
// button, with the frame's forwarders to them.
#include "common/ui/WindowNames.h"
#include "gamecore/systems/main/view/HudRightTopMenus.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/Log.h"
#include "common/ui/StandInWin.h"
#include "common/ui/UIManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/MotionStreak.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/model/HudNoticeStore.h"
#include "gamecore/systems/main/model/MainModel.h"
#include "gamecore/systems/main/view/HudShown.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/shenjiefenghuo/model/ShenJieFengHuoModel.h"
#include "outside/OperationalActivitiesConfig.h"
#include "outside/yunyingtimemodel.h"
#include "gamecore/systems/hundunmibao/model/HunDunMiModel.h"
#include "outside/xianqipu_model.h"

namespace {

// The hero's lowest level for the activity hall; at level 2, or with the level not yet known, a
// click brings the notice below.
constexpr int kActivityOpenLevel = 3;
constexpr const char* kBelowOpenLevel = "未达到开启等级";
// The new-player guides told of a click on the bag.
constexpr int kGuideStrong = 6;
constexpr int kGuideIdentify = 17;
constexpr const char* kRowIconFolder = "ui/mainpanel/icon/";
// Stands in for an activity whose configuration names no icon.
constexpr const char* kRowIconFallback = "09.png";
// The page button of a row longer than the panel.
constexpr const char* kRowPageIcon = "ui/mainpanel/icon/row_page.png";
// The side of the page buttons' picture.
constexpr float kRowPageSide = 64.0f;
constexpr const char* kSecondRowPageName = "btnSecondRowPage";
constexpr const char* kThirdRowPageName = "btnThirdRowPage";
constexpr const char* kFirstRowPageName = "btnFirstRowPage";
constexpr engine::Vec2 kXianqipuNoticePos{47.0f, 78.0f};
// The corner's slide: its tweens' length and the rest before the toggle
// takes touches again.
constexpr float kMenusSlideSeconds = 0.25f;
constexpr float kMenusToggleRest = 0.1f;
// The xianqipu trail.
constexpr float kTrailFade = 7.0f;
constexpr float kTrailStroke = 50.0f;
constexpr engine::Color3B kTrailColour{201, 99, 244};
constexpr const char* kTrailTexture = "ui/common_/dian_1.png";
constexpr float kTrailReach = 450.0f;

// One button of the first row. Its place in the table is its identity: entry k is button k for
// firstRowClick, firstRowButton and firstRowWanted_, so reordering the table without the kBtn
// constants would give buttons each other's clicks.
struct FirstRowEntry {
    const char* name;
    const char* caption;
    // Handed to createBtnAndText and independent of the entry's place: the seventh entry has 66,
    // the eighth 22.
    int factoryIndex;
    // The red-dot key; none for the xianqipu button, which has its own dot.
    const char* noticeKey;
};
// In guide order: component 300 + k is entry k.
constexpr std::array<FirstRowEntry, MainPanel::kFirstRowSize> kFirstRow = {{
    {"btnBeiBao", "背包", 1, winnames::bagWin},
    {"btnHuoDong", "活动", 2, winnames::activityHallWin},
    {"btnFuLi", "福利", 3, winnames::fuliWin},
    {"btnShangCheng", "商城", 4, winnames::mallWin},
    {"btnShenJieFengHuo", "神界烽火", 40, winnames::ShenJieFengHuoWin},
    {"btnXianQiPu", "仙器谱", 6, nullptr},
    {"btnKfBoss", "神魔遗迹", 66, winnames::kfBossHallWin},
    {"btnHunBao", "混沌秘宝", 22, winnames::HunDunMiBaoWin},
}};

void openWindow(const char* name) {
    UIManager::instance().showWindow(name);
}

// The xianqipu lies outside the client and has no window here: the player
// hears that it is not open, as the system menu tells of a feature not built.
void xianqipuClosed() {
    CenterNotice::addNotice(StandInWin::kText);
}

// The click for a first-row button, by its number counted from 1. The handlers capture nothing, so
// they hold no pointer to this corner.
MainModel::ClickFunction firstRowClick(int index) {
    switch (index) {
        case MainPanel::kBtnBag:
            return [](engine::Widget*) {
                ItemModel::instance().openBagWin();
                Instruction::instance().handleUIComponentClick(kGuideStrong);
                Instruction::instance().handleUIComponentClick(kGuideIdentify);
                LoginModel::instance().savePlayerActionsDot("04", "00");
            };
        case MainPanel::kBtnActivity:
            return [](engine::Widget*) {
                auto hero = EntityManager::instance().get_player_avatar();
                // The level is read at the moment of the click; a missing hero or an unknown level
                // counts as 0 and is refused.
                if (hero && hero->getLevel().value_or(0) >= kActivityOpenLevel) {
                    openWindow(winnames::activityHallWin);
                } else {
                    ChatModel::instance().showText(kBelowOpenLevel);
                }
            };
        case MainPanel::kBtnFuli:
            return [](engine::Widget*) { openWindow(winnames::fuliWin); };
        case MainPanel::kBtnMall:
            return [](engine::Widget*) { openWindow(winnames::mallWin); };
        case MainPanel::kBtnCross:
            return [](engine::Widget*) { ShenJieFengHuoModel::instance().OpenWin(); };
        case MainPanel::kBtnXianqipu:
            return [](engine::Widget*) { xianqipuClosed(); };
        case MainPanel::kBtnKfBoss:
            return [](engine::Widget*) { openWindow(winnames::kfBossHallWin); };
        // Catches the one entry without a case of its own, the last of the table. A new entry
        // needs its own case, or its click would open this window too.
        default:
            return [](engine::Widget*) { openWindow(winnames::HunDunMiBaoWin); };
    }
}

// Half a slot's width: a skeleton box is 70 px wide.
constexpr float kSlotHalf = 35.0f;
// How far the time lines of the third row's buttons reach below its line.
constexpr float kTimeLineDepth = 24.0f;

// Slot k of a row lies at 0.84 - 0.132 (k - 1) of the panel's width, from
// the right.
float slotX(int slot) {
    // Slots count from 1 at the right and step left: slot 1 gives 0.84, slot 2 gives 0.708 and
    // slot 7 gives 0.048.
    return 0.84f - 0.132f * static_cast<float>(slot - 1);
}

// The point is a share of the parent's size and not in pixels, as slotX and the row constants give
// it.
void placeAt(const engine::WidgetPtr& button, engine::Vec2 percent) {
    button->setPositionType(engine::Widget::PositionType::Percent);
    button->setPositionPercent(percent);
}

// For the two activity rows; the first row uses kFirstRowY directly.
float rowY(HudRightTopMenus::Row row) {
    return row == HudRightTopMenus::Row::Second ? MainPanel::kSecondRowY : MainPanel::kThirdRowY;
}

// The activity key is stored as the button's tag. Page buttons are not kept in the row's vector,
// so they cannot match a key.
bool rowHolds(const std::vector<engine::WidgetPtr>& row, int activityIndex) {
    return std::any_of(row.begin(), row.end(), [&](const auto& button) { return button->getTag() == activityIndex; });
}

}  // namespace

// ---- building the corner ----

void HudRightTopMenus::initRightMenuPanel() {
    // The layout may lack this button; the two marriage-record setters test for it again.
    marryRecordBtn_ = hud_.seekWidgetByName("btn_marry_record");
    if (marryRecordBtn_)
        marryRecordBtn_->addClickEventListener([](engine::Widget*) { openWindow(winnames::MarryRecordWin); });

    // The index counts from 1 while the table and the vectors count from 0, hence the minus 1 here
    // and wherever a button number is looked up.
    for (int index = 1; index <= MainPanel::kFirstRowSize; ++index) {
        const FirstRowEntry& entry = kFirstRow[static_cast<std::size_t>(index - 1)];
        auto button = MainModel::instance().createBtnAndText(regions().rightTopMenuPanel.get(), entry.factoryIndex,
                                                             entry.name, entry.caption, firstRowClick(index));
        // Hidden until repackFirstRow places it. That pass leaves the xianqipu's visibility alone,
        // so the xianqipu stays hidden until it is shown by name or by the trail.
        button->setVisible(false);
        // The xianqipu's skeleton box drops its caption below itself; in the
        // corner the caption stands at the foot of the box instead, on it.
        if (index == MainPanel::kBtnXianqipu) {
            for (const auto& child : button->getChildren()) {
                if (auto caption = std::dynamic_pointer_cast<engine::Text>(child)) {
                    // Raises a caption that hangs below the box and leaves a higher one as it is:
                    // 20 high at y = -12, it moves to 10.
                    caption->setPositionY(std::max(caption->getPositionY(), caption->getContentSize().height / 2.0f));
                }
            }
        }
        // The xianqipu entry has a null key, which must not be passed on as a window name;
        // updateXianqipuBtn sets its dot instead.
        if (entry.noticeKey)
            HudNoticeStore::instance().setNoticeState(button, entry.noticeKey, std::nullopt, aliveToken_);
        rightMenusView_.push_back(std::move(button));
    }
    // Sized like the row before restoreFirstRow runs, because that function skips numbers beyond
    // the vector's end.
    firstRowWanted_.assign(rightMenusView_.size(), false);
    firstRowWanted_[MainPanel::kBtnBag - 1] = true;
    firstRowWanted_[MainPanel::kBtnMall - 1] = true;
    // Only raises flags; repackFirstRow after it turns them into places and visibility, so the two
    // must keep this order.
    restoreFirstRow();
    repackFirstRow();
    updateXianqipuBtn();
    placeActivityPanel();

    setVisible("btnMoreStrong", false);
    menusArrow_ = hud_.seekWidgetByName("btnMenusHide");
    menusToggle_ = hud_.seekWidgetByName("btnHidePanel");
    if (menusArrow_) {
        // The arrow just shows the direction; taps belong to the toggle.
        menusArrow_->setTouchEnabled(false);
        // Taken before any slide. The slides work from this fixed point, so the arrow does not
        // drift however often the corner moves.
        menusArrowPos_ = menusArrow_->getPosition();
    }
    if (menusToggle_) {
        menusToggle_->setTouchEnabled(true);
        menusToggle_->addClickEventListener([this](engine::Widget* sender) {
            // Off while the corner moves; the last step of the slide's sequence turns it on again.
            sender->setTouchEnabled(false);
            showRightTopMenus(!rightTopMenusIsShow_);
        });
    }
}

void HudRightTopMenus::placeActivityPanel() {
    const auto& panel = regions().rightTopMenuPanel;
    auto activity = hud_.seekWidgetByName("Panel_activity");
    // The box below is in the coordinates of the corner's parent and the position set is in those
    // of the activity panel's parent, so the sums hold only when the two share one.
    if (!panel || !activity || !activity->getParent() || activity->getParent() != panel->getParent()) return;
    // Under the third row and the time lines below its buttons, its right
    // edge under the first slot's: it moves with the corner on a screen
    // of any shape.
    const engine::Rect corner = panel->getBoundingBox();
    const engine::Size size = activity->getContentSize();
    const engine::Vec2 anchor = activity->getAnchorPoint();
    // The right edge of a button in slot 1. For a corner 600 wide starting at x = 100 this is 100
    // + 504 + 35 = 639.
    const float right = corner.getMinX() + (slotX(1) * corner.size.width + kSlotHalf);
    const float top = corner.getMinY() + MainPanel::kThirdRowY * corner.size.height - kTimeLineDepth;
    // Turns the wanted right and top edges into the anchor's position: 200 wide with anchor 0.5,
    // the panel is set 100 left of the right edge.
    activity->setPosition(right - size.width * (1.0f - anchor.x), top - size.height * (1.0f - anchor.y));
}

// Letting the token go expires the weak copies held by the page buttons, the slide and the trail,
// so their callbacks stop short of this object. With the row empty, firstRowButton returns null
// for any number.
void HudRightTopMenus::destroy() {
    rightMenusView_.clear();
    aliveToken_.reset();
}

// ---- the first row ----

engine::WidgetPtr HudRightTopMenus::firstRowButton(int index) const {
    // Covers numbers outside the row, and the time before the row is built or after destroy, when
    // it is empty.
    if (index < 1 || index > static_cast<int>(rightMenusView_.size())) return nullptr;
    return rightMenusView_[static_cast<std::size_t>(index - 1)];
}

void HudRightTopMenus::restoreFirstRow() {
    // Without a hero the flags stay as built, with just the bag and the mall wanted.
    if (!EntityManager::instance().get_player_avatar()) return;
    const auto& gating = GameSysModel::instance();
    const auto open = [&](int index, bool on) {
        // Raises a flag and does not lower one: a closed feature leaves the button's flag as it
        // was.
        if (on && index >= 1 && index <= static_cast<int>(firstRowWanted_.size())) {
            firstRowWanted_[static_cast<std::size_t>(index - 1)] = true;
        }
    };
    open(MainPanel::kBtnActivity, gating.isSysEnabled(SystemIDS::siActivity));
    open(MainPanel::kBtnFuli, gating.isSysEnabled(SystemIDS::siFuliHall));
    open(MainPanel::kBtnCross, gating.isSysEnabled(SystemIDS::siShenJieFengHuo));
    open(MainPanel::kBtnKfBoss, gating.isSysEnabled(SystemIDS::siKfBossFuben));
    // This button needs both its feature open and its activity present; the activity is looked up
    // only when the feature is open.
    open(MainPanel::kBtnHunBao, gating.isSysEnabled(SystemIDS::siHunDunMiBao) &&
                                    yunyingtimemodel::instance().getYunyingById(HunDunMiModel::kActivityId));
}

// Counts the slots, from the right, that a first-row button can take without touching the PK
// panel. The result lies between 2 and kRowSlots, and repackFirstRow relies on the lower bound.
int HudRightTopMenus::firstRowSlots() const {
    const auto& panel = regions().rightTopMenuPanel;
    const auto& pk = regions().pkModelPanel;
    // With nothing to measure against, the full row is assumed.
    if (!panel || !pk || rightMenusView_.empty()) return kRowSlots;
    // The PK panel's box in the corner's space, the corner at its place on
    // screen (slid away it stands kMenusSlide higher).
    const engine::Size pkSize = pk->getContentSize();
    // Two opposite corners go through world space, because the panels need not share a parent;
    // their difference gives the box's size in the corner's own units.
    engine::Vec2 low = panel->convertToNodeSpace(pk->convertToWorldSpace({0.0f, 0.0f}));
    engine::Vec2 high = panel->convertToNodeSpace(pk->convertToWorldSpace({pkSize.width, pkSize.height}));
    // With the corner raised, the PK panel appears lower in its space by the same distance. Adding
    // it back gives the count for the corner at rest, so a repack while slid away lays the row out
    // as it will be seen.
    if (!rightTopMenusIsShow_) {
        low.y += MainPanel::kMenusSlide;
        high.y += MainPanel::kMenusSlide;
    }
    const engine::Rect pkBox(low.x, low.y, high.x - low.x, high.y - low.y);
    const engine::Size size = panel->getContentSize();
    // A slot as large as the row's largest button (a skeleton box is larger
    // than a picture), all of them anchored alike.
    engine::Size largest;
    for (const auto& button : rightMenusView_) {
        const engine::Size s = button->getBoundingBox().size;
        // Width and height are taken apart: boxes of 70 x 60 and 64 x 80 give a slot of 70 x 80.
        largest = {std::max(largest.width, s.width), std::max(largest.height, s.height)};
    }
    const engine::Vec2 anchor = rightMenusView_.front()->getAnchorPoint();
    int slots = 0;
    for (int slot = 1; slot <= kRowSlots; ++slot) {
        const engine::Rect at(slotX(slot) * size.width - anchor.x * largest.width,
                              MainPanel::kFirstRowY * size.height - anchor.y * largest.height, largest.width,
                              largest.height);
        // Stops at the first slot that meets the panel, since buttons fill the slots without gaps
        // and those further left could not be reached.
        if (at.intersectsRect(pkBox)) break;
        slots = slot;
    }
    // At least one button and the page button.
    return std::max(slots, 2);
}

// Whether the page button, placed at this slot, would stay off the device strip. A piece missing
// from the layout is no obstacle.
bool HudRightTopMenus::pageSlotClear(int slot) const {
    const auto& panel = regions().rightTopMenuPanel;
    if (!panel) return true;
    // The page button's box at the slot (its anchor at the slot's point) and
    // the device strip's pieces (signal, battery, clock), in the corner's
    // space with the corner at its place on screen.
    const engine::Size size = panel->getContentSize();
    // Made as the row's buttons are, it has their anchor.
    const engine::Vec2 anchor = rightMenusView_.empty() ? engine::Vec2(0.5f, 0.5f) : rightMenusView_.front()->getAnchorPoint();
    const engine::Rect page(slotX(slot) * size.width - anchor.x * kRowPageSide,
                            MainPanel::kFirstRowY * size.height - anchor.y * kRowPageSide, kRowPageSide, kRowPageSide);
    for (const char* name : {"LoadingBar_signal", "Image_battery_bg", "Text_time"}) {
        auto piece = hud_.seekWidgetByName(name);
        if (!piece) continue;
        const engine::Size s = piece->getContentSize();
        engine::Vec2 low = panel->convertToNodeSpace(piece->convertToWorldSpace({0.0f, 0.0f}));
        engine::Vec2 high = panel->convertToNodeSpace(piece->convertToWorldSpace({s.width, s.height}));
        // The same correction for a raised corner as in firstRowSlots.
        if (!rightTopMenusIsShow_) {
            low.y += MainPanel::kMenusSlide;
            high.y += MainPanel::kMenusSlide;
        }
        if (page.intersectsRect(engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y))) return false;
    }
    return true;
}

void HudRightTopMenus::turnFirstRowPage() {
    // Counts up without a limit here; repackFirstRow takes the remainder by the page count, so the
    // last page is followed by the first.
    ++firstPager_.page;
    repackFirstRow();
}

// Lays out the first row from firstRowWanted_: it gathers the wanted buttons, counts the slots,
// splits them into pages and places the current one. Anything that changes a flag must call this,
// as the flags alone move nothing.
void HudRightTopMenus::repackFirstRow() {
    std::vector<int> shown;
    for (int index = 1; index <= static_cast<int>(rightMenusView_.size()); ++index) {
        const auto& button = rightMenusView_[static_cast<std::size_t>(index - 1)];
        if (index == MainPanel::kBtnXianqipu) {
            // Has a fixed place outside the slots, takes no part in the paging and keeps the
            // visibility its setters gave it.
            placeAt(button, MainPanel::kXianqipuPos);
        } else if (firstRowWanted_[static_cast<std::size_t>(index - 1)]) {
            // Holds button numbers, not positions, in table order; the buttons close up over any
            // that are not wanted.
            shown.push_back(index);
        } else {
            button->setVisible(false);
        }
    }
    int slots = firstRowSlots();
    const int count = static_cast<int>(shown.size());
    const bool paged = count > slots;
    // The page button, larger than the row's buttons, keeps clear of the
    // device strip beside the PK buttons.
    while (paged && slots > 2 && !pageSlotClear(slots)) --slots;
    // The page button uses up one slot. Seven buttons in 5 slots give 4 to a page and (7 + 3) / 4
    // = 2 pages. As slots is at least 2, perPage cannot be 0 in the divisions below.
    const int perPage = paged ? slots - 1 : slots;
    const int pages = paged ? (count + perPage - 1) / perPage : 1;
    // Also brings back a page number left over from a longer row: page 1 with a single page left
    // becomes 0.
    firstPager_.page %= pages;
    for (int i = 0; i < count; ++i) {
        const auto& button = rightMenusView_[static_cast<std::size_t>(shown[static_cast<std::size_t>(i)] - 1)];
        const bool onPage = i / perPage == firstPager_.page;
        button->setVisible(onPage);
        // With 4 to a page, the button at i = 5 lies on page 1 in slot 2.
        if (onPage) placeAt(button, {slotX(i % perPage + 1), MainPanel::kFirstRowY});
    }
    if (!paged) {
        if (firstPager_.button) firstPager_.button->setVisible(false);
        return;
    }
    // Made the first time the row overflows and then kept; later passes just show, hide and move
    // it.
    if (!firstPager_.button) {
        auto [button, caption] = MainModel::instance().createCaptionedButton(std::nullopt, kRowPageIcon, "");
        button->setName(kFirstRowPageName);
        caption->setName("text");
        regions().rightTopMenuPanel->addChild(button);
        button->addClickEventListenerEx([this, alive = std::weak_ptr<const int>(aliveToken_)](engine::Widget*) {
            // The button can outlast this part, so the token is tested before this is used.
            if (!alive.expired()) turnFirstRowPage();
        });
        firstPager_.button = button;
        firstPager_.caption = caption;
    }
    firstPager_.button->setVisible(true);
    // The slot just left of a full page's buttons. It keeps this place on a last page with fewer
    // buttons, so repeated taps hit the same spot.
    placeAt(firstPager_.button, {slotX(slots), MainPanel::kFirstRowY});
    firstPager_.caption->setString(std::to_string(firstPager_.page + 1) + "/" + std::to_string(pages));
}

// Opens a first-row button and returns it. No number, or one outside the row, just repacks and
// returns null. The returned button may still be hidden when it falls on another page.
engine::WidgetPtr HudRightTopMenus::updateRightMenuPanel(std::optional<int> index) {
    auto button = index ? firstRowButton(*index) : nullptr;
    if (button) {
        // The repack does not act on the xianqipu's flag, so it is shown here directly.
        if (*index == MainPanel::kBtnXianqipu) button->setVisible(true);
        firstRowWanted_[static_cast<std::size_t>(*index - 1)] = true;
    }
    repackFirstRow();
    return button;
}

// Shows or hides one button; unlike updateRightMenuPanel it can also take a button out of the row,
// and the others then close the gap.
void HudRightTopMenus::setFirstRowButton(int index, bool visible) {
    auto button = firstRowButton(index);
    if (!button) return;
    if (index == MainPanel::kBtnXianqipu) button->setVisible(visible);
    firstRowWanted_[static_cast<std::size_t>(index - 1)] = visible;
    repackFirstRow();
}

// ---- the activity rows ----

std::vector<engine::WidgetPtr>& HudRightTopMenus::rowOf(Row row) {
    return row == Row::Second ? sceondRowMenus_ : thirdRowMenus_;
}

const std::vector<engine::WidgetPtr>& HudRightTopMenus::rowMenus(Row row) const {
    return row == Row::Second ? sceondRowMenus_ : thirdRowMenus_;
}

bool HudRightTopMenus::findRowBtn(Row row, int activityIndex) const {
    return rowHolds(rowMenus(row), activityIndex);
}

// Builds an activity button, tags it with its key, hangs it in the corner and lays the row out
// again. A key already on that row returns null and adds nothing; the same key may still stand on
// the other row.
engine::WidgetPtr HudRightTopMenus::addRowMenu(Row which, int activityIndex, std::string str, RowClick btnClickFun,
                                               bool isHaveTimeStr) {
    auto& row = rowOf(which);
    if (rowHolds(row, activityIndex)) {
        Log::logInfo("MainPanel: activity key already on its row:", activityIndex);
        return nullptr;
    }
    std::optional<std::string> skeleton;
    // The skeleton is named by the activity key as text; without one the button is made from the
    // frame picture alone.
    if (OperationalActivitiesConfig::dragonBoneIcon(activityIndex)) skeleton = std::to_string(activityIndex);
    const std::string frame =
        kRowIconFolder + OperationalActivitiesConfig::iconConfig(activityIndex).value_or(kRowIconFallback);
    auto [button, caption] = MainModel::instance().createCaptionedButton(std::move(skeleton), frame, std::move(str));
    caption->setTag(activityIndex);
    if (which == Row::Third) {
        caption->setName("text");
        caption->setLocalZOrder(99);
        // Counts for the third row only, as this stands inside its branch. The line hangs 10 below
        // the button's lower edge, and placeActivityPanel leaves room for it.
        if (isHaveTimeStr) {
            const engine::Size s = button->getContentSize();
            auto time = MainModel::createCaption("00:00:00", 16.0f, {s.width / 2, -10.0f});
            time->setName("timeText");
            button->addChild(time);
        }
    }
    // The tag is what rowHolds and removeRowMenu search by; changing it later would make the
    // button impossible to find.
    button->setTag(activityIndex);
    regions().rightTopMenuPanel->addChild(button);
    button->addClickEventListenerEx([fn = std::move(btnClickFun)](engine::Widget*) {
        // An empty click function is allowed and makes the tap do nothing.
        if (fn) fn();
    });
    // Goes into the row before the layout, which places just the buttons the vector holds.
    row.push_back(button);
    layoutRow(which);
    return button;
}

void HudRightTopMenus::removeRowMenu(Row which, int activityIndex) {
    auto& row = rowOf(which);
    const auto it =
        std::find_if(row.begin(), row.end(), [&](const auto& button) { return button->getTag() == activityIndex; });
    if (it == row.end()) {
        Log::logInfo("MainPanel: no row button with the activity key", activityIndex);
        return;
    }
    (*it)->removeFromParent();
    // Erased after the button has left its parent, because erasing makes the iterator invalid.
    row.erase(it);
    layoutRow(which);
}

// ---- a row's pages ----

int HudRightTopMenus::rowPageCount(Row which) const {
    const int count = static_cast<int>(rowMenus(which).size());
    // A full row needs no page button. With seven slots, 7 buttons are one page, 8 give (8 + 5) /
    // 6 = 2 pages and 13 give 3.
    if (count <= kRowSlots) return 1;
    constexpr int perPage = kRowSlots - 1;
    return (count + perPage - 1) / perPage;
}

void HudRightTopMenus::turnRowPage(Row which) {
    auto& pager = pagerOf(which);
    // From the last page on to the first; an empty row has one page, so the divisor is not 0.
    pager.page = (pager.page + 1) % rowPageCount(which);
    layoutRow(which);
}

// Places one activity row after an add, a removal or a page turn. Unlike the first row, it works
// with a fixed number of slots and shows every button the row holds on one page or another.
void HudRightTopMenus::layoutRow(Row which) {
    auto& row = rowOf(which);
    auto& pager = pagerOf(which);
    const int pages = rowPageCount(which);
    // Clamped, not wrapped: when a removal empties the last page, the one before it is shown
    // instead of the first.
    pager.page = std::min(pager.page, pages - 1);
    // One page: every button in its own slot. Several: the shown page's
    // six, the others hidden, and the page button last.
    const int perPage = pages == 1 ? kRowSlots : kRowSlots - 1;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const int at = static_cast<int>(i);
        const bool shown = at / perPage == pager.page;
        row[i]->setVisible(shown);
        // With 6 to a page, the eighth button (at = 7) lies on page 1 in slot 2.
        if (shown) placeAt(row[i], {slotX(at % perPage + 1), rowY(which)});
    }
    if (pages == 1) {
        if (pager.button) pager.button->setVisible(false);
        return;
    }
    // Each row has its own page button, made on its first overflow. It stays out of the row's
    // vector and so does not count towards the pages.
    if (!pager.button) {
        auto [button, caption] = MainModel::instance().createCaptionedButton(std::nullopt, kRowPageIcon, "");
        button->setName(which == Row::Second ? kSecondRowPageName : kThirdRowPageName);
        caption->setName("text");
        regions().rightTopMenuPanel->addChild(button);
        button->addClickEventListenerEx([this, which, alive = std::weak_ptr<const int>(aliveToken_)](engine::Widget*) {
            if (!alive.expired()) turnRowPage(which);
        });
        pager.button = button;
        pager.caption = caption;
    }
    pager.button->setVisible(true);
    placeAt(pager.button, {slotX(kRowSlots), rowY(which)});
    pager.caption->setString(std::to_string(pager.page + 1) + "/" + std::to_string(pages));
}

// ---- red dots ----

void HudRightTopMenus::setNoticeState(const engine::WidgetPtr& btn, std::string_view winName,
                                      std::optional<engine::Vec2> pos) {
    HudNoticeStore::instance().setNoticeState(btn, winName, pos, aliveToken_);
}

void HudRightTopMenus::updateXianqipuBtn() {
    auto button = firstRowButton(MainPanel::kBtnXianqipu);
    if (!button) return;
    const bool pending = xianqipu_model::instance().GetIsHasRedPoint();
    // The dot follows the model's answer at this call; it is moved to its place only when it
    // shows.
    button->setNoticeVisibleState(pending);
    if (pending) button->setNoticePos(kXianqipuNoticePos.x, kXianqipuNoticePos.y);
}

// ---- the marriage record ----

void HudRightTopMenus::setMarryRecordBtn(bool visible) {
    if (marryRecordBtn_) marryRecordBtn_->setVisible(visible);
}

void HudRightTopMenus::setMarryRecordBtnRedPoint(bool visible) {
    if (marryRecordBtn_) marryRecordBtn_->setNoticeVisibleState(visible);
}

// ---- the corner's slide ----

void HudRightTopMenus::fadeSlidAway(bool away) {
    // The corner's children are made transparent when it is away and get their own opacity back on
    // return. Visibility is left alone, so the rows' layout can go on meanwhile.
    if (!away) {
        for (const auto& [node, opacity] : slidAway_) {
            // The record holds weak pointers; a button removed while the corner was away is passed
            // over.
            if (auto n = node.lock()) n->setOpacity(opacity);
        }
        slidAway_.clear();
        return;
    }
    auto panel = regions().rightTopMenuPanel;
    // A filled record means the children are already faded. A second run would note 0 as their own
    // opacity, and they would come back unseen.
    if (!panel || !slidAway_.empty()) return;
    for (const auto& child : panel->getChildren()) {
        // The arrow stays in sight, as the sign that the corner can be brought back.
        if (menusArrow_ && child.get() == menusArrow_.get()) continue;
        slidAway_.emplace_back(child, child->getOpacity());
        child->setOpacity(0);
    }
}

// Slides the corner in or out as one sequence on the panel: an optional wait, the move, the change
// of state, a short rest, then the toggle's touches.
void HudRightTopMenus::showRightTopMenus(bool isShow) {
    auto panel = regions().rightTopMenuPanel;
    // A slide under way is not interrupted, since its relative move would end at the wrong height.
    if (panel->getNumberOfRunningActions() > 0) return;
    // After sliding away, the arrow's 0.25 s tween outlasts the panel's 0.1 s rest, so it may
    // still be running here and would pull against the new one.
    if (menusArrow_) menusArrow_->stopAllActions();
    // The move is relative, so repeating the same direction would push the panel a further
    // kMenusSlide off.
    if (isShow == rightTopMenusIsShow_) return;
    auto arrow = menusArrow_;
    auto toggle = menusToggle_;
    const engine::Vec2 rest = menusArrowPos_;
    std::vector<engine::FiniteTimeActionPtr> steps;
    if (isShow) {
        fadeSlidAway(false);
        // Coming back, the arrow returns to its rest point first and the panel waits the same 0.25
        // s before it moves down.
        steps.push_back(engine::DelayTime::create(kMenusSlideSeconds));
        if (arrow) arrow->runAction(engine::MoveTo::create(kMenusSlideSeconds, rest));
    }
    steps.push_back(
        engine::MoveBy::create(kMenusSlideSeconds, {0.0f, isShow ? -MainPanel::kMenusSlide : MainPanel::kMenusSlide}));
    std::weak_ptr<const int> alive = aliveToken_;
    steps.push_back(engine::CallFunc::create([this, alive, arrow, rest, isShow] {
        // Tested before any member is touched, because the sequence belongs to the panel and can
        // run on after destroy.
        if (alive.expired()) return;
        if (arrow) {
            if (isShow) {
                arrow->setScaleY(1.0f);
            } else {
                // Goes down by as much as the panel rose, and so makes up for the panel's move;
                // the negative scale then turns it upside down.
                arrow->runAction(engine::MoveTo::create(kMenusSlideSeconds, {rest.x, rest.y - MainPanel::kMenusSlide}));
                arrow->setScaleY(-1.0f);
            }
        }
        // Faded after the move has ended, so the buttons are seen sliding out.
        if (!isShow) fadeSlidAway(true);
        // Changes only when the panel has arrived; firstRowSlots and pageSlotClear read it to know
        // at which height the panel stands.
        rightTopMenusIsShow_ = isShow;
    }));
    steps.push_back(engine::DelayTime::create(kMenusToggleRest));
    // Captures the toggle and not this, so it needs no token.
    steps.push_back(engine::CallFunc::create([toggle] {
        if (toggle) toggle->setTouchEnabled(true);
    }));
    panel->runAction(engine::Sequence::create(std::move(steps)));
}

// ---- the xianqipu trail ----

void HudRightTopMenus::effectOpenXianqiPu() {
    auto button = firstRowButton(MainPanel::kBtnXianqipu);
    if (!button) return;
    auto trail = engine::MotionStreak::create(kTrailFade, 0.0f, kTrailStroke, kTrailColour, kTrailTexture);
    regions().collectPanel->addChild(trail);
    const engine::Vec2 at = button->getPosition();
    std::weak_ptr<const int> alive = aliveToken_;
    trail->runAction(engine::Sequence::create({
        engine::DelayTime::create(0.8f),
        engine::MoveTo::create(0.6f, {at.x + kTrailReach, at.y}),
        engine::DelayTime::create(0.2f),
        engine::CallFunc::create([this, alive, trail] {
            if (!alive.expired()) {
                // The collection panel gives way to the task and team tabs, which setVisible skips
                // if the layout lacks them.
                regions().collectPanel->setVisible(false);
                for (const char* name : {"taskTab", "teamTab", "tag_task_1", "tag_task_2"}) setVisible(name, true);
                // Looked up again instead of captured, since the row may have been cleared during
                // the flight.
                if (auto xianqipu = firstRowButton(MainPanel::kBtnXianqipu)) xianqipu->setVisible(true);
                if (auto bar = hud_.seekWidgetByName<engine::LoadingBar>("LoadingBar_collect")) bar->setPercent(100);
                if (auto label = hud_.seekWidgetByName<engine::Text>("Text_collect")) label->setString("100%");
            }
            // Outside the token's test, so the streak is taken away even when the corner has gone;
            // hiding its parent alone would leave it in the tree.
            trail->removeFromParent();
        }),
    }));
}

void HudRightTopMenus::fillShown(HudShown& out) const {
    // The first-row buttons shown since construction (the bag and the mall
    // always show; the xianqipu button follows its collection).
    for (int index = 1; index <= static_cast<int>(rightMenusView_.size()); ++index) {
        if (index == MainPanel::kBtnBag || index == MainPanel::kBtnMall || index == MainPanel::kBtnXianqipu) continue;
        // Reads the wanted flag and not the widget's visibility, so a button on another page still
        // counts as shown.
        if (firstRowWanted_[static_cast<std::size_t>(index - 1)]) out.rightMenuButtons.insert(index);
    }
}

// ---- what the frame shares ----

HudRightTopMenus& HudPart::menus() const {
    return *hud_.parts_.menus;
}

// ---- the frame's operations of the right-top corner ----

engine::WidgetPtr MainPanel::addSecondRowMenu(int activityIndex, std::string str, RowClick btnClickFun) {
    auto hud = find();
    // Null here means no HUD, while a null from addRowMenu means the key is already on the row;
    // the caller cannot tell the two apart.
    if (!hud) return nullptr;
    return hud->parts_.menus->addRowMenu(HudRightTopMenus::Row::Second, activityIndex, std::move(str),
                                         std::move(btnClickFun), false);
}

engine::WidgetPtr MainPanel::addThirdRowMenu(int activityIndex, std::string str, RowClick btnClickFun,
                                             bool isHaveTimeStr) {
    auto hud = find();
    if (!hud) return nullptr;
    return hud->parts_.menus->addRowMenu(HudRightTopMenus::Row::Third, activityIndex, std::move(str),
                                         std::move(btnClickFun), isHaveTimeStr);
}

void MainPanel::removeSecondRowMenu(int activityIndex) {
    if (auto hud = find()) hud->parts_.menus->removeRowMenu(HudRightTopMenus::Row::Second, activityIndex);
}

void MainPanel::removeThirdRowMenu(int activityIndex) {
    if (auto hud = find()) hud->parts_.menus->removeRowMenu(HudRightTopMenus::Row::Third, activityIndex);
}

bool MainPanel::findSecondRowBtn(int activityIndex) const {
    return parts_.menus->findRowBtn(HudRightTopMenus::Row::Second, activityIndex);
}

bool MainPanel::findThirdRowBtn(int activityIndex) const {
    return parts_.menus->findRowBtn(HudRightTopMenus::Row::Third, activityIndex);
}

// This and the two row getters below return the part's own vectors, not copies. Adding or removing
// a button while walking one makes its iterators invalid.
const std::vector<engine::WidgetPtr>& MainPanel::rightMenusView() const {
    return parts_.menus->rightMenusView();
}

const std::vector<engine::WidgetPtr>& MainPanel::secondRowMenus() const {
    return parts_.menus->rowMenus(HudRightTopMenus::Row::Second);
}

const std::vector<engine::WidgetPtr>& MainPanel::thirdRowMenus() const {
    return parts_.menus->rowMenus(HudRightTopMenus::Row::Third);
}

engine::WidgetPtr MainPanel::updateRightMenuPanel(std::optional<int> index) {
    auto hud = find();
    return hud ? hud->parts_.menus->updateRightMenuPanel(index) : nullptr;
}

engine::WidgetPtr MainPanel::setSysNoticeState(std::string_view winName, bool state) {
    // Goes straight to the store, so it needs no HUD.
    return HudNoticeStore::instance().setSysNoticeState(winName, state);
}

void MainPanel::setNoticeState(const engine::WidgetPtr& btn, std::string_view winName,
                               std::optional<engine::Vec2> pos) {
    if (auto hud = find()) {
        hud->parts_.menus->setNoticeState(btn, winName, pos);
    } else {
        // Without a HUD there is no corner whose token could go along, so the store gets a null
        // one.
        HudNoticeStore::instance().setNoticeState(btn, winName, pos, nullptr);
    }
}

engine::WidgetPtr MainPanel::GetBtnActivity() {
    auto hud = find();
    // Null both without a HUD and once the corner's row has been cleared, so callers must test the
    // result.
    return hud ? hud->parts_.menus->firstRowButton(kBtnActivity) : nullptr;
}

engine::WidgetPtr MainPanel::GetXianqipuBtn() const {
    return parts_.menus->firstRowButton(kBtnXianqipu);
}

engine::WidgetPtr MainPanel::getBtnHunBao() const {
    return parts_.menus->firstRowButton(kBtnHunBao);
}

void MainPanel::updateCrossBtn(bool visible) {
    parts_.menus->setFirstRowButton(kBtnCross, visible);
}

void MainPanel::updateHunBaoBtn(bool visible) {
    parts_.menus->setFirstRowButton(kBtnHunBao, visible);
}

void MainPanel::updateXianqipuBtn() {
    parts_.menus->updateXianqipuBtn();
}

void MainPanel::setMarryRecordBtn(bool visible) {
    if (auto hud = find()) hud->parts_.menus->setMarryRecordBtn(visible);
}

void MainPanel::setMarryRecordBtnRedPoint(bool visible) {
    if (auto hud = find()) hud->parts_.menus->setMarryRecordBtnRedPoint(visible);
}

void MainPanel::showRightTopMenus(bool isShow) {
    parts_.menus->showRightTopMenus(isShow);
}

bool MainPanel::rightTopMenusIsShow() const {
    return parts_.menus->rightTopMenusIsShow();
}

void MainPanel::effectOpenXianqiPu() {
    parts_.menus->effectOpenXianqiPu();
}
