/*
 * Lets the player pair a row of the bag piece with a row of the worn piece and turns the pair into
 * a wash request. setData stores the bag piece, and update looks up the worn piece by item type,
 * draws both sides and sets the default rows. Taps pass through pick into leftRow_ and rightRow_,
 * which count from 1. onWashClick copies the attributes concerned before it sends, and
 * doWashSuccess either refreshes the window or hands those copies to the result window.
 */
#include "gamecore/systems/equip/view/EquipWashWin.h"

#include <algorithm>
#include <utility>

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "config/AttributeType.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/instruction/instruct_index.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/equip/config/EquipConfig.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/tips/view/TipsText.h"

namespace {

constexpr float kPickAreaW = 200;
constexpr float kPickAreaH = 30;
const engine::Color4B kWhite{255, 255, 255, 255};
// The body both wash windows draw their lines on.
constexpr engine::Color3B kBody{0x1d, 0x17, 0x10};

// A quality's colour for the text, in its own hue shaded until it reads on
// the dark body (pure purple, blue and red fall short of 4.5:1 there).
engine::Color4B colourOf(int level, const engine::Text& text) {
    const auto c = ItemConfig::getColor(level).value_or(engine::Color3B{255, 255, 255});
    return tipstext::readableOn(c, kBody, text.getFontSize());
}

// An item without a template gives -1 here and stage 0 in stageOf, so callers need no null check
// of their own.
int templateType(const UserItem& item) {
    const ItemRow* row = ItemConfig::getItemById(item.itemId);
    return row ? row->type : -1;
}

int stageOf(const UserItem& item) {
    const ItemRow* row = ItemConfig::getItemById(item.itemId);
    return row ? EquipStageConfig::getStageByLevel(row->level) : 0;
}

std::string attrName(int type) {
    return std::string(getAttributeTypeText(type).value_or(""));
}

// pick and the close button report at once. onWashClick reports after the request is sent, so a
// click it turns down is not reported.
void reportGuide() {
    Instruction::instance().handleUIComponentClick(instruct_index::Wash);
}

}  // namespace

// The cast gives an empty pointer when the window found under this name is of another class, so
// callers have to test the result.
std::shared_ptr<EquipWashWin> EquipWashWin::find() {
    return std::dynamic_pointer_cast<EquipWashWin>(UIManager::instance().find_window(kWindowName));
}

// ---- the wash window ----

EquipWashWin::EquipWashWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                           std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // The pick boxes, the wash button and the close button are clicks the guide can press.
    findSide(leftSide_, "left", true);
    findSide(rightSide_, "right", false);
    requiredWidget<engine::ImageView>("Image_money");
    requiredWidget<engine::Text>("Text_money");
    requiredWidget<engine::Widget>("Button_wash")->addClickEventListenerInstruction([this](engine::Widget*) {
        onWashClick();
    });
    requiredWidget<engine::Widget>("Button_close")->addClickEventListenerInstruction([](engine::Widget*) {
        reportGuide();
        UIManager::instance().hide_window(kWindowName);
    });
}

EquipWashWin::~EquipWashWin() = default;

// prefix selects the layout names and left selects the handler's side, so the two arguments have
// to agree. Rows are numbered 1 to 6 in the names and in pick but stored at i - 1.
void EquipWashWin::findSide(Side& side, const std::string& prefix, bool left) {
    side.slotPanel = requiredWidget<engine::Widget>("Panel_" + prefix + "Slot");
    side.name = requiredWidget<engine::Text>("Text_" + prefix + "Name");
    side.part = requiredWidget<engine::Text>("Text_" + prefix + "Part");
    side.stage = requiredWidget<engine::Text>("Text_" + prefix + "Stage");
    for (int i = 1; i <= Wash_attr_count; ++i) {
        Row& row = side.rows[i - 1];
        const std::string n = std::to_string(i);
        row.text = requiredWidget<engine::Text>("Text_" + prefix + "Attr" + n);
        row.pick = requiredWidget<engine::Button>("Button_" + prefix + "Pick" + n);
        row.mark = requiredWidget<engine::ImageView>("Image_" + prefix + "Mark" + n);
        // The pick box and the extra 200 by 30 touch area share this handler, so both choose the
        // same row.
        auto onPick = [this, left, i](engine::Widget*) { pick(left, i); };
        row.pick->addClickEventListenerInstruction(onPick);
        auto area = engineUIHelper::addAreaToWidget(row.pick->getParent(), row.pick.get(), onPick, 2, std::nullopt,
                                                    std::nullopt, kPickAreaW, kPickAreaH);
        if (area) area->setName("Area_" + prefix + "Pick" + n);
    }
}

