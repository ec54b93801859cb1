/*
 * Runs the hero's dragon-soul window, where a touched part opens a side panel for activating it or
 * breaking through to the next level, optionally with a rune that raises the chance. curPos_
 * (1-based, 0 for none) and curState_ decide what the side panel shows, and nearly every click
 * handler reads one of them. Server data arrives through the model, whose refresh calls redraw the
 * ring and, through selectAttriPanel, the panel of the selected part. The chosen rune in posyId_
 * and the cached baseRate_ feed the displayed chance, so baseRate_ has to be set before drawRate
 * runs.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/dragonSoul/view/DragonSoulWin.h"

#include <algorithm>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/role/view/RoleWinView.h"
#include "gamecore/systems/tips/model/TipsModel.h"

namespace look = dragonsoullook;

namespace {

constexpr engine::Color4B kEnough{0, 255, 0, 255};
constexpr engine::Color4B kShort{255, 0, 0, 255};
constexpr float kBoxWidth = 320.0f;

}  // namespace

DragonSoulWin::DragonSoulWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // The ring comes first: the figure area, and the summary drawn at the end of this constructor,
    // are reached through it.
    ring_ = std::make_unique<look::DragonSoulRing>(
        *this, [this](int k) { touchPart(k); }, [this](int kind) { clickSkill(kind); });
    w_.header = requiredWidget<engine::Text>("Text_header");
    w_.partPanel = requiredWidget<engine::Layout>("Panel_part");
    w_.partTitle = requiredWidget<engine::Text>("Text_partTitle");
    w_.attrs = requiredWidget<engine::ListView>("ListView_attrs");
    w_.materialName = requiredWidget<engine::Text>("Text_materialName");
    w_.materialCount = requiredWidget<engine::Text>("Text_materialCount");
    w_.activatePanel = requiredWidget<engine::Layout>("Panel_activate");
    w_.activate = requiredWidget<engine::Button>("Button_activate");
    w_.upPanel = requiredWidget<engine::Layout>("Panel_up");
    w_.curLevel = requiredWidget<engine::Text>("Text_curLevel");
    w_.levelArrow = requiredWidget<engine::ImageView>("Image_levelArrow");
    w_.nextLevel = requiredWidget<engine::Text>("Text_nextLevel");
    w_.returnText = requiredWidget<engine::Text>("Text_return");
    w_.rate = requiredWidget<engine::Text>("Text_rate");
    w_.runeSlot = requiredWidget<engine::Layout>("Panel_rune");
    w_.runeIcon = requiredWidget<engine::ImageView>("Image_runeIcon");
    w_.runeHint = requiredWidget<engine::Text>("Text_runeHint");
    w_.runeCount = requiredWidget<engine::Text>("Text_runeCount");
    w_.runeRemove = requiredWidget<engine::Button>("Button_runeRemove");
    w_.up = requiredWidget<engine::Button>("Button_up");
    w_.get = requiredWidget<engine::Button>("Button_get");
    w_.runeListPanel = requiredWidget<engine::Layout>("Panel_runeList");
    w_.runeList = requiredWidget<engine::ListView>("ListView_runes");
    auto close = requiredWidget<engine::Button>("Button_close");
    auto material = requiredWidget<engine::Layout>("Panel_material");

    material_ = BagSlot::create();
    material->addChild(material_->view);

    w_.runeCount->setVisible(false);
    w_.runeRemove->setVisible(false);
    w_.runeHint->setVisible(true);
    // The hero's model is placed in the ring's figure area.
    EntityManager::instance().displayModels().createShowPlayer(ring_->figureArea().get());

    w_.activate->addClickEventListener([this](engine::Widget*) { clickActivate(); });
    w_.up->addClickEventListener([this](engine::Widget*) { clickBreakthrough(); });
    w_.get->addClickEventListener([this](engine::Widget*) { clickGet(); });
    w_.runeSlot->setTouchEnabled(true);
    w_.runeSlot->addClickEventListener([this](engine::Widget*) { clickRuneSlot(); });
    w_.runeRemove->addClickEventListener([this](engine::Widget*) { clickRuneRemove(); });
    // The root is a plain node pointer; a background click can be attached only if it is also a
    // widget.
    if (auto bg = std::dynamic_pointer_cast<engine::Widget>(view)) {
        bg->setTouchEnabled(true);
        bg->addClickEventListener([this](engine::Widget*) { clickBackground(); });
    }
    close->addClickEventListener([this](engine::Widget*) { clickClose(); });

    // Starts on the summary, which needs the ring and the widgets above to be bound. The data
    // request follows, so that a reply finds the window already set up.
    selectAttriPanel(State::DEFUALT);
    DragonSoulModel::instance().requestDragonSoulData();
}

// Null when the model has no entry for curPos_, so callers check the result before use.
const DragonSoulModel::Part* DragonSoulWin::selectedPart() const {
    return DragonSoulModel::entry(DragonSoulModel::instance().getEquiTab(), curPos_);
}

// ---- refreshes ----

void DragonSoulWin::upDataEquPanelInfo() {
    // Redraws the ring from the model. The selected part's panel is switched along with it, so a
    // part that has just been activated moves from the activation panel to the breakthrough panel
    // without another touch.
    const auto& model = DragonSoulModel::instance();
    for (int k = 1; k <= DragonSoulModel::kParts; ++k) {
        const auto* part = DragonSoulModel::entry(model.getEquiTab(), k);
        const State state = part ? look::partState(*part) : State::NONE;
        ring_->drawPart(k, part, state, true, curPos_);
        if (part && k == curPos_) {
            selectAttriPanel(state);
            // The level texts are set here because selectAttriPanel does not touch them.
            setLevelTexts(*part);
        }
    }
    ring_->drawSkills(model.getAttackSkillNum(), model.getDefenceSkillNum(), model.getSkillAttackLev(),
                      model.getSkillDefenceLev());
}

void DragonSoulWin::upDataEquAttriPanel() {
    // DEFUALT stands for the summary view, in which no part is selected.
    if (curState_ == State::DEFUALT) return;
    upCurEquAttriPanel();
}

void DragonSoulWin::refreshLeftAttri() {
    ring_->drawSummary(DragonSoulModel::instance().getEquiTab(), true);
}

void DragonSoulWin::setLevelTexts(const DragonSoulModel::Part& part) {
    // Below the limit, level 3 shows "3阶" and "4阶". At the limit the next level and the button
    // both read kFull and the arrow between the levels disappears.
    const bool atMax = part.level >= DragonSoulModel::instance().getMaxLevel(part.pos + 1);
    w_.curLevel->setString(std::to_string(part.level) + "阶");
    w_.nextLevel->setString(atMax ? kFull : std::to_string(part.level + 1) + "阶");
    w_.up->setTitleText(atMax ? kFull : "突破");
    w_.levelArrow->setVisible(!atMax);
}

// ---- the side panel ----

void DragonSoulWin::selectAttriPanel(State state) {
    // Stored first because the click handlers and upDataEquAttriPanel decide by it. The settings
    // below are the common case of a selected part; the summary case then reverses the ones that
    // differ. The rune list is closed on every switch, so a refresh of the selected part closes it
    // too.
    curState_ = state;
    w_.partPanel->setVisible(true);
    ring_->summaryPanel()->setVisible(false);
    w_.runeListPanel->setVisible(false);
    w_.header->setString("属性");
    switch (state) {
        case State::DEFUALT:
            ring_->summaryPanel()->setVisible(true);
            refreshLeftAttri();
            w_.partPanel->setVisible(false);
            w_.activatePanel->setVisible(false);
            w_.upPanel->setVisible(false);
            return;
        case State::ACTIVATE:
        case State::NONE:
            w_.activatePanel->setVisible(true);
            w_.upPanel->setVisible(false);
            w_.header->setString("可获得以下属性");
            // NONE shares this panel but hides the buttons: the attributes can be read, yet
            // activation is not offered.
            w_.activate->setVisible(state == State::ACTIVATE);
            w_.get->setVisible(state == State::ACTIVATE);
            upCurEquAttriPanel();
            return;
        case State::UP:
        case State::OVER:
            w_.upPanel->setVisible(true);
            w_.get->setVisible(true);
            // The button stays visible in OVER as well; clickBreakthrough then tells the player
            // what is lacking.
            w_.up->setVisible(true);
            w_.activatePanel->setVisible(false);
            // Refilled while hidden, so that the counts are current with the panel.
            fillRuneList();
            upCurEquAttriPanel();
            return;
    }
}

// Fills title, cost, attributes and chance for the selected part. Without a selected entry,
// nothing is changed.
void DragonSoulWin::upCurEquAttriPanel() {
    const auto* part = selectedPart();
    if (!part) return;
    const auto& model = DragonSoulModel::instance();
    const int index = part->pos + 1;
    const int max = model.getMaxLevel(index);
    // Level 0 has no row of its own here, so row 1 supplies the name and both rows are row 1.
    // Level 3 reads rows 3 and 4; at the maximum both are the last row.
    const auto* current = model.getPartLevelConf(index, std::max(part->level, 1));
    const auto* next = model.getPartLevelConf(index, part->level >= max ? max : part->level + 1);

    w_.partTitle->setString(current ? current->name : "");
    if (next) {
        material_->setIconByItemId(next->itemId);
        material_->setClickToOpenTips();
        const int have = ItemModel::instance().getItemCountById(next->itemId);
        w_.materialCount->setString(std::to_string(have) + "/" + std::to_string(next->itemCount));
        // Green when the bag holds enough for the step, red otherwise: 3 held with 5 needed shows
        // "3/5" in red.
        w_.materialCount->setTextColor(have >= next->itemCount ? kEnough : kShort);
        w_.materialName->setString(ItemConfig::getItemNameByItemId(next->itemId).value_or(""));
        const auto back = ItemConfig::getItemNameByItemId(next->returnItemId);
        w_.returnText->setString(back ? "(突破失败可获得" + *back + "*" + std::to_string(next->returnItemCount) + ")"
                                      : "");
        // Kept in a field because choosing or removing a rune changes the shown chance without
        // running this method again.
        baseRate_ = next->rate;
    } else {
        w_.materialCount->setString("");
        w_.materialName->setString("");
        w_.returnText->setString("");
        baseRate_ = 0;
    }
    drawAttrRows(*part, current, next);
    w_.attrs->jumpToTop();
    // Comes after baseRate_ is set; earlier it would show the chance of the part selected before.
    drawRate();
}

void DragonSoulWin::drawAttrRows(const DragonSoulModel::Part& part, const LongHunConf::LevelRow* current,
                                 const LongHunConf::LevelRow* next) {
    const auto& model = DragonSoulModel::instance();
    const int index = part.pos + 1;
    const std::string baseName = look::slotName(curPos_) + "基础属性";
    w_.attrs->removeAllItems();
    // A part without rolled attributes lists what its position can give, by name and icon with
    // blank values, followed by the base-attribute line.
    if (part.atts.empty()) {
        if (const auto* attrs = model.getCurPosAttri(index)) {
            for (const auto& [type, rec] : *attrs) {
                w_.attrs->pushBackCustomItem(look::attributeRow(rec.typeName, look::iconPath(type), "", ""));
            }
        }
        w_.attrs->pushBackCustomItem(look::attributeRow(baseName, std::nullopt, "", ""));
        return;
    }
    for (const auto& a : part.atts) {
        const int isPercent = model.getIsPerent(a.itype);
        // The current value comes from the server and the next one from the table, so each goes
        // through its own text helper. A level with no range, such as one past the last, shows
        // kNextFull.
        const auto* range = model.getCurPosLevelAttr(index, a.itype, part.level + 1);
        w_.attrs->pushBackCustomItem(look::attributeRow(
            model.getAttrName(a.itype).value_or(""), look::iconPath(a.itype), look::serverValueText(isPercent, a.val),
            range ? look::tableValueText(isPercent, *range) : kNextFull));
    }
    if (current) {
        // Falls back to the current row when there is no next one, so the two columns then show
        // the same rate.
        const std::string nextRate = std::to_string((next ? next : current)->equipBaseAttrRate) + "%";
        w_.attrs->pushBackCustomItem(
            look::attributeRow(baseName, std::nullopt, std::to_string(current->equipBaseAttrRate) + "%", nextRate));
    }
}

// ---- the parts ----

void DragonSoulWin::touchPart(int k) {
    const auto& model = DragonSoulModel::instance();
    const auto* part = DragonSoulModel::entry(model.getEquiTab(), k);
    if (!part) return;
    // Set before selectAttriPanel, which fills the panel through selectedPart(). The chosen rune
    // is kept, and drawRate looks up its bonus again for the new part.
    curPos_ = k;
    const auto* row = model.getPartLevelConf(part->pos + 1, std::max(part->level, 1));
    w_.partTitle->setString(row ? row->name : "");
    // Takes the state last drawn on the ring instead of working it out again, so the panel agrees
    // with the marks the player sees.
    const State state = ring_->part(k).state;
    if (state == State::UP || state == State::OVER) setLevelTexts(*part);
    selectAttriPanel(state);
    ring_->showHighlight(k);
}

void DragonSoulWin::clickSkill(int kind) {
    look::openSuitSkillTip(kind, DragonSoulModel::instance().getSkillLevel(kind));
}

// ---- activation and breakthrough ----

void DragonSoulWin::clickActivate() {
    if (curState_ != State::ACTIVATE) {
        ChatModel::instance().showText(kCannotActivate);
        return;
    }
    if (curPos_ < 1 || curPos_ > DragonSoulModel::kParts) return;
    // The request takes a 0-based position, so part 1 is sent as 0. Activation uses no rune, hence
    // the second 0.
    DragonSoulModel::instance().reqActivateOrUp(curPos_ - 1, 0);
}

// Checks in turn the maximum level, the body-refining level and the material, and stops at the
// first obstacle with its own message, so a player at the top level is not told about materials.
void DragonSoulWin::clickBreakthrough() {
    if (curPos_ < 1 || curPos_ > DragonSoulModel::kParts) return;
    const auto* part = selectedPart();
    if (!part) return;
    auto& model = DragonSoulModel::instance();
    const int index = part->pos + 1;
    if (part->level + 1 > model.getMaxLevel(index)) {
        ChatModel::instance().showText(kAtTop);
        return;
    }
    const auto* next = model.getPartLevelConf(index, part->level + 1);
    if (!next) return;
    // lingTiMet is also true while the body-refining level is unknown, in which case the request
    // goes ahead.
    lingTi_ = look::lingTiMet(*part);
    if (!lingTi_) {
        const std::string text = "需要灵体达到【" + model.getLianTiNameByLevel(next->lingTiLevel) + "】才可突破";
        Popup::create(
            text,
            [] {
                // The handler captures nothing and uses just static names, so it does not depend
                // on this window still existing when the player answers.
                UIManager::instance().showWindow(winnames::XiuLianWin);
                UIManager::instance().hide_window(kWindowName);
            },
            2, {"提升灵体", "取消"}, std::string("提示"), kBoxWidth);
        return;
    }
    if (ItemModel::instance().getItemCountById(next->itemId) <= 0) {
        ChatModel::instance().showText(kNoMaterial);
        return;
    }
    // 0 stands for no rune chosen.
    model.reqActivateOrUp(curPos_ - 1, posyId_.value_or(0));
}

void DragonSoulWin::clickGet() {
    UIManager::instance().showWindow(winnames::kfBossHallWin);
}

// ---- runes ----

void DragonSoulWin::drawRate() {
    // A rune chosen earlier may have been used up since. With none left the display returns to the
    // hint and the base chance, though posyId_ itself is kept.
    const int have = posyId_ ? ItemModel::instance().getItemCountById(*posyId_) : 0;
    if (!posyId_ || have < 1) {
        w_.runeHint->setVisible(true);
        w_.runeIcon->setVisible(false);
        w_.rate->setString(look::rateText(baseRate_));
        return;
    }
    w_.runeHint->setVisible(false);
    w_.runeIcon->setVisible(true);
    if (const auto* row = DragonSoulModel::instance().getPosyDataByLevel(*posyId_, curPos_)) {
        // The bonus is in the same unit as the base chance: 1250 with a bonus of 500 gives 1750,
        // shown as "17.5%". The sum is made in long long so it cannot overflow an int. If the rune
        // has no row for this part, the text stays unchanged.
        w_.rate->setString(look::rateText(static_cast<long long>(baseRate_) + row->addRate));
    }
}

void DragonSoulWin::fillRuneList() {
    w_.runeList->removeAllItems();
    runeSlots_.clear();
    for (const auto* rune : DragonSoulModel::instance().getAllPosyData()) {
        auto slot = BagSlot::create();
        slot->setIconByItemId(rune->itemId);
        slot->setCount(ItemModel::instance().getItemCountById(rune->itemId));
        // The id is copied into the click handler, so the handler does not hold on to the model's
        // rune record.
        const int id = rune->itemId;
        slot->view->setName("Panel_rune_" + std::to_string(id));
        slot->view->setTouchEnabled(true);
        slot->view->addClickEventListener([this, id](engine::Widget*) { clickRuneInList(id); });
        w_.runeList->pushBackCustomItem(slot->view);
        // The list receives just the view; runeSlots_ keeps the slot object itself. The move comes
        // last because the slot is used up to this point.
        runeSlots_.push_back(std::move(slot));
    }
}

void DragonSoulWin::openRuneList() {
    // Counts may have changed since the last fill, so the list is rebuilt before it is shown.
    fillRuneList();
    w_.runeListPanel->setVisible(true);
}

void DragonSoulWin::chooseRune(int runeItemId) {
    // Set before drawRate at the end, which reads it to add the rune's bonus.
    posyId_ = runeItemId;
    w_.runeIcon->loadTexture(ItemConfig::getItemIcon(runeItemId));
    w_.runeIcon->setVisible(true);
    if (const auto* row = DragonSoulModel::instance().getPosyDataByLevel(runeItemId, curPos_)) {
        // Shows held against needed for this part, such as "4/2"; without a row for the part there
        // is no needed amount, so the text is hidden.
        w_.runeCount->setString(std::to_string(ItemModel::instance().getItemCountById(runeItemId)) + "/" +
                                std::to_string(row->count));
        w_.runeCount->setVisible(true);
    } else {
        w_.runeCount->setVisible(false);
    }
    w_.runeHint->setVisible(false);
    w_.runeRemove->setVisible(true);
    drawRate();
}

void DragonSoulWin::clickRuneSlot() {
    // An empty slot opens the list to choose from; a filled one shows the rune's tips, and
    // swapping goes through the remove button.
    if (!posyId_) {
        openRuneList();
        return;
    }
    TipsModel::instance().openTipsByItemId(*posyId_);
}

void DragonSoulWin::clickRuneRemove() {
    // Cleared first, so the slot counts as empty again; the chance drops back to the base value
    // and the list opens for another choice.
    posyId_.reset();
    w_.runeHint->setVisible(true);
    w_.runeCount->setVisible(false);
    w_.runeRemove->setVisible(false);
    w_.runeIcon->setVisible(false);
    w_.rate->setString(look::rateText(baseRate_));
    openRuneList();
}

void DragonSoulWin::clickRuneInList(int runeItemId) {
    // A rune the player does not own cannot be chosen; its tips open instead and the list stays
    // open.
    if (ItemModel::instance().getItemCountById(runeItemId) > 0) {
        chooseRune(runeItemId);
        w_.runeListPanel->setVisible(false);
        return;
    }
    TipsModel::instance().openTipsByItemId(runeItemId);
}

void DragonSoulWin::clickBackground() {
    w_.runeListPanel->setVisible(false);
}

// ---- closing ----

void DragonSoulWin::clickClose() {
    // Closing takes two steps: from a part it returns to the summary, and from the summary it
    // hides this window together with the role window.
    if (curState_ == State::DEFUALT) {
        UIManager::instance().hide_window(RoleWinView::kWindowName);
        UIManager::instance().hide_window(kWindowName);
        return;
    }
    // Cleared before the summary is shown; otherwise the next ring refresh would find the part
    // still selected and reopen its panel. Highlighting 0 also resets the ring's old position, so
    // touching the same part again replays the effect.
    curPos_ = 0;
    ring_->showHighlight(0);
    selectAttriPanel(State::DEFUALT);
}
