/*
 * Runs the treasure window: a list of rows, a detail area for the selected treasure and the
 * formation slots. The constructor asks for the data and builds the rows from the config table;
 * updateList then redraws the rows from the model, restores a selection through selectRow and
 * redraws the slots. selectRow hands its record to updateProp, which fills stats, cost and passive
 * skills and calls updateNextProp for the next step's gains. The clicks rely on members left by
 * the last selection. Formation clicks change mark and count at once, and updateList recounts them
 * from the model.
 */
#include "gamecore/systems/fabao/view/FabaoWin.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>

#include "common/CommonDefines.h"
#include "common/helpers/EngineHelper.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ReadableColour.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/entity/companion/Fabao.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/instruction/instruct_index.h"
#include "gamecore/sound/SoundConfig.h"
#include "gamecore/sound/SoundManager.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/fabao/control/FabaoCC.h"
#include "gamecore/systems/fabao/view/FabaoDescWins.h"
#include "gamecore/systems/fabao/view/FabaoInfoWin.h"
#include "gamecore/systems/mall/model/MallModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/mall/view/DrugBuyWin.h"

namespace {

// The quality frames: entry 4 (purple) for a normal treasure, 5 (orange) for an awakened one.
constexpr const char* kFrames[] = {"ui/icon_color/rect_white.png",  "ui/icon_color/rect_green.png",
                                   "ui/icon_color/rect_blue.png",   "ui/icon_color/rect_purple.png",
                                   "ui/icon_color/rect_orange.png", "ui/icon_color/slot_bg_red.png"};
constexpr const char* kSelected = "ui/common_/select_yellow.png";
constexpr const char* kUnselected = "ui/common_/bg_item_common.png";
constexpr const char* kQualityMark = "ui/fabaonew/big_4.png";
// The grey of a treasure not yet owned, the green and red of a condition met
// or not; on the dark rows and panels each is shaded in its own hue to read
// (readable::onDark), the row names outlined in black.
constexpr engine::Color4B kGrey{55, 55, 55, 255};
constexpr engine::Color4B kNameOutline{0, 0, 0, 255};
constexpr engine::Color4B kCondMet{44, 134, 63, 255};
constexpr engine::Color4B kCondUnmet{255, 0, 0, 255};
constexpr int kHighColour = 4;
constexpr int kNormalColour = 3;

// Icon files are numbered by list position, not by config id: position 2 gives fabao_2.png.
std::string iconPath(int p) { return fmt::format("ui/common_/fabao_icon/fabao_{}.png", p); }

engine::Color4B rgba(engine::Color3B c) { return {c.r, c.g, c.b, 255}; }
engine::Color4B rgba(ColorRGB c) { return {c.r, c.g, c.b, 255}; }

engine::Color4B qualityColour(bool high) {
    return rgba(ItemConfig::getColor(high ? kHighColour : kNormalColour).value_or(engine::Color3B{255, 255, 255}));
}

// A row's name on its dark row.
engine::Color4B nameColour(bool high, float fontSize) { return readable::onDark(qualityColour(high), fontSize); }

const char* frameOf(bool high) { return kFrames[high ? 4 : 3]; }

bool isHigh(int configId) { return FabaoConfig::getFabaoTypeById(configId) == FabaoConfig::HIGH_TYPE; }

// Returns a copy, so the caller can keep it past the next activation message; none means no
// message yet or no entry for that index.
std::optional<FabaoModel::ActiveRecord> activeAt(int index) {
    const auto& actives = FabaoModel::instance().getActiveData();
    if (!actives) return std::nullopt;
    auto it = actives->find(index);
    if (it == actives->end()) return std::nullopt;
    return it->second;
}

// An absent attribute reads as 0, which lets two lists be subtracted without checking that both
// hold the type.
double valueOf(const AttributeList& list, int type) {
    for (const auto& a : list) {
        if (a.type == type) return a.value;
    }
    return 0.0;
}

// Cuts the fraction toward zero: 12.9 becomes 12 and -0.5 becomes 0.
std::string whole(double v) { return std::to_string(static_cast<long long>(v)); }

// The number a label shows; 0 for a text that is not one.
long long shownNumber(const engine::Text& t) {
    const auto& s = t.getString();
    // from_chars leaves v alone when the text does not start with a number, hence the 0; 12/30
    // would read as 12.
    long long v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

bool activated(const std::optional<FabaoModel::ActiveRecord>& s) {
    return s && (s->ifActiveLow == 1 || s->ifActiveHigh == 1);
}

}  // namespace

FabaoWin::FabaoWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // Sent first, but the rows below come from the config table and do not wait for the reply.
    FabaoCC::reqFabaoInfo();

