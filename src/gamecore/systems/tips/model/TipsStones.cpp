// The soul-stone and gossip-card tooltips: their comparison overlays, their
// button sets and actions.
#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/ancient/config/AncientConfig.h"
#include "gamecore/systems/ancient/model/AncientModel.h"
#include "gamecore/systems/gossipcard/model/GossipCardModel.h"
#include "gamecore/systems/gossipcard/view/GossipCardWinView.h"
#include "gamecore/systems/tips/model/TipsModel.h"

namespace {

// Wraps the member pointers in functions that take the model as an argument, so a static table of
// such rows holds no model of its own. The record type follows from the handler's signature.
template <typename Record>
TipsRecordBtnRow<Record> row(std::string name, std::string text, void (TipsModel::*click)(const Record&),
                             bool (TipsModel::*condition)(const Record&) = nullptr) {
    TipsRecordBtnRow<Record> out;
    out.name = std::move(name);
    out.text = std::move(text);
    out.click = [click](TipsModel& model, const Record& record) { (model.*click)(record); };
    // A null member pointer must not be wrapped: the wrapper would count as a set condition and
    // then call through null. Left empty, it reads as "always" in addButtons.
    if (condition) {
        out.condition = [condition](TipsModel& model, const Record& record) { return (model.*condition)(record); };
    }
    return out;
}

// The rows of the status whose condition holds, as buttons of the window.
template <typename Record, typename Window>
void addButtons(TipsModel& model, const TipsRecordBtnTable<Record>& table, TipsStatus status, const Record& record,
                Window* window) {
    if (!window) return;
    auto it = table.find(status);
    if (it == table.end()) return;
    for (const auto& entry : it->second) {
        // Conditions are tested once, while the tooltip is being opened; a button already added is
        // not tested again when the stone or card changes.
        if (entry.condition && !entry.condition(model, record)) continue;
        if (!entry.click) continue;
        // The handler owns a copy of the click function and refers to the model. It acts on the
        // record the window passes at the press, not on the one the condition was tested with.
        auto click = entry.click;
        window->addBtn(entry.text, [&model, click](const Record& r) { click(model, r); });
    }
}

}  // namespace

// The order within a set is the order in which the buttons are added. Taking out has no condition,
// while levelling up depends on the stone's level and experience and inlaying on its template.
const TipsRecordBtnTable<AncientStoneRecord>& TipsModel::AncientTipBtns() {
    static const TipsRecordBtnTable<AncientStoneRecord> table = {
        {TipsStatus::NoButton, {}},
        {TipsStatus::BagWin,
         {row("btnLvUp", "升级", &TipsModel::onLvUp, &TipsModel::isShowArtifactLv),
          row("btnLayIn", "装备", &TipsModel::onLayIn, &TipsModel::isShowArtifactEquip)}},
        {TipsStatus::EquipWin,
         {row("btnLayOut", "卸下", &TipsModel::onLayOut),
          row("btnLvUp", "升级", &TipsModel::onLvUp, &TipsModel::isShowArtifactLv)}},
    };
    return table;
}

// No row here has a condition, so the status alone decides the buttons.
const TipsRecordBtnTable<GossipCardRecord>& TipsModel::GossipCardItemTipBtns() {
    static const TipsRecordBtnTable<GossipCardRecord> table = {
        {TipsStatus::NoButton, {}},
        {TipsStatus::BagWin,
         {row("btnDelect", "卜卦", &TipsModel::onGossipCardDelect),
          row("btnLayIn", "装备", &TipsModel::onGossipCardWear)}},
        {TipsStatus::EquipWin, {row("btnLayOut", "卸下", &TipsModel::onGossipCardDisboard)}},
    };
    return table;
}

// ---- soul stones ----

void TipsModel::showArtifactTips(const AwardRecord& record, TipsStatus context) {
    // Only the id comes from the award; every other field keeps the record's default, including
    // the artifact id by which the BagWin lookup searches.
    AncientStoneRecord stone;
    stone.id = record.id;
    showArtifactTips(stone, context);
}

