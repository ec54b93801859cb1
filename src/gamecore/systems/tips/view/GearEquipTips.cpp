/*
 * Shows a piece of gear from its item template, with a record adding the bind mark and the
 * argument for button clicks. The constructor creates the comparison arrows and the worn badge
 * hidden; setData then fills the texts, stacks the five panels and sizes the window to them. The
 * worn attributes have to be set before setData, since the comparison is made while filling.
 * Buttons added afterwards run their action and then close the window.
 */
#include "gamecore/systems/tips/view/GearEquipTips.h"

#include <utility>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "common/utils/StringEx.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/tips/view/EquipTips.h"
#include "gamecore/systems/tips/view/TipsButton.h"
#include "gamecore/systems/tips/view/TipsFrame.h"
#include "gamecore/systems/tips/view/TipsText.h"
#include "outside/GUIRichText.h"

namespace {

constexpr const char* kPutOnImage = "ui/common_/tap_green.png";
constexpr const char* kFifteenBlanks = "               ";
constexpr float kSlotScale = 1.1f;
constexpr float kBindScale = 0.8f;

}  // namespace

GearEquipTips::GearEquipTips(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // These widgets are used further down without a null check, so a name may leave this list only
    // together with its uses.
    for (const char* name : {"Panel_top", "Panel_baseattr", "Panel_desc", "Panel_getpath", "Panel_sale", "btns_panel",
                             "Panel_1", "text_name", "text_dengjie", "text_fight_value", "text_attr1", "text_attr2"}) {
        requiredWidget<engine::Widget>(name);
    }
    auto base = seekWidgetByName("Panel_baseattr");
    // One arrow and one number for each of the two attribute lines. They stay hidden until
    // fillAttr finds a difference.
    for (int i = 0; i < 2; ++i) {
        arrows_[i] = engine::ImageView::create(EquipTips::kUpArrow);
        arrows_[i]->setVisible(false);
        base->addChild(arrows_[i]);
        numbers_[i] = engine::Text::create("", "", 18);
        numbers_[i]->setTextColor(engine::Color4B::WHITE);
        numbers_[i]->setAnchorPoint({0, 0.5f});
        numbers_[i]->setVisible(false);
        base->addChild(numbers_[i]);
    }
    putOnTap_ = engine::ImageView::create(kPutOnImage);
    putOnTap_->setPosition(89, 76.44f);
    putOnTap_->setVisible(false);
    auto worn = engine::Text::create("已装备", "", 15);
    worn->setTextColor(engine::Color4B(0xFF, 0xF1, 0xC4, 255));
    worn->setPosition(33, 36);
    worn->setRotation(45.66f);
    putOnTap_->addChild(worn);
    seekWidgetByName("Panel_top")->addChild(putOnTap_);
    // A touch beside the tips closes them by the same path as a button click.
    tipsframe::closeOnTouchBeside(*this, [this] { closeWin(); });
}

std::shared_ptr<engine::Text> GearEquipTips::text(const std::string& name) const {
    return seekWidgetByName<engine::Text>(name);
}

// The bind mark exists only once a bound piece was shown, hence the null test; the worn badge is
// made in the constructor and needs none.
bool GearEquipTips::bindMarkShown() const { return bindMark_ && bindMark_->isVisible(); }
bool GearEquipTips::putOnTapShown() const { return putOnTap_->isVisible(); }

void GearEquipTips::setData(std::shared_ptr<UserItem> record, int /*slotIndex*/, std::optional<int> itemId,
                            std::optional<TipsStatus> /*status*/) {
    record_ = std::move(record);
    // Without a record the item id alone fills the window, with no bind mark. With a record the id
    // argument is ignored.
    if (!record_) {
        if (itemId) setDataByItemId(*itemId);
        return;
    }
    // Has to run before the bind mark is placed, as it gives the view the size the mark's position
    // is taken from. At a height of 600 the mark sits at y 478.
    setDataByItemId(record_->itemId);
    // Bit value 1 of the flag marks a bound piece.
    const bool bound = (record_->flag.value_or(0) & 1) != 0;
    if (bound && !bindMark_) {
        bindMark_ = engine::ImageView::create(EquipTips::kBindImage);
        bindMark_->setScale(kBindScale);
        const auto size = view->getContentSize();
        bindMark_->setPosition(size.width - 50, size.height - 122);
        view->addChild(bindMark_, 5);
    }
    if (bindMark_) bindMark_->setVisible(bound);
}