    w_.jiePanel = requiredWidget<engine::Layout>("jiePanel");
    w_.starPanel = requiredWidget<engine::Layout>("starPanel");
    // Digit labels with 32 by 40 glyphs; the left anchor makes them grow to the right, and
    // placeStageGroup relies on the width of 32.
    w_.stageLabel = engine::TextAtlas::create("1", kDigits, 32, 40, "0");
    w_.starLabel = engine::TextAtlas::create("1", kDigits, 32, 40, "0");
    w_.stageLabel->setAnchorPoint({0, 0.5f});
    w_.starLabel->setAnchorPoint({0, 0.5f});
    w_.stageLabel->setPosition({0, 20});
    w_.starLabel->setPosition({0, 20});
    w_.jiePanel->addChild(w_.stageLabel);
    w_.starPanel->addChild(w_.starLabel);

    w_.listView = requiredWidget<engine::ListView>("listView");
    w_.displayBg = requiredWidget<engine::Layout>("displayBg");
    w_.name = requiredWidget<engine::Text>("Text_36");
    w_.quality = requiredWidget<engine::ImageView>("quality");
    for (int k = 1; k <= 4; ++k) w_.skillBg.push_back(requiredWidget<engine::ImageView>(fmt::format("skillBg_{}", k)));
    w_.previewBtn = requiredWidget<engine::Button>("previewBtn");
    w_.activePanel = requiredWidget<engine::Layout>("activePanel");
    w_.activeBtn = requiredWidget<engine::Button>("activeBtn");
    w_.cond = requiredWidget<engine::Text>("cond");
    w_.cond->setTextColor(readable::onDark(kCondUnmet, w_.cond->getFontSize()));
    w_.passivePanel = requiredWidget<engine::Layout>("Panel_passive");
    for (int k = 1; k <= 4; ++k) {
        w_.passiveBtn.push_back(requiredWidget<engine::Button>(fmt::format("Button_skill{}", k)));
        w_.passiveName.push_back(requiredWidget<engine::Text>(fmt::format("passiveSkill{}_name", k)));
        w_.passiveLock.push_back(requiredWidget<engine::ImageView>(fmt::format("Image_passive_{}", k)));
    }
    for (int s = 1; s <= SELECT_MAX_NUM; ++s) {
        w_.fazhenBg.push_back(requiredWidget<engine::ImageView>(fmt::format("itemBg_{}", s)));
    }
    w_.desImage = requiredWidget<engine::ImageView>("Image_faBaoDes");
    w_.stageCaption = requiredWidget<engine::Text>("Image_67");
    w_.starTxt = requiredWidget<engine::Text>("starTxt");
    w_.attackValue = requiredWidget<engine::Text>("attackValue");
    w_.defenceValue = requiredWidget<engine::Text>("defenceValue");
    w_.lifeValue = requiredWidget<engine::Text>("lifeValue");
    w_.tempAttackValue = requiredWidget<engine::Text>("tempAttackValue");
    w_.tempDefenceValue = requiredWidget<engine::Text>("tempDefenceValue");
    w_.tempLifeValue = requiredWidget<engine::Text>("tempLifeValue");
    w_.fightValue = requiredWidget<engine::Text>("fightValue");
    w_.fightAtlas = requiredWidget<engine::TextAtlas>("fightAtlas");
    w_.tempTotalAddValue = requiredWidget<engine::Text>("tempTotalAddValue");
    for (int k = 1; k <= 4; ++k) w_.upFlag.push_back(requiredWidget<engine::ImageView>(fmt::format("upFlag_{}", k)));
    w_.materialSlot = requiredWidget<engine::Layout>("materialSlot");
    w_.matiralNum = requiredWidget<engine::Text>("matiralNum");
    w_.totalJinjiedan = requiredWidget<engine::Text>("totalJinjiedan");
    w_.materialBg = requiredWidget<engine::Layout>("materialBg");
    w_.costCaption = requiredWidget<engine::Text>("Text_11_0_1");
    w_.maxImage = requiredWidget<engine::ImageView>("maxImage");
    w_.peiyangBtn = requiredWidget<engine::Button>("peiyangBtn");
    w_.selectBuyBg = requiredWidget<engine::Layout>("select_buy_bg");
    w_.autoBuy = requiredWidget<engine::ImageView>("autoBuy");
    w_.autoBuyCaption = requiredWidget<engine::Text>("Text_11_0");
    w_.addBtn = requiredWidget<engine::Button>("addBtn");
    auto close = requiredWidget<engine::Button>("closeBtn");

