/*
 * Shows the smelting page: furnace progress, a grid of smeltable bag records, and the rewards of a
 * smelt. The constructor loads the layout and asks for the furnace data; initView then fills the
 * page and wires the controls, and updateView redraws it. createListView rebuilds itemList by the
 * automatic or manual rule and makes the slots and tick marks from it. One index, counted from 1,
 * ties together a record, its slot, its mark and its entry in selectData, so these are rebuilt
 * together. The two smelt buttons send selectData through the model.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/ronglian/view/ronglianWin.h"

#include <algorithm>
#include <string>

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ResourceHelper.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/rule/model/rulemodel.h"
#include "gamecore/systems/tips/model/TipsModel.h"

namespace {

using Touch = engine::Widget::TouchEventType;

constexpr const char* kNothingToSmelt = "没有装备可熔炼";
// Tooltips that a release on a slot closes, looked up in this order.
constexpr std::array<const char*, 4> kTipWindows = {winnames::materialTips, winnames::undefineTipsWin, winnames::equipTips, winnames::upstepEquipTips};

// Runs fn only when the touch ends on the widget, not on press or cancel. A missing widget is
// skipped, so callers can pass a lookup result directly.
void onRelease(const engine::WidgetPtr& w, std::function<void()> fn) {
    if (!w) return;
    w->setTouchEnabled(true);
    w->addTouchEventListener([fn = std::move(fn)](engine::Widget*, Touch type) {
        if (type == Touch::Ended) fn();
    });
}

void setText(const engine::WidgetPtr& w, const std::string& text) {
    if (auto t = std::dynamic_pointer_cast<engine::Text>(w)) t->setString(text);
}

}  // namespace

ronglianWin::ronglianWin() {
    view = resourceHelper::loadCSB(kLayout, false).getNode();
    if (!view) throw std::runtime_error(std::string("ronglianWin: no layout ") + kLayout);
    auto& model = ronglianmodel::instance();
    model.requestEnterRonglin();
    hero_ = EntityManager::instance().get_player_avatar();
    if (auto overlay = seekWidgetByName("Panel_2")) {
        overlay->setVisible(false);
        // Captures a raw pointer because the widget owns this listener; a shared one would make
        // the widget keep itself alive.
        onRelease(overlay, [o = overlay.get()] { o->setVisible(false); });
    }
    // An unset mode becomes automatic. A mode the player chose earlier is kept, so reopening the
    // page restores it.
    if (!model.getSelectState()) model.setSelectState(true);
    isAutoRonglian = *model.getSelectState();
    if (auto image = seekWidgetByName("Image_")) {
        fireEffect_ = EffectManage::playUIEffectForEver(image.get(), kFurnaceEffect, 340.0f, 310.0f, 2);
    }
    selectData.clear();
}

// The timer's callback captures this, so it must not run once the window is gone.
ronglianWin::~ronglianWin() { stopTimer(); }

engine::WidgetPtr ronglianWin::seekWidgetByName(std::string_view name) const {
    return std::dynamic_pointer_cast<engine::Widget>(engineUIHelper::findWidgetByName(view.get(), name));
}

void ronglianWin::destroy() {
    stopTimer();
    if (fireEffect_) fireEffect_->remove();
    fireEffect_.reset();
    FirstInit = false;
}

void ronglianWin::setButtonsBright() {
    if (auto b = seekWidgetByName("Button_auto")) b->setBright(isAutoRonglian);
    if (auto b = seekWidgetByName("Button_shoudong")) b->setBright(!isAutoRonglian);
}

void ronglianWin::initView() {
    // Each bar may be a LoadingBar or an ImageView in the layout, so both casts are tried and the
    // one that fits applies.
    for (const char* bar : {"Slider_experience", "Slider_experience_bg"}) {
        if (auto w = seekWidgetByName(bar)) {
            if (auto l = std::dynamic_pointer_cast<engine::LoadingBar>(w)) l->setScale9Enabled(true);
            if (auto i = std::dynamic_pointer_cast<engine::ImageView>(w)) i->setScale9Enabled(true);
        }
    }
    fillFurnace();
    onRelease(seekWidgetByName("Button_auto"), [this] { onAutoClick(); });
    onRelease(seekWidgetByName("Button_shoudong"), [this] { onManualClick(); });
    if (auto box = std::dynamic_pointer_cast<engine::CheckBox>(seekWidgetByName("CheckBox_1"))) {
        box->setSelected(isAutoRonglian);
        box->addEventListener([this](engine::CheckBox* b, engine::CheckBox::EventType) { onCheckBox(b->isSelected()); });
    }
    onRelease(seekWidgetByName("Button_question"),
              [] { rulemodel::instance().showRuleWin(SystemIDS::isRongLian); });
    setButtonsBright();
    createListView();
    // Set last, once the controls are wired and the list is built.
    FirstInit = true;
}

// Drops a manual selection, since its indexes belong to the old list. In automatic mode
// createListView selects everything again.
void ronglianWin::updateView() {
    selectData.clear();
    itemList.clear();
    createListView();
    fillFurnace();
}

void ronglianWin::fillFurnace() {
    const auto& data = ronglianmodel::instance().getRonglian();
    // Before the first furnace reply there is nothing to show, and the layout's own texts stay.
    if (!data) return;
    setText(seekWidgetByName("Text_level"), std::to_string(data->level));
    setText(seekWidgetByName("Text_fight"), std::to_string(data->fight));
    // Other attribute types have no text here and are skipped. A type missing from the record
    // leaves its text unchanged.
    for (const auto& attr : data->temp) {
        if (attr.type == 3) setText(seekWidgetByName("Text_hp_data"), std::to_string(attr.value));
        if (attr.type == 5) setText(seekWidgetByName("Text_attack_data"), std::to_string(attr.value));
        if (attr.type == 7) setText(seekWidgetByName("Text_defend_data"), std::to_string(attr.value));
    }
    // The text keeps the raw numbers while the bar is clamped: 250 of 1000 gives 25 percent, and
    // 1200 of 1000 still reads "1200/1000" over a full bar.
    std::string present = std::to_string(data->min) + "/" + std::to_string(data->max);
    // A level without a bar to fill (max 0 or below) shows it empty.
    float percent = data->max > 0 ? std::clamp(100.0f * static_cast<float>(data->min) / static_cast<float>(data->max),
                                               0.0f, 100.0f)
                                  : 0.0f;
    // From the top level on, a fixed text and a full bar replace the progress, whatever min and
    // max hold.
    if (data->level >= ronglianmodel::kTopLevel) {
        present = "已达到满级";
        percent = 100.0f;
    }
    setText(seekWidgetByName("Text_present"), present);
    if (auto bar = std::dynamic_pointer_cast<engine::LoadingBar>(seekWidgetByName("Slider_experience"))) {
        bar->setPercent(percent);
    }
}

// Collects what automatic mode proposes, in two passes: bag gear measured against each worn piece
// of its type, then upgrade gear judged by the model's first-attribute rule. Bag order is kept
// within each comparison.
void ronglianWin::autoresortData() {
    itemList.clear();
    auto& bag = ItemModel::instance().getAllBagItem();
    auto& worn = EquipModel::instance().getEquiInfo();
    // Without a hero or a known level this is 0, so the first pass leaves out records that need a
    // level above 0.
    const int heroLevel = hero_ ? hero_->getLevel().value_or(0) : 0;
    for (const auto& piece : worn) {
        if (!piece) continue;
        const ItemRow* wornRow = ItemConfig::getItemById(piece->itemId);
        // A worn piece that cannot itself be smelted proposes no bag gear of its type.
        if (!wornRow || !wornRow->canSmelt) continue;
        const long long wornFv = ItemModel::countEquipFightValue(*piece);
        const int wornStage = EquipStageConfig::getStageByLevel(wornRow->level);
        for (const auto& record : bag) {
            if (!record) continue;
            const ItemRow* row = ItemConfig::getItemById(record->itemId);
            if (!row || heroLevel < row->level || !row->canSmelt || row->type != wornRow->type) continue;
            const int stage = EquipStageConfig::getStageByLevel(row->level);
            // A lower stage is not enough; the fight value must be lower too. With worn gear of
            // stage 6 and value 900, a stage 5 record worth 880 is listed, but one worth 900 or
            // 950 is not.
            const bool lower = wornStage > stage && wornFv > ItemModel::countEquipFightValue(*record);
            // At equal stage the record must be unstrengthened and isTest must be true; an unset
            // isTest counts as false.
            const bool same = wornStage == stage && record->smith_num <= 0 && record->isTest().value_or(false);
            if (lower || same) itemList.push_back(record);
        }
    }
    // This pass does not check the hero's level.
    for (const auto& record : bag) {
        if (!record || !ItemModel::isUpStepEquip(record->itemId)) continue;
        const ItemRow* row = ItemConfig::getItemById(record->itemId);
        if (row && row->canSmelt && ronglianmodel::isCanRonglianUpstep(*record)) itemList.push_back(record);
    }
}

// Manual mode lists every smeltable record, without comparing it with worn gear or the hero's
// level.
void ronglianWin::resortData() {
    itemList.clear();
    for (const auto& record : ItemModel::instance().getAllBagItem()) {
        if (!record) continue;
        const ItemRow* row = ItemConfig::getItemById(record->itemId);
        if (!row || !row->canSmelt) continue;
        // A stack becomes one entry per piece: a count of 3 gives three slots sharing one record
        // and one series. A count of 0 or less gives none.
        for (int i = 0; i < record->count; ++i) itemList.push_back(record);
    }
}

void ronglianWin::createListView() {
    auto list = std::dynamic_pointer_cast<engine::ListView>(seekWidgetByName("ListView_1"));
    // A pending long press holds an index into the old list, so it is stopped before the list
    // changes.
    stopTimer();
    if (list) list->removeAllItems();
    slots_.clear();
    marks_.clear();
    selectData.clear();
    if (isAutoRonglian) {
        autoresortData();
    } else {
        resortData();
    }
    const int n = static_cast<int>(itemList.size());
    // Rounds up. If kPerRow were 5, 12 records would give 3 rows, the last with 2 slots; an empty
    // list gives no rows.
    const int rows = (n + kPerRow - 1) / kPerRow;
    for (int r = 1; r <= rows; ++r) {
        const int count = r < rows ? kPerRow : n - kPerRow * (rows - 1);
        // Built even when the list widget is missing, because this call also fills the automatic
        // selection.
        auto row = createOneRow(r, count);
        if (list) list->pushBackCustomItem(row);
    }
}

std::shared_ptr<engine::Widget> ronglianWin::createOneRow(int row, int count) {
    auto layout = engine::Layout::create();
    layout->setTouchEnabled(false);
    layout->setContentSize({kRowWidth, kRowHeight});
    for (int c = 1; c <= count; ++c) {
        // Place in the whole list, from 1. If kPerRow were 5, row 2 and column 3 would give 8,
        // which is itemList[7].
        const int i = kPerRow * (row - 1) + c;
        const auto& record = itemList[static_cast<std::size_t>(i - 1)];
        auto slot = BagSlot::create();
        slot->setPosition(kSlotStep * static_cast<float>(c - 1), 0.0f);
        layout->addChild(slot->view);
        slot->setIconByItemId(record->itemId);
        slot->setChuanQiAttr(record->legendStarNum);
        slot->setIsShowCount(false);
        // Manual mode has already split stacks into single pieces, so each slot stands for 1.
        slot->setCount(isAutoRonglian ? record->count : 1);
        auto mark = engine::ImageView::create(kCheckMark, engine::TextureResType::Frame);
        // On the row above every slot, so the next slot does not cover it.
        mark->setPosition({kSlotStep * static_cast<float>(c - 1) + BagSlot::kSlotSize * 0.8f, BagSlot::kSlotSize * 0.8f});
        layout->addChild(mark, 10);
        mark->setVisible(isAutoRonglian);
        // Automatic mode starts with everything ticked, so the selection has to match the visible
        // marks from the start.
        if (isAutoRonglian) updateSelectData(record, true, i);
        // The index is captured by value, as the loop moves on before any touch arrives. A
        // cancelled touch stops the long press without changing the tick.
        slot->view->addTouchEventListener([this, i](engine::Widget*, Touch type) {
            if (type == Touch::Began) onSlotPress(i);
            if (type == Touch::Ended) onSlotRelease(i);
            if (type == Touch::Cancelled) stopTimer();
        });
        // Rows are built in ascending order, so the vectors grow to exactly i entries and earlier
        // ones stay in place.
        if (static_cast<int>(slots_.size()) < i) {
            slots_.resize(static_cast<std::size_t>(i));
            marks_.resize(static_cast<std::size_t>(i));
        }
        slots_[static_cast<std::size_t>(i - 1)] = std::move(slot);
        marks_[static_cast<std::size_t>(i - 1)] = std::move(mark);
    }
    return layout;
}

// Starts the long press that opens the item's tooltip. While one is pending, a press on another
// slot is ignored.
void ronglianWin::onSlotPress(int index) {
    if (timer_) return;
    timer_ = Timer::create();
    timer_->start(kLongPress, [this, index](float) {
        if (index >= 1 && index <= static_cast<int>(itemList.size())) {
            TipsModel::instance().openTipsByItemId(itemList[static_cast<std::size_t>(index - 1)]->itemId);
        }
        // Makes the timer fire once and leaves timer_ empty for the next press.
        stopTimer();
    });
}

// A short tap toggles the slot's tick. After a long press the release finds the tooltip open,
// closes it and returns, so looking at an item does not change the selection.
void ronglianWin::onSlotRelease(int index) {
    stopTimer();
    auto& ui = UIManager::instance();
    for (const char* name : kTipWindows) {
        if (ui.find_window(name)) {
            ui.hide_window(name);
            return;
        }
    }
    if (index < 1 || index > static_cast<int>(marks_.size()) || !marks_[static_cast<std::size_t>(index - 1)]) return;
    auto& mark = marks_[static_cast<std::size_t>(index - 1)];
    // The mark's visibility is itself the tick state, so it and selectData must change together.
    const bool add = !mark->isVisible();
    mark->setVisible(add);
    updateSelectData(itemList[static_cast<std::size_t>(index - 1)], add, index);
}

void ronglianWin::stopTimer() {
    if (!timer_) return;
    // The timer may be the one calling: it is kept, stopped, until the next one.
    timer_->stop();
    // The move empties timer_, which onSlotPress tests before it starts a new one.
    retired_ = std::move(timer_);
}

// Entries are matched by index and not by series, because pieces split from one stack share a
// series and must be ticked separately. Adding an index already present, or removing an absent
// one, changes nothing.
void ronglianWin::updateSelectData(const std::shared_ptr<UserItem>& record, bool add, int index) {
    auto it = std::find_if(selectData.begin(), selectData.end(), [index](const auto& s) { return s.index == index; });
    if (add) {
        if (it == selectData.end() && record) selectData.push_back({record->series, index});
    } else if (it != selectData.end()) {
        selectData.erase(it);
    }
}

void ronglianWin::onAutoClick() {
    // This button works only in automatic mode; in manual mode it just asks the player to tick the
    // filter.
    if (!isAutoRonglian) {
        ChatModel::instance().showText("请先勾选智能筛选");
        return;
    }
    if (selectData.empty()) {
        ChatModel::instance().showText(kNothingToSmelt);
        return;
    }
    ronglianmodel::instance().requestRonglin(selectData);
    // Emptied at once, so a second click before the list is rebuilt reports nothing to smelt
    // instead of sending the same series again.
    selectData.clear();
}

void ronglianWin::onManualClick() {
    if (isAutoRonglian) {
        ChatModel::instance().showText("请先取消智能筛选");
        return;
    }
    if (selectData.empty()) {
        // Tells an empty grid apart from one where nothing has been picked yet.
        ChatModel::instance().showText(itemList.empty() ? kNothingToSmelt : "请先点击选择装备");
        return;
    }
    ronglianmodel::instance().requestRonglin(selectData);
    selectData.clear();
}

// The mode goes to the model, so that the next window opens with it, and to isAutoRonglian before
// the rebuild, since createListView picks its rule from that flag. Ticks made before the switch
// are lost.
void ronglianWin::onCheckBox(bool ticked) {
    ronglianmodel::instance().setSelectState(ticked);
    isAutoRonglian = ticked;
    setButtonsBright();
    createListView();
}

// Shows the overlay that the constructor hid; a touch on it hides it again. Rewards of an earlier
// smelt are removed first.
void ronglianWin::showReward(const std::vector<SmeltReward>& rewards) {
    auto overlay = seekWidgetByName("Panel_2");
    auto holder = seekWidgetByName("Image_reward_bg");
    if (!overlay || !holder) return;
    overlay->setVisible(true);
    holder->removeAllChildren();
    rewardSlots_.clear();
    // Rewards beyond kMaxRewards are not drawn.
    const int n = std::min<int>(kMaxRewards, static_cast<int>(rewards.size()));
    const float y = holder->getContentSize().height / 2;
    for (int i = 1; i <= n; ++i) {
        auto slot = createslot(rewards[static_cast<std::size_t>(i - 1)]);
        // Slot centres lie 90 apart, at 50, 140, 230 and so on, halfway up the holder.
        slot->setPosition(50.0f + 90.0f * static_cast<float>(i - 1), y);
        holder->addChild(slot->view);
        rewardSlots_.push_back(std::move(slot));
    }
}

std::shared_ptr<BagSlot> ronglianWin::createslot(const SmeltReward& reward) {
    auto slot = BagSlot::create();
    slot->setIconByItemId(reward.id);
    slot->setCount(reward.count);
    // Centres the slot on its position, which the placing in showReward relies on.
    slot->setAnchorPoint(0.5f, 0.5f);
    return slot;
}

// Takes the grid index counted from 1; 0, negative numbers and indexes past the end give none.
std::shared_ptr<BagSlot> ronglianWin::gridSlot(int index) const {
    if (index < 1 || index > static_cast<int>(slots_.size())) return nullptr;
    return slots_[static_cast<std::size_t>(index - 1)];
}

// An index outside the grid counts as not ticked.
bool ronglianWin::isChecked(int index) const {
    if (index < 1 || index > static_cast<int>(marks_.size())) return false;
    const auto& mark = marks_[static_cast<std::size_t>(index - 1)];
    return mark && mark->isVisible();
}
