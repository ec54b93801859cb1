/*
 * Sends the player's equipment requests to the server and applies the replies to the worn list,
 * the strengthen states and whichever window is open. init_equip_cc ties the reply numbers to
 * their handlers, and initEquip asks for the starting data. A request leaves the worn list and the
 * states as they are; the reply changes them. Two requests leave something behind for their reply:
 * item_ for a put-on and strongWaiting_ for strengthening. Handlers reach the current page by
 * casting it to a small operation type, so a page that lacks the operation is skipped. The open
 * functions check their conditions before they show a window.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/equip/model/EquipModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "common/Log.h"
#include "common/helpers/Callback.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "gamecore/control/MiscCC.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/EventSystem.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/sound/AudioManager.h"
#include "gamecore/sound/SoundConfig.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagTabs.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/equip/config/EquipConfig.h"
#include "gamecore/systems/equip/view/EquipBaseWin.h"
#include "gamecore/systems/equip/view/EquipWashWin.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/role/view/SkillResetTips.h"
#include "gamecore/systems/role/view/equip_Layer.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "outside/ItemType.h"

namespace {

// onFirstTime compares the reply's system id with this and drops the others.
constexpr int kWashSystem = 2;

// The current page of the open growth window when it offers the operation.
template <typename Op>
Op* pageOp() {
    auto win = EquipBaseWin::find();
    if (!win) return nullptr;
    // The raw pointer owns nothing: use it at once and do not keep it. It is null for a closed
    // window, for no page and for a page without the operation.
    return dynamic_cast<Op*>(win->getCurrentLayer());
}

int templateType(const UserItem& item) {
    const ItemRow* row = ItemConfig::getItemById(item.itemId);
    // -1 marks a piece whose template is unknown.
    return row ? row->type : -1;
}

}  // namespace

EquipModel::EquipModel() : cb_(Callback::create()) {}
EquipModel::~EquipModel() = default;

// The ids are the tab numbers the open functions pass to openBase, such as 4 for gems, so changing
// one means changing both. In each row the first function pointer is the red dot check and the
// second the condition for showing the page; nullptr there means no condition. The table is built
// once, on first use.
const std::vector<EquipModel::MenuRow>& EquipModel::menuList() {
    static const std::vector<MenuRow> rows = {
        {1, "强化", "strong_title.png", "EquipStrongWin", &EquipModel::checkPonit1, nullptr},
        {2, "升品", "title_upQuality.png", "EquipUpQualityLayer", &EquipModel::checkPonit2, &EquipModel::isShowUpQuality},
        {3, "升阶", "title_upstage.png", "EquipUpStageLayer", &EquipModel::checkPonit3, &EquipModel::isShowUpStage},
        {4, "镶嵌", "layin_title.png", "EquipGemstoneWin", &EquipModel::checkPonit4, nullptr},
        {5, "吞噬", "swallow.png", "SwallowWin", &EquipModel::checkPonit5, &EquipModel::isShowSwallow},
        {6, "精炼", "jinglian.png", "jinglianWin", &EquipModel::checkPonit6, &EquipModel::isShowJinglian},
        {7, "铸灵", "zhuling.png", "EquipZhuLingLayer", &EquipModel::checkPonit7, &EquipModel::isShowZhuLing},
    };
    return rows;
}

// ---- registration and start ----

void EquipModel::init_equip_cc() {
    auto on = [](int sys, int sub, ProtocolHandler fn) { PacketDispatcher::register_protocol_callback(sys, sub, std::move(fn)); };
    // Series arrive unsigned and are kept with the same 64 bits as the signed
    // series the requests write.
    auto series = [](const ProtocolArgs& a) { return static_cast<std::int64_t>(a.asUInt64(0)); };
    on(7, 1, [series](const ProtocolArgs& a) { instance().GetOnOneEquipment(series(a)); });
    on(7, 2, [series](const ProtocolArgs& a) { instance().GetOffOneEquipment(series(a)); });
    // Lists of varying length are read from the raw packet by their handler; the fixed replies
    // come as ready arguments.
    on(7, 3, [](const ProtocolArgs& a) { instance().onWornList(a.pack()); });
    on(7, 8, [](const ProtocolArgs& a) { instance().onStrongList(a.pack()); });
    on(7, 9, [](const ProtocolArgs& a) { instance().onStrongResult(a.asInt(0), a.asInt(1)); });
    on(7, 10, [series](const ProtocolArgs& a) { instance().onTupoResult(series(a)); });
    on(7, 11, [](const ProtocolArgs& a) { instance().doResultWash(a.asInt(0)); });
    on(7, 12, [](const ProtocolArgs&) {});
    // Answers nothing the client shows; it stays registered so that it is
    // never reported as a message without a handler.
    on(7, 13, [](const ProtocolArgs&) {});
    // Both replies carry the hole as their second argument and refresh the gem page in the same
    // way.
    on(7, 14, [](const ProtocolArgs& a) { instance().onResultLayin(a.asInt(1)); });
    on(7, 15, [](const ProtocolArgs& a) { instance().onResultLayin(a.asInt(1)); });
    on(7, 30, [](const ProtocolArgs& a) { instance().onIdentified(a.pack().readInt64()); });
    // The result of a quality request, sent as 33, arrives as 34, and that of a stage request,
    // sent as 37, as 38.
    on(7, 34, [](const ProtocolArgs& a) { instance().doResultUpQuality(a.asInt(0)); });
    on(7, 38, [](const ProtocolArgs& a) { instance().doResultUpStage(a.asInt(0)); });
    on(26, 200, [](const ProtocolArgs& a) { instance().onFirstTime(a.asInt(0), a.asInt(1)); });
}

void EquipModel::initEquip() {
    // The worn list asked for here comes back as message 3, while the strengthen states come back
    // under the number they were asked with.
    PacketDispatcher::send_protocol(7, 4);
    PacketDispatcher::send_protocol(7, 8);
}

void EquipModel::fini() {
    // Drops a red dot refresh that is still waiting, so it cannot run after the end.
    cb_->cancel();
}

// ---- requests ----

void EquipModel::requestPutOnEquit(std::int64_t series, const Record& item) {
    // Remembered for GetOnOneEquipment. There is room for one record: a second put-on replaces the
    // first, whose reply then looks its piece up in the bag.
    item_ = item;
    PacketDispatcher::send_protocol(7, 1, {series});
    AudioManager::instance().playEffect(SoundConfig::effect_fjzb);
}

void EquipModel::requestPutOnEquit(std::int64_t series, const UserItem& item) {
    // The bag's own record, so the worn list shares it; a copy only when the
    // bag no longer holds the series.
    Record record = ItemModel::instance().getItemBySeries(item.series);
    requestPutOnEquit(series, record ? record : std::make_shared<UserItem>(item));
}

void EquipModel::requestPutDownEquit(std::int64_t series) {
    // The piece stays in the worn list until GetOffOneEquipment handles the reply.
    PacketDispatcher::send_protocol(7, 2, {series});
    AudioManager::instance().playEffect(SoundConfig::effect_fjtx);
}

void EquipModel::requestTestEquit(std::int64_t series, std::optional<int> index) {
    // The position is handed over before sending, so it is in place when the answer comes.
    ItemModel::instance().setInsertPos(index);
    PacketDispatcher::send_protocol(7, 7, {series});
}

void EquipModel::requestStrongMessage() { PacketDispatcher::send_protocol(7, 8); }

void EquipModel::requestStrongEquip(std::int64_t series, int isAuto) {
    // onStrongResult names no piece and takes the oldest entry, so entries must go in just as the
    // requests go out. With A and then B sent, the first reply belongs to A.
    strongWaiting_.push_back(series);
    PacketDispatcher::send_protocol(7, 9, {series, isAuto});
}

// Needs no waiting list, because this reply carries the series.
void EquipModel::requestTupo(std::int64_t series, int isAuto) { PacketDispatcher::send_protocol(7, 10, {series, isAuto}); }

void EquipModel::requestWash(std::int64_t series1, std::int64_t series2, int index, int index2) {
    PacketDispatcher::send_protocol(7, 11, {series1, series2, index, index2});
}

void EquipModel::requestWashRever() { PacketDispatcher::send_protocol(7, 12); }

void EquipModel::requestInlayGem(std::int64_t equipGuid, std::int64_t gemGuid, int index) {
    PacketDispatcher::send_protocol(7, 14, {equipGuid, gemGuid, index});
}

void EquipModel::requstUpQuality(std::int64_t series) { PacketDispatcher::send_protocol(7, 33, {series}); }

void EquipModel::requstUpStage(std::int64_t series, std::optional<std::int64_t> costSeries) {
    // The swallow page names no consumed piece: 0 goes in its place.
    PacketDispatcher::send_protocol(7, 37, {series, costSeries.value_or(0)});
}

void EquipModel::reqPayLingqi(std::int64_t series) { PacketDispatcher::send_protocol(7, 42, {series}); }

void EquipModel::requestIsFristTime(int sysId) { PacketDispatcher::send_protocol(26, 200, {sysId}); }

// ---- replies ----

void EquipModel::GetOnOneEquipment(std::int64_t series) {
    // Two put-ons in flight share one remembered record: the reply installs
    // the record of its own series, never the other one.
    Record record = item_ && item_->series == series ? item_ : ItemModel::instance().getItemBySeries(series);
    // Cleared even if it belonged to another series. With A and then B put on, A's reply finds A
    // in the bag and empties item_, and B's reply then looks in the bag as well.
    item_.reset();
    if (!record) {
        Log::logError("EquipModel:", "put-on reply for an unknown piece", series, "- asking for the worn list");
        // Without a record there is nothing to install, so the full list is fetched again and
        // worn_ stays as it is for now.
        PacketDispatcher::send_protocol(7, 4);
    } else {
        const int type = templateType(*record);
        // A slot holds one piece, so a worn piece of the same template type is replaced in place;
        // otherwise the new one is added.
        const auto same = std::find_if(worn_.begin(), worn_.end(), [type](const Record& r) { return r && templateType(*r) == type; });
        if (same != worn_.end()) {
            *same = record;
        } else {
            worn_.push_back(record);
        }
    }
    auto& bag = ItemModel::instance();
    bag.showRedPoint();
    bag.updateBagWindow();
    checkShowRedPoint();
    updateEquipLayer();
}

void EquipModel::GetOffOneEquipment(std::int64_t series) {
    const auto it = std::find_if(worn_.begin(), worn_.end(), [series](const Record& r) { return r && r->series == series; });
    // An unknown series changes nothing and refreshes nothing.
    if (it == worn_.end()) return;
    // The last record fills the gap.
    *it = worn_.back();
    // Works for the last record too, which is then assigned to itself and removed. The order of
    // worn_ is not kept, so nothing may rely on positions in it.
    worn_.pop_back();
    lastEquipSeries_ = series;
    updateEquipLayer();
}

void EquipModel::onWornList(native::NetPacket& pack) {
    const int n = pack.readByte();
    std::vector<Record> records;
    records.reserve(static_cast<std::size_t>(n));
    // Each record reads its own fields from the packet, so the records must be built one after
    // another in packet order.
    for (int i = 0; i < n; ++i) records.push_back(std::make_shared<UserItem>(pack));
    setEquiInfo(std::move(records));
}

void EquipModel::onStrongList(native::NetPacket& pack) {
    const int n = pack.readByte();
    std::vector<StrongState> states;
    for (int i = 0; i < n; ++i) {
        StrongState s;
        // The read order is the message layout: series, rate, tupo. Swapping two reads would shift
        // everything after them.
        s.series = static_cast<std::int64_t>(pack.readUint64());
        s.rate = pack.readByte();
        s.tupo = pack.readByte();
        states.push_back(s);
    }
    setStrongMessage(std::move(states));
    // Runs after the states are stored, so the rebuilt list can show the new ones.
    if (auto* page = pageOp<EquipLayerEquipList>()) page->createEquipList();
    ItemModel::instance().showRedPoint();
}

void EquipModel::setStrongMessage(std::vector<StrongState> states) {
    // From here on strong_ holds a value, even for an empty list. Until then
    // getStrongMessageBySeries answers null and results have no state to update.
    strong_ = std::move(states);
    // The whole state is new: no earlier strengthen reply may land on it.
    strongWaiting_.clear();
}

void EquipModel::onStrongResult(int success, int rate) {
    // The reply names no piece: it belongs to the oldest request still
    // waiting, whatever the page has selected since.
    std::optional<std::int64_t> sent;
    // Taken off before the window test: a reply that arrives with the window closed must still use
    // up its entry, or each later reply would land on the wrong piece.
    if (!strongWaiting_.empty()) {
        sent = strongWaiting_.front();
        strongWaiting_.pop_front();
    }
    auto win = EquipBaseWin::find();
    if (!win) return;
    EquipBaseLayer* page = win->getCurrentLayer();
    std::optional<std::int64_t> target = sent;
    // With nothing waiting, for example after a full list cleared the queue, the piece selected on
    // the page stands in.
    if (!target) {
        if (auto* cur = dynamic_cast<EquipLayerCurItem*>(page)) {
            if (auto piece = cur->getCurItem()) target = piece->series;
        }
    }
    if (target && strong_) {
        for (auto& s : *strong_) {
            if (s.series != *target) continue;
            // The rate is stored for failures as well. Success also resets tupo, so that a new
            // level which needs a break has to be broken through again.
            s.rate = rate;
            if (success != 0) s.tupo = 0;
            break;
        }
    }
    // The two casts are independent: a page may offer the result action, the redraw, both or
    // neither.
    if (auto* result = dynamic_cast<EquipLayerResult*>(page)) result->runResultAction(success != 0);
    if (auto* ui = dynamic_cast<EquipLayerUpdateUI*>(page)) ui->updateUI();
}

void EquipModel::onTupoResult(std::int64_t series) {
    if (strong_) {
        for (auto& s : *strong_) {
            // Opens the way in isCanStrong and ends the offer in isCanBreak.
            if (s.series == series) s.tupo = 1;
        }
    }
    auto* page = EquipBaseWin::find() ? EquipBaseWin::find()->getCurrentLayer() : nullptr;
    // Redraws just those pages that offer both a current piece and updateUI.
    if (dynamic_cast<EquipLayerCurItem*>(page)) {
        if (auto* ui = dynamic_cast<EquipLayerUpdateUI*>(page)) ui->updateUI();
    }
    ItemModel::instance().showRedPoint();
}

void EquipModel::doResultWash(int place) {
    auto win = UIManager::instance().find_window(winnames::equipWashWin);
    if (auto* wash = dynamic_cast<EquipWashWin*>(win.get())) wash->doWashSuccess(place);
    // The bag is refreshed even if the wash window has been closed meanwhile.
    ItemModel::instance().updateBagWindow();
}

void EquipModel::onResultLayin(int hole) {
    auto* page = EquipBaseWin::find() ? EquipBaseWin::find()->getCurrentLayer() : nullptr;
    auto* gems = dynamic_cast<EquipLayerGemList*>(page);
    if (!gems) return;
    // The page is redrawn first, then the gem list of the hole is filled and the hole selected, so
    // the redraw cannot undo the selection.
    if (auto* ui = dynamic_cast<EquipLayerUpdateUI*>(page)) ui->updateUI();
    gems->showGemstoneList(hole);
    gems->onSelectHold(hole);
}

void EquipModel::onIdentified(std::int64_t series) {
    // The tips belong to the bag window; with it closed, an identified piece opens nothing.
    if (!UIManager::instance().find_window(winnames::bagWin)) return;
    auto record = ItemModel::instance().getItemBySeries(series);
    if (!record) return;
    auto& tips = TipsModel::instance();
    // The old tips go before the new ones open, so the piece is shown with its present data.
    tips.coloseEquipTips();
    tips.openTips(record, TipsStatus::BagWin);
}

void EquipModel::doResultUpQuality(int result) {
    // 1 is the one result that counts as success; anything else leaves page and red dots alone.
    if (result != 1) return;
    if (auto* page = pageOp<EquipLayerUpQuality>()) page->onResultUpQuality();
    checkShowRedPoint();
}

void EquipModel::doResultUpStage(int result) {
    if (result != 1) return;
    if (auto* page = pageOp<EquipLayerUpStage>()) page->onResultUpStage();
    checkShowRedPoint();
}

void EquipModel::onFirstTime(int sysId, int flag) {
    if (sysId != kWashSystem) return;
    // Flag 1 means the wash page has been used before, so every other value makes this the first
    // time.
    setIsFirstWash(flag != 1);
    if (!*isFirstI_) return;
    auto win = UIManager::instance().find_window(winnames::equipWashWin);
    // The guide and its event need the open wash window; without it the answer is merely stored.
    if (!win) return;
    if (auto* wash = dynamic_cast<EquipWashWin*>(win.get())) wash->doGuide();
    EventSystem::instance().postEvent("equipWash", 1);
}

// ---- queries ----

EquipModel::Record EquipModel::getEquipByType(int type) const {
    for (const auto& piece : worn_) {
        if (piece && templateType(*piece) == type) return piece;
    }
    return nullptr;
}

std::vector<EquipModel::Record> EquipModel::getEquipExceptOne() const {
    std::vector<Record> out;
    for (const auto& piece : worn_) {
        if (piece && templateType(*piece) != ItemType::Lingqi) out.push_back(piece);
    }
    return out;
}

// The pointer leads into strong_ and is valid until the next setStrongMessage replaces the list,
// so do not keep it. Null covers both an unknown series and a list that has not arrived.
const EquipModel::StrongState* EquipModel::getStrongMessageBySeries(std::int64_t series) const {
    if (!strong_) return nullptr;
    for (const auto& s : *strong_) {
        if (s.series == series) return &s;
    }
    return nullptr;
}

EquipModel::Record EquipModel::getEquiById(std::int64_t series) const {
    for (const auto& piece : worn_) {
        if (piece && piece->series == series) return piece;
    }
    return nullptr;
}

// ---- refreshes ----

void EquipModel::updateEquipLayer() {
    if (auto layer = equip_Layer::getInstance()) layer->updateWin();
}

void EquipModel::updateCoin() {
    if (auto* page = pageOp<EquipLayerUpdateUI>()) page->updateUI();
}

void EquipModel::updateStrongItemCount() {
    if (auto* page = pageOp<EquipLayerItemCount>()) page->updateItemCount();
}

// ---- entry points ----

bool EquipModel::openBase(int tab, std::optional<int> itemId) {
    auto win = std::dynamic_pointer_cast<EquipBaseWin>(UIManager::instance().showWindow(EquipBaseWin::kWindowName));
    // Also false when the manager returns a window of another class.
    if (!win) return false;
    std::optional<int> slotType;
    if (itemId) {
        if (const ItemRow* row = ItemConfig::getItemById(*itemId)) slotType = row->type;
    }
    win->openTab(tab, slotType);
    return true;
}

bool EquipModel::openStrongWin(std::optional<int> itemId) {
    // The switch is tested before the worn list, so a closed system gives its own notice even to a
    // player who wears nothing.
    if (!GameSysModel::instance().isSysEnabled(SystemIDS::isQiangHua)) {
        CenterNotice::addNotice("强化系统未开启");
        return false;
    }
    if (!hasWornEquipment()) {
        ChatModel::instance().showText("请先穿上装备");
        return false;
    }
    const bool shown = openBase(1, itemId);
    // Asked for after the window is shown, because runRedPoint gives its flags to an open window.
    checkShowRedPoint();
    return shown;
}

namespace {
// True means refused, with the player already told, so callers just return false.
bool refuseEmpty(const EquipModel& m) {
    if (m.hasWornEquipment()) return false;
    ChatModel::instance().showText("请先穿上装备");
    return true;
}
}  // namespace

bool EquipModel::openGemStoneWin(std::optional<int> itemId) {
    if (refuseEmpty(*this)) return false;
    const bool shown = openBase(4, itemId);
    checkShowRedPoint();
    return shown;
}

bool EquipModel::openJinglianWin(std::optional<int> itemId) {
    if (refuseEmpty(*this)) return false;
    const bool shown = openBase(6, itemId);
    checkShowRedPoint();
    return shown;
}

bool EquipModel::openZhuLingWin(std::optional<int> itemId) {
    if (refuseEmpty(*this)) return false;
    const bool shown = openBase(7, itemId);
    checkShowRedPoint();
    return shown;
}

bool EquipModel::openUpQualityWin() {
    // Refused without a message, unlike the stage page, which tells the player.
    if (!GameSysModel::instance().isSysEnabled(SystemIDS::siUpQuality)) return false;
    if (refuseEmpty(*this)) return false;
    return openBase(2, std::nullopt);
}

bool EquipModel::openUpStageWin(std::optional<int> itemId) {
    if (refuseEmpty(*this)) return false;
    if (!isShowUpStage()) {
        // The level in this text is fixed, while isShowUpStage reads it from sysopenConf; a change
        // there has to be carried over here.
        ChatModel::instance().showText("角色110级开启红装升阶功能");
        return false;
    }
    const bool shown = openBase(3, itemId);
    checkShowRedPoint();
    return shown;
}

bool EquipModel::openRongLianWin(std::optional<int> /*itemId*/) {
    if (refuseEmpty(*this)) return false;
    auto win = UIManager::instance().showWindow(winnames::bagWin);
    checkShowRedPoint();
    // This page lives in the bag window, not the growth window: the second tab is chosen after the
    // window is up.
    if (auto* tabs = dynamic_cast<BagTabs*>(win.get())) tabs->selectTag(2);
    return true;
}

