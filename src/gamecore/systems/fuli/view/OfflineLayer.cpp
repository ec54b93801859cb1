/*
 * Shows the result of the last offline hang-up, the time left and the on/off switch, and lets the
 * player use a token to add time. The constructor fills the result texts and the item rows once
 * from the model's record; update() refreshes only the time left and the switch. The player's
 * actions go out through the models, and the page keeps no copy of the record.
 */
#include <string>

#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/fuli/view/FuliPages.h"
#include "gamecore/systems/mall/model/MallModel.h"

namespace {

constexpr std::size_t kSlotsPerRow = 4;
constexpr std::array<float, kSlotsPerRow> kSlotX{0, 103, 206, 309};

// An absent value prints as "0".
std::string number(const std::optional<long long>& v) {
    return std::to_string(v.value_or(0));
}

}  // namespace

OfflineLayer::OfflineLayer() : FuliPage(kLayout) {
    auto& model = FuliModel::instance();
    switch_ = widget<engine::CheckBox>("CheckBox_1");
    leftTime_ = widget<engine::Text>("Text_lefttime");
    switch_->addEventListener([this](engine::CheckBox*, engine::CheckBox::EventType type) {
        onSwitch(type == engine::CheckBox::EventType::Selected);
    });
    // Sends the request first, but the texts below show whatever the record holds at this moment.
    model.reqLeftTime();
    const auto& info = model.getOfflineInfo();
    widget<engine::Text>("Text_time")->setString(info.time && *info.time > 0 ? Utils::formatOfflineTime(*info.time, true)
                                                                               : "0");
    const auto hero = EntityManager::instance().get_player_avatar();
    // Stands in for a level the record lacks: without oldlv and newlv both labels show the hero's
    // present level, and 0 when there is no hero or no level.
    const int heroLevel = hero ? hero->getLevel().value_or(0) : 0;
    widget<engine::Text>("Text_lv1")->setString(std::to_string(info.oldlv.value_or(heroLevel)));
    widget<engine::Text>("Text_lv2")->setString(std::to_string(info.newlv.value_or(heroLevel)));
    // The three holders each contain a label with the same name, Text_exp, so the search has to
    // start at the holder and not at the page.
    const auto expText = [this](const char* holder) { return child<engine::Text>(widget(holder).get(), "Text_exp"); };
    expText("Image_1_0")->setString(number(info.exp));
    expText("Image_1_0_0")->setString(info.jingyanyuExp ? std::to_string(*info.jingyanyuExp) : "0");
    expText("Image_1_0_1")->setString(number(info.jingyanyuCount));
    auto list = widget<engine::ListView>("ListView_1");
    list->removeAllItems();
    if (info.itemInfo) {
        const auto& items = *info.itemInfo;
        // Cuts the items into rows of four. Six items give two rows: first = 0 fills four places,
        // first = 4 fills two, at x 0 and 103. The second condition of the inner loop ends a short
        // row, and an empty list adds no row.
        for (std::size_t first = 0; first < items.size(); first += kSlotsPerRow) {
            auto row = engine::Layout::create();
            row->setContentSize({394, 90});
            for (std::size_t k = 0; k < kSlotsPerRow && first + k < items.size(); ++k) {
                auto slot = BagSlot::create();
                slot->setIconByItemId(items[first + k].id);
                slot->setCount(items[first + k].count);
                slot->setClickToOpenTips();
                slot->view->setPosition({kSlotX[k], 4});
                row->addChild(slot->view);
                slots_.push_back(std::move(slot));
            }
            list->pushBackCustomItem(row);
        }
    }
    widget("Button_add")->addClickEventListenerEx([this](engine::Widget*) { onAddClick(); });
}

OfflineLayer::~OfflineLayer() = default;

void OfflineLayer::onSwitch(bool on) {
    FuliModel::instance().reqStartOfflineAutofight(on ? 1 : 0);
}

void OfflineLayer::update(bool isFirst) {
    (void)isFirst;
    const auto& info = FuliModel::instance().getOfflineInfo();
    // Without a known time the label keeps its present text; a time of zero or less shows "0".
    if (info.leftTime) {
        leftTime_->setString(*info.leftTime > 0 ? Utils::formatTime(*info.leftTime, true) : "0");
    }
    // Setting the switch from the record sends nothing.
    switch_->setSelected(info.isEnabled.value_or(0) == 1);
}

void OfflineLayer::onAddClick() {
    auto& items = ItemModel::instance();
    // With no token in the bag the player is asked whether to buy one, and nothing is used. The
    // confirm callback captures nothing of the page, so it does not depend on the page still
    // existing.
    if (items.getItemCountById(FuliModel::kOfflineToken) <= 0) {
        Popup::create(
            kNoToken,
            [] {
                MallModel::instance().openWin(1, FuliModel::kOfflineToken);
                UIManager::instance().hide_window(FuliHallViews::kWindowName);
            },
            2, {"确定", "取消"}, std::string("提示"), 320.0f);
        return;
    }
    // Using an item needs the series of a concrete stack, not the item id; if none is found
    // nothing is sent.
    if (const auto series = items.getSeriesById(FuliModel::kOfflineToken)) items.useItem(*series, 1);
}
