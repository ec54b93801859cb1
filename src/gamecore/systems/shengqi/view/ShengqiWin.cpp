/*
 * Builds the tabs once in the constructor and afterwards redraws from a copy of the model's
 * record. Choosing a tab and receiving a reply both end in showDetail, which either asks the
 * server for a missing record or stores the record in shown_ and runs the four refresh steps.
 * Those steps read shown_ unchecked, apart from refreshModel, so they must not run before it is
 * set. Clicks on the activation and soul-binding buttons just send requests; the drawing changes
 * when the reply comes back through the model.
 */
#include "gamecore/systems/shengqi/view/ShengqiWin.h"

#include <fmt/format.h>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/UserSkill.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/role/view/SkillTips.h"
#include "gamecore/systems/tips/view/TipsText.h"

namespace {

using SQConfig = ShengqiConfig;

// An effect and its place inside the star widget; entry i - 1 belongs to widget fuhun followed by
// i.
struct Element {
    int effect;
    float x, y;
};
constexpr Element kElements[5] = {{1004, 28, 27}, {1001, 30, 30}, {1002, 30, 30}, {1000, 30, 30}, {1003, 35, 30}};

}  // namespace

ShengqiWin::ShengqiWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // 1. Close.
    requiredWidget<engine::Button>("button_Close")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().closeWindow(kWindowName); });
    // 2. Both panels hidden, the star elements' effects started.
    requiredWidget<engine::Widget>("shengqiPanel")->setVisible(false);
    requiredWidget<engine::Widget>("fuhunPanel")->setVisible(false);
    // Widgets count from 1 and the arrays from 0. The handles are kept so that refreshFuhun can
    // hide or show each effect without starting it again.
    for (int i = 1; i <= 5; ++i) {
        const auto& e = kElements[i - 1];
        auto element = requiredWidget<engine::Widget>(fmt::format("fuhun{}", i));
        elementEffects_[static_cast<std::size_t>(i - 1)] =
            EffectManage::playUIEffectForEver(element.get(), e.effect, e.x, e.y, 99, {}, true);
    }
    // 3, 4.
    auto model = requiredWidget<engine::Widget>("tabModel");
    // The model tab serves as the template for the clones and stays hidden itself, so each clone
    // has to be made visible.
    model->setVisible(false);
    requiredWidget<engine::Widget>("changeBtn")->setVisible(false);
    requiredWidget<engine::Widget>("changeBtn")->addClickEventListener([this](engine::Widget*) { clickChange(); });
    requiredWidget<engine::Widget>("shengqiPanel")->setVisible(true);
    // The caption names the panel the button leads to, not the one on screen.
    requiredWidget<engine::Text>("changeText")->setString("附魂");
    requiredWidget<engine::Widget>("jihuoBtn")->addClickEventListener([this](engine::Widget*) { clickJihuo(); });
    requiredWidget<engine::Widget>("fuhunBtn")->addClickEventListener([this](engine::Widget*) { clickFuhun(); });
    // 5. The tabs of the artifacts open at the hero's level.
    auto hero = EntityManager::instance().get_player_avatar();
    // Without a hero or a known level this is 0, and just the rows with openLv of 0 or less get a
    // tab.
    const int level = hero ? hero->getLevel().value_or(0) : 0;
    auto list = requiredWidget<engine::ListView>("tabList");
    for (const auto* row : SQConfig::getShowShengqiCfgByLv(level)) {
        auto copy = model->clone();
        if (!copy) continue;
        copy->setVisible(true);
        if (auto name = engine::seekWidgetByName<engine::Text>(copy.get(), "nameText")) name->setString(row->name);
        auto button = engine::seekWidgetByName<engine::Button>(copy.get(), "tabBtn");
        // Taken right before the push, so it equals the tab's place in tabs_ even when an earlier
        // clone failed and was skipped.
        const std::size_t index = tabs_.size();
        if (button) button->addClickEventListener([this, index](engine::Widget*) { selectTab(index); });
        list->pushBackCustomItem(copy);
        tabs_.push_back({row->id, copy, button});
        // This has to follow the push, because selectTab rejects an index that is not yet in
        // tabs_.
        if (index == 0) selectTab(0);
    }
}

// Moves the highlight and the selection to tab i, then draws its artifact. An index past the end
// changes nothing.
void ShengqiWin::selectTab(std::size_t i) {
    if (i >= tabs_.size()) return;
    if (highlighted_ && *highlighted_ != i && tabs_[*highlighted_].button) tabs_[*highlighted_].button->setHighlighted(false);
    if (tabs_[i].button) tabs_[i].button->setHighlighted(true);
    highlighted_ = i;
    // Set before showDetail, which drops any id other than the selected one.
    selected_ = tabs_[i].id;
    // The button stays hidden while a record is awaited; refreshChange shows it again if the
    // artifact has enough totems.
    requiredWidget<engine::Widget>("changeBtn")->setVisible(false);
    showDetail(tabs_[i].id);
}