    // Box 1 stays as the layout has it; selectRow decides which of the others show.
    for (int k = 2; k <= 4; ++k) w_.skillBg[static_cast<std::size_t>(k - 1)]->setVisible(false);
    for (auto& bg : w_.fazhenBg) bg->setVisible(false);
    w_.passivePanel->setVisible(false);

    close->addClickEventListener([this](engine::Widget*) { clickClose(); });
    engineUIHelper::addAreaToWidget(close->getParent(), close.get(), [this](engine::Widget*) { clickClose(); },
                                    engineUIHelper::kAreaKindInstruction);
    for (int k = 1; k <= 4; ++k) {
        auto& bg = w_.skillBg[static_cast<std::size_t>(k - 1)];
        bg->setTouchEnabled(true);
        bg->addClickEventListener([this, k](engine::Widget*) { clickSkill(k); });
        w_.passiveBtn[static_cast<std::size_t>(k - 1)]->addClickEventListener(
            [this, k](engine::Widget*) { clickPassive(k); });
    }
    w_.previewBtn->addClickEventListener([this](engine::Widget*) { clickPreview(); });
    w_.activeBtn->addClickEventListener([this](engine::Widget*) { clickActive(); });
    w_.selectBuyBg->setTouchEnabled(true);
    // The panel takes the touch, not the tick image, which is hidden while the option is off.
    w_.selectBuyBg->addClickEventListener([this](engine::Widget*) { clickAutoBuy(); });
    w_.peiyangBtn->addClickEventListener([this](engine::Widget*) { clickPeiyang(); });
    w_.addBtn->addClickEventListener([this](engine::Widget*) { clickAdd(); });

    // One row per normal treasure, in table order.
    const auto& model = FabaoModel::instance();
    int p = 0;
    for (const auto* normal : FabaoConfig::getFabaoByType(FabaoConfig::NORMAL_TYPE)) {
        (void)normal;
        ++p;
        auto node = engineHelper::createNode(kRowLayout);
        auto rowRoot = node ? node->getChildByName<engine::Widget>("model") : nullptr;
        if (!rowRoot) continue;
        rowRoot->removeFromParent(false);
        Row row;
        row.root = rowRoot;
        row.modelbg = engine::seekWidgetByName<engine::ImageView>(rowRoot.get(), "modelbg");
        row.itemBg = engine::seekWidgetByName<engine::ImageView>(rowRoot.get(), "itemBg");
        row.itemIcon = row.itemBg ? engine::seekWidgetByName<engine::ImageView>(row.itemBg.get(), "itemIcon") : nullptr;
        row.fabaoName = engine::seekWidgetByName<engine::Text>(rowRoot.get(), "fabaoName");
        row.fabaoJieShu = engine::seekWidgetByName<engine::Text>(rowRoot.get(), "fabaoJieShu");
        row.embedImage = engine::seekWidgetByName<engine::ImageView>(rowRoot.get(), "embedImage");
        row.tagText = engine::seekWidgetByName<engine::Text>(rowRoot.get(), "Text_1");
        row.unselectImage = engine::seekWidgetByName<engine::ImageView>(rowRoot.get(), "unselectImage");
        row.selectImage = engine::seekWidgetByName<engine::ImageView>(rowRoot.get(), "selectImage");
        // Later code uses these pointers unchecked, so an incomplete layout has to stop here.
        if (!row.modelbg || !row.itemBg || !row.itemIcon || !row.fabaoName || !row.fabaoJieShu || !row.embedImage ||
            !row.tagText || !row.unselectImage || !row.selectImage) {
            throw std::runtime_error("the treasure row layout lacks a widget");
        }
        // The model may still hold a list from an earlier opening; without a record the text stays
        // blank until updateList.
        if (const auto* record = model.recordAt(p)) {
            row.fabaoJieShu->setString(fmt::format("{}阶{}星", record->stageNum, record->starNum));
        } else {
            row.fabaoJieShu->setString("");
        }
        w_.listView->pushBackCustomItem(rowRoot);
        rows_.push_back(std::move(row));
    }
}

// ---- rows ----