void EquipWashWin::setData(const std::any& data) {
    // The pointer form of any_cast returns null on a type mismatch instead of throwing. An empty
    // shared_ptr still matches, and update then clears both sides.
    if (const auto* piece = std::any_cast<std::shared_ptr<UserItem>>(&data)) {
        setData(*piece);
        return;
    }
    Log::logError("EquipWashWin: setData without a bag piece");
}

void EquipWashWin::setData(std::shared_ptr<UserItem> equipRight) {
    right_ = std::move(equipRight);
    update();
}

// Taking the smallest of the three keeps smiths[i - 1] and rows[i - 1] in range for i from 1 to
// the result: smith_num 5 with three stored entries gives 3.
int EquipWashWin::attrCount(const UserItem& item) {
    return std::min<int>({static_cast<int>(item.smith_num), static_cast<int>(item.smiths.size()), Wash_attr_count});
}

std::string EquipWashWin::attrLine(const UserItem::Smith& attr) {
    return attrName(attr.type) + "  +" + std::to_string(attr.value);
}

void EquipWashWin::drawHead(Side& side, const UserItem& piece) {
    const ItemRow* row = ItemConfig::getItemById(piece.itemId);
    side.name->setString(ItemConfig::getEqupTextByColor(piece.colorLv) + (row ? row->name : std::string()));
    side.name->setTextColor(colourOf(piece.colorLv, *side.name));
    side.part->setString(EquipConfig::GetEquipTextByItemType(row ? row->type : 0) + ":");
    side.stage->setString(std::to_string(stageOf(piece)) + "阶");
    // The slot is made at the first draw and reused later. clearSide merely hides it, which is why
    // it is made visible again below.
    if (!side.slot) {
        side.slot = BagSlot::create();
        side.slot->setAnchorPoint(0.5f, 0.5f);
        const auto size = side.slotPanel->getContentSize();
        side.slot->setPosition(size.width / 2, size.height / 2);
        side.slotPanel->addChild(side.slot->view, 1);
    }
    side.slot->setVisible(true);
    side.slot->setIconByItemId(piece.itemId, piece.colorLv);
}

void EquipWashWin::clearSide(Side& side) {
    side.name->setString("");
    side.part->setString("");
    side.stage->setString("");
    if (side.slot) side.slot->setVisible(false);
    for (Row& row : side.rows) {
        row.text->setString("");
        row.text->setVisible(false);
        row.pick->setVisible(false);
        row.mark->setVisible(false);
    }
}

// An empty optional equals no row number, so std::nullopt hides the marks of the whole side.
// Setting the six marks in one pass leaves at most one visible.
void EquipWashWin::showMarks(Side& side, std::optional<int> chosen) {
    for (int i = 1; i <= Wash_attr_count; ++i) side.rows[i - 1].mark->setVisible(chosen == i);
}