void ShengqiWin::showDetail(int shengqiId) {
    // A late reply for an artifact the player has already left must not replace the one on screen.
    // Before the first selection any id passes.
    if (selected_ && *selected_ != shengqiId) return;
    // asked_ is the artifact wanted and shown_ the last one drawn, so the two differ while a first
    // reply is on its way.
    asked_ = shengqiId;
    const auto* info = ShengqiModel::instance().getShengqiInfoById(shengqiId);
    if (!info) {
        // Nothing is redrawn now; onInfo stores the record and calls showDetail again, which then
        // finds it.
        ShengqiModel::requestShengqiInfo(shengqiId);
        return;
    }
    // This is a copy, so a later change of the record becomes visible at the next showDetail and
    // not before.
    shown_ = *info;
    refreshModel();
    refreshChange();
    refreshArtifact();
    refreshFuhun();
}

void ShengqiWin::refreshModel() {
    // Replies for the same artifact, such as a new star, leave the running effect alone instead of
    // restarting it.
    if (!shown_ || shown_->shengqiId == modelShown_) return;
    modelShown_ = shown_->shengqiId;
    const auto display = SQConfig::displayOf(modelShown_);
    const char* holders[] = {"shengqiModelPanel1", "shengqiModelPanel2"};
    for (std::size_t i = 0; i < 2; ++i) {
        auto panel = requiredWidget<engine::Widget>(holders[i]);
        // The old effect is ended before its handle is dropped and the panel emptied. An artifact
        // without a display entry then leaves both panels empty.
        if (modelEffects_[i]) modelEffects_[i]->remove();
        modelEffects_[i].reset();
        panel->removeAllChildren();
        if (display) {
            modelEffects_[i] =
                EffectManage::playUIEffectForEver(panel.get(), display->modelId, display->x, display->y, 99, {}, true);
        }
    }
}

void ShengqiWin::refreshChange() {
    auto change = requiredWidget<engine::Widget>("changeBtn");
    // With enough totems just the button appears and the open panel stays, so a reply to a star
    // request does not throw the player back to the artifact panel. An id without a row needs 999
    // totems.
    if (shown_->tutengNum >= SQConfig::getOpenFuhunNeedTutengNum(shown_->shengqiId)) {
        change->setVisible(true);
        return;
    }
    change->setVisible(false);
    // Needed when the soul-binding panel was open and the newly chosen artifact has not unlocked
    // it.
    requiredWidget<engine::Widget>("shengqiPanel")->setVisible(true);
    requiredWidget<engine::Widget>("fuhunPanel")->setVisible(false);
    requiredWidget<engine::Text>("changeText")->setString("附魂");
}

void ShengqiWin::clickChange() {
    auto artifact = requiredWidget<engine::Widget>("shengqiPanel");
    auto fuhun = requiredWidget<engine::Widget>("fuhunPanel");
    // The artifact panel's visibility is the switch's whole state; the other panel and the caption
    // are derived from it.
    const bool toFuhun = artifact->isVisible();
    artifact->setVisible(!toFuhun);
    fuhun->setVisible(toFuhun);
    requiredWidget<engine::Text>("changeText")->setString(toFuhun ? "圣器" : "附魂");
}

// Fills four numbered rows from widget name prefixes: "attName" and 1 give "attName1". Entries
// past the fourth are not shown. Name and value follow lists.now while the gain and its flag
// follow lists.gain, matched by position and not by type, so both lists must come in the same
// order.
void ShengqiWin::attrRows(const char* name, const char* value, const char* next, const char* flag,
                          const ShengqiModel::Lists& lists, bool alwaysPlus) {
    for (std::size_t i = 1; i <= 4; ++i) {
        auto n = requiredWidget<engine::Text>(fmt::format("{}{}", name, i));
        auto v = requiredWidget<engine::Text>(fmt::format("{}{}", value, i));
        auto g = requiredWidget<engine::Text>(fmt::format("{}{}", next, i));
        auto f = requiredWidget<engine::Widget>(fmt::format("{}{}", flag, i));
        const bool has = i <= lists.now.size();
        n->setVisible(has);
        v->setVisible(has);
        if (has) {
            const auto& a = lists.now[i - 1];
            n->setString(tipstext::attrName(a.type));
            const auto text = tipstext::displayText(getAttributeValue(a.type, a.value));
            // A zero reads "+0" with alwaysPlus and "0" without it.
            v->setString((alwaysPlus || a.value > 0 ? "+" : "") + text);
        }
        const bool gain = lists.gain && i <= lists.gain->size();
        g->setVisible(gain);
        f->setVisible(gain);
        if (gain) {
            const auto& a = (*lists.gain)[i - 1];
            g->setString(tipstext::displayText(getAttributeValue(a.type, a.value)));
        }
    }
}

