/*
 * Shows the star state of one decoration kind and sends its star-up requests. The constructor
 * wires the buttons and asks the model for the state; the star display waits until flushWin brings
 * the answer. flushWin stores the star, redraws the fight values, attributes and stars if it
 * changed, and passes the progress on to showMaterial. The stored star_ is the gate for the rest:
 * while it is empty, the upgrade button and the material count do nothing.
 */
#include "gamecore/systems/decorate_up_star/view/DecorateUpStarWin.h"

#include <utility>

#include <fmt/format.h>

#include "common/ui/UIManager.h"
#include "common/utils/StringEx.h"
#include "config/AttributeType.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/decorate_up_star/model/DecorateUpStarModel.h"

namespace {

constexpr int kLines = 3;
constexpr int kStars = 10;
constexpr float kFull = 100.0f;

using Model = DecorateUpStarModel;

// The pointer form of any_cast gives null instead of throwing, so an empty parameter or one of
// another type opens the window for head icons.
int typeOf(const std::any& param) {
    if (const auto* t = std::any_cast<int>(&param)) return *t;
    return Model::kHeadIcon;
}

std::string number(double value) {
    return stringEX::numberText(value);
}

}  // namespace

// The kind is read from this->param because the argument itself has already been moved into the
// base class by then.
DecorateUpStarWin::DecorateUpStarWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                     engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      type_(typeOf(this->param)),
      slot_(BagSlot::create()),
      bar_(requiredWidget<engine::LoadingBar>("LoadingBar_exp")),
      itemName_(requiredWidget<engine::Text>("itemName")),
      needCount_(requiredWidget<engine::Text>("item_need_count")) {
    requiredWidget<engine::Text>("text_title")->setString(std::string(Model::kindName(type_)) + "升级");
    bar_->setPercent(0.0f);
    if (auto mark = findNodeByName("node_1")) mark->addChild(slot_->view);
    slot_->view->setAnchorPoint({0.5f, 0.5f});
    requiredWidget<engine::Button>("getItemBtn")->addClickEventListenerEx([this](engine::Widget*) {
        UIManager::instance().show_window(DecorateResolveWinView::kWindowName, type_);
    });
    requiredWidget<engine::Button>("upgradeBtn")->addClickEventListenerEx([this](engine::Widget*) { pressUpgrade(); });
    if (auto close = seekWidgetByName<engine::Button>("closeBtn")) {
        close->addClickEventListenerEx([](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    }
    // Sent last, when the widgets that an answer fills are all in place.
    Model::instance().requestWinData(type_);
}

DecorateUpStarWin::~DecorateUpStarWin() = default;

// The order of the checks decides the message: at the top star the player reads that the level is
// full, even when material is short too. A star with no next row is reported as missing material.
void DecorateUpStarWin::pressUpgrade() {
    if (!star_) return;
    if (*star_ >= Model::maxStar(type_)) {
        ChatModel::instance().showText("已达到满级");
        return;
    }
    const auto* next = Model::nextStarConf(type_, *star_);
    if (!next || ItemModel::instance().getItemCountById(next->needItemId) < next->needItemCnt) {
        ChatModel::instance().showText("物品不足");
        return;
    }
    Model::instance().requestUpStar(type_);
}

void DecorateUpStarWin::flushWin(int decorateType, int star, int progress) {
    if (decorateType != type_) return;
    const auto* next = Model::nextStarConf(type_, star);
    // An empty star_ differs from every number, so the first answer always draws. A repeated star
    // skips this block and only the material and progress are refreshed.
    if (star != star_) {
        star_ = star;
        const auto* current = Model::getStarConf(type_, star);
        const long long curFight = current ? ItemModel::countFightValue(current->attrs) : 0;
        const long long nextFight = next ? ItemModel::countFightValue(next->attrs) : 0;
        requiredWidget<engine::Widget>("image_fight_up")->setVisible(nextFight > curFight);
        requiredWidget<engine::Text>("text_cur_fight")->setString(number(static_cast<double>(curFight)));
        requiredWidget<engine::Text>("text_next_fight")->setString(number(static_cast<double>(nextFight)));
        for (int i = 1; i <= kLines; ++i) {
            const auto at = static_cast<std::size_t>(i - 1);
            auto name = requiredWidget<engine::Text>(fmt::format("cur_txt_{}", i));
            auto cur = requiredWidget<engine::Text>(fmt::format("cur_value_{}", i));
            auto nxt = requiredWidget<engine::Text>(fmt::format("next_value_{}", i));
            auto sep = requiredWidget<engine::Widget>(fmt::format("image_temp_{}", i));
            auto up = requiredWidget<engine::Widget>(fmt::format("upFlag_{}", i));
            const bool has = next && at < next->attrs.size();
            for (const auto& w : std::initializer_list<engine::WidgetPtr>{name, cur, nxt, sep}) w->setVisible(has);
            if (!has) {
                up->setVisible(false);
                continue;
            }
            const auto& attr = next->attrs[at];
            // Attributes are paired by position, not by type. With current values {100} and next
            // values {150, 20}, the rises are 50 and 20, since a missing current value counts as
            // 0.
            const double curValue = current && at < current->attrs.size() ? current->attrs[at].value : 0.0;
            name->setString(std::string(getAttributeTypeText(attr.type).value_or("")));
            cur->setString(number(curValue));
            nxt->setString(number(attr.value));
            const double rise = attr.value - curValue;
            up->setVisible(rise > 0);
            if (auto text = up->getChildByName<engine::Text>("up_value")) text->setString(number(rise));
        }
        // Star 4 lights images 1 to 4 and greys 5 to 10.
        for (int i = 1; i <= kStars; ++i) {
            requiredWidget<engine::ImageView>(fmt::format("Image_stars{}", i))->loadTexture(i <= star ? kLitStar : kGreyStar);
        }
    }
    // Stays outside the star check because progress can move while the star remains the same.
    showMaterial(progress);
}

// Relies on star_ being set by flushWin first. With no next row the slot, name and bar keep what
// they show.
void DecorateUpStarWin::showMaterial(int progress) {
    const auto* next = star_ ? Model::nextStarConf(type_, *star_) : nullptr;
    if (!next) return;
    slot_->setEmpty();
    slot_->setIconByItemId(next->needItemId);
    slot_->setClickToOpenTips();
    itemName_->setString(ItemConfig::getItemNameByItemId(next->needItemId).value_or(""));
    flushItemCount();
    // Also guards the division below against a zero maximum. Otherwise progress 30 of 120 fills
    // the bar to 25 percent.
    if (*star_ >= Model::maxStar(type_) || next->maxProgressVal <= 0) {
        bar_->setPercent(kFull);
    } else {
        bar_->setPercent(static_cast<float>(progress) / static_cast<float>(next->maxProgressVal) * kFull);
    }
}

void DecorateUpStarWin::flushItemCount() {
    const auto* next = star_ ? Model::nextStarConf(type_, *star_) : nullptr;
    if (!next) return;
    needCount_->setString(fmt::format("x {} (拥有{}个)", next->needItemCnt,
                                      ItemModel::instance().getItemCountById(next->needItemId)));
}