// ---- guardian gear ----

void EquipModel::checkLingqiPopup(const Record& userItem) {
    if (!userItem || !EquipConfig::isLingqiId(userItem->itemId)) return;
    auto& misc = MiscCC::instance();
    // A flag other than 0 means the popup is not due, so it is tested before the item's own
    // deadline.
    if (misc.getDeadlineFlag() != 0) return;
    // A deadline of 0 stands for no expiry and is sorted out before isExpire is asked.
    if (userItem->deadline == 0 || !ItemModel::isExpire(userItem.get())) return;
    misc.send_relive(sItemDeadLine, 1);
    // std::any stores the shared record, so the window must read it back as exactly that pointer
    // type.
    UIManager::instance().showWindow(winnames::ProtectPayWin, std::any(userItem));
}

std::string EquipModel::payLingqiText(int yuanbao, int seconds) {
    // Rounds to the nearest day, halves upward: 129600 seconds are 1.5 days and show as 2, while
    // 43199 seconds show as 0.
    const long long days = static_cast<long long>(std::floor(seconds / 86400.0 + 0.5));
    // The doubled braces are fmt's escape and come out as single ones around the colour code.
    return fmt::format("{{c=32373b}}是否花费{}元宝完成续费（{}天）", yuanbao, days);
}

void EquipModel::showPayLingqi(const Record& item, int yuanbao) {
    if (!item) return;
    const auto hero = EntityManager::instance().get_player_avatar();
    // Nothing is asked of a player who cannot pay or has no avatar yet.
    if (!hero || !hero->purse().checkMoneyEnough(3, yuanbao)) return;
    const std::string text = payLingqiText(yuanbao, EquipConfig::getShouhuAddTime(item->itemId).value_or(0));
    // The callback keeps the series alone, so an open dialog does not hold the record alive.
    const std::int64_t series = item->series;
    // Shared by the confirm and close buttons; it captures nothing and finds the window by name,
    // so it does not keep the window alive.
    auto hide = [] { UIManager::instance().hide_window(SkillResetTips::kWindowName); };
    auto win = UIManager::instance().showWindowAs<SkillResetTips>(SkillResetTips::kWindowName);
    if (!win) return;
    win->showTipsWin(
        text, std::string("提示"),
        [series, hide] {
            instance().reqPayLingqi(series);
            hide();
        },
        nullptr, std::string("确认"));
    // The close button may be missing; the dialog then works with its confirm button.
    if (const auto& close = win->getBreakBtn()) {
        close->setVisible(true);
        close->addClickEventListenerEx([hide](engine::Widget*) { hide(); });
    }
}

