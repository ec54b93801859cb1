/*
 * Presents one fight result of the ring contest and, on confirm, requests the reward where one is
 * due. updateView picks the panel by round index: 1 to 3 go to normalPanel, 4 and 5 to finalPanel.
 * Both use titleArt for the banner, effect and sound, and both set claims_, which pressOk reads
 * later to decide whether to send the request. Figures, title effects and reward slots are kept as
 * members so that a later result can replace them.
 */
#include "gamecore/systems/shenjiefenghuo/view/LeiTaiSaiResultWin.h"

#include <fmt/format.h>

#include "common/CommonDefines.h"
#include "common/helpers/EngineGlobal.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/sound/AudioManager.h"
#include "gamecore/sound/SoundConfig.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/clothes/config/ClothesConfig.h"

namespace {

constexpr int kEffectZOrder = 2;
constexpr float kSlotStep = 86.0f;
constexpr float kRewardWidth = 540.0f;

// A null root gives null instead of a crash, so lookups can be chained: a missing panel simply
// makes the widgets inside it missing too.
template <typename T = engine::Widget>
std::shared_ptr<T> child(const engine::WidgetPtr& root, std::string_view name) {
    return root ? engine::seekWidgetByName<T>(root.get(), name) : nullptr;
}

}  // namespace

std::shared_ptr<LeiTaiSaiResultWin> LeiTaiSaiResultWin::find() {
    return std::dynamic_pointer_cast<LeiTaiSaiResultWin>(UIManager::instance().find_window(kWindowName));
}

LeiTaiSaiResultWin::LeiTaiSaiResultWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                       engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    setUITextureAsync(requiredWidget<engine::Widget>("img_result_bg_2"), "async_ui/shenjiefenghuo/bg_3.png");
    for (int n = 1; n <= 2; ++n) {
        auto ok = child(panel(n), "btn_ok");
        // A missing panel also ends here, since child passes its null on. Once construction
        // succeeds both panels were found, which is why the update methods use panel(1) and
        // panel(2) unchecked.
        if (!ok) throw std::runtime_error("the result window has no confirm button in panel " + std::to_string(n));
        ok->addClickEventListener([](engine::Widget*) {
            // The window is looked up at click time instead of being captured, so the handler
            // holds no pointer to it.
            if (auto win = find()) win->pressOk();
        });
    }
    // Until a result is shown, the normal panel with no text.
    panel(2)->setVisible(false);
    if (auto loser = child(panel(1), "panel_loser")) loser->setVisible(false);
}

engine::WidgetPtr LeiTaiSaiResultWin::panel(int n) const {
    return seekWidgetByName(fmt::format("panel_{}", n));
}

std::string LeiTaiSaiResultWin::winnerText(const KuaFuLeiTaiModel::FightResult& r) {
    const bool won = r.result == 1;
    // Winning round 3 leads to 5, while losing it leads to 4, the plain index plus one. Wins in
    // rounds 1 and 2 lead to 2 and 3. The clamp keeps the value inside the five names, which are
    // indexed from 0, hence next - 1 below.
    const int next = won && r.index == 3 ? 5 : std::clamp(r.index + 1, 1, 5);
    return fmt::format("少侠本轮挑战{}，恭喜进入下一轮{}赛", won ? "成功" : "失败",
                       KuaFuLeiTaiModel::str_fight_type2[static_cast<std::size_t>(next - 1)]);
}

std::string LeiTaiSaiResultWin::loserText(int round) {
    // The round is clamped to 1 to 5 before it becomes an index, so round 2 reads entry 1 and an
    // out-of-range round reads the first or last name.
    return fmt::format("折戟沉沙铁未销，少侠希望您下次擂台赛再接再厉！\n本次成绩为：进入战区{}。虽败犹荣！",
                       KuaFuLeiTaiModel::str_fight_type2[static_cast<std::size_t>(std::clamp(round, 1, 5) - 1)]);
}

std::string LeiTaiSaiResultWin::finalText(int place, int listType) {
    // Only first place has its own wording, and only list type 1 adds the fashion to it. Other
    // places are written as a Chinese numeral.
    if (place == 1) {
        return listType == 1 ? "恭喜少侠！本次擂台赛中荣获第一名！获得冠军称号和绝世时装"
                             : "恭喜少侠！本次擂台赛中荣获第一名！获得冠军称号";
    }
    return fmt::format("恭喜少侠！本次擂台赛中荣获第{}名！获得绝世称号", Num2Cn(place));
}

void LeiTaiSaiResultWin::titleArt(engine::Widget& p, bool success) {
    if (auto fan = engine::seekWidgetByName<engine::ImageView>(&p, "bg_title")) {
        fan->loadTexture(success ? "ui/result/success_fan.png" : "ui/result/fail_fan.png");
    }
    if (auto title = engine::seekWidgetByName<engine::ImageView>(&p, "img_title")) {
        title->loadTexture(success ? "ui/result/success.png" : "ui/result/fail.png");
    }
    // The effect is attached to the window's view, so the middle of the screen is converted into
    // that view's coordinates first.
    const auto centre = view->convertToNodeSpace(engine::Vec2(WIN_SIZE.width / 2, WIN_SIZE.height / 2));
    EffectManage::playUIEffectForEver(view.get(), success ? kWinEffect : kFailEffect, centre.x, centre.y, kEffectZOrder);
    AudioManager::instance().playEffect(success ? SoundConfig::success : SoundConfig::fail);
}

