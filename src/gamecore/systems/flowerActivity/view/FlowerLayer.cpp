/*
 * Shows one ranking page for three activities, told apart by the setting id given at construction.
 * update() asks for the page data and the rank list, and FlowerModel calls back through the page's
 * hook methods when the replies arrive, so rewards, own rank and the first player's model are
 * filled later than the page appears. The action button opens the flower window, the invitation
 * panel or the recharge window, depending on the activity. The friend list is built once, in the
 * constructor.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/flowerActivity/view/FlowerLayer.h"

#include <fmt/format.h>

#include <utility>

#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "common/utils/RankCaption.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/flowerActivity/model/FlowerActivityModel.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/fuli/view/FuliPage.h"
#include "gamecore/systems/openserver/view/AwardIcons.h"
#include "outside/wonderfulActivityModel.h"
#include "outside/yunyingtimemodel.h"

namespace {

// The texts of a page by its activity.
struct ActivityTexts {
    // Title of the action button.
    const char* action;
    // Caption beside the player's own amount.
    const char* amountCaption;
    const char* tip;
    // Caption of each reward row; its font size below is smaller for the longer recharge text.
    const char* rowCaption;
    float rowCaptionSize;
};

// The default branch serves the recharge ranking, and any other id gets the same texts.
ActivityTexts textsOf(int id) {
    switch (id) {
        case FlowerModel::ActivityType::SEND_FLOWER:
            return {"我也赠送", "送礼积分", "赠送好友1点友好度，即可获得1点积分", "送礼积分", 18.0f};
        case FlowerModel::ActivityType::GET_FLOWER:
            return {"邀请送礼", "获赠积分", "获得好友赠送1点友好度，即可获得1点积分", "获赠积分", 18.0f};
        default:
            return {"前往充值", "我的充值额度", "", "全服充值元宝数量达到", 15.0f};
    }
}

}  // namespace

FlowerLayer::FlowerLayer(const EventPageArgs& args)
    : FlowerRankPage(args.winName, kLayout, "async_ui/flowerActivity/rankBg2.png"), id_(args.settingId) {
    const auto texts = textsOf(id_);
    widget<engine::Button>("Button_action")->setTitleText(texts.action);
    text("Text_amountCap")->setString(texts.amountCaption);
    text("Text_tip")->setString(texts.tip);
    invite_ = widget("Panel_invite");
    // Starts hidden; onAction shows it for the charm ranking (97) alone. It takes touches so that
    // a click on it closes it, which also asks for the rank list again.
    invite_->setVisible(false);
    invite_->setTouchEnabled(true);
    invite_->addClickEventListener([this](engine::Widget*) {
        hideInvitePanel();
        FlowerModel::instance().requestRankWin(id_, 0);
    });
    buildFriendList();
}

// The name must equal the page name in the container's rows. One registration serves them all,
// since the arguments carry the setting id.
void FlowerLayer::registerPage() {
    EventPageRegistry::add("FlowerLayer", [](const EventPageArgs& args) { return std::make_unique<FlowerLayer>(args); });
}

// Lists the friends who are online at this moment. Old items and friends_ are cleared together so
// that the two stay in step, and with no friend list both remain empty.
void FlowerLayer::buildFriendList() {
    auto list = widget<engine::ListView>("ListView_friend");
    list->removeAllItems();
    friends_.clear();
    const auto* all = FriendModel::instance().getFriendList();
    if (!all) return;
    for (const auto& [roleId, f] : *all) {
        if (f.online != 1) continue;
        FriendRow row;
        row.roleId = roleId;
        row.panel = FuliPage::takePanel(kFriendItem, "Panel_item");
        // The row itself takes no touches; its invite button has the click handler.
        row.panel->setTouchEnabled(false);
        FuliPage::child<engine::ImageView>(row.panel.get(), "Image_head")
            ->loadTexture(fmt::format("icon/head/icon_head_{}_{}.png", f.iconId, f.sex));
        FuliPage::child<engine::Text>(row.panel.get(), "Text_level")->setString(fmt::format("Lv.{}", f.level));
        // A friend's name goes into a plain label.
        FuliPage::child<engine::Text>(row.panel.get(), "Text_name")->setString(f.name);
        row.invite = FuliPage::child<engine::Button>(row.panel.get(), "Button_invite");
        // A plain copy for the click handler, which runs long after the loop variable is gone.
        const std::int64_t id = roleId;
        row.invite->addClickEventListener([this, id](engine::Widget*) { inviteFriend(id); });
        list->pushBackCustomItem(row.panel);
        friends_.push_back(std::move(row));
    }
}

void FlowerLayer::inviteFriend(std::int64_t roleId) {
    auto& model = FlowerModel::instance();
    // This check also notes the time when it lets the invitation through, so it must be called
    // once per click and not as a mere query.
    if (!model.isCanInviteFriendTime(roleId)) {
        ChatModel::instance().showText(FlowerModel::kTooOften);
        return;
    }
    // The charm activity's id is fixed here because its action is the one that opens the
    // invitation panel.
    model.sendFriendMsg(FlowerModel::ActivityType::GET_FLOWER, roleId, kInviteText);
}

void FlowerLayer::hideInvitePanel() { invite_->setVisible(false); }

void FlowerLayer::update(int curIndex) {
    curIndex_ = curIndex;
    auto& model = FlowerModel::instance();
    model.requestWinData(id_);
    model.requestRankWin(id_, 0);
    const auto* record = yunyingtimemodel::instance().getYunyingById(id_);
    // Without a record there is no telling which container counts the time, so the remaining time
    // is not touched; the two requests have gone out already.
    if (!record) return;
    // The same inclusive range as in FlowerActivityModel's constructor. A record of index 14 takes
    // its time from the flower container, any other index from the event hall's model.
    if (record->index >= 13 && record->index <= 15) {
        FlowerActivityModel::instance().showLeftTime(remainTime_, curIndex);
    } else {
        wonderfulActivityModel::instance().showLeftTime(remainTime_, curIndex);
    }
}

void FlowerLayer::onRankList() {
    // The window is opened before the request because onRankData fills a rank window only if it
    // finds one open. The choice of name must agree with rankWindowOf in FlowerModel.cpp.
    UIManager::instance().showWindow(id_ == FlowerModel::ActivityType::RECHARGE_RANK ? winnames::KfActRankWin2 : winnames::KfActRankWin);
    FlowerModel::instance().requestRankWin(id_, 0);
}

void FlowerLayer::onLike() {
    // The request is handed over as a callback together with the first player's model id, which
    // has no value until page data has arrived.
    like(FlowerModel::instance().getFirstModelId(), [this] { FlowerModel::instance().requestDianZan(id_); });
}

void FlowerLayer::onAction() {
    switch (id_) {
        case FlowerModel::ActivityType::SEND_FLOWER:
            FriendModel::instance().openSendFlowerWin();
            hideInvitePanel();
            break;
        case FlowerModel::ActivityType::GET_FLOWER:
            invite_->setVisible(true);
            break;
        case FlowerModel::ActivityType::RECHARGE_RANK:
            // The host that holds this page is closed first, so nothing after this call may use
            // the page's members.
            closeHost();
            UIManager::instance().showWindow(winnames::rechargeWin);
            break;
        default:
            break;
    }
}

void FlowerLayer::updateCostRankData(const FlowerWinData& data) {
    const auto texts = textsOf(id_);
    // Each reply brings the full reward list, so the old rows go first; otherwise a second
    // update() would show them twice.
    clearRewards();
    for (const auto& reward : data.rewardData) {
        auto row = FuliPage::takePanel(kAwardItem, "Panel_item");
        GUIWindow::setUITextureAsync(FuliPage::child(row.get(), "Image_bg"), "async_ui/wonderfulActivity/awardBtnBg2.png");
        GUIWindow::setUITextureAsync(FuliPage::child(row.get(), "Image_scale9"),
                                     "async_ui/wonderfulActivity/awardBtnScale9.png");
        auto caption = FuliPage::child<engine::Text>(row.get(), "Text_caption");
        caption->setString(texts.rowCaption);
        caption->setFontSize(texts.rowCaptionSize);
        auto rank = FuliPage::child<engine::Text>(row.get(), "Text_rank");
        auto medal = FuliPage::child<engine::ImageView>(row.get(), "Image_medal");
        // Only ranks 1 to 3 have a medal; a row ending at 0 or below (which no
        // server sends) keeps its caption instead of a missing picture.
        const bool medalled = reward.rightRank >= 1 && reward.rightRank <= 3;
        // The end of the range alone decides: a row ending at rank 2 gets medal picture 2, while
        // one from 4 to 10 gets a text made from both ends.
        if (medalled) {
            medal->loadTexture(fmt::format(fmt::runtime(kMedal), reward.rightRank), engine::TextureResType::Frame);
            medal->ignoreContentAdaptWithSize(true);
        } else {
            rank->setString(RankCaption::inclusive(reward.leftRank, reward.rightRank));
        }
        // Exactly one of the two is visible, in the place they share on the row.
        medal->setVisible(medalled);
        rank->setVisible(!medalled);
        // The icon slots are handed to addRewardRow along with the row, so that clearRewards can
        // be followed by a fresh set of both.
        auto slots = awardicons::place(*FuliPage::child(row.get(), "Panel_icons"), reward.reward, true);
        addRewardRow(row, std::move(slots));
    }
    // Page data carries the player's rank and amount as well, so these show even before the rank
    // list answers; that reply later sets them again.
    updateMyRank(data.costRank, data.costNum);
    updateChenghaoPanel(data.showModelData.chenghaoId);
    showModelData_ = data.showModelData;
    showFirstModel(data.showModelData.modelId, data.showModelData.shenBingId, data.showModelData.wingId);
}

void FlowerLayer::flushGoodBtnRedPoint(std::optional<int> count) {
    // A missing count leaves the red point as it is, whereas 0 turns it off. Before the first page
    // data nothing is changed.
    if (!FlowerModel::instance().winData() || !count) return;
    like_->setNoticeVisibleState(*count > 0);
}

// The sex is part of the hook's signature but has no effect on this page.
void FlowerLayer::updataKfFirstNameAndGuild(const std::string& name, const std::string& guildName, int /*sex*/) {
    showFirstNameAndGuild(name, guildName);
}
