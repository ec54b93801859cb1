/*
 * Fills the material tooltip from an item id and an optional record. The override of setData only
 * unpacks its arguments; the overload taking the id does the work: it stores the item, writes the
 * texts, sizes or hides the strips and then lays out the frame, whose height decides where the
 * window and the bind mark go. update refreshes just the owned count. Button clicks read the id
 * and bind flag stored by the last fill.
 */
#include "gamecore/systems/tips/view/MaterialTips.h"

#include <utility>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/tips/view/TipsButton.h"
#include "gamecore/systems/tips/view/TipsFrame.h"
#include "gamecore/systems/tips/view/TipsText.h"
#include "outside/GUIRichText.h"

namespace {

// Unmarked text on the light panel, and the panel's own colour (the colour
// marks of the game's markup are made to read on it).
constexpr engine::Color3B kTextColour{0x3A, 0x2A, 0x14};
constexpr engine::Color3B kBodyColour = tipstext::kLightBody;
constexpr engine::Color3B kExpiryColour{185, 29, 17};
constexpr int kFontSize = 20;
// The mark is drawn slightly smaller than its image and above the frame's other children.
constexpr float kBindScale = 0.8f;
constexpr int kBindZOrder = 100;
constexpr float kTextX = 12;
// Bit 1 of an item's flag marks it bound (bit 8 marks an identified piece).
constexpr int kBoundBit = 1;

}  // namespace