// ---- legend colours ----

int _G_getLegendColorIndex(int percent) {
    // Bands of 20 with the upper bound included: 20 gives 0, 21 gives 1 and 81 to 100 give 4.
    // Values outside 0 to 100 fall back to the lowest colour.
    if (percent < 0 || percent > 100) return 0;
    if (percent <= 20) return 0;
    if (percent <= 40) return 1;
    if (percent <= 60) return 2;
    if (percent <= 80) return 3;
    return 4;
}

std::optional<engine::Color3B> _G_getLegendColor(int percent) { return ItemConfig::getColor(_G_getLegendColorIndex(percent)); }

// The first row that matches the item's slot, its stage and the attribute decides.
double _G_getMaxLegendAttrValue(int itemId, int attrType) {
    const ItemRow* row = ItemConfig::getItemById(itemId);
    if (!row) return 0;
    const int stageNo = EquipStageConfig::getStageByLevel(row->level);
    for (const auto& r : EquipConfig::getLegendAttrs()) {
        if (r.posType == row->type && r.stage == stageNo && r.attrType == attrType) {
            // The last value is taken as the largest, which holds as long as the list rises. An
            // empty list, like no match, gives 0.
            return r.attrValue.empty() ? 0 : r.attrValue.back();
        }
    }
    return 0;
}