void FabaoWin::updateList(std::optional<int> curIdx) {
    // refreshRow counts the formation members up again, so the count must restart from 0 or each
    // update would add to the last.
    curMaxNum_ = 0;
    const auto& list = FabaoModel::instance().getFabaoInfoData();
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) refreshRow(static_cast<int>(i) + 1, (*list)[i]);
    // The given position ends selected; without one the selected one stays.
    const int rows = std::min(static_cast<int>(rows_.size()), static_cast<int>(list->size()));
    int target = selectFabaoIdx_;
    if (curIdx && *curIdx >= 1 && *curIdx <= rows) target = *curIdx;
    if (target >= 1 && target <= rows) {
        selectRow(target);
        w_.listView->jumpToItem(target - 1, {0, 1}, {0, 1});
    }
    updateFazhen();
}

// Redraws one row from its record without touching the selection background. curMaxNum_ grows by
// one when the treasure is in the formation, so this may run just once per row after the reset in
// updateList.
void FabaoWin::refreshRow(int p, const FabaoModel::FabaoInfo& record) {
    // A record beyond the rows the table gave has no row to show it.
    if (p < 1 || p > static_cast<int>(rows_.size())) return;
    Row& row = rows_[static_cast<std::size_t>(p - 1)];
    const bool active = record.id != 0;
    const int c = FabaoModel::configIdOf(record);

    row.fabaoJieShu->setString(fmt::format("{}阶{}星", record.stageNum, record.starNum));
    row.fabaoJieShu->setVisible(active);
    row.itemIcon->loadTexture(iconPath(p), engine::TextureResType::Frame);
    engineUIHelper::setIsGray(!active, row.itemIcon.get());

    row.fabaoName->setString(FabaoConfig::getNameById(c).value_or(""));
    const bool high = isHigh(c);
    // The quality look is the default; the else branch below replaces it with grey for a treasure
    // that is not activated.
    row.fabaoName->setTextColor(nameColour(high, row.fabaoName->getFontSize()));
    row.fabaoName->enableOutline(kNameOutline, 1);
    row.itemBg->loadTexture(frameOf(high), engine::TextureResType::Frame);
    engineUIHelper::setIsGray(false, row.itemBg.get());

    row.embedImage->setVisible(!active);
    const auto state = activeAt(record.index);
    // The tag itself shows just while the treasure is not activated. One that can be activated
    // keeps its coloured name and frame, with the icon alone grey.
    if (state && state->canActiveLow == 1) {
        row.tagText->setString(g_func_transformToVerticalFont("可激活"));
        row.embedImage->loadTexture("ui/common_/green.png", engine::TextureResType::Frame);
    } else {
        row.tagText->setString(g_func_transformToVerticalFont("未激活"));
        row.embedImage->loadTexture("ui/common_/red.png", engine::TextureResType::Frame);
        if (!active) {
            row.fabaoName->setTextColor(readable::onDark(kGrey, row.fabaoName->getFontSize()));
            engineUIHelper::setIsGray(true, row.itemBg.get());
            engineUIHelper::setIsGray(true, row.itemIcon.get());
        }
    }

    row.selectImage->setVisible(false);
    // A treasure found in a slot is checked and counted once; the break stops at the first match.
    for (const auto& slot : FabaoModel::instance().getFazhenList()) {
        if (slot.index == p) {
            row.selectImage->setVisible(true);
            ++curMaxNum_;
            break;
        }
    }

    // Kept for clickFormation, which refuses a treasure that is not activated.
    row.active = active;
    row.root->setTouchEnabled(true);
    row.root->addClickEventListener([this, p](engine::Widget*) { selectRow(p); });
    row.unselectImage->setTouchEnabled(true);
    row.unselectImage->addClickEventListenerInstruction([this, p](engine::Widget*) { clickFormation(p); });
}