// Only the BagWin context looks for a stone to compare. An unknown artifact or an unfilled hole
// leaves the comparison empty, and the tooltip then opens as a single window.
void TipsModel::showArtifactTips(const AncientStoneRecord& stone, TipsStatus status) {
    std::optional<AncientStoneState> compared;
    std::optional<TipsStatus> comparedStatus;
    if (status == TipsStatus::BagWin) {
        // The configured position is one lower than the hole number in the artifact's list: a
        // configured 2 matches the entry whose pos is 3.
        const int hole = AncientConfig::getStonePos(stone.id) + 1;
        if (const auto* record = AncientModel::instance().artifact(stone.artifactsId)) {
            for (const auto& filled : record->list) {
                if (filled.pos == hole) {
                    compared = filled.stoneData;
                    comparedStatus = TipsStatus::EquipWin;
                    break;
                }
            }
        }
    }
    openArtifactsTips(stone, status, compared, comparedStatus);
}

void TipsModel::showArtifactSwallowTips(const AncientStoneRecord& mainStone, const AncientStoneRecord& stone,
                                        TipsStatus status) {
    // The main stone's state is passed in every case, so the overlay depends only on whether the
    // bag stone can be inlaid. The status chosen here reaches just the main stone's window, which
    // gets no buttons in either case.
    openArtifactsTips(stone, status, mainStone.data, mainStone.pos ? TipsStatus::EquipWin : TipsStatus::NoButton);
}

void TipsModel::openArtifactsTips(const AncientStoneRecord& stone, TipsStatus status,
                                  const std::optional<AncientStoneState>& compared,
                                  std::optional<TipsStatus> comparedStatus) {
    std::shared_ptr<GUIWindow> touched;
    // Both are needed for the overlay: a stone to compare and a touched stone that can be inlaid.
    // Otherwise the touched stone opens alone through the window manager.
    if (compared && isShowArtifactEquip(stone)) {
        touched = createUntracked(winnames::AncientTip);
        auto left = createUntracked(winnames::AncientTip);
        if (auto* window = dynamic_cast<TipsStoneWindow*>(left.get())) {
            // The compared side arrives as a bare state, so a full record is rebuilt around it.
            // The artifact is taken from the touched stone, and pos stays at its default.
            AncientStoneRecord inlaid;
            inlaid.id = compared->id;
            inlaid.series = compared->series;
            inlaid.data = *compared;
            inlaid.artifactsId = stone.artifactsId;
            window->setData(inlaid, std::nullopt, comparedStatus.value_or(TipsStatus::EquipWin));
        }
        // The overlay gets a copy of the pointer, so the touched window can still be filled below,
        // on the path shared with the single window.
        openOverlay(curEquipArtifactsTip_, touched, kTouchedX, left, true, &TipsModel::closeEquipArtifactsTips);
    } else {
        touched = showTip<GUIWindow>(winnames::AncientTip, stone);
    }
    auto* window = dynamic_cast<TipsStoneWindow*>(touched.get());
    // Covers a window that could not be created as well as one of another class; neither data nor
    // buttons are set then.
    if (!window) return;
    window->setData(stone, std::nullopt, status);
    addButtons(*this, AncientTipBtns(), status, stone, window);
}

// False only at the cap. With a last row of level 10 and needExp 500, a stone at level 10 with 499
// experience can still level up and one with 500 cannot. The check needs the highest level in the
// last row; a stone without rows counts as able to level up.
bool TipsModel::isShowArtifactLv(const AncientStoneRecord& stone) {
    const auto& levels = AncientConfig::getStoneInfo(stone.id);
    if (levels.empty()) return true;
    const auto& top = levels.back();
    return !(stone.data.level >= top.level && stone.data.exp >= top.needExp);
}

// The setting is text, and only exactly "0" allows inlaying. Besides the button this also decides
// whether openArtifactsTips may compare.
bool TipsModel::isShowArtifactEquip(const AncientStoneRecord& stone) {
    return AncientConfig::getCanNotInlay(stone.id) == "0";
}

