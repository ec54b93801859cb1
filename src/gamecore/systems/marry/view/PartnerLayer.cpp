/*
 * Builds the partner page and redraws it for three relationship states: flag 0 is no partner, 1 a
 * married pair, 2 a partner chosen but not yet married. update() asks MarryModel for the data, and
 * updatePartnerData() draws it. The main button reads the flag afresh on a click, then starts a
 * divorce or a proposal. A proposal starts a countdown that writes into the same button, so the
 * redraw leaves its title alone while countingDown() holds.
 */
#include <string>
#include <utility>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/marry/config/MarryConfig.h"
#include "gamecore/systems/marry/model/MarryModel.h"
#include "gamecore/systems/marry/view/MarryLayers.h"
#include "gamecore/systems/marry/view/MarryWins.h"
#include "outside/RichTextHelper.h"
#include "outside/TeamModel.h"

namespace {

void placeModel(engine::Widget& panel, const std::shared_ptr<ShowModelNode>& model) {
    if (!model) return;
    model->setPosition(engine::Vec2(panel.getContentSize().width / 2.0f, panel.getContentSize().height / 2.0f));
}

// Also false while there is no avatar, so marryRingLook() then returns the id unshifted.
bool heroIsFemale() {
    auto hero = EntityManager::instance().get_player_avatar();
    return hero && hero->getSex() == SEX::FEMALE;
}

}  // namespace

// A female hero gets the ring look 1000 above the given id, so 12 becomes 1012; otherwise it stays
// 12.
int marryRingLook(int modelId) {
    return heroIsFemale() ? modelId + 1000 : modelId;
}

PartnerLayer::PartnerLayer(std::string windowName) : MarryPage(kLayout, std::move(windowName)) {
    GUIWindow::setUITextureAsync(widget("partner_layer_bg"), "async_ui/marry/marry_bg.png");
    widget<engine::Button>("btn_send_flower")->addClickEventListenerEx(
        [](engine::Widget*) { FriendModel::instance().openSendFlowerWin(); });
    widget<engine::Button>("btn_choice")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().showWindow(MarrySelectPartnerWin::kWindowName); });
    widget<engine::Button>("btn_quxiao")->addClickEventListenerEx(
        [](engine::Widget*) { MarryModel::instance().requestSelectPartner(0); });
    // Our opener of the banquet selection: shown while there is a chosen or married partner.
    widget<engine::Button>("btn_hunyan")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().showWindow(MarrySelectHunYanWin::kWindowName); });
    mainBtn_ = widget<engine::Button>("btn_goto_yuelao");
    mainBtn_->addClickEventListenerEx([this](engine::Widget*) { onMainButton(); });
    // Stays disabled until updatePartnerData() brings a non-zero flag, since without a partner
    // there is nothing to propose or break off.
    mainBtn_->setEnabled(false);
    initTipDesc();
    initMyRolePanel();
}

// The countdown's tick captures this, so the timer has to stop before the members go.
PartnerLayer::~PartnerLayer() {
    destroy();
}

void PartnerLayer::initTipDesc() {
    const auto& lines = MarryConfig::getParthnerNeedDesc();
    for (std::size_t k = 1; k <= lines.size(); ++k) {
        const auto& line = lines[k - 1];
        if (line.empty()) continue;
        auto label = seek("text_tip_0_" + std::to_string(k));
        auto text = seek<engine::Text>("text_tip_" + std::to_string(k));
        if (label) label->setVisible(true);
        if (text) {
            text->setVisible(true);
            text->setString(line);
        }
    }
}

void PartnerLayer::initMyRolePanel() {
    auto panel = widget("panel_my");
    // Emptied before the avatar check: without an avatar the panel ends up blank and the name
    // keeps its text.
    panel->removeAllChildren();
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return;
    placeModel(*panel, EntityManager::instance().displayModels().createShowPlayerModel(
                           panel.get(), hero->getModelId(), hero->getWeaponModelId(), hero->getWingModelId()));
    widget<engine::Text>("text_my_name")->setString(hero->getName().value_or(""));
}

void PartnerLayer::update() {
    MarryModel::instance().requestPartnerData();
}

