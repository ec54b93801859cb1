/*
 * Asks the server for an offer's packs, cuts the reply down to one pack per class and passes the
 * result to the open window. The ids, window name and caption come from the ListOfferTwin given at
 * construction, so both offers run the same code. init_protocol has to run before a reply can
 * reach onPacks, which chains readPacks, shownList and the window's updateItems. Between replies
 * only the HUD button is kept.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/benzhoujingxuan/model/ListOfferModel.h"

#include <map>

#include "common/ui/UIManager.h"
#include "common/utils/AwardEntry.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "native/net/NetPacket.h"
#include "outside/OperationalActivitiesConfig.h"
#include "outside/yunyingtimemodel.h"

// Filled by position: after the activity id come the system and sub id of the list request (175,
// 85), then those of the purchase (175, 86). Swapping the pairs would still compile.
const ListOfferTwin ListOfferTwin::kWeekly{"BenzhoujingxuanModel", 109, 175, 85, 175, 86,
                                           OperationalActivitiesConfig::BENZHOUJINGXUAN, "本周精选",
                                           winnames::BenzhoujingxuanWin, "async_ui/giftpack/itemBg2.png", "cellText"};
// Here the purchase sub id (252) is the lower one and the list's (253) the higher, the reverse of
// the weekly offer.
const ListOfferTwin ListOfferTwin::kExpress{"JingxuansudiModel", 108, 151, 253, 151, 252,
                                            OperationalActivitiesConfig::JINGXUANSUDI, "精选速递", winnames::JingxuansudiWin,
                                            "async_ui/giftpack/itemBg.png", "itemText"};

void ListOfferModel::reqChaozhitehuiInfo() { PacketDispatcher::send_protocol(twin_.infoSys, twin_.infoSub); }

void ListOfferModel::reqBuyChaozhitehuiPackage(int index) {
    PacketDispatcher::send_protocol(twin_.buySys, twin_.buySub, {index});
}

void ListOfferModel::init_protocol() {
    PacketDispatcher::register_protocol_callback(twin_.infoSys, twin_.infoSub,
                                                 [this](const ProtocolArgs& a) { onPacks(a.pack()); });
}

// Only ever adds the button; when a condition fails, a button already shown stays until removeBtn.
void ListOfferModel::checkIsOpen() {
    if (!yunyingtimemodel::instance().getYunyingById(twin_.activityId)) return;
    if (!GameSysModel::instance().isSysEnabled(SystemIDS::siHunDunMiBao)) return;
    addBtn();
}

void ListOfferModel::addBtn() {
    // The click handler copies the name pointer, so it does not depend on this model.
    const char* window = twin_.window;
    btn_.ensure([window] { UIManager::instance().showWindow(window); });
}

void ListOfferModel::removeBtn() {
    auto& ui = UIManager::instance();
    if (ui.find_window(twin_.window)) ui.hide_window(twin_.window);
    btn_.remove();
}

std::vector<GiftPack> ListOfferModel::readPacks(native::NetPacket& p) {
    // 4 + 1 is the int and the char that the first loop reads for each pack.
    const std::size_t n = p.readCount<std::uint8_t>(4 + 1);
    std::vector<GiftPack> packs(n);
    for (std::size_t i = 0; i < n; ++i) {
        packs[i].index = static_cast<int>(i) + 1;
        packs[i].klass = p.readInt();
        packs[i].leftTimes = p.readChar();
    }
    // The wire holds class and purchases left for all packs first, then prices and awards for all
    // packs, so the two loops cannot be merged.
    for (std::size_t i = 0; i < n; ++i) {
        packs[i].oldPrice = p.readInt();
        packs[i].newPrice = p.readInt();
        const std::size_t k = p.readCount<std::uint8_t>(10);
        packs[i].awards.reserve(k);
        for (std::size_t j = 0; j < k; ++j) packs[i].awards.push_back(awardentry::read(p));
    }
    return packs;
}

// Packs of classes 1, 1, 2, 4 with 0, 3, 0, 5 purchases left give the second pack (first of class
// 1 with any left) and the third (sold out, but last of class 2). Class 3 is missing, so the loop
// ends and class 4 is not shown. Each copy keeps its wire index for the purchase.
std::vector<GiftPack> ListOfferModel::shownList(const std::vector<GiftPack>& packs) {
    std::map<std::int32_t, std::vector<const GiftPack*>> classes;
    for (const auto& pk : packs) classes[pk.klass].push_back(&pk);
    std::vector<GiftPack> shown;
    for (std::int32_t c = 1;; ++c) {
        const auto it = classes.find(c);
        if (it == classes.end()) break;
        const GiftPack* pick = it->second.back();
        for (const auto* pk : it->second) {
            if (pk->leftTimes > 0) {
                pick = pk;
                break;
            }
        }
        shown.push_back(*pick);
    }
    return shown;
}

void ListOfferModel::onPacks(native::NetPacket& p) {
    const auto shown = shownList(readPacks(p));
    // With no window open the list is dropped; the window requests a new one when it is built.
    if (auto* v = dynamic_cast<ListOfferViews*>(UIManager::instance().find_window(twin_.window).get())) {
        v->updateItems(shown);
    }
}

void ListOfferModel::fini() { btn_ = EventHudButton{EventHudButton::Row::Third, twin_.hudKey, twin_.caption}; }
