/*
 * Shows the recharge tiers as a grid of clickable cells together with the VIP progress, and
 * carries out the payment plan of a clicked cell. The constructor gathers platform, switches and
 * server parameters, has the tiers built from them, and creates one item per tier. The items are
 * held in tier order and also indexed by amount: clicks find them by position, VIP purchase
 * records by amount. Prices and amounts are fixed when the window is built, while the conditions
 * for paying are read afresh on each click.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/recharge/view/RechargeWin.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "common/CommonDefines.h"
#include "common/Log.h"
#include "common/helpers/EngineHelper.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "config/ServerParms.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "gamecore/systems/rule/model/rulemodel.h"
#include "native/config/CCAppConfig.h"
#include "outside/UpdateManager.h"
#include "outside/VIPModel.h"

namespace {

constexpr float kCellGap = 12;
constexpr float kPricePad = 10;

// One table serves all windows of this class. It is empty until setBriselPlatform supplies one,
// and a function-local static is constructed on first use, so it can be set early during start-up.
std::optional<RechargeWin::BriselTable>& brisel() {
    static std::optional<RechargeWin::BriselTable> table;
    return table;
}

#ifdef NDEBUG
constexpr bool kDeveloperBuild = false;
#else
constexpr bool kDeveloperBuild = true;
#endif

std::string vipIcon(int level) { return "icon/vip/vip" + std::to_string(level) + ".png"; }

}  // namespace

// Passing an empty optional takes the table away again. Open windows follow the change, because
// payFor looks the table up on every click.
void RechargeWin::setBriselPlatform(std::optional<BriselTable> table) { brisel() = std::move(table); }

RechargeWin::~RechargeWin() = default;

RechargeWin::RechargeWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                         engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      list_(requiredWidget<engine::ListView>("ListView_tiers")) {
    auto close = requiredWidget<engine::Button>("Button_close");
    const auto hide = [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); };
    close->addClickEventListenerEx(hide);
    const auto at = close->getPosition();
    const auto size = close->getContentSize();
    // The extra area reaches one full button size from the button's position to each side. For a
    // 40 by 40 button at (500, 300) it starts at (460, 260) and measures 80 by 80.
    engineUIHelper::addAreaToWidget(close->getParent(), close.get(), hide, 1, at.x - size.width, at.y - size.height,
                                    size.width * 2, size.height * 2);
    requiredWidget<engine::Button>("Button_vip")->addClickEventListenerEx([](engine::Widget*) {
        UIManager::instance().hide_window(kWindowName);
        UIManager::instance().showWindow(winnames::vipWin);
        LoginModel::instance().savePlayerActionsDot("02", "00");
    });
    requiredWidget<engine::Button>("Button_help")->addClickEventListenerEx(
        [](engine::Widget*) { rulemodel::instance().showRuleWin(kRechargeRuleKey); });

    const auto& update = UpdateManager::instance();
    const auto& parms = ServerParms::instance();
    recharge::Inputs in;
    in.android = engineHelper::getTargetPlatform() == TargetPlatform::Android;
    in.show1k = update.show_1kgrade;
    in.show2k = update.show_2kgrade;
    in.show5k = update.show_5kgrade;
    in.show10k = update.show_10kgrade;
    in.showKgrade = parms.show_kgrade;
    in.showPrice = parms.show_price;
    in.sdkPrice = parms.sdk_price;
    in.showIcon = parms.show_icon;
    const auto list = recharge::buildTiers(in);

    std::shared_ptr<engine::Layout> line;
    float lineHeight = 0;
    for (const auto& tier : list.tiers) {
        auto item = createRechargeItem(tier, list.icon);
        // Stopping, rather than skipping the tier, keeps items_ without gaps: payFor finds
        // position p at index p - 1, and a skipped tier would shift all later ones.
        if (!item) break;
        const auto cell = item->view->getContentSize();
        const int column = (tier.position - 1) % kPerLine;
        // Column 0 opens a new line. The first tier has position 1, so line is set before any cell
        // is added to it.
        if (column == 0) {
            line = engine::Layout::create();
            line->setName("tierLine_" + std::to_string((tier.position - 1) / kPerLine + 1));
            lineHeight = cell.height + kCellGap;
            // Gaps lie only between the cells, one fewer than there are cells.
            line->setContentSize({kPerLine * cell.width + (kPerLine - 1) * kCellGap, lineHeight});
            list_->pushBackCustomItem(line);
        }
        item->view->setAnchorPoint({0, 0});
        // With the anchor at the lower left corner, half a gap below the cell leaves the other
        // half above it, since the line is one gap taller than the cell.
        item->view->setPosition(static_cast<float>(column) * (cell.width + kCellGap), kCellGap / 2);
        line->addChild(item->view);
        // The raw pointer is taken before the move empties item. It stays valid because the item
        // lives on the heap and does not move when items_ grows. If an amount occurs twice, the
        // later tier is the one found.
        byAmount_[tier.amount] = item.get();
        items_.push_back(std::move(item));
    }
    list_->refreshView();
    updateVIPState();
    updateVIPRed();
    // Must come after the loop, because it finds its cells through byAmount_.
    updatelimitBuyState();
}

std::unique_ptr<RechargeWin::Item> RechargeWin::createRechargeItem(const recharge::Tier& tier,
                                                                   std::optional<int> showIcon) {
    const engine::NodePtr tree = engine::LayoutLoader::instance().createNode(kItemLayout);
    auto panel = tree ? engine::seekWidgetByName<engine::Layout>(tree.get(), "Panel_item") : nullptr;
    // The lambda reads panel when it is called, so it may be used only after the null check that
    // follows.
    const auto find = [&](std::string_view name) { return engine::seekWidgetByName(panel.get(), name); };
    if (!panel) {
        Log::logError("RechargeWin: the layout", kItemLayout, "has no Panel_item");
        return nullptr;
    }
    // The cell leaves the tree it was loaded with so that it can be added to a line; the shared
    // pointer keeps it alive in between.
    panel->removeFromParent();
    auto item = std::make_unique<Item>();
    item->tier = tier;
    item->view = panel;
    // The parts looked up here are optional: each later use tests for null, so a layout without
    // one of them still gives a working cell.
    item->price = std::dynamic_pointer_cast<engine::Text>(find("Text_price"));
    item->bonus = std::dynamic_pointer_cast<engine::Text>(find("Text_bonus"));
    item->bonusBadge = std::dynamic_pointer_cast<engine::ImageView>(find("Image_bonus"));
    item->limitBadge = std::dynamic_pointer_cast<engine::ImageView>(find("Image_limit"));
    item->picture = std::dynamic_pointer_cast<engine::ImageView>(find("Image_tier"));
    if (auto amount = std::dynamic_pointer_cast<engine::Text>(find("Text_amount"))) {
        amount->setString(std::to_string(tier.amount) + "元宝");
    }
    // Set before the panel is measured below, since the text's width depends on its content. A
    // tier without a shown price displays the configuration error.
    if (item->price) item->price->setString(tier.showPrice.value_or(recharge::kConfigError));
    if (auto pricePanel = std::dynamic_pointer_cast<engine::Layout>(find("Panel_price"))) {
        auto icon = std::dynamic_pointer_cast<engine::ImageView>(find("Image_priceIcon"));
        if (icon && showIcon) icon->loadTexture(recharge::priceIcon(*showIcon));
        // The panel fits the price text beside its currency image.
        const float iconWidth = icon ? icon->getContentSize().width * icon->getScaleX() : 0;
        const float textWidth = item->price ? item->price->getContentSize().width : 0;
        const auto old = pricePanel->getContentSize();
        // Three pads: before the icon, between icon and text, and after the text. An icon 30 wide
        // and a text 50 wide give 30 + 50 + 30 = 110.
        const float width = iconWidth + textWidth + 3 * kPricePad;
        pricePanel->setContentSize({width, old.height});
        // Moves the panel by half the change in width, which keeps the centre of a left-anchored
        // panel in place: shrinking from 130 to 110 moves it 10 to the right.
        pricePanel->setPositionX(pricePanel->getPositionX() + (old.width - width) / 2);
        // The icon is placed by its middle and the text by its start: with a 30 wide icon they
        // come to 10 + 15 = 25 and 20 + 30 = 50.
        if (icon) icon->setPositionX(kPricePad + iconWidth / 2);
        if (item->price) item->price->setPositionX(2 * kPricePad + iconWidth);
    }
    if (item->picture) item->picture->loadTexture(recharge::tierPicture(tier.position));
    if (item->bonusBadge) item->bonusBadge->setVisible(false);
    if (item->limitBadge) item->limitBadge->setVisible(false);
    panel->setTouchEnabled(true);
    // The number is copied because tier refers to the constructor's local list, which is gone by
    // the time of a click.
    const int position = tier.position;
    panel->addClickEventListener([this, position](engine::Widget*) { payFor(position); });
    return item;
}

void RechargeWin::updateVIPState() {
    const auto& vip = VIPModel::instance();
    const auto info = vip.getVIPInfo();
    const int level = info.level;
    const auto total = info.total;
    auto bar = requiredWidget<engine::LoadingBar>("LoadingBar_vip");
    auto label = requiredWidget<engine::Text>("Text_vipExp");
    auto hint = requiredWidget<engine::Text>("Text_vipHint");
    auto icon = requiredWidget<engine::ImageView>("Image_vipIcon");
    auto next = requiredWidget<engine::ImageView>("Image_nextVipIcon");
    icon->loadTexture(vipIcon(level));
    // The top level has no next row to measure against, so the total is shown against itself with
    // a full bar, and the next level's icon is hidden.
    if (level >= VIPModel::MAX_LV) {
        label->setString(std::to_string(total) + "/" + std::to_string(total));
        hint->setString("当前至尊等级已达到最高");
        bar->setPercent(100);
        next->setVisible(false);
        return;
    }
    const int nextLevel = level + 1;
    const auto& rows = vip.getVIPLevelConfig();
    // A level beyond the configured rows counts as needing 0, which avoids reading past the table.
    const std::int64_t need =
        nextLevel < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(nextLevel)].exp : 0;
    // A next level that needs nothing is reached: the bar is full.
    const float percent = need > 0 ? static_cast<float>(std::clamp<std::int64_t>(total * 100 / need, 0, 100)) : 100.0f;
    bar->setPercent(percent);
    label->setString(std::to_string(total) + "/" + std::to_string(need));
    // The remainder stops at 0, so a total already past the need does not show a negative amount.
    hint->setString("再充值" + std::to_string(std::max<std::int64_t>(0, need - total)) + "元宝即可成为至尊" +
                    std::string(VIP_NUMBER(nextLevel)));
    next->setVisible(true);
    next->loadTexture(vipIcon(nextLevel));
}

void RechargeWin::updateVIPRed() {
    requiredWidget<engine::Widget>("Button_vip")->setNoticeVisibleState(VIPModel::instance().getNeedNotice());
}

void RechargeWin::updatelimitBuyState() {
    const auto& data = VIPModel::instance().getRechargeData();
    // Without purchase data the cells stay as they are, which for new ones means both badges
    // hidden.
    if (!data) return;
    for (const auto& record : *data) {
        const auto it = byAmount_.find(record.yuanbao);
        // Records for amounts that have no cell in the window are passed over.
        if (it == byAmount_.end()) continue;
        Item& item = *it->second;
        if (item.bonus) item.bonus->setString(std::to_string(record.bindYuanbao));
        // Both badges depend on purchases being left, while the bonus text is updated either way.
        const bool offered = record.leftTime > 0;
        if (item.bonusBadge) item.bonusBadge->setVisible(offered);
        if (item.limitBadge) item.limitBadge->setVisible(offered);
    }
}

void RechargeWin::payFor(int position) {
    // The upper bound is the number of cells built, which can be smaller than the number of tiers.
    if (position < 1 || position > static_cast<int>(items_.size())) return;
    const auto& tier = items_[static_cast<std::size_t>(position - 1)]->tier;
    const auto platform = engineHelper::getTargetPlatform();
    const auto& config = native::CCAppConfig::sharedAppConfig();
    recharge::PayContext c;
    c.phone = engineHelper::isPhonePlatform(platform);
    c.apple = platform == TargetPlatform::iPhone || platform == TargetPlatform::iPad;
    c.noplatform = config.getBoolForKey("noplatform", false);
    c.closeRecharge = UpdateManager::instance().close_recharge;
    c.platFlag = config.getStringForKey("plat_flag");
    // The context only borrows the table, for the length of this call; without a table the pointer
    // stays null and the planner makes no payment on the road that needs one.
    if (brisel()) c.brisel = &*brisel();
    c.defaultProductId = config.getStringForKey("brisel_default_product_id");
    c.platId = config.getIntegerForKey("plat_id", 0);
    c.ditchId = config.getIntegerForKey("ditch_id", 0);
    // Without login data or a hero the context keeps its defaults, an empty server id and hero id
    // 0.
    if (const auto login = RoleModel::instance().getLoginInfo()) c.serverId = login->serverID;
    if (const auto hero = EntityManager::instance().get_player_avatar()) c.heroId = hero->getID();
    c.clockSeconds = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    c.developerBuild = kDeveloperBuild;

    const auto plan = recharge::planPayment(tier, c);
    if (plan.toast) ChatModel::instance().showText(*plan.toast);
    if (plan.payment) {
        LoginModel::instance().Payfor(plan.payment->amount, plan.payment->price, plan.payment->position,
                                      plan.payment->argument);
    }
    // The SDK price can be read directly here: planPayment returns before setting report when the
    // tier has none.
    if (plan.report) LoginModel::instance().savePayDot(*tier.sdkPrice);
    // The lines go out in the plan's order, the money line before the recharge line.
    for (const auto& line : plan.gmLines) ChatModel::instance().sendGMChatInfo(line);
}