void LeiTaiSaiResultWin::updateView(const KuaFuLeiTaiModel::FightResult& result) {
    // A result outside rounds 1 to 5 is ignored and leaves the panels and claims_ as they were.
    if (result.index < 1 || result.index > 5) return;
    panel(1)->setVisible(result.index <= 3);
    panel(2)->setVisible(result.index > 3);
    if (result.index <= 3) {
        normalPanel(result);
    } else {
        finalPanel(result);
    }
}

void LeiTaiSaiResultWin::normalPanel(const KuaFuLeiTaiModel::FightResult& r) {
    auto p = panel(1);
    auto winner = child(p, "panel_winner");
    auto loser = child(p, "panel_loser");
    const bool won = r.result == 1;
    // A lost round 3 shares the winner's panel because another match still follows. It gets the
    // failure banner all the same, as titleArt is given won and not the panel's name.
    if (won || r.index == 3) {
        winner->setVisible(true);
        loser->setVisible(false);
        titleArt(*p, won);
        if (auto t = child<engine::Text>(winner, "text_desc")) t->setString(winnerText(r));
        // No reward is due yet, so confirm only closes the window. Setting it here also undoes a
        // true left by an earlier result.
        claims_ = false;
        return;
    }
    winner->setVisible(false);
    loser->setVisible(true);
    titleArt(*p, false);
    if (auto t = child<engine::Text>(loser, "text_desc")) t->setString(loserText(r.index));
    auto rewards = child(loser, "panel_reward");
    // The old views are taken off the panel before the slots are dropped; otherwise icons of an
    // earlier result would stay beneath the new ones.
    for (auto& s : slots_) s->view->removeFromParent();
    slots_.clear();
    if (const auto row = KuaFuLeiTaiModel::GetCurRewardDisplayCfg(r); row && rewards) {
        const auto n = static_cast<float>(row->award.size());
        for (std::size_t i = 0; i < row->award.size(); ++i) {
            auto slot = BagSlot::create();
            slot->setAwardData(row->award[i]);
            slot->view->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            // Centres the strip of slots in the 540 wide area. With three awards the start is (540
            // - 258) / 2 + 40 = 181, so the slots sit at x 181, 267 and 353; a single award sits
            // at 267.
            slot->view->setPosition(engine::Vec2((kRewardWidth - kSlotStep * n) / 2.0f + 40.0f + kSlotStep * static_cast<float>(i), 43.0f));
            rewards->addChild(slot->view);
            slots_.push_back(std::move(slot));
        }
    }
    // Set even when no reward row was found, so confirm still sends the request after an early
    // loss.
    claims_ = true;
}

void LeiTaiSaiResultWin::finalPanel(const KuaFuLeiTaiModel::FightResult& r) {
    auto p = panel(2);
    titleArt(*p, true);
    // Without a known rank the place falls back to 4, which then also selects the title, the
    // top4.png picture and the text.
    const int place = KuaFuLeiTaiModel::GetMyRank(r).value_or(4);
    const int titleId = KuaFuLeiTaiModel::GetRewardChengHaoId(r.type, place);
    if (auto rank = child<engine::ImageView>(p, "img_rank")) rank->loadTexture(fmt::format("ui/shenjiefenghuo/top{}.png", place));
    // The title effect and figure of an earlier result are removed before new ones are made, so
    // that two never overlap.
    if (anim_title_) anim_title_->remove();
    anim_title_.reset();
    if (fashion_) fashion_->removeFromParent();
    fashion_.reset();
    auto anim = child(p, "panel_anim");
    auto anim2 = child(p, "panel_anim_2");
    // Position markers come from the layout; a missing marker gives a default point instead of
    // failing.
    auto pointOf = [](const engine::WidgetPtr& root, std::string_view name) {
        auto n = child(root, name);
        return n ? n->getPosition() : engine::Vec2();
    };
    // Only first place in list type 1 uses panel_anim_2, which has one marker for the figure and
    // another for the title. Everyone else gets the title alone in panel_anim.
    const bool heavenChampion = place == 1 && r.type == 1;
    anim->setVisible(!heavenChampion);
    anim2->setVisible(heavenChampion);
    if (heavenChampion) {
        const auto* clothes = ClothesConfig::getClothesConfById(KuaFuLeiTaiModel::GetRewardFashionId(1, 1));
        auto hero = EntityManager::instance().get_player_avatar();
        // The hero's sex is the index into the model ids, with 0 when there is no hero. If the
        // clothes row is missing or has no entry for that index, the figure is left out and the
        // title still plays.
        const std::size_t sex = hero ? static_cast<std::size_t>(hero->getSex()) : 0;
        if (clothes && sex < clothes->modelId.size()) {
            fashion_ =
                EntityManager::instance().displayModels().createShowPlayerModel(anim2.get(), clothes->modelId[sex]);
            if (fashion_) {
                fashion_->setPosition(pointOf(anim2, "anim_pos_1"));
                fashion_->setScale(0.7f);
            }
        }
        const auto at = pointOf(anim2, "anim_pos_2");
        anim_title_ = EffectManage::playChenghaoEffectForEver(anim2.get(), titleId, at.x, at.y, 10);
    } else {
        const auto at = pointOf(anim, "anim_pos");
        anim_title_ = EffectManage::playChenghaoEffectForEver(anim.get(), titleId, at.x, at.y, 10);
    }
    if (auto t = child<engine::Text>(p, "text_desc")) t->setString(finalText(place, r.type));
    claims_ = true;
}

void LeiTaiSaiResultWin::pressOk() {
    // The request goes out before the window is hidden, and only if the last shown result set
    // claims_.
    if (claims_) KuaFuLeiTaiModel::instance().RequestGetReward();
    UIManager::instance().hide_window(kWindowName);
}
