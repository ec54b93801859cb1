/*
 * Shows the worn pieces in a column and the three refine rows of the selected one. Selecting a
 * piece remembers it and requests its data from jinglianmodel, whose reply comes back through
 * updateWinView and redraws the rows and the piece. The refine buttons send the remembered guid_
 * with their kind. Slot list messages arrive separately through updateUpState and touch only the
 * column's markers. Indices of rows and pieces count from 1, with 0 for no selection.
 */
#include "gamecore/systems/jinglian/view/jinglianWin.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ResourceHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/tips/view/TipsWindow.h"

namespace {

// Builds the numbered widget names, such as "Panel_stone" with 1 for Panel_stone1.
std::string n(int i) {
    return std::to_string(i);
}

// An item slot in the holder's centre; a tap runs `onTap`.
std::shared_ptr<BagSlot> holderSlot(engine::Widget& holder, float scale, std::function<void()> onTap) {
    auto slot = BagSlot::create();
    const auto size = holder.getContentSize();
    slot->setAnchorPoint(0.5f, 0.5f);
    // Child positions are relative to the holder's corner, so half its size together with the 0.5
    // anchor centres the slot.
    slot->view->setPosition(size.width / 2, size.height / 2);
    slot->setScale(scale);
    slot->setClickEvent(std::move(onTap));
    holder.addChild(slot->view, 2);
    return slot;
}

}  // namespace

// Throws instead of returning null, which is why callers use the result unchecked. During
// construction create catches the exception.
template <typename T>
std::shared_ptr<T> jinglianWin::widget(std::string_view name) const {
    auto w = engineUIHelper::findWidgetByName<T>(view_.get(), name);
    if (!w) throw std::runtime_error("the refine page layout has no widget " + std::string(name));
    return w;
}

// Turns any exception from the constructor into a log entry and a null page, so the caller has to
// handle null.
std::unique_ptr<EquipBaseLayer> jinglianWin::create() {
    try {
        return std::make_unique<jinglianWin>();
    } catch (const std::exception& e) {
        Log::logError("jinglianWin: the page cannot be made:", e.what());
    }
    return nullptr;
}

jinglianWin::jinglianWin() {
    view_ = std::dynamic_pointer_cast<engine::Widget>(resourceHelper::loadCSB(kLayout).getNode());
    if (!view_) throw std::runtime_error(std::string("the refine page layout ") + kLayout + " cannot be loaded");

    // The three refine rows: each stone's tooltip on a tap.
    for (int i = 1; i <= kRows; ++i) {
        // Copied into a local because the tap handler captures it by value and runs long after
        // this loop.
        const int stone = kStoneIds[static_cast<std::size_t>(i - 1)];
        auto slot =
            holderSlot(*widget("Panel_stone" + n(i)), 1.0f, [stone] { TipsModel::instance().openTipsByItemId(stone); });
        slot->setIconByItemId(stone);
        stoneSlots_[static_cast<std::size_t>(i - 1)] = slot;
        // The widgets found are dropped; the lookups make a layout that lacks one of them fail
        // here, while the page is being made.
        for (const char* part : {"Text_stone", "Text_total", "Text_add", "Text_progress", "Text_progressTitle",
                                 "Text_capped", "Text_cappedHint"}) {
            widget<engine::Text>(part + n(i));
        }
    }
    widget<engine::Text>("Text_fight")->setString("0");
    widget<engine::Text>("Text_equipName")->setString("");
    widget<engine::Button>("Button_jinglian")->addClickEventListenerEx([this](engine::Widget*) {
        onRefine(jinglianmodel::kRefineOnce);
    });
    widget<engine::Button>("Button_onekey")->addClickEventListenerEx([this](engine::Widget*) {
        onRefine(jinglianmodel::kRefineAll);
    });
    // The rows show nothing until the first refine data.
    updateWinView(0, {});

    createjinglianEquipList();
    if (!pieces_.empty()) {
        // Comes before the request, which sends the guid_ that remember fills in.
        remember(1);
        jinglianmodel::instance().requestjinglianData(guid_);
        setSelectEquip(1);
    }
    pieceSlot_ = holderSlot(*widget("Panel_equip"), 1.2f, [this] {
        // Reads piece_ at the moment of the tap, so the tooltip follows the selection without the
        // slot being rebuilt.
        if (piece_) TipsModel::instance().openTips(*piece_, TipsStatus::NoButton);
    });
    // Needed although updateWinView ended with the same call: at that time pieceSlot_ did not
    // exist yet and showPiece did nothing.
    showPiece();
}

engine::WidgetPtr jinglianWin::seekWidgetByName(std::string_view name) const {
    return engineUIHelper::findWidgetByName<engine::Widget>(view_.get(), name);
}

void jinglianWin::createjinglianEquipList() {
    auto entries = equipOrderAllWorn(std::nullopt);
    pieces_.clear();
    // Copied before entries is moved into the column below. pieces_ keeps the column's order, so
    // row i belongs to pieces_[i - 1].
    for (const auto& e : entries) pieces_.push_back(e.piece);
    column_.build(
        *widget<engine::ListView>(kList), std::move(entries), "", [this](int index) { onTouchEntry(index); },
        EquipListColumn::SelectOn::TouchStart);
    const auto& states = jinglianmodel::instance().stateData();
    for (int i = 1; i <= column_.size(); ++i) {
        const auto* row = column_.row(i);
        const int type = row->entry.slotType;
        const ItemRow* tmpl = row->entry.piece ? ItemConfig::getItemById(row->entry.piece->itemId) : nullptr;
        // A row without a piece or an item template gets stage 0. The label joins stage and slot
        // name, so stage 3 on slot type 1 reads "3阶武器".
        const int stage = tmpl ? EquipStageConfig::getStageByLevel(tmpl->level) : 0;
        column_.setDesc(i, std::to_string(stage) + "阶" + jinglianmodel::getEquip_type_name(type));
        // Lit when the list holds an entry of the slot with state 1.
        bool lit = false;
        // Before the first slot list there are no states, and every marker starts unlit.
        if (states) {
            for (const auto& s : *states) lit = lit || (s.pos == type && s.state == 1);
        }
        column_.setMarker(i, lit);
    }
}

