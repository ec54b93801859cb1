/*
 * Holds the card table read from configuration beside the cards and sockets reported by the
 * server. The request methods only send; owned cards and sockets change when a reply handler has
 * parsed its packet. The card handlers store first and refresh the windows and red dots
 * afterwards, so that views read the new state. Socket attributes and red dots are worked out from
 * the table, the owned cards and the bag at each call, with no cached result to invalidate.
 * init_protocol has to run before replies can reach the handlers.
 */
#include "gamecore/systems/hunduncard/model/HundunCardModel.h"

#include <algorithm>

#include "common/Log.h"
#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/ui/UIManager.h"
#include "config/TableFile.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/hunduncard/view/HundunCardViews.h"
#include "gamecore/systems/hunduncard/view/HundunCardWin.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "native/net/NetPacket.h"

namespace {

constexpr const char* kOwner = "HundunCardModel:";
// The system number for each request and binding here. A request and its reply share the sub
// number, from 153 to 156.
constexpr int kSys = 26;

// One shared default record, so that lookups returning a reference have something valid to give
// when the card is unknown. Callers get empty lists from it, not a null.
const HundunCardModel::CardConf& emptyCard() {
    static const HundunCardModel::CardConf none;
    return none;
}

int intOr(const nlohmann::json& row, std::string_view key, int fallback = 0) {
    return tablefile::int32(row, key).value_or(fallback);
}

}  // namespace

HundunCardModel::HundunCardModel() {
    menuList_ = {{1, "HundunCardLayer"}, {2, "HundunCardLayer"}, {3, "HundunCardLayer"}, {4, "HundunCardLayer"}};
    // The table is filled before the listener is set, because an item change leads to red dot
    // checks that read it.
    loadTable();
    // A change in the bag can make a card affordable or no longer so, hence the full check on each
    // item event.
    itemListener_ = CustomEventHelper::listenEvent(CustomEvent::ItemChangeEvent,
                                                   [](engine::EventCustom*) { HundunCardModel::instance().checkAllRed(); });
}

HundunCardModel::~HundunCardModel() = default;

void HundunCardModel::loadTable() {
    // Cleared before the file is read, so a failed read leaves an empty table and not the former
    // one.
    table_.clear();
    auto rows = tablefile::readList(kConfigFile, kOwner);
    if (!rows) return;
    for (const auto& row : *rows) {
        auto id = tablefile::int32(row, "cardId");
        // Id 0 is refused because cardIsRed takes an owned record with card id 0 to mean that the
        // card is not owned.
        if (!id || *id == 0) {
            Log::logError(kOwner, "a card record without a card id is left out");
            continue;
        }
        CardConf card;
        card.cardId = *id;
        card.name = tablefile::text(row, "name").value_or("");
        card.color = intOr(row, "color", 1);
        card.groupIndex = intOr(row, "groupIndex");
        card.ActNeedItemId = intOr(row, "ActNeedItemId");
        card.ActNeedItemCnt = intOr(row, "ActNeedItemCnt");
        // Kept optional, without a fallback, so that getMinEquipLevel can tell a card that sets no
        // stage from one that sets 0.
        card.EquipAttrNeedEquipStage = tablefile::int32(row, "EquipAttrNeedEquipStage");
        // A missing or non-array list leaves StarConf empty, which getMaxStar reports as 0.
        if (auto stars = row.find("StarConf"); stars != row.end() && stars->is_array()) {
            for (const auto& s : *stars) {
                card.StarConf.push_back({intOr(s, "star"), intOr(s, "level"), intOr(s, "needItemId"),
                                         intOr(s, "needItemCnt"), tablefile::attributes(s, "attrs")});
            }
        }
        if (auto equip = row.find("EquipAttrConf"); equip != row.end() && equip->is_array()) {
            for (const auto& e : *equip) {
                card.EquipAttrConf.push_back({intOr(e, "cardLv"), intOr(e, "nextLevel"), tablefile::attributes(e, "attrs")});
            }
        }
        table_.push_back(std::move(card));
    }
}

// Destroys the old records, so pointers and references obtained earlier from the table getters
// must not be used after this call.
void HundunCardModel::reloadTable() {
    loadTable();
}

