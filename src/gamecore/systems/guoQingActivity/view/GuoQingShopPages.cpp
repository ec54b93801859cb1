/*
 * Runs two shop pages that each show a clock driven by their own one-second timer. The red-bag
 * page counts down to seven days after its event's start and redraws its bags from
 * GuoQingFeedbackModel. The group-buy page pairs each configured product with the model's entry of
 * the same index, gives the row a type from the times and purchase flags, and puts finished rows
 * last. Its clock works on the types and seconds stored in rows_, and asks for new data when a
 * counting row reaches zero.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/guoQingActivity/view/GuoQingShopPages.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ReadableColour.h"
#include "common/helpers/ResourceHelper.h"
#include "common/helpers/Timer.h"
#include "common/ui/GUIWindow.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/guoQingActivity/config/YunyingEventConf.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingActivityModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingFeedbackModel.h"
#include "gamecore/systems/groupActivity/model/DayGrouponModel.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "outside/RichTextHelper.h"
#include "outside/yunyingtimemodel.h"

namespace {

constexpr const char* kFont = "font0.ttf";
constexpr double kDay = 86400.0;

template <typename T = engine::Widget>
std::shared_ptr<T> childOf(const engine::Node* root, std::string_view name) {
    auto w = std::dynamic_pointer_cast<T>(engineUIHelper::seekWidgetByName(root, name));
    if (!w) throw std::runtime_error("the page row has no widget " + std::string(name));
    return w;
}

double now() { return GameModel::instance().getServerTimeStamp(); }

}  // namespace

// ---- spending red bag ----

GuoQingFeedbackWin::GuoQingFeedbackWin(const EventPageArgs& /*args*/) : timer_(std::make_unique<Timer>()) {
    loadView(kLayout);
    GUIWindow::setUITextureAsync(widget("bg"), "async_ui/guoqingActivity/xiaofeifanli.jpg");
    const int hi = 0xFFF1C4, lo = 0xbb50da;
    std::string markup;
    for (const auto& [text, colour] : std::vector<std::pair<const char*, int>>{
             {"活动说明：每日消费元宝的", lo}, {"10%", hi}, {"会帮你存入红包", lo}, {"第八天", hi}, {"可来领取唷！", lo}}) {
        markup += RichTextHelper::elementMarkup(RichTextHelper::label(text, 20, colour, 255, kFont));
    }
    // No description is added when the builder returns null. The anchor is the text's top left
    // corner, set at the panel's height, so the text starts at the top edge and grows downwards.
    if (auto desc = RichTextHelper::createRichText(markup, {365.0f, 0.0f})) {
        desc->setAnchorPoint({0.0f, 1.0f});
        auto panel = widget("Panel_desc");
        desc->setPosition({0.0f, panel->getContentSize().height});
        panel->addChild(desc);
    }
    for (int i = 1; i <= GuoQingFeedbackModel::kBags; ++i) {
        widget("Button_get_" + std::to_string(i))->addClickEventListenerEx(
            [i](engine::Widget*) { GuoQingFeedbackModel::instance().requestGetHongBao(i); });
    }
}

// The timer's callback captures this, so it must not run once the page is gone.
GuoQingFeedbackWin::~GuoQingFeedbackWin() { timer_->stop(); }

void GuoQingFeedbackWin::update(int curIndex) {
    showCountTime();
    if (auto label = std::dynamic_pointer_cast<engine::Text>(engineUIHelper::seekWidgetByName(view.get(), "Text_time"))) {
        GuoQingActivityModel::instance().showLeftTime(label, curIndex);
    }
    GuoQingActivityModel::instance().checkShowRedPoint();
    GuoQingFeedbackModel::instance().requestFeedbackWinData();
}

void GuoQingFeedbackWin::onHide() { timer_->stop(); }
void GuoQingFeedbackWin::destroy() { timer_->stop(); }
bool GuoQingFeedbackWin::countdownRuns() const { return !timer_->isIdle(); }

std::string GuoQingFeedbackWin::leftText(double remaining) {
    // The count is cut down to whole days and kept from going below 0: 200000 seconds give 2 days,
    // and -5 gives 0. The time helper gets the full number of seconds, not the remainder of the
    // day.
    const double days = std::max(0.0, std::floor(remaining / kDay));
    return std::to_string(static_cast<long long>(days)) + "天" + Utils::second_to_24time_str2(remaining);
}

