/*
 * Shows the star in training of one spirit: its current and next grade with their attributes, the
 * fight value, the cost and the success rate. The constructor binds the widgets and fills what
 * stays fixed for the spirit, then refresh() fills the rest from the model's record. The train
 * button only sends a request; once the reply has edited the record, the model finds the open
 * window through find() and calls refresh() again. The spirit index is taken from the window
 * parameter at construction.
 */
#include "gamecore/systems/holy_spirit/view/HolySpiritTrainWin.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/common/helpers/CommonFunc.h"
#include "gamecore/systems/holy_spirit/config/HolySpiritConf.h"
#include "gamecore/systems/holy_spirit/model/HolySpiritModel.h"
#include "gamecore/systems/tips/view/TipsText.h"

namespace {

constexpr std::uint8_t kModelOpacity = 90;

// The cast cuts the fraction instead of rounding, so 12.9 is shown as 12.
std::string plain(double v) { return fmt::format("{}", static_cast<long long>(v)); }

// A missing position counts as 0, so an attribute that only the next grade has is shown as rising
// from 0.
double nth(const AttributeList& list, std::size_t i) { return i < list.size() ? list[i].value : 0.0; }

// The pointer form of any_cast gives null for an empty or differently typed parameter instead of
// throwing; the index is then 0.
int indexOf(const std::any& param) {
    if (const int* i = std::any_cast<int>(&param)) return *i;
    return 0;
}

}  // namespace

HolySpiritTrainWin::HolySpiritTrainWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                       engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), param), index_(indexOf(param)) {
    requiredWidget<engine::Button>("btn_close")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    name_ = requiredWidget<engine::Text>("text_model_name");
    model_ = requiredWidget<engine::Widget>("panel_model");
    maxShow_ = requiredWidget<engine::Text>("text_max_show");
    fight_ = requiredWidget<engine::Text>("atlas_fight");
    upFlag_ = requiredWidget<engine::Widget>("upFlag");
    gain_ = requiredWidget<engine::Text>("tempTotalAddValue");
    curGrade_ = requiredWidget<engine::Text>("text_cur_grade_name");
    nextGrade_ = requiredWidget<engine::Text>("text_next_grade_name");
    nameUp_ = requiredWidget<engine::Widget>("nameUpFlag");
    trainPanel_ = requiredWidget<engine::Widget>("panel_train");
    rate_ = requiredWidget<engine::Text>("text_success_rate");
    train_ = requiredWidget<engine::Button>("btn_train");
    for (std::size_t i = 0; i < kStars; ++i) {
        const int k = static_cast<int>(i) + 1;
        stars_[i] = requiredWidget<engine::ImageView>(fmt::format("image_star_{}", k));
        // The selection mark is optional, unlike the required widgets: a star without it keeps a
        // null entry, which refresh() tests before use.
        selects_[i] = stars_[i]->getChildByName("image_select") ? std::dynamic_pointer_cast<engine::Widget>(
                                                                     stars_[i]->getChildByName("image_select"))
                                                               : nullptr;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        const int k = static_cast<int>(i) + 1;
        attrIcon_[i] = requiredWidget<engine::ImageView>(fmt::format("image_attr_{}", k));
        attrName_[i] = requiredWidget<engine::Text>(fmt::format("text_attr_{}", k));
        attrValue_[i] = requiredWidget<engine::Text>(fmt::format("text_attr_value_{}", k));
        attrTemp_[i] = requiredWidget<engine::Text>(fmt::format("text_attr_temp_{}", k));
        attrUp_[i] = requiredWidget<engine::Widget>(fmt::format("upFlag_{}", k));
    }
    // 1. The spirit's name and its model, faint.
    if (const auto* spirit = HolySpiritConf::spirit(index_)) {
        name_->setString(spirit->name);
        auto figure = EntityManager::instance().displayModels().createHolySpiritShowModel(
            model_.get(), spirit->modelID, model_->getContentSize().width / 2, 0);
        // The figure is tested because creation may yield none; the window then opens without a
        // model.
        if (figure) figure->setOpacity(kModelOpacity);
    }
    // 2. The star names.
    for (int k = 1; k <= kStars; ++k) {
        auto plate = seekWidgetByName(fmt::format("image_name_1_{}", k));
        auto text = plate ? std::dynamic_pointer_cast<engine::Text>(plate->getChildByName("text_star_name")) : nullptr;
        if (!text) continue;
        const auto* star = HolySpiritConf::star(index_, k);
        text->setString(star ? star->starName : "");
    }
    // 3. The cost slot at its mark.
    slot_ = BagSlot::create();
    slot_->view->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    slot_->view->setScale(0.8f);
    if (auto node = trainPanel_->getChildByName("item_node")) slot_->view->setPosition(node->getPosition());
    // As a child of the training panel, the slot disappears with it when refresh() hides the panel
    // at the top grade.
    trainPanel_->addChild(slot_->view);
    // 4. Training goes out without a check of its own.
    train_->addClickEventListener([this](engine::Widget*) { HolySpiritModel::instance().requestTrain(index_); });
    // Has to come last, because refresh() writes to the slot and the widgets bound above.
    refresh();
}

