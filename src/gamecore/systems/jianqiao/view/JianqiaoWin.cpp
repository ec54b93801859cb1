/*
 * Shows the sheath's looks as pages and below them the attributes, the blessing progress, the
 * materials and two pills, all drawn from the model's state and JianqiaoConfig. active() asks the
 * server for fresh data and draws what is already stored; the model's handlers then call the
 * update methods as replies arrive. Clicks check their conditions locally and send a request
 * without changing the state. The automatic advance is a timer that repeats the manual step until
 * a check fails or the model stops it. Material counts cached by updateNeedInfo() feed those
 * checks, so it must run whenever the level or the stock changes.
 */
#include "gamecore/systems/jianqiao/view/JianqiaoWin.h"

#include <fmt/format.h>

#include <array>

#include "common/CommonDefines.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ReadableColour.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/jianqiao/config/JianqiaoConfig.h"
#include "gamecore/systems/jianqiao/model/JianqiaoModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/tips/view/TipsText.h"
#include "outside/PillTipWins.h"

namespace {

using Config = JianqiaoConfig;
constexpr const char* kLookName = "jianqiao_look";

// A reference to the model's live state, not a snapshot: each call sees what the last packet
// stored.
JianqiaoModel::State const& st() { return JianqiaoModel::instance().state(); }

std::string valueText(int type, double value) { return tipstext::displayText(getAttributeValue(type, value)); }

}  // namespace

// Stages 1 to 15 have a numeral, so 11 gives 十一阶. Others fall back to digits, so 16 gives 16阶.
std::string JianqiaoWin::stageText(int stage) {
    static constexpr std::array<const char*, 15> kNumerals = {"一", "二", "三", "四", "五", "六", "七", "八",
                                                             "九", "十", "十一", "十二", "十三", "十四", "十五"};
    if (stage < 1 || stage > static_cast<int>(kNumerals.size())) return std::to_string(stage) + "阶";
    return std::string(kNumerals[static_cast<std::size_t>(stage - 1)]) + "阶";
}

JianqiaoWin::JianqiaoWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                         std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    requiredWidget<engine::Button>("closeBtn")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    pageView_ = requiredWidget<engine::PageView>("pageView");
    leftArrow_ = requiredWidget<engine::Widget>("leftArrow");
    rightArrow_ = requiredWidget<engine::Widget>("rightArrow");
    notActive_ = requiredWidget<engine::Widget>("notActive");
    changeBtn_ = requiredWidget<engine::Button>("changeBtn");
    stageNum_ = requiredWidget<engine::Text>("stageNum");
    avatarName_ = requiredWidget<engine::Text>("avatarName");
    fightValue_ = requiredWidget<engine::Text>("fightValue");
    fightUp_ = requiredWidget<engine::Widget>("fightUpFlag");
    fightAdd_ = requiredWidget<engine::Text>("fightAddValue");
    bar_ = requiredWidget<engine::LoadingBar>("progerssBar");
    currentNum_ = requiredWidget<engine::Text>("currentNum");
    needSolt_ = requiredWidget<engine::Widget>("needSoltPanel");
    allNum_ = requiredWidget<engine::Text>("allNumText");
    needNum_ = requiredWidget<engine::Text>("needNumText");
    autoBuy_ = requiredWidget<engine::CheckBox>("checkBox_autoBuy");
    startBtn_ = requiredWidget<engine::Button>("startUpStepBtn");
    autoBtn_ = requiredWidget<engine::Button>("autoUpStepBtn");
    // Four lines, one for each type in attrOrder(). The update methods index these vectors with 0
    // to 3 and rely on all four being filled.
    for (int i = 1; i <= 4; ++i) {
        attName_.push_back(requiredWidget<engine::Text>(fmt::format("attName{}", i)));
        attValue_.push_back(requiredWidget<engine::Text>(fmt::format("attValue{}", i)));
        nextValue_.push_back(requiredWidget<engine::Text>(fmt::format("nextValue{}", i)));
        upFlag_.push_back(requiredWidget<engine::Widget>(fmt::format("upFlag_{}", i)));
    }
    auto pill = [this](const char* root, const char* sprite, const char* used, const char* open, const char* owned) {
        Pill p;
        p.root = requiredWidget<engine::Widget>(root);
        p.sprite = requiredWidget<engine::ImageView>(sprite);
        p.used = requiredWidget<engine::Text>(used);
        p.open = requiredWidget<engine::Text>(open);
        p.owned = requiredWidget<engine::Text>(owned);
        return p;
    };
    ling_ = pill("lingDan", "lingSprite", "lingdanUsedNum", "lingdanOpen", "lingdanNum");
    xian_ = pill("xiandan", "xianSprite", "xiandanUsedNum", "xiandanOpen", "xiandanNum");

    pageView_->setCurrentPageIndex(0);
    // Only the list is taken here. The pages it describes are added by updateModelView(), which
    // active() runs.
    showModelList_ = Config::getShowModelsByLv(st().currentLv);
    // Swiping reports no page index here, so the method asks the page view for its current one.
    pageView_->addEventListener([this](engine::PageView*, engine::PageView::EventType) { setPageViewShowByPageIndex(); });
    leftArrow_->setTouchEnabled(true);
    leftArrow_->addClickEventListener([this](engine::Widget*) { turnPage(-1); });
    rightArrow_->setTouchEnabled(true);
    rightArrow_->addClickEventListener([this](engine::Widget*) { turnPage(1); });
    changeBtn_->addClickEventListener([this](engine::Widget*) { onChangeLook(); });
    startBtn_->addClickEventListener([this](engine::Widget*) { onUpStep(); });
    autoBtn_->addClickEventListener([this](engine::Widget*) { onAutoUpStep(); });
    ling_.root->setTouchEnabled(true);
    ling_.root->addClickEventListener([this](engine::Widget*) { onLingdan(); });
    xian_.root->setTouchEnabled(true);
    xian_.root->addClickEventListener([this](engine::Widget*) { onXiandan(); });
}