void jinglianWin::remember(int index) {
    selected_ = index;
    // There is no range check here, so the caller must pass 1 to the size of pieces_. A null piece
    // is allowed and leaves the ids and colour level at 0.
    piece_ = pieces_[static_cast<std::size_t>(index - 1)];
    guid_ = piece_ ? piece_->series : 0;
    itemId_ = piece_ ? piece_->itemId : 0;
    colorLv_ = piece_ ? piece_->colorLv : 0;
}

void jinglianWin::setSelectEquip(int index) {
    column_.select(index);
}

void jinglianWin::onTouchEntry(int index) {
    if (index < 1 || index > static_cast<int>(pieces_.size())) return;
    // The data reply does not say which piece it belongs to, and the page takes it for the
    // selected one. After a tap, further taps are therefore ignored until updateWinView clears
    // waitingServer_.
    if (selected_ == index || waitingServer_) return;
    setSelectEquip(index);
    remember(index);
    waitingServer_ = true;
    jinglianmodel::instance().requestjinglianData(guid_);
}

void jinglianWin::onRefine(int kind) {
    // With nothing worn selected_ stays 0, and a row can also hold no piece; in both cases there
    // is no guid_ to refine.
    if (!selected_ || !piece_) return;
    jinglianmodel::instance().requestjinglian(guid_, kind);
}

void jinglianWin::updateWinView(int fight, const std::vector<jinglianmodel::Entry>& entries) {
    // Any refine data lets the column accept taps again, even data without rows.
    waitingServer_ = false;
    widget<engine::Text>("Text_fight")->setString(std::to_string(fight));
    for (int i = 1; i <= kRows; ++i) {
        auto stone = widget<engine::Text>("Text_stone" + n(i));
        auto total = widget<engine::Text>("Text_total" + n(i));
        auto add = widget<engine::Text>("Text_add" + n(i));
        auto progress = widget<engine::Text>("Text_progress" + n(i));
        auto caption = widget<engine::Text>("Text_progressTitle" + n(i));
        auto max1 = widget<engine::Text>("Text_capped" + n(i));
        auto max2 = widget<engine::Text>("Text_cappedHint" + n(i));
        const auto k = static_cast<std::size_t>(i - 1);
        // With one entry, row 1 is filled and rows 2 and 3 are blanked. Entries beyond kRows are
        // ignored.
        if (k >= entries.size()) {
            // A row the data leaves out shows no figures at all.
            for (const auto& t : {stone, total, add, progress}) t->setString("");
            progress->setVisible(false);
            caption->setVisible(false);
            max1->setVisible(false);
            max2->setVisible(false);
            continue;
        }
        const auto& e = entries[k];
        stone->setString(std::to_string(e.number) + "/1");
        total->setString(std::to_string(e.totalAttr));
        add->setString("+" + std::to_string(e.improvement));
        // Places the gain at the right edge of the total: at x 100, width 40 and anchor 0.5 that
        // is 120. It must follow the total's setString, as the width depends on the new text.
        add->setPositionX(total->getPositionX() + total->getContentSize().width * (1.0f - total->getAnchorPoint().x));
        progress->setString(std::to_string(e.curCount) + "/" + std::to_string(e.limit));
        // A count equal to the limit is already capped: 9/10 shows the progress, 10/10 the capped
        // texts instead. A limit of 0 counts as capped too.
        const bool capped = e.curCount >= e.limit;
        progress->setVisible(!capped);
        caption->setVisible(!capped);
        max1->setVisible(capped);
        max2->setVisible(capped);
    }
    showPiece();
}

void jinglianWin::showPiece() {
    // True during the constructor's first updateWinView, which runs before the slot is made.
    if (!pieceSlot_) return;
    auto name = widget<engine::Text>("Text_equipName");
    if (!piece_) {
        pieceSlot_->setEmpty();
        name->setString("");
        return;
    }
    // Clears what the slot showed for the previous piece before the new icon is set.
    pieceSlot_->setEmpty();
    pieceSlot_->setIconByItemId(itemId_, colorLv_);
    const ItemRow* tmpl = ItemConfig::getItemById(itemId_);
    // Without an item template only the colour level's text remains as the name. If the level has
    // no colour, the label keeps the one it had.
    name->setString(ItemConfig::getEqupTextByColor(colorLv_) + (tmpl ? tmpl->name : std::string()));
    if (const auto colour = ItemConfig::getColor(colorLv_)) name->setTextColor(engine::Color4B(*colour));
}

void jinglianWin::updateUpState(const std::vector<jinglianmodel::State>& states) {
    for (int i = 1; i <= column_.size(); ++i) {
        const int type = column_.row(i)->entry.slotType;
        // Only slots named in the list are changed; a row whose type is absent keeps its marker.
        // If a type occurs twice, its last entry decides.
        for (const auto& s : states) {
            if (s.pos == type) column_.setMarker(i, s.state == 1);
        }
    }
}
