/*
 * Caches what the server reports about the child and pushes each change into the children windows
 * that are open. The requests here only send; state changes when a reply arrives, and a handler
 * reads its packet in wire order, stores, then refreshes views. The red dots are three cached
 * flags that flushWinRedPoint folds into one without recomputing them, so the matching check has
 * to run first. Worn pieces live in gear_, whose put-on and take-off replies are dropped until its
 * list exists, normally through onChildData.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/bringup/model/BringUpModel.h"

#include "common/helpers/CustomEvent.h"
#include "common/ui/UIManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bringup/config/BringUpConfig.h"
#include "gamecore/systems/bringup/view/BringUpClothesWin.h"
#include "gamecore/systems/bringup/view/BringUpLayer.h"
#include "gamecore/systems/bringup/view/BringUpWin.h"
#include "gamecore/systems/bringup/view/ZhouYinLayer.h"
#include "gamecore/systems/childtehui/view/ChildTeHuiBaseWin.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "native/net/NetPacket.h"
#include "outside/yunyingtimemodel.h"

namespace {

// Gives null both when no window has the name and when it is of another class. The raw pointer
// does not keep the window alive, so use it at once and do not store it.
template <typename Window>
Window* childOpenWindow(const char* name) {
    return dynamic_cast<Window*>(UIManager::instance().find_window(name).get());
}

// The rearing page of the open children window, built or not.
BringUpLayer* childRearingPage() {
    auto* win = childOpenWindow<BringUpWin>(BringUpModel::kWindowName);
    // Page 1 is the BringUpLayer entry of kMenuList; a page that is missing or of another type
    // gives null, so callers test the result.
    return win ? dynamic_cast<BringUpLayer*>(win->layer(1)) : nullptr;
}

std::vector<std::shared_ptr<UserItem>> childReadItems(native::NetPacket& p, std::size_t n) {
    std::vector<std::shared_ptr<UserItem>> out;
    // Constructing a UserItem from the packet consumes its record, so the loop leaves the read
    // position just behind the last one.
    for (std::size_t i = 0; i < n; ++i) out.push_back(std::make_shared<UserItem>(p));
    return out;
}

}  // namespace

BringUpModel::BringUpModel() {
    // The subscription belongs to the object, not to s_, so it outlives fini. Events that arrive
    // after a reset end in checkItemChange, where an absent adoptFlag counts as not adopted.
    itemListener_ = CustomEventHelper::listenEvent(CustomEvent::ItemChangeEvent,
                                                   [](engine::EventCustom*) { BringUpModel::instance().checkItemChange(); });
}

void BringUpModel::initBringUpProtocol() {
    using Handler = void (BringUpModel::*)(native::NetPacket&);
    const std::pair<int, Handler> handlers[] = {
        {1, &BringUpModel::onChildData},    {2, &BringUpModel::onGoFight},     {31, &BringUpModel::onTransform},
        {33, &BringUpModel::onTakeOn},      {34, &BringUpModel::onTakeOff},    {61, &BringUpModel::onBlessData},
        {62, &BringUpModel::onAdvanced},    {69, &BringUpModel::onClothesList}, {70, &BringUpModel::onClothesActivated},
    };
    for (const auto& [sub, handler] : handlers) {
        // The member pointer is copied into the lambda because the handlers table is gone once
        // this function returns. The lambda also holds this, so the model has to outlive the
        // registration.
        PacketDispatcher::register_protocol_callback(kSys, sub, [this, h = handler](const ProtocolArgs& a) {
            (this->*h)(a.pack());
        });
    }
}

void BringUpModel::fini() {
    s_ = {};
    gear_.reset();
}

// ---- requests ----

void BringUpModel::requestBringUpWinData() { PacketDispatcher::send_protocol(kSys, 1); }
void BringUpModel::requestGoFight(int flag) { PacketDispatcher::send_protocol(kSys, 2, {flag}); }

void BringUpModel::requestUseSkill(int skillId, std::int64_t targetHandle, int mapX, int mapY, int dir) {
    PacketDispatcher::send_protocol(kSys, kUseSkill, {skillId, targetHandle, mapX, mapY, dir});
}

void BringUpModel::requestTransform(int modelId) { PacketDispatcher::send_protocol(kSys, 31, {modelId}); }
void BringUpModel::requestBlessData() { PacketDispatcher::send_protocol(kSys, 61); }
void BringUpModel::requestAdvanced(int autoBuy) { PacketDispatcher::send_protocol(kSys, 62, {autoBuy}); }
void BringUpModel::requestChildClothesData() { PacketDispatcher::send_protocol(kSys, 69); }
void BringUpModel::requestChildClothesActivate(int modelId) { PacketDispatcher::send_protocol(kSys, 70, {modelId}); }
void BringUpModel::requestAdoptChild(int sex) { PacketDispatcher::send_protocol(kSys, 71, {sex}); }

// ---- queries ----

std::pair<int, int> BringUpModel::getHaveItemAndNeedItem() const {
    const auto* row = BringUpConfig::getStageConfByGrade(s_.childGrade);
    if (!row || row->item.ids.empty()) return {0, 0};
    // Only the first id is counted, even when the row lists several. With ids {501, 502}, count 3,
    // two of 501 and five of 502 in the bag, the result is (2, 3).
    return {ItemModel::instance().getItemCountById(row->item.ids.front()), row->item.count};
}

const BringUpModel::EquipList& BringUpModel::searchEquip() {
    // An unknown grade is taken as 0, which leaves out pieces that need a higher one. The stored
    // list is replaced whole, so a reference returned earlier shows the new content.
    s_.heightEquip = gear_.searchBetter({std::begin(kChildEquipType), std::end(kChildEquipType)},
                                        s_.childGrade.value_or(0));
    return s_.heightEquip;
}

bool BringUpModel::checkEquipRedPoint() {
    s_.equipRed = !searchEquip().empty();
    return *s_.equipRed;
}

bool BringUpModel::checkAdvancedRedPoint() {
    const auto* row = BringUpConfig::getStageConfByGrade(s_.childGrade);
    // Reaching the top stage turns the dot off whatever the bag holds. Below it, a need of 3
    // lights the dot with 3 owned but not with 2.
    if (!row || s_.childGrade.value_or(0) >= BringUpConfig::getMaxStage()) {
        s_.advancedRed = false;
    } else {
        const auto [owned, needed] = getHaveItemAndNeedItem();
        s_.advancedRed = owned >= needed;
    }
    return *s_.advancedRed;
}

bool BringUpModel::checkClothesRedPoint() {
    bool on = false;
    for (const auto& [id, look] : BringUpConfig::getChildClothesCof()) {
        // Being in the activated list is enough to skip a look; its leftTime is not consulted. One
        // affordable look settles the answer, so the loop stops there.
        if (s_.activateList.count(id)) continue;
        if (ItemModel::instance().getItemCountById(look.needItem) >= look.needItemCount) {
            on = true;
            break;
        }
    }
    s_.clothesRed = on;
    return on;
}

void BringUpModel::flushWinRedPoint() {
    s_.redPointFlag = s_.equipRed.value_or(false) || s_.advancedRed.value_or(false) || s_.clothesRed.value_or(false);
    // The menu is told before the window test, so its dot is also refreshed while the children
    // window is closed.
    MenuItemModel::instance().checkBringUpWinRed();
    auto* win = childOpenWindow<BringUpWin>(kWindowName);
    if (!win) return;
    win->updateBringUpRedPoint();
    // Just the tab on show is refreshed; a tab that is neither of these two types gets only the
    // window's own dot update.
    if (auto* page = dynamic_cast<BringUpLayer*>(win->getCurrentLayer())) {
        page->flushHeihgtEquipList();
        page->flushMaterialCountAndRedPoint();
        page->flushClothesRedPoint();
    } else if (auto* seal = dynamic_cast<ZhouYinLayer*>(win->getCurrentLayer())) {
        seal->flushHeihgtEquipList();
    }
}

void BringUpModel::checkItemChange() {
    if (!GameSysModel::instance().isSysEnabled(SystemIDS::siBringUp)) return;
    if (s_.adoptFlag.value_or(0) == 0) return;
    if (s_.childGrade.value_or(0) < BringUpConfig::getMaxStage()) {
        checkAdvancedRedPoint();
    } else {
        s_.advancedRed = false;
    }
    checkEquipRedPoint();
    checkClothesRedPoint();
    // Has to come last, since it combines the three flags set above.
    flushWinRedPoint();
}

void BringUpModel::flushOffer() const {
    if (!yunyingtimemodel::instance().getYunyingById(kOfferActId)) return;
    if (!GameSysModel::instance().isSysEnabled(SystemIDS::siZiNvTeHui)) return;
    auto* offer = childOpenWindow<ChildTeHuiBaseWin>(winnames::ChildTeHuiBaseWin);
    // The offer window can be showing a different activity, so its current id is compared before
    // the refresh.
    if (offer && offer->getCurActId() == kOfferActId) offer->flushCurGrade();
}

// ---- replies ----

void BringUpModel::onChildData(native::NetPacket& p) {
    const int adopt = p.readInt();
    const int grade = p.readInt();
    const int modelId = p.readInt();
    const auto n = p.readCount<std::uint8_t>(UserItem::kBytes);
    const auto records = childReadItems(p, n);
    s_.adoptFlag = adopt;
    s_.childGrade = grade;
    s_.curModelId = modelId;
    gear_.replace(records);
    // The new state is stored before any view is touched, so a page that asks the model back
    // during its flush gets this child and not the previous one.
    if (auto* page = childRearingPage()) {
        page->flushWinDataByChildGrade(grade);
        page->flushChildModel(modelId);
        page->flushChildPanelShow();
        page->flushEquipList();
    }
    if (adopt != 0) flushOffer();
}

void BringUpModel::onGoFight(native::NetPacket& p) {
    s_.goFight = p.readInt();
    if (auto* page = childRearingPage()) page->flushGoFightBtn();
}

void BringUpModel::onTransform(native::NetPacket& p) {
    const int modelId = p.readInt();
    s_.curModelId = modelId;
    if (auto* page = childRearingPage()) page->flushChildModel(modelId);
    if (auto* win = childOpenWindow<BringUpClothesWin>(winnames::BringUpClothesWin)) win->updateChangeBtn();
}

// Shared tail of both gear replies. The better list is measured against the worn pieces, so it is
// searched again before the dots are drawn: after a take-off the slot's bar falls to 0 and any
// wearable bag piece with a positive fight value counts as better.
void BringUpModel::afterGearChange() {
    checkEquipRedPoint();
    flushWinRedPoint();
    ItemModel::instance().updateBagWindow();
    if (auto* page = childRearingPage()) page->flushEquipList();
}

void BringUpModel::onTakeOn(native::NetPacket& p) {
    // Series are signed 64-bit in the requests and in the gear's tables, so the unsigned wire
    // value is converted before it is compared.
    const auto series = static_cast<std::int64_t>(p.readUint64());
    if (!gear_.list()) return;
    gear_.onTakenOn(series, "BringUpModel: (188, 33)");
    afterGearChange();
}

void BringUpModel::onTakeOff(native::NetPacket& p) {
    const auto series = static_cast<std::int64_t>(p.readUint64());
    if (!gear_.list()) return;
    gear_.onTakenOff(series);
    afterGearChange();
}

void BringUpModel::onBlessData(native::NetPacket& p) {
    const int curBless = p.readInt();
    const int skillId = p.readInt();
    const int level = p.readByte();
    // Nothing from this reply is kept in the model. If the rearing page does not exist now, the
    // values are lost and have to be requested again.
    if (auto* page = childRearingPage()) {
        page->flushCurBless(curBless);
        page->flushClothesSkill(skillId, level);
    }
}

void BringUpModel::onAdvanced(native::NetPacket& p) {
    const int state = p.readChar();
    const int curBless = p.readInt();
    const int addBless = p.readInt();
    const int grade = p.readInt();
    // Of the whole reply only the grade is stored, and it is set before the page and the offer
    // refresh; the bless values and the state go straight to the page.
    s_.childGrade = grade;
    if (auto* page = childRearingPage()) {
        page->flushCurBless(curBless, addBless, state);
        page->flushWinDataByChildGrade(grade);
    }
    flushOffer();
}

void BringUpModel::onClothesList(native::NetPacket& p) {
    // An entry is two ints, hence 8 bytes.
    const auto n = p.readCount<std::uint8_t>(8);
    std::map<int, Activated> list;
    for (std::size_t i = 0; i < n; ++i) {
        Activated a;
        a.modelId = p.readInt();
        a.leftTime = p.readInt();
        list[a.modelId] = a;
    }
    // The reply is the full list: looks it does not name disappear, and for a repeated id the last
    // entry stays.
    s_.activateList = std::move(list);
    if (auto* win = childOpenWindow<BringUpClothesWin>(winnames::BringUpClothesWin)) win->flushClothesItemShow();
}

void BringUpModel::onClothesActivated(native::NetPacket& p) {
    Activated a;
    a.modelId = p.readInt();
    a.leftTime = p.readInt();
    // Adds or overwrites this one look and leaves the others, unlike the full list reply.
    s_.activateList[a.modelId] = a;
    if (auto* win = childOpenWindow<BringUpClothesWin>(winnames::BringUpClothesWin)) win->flushClothesItemShow();
}