void PartnerLayer::updatePartnerData(int partnerFlag, const MarryPartnerRecord& partnerData, std::int32_t jieZhiId) {
    auto choice = widget("btn_choice");
    auto cancel = widget("btn_quxiao");
    auto partnerBg = widget("image_partner_bg");
    auto partner = widget("panel_partner");
    auto title1 = widget("panel_chenghao_1");
    auto title2 = widget("panel_chenghao_2");
    auto ring = widget("panel_show_jiezhi");
    widget("btn_hunyan")->setVisible(partnerFlag != 0);
    if (partnerFlag == 0) {
        choice->setVisible(true);
        mainBtn_->setEnabled(false);
        if (!countingDown()) mainBtn_->setTitleText(kFind);
        partnerBg->setVisible(false);
        cancel->setVisible(false);
        emptyPanel(partner);
        emptyPanel(title1);
        emptyPanel(title2);
        emptyPanel(ring);
        widget<engine::Text>("text_partner_name")->setString("");
        return;
    }
    if (partnerFlag == 1) {
        choice->setVisible(false);
        cancel->setVisible(false);
        if (!countingDown()) mainBtn_->setTitleText(kBreak);
        emptyPanel(title1);
        emptyPanel(title2);
        emptyPanel(ring);
        // The grade comes from the model's current friendliness, not from the arguments. Grade 0
        // has no title, so both panels stay empty.
        const int grade = MarryConfig::getQingYuanGradeByFriendLy(MarryModel::instance().getFriendLy());
        if (grade != 0) {
            if (const auto* row = MarryConfig::getQingYuanCurConfByLevel(grade)) {
                // One title effect plays in both panels, centred on the top edge: a 200 by 80
                // panel puts it at (100, 80).
                for (const auto& panel : {title1, title2}) {
                    const auto size = panel->getContentSize();
                    keepEffect(panel.get(), EffectManage::playChenghaoEffectForEver(panel.get(), row->chenghaoId,
                                                                                    size.width / 2.0f, size.height));
                }
            }
        }
        const auto size = ring->getContentSize();
        if (auto effect = EffectManage::playJieZhiEffectForEver(ring.get(), marryRingLook(jieZhiId), size.width / 2.0f,
                                                                size.height / 2.0f)) {
            effect->setScale(0.6f);
            keepEffect(ring.get(), effect);
        }
    } else if (partnerFlag == 2) {
        cancel->setVisible(true);
    }
    // Reached for any flag but 0. The old model is cleared before the new one is created, so
    // repeated updates do not stack figures.
    emptyPanel(partner);
    placeModel(*partner, EntityManager::instance().displayModels().createShowPlayerModel(
                             partner.get(), partnerData.moduleId, partnerData.shenBingId, partnerData.wingId));
    if (!countingDown()) mainBtn_->setEnabled(true);
    partnerBg->setVisible(true);
    widget<engine::Text>("text_partner_name")->setString(partnerData.name);
}

void PartnerLayer::onMainButton() {
    const int flag = MarryModel::instance().getPartnerFlag();
    if (flag == 1) {
        requestDivorce();
    } else if (flag == 2) {
        requestProposal();
    } else {
        ChatModel::instance().showText(kChooseFirst);
    }
}

// Asks twice: confirming the first popup only opens the second, and the request goes out from the
// second's callback. The captions are captured by copy because the callback can run after this
// function has returned.
void PartnerLayer::requestDivorce() {
    const std::vector<std::string> captions{"确定", "取消"};
    // Popup texts carry markup such as {c=FFFFFF}, so the name is escaped to be shown as plain
    // text.
    const std::string first =
        "是否要断绝和 " + Utils::escapeRichText(MarryModel::instance().getChoicePartnerName()) + " 仙侣关系？";
    Popup::create(
        first,
        [captions] {
            Popup::create("断绝仙侣关系，{c=c41c1c}仙缘等级及属性将完全失效，{c=2c863f}戒指等级及属性暂时失效，{c=FFFFFF}是否确认？",
                          [] { MarryModel::instance().requestDivorce(); }, 2, captions, std::string("提示"), 320.0f);
        },
        2, captions, std::string("提示"), 320.0f);
}

// Checks run from ring to team, and a failed one returns before the button is locked or anything
// is sent. A hero without a team passes the team check.
void PartnerLayer::requestProposal() {
    auto& model = MarryModel::instance();
    if (!model.checkIsHaveJieZhi()) {
        if (auto tip = MarryTipWin::open()) tip->initjiezhiTip();
        return;
    }
    if (const auto& team = TeamModel::instance().getTeamMemberDataTable(); team && !team->memberList.empty()) {
        const auto& members = team->memberList;
        auto hero = EntityManager::instance().get_player_avatar();
        // The order counts: the hero must be member 0 and the partner member 1, so a team of the
        // same two the other way round is refused.
        const bool pair = members.size() == 2 && hero && members[0].actorId == hero->getID() &&
                          members[1].actorId == model.getPartnerId();
        if (!pair) {
            ChatModel::instance().showText(kLeaveTeam);
            return;
        }
    }
    gotoYueLaoCountDown();
    model.requestProposal();
}

// Locks the button for the countdown. The tick is run once by hand and decrements before it shows,
// so a kLockFrom of 5 would show 4, 3, 2, 1 and free the button after four seconds.
void PartnerLayer::gotoYueLaoCountDown() {
    if (!timer_) timer_ = std::make_unique<Timer>();
    timer_->stop();
    count_ = kLockFrom;
    auto tick = [this](float) {
        --count_;
        if (count_ <= 0) {
            timer_->stop();
            // A proposal accepted meanwhile leaves the couple married: the
            // button then breaks off, and says so.
            mainBtn_->setTitleText(MarryModel::instance().getPartnerFlag() == 1 ? kBreak : kFind);
            mainBtn_->setEnabled(true);
            return;
        }
        mainBtn_->setTitleText(std::to_string(count_));
        mainBtn_->setEnabled(false);
    };
    tick(0.0f);
    timer_->start(1.0f, tick);
}

void PartnerLayer::destroy() {
    if (timer_) timer_->stop();
}
