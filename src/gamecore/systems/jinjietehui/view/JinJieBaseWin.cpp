/*
 * Shows one kind's offer and sends its purchase request. Opening the window or switching its kind
 * asks the model for the offer list and the awards; the replies come back through flushRemainTime,
 * which runs the countdown, and showAwards, which fills in price, pictures, award list and fight
 * values. Both replies are matched against jinJieType_, so it has to be set before they arrive.
 * The countdown's callback writes to a widget of this window, so the timer is stopped on every way
 * out.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/jinjietehui/view/JinJieBaseWin.h"

#include <utility>

#include <fmt/format.h>

#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ItemLayout.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "outside/GUIRichText.h"
#include "outside/MountModel.h"

namespace {

JinJieTeHuiModel& model() { return JinJieTeHuiModel::instance(); }

// Wraps at the area's own width. The base colour is the same 32373b that describeMarkup puts in
// front of its text.
void putRich(engine::Widget& area, const std::string& markup) {
    auto rich = GUIRichText::create(markup, area.getContentSize().width, 20, {0x32, 0x37, 0x3b});
    rich->view()->setAnchorPoint({0, 0});
    area.addChild(rich->view());
}

}  // namespace

JinJieBaseWin::JinJieBaseWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    requiredWidget<engine::Widget>("btn_close")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().hide_window(winnames::JinJieBaseWin); });
    // Reads the member, because the constructor's own param has already been moved into the base
    // class. Without an int the member keeps its initial kind.
    if (const auto* k = std::any_cast<int>(&this->param)) jinJieType_ = *k;
    equip_ = requiredWidget<engine::Widget>("image_equip");
    model_ = requiredWidget<engine::Widget>("panel_model");
    title_ = requiredWidget<engine::Widget>("image_type_name1");
    grade_ = requiredWidget<engine::Widget>("image_grade");
    list_ = requiredWidget<engine::ListView>("ListView_2");
    consunme_ = requiredWidget<engine::Text>("text_consunme");
    remain_ = requiredWidget<engine::Text>("Text_RemainTime");
    fight1_ = requiredWidget<engine::Text>("fightValue1");
    fight2_ = requiredWidget<engine::Text>("fightValue2");
    // The kind is read at the click, so after showKind() the purchase is for the kind now shown.
    requiredWidget<engine::Widget>("btn_buy")->addClickEventListenerEx(
        [this](engine::Widget*) { model().requestBuyAward(jinJieType_); });
    model().requestWinData();
    model().requestAwardData(jinJieType_);
    // The looping animation of a layout that has one.
    if (timeline) play("animation0", true);
}

JinJieBaseWin::~JinJieBaseWin() { stopTimer(); }

// The timer goes before the base class tears the window down, since its callback uses remain_. The
// destructor may then call stopTimer() again, which does nothing without a timer.
void JinJieBaseWin::destroy() {
    stopTimer();
    timeObject_.reset();
    GUIWindow::destroy();
}

void JinJieBaseWin::stopTimer() {
    if (timeObject_) timeObject_->stop();
}

void JinJieBaseWin::showKind(int kind) {
    // The new kind's time and awards come with the answers.
    stopTimer();
    jinJieType_ = kind;
    list_->removeAllItems();
    slots_.clear();
    model().requestWinData();
    model().requestAwardData(kind);
}

// Turns the table's angle brackets into the braces of the rich text and sets a default colour
// first: "<c=ff0000>5" becomes "{c=32373b}{c=ff0000}5". Working by bytes leaves UTF-8 text intact,
// as its multi-byte characters contain neither bracket.
std::string JinJieBaseWin::describeMarkup(const std::string& line) {
    std::string out = "{c=32373b}";
    for (char c : line) out.push_back(c == '<' ? '{' : c == '>' ? '}' : c);
    return out;
}

std::string JinJieBaseWin::priceText(int amount, int moneyType) {
    return std::to_string(amount) + ItemConfig::getMoneyIconNameByType(moneyType);
}

// Each list reply that names this kind restarts the same timer with the server's seconds. The
// model's tick() only removes the button at zero; hiding the window is left to the second callback
// here.
void JinJieBaseWin::flushRemainTime(double seconds) {
    if (!timeObject_) timeObject_ = Timer::create();
    Utils::CreateDownCounter(
        *timeObject_, seconds, [this](const std::string& text, double, double) { remain_->setString(text); },
        [] { UIManager::instance().hide_window(winnames::JinJieBaseWin); });
}

// Clears first, since the same awards can arrive more than once and would otherwise be appended
// again.
void JinJieBaseWin::showAwards(int kind, int stage, const std::vector<AwardRecord>& awards) {
    list_->removeAllItems();
    slots_.clear();
    jinJieType_ = kind;
    const auto* row = model().getConfByTypeAndStage(kind, stage);
    // Without the stage row the layout's price and pictures stay; the awards still show.
    if (row) {
        consunme_->setString(priceText(row->consunmeCount, row->consunmeType));
        // Removes the previous kind's model, which would otherwise stay under the new one.
        model_->removeAllChildren();
        auto look = EntityManager::instance().displayModels().createShowModel(
            model_.get(), JinJieTeHuiModel::getTypeForUpsetp(kind), row->showModelId);
        if (look) look->setPosition(model_->getContentSize().width / 2, 40);
        setUITextureAsync(equip_, fmt::format("async_ui/jinjietehui/{}.png", row->showItemId));
        if (auto t = std::dynamic_pointer_cast<engine::ImageView>(title_)) {
            t->loadTexture(fmt::format("ui/jinjietehui/title_{}.png", kind), engine::TextureResType::Frame);
        }
        if (auto g = std::dynamic_pointer_cast<engine::ImageView>(grade_)) {
            g->loadTexture(fmt::format("ui/jinjietehui/{}.png", row->grade), engine::TextureResType::Frame);
        }
    }
    for (std::size_t i = 0; i < awards.size(); ++i) {
        auto panel = engineUIHelper::takePanel(kItemLayout, "Panel_item");
        auto slot = BagSlot::create();
        slot->setScale(0.8f);
        slot->setAnchorPoint(0.5f, 0.5f);
        if (auto ph = engineUIHelper::findWidgetByName(panel.get(), "ph_item")) {
            slot->setPosition(ph->getPositionX(), ph->getPositionY());
        }
        slot->setAwardData(awards[i]);
        slot->addTo(*panel);
        // Comes after the last use of slot, which the move leaves empty.
        slots_.push_back(std::move(slot));
        // Award i goes with description i. With four awards and three descriptions the fourth is
        // still listed, without added texts.
        if (row && i < row->describe.size()) {
            auto tip1 = engineUIHelper::findWidgetByName<engine::Widget>(panel.get(), "panel_tip_1");
            auto tip2 = engineUIHelper::findWidgetByName<engine::Widget>(panel.get(), "panel_tip_2");
            if (tip1) putRich(*tip1, describeMarkup(row->describe[i].str1));
            if (tip2) putRich(*tip2, describeMarkup(row->describe[i].str2));
        }
        list_->pushBackCustomItem(panel);
    }
    // Both fight values need the stage row; without it their texts stay as they were.
    if (!row) return;
    // The first value rates the offer's equipment item by its static attributes, the second the
    // attributes of the kind's line at the row's grade.
    fight1_->setString(std::to_string(ItemModel::countFightValue(ItemConfig::getStaitcAttrsById(row->equipItemId))));
    AttributeList attrs;
    for (const auto& a : MountModel::instance().getAttrs(JinJieTeHuiModel::getTypeForUpsetp(kind), row->grade)) {
        attrs.push_back({a.type, static_cast<double>(a.value)});
    }
    fight2_->setString(std::to_string(ItemModel::countFightValue(attrs)));
}