void GuoQingFeedbackWin::draw(double remaining) {
    widget<engine::Text>("Text_count")->setString(remaining <= 1.0 ? kClaimText : leftText(remaining));
}

void GuoQingFeedbackWin::showCountTime() {
    const auto* record = yunyingtimemodel::instance().getYunyingById(GuoQingFeedbackModel::kSettingId);
    // The start plus 604800 seconds. Without a record the start is taken as 0, so the end is
    // 604800 and any later server time gives the claim text.
    const double end = (record ? record->startTime : 0.0) + 7 * kDay;
    remaining_ = end - now();
    timer_->stop();
    if (remaining_ <= 1.0) {
        draw(remaining_);
        return;
    }
    draw(remaining_);
    timer_->start(1.0f, [this, end](float dt) {
        remaining_ -= dt;
        if (remaining_ <= 1.0) {
            timer_->stop();
            draw(remaining_);
            return;
        }
        // The days follow the server clock; the rest of the day the timer's count.
        widget<engine::Text>("Text_count")
            ->setString(std::to_string(static_cast<long long>(std::max(0.0, std::floor((end - now()) / kDay)))) +
                        "天" + Utils::second_to_24time_str2(remaining_));
    });
}

void GuoQingFeedbackWin::updateFeedbackView() {
    const auto& m = GuoQingFeedbackModel::instance();
    const auto& d = m.data();
    const int day = d.currDay.value_or(0);
    widget<engine::Text>("Text_day")->setString("当前天数：" + std::to_string(day));
    // Days still to wait, 0 from the claim day on; a model without a day counts as day 0 and shows
    // the full kClaimDay.
    const int wait = day < GuoQingFeedbackModel::kClaimDay ? GuoQingFeedbackModel::kClaimDay - day : 0;
    widget<engine::Text>("Text_wait")->setString("距离领取还有：" + std::to_string(wait) + "天");
    showCountTime();
    const bool claimable = day >= GuoQingFeedbackModel::kClaimDay;
    if (claimable) {
        // This has to follow showCountTime, which may just have started a clock whose next tick
        // would write over the claim text.
        timer_->stop();
        widget<engine::Text>("Text_count")->setString(kClaimText);
    }
    std::int64_t total = 0;
    for (int i = 1; i <= GuoQingFeedbackModel::kBags; ++i) {
        const auto n = std::to_string(i);
        const std::int64_t value = m.bagValue(i);
        total += value;
        widget<engine::Text>("Text_value_" + n)->setString(std::to_string(value));
        auto button = widget("Button_get_" + n);
        button->setTouchEnabled(claimable);
        // A bag with no entry gets -1, which hides its button, its stored mark and its got mark
        // alike.
        const int state = i <= static_cast<int>(d.redData.size()) ? d.redData[static_cast<std::size_t>(i - 1)].state : -1;
        button->setVisible(state == 1);
        widget("Image_stored_" + n)->setVisible(state == 0);
        widget("Image_got_" + n)->setVisible(state == 2);
        // On day 3, bags 1 to 3 keep their colour and those from bag 4 on are grey.
        engineUIHelper::setIsGray(day < i, widget("Image_bag_" + n).get());
    }
    widget<engine::Text>("Text_total")->setString(std::to_string(total));
}

// ---- daily group buy ----

DayGrouponLayer::DayGrouponLayer(const EventPageArgs& /*args*/) : timer_(std::make_unique<Timer>()) {
    loadView(kLayout);
    GUIWindow::setUITextureAsync(widget("bg"), "async_ui/guoqingActivity/daygroupon.png");
    list_ = widget<engine::ListView>("ListView_goods");
}

DayGrouponLayer::~DayGrouponLayer() { timer_->stop(); }

void DayGrouponLayer::update(int curIndex) {
    GuoQingActivityModel::instance().showLeftTime(widget<engine::Text>("Text_time"), curIndex);
    DayGrouponModel::instance().requestDayGrouponWinData();
}