// Makes position p the selected treasure and redraws the detail area. Without a row or record it
// returns before any change, so the old selection survives.
void FabaoWin::selectRow(int p) {
    if (p < 1 || p > static_cast<int>(rows_.size())) return;
    const auto* record = FabaoModel::instance().recordAt(p);
    if (!record) return;
    // The old row is reset before the new one is marked; in the other order, selecting the same
    // row again would leave it unmarked.
    if (lastSelected_ >= 1 && lastSelected_ <= static_cast<int>(rows_.size())) {
        rows_[static_cast<std::size_t>(lastSelected_ - 1)].modelbg->loadTexture(kUnselected,
                                                                              engine::TextureResType::Frame);
    }
    rows_[static_cast<std::size_t>(p - 1)].modelbg->loadTexture(kSelected, engine::TextureResType::Frame);
    lastSelected_ = p;

    // Emptied even when the new treasure has no model, so the earlier one does not stay on show.
    w_.displayBg->removeAllChildren();
    // A copy, because record points into the model's list, which the next list message replaces.
    const FabaoModel::FabaoInfo data = *record;
    pageIndex_ = p;
    const int c = FabaoModel::configIdOf(data);

    const auto skills = FabaoConfig::getSkillConfig(c);
    auto icon = [](const std::shared_ptr<engine::ImageView>& bg, const FabaoConfig::SkillRow& row) {
        if (auto img = engine::seekWidgetByName<engine::ImageView>(bg.get(), "itemIcon")) {
            img->loadTexture(SkillConfig::get_skill_icon_by_Lv(row.skillId, row.skillLevel));
            img->setScale(0.9f);
        }
    };
    if (!skills.empty()) icon(w_.skillBg[0], skills[0]);
    w_.previewBtn->setVisible(true);
    if (data.id != 0) {
        w_.activePanel->setVisible(false);
        w_.passivePanel->setVisible(true);
        // With two skills, boxes 3 and 4 take them and the preview button is hidden; with one, box
        // 2 shows it; with none, boxes 2 to 4 stay hidden.
        if (skills.size() <= 1) {
            w_.skillBg[1]->setVisible(!skills.empty());
            if (!skills.empty()) icon(w_.skillBg[1], skills[0]);
            w_.skillBg[2]->setVisible(false);
            w_.skillBg[3]->setVisible(false);
        } else {
            w_.skillBg[1]->setVisible(false);
            w_.skillBg[2]->setVisible(true);
            icon(w_.skillBg[2], skills[0]);
            w_.skillBg[3]->setVisible(true);
            icon(w_.skillBg[3], skills[1]);
            w_.previewBtn->setVisible(false);
        }
    } else {
        w_.activePanel->setVisible(true);
        w_.passivePanel->setVisible(false);
        for (int k = 1; k < 4; ++k) w_.skillBg[static_cast<std::size_t>(k)]->setVisible(false);
    }

    const auto state = activeAt(p);
    w_.cond->setString("激活条件：" + FabaoConfig::getDescConf(c).value_or(""));
    const bool met = state && (state->canActiveHigh == 1 || state->canActiveLow == 1);
    w_.cond->setTextColor(readable::onDark(met ? kCondMet : kCondUnmet, w_.cond->getFontSize()));

    w_.name->setString(FabaoConfig::getNameById(c).value_or(""));
    const bool high = isHigh(c);
    w_.name->setTextColor(qualityColour(high));
    w_.quality->setVisible(high);
    if (high) w_.quality->loadTexture(kQualityMark, engine::TextureResType::Frame);

    if (const auto modelId = FabaoConfig::getModelId(c)) {
        if (auto node = Fabao::createShowModel(w_.displayBg.get(), *modelId)) {
            const auto size = w_.displayBg->getContentSize();
            node->setPosition({size.width / 2, size.height / 2});
        }
    }

    // selectFabaoIdx_ is the list position the requests send; idx_ below is the config id the
    // skill lookups use. For record 3 not yet activated both are 3; after activation idx_ is the
    // record's id.
    selectFabaoIdx_ = p;
    hasSelected_ = true;
    updateProp(data, c);
    curSelData_ = data;
    idx_ = c;
}

// The check mark decides the direction: a checked row is taken out, an unchecked one is put in,
// with the same request. Mark and count change at once, before any answer; the next updateList
// sets both from the model.
void FabaoWin::clickFormation(int p) {
    if (p < 1 || p > static_cast<int>(rows_.size())) return;
    Row& row = rows_[static_cast<std::size_t>(p - 1)];
    if (row.selectImage->isVisible()) {
        row.selectImage->setVisible(false);
        FabaoCC::reqBattleFabao(p);
        --curMaxNum_;
        return;
    }
    SoundManager::instance().playEffect(SoundConfig::btnclick);
    if (!row.active) {
        CenterNotice::addNotice(kNotActive);
        return;
    }
    Instruction::instance().handleUIComponentClick(instruct_index::FaBao);
    Instruction::instance().handleUIComponentClick(instruct_index::FaBao_Tow);
    // With three treasures in, the count is 3 and a click on a fourth gives the notice without a
    // request; the two Instruction calls above have still been made.
    if (curMaxNum_ >= SELECT_MAX_NUM) {
        CenterNotice::addNotice(kFull);
        return;
    }
    FabaoCC::reqBattleFabao(p);
    ++curMaxNum_;
    row.selectImage->setVisible(true);
}

