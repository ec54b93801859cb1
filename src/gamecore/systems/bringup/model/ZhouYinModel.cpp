/*
 * Turns the replies of message system 190 into model state and pushes the result to whichever page
 * is open. A reply handler typically stores its value, recomputes the flag that value affects and
 * calls flushWinRedPoint, which merges the four stored flags into one and redraws the dots. Bag
 * changes take the same path through checkItemChange. The seal grade feeds every flag check, so it
 * has to be stored before a check runs. Blessing progress is the exception: it goes straight to
 * the page and is not kept here.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/bringup/model/ZhouYinModel.h"

#include "common/helpers/CustomEvent.h"
#include "common/ui/UIManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bringup/config/ZhouYinConf.h"
#include "gamecore/systems/bringup/model/BringUpModel.h"
#include "gamecore/systems/bringup/view/BringUpLayer.h"
#include "gamecore/systems/bringup/view/BringUpWin.h"
#include "gamecore/systems/bringup/view/ZhouYinLayer.h"
#include "gamecore/systems/childtehui/view/ChildTeHuiBaseWin.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "native/net/NetPacket.h"
#include "outside/yunyingtimemodel.h"

namespace {

// Null when the window is not found or is of another type, since dynamic_cast passes null through.
// The pointer is borrowed: callers look it up afresh each time and do not store it.
BringUpWin* sealChildWindow() {
    return dynamic_cast<BringUpWin*>(UIManager::instance().find_window(BringUpModel::kWindowName).get());
}

// The curse-seal page when it is the tab shown.
ZhouYinLayer* sealCurrentPage() {
    auto* win = sealChildWindow();
    return win ? dynamic_cast<ZhouYinLayer*>(win->getCurrentLayer()) : nullptr;
}

// One rule for both pills: the grade has reached the opening grade, uses are left and at least one
// pill is in the bag. With opening grade 2 and limit 5, grade 3 with 5 used gives false, while 4
// used and one pill owned gives true.
bool sealPillFlag(int grade, int openGrade, int used, int limit, int itemId) {
    if (grade < openGrade) return false;
    if (used >= limit) return false;
    return ItemModel::instance().getItemCountById(itemId) >= 1;
}

}  // namespace

ZhouYinModel::ZhouYinModel() {
    itemListener_ = CustomEventHelper::listenEvent(CustomEvent::ItemChangeEvent,
                                                   [](engine::EventCustom*) { ZhouYinModel::instance().checkItemChange(); });
}

void ZhouYinModel::initZhouYinProtocol() {
    using Handler = void (ZhouYinModel::*)(native::NetPacket&);
    const std::pair<int, Handler> handlers[] = {
        {1, &ZhouYinModel::onWinData},    {18, &ZhouYinModel::onTakeOn},   {19, &ZhouYinModel::onTakeOff},
        {35, &ZhouYinModel::onBlessData}, {36, &ZhouYinModel::onAdvanced}, {40, &ZhouYinModel::onLingDan},
        {41, &ZhouYinModel::onXianDan},
    };
    // The init-capture copies the member pointer into each callback, so it stays valid after this
    // loop and its table are gone.
    for (const auto& [sub, handler] : handlers) {
        PacketDispatcher::register_protocol_callback(kSys, sub, [this, h = handler](const ProtocolArgs& a) {
            (this->*h)(a.pack());
        });
    }
}

// With the grade gone, checkItemChange returns early until a grade is set again, so bag changes
// raise no dots in between.
void ZhouYinModel::fini() {
    s_ = {};
    gear_.reset();
}

void ZhouYinModel::requestZhouYinWinData() { PacketDispatcher::send_protocol(kSys, 1); }
void ZhouYinModel::requestBlessData() { PacketDispatcher::send_protocol(kSys, 35); }
void ZhouYinModel::requestAdvanced(int autoBuy) { PacketDispatcher::send_protocol(kSys, 36, {autoBuy}); }

// ---- computations ----

const ZhouYinModel::EquipList& ZhouYinModel::searchEquip() {
    // An unknown grade counts as 0. The result is kept in the state and returned by reference, so
    // the next search overwrites what an earlier caller still refers to.
    s_.heightEquip = gear_.searchBetter({std::begin(kEquipType), std::end(kEquipType)}, s_.grade.value_or(0));
    return s_.heightEquip;
}

bool ZhouYinModel::checkLingDanRedPoint() {
    // A missing grade or use count is read as 0, so the flag can be computed before the replies
    // have come. The flag is only stored here; flushWinRedPoint shows it.
    const int g = s_.grade.value_or(0);
    s_.lingDanRed = sealPillFlag(g, ZhouYinConf::getLingDanOpenLevel(), getLingDanUseCount(),
                             ZhouYinConf::getLingDanUseTimeLimit(g), ZhouYinConf::getLingDanItemId());
    return *s_.lingDanRed;
}

bool ZhouYinModel::checkXianDanRedPoint() {
    const int g = s_.grade.value_or(0);
    s_.xianDanRed = sealPillFlag(g, ZhouYinConf::getXianDanOpenLevel(), getXianDanUseCount(),
                             ZhouYinConf::getXianDanUseTimeLimit(g), ZhouYinConf::getXianDanItemId());
    return *s_.xianDanRed;
}

bool ZhouYinModel::checkEquipRedPoint() {
    s_.equipRed = !searchEquip().empty();
    return *s_.equipRed;
}

bool ZhouYinModel::checkJinJieRedPoint() {
    // The listed items count together towards one price: with a count of 10, owning 4 of one id
    // and 6 of another gives 10 and raises the flag. Without an id list the flag is off, whatever
    // the count.
    const auto [count, ids] = ZhouYinConf::getJinjieDanData(s_.grade);
    int owned = 0;
    if (ids) {
        for (const int id : *ids) owned += ItemModel::instance().getItemCountById(id);
    }
    s_.jinJieRed = ids != nullptr && owned >= count;
    return *s_.jinJieRed;
}

void ZhouYinModel::checkItemChange() {
    if (!GameSysModel::instance().isSysEnabled(kFeature)) return;
    // Only a known adopt flag of 0 stops the work; an absent flag lets it go on.
    const auto adopt = BringUpModel::instance().getAdoptFlag();
    if (adopt && *adopt == 0) return;
    if (!s_.grade || *s_.grade < 0) return;
    // At the top grade there is no further advance, so its flag is forced off instead of computed
    // and the page's material count is left alone.
    if (*s_.grade >= ZhouYinConf::getMaxGrade()) {
        checkEquipRedPoint();
        checkLingDanRedPoint();
        checkXianDanRedPoint();
        s_.jinJieRed = false;
        flushWinRedPoint();
        return;
    }
    checkLingDanRedPoint();
    checkXianDanRedPoint();
    checkEquipRedPoint();
    checkJinJieRedPoint();
    // Must follow the checks, because it reads only the flags they stored.
    flushWinRedPoint();
    if (auto* seal = sealCurrentPage()) seal->flushMaterialCount();
}

void ZhouYinModel::flushWinRedPoint() {
    // A flag not computed yet counts as off. The combined flag is stored before the menu check,
    // and that check runs even with the window closed.
    s_.redPointFlag = s_.lingDanRed.value_or(false) || s_.xianDanRed.value_or(false) || s_.equipRed.value_or(false) ||
                      s_.jinJieRed.value_or(false);
    MenuItemModel::instance().checkBringUpWinRed();
    auto* win = sealChildWindow();
    if (!win) return;
    win->updateZhouYinRedPoint();
    if (auto* seal = dynamic_cast<ZhouYinLayer*>(win->getCurrentLayer())) {
        seal->flushHeihgtEquipList();
        seal->updateLingDanRedPoint();
        seal->updateXiandanRedPoint();
        seal->updateJinJieRedPoint();
    } else if (auto* page = dynamic_cast<BringUpLayer*>(win->getCurrentLayer())) {
        page->flushHeihgtEquipList();
    }
}

// ---- replies ----

void ZhouYinModel::onWinData(native::NetPacket& p) {
    const int grade = p.readInt();
    p.readInt();  // the look travels with the child entity
    const auto n = p.readCount<std::uint8_t>(UserItem::kBytes);
    std::vector<std::shared_ptr<UserItem>> records;
    // Each record reads its own fields from the packet, so the records must be built in order,
    // right after the count.
    for (std::size_t i = 0; i < n; ++i) records.push_back(std::make_shared<UserItem>(p));
    // Grade and gear are both replaced before the equipment check, because the search limits
    // pieces by the grade and compares them with what is worn.
    s_.grade = grade;
    gear_.replace(records);
    checkEquipRedPoint();
    flushWinRedPoint();
    if (auto* seal = sealCurrentPage()) seal->flushWinData();
    if (yunyingtimemodel::instance().getYunyingById(kOfferActId) &&
        GameSysModel::instance().isSysEnabled(SystemIDS::siShenWenTeHui)) {
        auto* offer = dynamic_cast<ChildTeHuiBaseWin*>(
            UIManager::instance().find_window(winnames::ChildTeHuiBaseWin).get());
        // The offer window can show other activities too, so it is refreshed only while its
        // current one is this offer.
        if (offer && offer->getCurActId() == kOfferActId) offer->flushCurGrade();
    }
}

// Shared end of both gear replies. It runs whether or not the table changed, and searches again
// first because the worn piece sets the bar a bag piece must beat.
void ZhouYinModel::afterGearChange() {
    checkEquipRedPoint();
    flushWinRedPoint();
    ItemModel::instance().updateBagWindow();
    auto* win = sealChildWindow();
    if (!win) return;
    if (auto* seal = dynamic_cast<ZhouYinLayer*>(win->getCurrentLayer())) {
        seal->flushEquipList();
    } else if (auto* page = dynamic_cast<BringUpLayer*>(win->getCurrentLayer())) {
        page->flushEquipList();
    }
}

void ZhouYinModel::onTakeOn(native::NetPacket& p) {
    const auto series = static_cast<std::int64_t>(p.readUint64());
    gear_.onTakenOn(series, "ZhouYinModel: (190, 18)");
    afterGearChange();
}

void ZhouYinModel::onTakeOff(native::NetPacket& p) {
    const auto series = static_cast<std::int64_t>(p.readUint64());
    gear_.onTakenOff(series);
    afterGearChange();
}

void ZhouYinModel::onBlessData(native::NetPacket& p) {
    const int timeLeft = p.readInt();
    const int curBless = p.readInt();
    const int upstepCount = p.readInt();
    p.readInt();
    p.readByte();
    // The page takes the blessing before the time, the reverse of the packet order. With another
    // tab shown the values are dropped.
    if (auto* seal = sealCurrentPage()) seal->updateBlessAddValue(curBless, timeLeft, upstepCount);
}

void ZhouYinModel::onAdvanced(native::NetPacket& p) {
    const int state = p.readChar();
    const int curBless = p.readInt();
    const int clearTime = p.readInt();
    // These three values are unused but must be read to reach the step count behind them.
    p.readInt();
    p.readInt();
    p.readInt();
    const int upstepCount = p.readInt();
    if (auto* seal = sealCurrentPage()) {
        seal->updateBlessAddValue(curBless, clearTime, upstepCount);
        // States 1 and 2 end automatic advancing; any other state leaves it running.
        if (state == 1 || state == 2) seal->stopAutoUp();
    }
}

void ZhouYinModel::onLingDan(native::NetPacket& p) {
    const int count = p.readInt();
    // Stored before the check, which compares this count with the limit for the grade.
    s_.lingDanUseCount = count;
    checkLingDanRedPoint();
    flushWinRedPoint();
    if (auto* seal = sealCurrentPage()) seal->udpateLindanMedicine(count);
}

void ZhouYinModel::onXianDan(native::NetPacket& p) {
    const int count = p.readInt();
    // The same order as for the lingdan: store the count, recompute this one flag, then merge.
    s_.xianDanUseCount = count;
    checkXianDanRedPoint();
    flushWinRedPoint();
    if (auto* seal = sealCurrentPage()) seal->udpateXiandanMedicine(count);
}
