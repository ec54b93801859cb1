/*
 * Draws the lantern window from the model's data and sends its draw and exchange requests.
 * initView builds the changing parts, namely rare slots, exchange rows and lantern panels, while
 * updateView only rewrites counts, prices and button states on what was built. A draw runs from
 * guadeng1 or guadeng2, through a confirmation if one is needed, to the model's request; the reply
 * returns through updateView and then ShowReward. cur_btn_index_ links the two ends by remembering
 * which button was pressed.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/denglong/view/DengLongWin.h"

#include <utility>

#include <fmt/format.h>

#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ItemLayout.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/systems/act_reward_display/view/ActRewardDisplayWin.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/common/model/PopupModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "outside/yunyingtimemodel.h"

namespace {

constexpr const char* kFree = "免费";

DengLongModel& model() { return DengLongModel::instance(); }

std::string itemName(int id) { return ItemConfig::getItemNameByItemId(id).value_or(""); }

// Look and touch change together, so a greyed button cannot be tapped.
void setBright(engine::Widget& w, bool on) {
    w.setBright(on);
    w.setTouchEnabled(on);
}

}  // namespace

DengLongWin::DengLongWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                         std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    requiredWidget<engine::Widget>("Button_return")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().hide_window(winnames::DengLongWin); });
    // The widgets are fetched before initView runs at the end, because it uses them without
    // checks.
    cishu_ = requiredWidget<engine::Text>("text_cishu");
    price1_ = requiredWidget<engine::Text>("text_guadeng1_xiaohao");
    price2_ = requiredWidget<engine::Text>("text_guadeng2_xiaohao");
    guadeng1_ = requiredWidget<engine::Button>("Button_guadeng1");
    guadeng2_ = requiredWidget<engine::Button>("Button_guadeng2");
    list_ = requiredWidget<engine::ListView>("ListView_item");
    rewardBg_ = requiredWidget<engine::Widget>("Image_reward_bg");
    list_->setItemsMargin(10);
    auto dates = requiredWidget<engine::Text>("text_activity_time");
    if (const auto* r = yunyingtimemodel::instance().getYunyingById(DengLongModel::kActivityId)) {
        dates->setString(datesText(r->startTime, r->endOrZero()));
    } else {
        dates->setString("");
    }
    // Opened by any road (the console, a link), the window fills itself; the HUD button fills it again.
    initView();
}

std::string DengLongWin::datesText(double startTime, double endTime) {
    const auto a = Utils::format_time_to_info(startTime);
    const auto b = Utils::format_time_to_info(endTime);
    return fmt::format("活动时间：{}年{}月{}日—{}年{}月{}日", a.year, a.month, a.day, b.year, b.month, b.day);
}

std::string DengLongWin::buyTitle(const std::optional<AwardRecord>& item) { return ActRewardDisplayWin::buyCaption(item); }

// Runs at least once, from the constructor, and again from the HUD button, so the slots and rows
// of the last run are removed before new ones are built.
void DengLongWin::initView() {
    guadeng1_->addClickEventListenerEx([this](engine::Widget*) { guadeng1(); });
    guadeng2_->addClickEventListenerEx([this](engine::Widget*) { guadeng2(); });
    guadeng2_->setTitleText(buyTitle(model().GetBuyItem(2)));
    guadeng2_->setTitleFontSize(18);
    // The slots hang on the reward background, so clearing the vector alone would leave the old
    // ones visible there.
    for (auto& slot : rareSlots_) slot->removeFromParent();
    rareSlots_.clear();
    const auto* conf = DengLongModel::rowInUse();
    if (conf) {
        for (std::size_t k = 0; k < conf->xiyou.size(); ++k) {
            auto slot = createslot(conf->xiyou[k]);
            // Slots stand 80 apart from x 125: 125, 205, 285 and so on.
            slot->setPosition(static_cast<float>(k) * 80 + 125, 43);
            slot->addTo(*rewardBg_);
            rareSlots_.push_back(std::move(slot));
        }
    }
    // Cleared together with the list widget, so that entry i of itemList_ stays the row at place i
    // on screen.
    itemList_.clear();
    list_->removeAllItems();
    const auto& rows = model().exchangeData();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto row = createItem(static_cast<int>(i) + 1, rows[i]);
        list_->pushBackCustomItem(row.panel);
        itemList_.push_back(std::move(row));
    }
    for (int i = 1; i <= kLanterns; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        // 0 stands for no item: the picture is left as the layout has it and a tap opens nothing.
        const int id = conf && k < conf->dengLong.size() ? conf->dengLong[k] : 0;
        if (auto panel = seekWidgetByName<engine::Widget>(fmt::format("Panel_denglong{}", i))) {
            panel->setTouchEnabled(true);
            // Each lantern shows its own item's picture.
            auto pic = engineUIHelper::findWidgetByName<engine::ImageView>(panel.get(), "lantern");
            if (pic && id) pic->loadTexture(ItemConfig::getItemIcon(id));
            // The id is captured by value, so a tap needs neither the config row nor this loop's
            // variables.
            panel->addClickEventListenerEx([id](engine::Widget*) {
                if (id) TipsModel::instance().openTipsByItemId(id);
            });
        }
    }
    updateLanterns();
    const int free = model().freeCiShu().value_or(0);
    cishu_->setString(std::to_string(free));
    // A free hanging wins over the price, and a price missing from the table shows as empty text.
    // The ten-hanging price below has no free case.
    price1_->setString(free > 0 ? std::string(kFree) : conf && conf->oneTimeNeedYB ? std::to_string(*conf->oneTimeNeedYB) : "");
    price2_->setString(conf && conf->tenTimeNeedYB ? std::to_string(*conf->tenTimeNeedYB) : "");
}

void DengLongWin::updateLanterns() {
    const auto* conf = DengLongModel::rowInUse();
    for (int i = 1; i <= kLanterns; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        // Without an item id the count reads 0 and the bag is not asked.
        const int id = conf && k < conf->dengLong.size() ? conf->dengLong[k] : 0;
        if (auto count = seekWidgetByName<engine::Text>(fmt::format("Text_denglong_count{}", i))) {
            count->setString(std::to_string(id ? ItemModel::instance().getItemCountById(id) : 0));
        }
    }
}

// The position starts at 1 and serves twice: it picks the needs from the config row and is the
// number sent with the exchange request. The remaining count and the award come from the server's
// row instead.
DengLongWin::Row DengLongWin::createItem(int position, const DengLongModel::ExchangeRow& row) {
    Row r;
    r.panel = engineUIHelper::takePanel(kRowLayout, "Panel_1");
    r.cishu = engineUIHelper::findWidgetByName<engine::Text>(r.panel.get(), "Text_cishu");
    r.duihuan = engineUIHelper::findWidgetByName<engine::Widget>(r.panel.get(), "Button_duihuan");
    // Both are required because updateView later writes to them without a check. The name node
    // further down is optional.
    if (!r.cishu || !r.duihuan) throw std::runtime_error("the exchange row lacks its count or button");
    r.cishu->setString(std::to_string(row.exchangeCiShu));
    const auto* conf = DengLongModel::rowInUse();
    if (conf && position >= 1 && static_cast<std::size_t>(position) <= conf->exchangeNeeds.size()) {
        const auto& needs = conf->exchangeNeeds[static_cast<std::size_t>(position - 1)];
        for (std::size_t k = 0; k + 1 < needs.size(); k += 2) {
            if (auto line = engineUIHelper::findWidgetByName<engine::Text>(r.panel.get(), fmt::format("Text_denglong{}", k / 2 + 1))) {
                line->setVisible(true);
                line->setString(itemName(needs[k]) + fmt::format("X{}", needs[k + 1]));
            }
        }
    }
    // With no exchanges left the button is greyed and cannot be tapped.
    setBright(*r.duihuan, row.exchangeCiShu >= 1);
    r.duihuan->addClickEventListenerEx([position](engine::Widget*) { model().requestDuiHuan(position); });
    if (auto name = engineUIHelper::findWidgetByName<engine::Widget>(r.panel.get(), "Text_name")) {
        // Only the first award is shown; a row without awards gets a bare slot.
        r.slot = createAwardslot(row.awards.empty() ? nullptr : &row.awards.front());
        r.slot->addTo(*name);
    }
    return r;
}

std::shared_ptr<BagSlot> DengLongWin::createslot(int itemId) {
    auto slot = BagSlot::create();
    slot->setIconByItemId(itemId);
    slot->setScale(0.8f);
    slot->setAnchorPoint(0.5f, 0.5f);
    slot->setClickEvent([itemId] { TipsModel::instance().openTipsByItemId(itemId); });
    return slot;
}

std::shared_ptr<BagSlot> DengLongWin::createAwardslot(const AwardRecord* award) {
    auto slot = BagSlot::create();
    slot->setAnchorPoint(0.5f, 0.5f);
    slot->setScale(0.8f);
    if (award) slot->setAwardData(award);
    return slot;
}

// Touches only rows built by initView; extra rows in newer data appear after the next initView.
void DengLongWin::updateView() {
    const auto& rows = model().exchangeData();
    for (std::size_t i = 0; i < itemList_.size(); ++i) {
        // Rows the latest data no longer holds keep what they show.
        if (i >= rows.size()) break;
        itemList_[i].cishu->setString(std::to_string(rows[i].exchangeCiShu));
        setBright(*itemList_[i].duihuan, rows[i].exchangeCiShu >= 1);
    }
    updateLanterns();
    const int free = model().freeCiShu().value_or(0);
    cishu_->setString(std::to_string(free));
    const auto* conf = DengLongModel::rowInUse();
    // A free hanging also turns on the button's notice mark and gives it the plain draw title.
    // Otherwise the title names the item being bought.
    if (free > 0) {
        price1_->setString(kFree);
        guadeng1_->setNoticeVisibleState(true);
        guadeng1_->setTitleText("挂灯一次");
    } else {
        price1_->setString(conf && conf->oneTimeNeedYB ? std::to_string(*conf->oneTimeNeedYB) : "");
        guadeng1_->setNoticeVisibleState(false);
        guadeng1_->setTitleText(buyTitle(model().GetBuyItem(1)));
    }
}

// Sends the request at once when the key's tip flag is off, otherwise after the player confirms.
// The form is filled at run time, in this order: gold, item count, item name. Missing values
// appear as 0 or an empty name.
void DengLongWin::ask(const char* tipKey, const char* form, int kind) {
    if (!PopupModel::instance().getNeedTipFlag(tipKey)) {
        model().requestGuaDengLong(kind);
        return;
    }
    const auto item = model().GetBuyItem(kind);
    const std::string text = fmt::format(fmt::runtime(form), model().GetNeedGold(kind).value_or(0),
                                         item ? item->count : 0, item ? itemName(item->id) : "");
    // The callback captures only the kind, so it does not depend on this window still being open.
    Popup::create(text, [kind] { model().requestGuaDengLong(kind); }, 2, {"确定", "取消"}, std::string("提示"), 310.0f,
                  std::nullopt, true, std::string(tipKey));
}

// The button is noted before any request so that ShowReward can tell which draw was made. A free
// hanging skips the confirmation, as no gold is spent.
void DengLongWin::guadeng1() {
    cur_btn_index_ = 1;
    if (model().freeCiShu().value_or(0) > 0) {
        model().requestGuaDengLong(1);
        return;
    }
    ask(kTipOne, "是否花费{}元宝购买{}个{}\n赠送一次挂灯\n", 1);
}

// Ten hangings go through ask even when free ones remain, because free hangings cover only the
// single draw.
void DengLongWin::guadeng2() {
    cur_btn_index_ = 2;
    ask(kTipTen, "是否花费{}元宝购买{}个{}\n赠送十次挂灯\n", 2);
}

void DengLongWin::ShowReward() {
    auto win = ActRewardDisplayWin::open();
    // Without a button pressed in this window, the purchase item and the repeat action cannot be
    // chosen, so no data is set.
    if (!cur_btn_index_ || !win) return;
    const int button = *cur_btn_index_;
    const auto buy = model().GetBuyItem(button);
    if (!buy) return;
    std::optional<long long> price;
    // The count already comes from the latest reply, so this is the price of the next draw. After
    // a draw that leaves 1 free hanging it is 0; with none left it is the gold price, or no value
    // if the table lacks one.
    if (model().freeCiShu().value_or(0) > 0 && button == 1) {
        price = 0;
    } else if (const auto gold = model().GetNeedGold(button)) {
        price = *gold;
    }
    win->SetData(*buy, model().GetRewardsResult().value_or(std::vector<AwardRecord>{}), 3, price,
                 fmt::format("再买{}个", button == 1 ? 1 : 10), "", [button] {
                     // The lantern window may have closed meanwhile.
                     auto self = std::dynamic_pointer_cast<DengLongWin>(
                         UIManager::instance().find_window(winnames::DengLongWin));
                     // Repeating goes through the same button steps, so the free count and the
                     // confirmation are checked again. If the lantern window is gone, only the
                     // reward window is hidden.
                     if (self && button == 1) self->guadeng1();
                     if (self && button != 1) self->guadeng2();
                     ActRewardDisplayWin::hideIfOpen();
                 });
}