void EquipWashWin::update() {
    if (!right_) {
        clearSide(leftSide_);
        clearSide(rightSide_);
        leftRow_.reset();
        return;
    }
    left_ = EquipModel::instance().getEquipByType(templateType(*right_));

    // The left side: the worn piece of the bag piece's slot, or nothing.
    if (!left_) {
        clearSide(leftSide_);
        leftRow_.reset();
    } else {
        drawHead(leftSide_, *left_);
        const int count = attrCount(*left_);
        for (int i = 1; i <= Wash_attr_count; ++i) {
            Row& row = leftSide_.rows[i - 1];
            row.mark->setVisible(false);
            if (i <= count) {
                const auto& attr = left_->smiths[i - 1];
                row.text->setString(attrLine(attr));
                row.text->setTextColor(colourOf(attr.color, *row.text));
                row.text->setVisible(true);
                row.pick->setVisible(true);
            } else if (i == count + 1) {
                // The first free row becomes the default target: with two attributes, row 3 shows
                // kEmptyRow, is marked and goes into leftRow_, and rows 4 to 6 get no pick box. A
                // refresh thus replaces an earlier choice whenever the worn piece has a free row.
                row.text->setString(kEmptyRow);
                row.text->setTextColor(kWhite);
                row.text->setVisible(true);
                row.pick->setVisible(true);
                row.mark->setVisible(true);
                leftRow_ = i;
            } else {
                row.text->setString("");
                row.pick->setVisible(false);
            }
        }
        // A worn piece with six attributes has no free row to preselect. An earlier choice is then
        // marked again; without one leftRow_ stays empty and onWashClick asks the player to pick.
        if (leftRow_ && *leftRow_ <= count + (count < Wash_attr_count ? 1 : 0)) {
            showMarks(leftSide_, leftRow_);
        } else {
            leftRow_.reset();
        }
    }

    // The right side: the bag piece.
    drawHead(rightSide_, *right_);
    const int count = attrCount(*right_);
    for (int i = 1; i <= Wash_attr_count; ++i) {
        Row& row = rightSide_.rows[i - 1];
        row.mark->setVisible(false);
        if (i <= count) {
            const auto& attr = right_->smiths[i - 1];
            row.text->setString(attrLine(attr));
            row.text->setTextColor(colourOf(attr.color, *row.text));
            row.text->setVisible(true);
            row.pick->setVisible(true);
        } else {
            row.text->setString("");
            row.text->setVisible(false);
            row.pick->setVisible(false);
        }
    }
    // The right side returns to row 1 at each refresh, even when the bag piece has no attributes,
    // so onWashClick checks the range before it indexes smiths.
    rightRow_ = 1;
    showMarks(rightSide_, rightRow_);
    drawMoney();
}

// The price follows the worn piece's stage, so left_ has to be current before this runs. With
// nothing worn, or no price for the stage, the icon is hidden and the amount emptied.
void EquipWashWin::drawMoney() {
    auto icon = requiredWidget<engine::ImageView>("Image_money");
    auto amount = requiredWidget<engine::Text>("Text_money");
    const auto money = left_ ? EquipConfig::getWashMoney(stageOf(*left_)) : std::nullopt;
    if (!money) {
        icon->setVisible(false);
        amount->setString("");
        return;
    }
    icon->loadTexture(ItemConfig::getMoneyIconByType(money->type));
    icon->setVisible(true);
    amount->setString(std::to_string(money->count));
}

void EquipWashWin::pick(bool left, int row) {
    reportGuide();
    if (left) {
        // The row is remembered before it is validated. runInstructionRoutine replays it through
        // pick, so onSelectAttrChange checks it again against the rows shown at that time.
        lastLeftPick_ = row;
        onSelectAttrChange(row);
    } else {
        onSelectAttrChangeRight(row);
    }
}

void EquipWashWin::onSelectAttrChange(int row) {
    // The visibility that update gave the pick boxes doubles as the rule for valid rows: with two
    // worn attributes rows 1 to 3 can be chosen, and 4 to 6 are ignored.
    if (row < 1 || row > Wash_attr_count || !leftSide_.rows[row - 1].pick->isVisible()) return;
    leftRow_ = row;
    showMarks(leftSide_, leftRow_);
}

void EquipWashWin::onSelectAttrChangeRight(int row) {
    if (row < 1 || row > Wash_attr_count || !rightSide_.rows[row - 1].pick->isVisible()) return;
    rightRow_ = row;
    showMarks(rightSide_, rightRow_);
}