void TipsModel::onLvUp(const AncientStoneRecord& stone) {
    UIManager::instance().showWindow(winnames::AncientLvWin, stone);
}

void TipsModel::onLayIn(const AncientStoneRecord& stone) {
    AncientModel::instance().reqLayIn(stone.artifactsId, stone.series, stone.id);
}

void TipsModel::onLayOut(const AncientStoneRecord& stone) {
    // A stone with no hole of its own is not inlaid: there is nothing to take out.
    if (!stone.pos) return;
    // The state is handed over before the request goes out, so it is already in place when the
    // answer is handled.
    AncientModel::instance().setSwapItemHoleData(stone.data);
    AncientModel::instance().reqLayOut(stone.artifactsId, *stone.pos, stone.id);
}

// ---- gossip cards ----

void TipsModel::openGossipCardItemTips(const GossipCardRecord& card, TipsStatus status,
                                       const std::vector<GossipCardRecord>& wear) {
    // Points into the caller's list and stays null when no worn card has the same pos. A card
    // opened from EquipWin is itself worn, so it is not compared.
    const GossipCardRecord* compared = nullptr;
    if (status != TipsStatus::EquipWin) {
        for (const auto& worn : wear) {
            if (worn.pos == card.pos) {
                compared = &worn;
                break;
            }
        }
    }
    // Any status other than these two falls back to the empty button set, while the single window
    // below is still given the original status.
    const TipsStatus buttons = status == TipsStatus::BagWin || status == TipsStatus::EquipWin ? status
                                                                                             : TipsStatus::NoButton;
    std::shared_ptr<GUIWindow> touched;
    if (compared) {
        const GossipCardRecord wornCard = *compared;
        touched = createUntracked(winnames::GossipCardItemTip);
        auto left = createUntracked(winnames::GossipCardItemTip);
        if (auto* window = dynamic_cast<TipsCardWindow*>(left.get())) {
            // The worn card is only there for comparison: it is shown without a button context and
            // marked as worn.
            window->setData(wornCard, TipsStatus::NoButton, wear);
            window->setIsWear(true);
        }
        openOverlay(curGossipCardItemTips_, touched, kTouchedX, left, true, &TipsModel::closeGossipCardItemTips);
        if (auto* window = dynamic_cast<TipsCardWindow*>(touched.get())) {
            // In the overlay the touched card shows the bag's context or none.
            window->setData(card, status == TipsStatus::BagWin ? TipsStatus::BagWin : TipsStatus::NoButton, wear);
            addButtons(*this, GossipCardItemTipBtns(), buttons, card, window);
        }
        return;
    }
    touched = showTip<GUIWindow>(winnames::GossipCardItemTip);
    auto* window = dynamic_cast<TipsCardWindow*>(touched.get());
    if (!window) return;
    window->setData(card, status, wear);
    addButtons(*this, GossipCardItemTipBtns(), buttons, card, window);
}

// The index is read at the moment of the press, not when the tooltip opened. Wearing names the
// card by its series, taking off names the slot by its pos.
void TipsModel::onGossipCardWear(const GossipCardRecord& card) {
    auto& cards = GossipCardModel::instance();
    cards.requestWearCard(cards.getGossipCardIndex(), card.series);
}

void TipsModel::onGossipCardDisboard(const GossipCardRecord& card) {
    auto& cards = GossipCardModel::instance();
    cards.requestDisboardCard(cards.getGossipCardIndex(), card.pos);
}

// Sends no request: it only switches the card window to another tab, and does nothing when that
// window is not open.
void TipsModel::onGossipCardDelect(const GossipCardRecord& /*card*/) {
    auto window = UIManager::instance().find_window(GossipCardWinView::kWindowName);
    if (auto* view = dynamic_cast<GossipCardWinView*>(window.get())) view->menuClick(GossipCardWinView::kDivinationTab);
}
