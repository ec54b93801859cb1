/*
 * Shows the all-server spending ranking as a page that is also the hook KfCostRankModel reports
 * to. update() makes the page the model's current one and asks for the data; the replies come back
 * through the hook methods, which rebuild the reward rows, the own rank and the title effect. The
 * look of the first place is only stored with the page data and is drawn when its name arrives.
 * Hiding, destroying or deleting the page takes it off the model again.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/flowerActivity/view/FlowerRank.h"

#include <fmt/format.h>

#include <utility>

#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/RichText.h"
#include "gamecore/systems/common/link/HyperLink.h"
#include "gamecore/systems/fuli/view/FuliPage.h"
#include "gamecore/systems/openserver/view/AwardIcons.h"
#include "outside/RichTextHelper.h"
#include "outside/wonderfulActivityModel.h"

namespace {

constexpr int kTitleColour = 0x32373B;
constexpr float kSlotScale = 0.8f;

}  // namespace

FlowerRank::FlowerRank(const EventPageArgs& args)
    : FlowerRankPage(args.winName, kLayout, "async_ui/wonderfulActivity/item_bg_4.png") {
    // Needs like_, which the base constructor has already found.
    flushGoodBtnRedPoint();
}

FlowerRank::~FlowerRank() { leaveModel(); }

void FlowerRank::registerPage() {
    EventPageRegistry::add("FlowerRank", [](const EventPageArgs& args) { return std::make_unique<FlowerRank>(args); });
}

// Clears the model's page only if it is still this one: when another page has registered since, a
// late destructor here must not detach it. The model holds a plain pointer, so the destructor has
// to come through here too. Repeated calls do no harm.
void FlowerRank::leaveModel() {
    auto& model = KfCostRankModel::instance();
    if (model.page() == this) model.setPage(nullptr);
}

void FlowerRank::update(int curIndex) {
    auto& model = KfCostRankModel::instance();
    // The page registers before it sends the requests, so the replies find it.
    model.setPage(this);
    model.requestKfCostRankData();
    model.requestKfCostRankRankData(0);
    wonderfulActivityModel::instance().showLeftTime(remainTime_, curIndex);
}

void FlowerRank::onHide() { leaveModel(); }
void FlowerRank::destroy() { leaveModel(); }

// Doubled braces are fmt's escape for a literal brace. Ranks 4 and 10 give "{c=2e8641}第4-10名" in
// the middle part, while 1 and 1 give "第1名" without a range.
std::string FlowerRank::titleMarkup(int left, int right) {
    if (left == right) return fmt::format("{{c=32373B}}全服消费元宝达到{{c=2e8641}}第{}名{{c=32373B}}玩家可获得", left);
    return fmt::format("{{c=32373B}}全服消费元宝达到{{c=2e8641}}第{}-{}名{{c=32373B}}玩家可获得", left, right);
}

void FlowerRank::updateKfCostRankData(const KfCostRankData& data) {
    clearRewards();
    for (const auto& reward : data.awardList) {
        auto row = FuliPage::takePanel(kAwardItem, "Panel_item");
        GUIWindow::setUITextureAsync(FuliPage::child(row.get(), "Image_bg"), "async_ui/wonderfulActivity/item_bg_4.png");
        auto holder = FuliPage::child(row.get(), "Panel_title");
        holder->removeAllChildren();
        auto title = RichTextHelper::create(
            RichTextHelper::label(titleMarkup(reward.rankleft, reward.rankRight), kTitleFontSize, kTitleColour, 255));
        // Without a title the row still goes into the list with its icons.
        if (title) {
            title->setName("rich_title");
            title->setAnchorPoint({0.0f, 0.5f});
            title->setPosition({0.0f, holder->getContentSize().height / 2.0f});
            holder->addChild(title);
        }
        auto slots = awardicons::place(*FuliPage::child(row.get(), "Panel_icons"), reward.awards, true, kSlotScale);
        addRewardRow(row, std::move(slots));
    }
    updateMyRank(data.costRank, data.costNum);
    updateChenghaoPanel(data.showModelData.chenghaoId);
    showModelData_ = data.showModelData;
}

void FlowerRank::updataKfFirstNameAndGuild(const std::string& name, const std::string& guildName, int /*sex*/) {
    showFirstNameAndGuild(name, guildName);
    if (showModelData_) showFirstModel(showModelData_->moduleId, showModelData_->shenBingId, showModelData_->wingId);
}

void FlowerRank::flushGoodBtnRedPoint() { like_->setNoticeVisibleState(KfCostRankModel::instance().getGoodCount() > 0); }

void FlowerRank::onRankList() { UIManager::instance().showWindow(winnames::KfActRankWin); }

void FlowerRank::onLike() {
    like(KfCostRankModel::instance().getFirstModelId(), [] { KfCostRankModel::instance().requestKfCostRankGood(); });
}

void FlowerRank::onAction() {
    // Hiding the host may end this page, so nothing after this call uses a member.
    closeHost();
    HyperLink::gotoLink(HyperLinkIds::Store);
}