MaterialTips::MaterialTips(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                           std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      name_(requiredWidget<engine::Text>("text_name")),
      topPanel_(requiredWidget<engine::Widget>("top_panel")),
      count_(requiredWidget<engine::Text>("text_count")),
      desc_(requiredWidget<engine::Widget>("Panel_desc")),
      getPath_(requiredWidget<engine::Widget>("Panel_getpath")),
      time_(requiredWidget<engine::Widget>("Panel_time")),
      coin_(requiredWidget<engine::Widget>("Panel_coin")),
      frame_(requiredWidget<engine::Widget>("Panel_1")),
      btnsPanel_(requiredWidget<engine::Widget>("btns_panel")) {
    // Anchored at the bottom centre, because setData places the window by its lower edge.
    view->setAnchorPoint({0.5f, 0.0f});
    tipsframe::closeOnTouchBeside(*this, [this] { closeWin(); });
}

void MaterialTips::setData(std::shared_ptr<UserItem> record, int /*slotIndex*/, std::optional<int> itemId,
                           std::optional<TipsStatus> /*status*/) {
    // The record wins over a separate item id. With neither of them the window is left as it is.
    if (record) {
        // Id and series are copied out first: the order in which call arguments are evaluated is
        // not fixed, so reading them beside std::move(record) could hit an already emptied
        // pointer.
        const int id = record->itemId;
        const auto series = record->series;
        setData(id, series, std::move(record));
    } else if (itemId) {
        setData(*itemId, std::nullopt, nullptr);
    }
}

// Stacks a strip from the bottom: a gap of extra, the text, then the title's height. A text of 50
// with extra 10 puts the text at 10 and gives 26 + 50 + 10 = 86 as both the strip's height and the
// title's y. Passing a font size also switches the text to the expiry colour.
void MaterialTips::fillStrip(const std::shared_ptr<engine::Widget>& strip, const std::string& markup, float extra,
                             std::optional<int> fontSize) {
    auto text = GUIRichText::create(tipstext::readableMarks(markup, kBodyColour), kTextWidth, fontSize.value_or(kFontSize),
                                    fontSize ? kExpiryColour : kTextColour);
    const float textHeight = text->view()->getContentSize().height;
    text->view()->setAnchorPoint({0.0f, 0.0f});
    text->view()->setPosition(kTextX, extra);
    strip->addChild(text->view());
    strip->setContentSize({kStripWidth, kStripTitle + textHeight + extra});
    if (auto title = strip->getChildByName("Text_1")) title->setPositionY(kStripTitle + textHeight + extra);
    // Shows the strip whatever its state was; hiding an unused one is up to the caller.
    strip->setVisible(true);
}

void MaterialTips::setData(int itemId, std::optional<std::int64_t> series, std::shared_ptr<UserItem> item) {
    // Stored before anything is drawn, since update and the button clicks work from these members.
    itemId_ = itemId;
    series_ = series;
    item_ = std::move(item);
    const ItemRow* row = ItemConfig::getItemById(itemId);
    auto& bag = ItemModel::instance();

    name_->setString(row ? row->name : std::string());
    // An id without a template gives an empty name in the colour of quality 0; the rest of the
    // fill still runs.
    name_->setTextColor(tipstext::qualityOn(row ? row->color : 0, kBodyColour, name_->getFontSize()));
    engineUIHelper::adaptTextSize(name_.get());

    // The icon is made once, centred in the top panel, and kept on a later fill.
    if (!slot_) {
        slot_ = BagSlot::create();
        slot_->setIconByItemId(itemId);
        const auto size = topPanel_->getContentSize();
        slot_->view->setAnchorPoint({0.5f, 0.5f});
        slot_->view->setPosition(size.width / 2, size.height / 2);
        topPanel_->addChild(slot_->view);
    }

    // With a record the count is asked for by id and the record's flag, without one by id alone.
    const int owned = item_ ? bag.getItemCountExById(itemId, item_->flag.value_or(0)) : bag.getItemCountById(itemId);
    count_->setString(std::to_string(owned) + "个");

    // Descriptions and get-paths are the game's own markup and go in as they are.
    fillStrip(desc_, (row ? row->desc : std::string()) + "\n  ", 0);
    // A missing path and an empty one are treated alike: the strip is hidden, so no title stands
    // over an empty text.
    if (row && row->getPath && !row->getPath->empty()) {
        fillStrip(getPath_, *row->getPath, 10);
    } else {
        getPath_->setVisible(false);
    }
    if (item_ && item_->deadline > 0) {
        const std::string when = ItemModel::isExpire(item_.get())
                                     ? std::string("已过期")
                                     : Utils::format_time_to_date(static_cast<double>(item_->deadline));
        // The size equals the default; it is passed to get the expiry colour.
        fillStrip(time_, when, 10, kFontSize);
    } else {
        time_->setVisible(false);
    }

    // Hidden first and shown again only for an item with a compound recipe that costs money, so a
    // recipe with a cost of 0 shows no strip.
    coin_->setVisible(false);
    if (const auto* recipe = ItemConfig::getCompoundByItemId(itemId); recipe && recipe->needMoney.count > 0) {
        coin_->setVisible(true);
        if (auto icon = coin_->getChildByName<engine::ImageView>("Image_1")) {
            icon->loadTexture(ItemConfig::getMoneyIconByType(recipe->needMoney.type));
        }
        if (auto amount = coin_->getChildByName<engine::Text>("text_money_tips")) {
            amount->setString(std::to_string(recipe->needMoney.count));
        }
    }

    // Has to come after every strip has its final size and visibility: the frame height read next
    // sets the window's height, its position and the place of the bind mark.
    engineUIHelper::doLayout(frame_.get());
    const auto frameSize = frame_->getContentSize();
    view->setContentSize({view->getContentSize().width, frameSize.height});
    frame_->setPositionY(0);
    // Centres the window in the design height: a frame of 400 gives y = (640 - 400) / 2 = 120.
    view->setPositionY((kDesignHeight - frameSize.height) / 2);
    btnsPanel_->setPositionY(0);

    // The bind flag handed to the actions is the record's own flag; only
    // its bound bit shows the mark.
    bindFlag_ = item_ ? item_->flag.value_or(0) : 0;
    // Only the lowest bit is tested: flag 9 (8 + 1) shows the mark, flag 8 does not. The whole
    // flag still goes to the button actions.
    const bool bound = (bindFlag_ & kBoundBit) != 0;
    if (bound) {
        // Created on the first bound item and then reused. Its position is set on each bound fill
        // because the frame's height depends on the texts.
        if (!bindMark_) {
            bindMark_ = engine::ImageView::create(kBindImage);
            bindMark_->setScale(kBindScale);
            bindMark_->setAnchorPoint({1.0f, 1.0f});
            frame_->addChild(bindMark_, kBindZOrder);
        }
        bindMark_->setPosition(frameSize.width - 4, frameSize.height - 4);
        bindMark_->setVisible(true);
    } else if (bindMark_) {
        bindMark_->setVisible(false);
    }
}

void MaterialTips::update() {
    count_->setString(std::to_string(ItemModel::instance().getItemCountById(itemId_)) + "个");
}

void MaterialTips::addBtn(const std::string& label, TipsClick click, bool /*redDot*/, const std::string& /*name*/) {
    auto button = TipsButton::createBtn(
        label,
        [this, fn = std::move(click)] {
            // Id and flag are read when the click comes, so a button added before setData still
            // passes the values of the later fill.
            if (fn) fn(TipsClickArgs{nullptr, itemId_, bindFlag_});
        },
        false, "");
    if (!button) return;
    button->setAnchorPoint({0.0f, 0.0f});
    button->setPosition(0, nextButtonY_);
    nextButtonY_ += TipsButton::kStep;
    btnsPanel_->addChild(button);
    buttons_.push_back(button);
    // The column is lined up with the body's right edge, x plus width, and is given the body's
    // background image. Only a Layout offers that image, so a frame of another type gets its
    // buttons without this step.
    if (auto body = std::dynamic_pointer_cast<engine::Layout>(frame_)) {
        TipsButton::plateColumn(*btnsPanel_, body->getPositionX() + body->getContentSize().width,
                                body->getBackGroundImageFile(), view.get());
    }
}

void MaterialTips::closeWin() {
    UIManager::instance().hide_window(kWindowName);
}