// Null when the window is not there or is of another class, so callers test the result. The
// pointer is not owning and should not be kept.
JianqiaoWin* JianqiaoWin::find() {
    return dynamic_cast<JianqiaoWin*>(UIManager::instance().find_window(kWindowName).get());
}

// The requests go first, but their replies come later, so the updates below draw the stored values
// at once and the handlers redraw when the answers arrive.
void JianqiaoWin::active() {
    auto& model = JianqiaoModel::instance();
    model.askAttInfo();
    model.askProgressInfo();
    updateModelView();
    updateAttInfo();
    updateProgress();
    updateNeedInfo();
    udpateLindanMedicine();
    udpateXiandanMedicine();
}

void JianqiaoWin::destroy() {
    // The timer's callback holds this, so it has to stop before the window is torn down.
    autoBuyTimer_.stop();
    GUIWindow::destroy();
}

int JianqiaoWin::shownPage() const { return pageView_->getCurrentPageIndex(); }

// A look is recognised by its node name, so a page needs no flag of its own. A page that does not
// exist counts as having none.
bool JianqiaoWin::pageHasLook(int page) const {
    auto p = pageView_->getPage(page);
    return p && p->getChildByName(kLookName) != nullptr;
}

// Rebuilds the pages because the list of looks grows with the stage. They start empty and
// setPageViewShowByPageIndex() fills those near the one shown. Normally the worn look's page is
// opened; after a rise in stage it is the page of the new stage.
void JianqiaoWin::updateModelView(bool isSuccessUpState) {
    pageView_->removeAllPages();
    showModelList_ = Config::getShowModelsByLv(st().currentLv);
    const engine::Size size = pageView_->getContentSize();
    for (std::size_t i = 0; i < showModelList_.size(); ++i) {
        auto page = engine::Layout::create();
        page->setContentSize(size);
        pageView_->addPage(page);
    }
    int target = st().currentModelId;
    if (isSuccessUpState) {
        const int s = Config::changeToshowLv(st().currentLv);
        // Stage s sits at index s - 1, so stage 3 takes the third model. A stage outside the list
        // leaves the worn look as the target.
        if (s >= 1 && s <= static_cast<int>(showModelList_.size())) target = showModelList_[static_cast<std::size_t>(s - 1)];
    }
    // Page 0 stays chosen when the target is not in the list, as with the initial model id of 0.
    // If a model appears more than once, its last page wins.
    int page = 0;
    for (std::size_t i = 0; i < showModelList_.size(); ++i) {
        if (showModelList_[i] == target) page = static_cast<int>(i);
    }
    if (!showModelList_.empty()) pageView_->setCurrentPageIndex(page);
    // The page is passed on explicitly, so the drawing does not depend on the page view already
    // reporting the new index.
    setPageViewShowByPageIndex(page);
    // Pill limits and opening depend on the level, so they are redrawn along with the looks.
    udpateLindanMedicine();
    udpateXiandanMedicine();
}