void HundunCardModel::init_protocol() {
    const auto bind = [this](int sub, void (HundunCardModel::*handler)(native::NetPacket&)) {
        // The callback copies this and the member pointer, so it stays valid after bind is gone,
        // but the model must outlive the registration.
        PacketDispatcher::register_protocol_callback(kSys, sub,
                                                     [this, handler](const ProtocolArgs& a) { (this->*handler)(a.pack()); });
    };
    bind(153, &HundunCardModel::onCardData);
    bind(154, &HundunCardModel::onCardUpstep);
    bind(155, &HundunCardModel::onEquipCard);
    bind(156, &HundunCardModel::onEquipPutOnCard);
}

// ---- the card table ----

const HundunCardModel::CardConf& HundunCardModel::getConfByCardId(int cardId) const {
    // Takes the first match, so of two records with the same id the later one is not reached.
    for (const auto& card : table_) {
        if (card.cardId == cardId) return card;
    }
    return emptyCard();
}

// The pointers lead into table_, are never null and keep the table's order. A group without cards
// gives an empty list.
std::vector<const HundunCardModel::CardConf*> HundunCardModel::getConfByTagId(int tagId) const {
    std::vector<const CardConf*> out;
    for (const auto& card : table_) {
        if (card.groupIndex == tagId) out.push_back(&card);
    }
    return out;
}

std::vector<std::vector<const HundunCardModel::CardConf*>> HundunCardModel::getAllGroupConf() const {
    std::vector<std::vector<const CardConf*>> out;
    // An empty group still adds its empty list, so group g is at index g - 1.
    for (int group = 1; group <= kGroups; ++group) out.push_back(getConfByTagId(group));
    return out;
}

const HundunCardModel::StarRow& HundunCardModel::getStarConfByCardId(int cardId, int star) const {
    static const StarRow none;
    for (const auto& row : getConfByCardId(cardId).StarConf) {
        // Rows are matched by their star value, not by their place in the list.
        if (row.star == star) return row;
    }
    return none;
}

int HundunCardModel::getMaxStar(int cardId) const {
    const auto& rows = getConfByCardId(cardId).StarConf;
    // Relies on one row per star, counted from 0 without gaps: six rows stand for stars 0 to 5 and
    // give 5.
    return rows.empty() ? 0 : static_cast<int>(rows.size()) - 1;
}

const std::vector<HundunCardModel::EquipAttrRow>& HundunCardModel::getCardAddAttrConf(int cardId) const {
    return getConfByCardId(cardId).EquipAttrConf;
}

std::pair<AttributeList, int> HundunCardModel::getCardAddAttrByLevel(int cardId, int level) const {
    const EquipAttrRow* found = nullptr;
    for (const auto& row : getCardAddAttrConf(cardId)) {
        // The loop does not stop at the first match, so the last fitting row wins and the rows
        // must be in rising cardLv order. With rows for 1, 5 and 10, level 7 picks the row for 5.
        if (row.cardLv <= level) found = &row;
    }
    // A level below each row's cardLv gives no attributes and a next level of 0.
    if (!found) return {{}, 0};
    return {found->attrs, found->nextLevel};
}

int HundunCardModel::getMinEquipLevel() const {
    // Serves as both the starting value and the answer when no card sets a stage, so real stages
    // must lie below it to be found.
    int least = kNoEquipStage;
    for (const auto& card : table_) {
        if (card.EquipAttrNeedEquipStage) least = std::min(least, *card.EquipAttrNeedEquipStage);
    }
    return least;
}

// ---- owned cards ----

HundunCardModel::CardData HundunCardModel::getCardDataByCardId(int cardId) const {
    // Returns a copy, and a default record when the card is not owned, so changing the result does
    // not touch the owned list.
    for (const auto& c : cardData_) {
        if (c.cardId == cardId) return c;
    }
    return {};
}

void HundunCardModel::updateCardData(int cardId, int star) {
    for (auto& c : cardData_) {
        if (c.cardId == cardId) {
            c.star = star;
            return;
        }
    }
    // A card not yet in the list is added here, so the same reply serves a newly gained card and a
    // raised star.
    cardData_.push_back({cardId, star});
}

// ---- sockets ----

bool HundunCardModel::isHasPutOn(int cardId) const {
    for (const auto& part : equipCardData_) {
        for (const auto& socket : part.cardInfo) {
            if (socket.cardId == cardId) return true;
        }
    }
    return false;
}

HundunCardModel::EquipCardData HundunCardModel::getEquipCardInfoByPos(int posType) const {
    // Parts count from 0 here, while getEquipCardInfo takes slots counted from 1: slot 1 reads
    // part 0.
    if (posType < 0 || posType >= kParts) return {};
    for (const auto& part : equipCardData_) {
        if (part.posType == posType) return part;
    }
    return {};
}