void DayGrouponLayer::destroy() { timer_->stop(); }
bool DayGrouponLayer::countdownRuns() const { return !timer_->isIdle(); }

void DayGrouponLayer::updateShopItem() {
    // The clock goes first, because tick works on rows_, which is emptied here. Stopping it also
    // lets showCountTime at the end start afresh, as that method returns at once while a clock
    // runs.
    timer_->stop();
    list_->removeAllItems();
    rows_.clear();
    const auto& d = DayGrouponModel::instance().data();
    const auto goods = yunyingconf::grouponGoods(DayGrouponModel::conf(), d.curday.value_or(0));
    const double t = now();
    std::vector<Row> open, over;
    // The time marks' red and green, shaded in their own hue until they read on the row's dark plate.
    const auto onPlate = [](engine::Color3B c) {
        const engine::Color3B shown = readable::colourOn(c, kRowPlate, readable::leastFor(kTimeFontSize));
        return engine::Color4B{shown.r, shown.g, shown.b, 255};
    };
    const engine::Color4B red = onPlate({129, 56, 13}), green = onPlate({52, 157, 106});
    // Stops at the shorter list: 6 products with 4 entries give 4 rows, so g and e are both in
    // range.
    for (std::size_t i = 0; i < goods.size() && i < d.data.size(); ++i) {
        const auto& g = goods[i];
        const auto& e = d.data[i];
        auto root = resourceHelper::loadCSB(kRowLayout).getNode();
        if (!root) throw std::runtime_error("the goods row cannot be loaded");
        Row row;
        row.view = childOf(root.get(), "Panel_item");
        row.view->removeFromParent(false);
        // The index from 1 in table order. The rows are regrouped later, so this number, not the
        // place in rows_, leads back to the model's entry and goes into the buy request.
        row.position = static_cast<int>(i) + 1;
        row.buy = childOf<engine::Button>(row.view.get(), "Button_buy");
        row.count = childOf<engine::Text>(row.view.get(), "Text_count");
        row.time = childOf<engine::Text>(row.view.get(), "Text_time");
        childOf<engine::Text>(row.view.get(), "Text_price")->setString(std::to_string(g.consumeCount));
        const int itemId = g.rewards.empty() ? 0 : g.rewards.front().id;
        childOf<engine::Text>(row.view.get(), "Text_name")->setString(ItemConfig::getItemNameByItemId(itemId).value_or(""));
        childOf<engine::Text>(row.view.get(), "Text_limit")->setString("最多可购买" + std::to_string(g.limitCount) + "人");
        row.count->setString("已购买" + std::to_string(e.haveBuyCount) + "人");
        const int price = g.consumeCount, position = row.position;
        row.buy->addClickEventListenerEx([price, position](engine::Widget*) {
            const std::string text = RichTextHelper::elementMarkup(RichTextHelper::label(
                                         "是否花费" + std::to_string(price) + "元宝购买该商品", 20, 0x32373b, 255, kFont)) +
                                     "\n";
            SkillModel::showTipsWin(
                text, std::string("提示"), [] { UIManager::instance().hide_window(winnames::skillResetTips); },
                [position] {
                    // Only the confirm button sends the purchase; both buttons close the tip.
                    DayGrouponModel::instance().requestBuyByIndex(position);
                    UIManager::instance().hide_window(winnames::skillResetTips);
                },
                std::string("取消"), std::string("确定"));
        });
        auto mark = childOf<engine::ImageView>(row.view.get(), "Image_time");
        auto cap = childOf<engine::Text>(row.view.get(), "Text_time_cap");
        auto ended = childOf(row.view.get(), "Image_over");
        ended->setVisible(false);
        // Sold out means the two counts are equal. The branches for a running sale test it and the
        // one for a coming sale does not, so a full product before its start is still type 2.
        const bool full = e.maxBuyCount == e.haveBuyCount;
        auto shown = [&](bool bright, const char* title) {
            row.buy->setVisible(true);
            row.buy->setBright(bright);
            row.buy->setTouchEnabled(bright);
            engineUIHelper::setIsGray(!bright, row.buy.get());
            row.buy->setTitleText(title);
        };
        // Take a product that is not sold out, with start 1000 and end 2000. At time 1500 it is
        // type 1 with 500 seconds left, or type 3 with the same 500 if already bought. At time 400
        // it is type 2 with 600 left until the start. At time 2000 an unbought one fails this
        // test, as the end is excluded, and becomes type 4.
        if (e.startTime <= t && t < e.endTime && e.ishaveBuy == 0 && !full) {
            row.type = 1;
            shown(true, "立即购买");
            mark->loadTexture("ui/guoqing/time_red.png");
            cap->setString("结束");
            cap->setTextColor(red);
            row.left = e.endTime - t;
        } else if (e.startTime > t) {
            row.type = 2;
            shown(false, "立即购买");
            mark->loadTexture("ui/guoqing/time_green.png");
            cap->setString("开始");
            cap->setTextColor(green);
            row.left = e.startTime - t;
        } else if (e.ishaveBuy == 1 && e.endTime >= t && !full) {
            row.type = 3;
            shown(false, "已购买");
            mark->loadTexture("ui/guoqing/time_red.png");
            cap->setString("结束");
            cap->setTextColor(red);
            row.left = e.endTime - t;
        } else {
            // These rows get a fixed 00:00 and no new value for left, as tick passes over types 4
            // and 5.
            row.type = full ? 5 : 4;
            row.buy->setVisible(false);
            row.buy->setTouchEnabled(false);
            ended->setVisible(true);
            mark->loadTexture("ui/guoqing/time_red.png");
            cap->setString("结束");
            cap->setTextColor(red);
            row.time->setString("00:00");
            row.time->setTextColor(red);
        }
        if (!g.rewards.empty()) {
            row.slot = BagSlot::create();
            row.slot->setAwardData(g.rewards.front());
            row.slot->setClickToOpenTips();
            childOf(row.view.get(), "Panel_slot")->addChild(row.slot->view);
        }
        (row.type >= 4 ? over : open).push_back(std::move(row));
    }
    for (auto* group : {&open, &over}) {
        for (auto& row : *group) {
            list_->pushBackCustomItem(row.view);
            rows_.push_back(std::move(row));
        }
    }
    showCountTime();
}