// Expects one call for a window, as each call adds a new slot and new rich texts to the panels. An
// id without a template changes nothing.
void GearEquipTips::setDataByItemId(int itemId) {
    const ItemRow* row = ItemConfig::getItemById(itemId);
    if (!row) return;
    if (auto name = text("text_name")) {
        name->setString(row->name);
        if (auto colour = ItemConfig::getColor(row->color))
            name->setTextColor(tipstext::readableOn(*colour, tipstext::kDarkBody, name->getFontSize()));
    }
    if (auto strong = text("text_addvalue")) strong->setVisible(false);

    slot_ = BagSlot::create();
    slot_->setIconByItemId(itemId, row->color);
    slot_->setScale(kSlotScale);
    slot_->view->setPosition(25, 10);
    seekWidgetByName("Panel_top")->addChild(slot_->view);

    // The first condition of the template is read as the required grade; no conditions means 0. An
    // unknown current grade is warned about like one that is too low: with 5 required, 4 or
    // nothing turns the text to the warning colour, 5 does not.
    const int required = row->conds.empty() ? 0 : row->conds.front().value;
    if (auto grade = text("text_dengjie")) {
        grade->setString(gradeText(required));
        const auto current = currentGrade(itemId);
        if (!current || *current < required) {
            grade->setTextColor(tipstext::warningOn(tipstext::kDarkBody, grade->getFontSize()));
        }
    }
    if (auto icon = seekWidgetByName<engine::ImageView>("Image_money_icon")) {
        icon->loadTexture(ItemConfig::getMoneyIconByType(row->dealType));
    }
    if (auto sale = text("text_sale")) sale->setString(std::to_string(row->dealPrice));

    if (!row->staitcAttrs.empty()) {
        fillAttr(1, row->staitcAttrs[0]);
        if (auto fight = text("text_fight_value")) {
            // The fight value counts the whole attribute list, although only the first two
            // attributes get a line.
            fight->setString(std::to_string(ItemModel::countFightValue(row->staitcAttrs)));
        }
    }
    if (row->staitcAttrs.size() >= 2) fillAttr(2, row->staitcAttrs[1]);

    // Descriptions and get paths are the tables' own markup.
    const float r1 = addRichText("Panel_desc", row->desc) + 20;
    // Each text adds its height plus a gap of 20, which remains even when there is no text.
    const float r2 = addRichText("Panel_getpath", row->getPath.value_or("")) + 20;
    auto top = seekWidgetByName("Panel_top");
    auto base = seekWidgetByName("Panel_baseattr");
    auto desc = seekWidgetByName("Panel_desc");
    auto path = seekWidgetByName("Panel_getpath");
    auto sale = seekWidgetByName("Panel_sale");
    const float S = top->getContentSize().height;
    const float B = base->getContentSize().height;
    const float D = desc->getContentSize().height;
    const float P = path->getContentSize().height;
    const float L = sale->getContentSize().height;
    // The texts hang below their strips, so r1 and r2 count beside the panel heights. With S 200,
    // B 80, D 30, P 30, L 40, r1 60 and r2 50 the height is 490.
    height_ = S + B + D + P + L + r1 + r2;
    seekWidgetByName("Panel_1")->setContentSize({kWidth, height_});
    view->setContentSize({kWidth, height_});
    view->setPositionY((kDesignHeight - height_) / 2);
    // Top edges, counted down from the window's top. The heights above give 490, 290, 210, 120 and
    // 40, so the sale strip of 40 ends exactly at 0. Any change to height_ must be matched here.
    const float ys[] = {height_, height_ - S, height_ - S - B, height_ - S - B - D - r1,
                        height_ - S - B - D - r1 - P - r2};
    const engine::WidgetPtr panels[] = {top, base, desc, path, sale};
    for (int i = 0; i < 5; ++i) {
        // The anchor is moved to the top left corner because ys holds top edges.
        panels[i]->setAnchorPoint({0, 1});
        panels[i]->setPosition(0, ys[i]);
    }
}