void EquipWashWin::onWashClick() {
    if (!right_) return;
    // The worn piece may have been taken off since the last refresh.
    left_ = EquipModel::instance().getEquipByType(templateType(*right_));
    if (!left_) {
        update();
        ChatModel::instance().showText(kNothingWorn);
        return;
    }
    if (!leftRow_) {
        ChatModel::instance().showText(kPickLeft);
        return;
    }
    if (rightRow_ < 1 || rightRow_ > attrCount(*right_)) return;
    // These are copies because the records change with the wash, while the result window still
    // needs the values from before it. A left row past the worn piece's attributes is the free
    // one: with two attributes and row 3 chosen, keptLeft_ ends empty.
    keptRight_ = right_->smiths[rightRow_ - 1];
    if (*leftRow_ <= attrCount(*left_)) {
        keptLeft_ = left_->smiths[*leftRow_ - 1];
    } else {
        keptLeft_.reset();
    }
    EquipModel::instance().requestWash(left_->series, right_->series, *leftRow_, rightRow_);
    reportGuide();
}

void EquipWashWin::doWashSuccess(int /*index*/) {
    if (!right_) return;
    // The bag updates its own record in place; a record it replaced is read again.
    if (auto current = ItemModel::instance().getItemBySeries(right_->series)) right_ = current;
    // With no attribute left to move, the result window gets the kept copies before this window is
    // hidden. This window closes even if the result window does not come up.
    if (attrCount(*right_) == 0) {
        if (keptRight_) {
            if (auto result = UIManager::instance().showWindowAs<EquipWashResultWin>(EquipWashResultWin::kWindowName)) {
                result->setData(keptLeft_, *keptRight_);
            }
        }
        UIManager::instance().hide_window(kWindowName);
        return;
    }
    // This matters when the worn piece is full: update would otherwise keep the row just washed
    // selected, and the next click could replace the attribute just gained.
    leftRow_.reset();
    update();
}

// Hides the marks but leaves leftRow_ and rightRow_ alone, so a wash still uses them. The points
// move by half the difference between the visible height and 640: at 720 the base is 40 + 408 =
// 448, right row 3 lies at 448 - 90 = 358 and left row 2 at 448 - 41 = 407.
void EquipWashWin::doGuide() {
    const int i = leftRow_.value_or(1);
    const int j = rightRow_;
    showMarks(leftSide_, std::nullopt);
    showMarks(rightSide_, std::nullopt);
    const float h = engine::Director::instance().getVisibleSize().height;
    const float base = (h - 640) / 2 + kGuideTopY;
    guideRight_ = engine::Vec2{kGuideRightX, base - kRightStep * static_cast<float>(j - 1)};
    guideLeft_ = engine::Vec2{kGuideLeftX, base - kLeftStep * static_cast<float>(i - 1)};
}

std::optional<engine::Vec2> EquipWashWin::getGuidePos(int n) const {
    if (n == 1) return guideRight_;
    if (n == 2) return guideLeft_;
    return std::nullopt;
}

// True means the routine is known, not that a row was chosen: before the first left pick there is
// nothing to replay.
bool EquipWashWin::runInstructionRoutine(std::string_view routine) {
    if (routine != "clickInstructionLeftCheckItem") return false;
    if (lastLeftPick_) pick(true, *lastLeftPick_);
    return true;
}

void EquipWashWin::destroy() {
    leftSide_.slot.reset();
    rightSide_.slot.reset();
    GUIWindow::destroy();
}

// ---- the result window ----

EquipWashResultWin::EquipWashResultWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                       engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    old_ = requiredWidget<engine::Text>("Text_old");
    new_ = requiredWidget<engine::Text>("Text_new");
    requiredWidget<engine::Widget>("Button_ok")->addClickEventListenerEx([](engine::Widget*) {
        UIManager::instance().hide_window(kWindowName);
    });
}

std::string EquipWashResultWin::resultLine(const UserItem::Smith& attr) {
    return attrName(attr.type) + "+" + std::to_string(attr.value);
}

void EquipWashResultWin::setData(const std::optional<UserItem::Smith>& oldAttr, const UserItem::Smith& newAttr) {
    // A missing old attribute and one with a value of 0 or less both show as an empty row, in
    // white because no quality applies.
    if (oldAttr && oldAttr->value > 0) {
        old_->setString(resultLine(*oldAttr));
        old_->setTextColor(colourOf(oldAttr->color, *old_));
    } else {
        old_->setString(EquipWashWin::kEmptyRow);
        old_->setTextColor(kWhite);
    }
    new_->setString(resultLine(newAttr));
    new_->setTextColor(colourOf(newAttr.color, *new_));
}