// Redraws the slots from the model; each starts hidden, so a slot that is empty or beyond the list
// stays hidden.
void FabaoWin::updateFazhen() {
    const auto& slots = FabaoModel::instance().getFazhenList();
    for (int s = 1; s <= SELECT_MAX_NUM; ++s) {
        auto& bg = w_.fazhenBg[static_cast<std::size_t>(s - 1)];
        bg->setVisible(false);
        if (s > static_cast<int>(slots.size())) continue;
        const int q = slots[static_cast<std::size_t>(s - 1)].index;
        if (q == 0) continue;
        bg->setVisible(true);
        const auto* record = FabaoModel::instance().recordAt(q);
        bg->loadTexture(frameOf(record && record->id != 0 && isHigh(record->id)), engine::TextureResType::Frame);
        if (auto img = engine::seekWidgetByName<engine::ImageView>(bg.get(), "itemIcon")) {
            img->loadTexture(iconPath(q), engine::TextureResType::Frame);
        }
    }
}

// ---- the detail area ----

void FabaoWin::placeStageGroup(int stage) {
    // Two digits need more room, so from stage 10 on the stage panel moves left and the star panel
    // right.
    const bool wide = stage >= 10;
    w_.jiePanel->setPosition({wide ? 50.0f : 70.84f, 217.58f});
    w_.starPanel->setPositionX(wide ? 158.0f : 150.78f);
    w_.starTxt->setPositionX(wide ? 214.0f : 209.17f);
    // The stage caption follows the stage digits with no gap.
    const float digits = static_cast<float>(w_.stageLabel->getStringLength() * 32) * w_.stageLabel->getScale();
    // Stage 12 at scale 1 is two glyphs, 64 wide, which puts the caption at 50 + 64 = 114, while
    // stage 7 gives 70.84 + 32 = 102.84.
    w_.stageCaption->setPositionX(w_.jiePanel->getPositionX() + digits);
}

// Keeps the number besides drawing it: updateNextProp subtracts it from the next step's fight
// value, so this has to be called first.
void FabaoWin::setFight(long long value) {
    shownFight_ = value;
    w_.fightValue->setString(std::to_string(value));
    w_.fightAtlas->setString(std::to_string(value));
}