std::vector<HundunCardModel::SocketInfo> HundunCardModel::getEquipCardInfo(int slotType) const {
    if (slotType < 1 || slotType > kParts) return {};
    return getEquipCardInfoByPos(slotType - 1).cardInfo;
}

// Covers three cases: a known socket gets the new card in place, a known part gains a socket, and
// an unknown part is added with this one socket. A part and socket pair therefore is not entered
// twice.
void HundunCardModel::updateEquipCardData(int posType, int cardId, int posIndex) {
    for (auto& part : equipCardData_) {
        if (part.posType != posType) continue;
        for (auto& socket : part.cardInfo) {
            if (socket.posIndex == posIndex) {
                socket.cardId = cardId;
                return;
            }
        }
        part.cardInfo.push_back({cardId, posIndex});
        return;
    }
    equipCardData_.push_back({posType, {{cardId, posIndex}}});
}

std::optional<Attribute> HundunCardModel::getSocketAttr(int cardId) const {
    // The card's level at its owned star (0 when not owned) picks the row;
    // the star itself is never compared with the rows' card levels.
    const int star = getCardDataByCardId(cardId).star;
    // Goes from star to level to attribute row: if star 2 has level 5, the row chosen is the last
    // one whose cardLv is at most 5.
    const int level = getStarConfByCardId(cardId, star).level;
    const AttributeList attrs = getCardAddAttrByLevel(cardId, level).first;
    if (attrs.empty()) return std::nullopt;
    // Only the first attribute of the row counts for a socket; further ones are not used here.
    return attrs.front();
}

std::vector<HundunCardModel::SocketAttr> HundunCardModel::getCardAttrsByPosType(int slotType) const {
    std::vector<SocketAttr> out;
    for (const auto& socket : getEquipCardInfo(slotType)) {
        // Sockets whose card yields no attribute are left out, so positions in the result need not
        // match socket numbers.
        if (auto attr = getSocketAttr(socket.cardId)) out.push_back({*attr, getConfByCardId(socket.cardId).color});
    }
    return out;
}

// ---- red dots ----

bool HundunCardModel::cardIsRed(const CardConf& card) const {
    const ItemModel& bag = ItemModel::instance();
    const CardData owned = getCardDataByCardId(card.cardId);
    // A card not owned is judged by its activation cost. Holding exactly the needed count is
    // enough: 10 of 10 gives a dot.
    if (owned.cardId == 0) return bag.getItemCountById(card.ActNeedItemId) >= card.ActNeedItemCnt;
    // Has to come before the next lookup, because above the top star there is no row and the
    // shared empty one would be compared.
    if (owned.star >= getMaxStar(card.cardId)) return false;
    // The cost of a step is stored in the row of the star it leads to, so a card at star 2 reads
    // the row for star 3.
    const StarRow& next = getStarConfByCardId(card.cardId, owned.star + 1);
    return bag.getItemCountById(next.needItemId) >= next.needItemCnt;
}

std::vector<bool> HundunCardModel::getAllRedState() const {
    // Sized in full before the system check, so callers can index each group even when the system
    // is disabled.
    std::vector<bool> out(kGroups, false);
    if (!GameSysModel::instance().isSysEnabled(SystemIDS::siHundunCard)) return out;
    for (int group = 1; group <= kGroups; ++group) {
        for (const CardConf* card : getConfByTagId(group)) {
            if (cardIsRed(*card)) {
                out[static_cast<std::size_t>(group - 1)] = true;
                // One card is enough to mark the group, so the rest need no bag lookup.
                break;
            }
        }
    }
    return out;
}

bool HundunCardModel::getTotalRed() const {
    const auto groups = getAllRedState();
    return std::any_of(groups.begin(), groups.end(), [](bool red) { return red; });
}

void HundunCardModel::checkAllRed() const {
    if (!GameSysModel::instance().isSysEnabled(SystemIDS::siHundunCard)) return;
    MenuItemModel::instance().checkRoleWinRed();
    // The local variable holds on to the window while the raw view pointer is in use. When the
    // window is not open the cast gives null and only the menu is updated.
    auto window = UIManager::instance().find_window(HundunCardWindowView::kWindowName);
    if (auto* view = dynamic_cast<HundunCardWindowView*>(window.get())) view->checkRed();
}

// ---- requests ----

void HundunCardModel::requestCardData() {
    PacketDispatcher::send_protocol(kSys, 153);
}

void HundunCardModel::requestCardUpstep(int cardId) {
    PacketDispatcher::send_protocol(kSys, 154, {cardId});
}