void ShengqiWin::costSlot(const char* holder, const std::optional<ShengqiConfig::Cost>& cost) {
    auto panel = requiredWidget<engine::Widget>(holder);
    // Emptied first, so that a missing cost leaves no slot of the previous artifact or step
    // behind.
    panel->removeAllChildren();
    if (!cost) return;
    auto slot = BagSlot::create();
    slot->setDataById(cost->itemId);
    // Held against needed: 3 owned of 10 required reads "3/10".
    slot->setCountString(fmt::format("{}/{}", ItemModel::instance().getItemCountById(cost->itemId), cost->count));
    panel->addChild(slot->view);
    (std::string_view(holder) == "jihuoNeedBg" ? jihuoSlot_ : fuhunSlot_) = slot;
}

void ShengqiWin::refreshArtifact() {
    const auto& info = *shown_;
    for (int i = 1; i <= 4; ++i) {
        // Totem i is lit from tutengNum i upward: with 2 active, pictures 1 and 2 are coloured, 3
        // and 4 gray.
        requiredWidget<engine::ImageView>(fmt::format("tuteng{}", i))
            ->loadTexture(info.tutengNum >= i ? fmt::format("ui/shengqi/tuteng{}.png", i)
                                              : fmt::format("ui/shengqi/tuteng{}_gray.png", i));
    }
    const auto lists = ShengqiModel::artifactLists(info);
    attrRows("attName", "attValue", "nextValue", "upFlag_", lists, false);
    requiredWidget<engine::Text>("shengqiFightValue")->setString(std::to_string(ItemModel::countFightValue(lists.now)));
    // No next step and a next step that adds nothing look the same: the number and the arrow are
    // both hidden.
    const bool gain = lists.gain && !lists.gain->empty();
    auto add = requiredWidget<engine::Text>("shengqiAddValue");
    add->setVisible(gain);
    requiredWidget<engine::Widget>("shengqiUpFlag")->setVisible(gain);
    if (gain) add->setString(std::to_string(ItemModel::countFightValue(*lists.gain)));
    // The skill: without an entry the button keeps what it showed.
    auto skillBtn = requiredWidget<engine::Button>("shengqiSkillBtn");
    if (const auto skill = ShengqiModel::artifactSkill(info)) {
        skillBtn->loadTextureNormal(SkillConfig::get_skill_icon(skill->skillId));
        skillBtn->setTouchEnabled(true);
        // Copied by value because the click comes long after this function and its local skill are
        // gone.
        const auto s = *skill;
        skillBtn->addClickEventListener([s](engine::Widget*) {
            if (s.skillId == 0) return;
            if (auto* tips = dynamic_cast<SkillTips*>(UIManager::instance().showWindow(SkillTips::kWindowName).get())) {
                UserSkill us;
                us.skillId = s.skillId;
                us.level = s.skillLevel;
                tips->initView(us, s.skillLevel, false, false, true);
            }
        });
    }
    // The skill is shown in gray before activation as a preview of what activation brings.
    engineUIHelper::setIsGray(!info.isActivate, skillBtn.get());
    auto needPanel = requiredWidget<engine::Widget>("needPanel");
    auto maxImg = requiredWidget<engine::Widget>("maxImg");
    std::optional<ShengqiConfig::Cost> cost;
    if (!info.isActivate) {
        requiredWidget<engine::Text>("jihuoText")->setString(kActivate);
        cost = SQConfig::getShengqiActivateNeedInfo(info.shengqiId);
        needPanel->setVisible(true);
        maxImg->setVisible(false);
    } else {
        requiredWidget<engine::Text>("jihuoText")->setString(kTotem);
        // Nothing comes back when no further totem row exists; the cost panel then gives way to
        // the maximum picture. Before activation the cost panel is shown in either case.
        cost = SQConfig::getShengqiTutengUpNeedInfo(info.shengqiId, info.tutengNum);
        needPanel->setVisible(cost.has_value());
        maxImg->setVisible(!cost);
    }
    costSlot("jihuoNeedBg", cost);
}

