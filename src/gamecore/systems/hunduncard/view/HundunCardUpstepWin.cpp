/*
 * Draws one card at one star and sends the request for its next step. Every change comes in
 * through updateStepWin, which stores the card and star and then redraws all blocks from the model
 * and the bag. Star -1 stands for a card not owned and selects the activation branch in each
 * block. The button only sends a request; the drawn star stays as it is until updateStepWin is
 * called again.
 */
#include "gamecore/systems/hunduncard/view/HundunCardUpstepWin.h"

#include <fmt/format.h>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/hunduncard/model/HundunCardModel.h"
#include "gamecore/systems/hunduncard/view/HundunCardCell.h"
#include "gamecore/systems/hunduncard/view/HundunCardLook.h"

namespace {

constexpr const char* kStarLit = "ui/up_step/stars.png";
constexpr const char* kStarGrey = "ui/up_step/starsGrey.png";
constexpr const char* kTooFew = "道具不足！";

}  // namespace

// Fetches every widget before the listeners are set, so the drawing methods need no null tests.
// The card and its cost slot are created here once and refilled on each redraw.
HundunCardUpstepWin::HundunCardUpstepWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                         engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    auto cardPanel = requiredWidget<engine::Layout>("Panel_card");
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        stars_[i] = requiredWidget<engine::ImageView>("Image_star" + std::to_string(i + 1));
    }
    slotPanel_ = requiredWidget<engine::Layout>("Panel_item");
    count_ = requiredWidget<engine::Text>("Text_count");
    action_ = requiredWidget<engine::Button>("Button_active");
    for (int i = 0; i < kAttrRows; ++i) {
        const std::string n = std::to_string(i + 1);
        auto& row = rows_[static_cast<std::size_t>(i)];
        row.name = requiredWidget<engine::Text>("Text_attrName" + n);
        row.value = requiredWidget<engine::Text>("Text_attrValue" + n);
        row.up = requiredWidget<engine::ImageView>("Image_up" + n);
        row.upText = requiredWidget<engine::Text>("Text_up" + n);
    }
    equip_.name = requiredWidget<engine::Text>("Text_equipAttrName");
    equip_.value = requiredWidget<engine::Text>("Text_equipAttrValue");
    equip_.next = requiredWidget<engine::Text>("Text_equipAttrNext");
    equip_.condition = requiredWidget<engine::Text>("Text_condition");
    equip_.label = requiredWidget<engine::Text>("Text_conditionLabel");
    auto close = requiredWidget<engine::Button>("Button_close");

    cell_ = HundunCardCell::create();
    if (!cell_) throw std::runtime_error("the card item layout cannot be used");
    cardPanel->addChild(cell_->view());
    // The card is only a picture here, so it must not react to taps.
    cell_->view()->setTouchEnabled(false);
    slot_ = BagSlot::create();
    slotPanel_->addChild(slot_->view);

    action_->addClickEventListener([this](engine::Widget*) { clickActiveCard(); });
    close->addClickEventListener([](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
}

void HundunCardUpstepWin::updateWin(int cardId) {
    const auto owned = HundunCardModel::instance().getCardDataByCardId(cardId);
    // 0 is a valid star of an owned card, so a card not owned needs a value below it.
    updateStepWin(cardId, owned.cardId == 0 ? -1 : owned.star);
}

void HundunCardUpstepWin::updateStepWin(int cardId, int star) {
    cardId_ = cardId;
    star_ = star;
    redraw();
}

// The blocks read cardId_ and star_ rather than taking arguments, so both must be set before this
// runs.
void HundunCardUpstepWin::redraw() {
    drawStars();
    cell_->setCard(cardId_);
    cell_->showStar(star_);
    drawCost();
    drawAttrs();
    drawEquipAttr();
}

void HundunCardUpstepWin::drawStars() {
    // Kept in a member for litCount. Star 8 gives 2: the first two marks are lit, the other three
    // grey.
    lit_ = hunduncardlook::litMarks(star_);
    for (int i = 0; i < static_cast<int>(stars_.size()); ++i) {
        stars_[static_cast<std::size_t>(i)]->loadTexture(i < lit_ ? kStarLit : kStarGrey);
    }
}

// Also sets needItemId_ and needCount_, which clickActiveCard later tests, so a tap is judged by
// the step drawn last.
void HundunCardUpstepWin::drawCost() {
    const auto& model = HundunCardModel::instance();
    const auto& conf = model.getConfByCardId(cardId_);
    // A card not owned never counts as full, so its button stays enabled for the activation.
    const bool top = star_ >= 0 && star_ >= model.getMaxStar(cardId_);
    if (star_ < 0) {
        needItemId_ = conf.ActNeedItemId;
        needCount_ = conf.ActNeedItemCnt;
        action_->setTitleText("激活");
    } else {
        // The price of a step stands in the row of the star it leads to. With a maximum of 10,
        // star 3 reads row 4, while star 10 reads its own row because there is no step after it.
        const auto& row = model.getStarConfByCardId(cardId_, top ? star_ : star_ + 1);
        needItemId_ = row.needItemId;
        needCount_ = row.needItemCnt;
        action_->setTitleText(top ? "已满星" : "升星");
    }
    action_->setEnabled(!top);
    action_->setBright(!top);
    // Read after the branches above, because they choose which item is counted.
    haveCount_ = ItemModel::instance().getItemCountById(needItemId_);
    if (needItemId_ > 0) {
        slot_->setIconByItemId(needItemId_);
        // A tap opens the tooltip of the item shown.
        slot_->setClickToOpenTips();
    }
    count_->setString(fmt::format("{}/{}", haveCount_, needCount_));
    // The dot needs both a step left to take and enough items: 5 held of 3 needed shows it, 2 of 3
    // does not.
    action_->setNoticeVisibleState(!top && haveCount_ >= needCount_);
}

void HundunCardUpstepWin::drawAttrs() {
    const auto& model = HundunCardModel::instance();
    // Rows are emptied first because a card may have fewer attributes than the window has rows;
    // otherwise texts of the card drawn before would stay.
    for (auto& row : rows_) {
        row.up->setVisible(false);
        row.upText->setVisible(false);
        row.name->setString("");
        row.value->setString("");
    }
    const bool owned = star_ >= 0;
    // A card not owned has no row for -1, so star 0, the star it would start at, supplies the
    // attributes.
    const auto& current = model.getStarConfByCardId(cardId_, owned ? star_ : 0);
    const auto& next = model.getStarConfByCardId(cardId_, star_ + 1);
    for (std::size_t i = 0; i < current.attrs.size() && i < rows_.size(); ++i) {
        const Attribute& attr = current.attrs[i];
        auto& row = rows_[i];
        row.name->setString(hunduncardlook::attributeName(attr.type));
        // Nothing counts yet, so the whole star 0 value is the gain: a value of 100 shows as 0 now
        // and 100 as the increase.
        if (!owned) {
            row.value->setString("0");
            row.upText->setString(hunduncardlook::valueText(attr.value));
            row.up->setVisible(true);
            row.upText->setVisible(true);
            continue;
        }
        row.value->setString(hunduncardlook::valueText(attr.value));
        // Matched by type, not by position, so the two rows may list their attributes in different
        // orders. 120 now and 150 at the next star show an increase of 30. Without a match the
        // arrow stays hidden from the reset above.
        for (const Attribute& n : next.attrs) {
            if (n.type != attr.type) continue;
            row.upText->setString(hunduncardlook::valueText(n.value - attr.value));
            row.up->setVisible(true);
            row.upText->setVisible(true);
            break;
        }
    }
}

// Shows the first attribute of the list only, both for the present value and the next. The next
// value, its condition and the label are shown or hidden together.
void HundunCardUpstepWin::drawEquipAttr() {
    const auto& model = HundunCardModel::instance();
    const auto showNext = [this](bool on) {
        equip_.next->setVisible(on);
        equip_.condition->setVisible(on);
        equip_.label->setVisible(on);
    };
    if (star_ >= 0) {
        // The equipment bonus goes by card level, not star, so the star's row is used to find the
        // level.
        const int level = model.getStarConfByCardId(cardId_, star_).level;
        const auto [attrs, nextLevel] = model.getCardAddAttrByLevel(cardId_, level);
        if (!attrs.empty()) {
            equip_.name->setString(hunduncardlook::attributeName(attrs.front().type));
            equip_.value->setString(hunduncardlook::valueText(attrs.front().value));
            // A next level of 0 means that no higher row exists; the three next-step texts are
            // then hidden, whatever was written into them.
            const auto nextAttrs = nextLevel == 0 ? AttributeList{} : model.getCardAddAttrByLevel(cardId_, nextLevel).first;
            equip_.next->setString(nextAttrs.empty() ? "" : hunduncardlook::valueText(nextAttrs.front().value));
            equip_.condition->setString(fmt::format(kCondition, nextLevel));
            showNext(nextLevel != 0);
            return;
        }
    }
    // Not owned, or owned below the first row: the card adds nothing yet and
    // the first row is the one to reach.
    const auto& rows = model.getCardAddAttrConf(cardId_);
    // Both lists are tested before front is used, since front on an empty vector is undefined.
    const bool has = !rows.empty() && !rows.front().attrs.empty();
    equip_.name->setString(has ? hunduncardlook::attributeName(rows.front().attrs.front().type) : "");
    equip_.value->setString("0");
    if (has) {
        equip_.next->setString(hunduncardlook::valueText(rows.front().attrs.front().value));
        equip_.condition->setString(fmt::format(kCondition, rows.front().cardLv));
    }
    showNext(has);
}

void HundunCardUpstepWin::clickActiveCard() {
    // Counted again because the bag may have changed since the window was drawn.
    haveCount_ = ItemModel::instance().getItemCountById(needItemId_);
    // The second test refuses the step when none of the item is held, even if the needed count is
    // 0.
    if (haveCount_ >= needCount_ && haveCount_ > 0) {
        HundunCardModel::instance().requestCardUpstep(cardId_);
        return;
    }
    ChatModel::instance().showText(kTooFew);
}