HolySpiritTrainWin* HolySpiritTrainWin::find() {
    // Null when no window of that name is open, so callers test the result before using it.
    return dynamic_cast<HolySpiritTrainWin*>(UIManager::instance().find_window(kWindowName).get());
}

std::string HolySpiritTrainWin::gradeName(const std::string& starName, int grade) {
    return fmt::format("{}{}段", starName, CommonModel::numberToString(static_cast<std::int64_t>(grade)));
}

void HolySpiritTrainWin::refresh() {
    const auto* record = HolySpiritModel::instance().record(index_);
    const auto* spirit = HolySpiritConf::spirit(index_);
    // Without a record or a table row the widgets keep what they last showed; the same holds for
    // the star test below.
    if (!record || !spirit) return;
    const int p = record->starPos;
    auto cur = record->starData.find(p);
    const auto* star = cur == record->starData.end() ? nullptr : HolySpiritConf::star(index_, cur->second.starIndex);
    if (!star || star->stage.empty()) return;
    // Grades start at 0 and rows at 1. With 10 rows, grade 3 gives c = 4 and n = 5, so the rows
    // read are stage[3] and stage[4]. Grade 9 gives c = n = 10: both rows are stage[9] and top
    // holds.
    const int g = std::max(0, cur->second.grade);
    const int m = static_cast<int>(star->stage.size());
    const int c = g + 1;
    const int n = std::min(c + 1, m);
    const bool top = c >= m;
    // Rows past the table read the top row.
    const auto& curRow = star->stage[static_cast<std::size_t>(std::min(c, m) - 1)];
    const auto& nextRow = star->stage[static_cast<std::size_t>(n - 1)];

    for (int i = 1; i <= kStars; ++i) {
        // With star 4 in training, stars 1 to 3 are lit and 4 carries the selection mark. Once top
        // holds, all of them are lit.
        stars_[static_cast<std::size_t>(i - 1)]->loadTexture(i < p || top ? kStarLit : kStarDark);
        if (auto& sel = selects_[static_cast<std::size_t>(i - 1)]) sel->setVisible(i == p);
    }
    const AttributeList& now = curRow.attrs;
    const AttributeList& then = nextRow.attrs;
    // The type comes from the next row and the current value from the same position in the current
    // one, so both rows must list their attributes in the same order.
    for (std::size_t k = 0; k < 3 && k < then.size(); ++k) {
        const int type = then[k].type;
        if (auto icon = SetAttributeTypeTexture(type)) attrIcon_[k]->loadTexture(*icon);
        attrIcon_[k]->setVisible(true);
        attrName_[k]->setString(tipstext::attrName(type));
        const double value = nth(now, k);
        attrValue_[k]->setString(plain(value));
        const bool up = then[k].value > value;
        attrUp_[k]->setVisible(up);
        attrTemp_[k]->setVisible(up);
        if (up) attrTemp_[k]->setString(plain(then[k].value));
    }
    const long long fight = ItemModel::countFightValue(now);
    // The gain covers this star alone, not the spirit's summed attributes. At the top both rows
    // are the same, so it is 0 and the arrow stays hidden.
    const long long gain = ItemModel::countFightValue(then) - fight;
    fight_->setString(std::to_string(fight));
    upFlag_->setVisible(gain > 0);
    gain_->setVisible(gain > 0);
    if (gain > 0) gain_->setString(std::to_string(gain));
    curGrade_->setString(gradeName(star->starName, g));
    // Row n holds grade n - 1, so in the example above the next name is built with grade 4.
    nextGrade_->setString(gradeName(star->starName, n - 1));

    nextGrade_->setVisible(!top);
    nameUp_->setVisible(!top);
    trainPanel_->setVisible(!top);
    maxShow_->setVisible(top);
    // The cost and rate below describe a further training, which the top grade does not have.
    if (top) return;
    slot_->setIconByItemId(spirit->itemID);
    slot_->setClickToOpenTips();
    const int owned = ItemModel::instance().getItemCountById(spirit->itemID);
    // Owned comes before needed, so 7 items against a cost of 5 read "7/5". The cost is that of
    // the current row, the same one checkRedPoint uses.
    slot_->setCountString(fmt::format("{}/{}", owned, curRow.count));
    rate_->setString(fmt::format("培养成功率：{}%", curRow.sucRate));
    // A certain success needs no rate, so the text is shown only when the rate is not 100.
    rate_->setVisible(curRow.sucRate != 100);
    // The mark only signals that the items suffice; it does not lock the button.
    train_->setNoticeVisibleState(owned >= curRow.count);
}