// Draws everything that depends on the page shown. Without an argument it takes the page view's
// current index, as after a swipe or a look change. Pages must already exist for the whole list,
// since a look is added to its page directly.
void JianqiaoWin::setPageViewShowByPageIndex(std::optional<int> pageIndex) {
    const int count = static_cast<int>(showModelList_.size());
    // Besides having nothing to draw, an empty list would give the clamp below an upper bound of
    // -1, under its lower bound.
    if (count == 0) return;
    const int p = std::clamp(pageIndex.value_or(pageView_->getCurrentPageIndex()), 0, count - 1);
    const int s = p + 1;
    // Looks are made for the page shown and its two neighbours only.
    for (int q = p - 1; q <= p + 1; ++q) {
        // With five pages and p = 0, q = -1 is skipped and pages 0 and 1 are filled. Looks made
        // earlier stay on their pages until the next rebuild, so turning back creates nothing new.
        if (q < 0 || q >= count || pageHasLook(q)) continue;
        auto page = pageView_->getPage(q);
        const int look = showModelList_[static_cast<std::size_t>(q)];
        const auto pos = Config::getPositionByModelId(look);
        // The holder carries the placement from the table and the name that pageHasLook() searches
        // for. A scale of 80 becomes 0.8.
        auto holder = engine::Node::create();
        holder->setName(kLookName);
        holder->setPosition(engine::Vec2(pos.x, pos.y));
        holder->setScale(pos.scale / 100.0f);
        page->addChild(holder);
        EntityManager::instance().displayModels().createShowModel(holder.get(), kShowKind, look);
    }
    curShowModelId_ = showModelList_[static_cast<std::size_t>(p)];
    changeBtn_->setVisible(true);
    changeBtn_->setTouchEnabled(true);
    changeBtn_->setTitleText(curShowModelId_ == st().currentModelId ? "已幻化" : "幻化");
    leftArrow_->setVisible(p != 0);
    rightArrow_->setVisible(s < count);
    // The list runs one stage past the current one, so at stage 2 the third page is a preview: its
    // change button is hidden and the notActive mark shows instead.
    const bool reached = s <= Config::changeToshowLv(st().currentLv);
    changeBtn_->setVisible(reached);
    notActive_->setVisible(!reached);
    stageNum_->setString(g_func_transformToVerticalFont(stageText(s)));
    avatarName_->setString(Config::getShowNameByLv(s));
}

void JianqiaoWin::turnPage(int delta) {
    const int to = pageView_->getCurrentPageIndex() + delta;
    // Stops at both ends without wrapping round.
    if (to < 0 || to >= static_cast<int>(showModelList_.size())) return;
    pageView_->setCurrentPageIndex(to);
    setPageViewShowByPageIndex(to);
}

void JianqiaoWin::onChangeLook() {
    // The look already worn only gets a notice. Otherwise the request goes out, and the button's
    // title changes when the model's reply redraws the page.
    if (curShowModelId_ != st().currentModelId) {
        JianqiaoModel::instance().askToChangeModel(curShowModelId_);
    } else {
        CenterNotice::addNotice("已幻化");
    }
}

void JianqiaoWin::updateAttInfo() {
    fightValue_->setString(fmt::format("{}", static_cast<long long>(Utils::math_round(st().allFightValue))));
    const auto& atts = st().attArray;
    // The layout has four lines: attributes beyond the fourth are not shown, and lines without an
    // attribute are hidden.
    for (std::size_t i = 0; i < 4; ++i) {
        const bool has = i < atts.size();
        attName_[i]->setVisible(has);
        attValue_[i]->setVisible(has);
        if (!has) continue;
        attName_[i]->setString(tipstext::attrName(atts[i].type));
        attValue_[i]->setString("+" + valueText(atts[i].type, atts[i].value));
    }
    // At an isJinjieState level the gain is the difference to the next level's row. At other
    // levels it is the timesAttr entry for the current level.
    const AttributeList gains = Config::getJinjieStateByLv(st().currentLv) ? Config::getNextStateAddAtt(st().currentLv)
                                                                          : Config::getBlessAddAtt(st().currentLv);
    for (std::size_t i = 0; i < 4; ++i) {
        // Gains are matched to the lines by position, not by type, so they must come in the same
        // order as the attributes above. A gain of 0 hides its line.
        const bool has = i < gains.size() && gains[i].value != 0;
        nextValue_[i]->setVisible(has);
        upFlag_[i]->setVisible(has);
        if (has) nextValue_[i]->setString(valueText(gains[i].type, gains[i].value));
    }
    const long long fight = ItemModel::countFightValue(gains);
    fightUp_->setVisible(fight > 0);
    fightAdd_->setVisible(fight > 0);
    if (fight > 0) fightAdd_->setString(std::to_string(fight));
}

