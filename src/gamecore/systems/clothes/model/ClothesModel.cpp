/*
 * Turns the server's fashion replies into the owned list and derives from it each fashion's state,
 * the suit rows, the expiry timers and the red dot. A list reply replaces the list, tells an open
 * window what to select, restarts the timers and rechecks the dot; wear and star replies patch the
 * list in place and then refresh the window. Requests leave the list untouched, so the state
 * changes when a reply arrives. listAwaited_ and openedOn_ tie a window opened for one fashion to
 * the list reply still on its way.
 */
#include "gamecore/systems/clothes/model/ClothesModel.h"

#include <algorithm>
#include <utility>

#include "common/Log.h"
#include "common/helpers/Callback.h"
#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/ui/UIManager.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/clothes/view/ClothesWin.h"
#include "gamecore/systems/common/ui/EquipDialog.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/role/view/RoleWinView.h"
#include "native/net/NetPacket.h"
#include "gamecore/systems/common/ui/tips/SelfOpenQueue.h"

namespace {

constexpr const char* kOwner = "ClothesModel:";
// Bytes of one list entry: id, seconds left, expiry, activation, star.
constexpr std::size_t kEntryBytes = 2 + 4 + 1 + 1 + 1;

ClothesWinView* openWindow() {
    return dynamic_cast<ClothesWinView*>(UIManager::instance().find_window(ClothesModel::kWindowName).get());
}

}  // namespace

ClothesModel::ClothesModel() {
    listenToItems();
}

// Runs in the constructor and again in reset(), where the new handle replaces the one held in
// itemListener_. The callback captures nothing and looks the model up when the event fires.
void ClothesModel::listenToItems() {
    // Bag changes can make a star affordable.
    itemListener_ = CustomEventHelper::listenEvent(CustomEvent::ItemChangeEvent,
                                                   [](engine::EventCustom*) { ClothesModel::instance().checkRedPoint(); });
}

ClothesModel::~ClothesModel() = default;

