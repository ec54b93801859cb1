/*
 * Draws the friendliness page: a progress bar with its count, and the attributes and title effect
 * of the current and the next grade. update() asks MarryModel for the data; updateQingYuanData()
 * looks up the grade in MarryConfig and fills the panels. curGrade_ holds the grade last drawn, so
 * from grade 1 on the panels are rebuilt on a change of grade, while count and bar follow each
 * update.
 */
#include <algorithm>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/marry/config/MarryConfig.h"
#include "gamecore/systems/marry/model/MarryModel.h"
#include "gamecore/systems/marry/view/MarryLayers.h"

namespace {

// The bar's percentage of a friendliness towards a threshold; a threshold of 0 counts as reached.
float percentOf(std::int64_t friendLy, int threshold) {
    if (threshold <= 0) return 100.0f;
    // Divides as double, since integer division would give 0 below the threshold: 250 of 1000
    // gives 25, and 1500 of 1000 is clamped to 100.
    const double p = static_cast<double>(friendLy) / threshold * 100.0;
    return static_cast<float>(std::clamp(p, 0.0, 100.0));
}

}  // namespace

QingYuanLayer::QingYuanLayer(std::string windowName) : MarryPage(kLayout, std::move(windowName)) {
    GUIWindow::setUITextureAsync(widget("qingyuan_layer_bg"), "async_ui/marry/qingyuan_bg.jpg");
    widget<engine::Button>("btn_send_flower")->addClickEventListenerEx(
        [](engine::Widget*) { FriendModel::instance().openSendFlowerWin(); });
    widget<engine::Button>("btn_bring_up")->addClickEventListenerEx([](engine::Widget*) {
        // Tested on the click, so a feature that opens while the page is up works without
        // rebuilding it.
        if (!GameSysModel::instance().isSysEnabled(SystemIDS::siBringUp)) {
            ChatModel::instance().showText("系统没开启");
            return;
        }
        UIManager::instance().showWindow(winnames::BringUpWin);
    });
    auto bar = widget<engine::LoadingBar>("friend_loading");
    bar->setScale9Enabled(true);
    bar->setPercent(0.0f);
}

void QingYuanLayer::update() {
    MarryModel::instance().requestQingYuanData();
}

void QingYuanLayer::updateQingYuanData(std::int64_t friendLy) {
    const int grade = MarryConfig::getQingYuanGradeByFriendLy(friendLy);
    const int top = MarryConfig::getMaxQungYuanLevel();
    // Capped at the top grade: with a top of 10, grade 9 looks ahead to 10 and grade 10 to itself,
    // so both sides then show the same row.
    const int next = std::min(grade + 1, top);
    auto count = widget<engine::Text>("text_friend_num");
    auto bar = widget<engine::LoadingBar>("friend_loading");
    const auto* first = MarryConfig::getQingYuanCurConfByLevel(1);
    // Below the first grade there is no current row: the now side is passed null and grade 1
    // serves as next.
    if (grade == 0) {
        refreshAttrPanel(nullptr, first ? &first->attrs : nullptr);
        refreshChengHaoPanel(std::nullopt, first ? std::optional<int>(first->chenghaoId) : std::nullopt);
        const int threshold = first ? first->friendLy : 0;
        count->setString(fmt::format("({}/{})", friendLy, threshold));
        bar->setPercent(percentOf(friendLy, threshold));
        curGrade_ = 0;
        return;
    }
    const auto* cur = MarryConfig::getQingYuanCurConfByLevel(grade);
    const auto* nextRow = MarryConfig::getQingYuanCurConfByLevel(next);
    if (grade != curGrade_) {
        refreshAttrPanel(cur ? &cur->attrs : nullptr, nextRow ? &nextRow->attrs : nullptr);
        refreshChengHaoPanel(cur ? std::optional<int>(cur->chenghaoId) : std::nullopt,
                             nextRow ? std::optional<int>(nextRow->chenghaoId) : std::nullopt);
        curGrade_ = grade;
    }
    if (grade >= top) {
        count->setString(kTop);
        bar->setPercent(100.0f);
        return;
    }
    // The threshold is a total, not a step from the last grade: 150 towards 200 shows (150/200)
    // and fills 75 percent. A missing row gives 0, which percentOf() turns into a full bar.
    const int threshold = nextRow ? nextRow->friendLy : 0;
    count->setString(fmt::format("({}/{})", friendLy, threshold));
    bar->setPercent(percentOf(friendLy, threshold));
}

// Both panels use the same child names, so the search starts from the panel given. Null attributes
// hide the panel and set the fight value to 0.
void QingYuanLayer::fillAttrs(const char* panelName, const char* fightName, const AttributeList* attrs) {
    auto panel = widget(panelName);
    auto fight = widget<engine::Text>(fightName);
    if (!attrs) {
        panel->setVisible(false);
        fight->setString("0");
        return;
    }
    panel->setVisible(true);
    const int slots = kAttrSlots;
    for (int i = 1; i <= slots; ++i) {
        auto icon = std::dynamic_pointer_cast<engine::ImageView>(
            engineUIHelper::seekWidgetByName(panel.get(), "image_attr_icon_" + std::to_string(i)));
        auto text = std::dynamic_pointer_cast<engine::Text>(engineUIHelper::seekWidgetByName(panel.get(), "text_attr_name_" + std::to_string(i)));
        const bool used = i <= static_cast<int>(attrs->size());
        // Lines beyond the grade's attributes are hidden, so none of an earlier grade stays.
        if (icon) icon->setVisible(used);
        if (text) text->setVisible(used);
        if (!used) continue;
        const auto& a = (*attrs)[static_cast<std::size_t>(i - 1)];
        if (icon) {
            // A type without a texture leaves the icon's earlier image in place.
            if (auto path = SetAttributeTypeTexture(a.type)) icon->loadTexture(*path);
        }
        if (text) {
            text->setString(fmt::format("{}: {}", getAttributeTypeText(a.type).value_or(""),
                                        static_cast<long long>(a.value)));
        }
    }
    // Counts the whole list, including attributes beyond kAttrSlots that have no line of their
    // own.
    fight->setString(std::to_string(ItemModel::countFightValue(*attrs)));
}

void QingYuanLayer::refreshAttrPanel(const AttributeList* curAttrs, const AttributeList* nextAttrs) {
    fillAttrs("panel_now_attr", "text_now_fightvalue", curAttrs);
    fillAttrs("panel_next_attr", "text_next_fightvalue", nextAttrs);
}

void QingYuanLayer::refreshChengHaoPanel(std::optional<int> curChengHaoId, std::optional<int> nextChenghaoId) {
    for (const auto& [name, id] : {std::pair{"panel_now_chenghao", curChengHaoId},
                                   std::pair{"panel_next_chenghao", nextChenghaoId}}) {
        auto panel = widget(name);
        // Emptied even when there is no id, so the title of an earlier grade goes.
        emptyPanel(panel);
        if (!id) continue;
        const auto size = panel->getContentSize();
        // Centred on the panel's top edge.
        keepEffect(panel.get(),
                   EffectManage::playChenghaoEffectForEver(panel.get(), *id, size.width / 2.0f, size.height));
    }
}