void JianqiaoWin::updateProgress() {
    const int need = Config::getStateNeedBless(st().currentLv);
    currentNum_->setString(fmt::format("{}/{}", st().currentProgress, need));
    // A need of 0 leaves the bar empty.
    bar_->setPercent(need > 0 ? std::min(100.0f, 100.0f * st().currentProgress / need) : 0.0f);
    updateButtons();
}

// Sets titles and touch from two things: the level and whether the timer runs. It has to be called
// after either changes.
void JianqiaoWin::updateButtons() {
    const bool top = st().currentLv >= Config::getStateUpMaxLv();
    // At the top level both buttons are dimmed and take the plain titles, even if the timer is
    // still running. The next tick then ends it in tryUpStep().
    if (top) {
        startBtn_->setTitleText("修炼");
        autoBtn_->setTitleText("自动修炼");
        for (const auto& b : {startBtn_, autoBtn_}) {
            b->setBright(false);
            b->setTouchEnabled(false);
        }
        return;
    }
    const bool tupo = Config::getJinjieStateByLv(st().currentLv);
    startBtn_->setTitleText(tupo ? "突破" : "修炼");
    // While the timer runs this button cancels it, so its title says so before the kind of step
    // matters.
    autoBtn_->setTitleText(autoRunning() ? "取消自动" : (tupo ? "自动突破" : "自动修炼"));
    for (const auto& b : {startBtn_, autoBtn_}) {
        b->setBright(true);
        b->setTouchEnabled(true);
    }
}

// Redraws the cost of the next step and stores the need and the stock that tryUpStep() compares.
void JianqiaoWin::updateNeedInfo() {
    const auto [ids, needed] = Config::getStateUpNeed(st().currentLv);
    needJinjieNum_ = needed;
    needNum_->setString(std::to_string(needed));
    totalJinjieNum_ = 0;
    // The items are alternatives counted together: 3 of one and 4 of another cover a need of 5.
    // The slot below shows only the first of them.
    for (int id : ids) totalJinjieNum_ += ItemModel::instance().getItemCountById(id);
    needSolt_->removeAllChildren();
    slot_ = BagSlot::create();
    needSolt_->addChild(slot_->view);
    if (!ids.empty()) {
        const int first = ids.front();
        slot_->setIconByItemId(first);
        // The id is captured by value because the list it comes from is local and gone by the time
        // of the click.
        slot_->setClickEvent([first] { TipsModel::instance().openTipsByItemId(first); });
    }
    allNum_->setString(std::to_string(totalJinjieNum_));
    // Short of the need: red, shaded to read on the dark panel.
    needNum_->setTextColor(totalJinjieNum_ >= needed
                               ? engine::Color4B(255, 255, 255, 255)
                               : readable::onDark(engine::Color4B(255, 0, 0, 255), needNum_->getFontSize()));
}

// Checks the level, the money and the materials in that order, and sends only if all pass. Each
// failure also ends the automatic advance, so a timer tick cannot repeat the same notice. The
// result is true only when a request was sent.
bool JianqiaoWin::tryUpStep() {
    if (st().currentLv >= Config::getStateUpMaxLv()) {
        CenterNotice::addNotice("已达到最高阶");
        stopAuto();
        return false;
    }
    const auto [type, amount] = Config::getNeedMoney(st().currentLv);
    auto hero = EntityManager::instance().get_player_avatar();
    // A cost of 0 skips the check. Without a hero the purse cannot be read, so a cost above 0
    // counts as not affordable.
    if (amount > 0 && (!hero || !hero->purse().checkMoneyEnough(type, amount, true))) {
        stopAuto();
        return false;
    }
    // Ticking the auto-buy box lifts this check, and the request then carries 1 instead of 0. The
    // counts are those of the last updateNeedInfo().
    if (!autoBuy_->isSelected() && totalJinjieNum_ < needJinjieNum_) {
        CenterNotice::addNotice("材料不足");
        stopAuto();
        return false;
    }
    JianqiaoModel::instance().askToUpState(autoBuy_->isSelected() ? 1 : 0);
    return true;
}

void JianqiaoWin::onUpStep() { tryUpStep(); }

