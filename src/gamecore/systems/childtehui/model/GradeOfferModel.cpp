/*
 * Keeps one grade offer in step with the server and shows it through a HUD button and a shared
 * window. Requests go out under system 151 with the sub ids of the offer's line; the state and
 * award replies come back through the handlers set in initProtocol, replace the stored data whole
 * and refresh the window if it shows this offer. The red dot is worked out from the stored state.
 * Prices and gift thresholds come from a table read on first use, in which the activity record
 * picks the row.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/childtehui/model/GradeOfferModel.h"

#include <utility>

#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "config/TableFile.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/bringup/config/BringUpConfig.h"
#include "gamecore/systems/bringup/config/ZhouYinConf.h"
#include "gamecore/systems/bringup/model/BringUpModel.h"
#include "gamecore/systems/bringup/model/ZhouYinModel.h"
#include "gamecore/systems/bringup/view/BringUpWin.h"
#include "gamecore/systems/childtehui/model/ShenWenHuiModel.h"
#include "gamecore/systems/childtehui/model/ZiNvTeHuiModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "native/net/NetPacket.h"
#include "outside/yunyingtimemodel.h"

namespace {

// Reads a count and then that many pairs of bytes, index before flag; the 2 given to readCount is
// the size of one pair.
std::vector<GradeOfferModel::GiftFlag> readFlags(native::NetPacket& p) {
    const std::size_t n = p.readCount<std::uint8_t>(2);
    std::vector<GradeOfferModel::GiftFlag> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        GradeOfferModel::GiftFlag g;
        g.index = p.readByte();
        g.flag = p.readByte();
        out.push_back(g);
    }
    return out;
}

std::vector<GradeOfferModel::GiftAwards> readGiftAwards(native::NetPacket& p) {
    // Each entry is at least its index and its award count.
    const std::size_t n = p.readCount<std::uint8_t>(2);
    std::vector<GradeOfferModel::GiftAwards> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        GradeOfferModel::GiftAwards g;
        g.index = p.readByte();
        // The award list varies in length, so the next entry's index can be read only after this
        // list has been read to its end.
        g.item = Utils::readAward(p);
        out.push_back(std::move(g));
    }
    return out;
}

// Takes one field from each element of an array. An element that is no object or lacks the field
// gives 0 instead of being dropped, so gift n stays at position n - 1: values 3, missing, 7 give
// {3, 0, 7}. A missing key or a value that is no array gives an empty list.
std::vector<int> column(const nlohmann::json& row, const char* key, const char* field) {
    std::vector<int> out;
    auto it = row.find(key);
    if (it == row.end() || !it->is_array()) return out;
    for (const auto& j : *it) out.push_back(j.is_object() ? tablefile::int32(j, field).value_or(0) : 0);
    return out;
}

// The list getters return references, so the empty result needs an object that outlives the call.
const std::vector<int> kNone;

}  // namespace

// The line is kept by reference, so it must live at least as long as the model.
GradeOfferModel::GradeOfferModel(const GradeOfferLine& line)
    : line_(line), btn_(EventHudButton::Row::Third, line.hudKey, line.caption) {}

GradeOfferModel* GradeOfferModel::byActId(int actId) {
    if (actId == ZiNvTeHuiModel::kLine.actId) return &ZiNvTeHuiModel::instance();
    if (actId == ShenWenHuiModel::kLine.actId) return &ShenWenHuiModel::instance();
    return nullptr;
}

// Both offers register under the same system number and are told apart by sub id alone, so no two
// lines may share one. The handlers capture this, so the model must outlive its registrations.
void GradeOfferModel::initProtocol() {
    PacketDispatcher::register_protocol_callback(kSys, line_.stateSub,
                                                 [this](const ProtocolArgs& a) { receiveState(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, line_.awardsSub,
                                                 [this](const ProtocolArgs& a) { receiveAwards(a.pack()); });
}

// The table already read is kept; only reloadTable makes it be read again.
void GradeOfferModel::fini() {
    actData_.reset();
    awardItemData_.reset();
    btn_.remove();
}

// Can be called repeatedly: a button already held is kept and just its dot is worked out again.
// When the activity or the feature is off it returns without taking an existing button away; that
// is the job of hideActBtn.
void GradeOfferModel::showActBtn() {
    if (!yunyingtimemodel::instance().getTimeById(line_.actId)) return;
    if (!GameSysModel::instance().isSysEnabled(line_.featureId)) return;
    if (!btn_.held()) {
        // A copy of the id is captured, so the click does not need the model.
        const int id = line_.actId;
        btn_.ensure([id] { UIManager::instance().showWindow(winnames::ChildTeHuiBaseWin, id); });
    }
    checkBtnRedPoint();
}

void GradeOfferModel::hideActBtn() {
    // Both offers use the same window, and openView is null while it shows the other one, which
    // then stays open.
    if (openView()) UIManager::instance().hide_window(winnames::ChildTeHuiBaseWin);
    btn_.remove();
}

// One claimable gift (flag 1) in either list lights the dot: flags 2, 0, 1 turn it on, 0 and 2
// leave it off. Before a state has arrived it is off.
void GradeOfferModel::checkBtnRedPoint() {
    if (!btn_.held()) return;
    bool on = false;
    if (actData_) {
        for (const auto& g : actData_->upStepGiftData) on = on || g.flag == 1;
        for (const auto& g : actData_->consumeGiftData) on = on || g.flag == 1;
    }
    btn_.setRedPoint(on);
}

// The answer comes back under the same sub id and lands in receiveState.
void GradeOfferModel::requestWinData() { PacketDispatcher::send_protocol(kSys, line_.stateSub); }
// Neither buying nor claiming changes the stored count or flags here; they change when
// receiveState stores a new state.
void GradeOfferModel::requestBuyGift() { PacketDispatcher::send_protocol(kSys, line_.buySub); }
void GradeOfferModel::requestGetUpStepAward(int index) { PacketDispatcher::send_protocol(kSys, line_.upStepSub, {index}); }
void GradeOfferModel::requestGetConsumeAward(int index) {
    PacketDispatcher::send_protocol(kSys, line_.consumeSub, {index});
}
void GradeOfferModel::requestAllAward() { PacketDispatcher::send_protocol(kSys, line_.awardsSub); }

int GradeOfferModel::getConfIndex() const {
    const auto* r = yunyingtimemodel::instance().getYunyingById(line_.actId);
    return r ? r->conf : 1;
}

// Marks the table as read before trying, so a failed read leaves it empty and is not repeated on
// every lookup. A read after reloadTable clears rows_, which ends the validity of pointers and
// references the getters gave out earlier.
const std::vector<GradeOfferModel::Variant>& GradeOfferModel::table() const {
    if (tableRead_) return rows_;
    tableRead_ = true;
    rows_.clear();
    auto json = tablefile::readList(line_.tableFile, "GradeOfferModel:");
    if (!json) return rows_;
    for (const auto& j : *json) {
        Variant v;
        if (j.is_object()) {
            v.stageOriginalPrice = tablefile::int32(j, "stageOriginalPrice");
            v.stageConsumeCount = tablefile::int32(j, "stageConsumeCount");
            v.itemId = tablefile::int32(j, "itemId");
            v.stageGiftConf = column(j, "stageGiftConf", "needLvIndex");
            v.consumeItemGift = column(j, "consumeItemGift", "minItemNumber");
        }
        // A row that is no object is still added, as an empty variant, because rows are chosen by
        // position.
        rows_.push_back(std::move(v));
    }
    return rows_;
}

const GradeOfferModel::Variant* GradeOfferModel::getConfig() const {
    const auto& rows = table();
    const int conf = getConfIndex();
    // conf counts from 1: with two rows, 2 picks rows[1], while 0 and 3 give null.
    if (conf < 1 || static_cast<std::size_t>(conf) > rows.size()) return nullptr;
    return &rows[static_cast<std::size_t>(conf - 1)];
}

// Empty both when no variant applies and when the row lacks the field; the next two getters work
// the same way.
std::optional<int> GradeOfferModel::getStageOriginalPrice() const {
    const auto* v = getConfig();
    return v ? v->stageOriginalPrice : std::nullopt;
}
std::optional<int> GradeOfferModel::getStageConsumeCount() const {
    const auto* v = getConfig();
    return v ? v->stageConsumeCount : std::nullopt;
}
std::optional<int> GradeOfferModel::getConsumeItemId() const {
    const auto* v = getConfig();
    return v ? v->itemId : std::nullopt;
}
const std::vector<int>& GradeOfferModel::getStageGiftConf() const {
    const auto* v = getConfig();
    return v ? v->stageGiftConf : kNone;
}
const std::vector<int>& GradeOfferModel::getConsumeItemGiftConf() const {
    const auto* v = getConfig();
    return v ? v->consumeItemGift : kNone;
}

int GradeOfferModel::getShowGrade(int grade) const {
    if (line_.sealGrade) return ZhouYinConf::tierOf(grade);
    return BringUpConfig::getShowGrade(grade);
}

int GradeOfferModel::getCurGrade() const {
    // A seal grade not known yet counts as 0 and still goes through tierOf.
    if (line_.sealGrade) return ZhouYinConf::tierOf(ZhouYinModel::instance().getCurZhouYinGrade().value_or(0));
    const auto g = BringUpModel::instance().getChildGrade();
    // No grade and the value -1 both mean there is no child grade, and 0 is returned without
    // asking the config.
    if (!g || *g == -1) return 0;
    return BringUpConfig::getShowGrade(g);
}

void GradeOfferModel::goToUpStepWin() const {
    auto w = UIManager::instance().showWindowAs<BringUpWin>(BringUpWin::kWindowName);
    // The window must be shown before its tab can be chosen; if it could not be shown, nothing
    // more happens.
    if (w) w->menuClick(line_.upStepTab);
}

// Null when the window is closed, is not a GradeOfferView or shows the other offer, so a reply for
// one offer does not redraw the other.
GradeOfferView* GradeOfferModel::openView() const {
    auto* v = dynamic_cast<GradeOfferView*>(UIManager::instance().find_window(winnames::ChildTeHuiBaseWin).get());
    return v && v->getCurActId() == line_.actId ? v : nullptr;
}

void GradeOfferModel::receiveState(native::NetPacket& p) {
    // Filled in the order the fields arrive and stored only after the last read, so actData_ never
    // holds half a message. The dot and the window read the stored state, so both are refreshed
    // after that.
    ActData d;
    d.giftCount = p.readByte();
    d.upStepGiftData = readFlags(p);
    d.consumeItemCount = p.readInt();
    d.consumeGiftData = readFlags(p);
    d.openUpStepGrade = p.readInt();
    actData_ = std::move(d);
    checkBtnRedPoint();
    if (auto* v = openView()) v->updateWinData();
}

void GradeOfferModel::receiveAwards(native::NetPacket& p) {
    AwardLists l;
    l.buyGiftItemData = Utils::readAward(p);
    l.upStepGiftItemData = readGiftAwards(p);
    l.consumeGiftItemData = readGiftAwards(p);
    awardItemData_ = std::move(l);
    // The red dot depends on the gift flags alone, so the award lists need only the window
    // refreshed.
    if (auto* v = openView()) v->updateWinData();
}