// The handlers capture this, so the model must outlive their registration. 163/3 is sent but gets
// no handler here; an activation shows through the other replies, such as a new list.
void ClothesModel::init_clothes_cc() {
    PacketDispatcher::register_protocol_callback(kSys, 1, [this](const ProtocolArgs& a) { setClothesDataList(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 2,
                                                 [this](const ProtocolArgs& a) { onWearResult(a.asInt(0), a.asInt(1)); });
    PacketDispatcher::register_protocol_callback(kSys, 4, [this](const ProtocolArgs& a) { onCanActive(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 5, [this](const ProtocolArgs& a) { updateClotheStarNum(a.pack()); });
}

// ---- requests ----

void ClothesModel::requestAllClothesData() {
    listAwaited_ = true;
    PacketDispatcher::send_protocol(kSys, 1);
}
void ClothesModel::onWear(int id) { PacketDispatcher::send_protocol(kSys, 2, {id}); }
void ClothesModel::onRequestActive(int id) { PacketDispatcher::send_protocol(kSys, 3, {id}); }
void ClothesModel::onRequestUpStar(int id) { PacketDispatcher::send_protocol(kSys, 5, {id}); }

void ClothesModel::openClothesWin() {
    // Drops a fashion left over from an earlier opening, which would otherwise take the selection
    // when this reply arrives.
    openedOn_.reset();
    requestAllClothesData();
    UIManager::instance().showWindow(kWindowName);
}

void ClothesModel::openClothesWinById(int id) {
    openedOn_.reset();
    requestAllClothesData();
    auto win = UIManager::instance().showWindowAs<ClothesWin>(kWindowName);
    // If the window does not open, or has no row for the id, openedOn_ stays empty and the reply
    // selects the worn fashion.
    if (!win) return;
    auto index = win->indexOf(id);
    if (!index) return;
    win->setSelectClothes(*index, true);
    keepSelectionOn(id);
}

void ClothesModel::keepSelectionOn(int id) {
    // The player came here to see this fashion; a reply that came already
    // was for the window as it opened, and later lists select the worn one.
    if (listAwaited_) openedOn_ = id;
}

// ---- state ----

const ClothesEntry* ClothesModel::getClothesData(int id) const {
    if (!list_) return nullptr;
    for (const auto& e : list_->clothesGot) {
        if (e.id == id) return &e;
    }
    return nullptr;
}

// The tests run in order of precedence: an entry both worn and expired is Worn, and one both
// expired and awaiting activation is Expired. A non-null entry implies that list_ is set, so
// list_->curId may be read after the first test.
ClothesState ClothesModel::stateOf(int id) const {
    const ClothesEntry* e = getClothesData(id);
    if (!e) return ClothesState::NotGained;
    if (id == list_->curId) return ClothesState::Worn;
    if (e->over) return ClothesState::Expired;
    if (e->awaitingActivation) return ClothesState::CanActivate;
    return ClothesState::CanWear;
}

// Relies on the table ascending by count, since the last row not above the owned count wins. With
// rows for 2, 5 and 9 and six fashions owned this is the row for 5; with one owned it is null.
const SuitConf* ClothesModel::getCurSuitData() const {
    const int owned = list_ ? list_->count : 0;
    const SuitConf* reached = nullptr;
    for (const auto& row : ClothesConfig::getSuitConfig()) {
        if (row.count <= owned) reached = &row;
    }
    return reached;
}

// The first row above the owned count: with rows for 2, 5 and 9 and six owned, the one for 9. When
// every row is reached the last one is returned again, so null means an empty table.
const SuitConf* ClothesModel::getNextSuitData() const {
    const int owned = list_ ? list_->count : 0;
    const auto& suits = ClothesConfig::getSuitConfig();
    for (const auto& row : suits) {
        if (row.count > owned) return &row;
    }
    return suits.empty() ? nullptr : &suits.back();
}

// The same condition under which stateOf() gives CanActivate; the two must change together, or the
// dot and the button would disagree.
bool ClothesModel::isCanActive(int id) const {
    const ClothesEntry* e = getClothesData(id);
    return e && id != list_->curId && !e->over && e->awaitingActivation;
}

// The material checked is that of the level after the one reached, so star 0 looks at level 1. At
// the last level star() gives null and the answer is false. Holding exactly the needed count is
// enough.
bool ClothesModel::isCanUpStar(int id) const {
    const ClothesEntry* e = getClothesData(id);
    if (!e || e->over || e->awaitingActivation) return false;
    const ClothesConf* row = ClothesConfig::getClothesConfById(id);
    const ClothesStar* next = row ? row->star(e->star + 1) : nullptr;
    return next && ItemModel::instance().getItemCountById(next->itemId) >= next->count;
}

int ClothesModel::heroSex() {
    auto hero = EntityManager::instance().get_player_avatar();
    return hero ? hero->getSex() : 0;
}

std::optional<std::string> ClothesModel::getClothesIcon(int id) {
    const ClothesConf* row = ClothesConfig::getClothesConfById(id);
    if (!row) return std::nullopt;
    auto model = row->modelFor(heroSex());
    if (!model) return std::nullopt;
    return "icon/clothes/" + std::to_string(*model) + ".png";
}

std::vector<int> ClothesModel::timedIds() const {
    std::vector<int> ids;
    for (const auto& t : clothesTimers_) ids.push_back(t.id);
    return ids;
}

// ---- red dot ----

void ClothesModel::checkRedPoint() {
    // Without a list there is nothing to judge, so the flag keeps its value, including one set
    // through setRedPoint().
    if (!list_) return;
    bool on = false;
    for (const auto& e : list_->clothesGot) on = on || isCanActive(e.id) || isCanUpStar(e.id);
    // Stored before the menu and the character window are refreshed, so that isNeedRedPoinst()
    // already gives the new value if they ask.
    isShow_ = on;
    MenuItemModel::instance().checkRoleWinRed();
    if (auto* role = dynamic_cast<RoleWinView*>(UIManager::instance().find_window(RoleWinView::kWindowName).get())) {
        role->updateFashionRedPoint();
    }
}

// ---- dialogs ----

void ClothesModel::showClothesDialog(int id) {
    if (SceneManager::instance().get_cur_fuben() != 0) {
        tipsDailogList_.push_back(id);
        return;
    }
    offerClothesDialog(id);
}

void ClothesModel::offerClothesDialog(int id) {
    // A prompt that opens by itself: in turn with the other such windows, on
    // the prompt layer.
    SelfOpenQueue::offerPrompt(ClothesDialog::kWindowName, [id] {
        ClothesDialog::show(id);
        return UIManager::instance().find_window(ClothesDialog::kWindowName) != nullptr;
    });
}

void ClothesModel::showAllClothesDialog() {
    std::vector<int> held;
    // The member is emptied before the loop, so an id held back meanwhile goes into a fresh vector
    // and not into the one being walked. The loop calls offerClothesDialog directly, which skips
    // the dungeon check of showClothesDialog.
    held.swap(tipsDailogList_);
    for (int id : held) offerClothesDialog(id);
}

// ---- replies ----

void ClothesModel::stopTimers() {
    for (auto& t : clothesTimers_) t.callback->cancel();
    clothesTimers_.clear();
}

void ClothesModel::setClothesDataList(native::NetPacket& packet) {
    ClothesDataList next;
    next.curId = packet.readWord();
    // The count is checked against the 9 bytes of an entry: four entries need 36 bytes still in
    // the packet. That also bounds the reserve below.
    next.count = static_cast<int>(packet.readCount<std::uint16_t>(kEntryBytes));
    next.clothesGot.reserve(static_cast<std::size_t>(next.count));
    for (int i = 0; i < next.count; ++i) {
        ClothesEntry e;
        e.id = packet.readWord();
        e.t = packet.readInt();
        // The two bytes have opposite senses: 1 marks an expired fashion, while 0 marks one still
        // to be activated.
        e.over = packet.readByte() == 1;
        e.awaitingActivation = packet.readByte() == 0;
        e.star = packet.readByte();
        next.clothesGot.push_back(e);
    }
    // The list is stored before the window is told, because the window reads it back through the
    // model. openedOn_ is taken and cleared in one step, so it steers a single reply.
    list_ = std::move(next);
    listAwaited_ = false;
    const std::optional<int> openedOn = std::exchange(openedOn_, std::nullopt);
    if (auto* win = openWindow()) win->updateSelect(openedOn.value_or(list_->curId));

    // The seconds left in the new list replace the old timings; without this a fashion would get a
    // second timer with each reply.
    stopTimers();
    for (const auto& e : list_->clothesGot) {
        // 3599 seconds left gets a timer; 3600 or more, 0 and an expired fashion do not.
        if (e.over || e.t <= 0 || e.t >= kTimerBelow) continue;
        auto cb = Callback::create();
        const int id = e.id;
        cb->start(static_cast<float>(e.t), [this, id](float) {
            onClotheseOverTime(id);
            std::erase_if(clothesTimers_, [id](const Timer& t) { return t.id == id; });
        });
        clothesTimers_.push_back({id, std::move(cb)});
    }
    checkRedPoint();
}

void ClothesModel::onWearResult(int code, int id) {
    if (code != 1) return;
    // Set before the refresh, since the window derives the states of its rows from curId.
    if (list_) list_->curId = id;
    refreshWindow(id, false);
    checkRedPoint();
}

void ClothesModel::onCanActive(native::NetPacket& packet) {
    const std::size_t n = packet.readCount<std::uint8_t>(2);
    std::vector<int> ids;
    for (std::size_t i = 0; i < n; ++i) ids.push_back(packet.readWord());
    for (int id : ids) showClothesDialog(id);
    checkRedPoint();
}

// An id of 40000 is read as -25536 and the cast restores it. An id the list lacks changes no
// entry, though an open window is still refreshed for it and plays the effect.
void ClothesModel::updateClotheStarNum(native::NetPacket& packet) {
    // The id comes signed; the list holds the unsigned id, so compare as unsigned.
    const int id = static_cast<std::uint16_t>(packet.readShort());
    const int star = packet.readByte();
    if (list_) {
        for (auto& e : list_->clothesGot) {
            if (e.id == id) e.star = star;
        }
    }
    refreshWindow(id, true);
    checkRedPoint();
}

void ClothesModel::refreshWindow(int id, bool starUp) {
    auto* win = openWindow();
    if (!win) return;
    win->updateSelect(id);
    if (starUp) win->UpStarSuccessEffect();
}

void ClothesModel::onClotheseOverTime(int id) {
    Log::logInfo(kOwner, "fashion", id, "has run out");
}

void ClothesModel::fini() {
    tipsDailogList_.clear();
    isShow_.reset();
    openedOn_.reset();
    listAwaited_ = false;
}

// With the list gone, checkRedPoint() returns at once until the next list reply, so bag events in
// between change nothing.
void ClothesModel::reset() {
    fini();
    stopTimers();
    list_.reset();
    // A new director has a new event dispatcher.
    listenToItems();
}