void DayGrouponLayer::updateText() {
    const auto& d = DayGrouponModel::instance().data();
    for (auto& row : rows_) {
        // The order of rows_ may differ from the table's, so the entry is found by position; a row
        // beyond the new data keeps its old text.
        const auto at = static_cast<std::size_t>(row.position - 1);
        if (at >= d.data.size()) continue;
        row.count->setString("已购买" + std::to_string(d.data[at].haveBuyCount) + "人");
        if (d.data[at].ishaveBuy == 1) {
            row.buy->setVisible(true);
            row.buy->setBright(false);
            row.buy->setTouchEnabled(false);
            engineUIHelper::setIsGray(true, row.buy.get());
            row.buy->setTitleText("已购买");
            // A row that was on sale already counts to the end time, so left needs no change when
            // it turns to type 3.
            row.type = 3;
        }
    }
}

void DayGrouponLayer::showCountTime() {
    // A running clock is left alone. Otherwise tick is called at once, so the times are filled in
    // before the first second has passed; no clock starts if a row has just run out or there are
    // no rows.
    if (countdownRuns()) return;
    if (!tick() || rows_.empty()) return;
    timer_->start(1.0f, [this](float) { tick(); });
}

bool DayGrouponLayer::tick() {
    // Table order.
    std::vector<Row*> byPosition;
    for (auto& r : rows_) byPosition.push_back(&r);
    std::sort(byPosition.begin(), byPosition.end(), [](Row* a, Row* b) { return a->position < b->position; });
    for (Row* r : byPosition) {
        if (r->type == 4 || r->type == 5) continue;
        // The second is taken off before the text is written: a row built with 90 left shows the
        // time for 89 at first.
        r->left -= 1;
        r->time->setString(Utils::second_to_24time_str2(r->left));
        // The first row to reach 0 ends the pass: the clock stops, new data is requested, and
        // false tells showCountTime not to start the clock. Rows later in table order are not
        // updated in that pass.
        if (r->left <= 0) {
            timer_->stop();
            DayGrouponModel::instance().requestDayGrouponWinData();
            return false;
        }
    }
    return true;
}