void HundunCardModel::requestEquipCard() {
    PacketDispatcher::send_protocol(kSys, 155);
}

void HundunCardModel::requestEquipPutOnCard(int equipType, int cardId, int posIndex) {
    // The field order is part of the protocol and matches the order in which onEquipPutOnCard
    // reads the reply.
    PacketDispatcher::send_protocol(kSys, 156, {equipType, cardId, posIndex});
}

// ---- replies ----

void HundunCardModel::onCardData(native::NetPacket& packet) {
    // A negative count is treated as 0, which passes on an empty list.
    const int n = std::max<int>(0, packet.readShort());
    std::vector<CardData> cards;
    for (int i = 0; i < n; ++i) {
        CardData c;
        c.cardId = packet.readShort();
        c.star = packet.readShort();
        cards.push_back(c);
    }
    // Stored before the two refreshes below, which read the owned cards.
    setAllCardData(std::move(cards));
    updateCardInfo();
    checkAllRed();
}

void HundunCardModel::onCardUpstep(native::NetPacket& packet) {
    const int cardId = packet.readShort();
    const int star = packet.readShort();
    // The stored star must change first: the red dot check below compares it with the top star and
    // reads the next cost from it.
    updateCardData(cardId, star);
    updateSingleCardInfo(cardId, star);
    updateCardUpstepWin(cardId, star);
    checkAllRed();
}

void HundunCardModel::onEquipCard(native::NetPacket& packet) {
    const int parts = packet.readByte();
    std::vector<EquipCardData> list;
    for (int i = 0; i < parts; ++i) {
        EquipCardData part;
        part.posType = packet.readByte();
        const int sockets = packet.readByte();
        for (int k = 0; k < sockets; ++k) {
            SocketInfo socket;
            socket.cardId = packet.readShort();
            socket.posIndex = packet.readByte();
            // Checked only after both fields are read, so a skipped socket has already been
            // consumed and the next one starts at the right byte.
            if (socket.posIndex < 1 || socket.posIndex > kSockets) {
                Log::logError(kOwner, "(26, 155) names socket", socket.posIndex, "outside 1..6; skipped");
                continue;
            }
            part.cardInfo.push_back(socket);
        }
        // The part is refused only after all its sockets are read, for the same reason: leaving
        // earlier would make the following part start in the middle of this one.
        if (part.posType >= kParts) {
            Log::logError(kOwner, "(26, 155) names part", part.posType, "outside 0..9; skipped");
            continue;
        }
        list.push_back(std::move(part));
    }
    setEquipCardData(std::move(list));
}

void HundunCardModel::onEquipPutOnCard(native::NetPacket& packet) {
    const int posType = packet.readByte();
    const int cardId = packet.readShort();
    const int posIndex = packet.readByte();
    // A reply out of range is dropped whole before any state changes.
    if (posType >= kParts || posIndex < 1 || posIndex > kSockets) {
        Log::logError(kOwner, "(26, 156) names part", posType, "socket", posIndex, "out of range; ignored");
        return;
    }
    updateEquipCardData(posType, cardId, posIndex);
}

// ---- window refreshers ----

void HundunCardModel::updateCardInfo() const {
    auto window = UIManager::instance().find_window(HundunCardWindowView::kWindowName);
    auto* view = dynamic_cast<HundunCardWindowView*>(window.get());
    // Does nothing unless the window is open and has a current page, so replies may arrive at any
    // time.
    if (HundunCardPageView* page = view ? view->getCurrentLayer() : nullptr) page->updateCardInfo();
}

void HundunCardModel::updateSingleCardInfo(int cardId, int star) const {
    auto window = UIManager::instance().find_window(HundunCardWindowView::kWindowName);
    auto* view = dynamic_cast<HundunCardWindowView*>(window.get());
    if (HundunCardPageView* page = view ? view->getCurrentLayer() : nullptr) page->updateSingleCardInfo(cardId, star);
}

void HundunCardModel::updateCardUpstepWin(int cardId, int star) const {
    auto window = UIManager::instance().find_window(HundunCardUpstepView::kWindowName);
    // Looks up its own window and does not depend on the card window being open.
    if (auto* view = dynamic_cast<HundunCardUpstepView*>(window.get())) view->updateStepWin(cardId, star);
}

// Drops only the player's cards and sockets. The table and the item listener stay, so later
// replies can fill the lists without loading the configuration again.
void HundunCardModel::fini() {
    cardData_.clear();
    equipCardData_.clear();
}