// Fills the detail area for a record: data.index picks the activation state, description and
// passive skills, idx the star table and type. The steps share members, so their order counts:
// setFight before updateNextProp, and the second maximum check after it.
void FabaoWin::updateProp(const FabaoModel::FabaoInfo& data, int idx) {
    const int p = data.index;
    const auto s = activeAt(p);
    w_.desImage->loadTexture(fmt::format("ui/fabaonew/fabaoDes{}.png", p));

    if (FabaoConfig::getFabaoTypeById(idx) == FabaoConfig::NORMAL_TYPE) {
        w_.activeBtn->setBright(s && (s->ifActiveLow == 1 || s->canActiveLow == 1));
    }
    w_.activeBtn->setNoticeVisibleState(s && FabaoModel::isAcitveNeedNotice(*s));
    w_.peiyangBtn->setEnabled(activated(s));

    w_.stageLabel->setString(std::to_string(data.stageNum));
    w_.starLabel->setString(std::to_string(data.starNum));
    placeStageGroup(data.stageNum);

    const auto stars = FabaoConfig::getStarConf(idx);
    const FabaoConfig::StarRow* r = FabaoConfig::findStarRow(idx, data.starNum, data.stageNum);

    // Everything is shown again first, because the treasure selected before may have been at its
    // maximum with these parts hidden.
    w_.peiyangBtn->setVisible(true);
    w_.materialBg->setVisible(true);
    w_.costCaption->setVisible(true);
    w_.maxImage->setVisible(false);
    w_.addBtn->setVisible(false);
    for (auto& f : w_.upFlag) f->setVisible(true);
    for (auto* t : {&w_.tempAttackValue, &w_.tempDefenceValue, &w_.tempLifeValue, &w_.tempTotalAddValue}) {
        (*t)->setVisible(true);
    }
    // The maximum is the last table row. r is tested first, so stars is not read when no row was
    // found.
    const bool atMax = r && stars->back().starNum == r->starNum && stars->back().stage == r->stage;
    if (atMax) {
        w_.peiyangBtn->setVisible(false);
        w_.materialBg->setVisible(false);
        w_.costCaption->setVisible(false);
        w_.maxImage->setVisible(true);
        w_.addBtn->setVisible(false);
        for (auto& f : w_.upFlag) f->setVisible(false);
        for (auto* t : {&w_.tempAttackValue, &w_.tempDefenceValue, &w_.tempLifeValue, &w_.tempTotalAddValue}) {
            (*t)->setVisible(false);
        }
    }

    const AttributeList cur = r ? FabaoConfig::attrSums(*r) : AttributeList{};
    w_.attackValue->setString(whole(valueOf(cur, AttributeType::aAttack)));
    w_.defenceValue->setString(whole(valueOf(cur, AttributeType::aDefence)));
    w_.lifeValue->setString(whole(valueOf(cur, AttributeType::aMaxHpAdd)));
    setFight(ItemModel::countFightValue(cur));

    // Kept for the shortage purchase, the mall and the bag count update; 0 means no material, and
    // the slot stays blank.
    itemId_ = r ? r->itemId : 0;
    w_.materialSlot->removeAllChildren();
    material_ = BagSlot::create();
    w_.materialSlot->addChild(material_->view);
    if (itemId_ != 0) {
        material_->setIconByItemId(itemId_);
        material_->setClickToOpenTips();
    }
    const int have = ItemModel::instance().getItemCountById(itemId_);
    const int need = r ? r->itemCount : 0;
    w_.matiralNum->setString(std::to_string(have));
    w_.totalJinjiedan->setString(std::to_string(need));
    // Exactly enough counts as enough: 5 of 5 is green, 4 of 5 red.
    w_.matiralNum->setTextColor(rgba(have < need ? CommonColor::TEXT_COLOR_RED : CommonColor::TEXT_COLOR_GREEN1));

    updateNextProp(data, cur, idx);

    w_.peiyangBtn->setNoticeVisibleState(activated(s) && FabaoModel::isNeedNotice(data).value_or(false));
    activeData_ = s;
    // At the last row updateNextProp finds no next star, enters break mode and shows the automatic
    // purchase again, so it must be hidden after that call, not with the other parts above.
    if (atMax) {
        w_.selectBuyBg->setVisible(false);
        w_.autoBuy->setVisible(false);
        w_.autoBuyCaption->setVisible(false);
    }

    passiveSkill_ = FabaoConfig::getSkillId(p).value_or(std::vector<int>{});
    const auto stages = FabaoConfig::getJiHuoStage(p).value_or(std::vector<int>{});
    for (std::size_t k = 0; k < 4; ++k) {
        // With stages {3, 5} and a treasure at stage 4, the first button is bright and the second
        // locked; a skill without a listed stage counts as stage 0.
        const int stage = k < stages.size() ? stages[k] : 0;
        w_.passiveName[k]->setString(fmt::format("{}阶激活", stage));
        auto& btn = w_.passiveBtn[k];
        if (k < passiveSkill_.size()) {
            const auto path = fmt::format("icon/skill/{}.png", passiveSkill_[k]);
            btn->loadTextureNormal(path);
            btn->loadTexturePressed(path);
        }
        const bool unlocked = stage <= data.stageNum;
        btn->setBright(unlocked);
        w_.passiveLock[k]->setVisible(!unlocked);
    }
}

// Chooses between training and breaking through, and shows what the next step adds. It starts from
// the training layout, so a break layout left by the last treasure is undone even when it returns
// early.
void FabaoWin::updateNextProp(const FabaoModel::FabaoInfo& data, const AttributeList& curProp, int idx) {
    breakMode_ = false;
    w_.peiyangBtn->setTitleText(kTrain);
    w_.selectBuyBg->setVisible(false);
    w_.autoBuy->setVisible(false);
    w_.autoBuyCaption->setVisible(false);
    w_.costCaption->setPositionX(98);
    w_.materialBg->setPositionX(165);

    if (!FabaoConfig::getStarConf(idx)) return;
    // A row one star higher in the same stage means training. If there is none, the target is star
    // 0 of the next stage: from stage 2 star 9 without a star 10, it is stage 3 star 0.
    const FabaoConfig::StarRow* n = FabaoConfig::findStarRow(idx, data.starNum + 1, data.stageNum);
    if (!n) {
        n = FabaoConfig::findStarRow(idx, 0, data.stageNum + 1);
        // No further stage either: the start of the present stage stands in, so that the gains
        // still have a row to read; updateProp has hidden them at the maximum.
        if (!n) n = FabaoConfig::findStarRow(idx, 0, data.stageNum);
        breakMode_ = true;
        w_.peiyangBtn->setTitleText(kBreak);
        w_.selectBuyBg->setVisible(true);
        w_.autoBuyCaption->setVisible(true);
        // The tick comes back as the player last set it; training hid it without changing
        // autoBuyState_.
        w_.autoBuy->setVisible(autoBuyState_);
        w_.costCaption->setPositionX(53);
        w_.materialBg->setPositionX(120);
    }
    if (!n) return;
    const AttributeList next = FabaoConfig::attrSums(*n);
    // Subtracts first and then cuts the fraction: 150.5 against 100 shows 50.
    auto gain = [&](int type) { return whole(valueOf(next, type) - valueOf(curProp, type)); };
    w_.tempAttackValue->setString(gain(AttributeType::aAttack));
    w_.tempDefenceValue->setString(gain(AttributeType::aDefence));
    w_.tempLifeValue->setString(gain(AttributeType::aMaxHpAdd));
    w_.tempTotalAddValue->setString(std::to_string(ItemModel::countFightValue(next) - shownFight_));
}