// Works as a toggle. The first step is tried at once, and the timer starts only if it was sent, so
// a failed condition never begins a run. Later ticks repeat the same checks.
void JianqiaoWin::onAutoUpStep() {
    if (autoRunning()) {
        stopAuto();
        return;
    }
    if (!tryUpStep()) return;
    autoBuyTimer_.start(kAutoInterval, [this](float) { tryUpStep(); });
    // Called after the start because the button's title depends on autoRunning().
    updateButtons();
}

// Also called when no timer runs, as on a failed manual step; the buttons are then simply redrawn.
void JianqiaoWin::stopAuto() {
    autoBuyTimer_.stop();
    updateButtons();
}

// Serves both pills: the flag picks the widgets, counts and limits, so a change here affects the
// two alike.
void JianqiaoWin::updatePill(bool xian) {
    Pill& p = xian ? xian_ : ling_;
    const int used = xian ? st().xiandanUsedCount : st().lindanUsedCount;
    const int pillId = xian ? Config::getXiandanItemId() : Config::getLingDanItemId();
    const int owned = ItemModel::instance().getItemCountById(pillId);
    (xian ? xiandanCount_ : lingdanCount_) = owned;
    p.used->setString(std::to_string(used));
    p.owned->setString(std::to_string(owned));
    p.sprite->loadTexture(ItemConfig::getItemIcon(pillId));
    // The mark is cleared first and set again only in the open branch, so a locked pill shows
    // none.
    p.root->setNoticeVisibleState(false);
    const int openLv = xian ? Config::getXianDanUseOpenLv() : Config::getLingDanUseOpenLv();
    const int lv = st().currentLv;
    // An opening level of 0 means no row sets a limit. The pill then counts as open, but with a
    // limit of 0 its mark stays off.
    const bool open = lv >= openLv;
    engineUIHelper::setIsGray(!open, p.sprite.get());
    p.open->setVisible(!open);
    if (open) {
        const int cap = xian ? Config::getXianDanUseTimeLimit(lv) : Config::getLingDanUseTimeLimit(lv);
        // The mark needs a pill in the bag and room under the limit: with a limit of 5, having
        // used 3 and owning 2 shows it, and having used 5 does not.
        p.root->setNoticeVisibleState(owned != 0 && used < cap);
    } else {
        // The opening level is an internal one, so it is turned into the displayed stage before
        // the player sees it.
        p.open->setString(std::to_string(Config::changeToshowLv(openLv)) + "阶开启");
    }
    if (xian) {
        // An open tip window is told the new used count too, so it does not go on showing the old
        // one.
        if (UIManager::instance().find_window(PillTipWin::kWindowName)) PillTipWin::udpateXiandanMedicine(used);
    } else if (UIManager::instance().find_window(LingdanWin::kWindowName)) {
        LingdanWin::udpateLindanMedicine(used);
    }
}

void JianqiaoWin::udpateLindanMedicine() { updatePill(false); }
void JianqiaoWin::udpateXiandanMedicine() { updatePill(true); }

// Before the opening level the click only names the stage needed. After it, the tip window opens
// with the current limit and that of the next level.
void JianqiaoWin::onLingdan() {
    const int openLv = Config::getLingDanUseOpenLv();
    const int lv = st().currentLv;
    if (lv < openLv) {
        CenterNotice::addNotice("剑鞘" + std::to_string(Config::changeToshowLv(openLv)) + "阶开启");
        return;
    }
    // Capped because a level past the table would give a limit of 0. With 100 rows, level 100
    // passes its own limit twice.
    const int next = std::min(lv + 1, Config::getStateUpMaxLv());
    // The used and owned counts are taken from the labels, so they are as fresh as the last
    // updatePill().
    LingdanWin::createTipWin(ling_.used->getString(), ling_.owned->getString(), Config::getLingDanUseTimeLimit(lv),
                             Config::getLingDanUseTimeLimit(next), Config::getLingDanItemId(), kShowKind);
}

// The same path as onLingdan() with the other pill's levels, limits and tip window; a change to
// one usually belongs in both.
void JianqiaoWin::onXiandan() {
    const int openLv = Config::getXianDanUseOpenLv();
    const int lv = st().currentLv;
    if (lv < openLv) {
        CenterNotice::addNotice("剑鞘" + std::to_string(Config::changeToshowLv(openLv)) + "阶开启");
        return;
    }
    const int next = std::min(lv + 1, Config::getStateUpMaxLv());
    PillTipWin::createTipWin(xian_.used->getString(), xian_.owned->getString(), Config::getXianDanUseTimeLimit(lv),
                             Config::getXianDanUseTimeLimit(next), Config::getXiandanItemId(), kShowKind);
}