// Index is 1 or 2, matching the label names and, less one, the arrow and number arrays. An empty
// worn list means no comparison, so the arrow and number stay hidden.
void GearEquipTips::fillAttr(int index, const Attribute& attr) {
    auto label = text("text_attr" + std::to_string(index));
    if (!label) return;
    label->setVisible(true);
    label->setString(tipstext::attrName(attr.type) + kFifteenBlanks + "+" + stringEX::numberText(attr.value));
    if (wearAttrs_.empty()) return;
    const auto diff = EquipTips::compareAttr(attr.type, attr.value, wearAttrs_);
    if (!diff) return;
    auto& arrow = arrows_[index - 1];
    auto& number = numbers_[index - 1];
    const auto pos = label->getPosition();
    // Measured after the string is set, since the offsets are fractions of the text's width: at
    // 200 the arrow goes 280 and the number 290 to the right of the label's position.
    const float width = label->getContentSize().width;
    arrow->loadTexture(diff->up ? EquipTips::kUpArrow : EquipTips::kDownArrow);
    arrow->setPosition(pos.x + 1.4f * width, pos.y + 2);
    arrow->setVisible(true);
    number->setString(stringEX::numberText(diff->amount));
    number->setPosition(pos.x + 1.45f * width, pos.y);
    number->setVisible(true);
}

float GearEquipTips::addRichText(const std::string& panelName, const std::string& markup) {
    auto strip = seekWidgetByName(panelName);
    auto rich = GUIRichText::create(tipstext::readableMarks(markup, tipstext::kDarkBody), kTextWidth, kTextFontSize,
                                    engine::Color3B(0xFF, 0xF1, 0xC4));
    if (!rich || !strip) return 0;
    // Anchored by its top left corner at the strip's lower left, the text hangs below the strip.
    // The caller therefore adds the returned height to the layout; 0 means nothing was added.
    rich->view()->setAnchorPoint({0, 1});
    rich->view()->setPosition(0, 0);
    strip->addChild(rich->view());
    // Keeps the rich text object along with the window, not just its view.
    texts_.push_back(rich);
    return rich->view()->getContentSize().height;
}

void GearEquipTips::showPutOnTap() {
    putOnTap_->setVisible(true);
    // The slot joins the same panel after the badge, so at equal order it would be drawn over it.
    putOnTap_->setLocalZOrder(kPutOnTapZOrder);
}

void GearEquipTips::addBtn(const std::string& label, TipsClick click, bool /*redDot*/, const std::string& /*name*/) {
    auto btn = TipsButton::createBtn(label, [this, click = std::move(click)] {
        // The action's result is not looked at: the window closes after each click, even when
        // there is no action. The record is read at click time, and without one the item id passed
        // is 0.
        if (click) click(TipsClickArgs{record_, record_ ? record_->itemId : 0, 0});
        closeWin();
    }, false);
    if (!btn) return;
    btn->setPosition(0, nextButtonY_);
    // The next button goes one step lower. A button that could not be created has returned before
    // this and takes up no step.
    nextButtonY_ -= kButtonStep;
    auto column = seekWidgetByName("btns_panel");
    column->addChild(btn);
    buttons_.push_back(btn);
    TipsButton::plateInBody(*column, *view);
}

void GearEquipTips::closeWin() {
    UIManager::instance().hide_window(windowName());
    TipsModel::instance().coloseEquipTips();
}