// Updates the material count in place, without a new selection. The need comes from its label,
// which still holds what updateProp wrote.
void FabaoWin::updateNumberChange() {
    const int have = ItemModel::instance().getItemCountById(itemId_);
    w_.matiralNum->setString(std::to_string(have));
    w_.matiralNum->setTextColor(
        rgba(have < shownNumber(*w_.totalJinjiedan) ? CommonColor::TEXT_COLOR_RED : CommonColor::TEXT_COLOR_GREEN1));
    if (activated(activeData_) && curSelData_) {
        w_.peiyangBtn->setNoticeVisibleState(FabaoModel::isNeedNotice(*curSelData_).value_or(false));
    }
}

// ---- the controls ----

void FabaoWin::clickPeiyang() {
    // The visible tick is the flag. Training hides it in updateNextProp, so a training request
    // carries 0 even when the option is remembered as on.
    const int flag = w_.autoBuy->isVisible() ? 1 : 0;
    // Read from the labels, so the check agrees with what the player sees.
    const long long have = shownNumber(*w_.matiralNum);
    const long long need = shownNumber(*w_.totalJinjiedan);
    if (!hasSelected_) {
        // Before the first selection: the quick purchase of what is missing.
        if (flag == 0 && have < need) {
            // Offers the shortfall: 3 held of 5 needed asks for 2.
            DrugBuyWin::showByItem(itemId_, static_cast<int>(need - have));
            return;
        }
        FabaoCC::reqRaiseProp(selectFabaoIdx_, flag);
        return;
    }
    // With the tick on, a shortage is let through and the request carries the flag.
    if (flag == 0 && have < need) {
        ChatModel::instance().showText(kNoItem);
        return;
    }
    // breakMode_ was set by the last updateNextProp, together with the button's title, so title
    // and request agree.
    if (breakMode_) {
        FabaoCC::reqBreakFabao(selectFabaoIdx_, flag);
    } else {
        FabaoCC::reqRaiseProp(selectFabaoIdx_, flag);
    }
}

// autoBuyState_ remembers the choice, because the tick itself is hidden whenever a training step
// is shown.
void FabaoWin::clickAutoBuy() {
    const bool on = !w_.autoBuy->isVisible();
    w_.autoBuy->setVisible(on);
    autoBuyState_ = on;
}

void FabaoWin::clickAdd() { MallModel::instance().openWin(1, itemId_); }

void FabaoWin::clickActive() { FabaoCC::reqFabaoActive(selectFabaoIdx_); }

void FabaoWin::clickPreview() {
    if (curSelData_) FabaoInfoWin::createByData(*curSelData_);
}

// Boxes 1 to 3 hold the first skill in the layouts of selectRow and box 4 the second, so k names a
// box, not a place in the skill list.
void FabaoWin::clickSkill(int k) {
    const auto skills = FabaoConfig::getSkillConfig(idx_);
    if (k <= 3) {
        if (!skills.empty()) TalentDescWin::openByData(skills[0].skillId, 2, skills[0].skillLevel);
        return;
    }
    if (skills.size() >= 2) BeidongDescWin::openByData(skills[1].skillId, 2, skills[1].skillLevel);
}

void FabaoWin::clickPassive(int k) {
    // passiveSkill_ is refilled by updateProp and may be shorter than the four buttons, so a
    // button past its end does nothing.
    if (k < 1 || k > static_cast<int>(passiveSkill_.size())) return;
    TalentDescWin::openPassiveSkill(passiveSkill_[static_cast<std::size_t>(k - 1)], 2, 1, pageIndex_, k);
}

// Hides the window, then reports the click to Instruction under both ids, the same pair as
// clickFormation.
void FabaoWin::clickClose() {
    UIManager::instance().hide_window(kWindowName);
    Instruction::instance().handleUIComponentClick(instruct_index::FaBao);
    Instruction::instance().handleUIComponentClick(instruct_index::FaBao_Tow);
}