void ShengqiWin::refreshFuhun() {
    const auto& info = *shown_;
    // Stars left over within the current level. At five stars per level, 13 stars are level 2 with
    // 3 lit, and 10 stars are level 2 with none lit.
    const int shownStars = SQConfig::getShowStarNum(info.fuhunStar);
    for (int i = 1; i <= 5; ++i) {
        const bool lit = shownStars >= i;
        auto element = requiredWidget<engine::Widget>(fmt::format("fuhun{}", i));
        engineUIHelper::setIsGray(!lit, element.get());
        requiredWidget<engine::ImageView>(fmt::format("fuhunLvEffect{}", i))
            ->loadTexture(lit ? "ui/shengqi/yuansuEffect1.png" : "ui/shengqi/yuansuEffect2.png");
        if (auto& e = elementEffects_[static_cast<std::size_t>(i - 1)]) e->setVisible(lit);
    }
    const int level = SQConfig::getStarNumToLv(info.fuhunStar);
    auto left = requiredWidget<engine::ImageView>("image_age_1");
    auto mid = requiredWidget<engine::ImageView>("image_age_2");
    auto right = requiredWidget<engine::ImageView>("image_age_3");
    auto digit = [](engine::ImageView& img, int d) { img.loadTexture(fmt::format("ui/up_step/{}.png", d)); };
    // The middle picture is always used, so that one digit stands centred: 7 uses the middle, 42
    // the middle and right, 237 all three.
    left->setVisible(level >= 100);
    right->setVisible(level >= 10);
    mid->setVisible(true);
    if (level < 10) {
        digit(*mid, level);
    } else if (level < 100) {
        digit(*mid, level / 10);
        digit(*right, level % 10);
    } else {
        // The remainder keeps each value a single digit, as the pictures are named by digit. A
        // level of 1000 or more would show its last three digits.
        digit(*left, level / 100 % 10);
        digit(*mid, level / 10 % 10);
        digit(*right, level % 10);
    }
    const auto lists = ShengqiModel::fuhunLists(info);
    attrRows("fuhunAttName", "fuhunAttValue", "fuhunNextValue", "fuhunUpFlag_", lists, true);
    const auto special = SQConfig::getfuhunSpecialAtt(info.shengqiId, info.fuhunStar);
    auto nowText = requiredWidget<engine::Text>("specialAttText");
    auto nextText = requiredWidget<engine::Text>("specialAttNextText");
    auto condition = requiredWidget<engine::Text>("conditionText");
    // raise counts hundredths of a per cent, so 1500 reads 15%. The integer division drops a
    // fraction: 250 reads 2%.
    nowText->setString(special.now ? fmt::format("{}全属性+{}%", SQConfig::getShengqiName(special.now->shengqiId).value_or(""),
                                                 special.now->raise / 100)
                                   : std::string{});
    if (special.next) {
        nextText->setString(fmt::format("(+{}%)", special.next->raise / 100));
        // Placed after nowText has its new string, because the position depends on that text's
        // width.
        nextText->setPosition({nowText->getPosition().x + nowText->getContentSize().width + 5, nowText->getPosition().y});
        condition->setString(fmt::format("附魂等级达到{}级时激活", special.nextLevel));
    } else {
        nextText->setString("");
        condition->setString("");
    }
    requiredWidget<engine::Text>("fumoFightValue")->setString(std::to_string(ItemModel::countFightValue(lists.now)));
    const bool gain = lists.gain && !lists.gain->empty();
    auto add = requiredWidget<engine::Text>("fumoAddValue");
    add->setVisible(gain);
    requiredWidget<engine::Widget>("fumoUpFlag")->setVisible(gain);
    if (gain) add->setString(std::to_string(ItemModel::countFightValue(*lists.gain)));
    const auto cost = SQConfig::getfuhunStarUpNeed(info.shengqiId, info.fuhunStar);
    requiredWidget<engine::Widget>("fuhunNeedPanel")->setVisible(cost.has_value());
    requiredWidget<engine::Widget>("fuhunMaxImg")->setVisible(!cost);
    costSlot("fuhunNeedBg", cost);
}

// One button serves two steps: it activates the artifact first and its totems afterwards. Without
// a drawn record it does nothing, since the step could not be told.
void ShengqiWin::clickJihuo() {
    if (!shown_) return;
    if (shown_->isActivate) {
        ShengqiModel::requestJihuoTuteng(shown_->shengqiId);
    } else {
        ShengqiModel::requestShengqiJihuo(shown_->shengqiId);
    }
}

void ShengqiWin::clickFuhun() {
    // 0 is the default id of an empty record and is not sent.
    if (!asked_ || *asked_ == 0) return;
    ShengqiModel::requestShengqiFuhun(*asked_);
}
