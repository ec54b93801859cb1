/*
 * Receives the fireworks data, keeps it in state_ and plays the shows. Packets are read in full
 * inside the callbacks, then handed to the on... methods, which store the data and refresh
 * whichever views are open. The wall and gifts arrive separately from the config, and the gift
 * list needs both, so either arrival refreshes it. A broadcast closes the festival windows and
 * starts a show driven by two timers: one places bursts, the other ends the show and removes its
 * areas.
 */
#include "gamecore/systems/festivalActivity/model/FestivalDaJiYanHuaModel.h"

#include <random>

#include <utf8.h>

#include "common/helpers/EngineGlobal.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/scene/Node.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalActivityModel.h"
#include "gamecore/systems/festivalActivity/view/EventPageHost.h"
#include "gamecore/systems/festivalActivity/view/FestivalDaJiYanHuaLayer.h"
#include "native/net/NetPacket.h"

namespace {

// The fixed part of a wall entry, 9 bytes: the time, 2 for the name, the type, and 2 for the
// content. It goes to readCount() with the count, so it has to follow any change in
// readWallEntry().
constexpr std::size_t kYanHuaWallEntryBytes = 4 + 2 + 1 + 2;
constexpr std::size_t kYanHuaGiftBytes = 1 + 4;
// In reading order: the type, 1 for each of the two award lists, the item id, its count and the
// money value, 12 bytes in all.
constexpr std::size_t kYanHuaSettingBytes = 1 + 1 + 1 + 4 + 1 + 4;
constexpr int kYanHuaAreaZ = 999;

// The three kinds as one table.
constexpr YanHuaKind kKinds[] = {
    {1, "火树银花", "本服", 0.0f, 0.5f, 0.5f, 5, 10, 65, 0.1f, 3.0f},
    {2, "漫天华彩", "本服", 0.0f, 1.0f, 1.0f, 5, 10, 66, 0.1f, 4.0f},
    {3, "普天同庆", "全服", 50.0f, 0.5f, 0.5f, 4, 8, 67, 0.5f, 5.0f},
};

// Shared by the full list (235) and the single new entry (243), so both must keep the same field
// order.
YanHuaWallEntry readWallEntry(native::NetPacket& in) {
    YanHuaWallEntry e;
    e.timestamp = in.readUInt();
    e.name = in.readString();
    e.type = in.readByte();
    e.str_content = in.readString();
    return e;
}

std::mt19937& burstRandom() {
    // Seeded once and kept, so successive bursts continue one random sequence.
    static std::mt19937 r{std::random_device{}()};
    return r;
}

}  // namespace

const YanHuaKind* FestivalDaJiYanHuaModel::kind(int type) {
    for (const auto& k : kKinds) {
        if (k.type == type) return &k;
    }
    return nullptr;
}

void FestivalDaJiYanHuaModel::init_cc() {
    PacketDispatcher::register_protocol_callback(151, 235, [](const ProtocolArgs& a) {
        auto& in = a.pack();
        std::vector<YanHuaWallEntry> wall(in.readCount<std::uint8_t>(kYanHuaWallEntryBytes));
        for (auto& e : wall) e = readWallEntry(in);
        std::vector<YanHuaGift> gifts(in.readCount<std::uint8_t>(kYanHuaGiftBytes));
        for (auto& g : gifts) {
            g.type = in.readByte();
            g.count = in.readInt();
        }
        instance().onList(std::move(wall), std::move(gifts));
    });
    PacketDispatcher::register_protocol_callback(151, 237,
                                                 [](const ProtocolArgs& a) { instance().onGiftCount(a.pack().readInt()); });
    PacketDispatcher::register_protocol_callback(151, 238, [](const ProtocolArgs& a) {
        auto& in = a.pack();
        std::vector<YanHuaSetting> config(in.readCount<std::uint8_t>(kYanHuaSettingBytes));
        for (auto& s : config) {
            s.type = in.readByte();
            s.reward_items = Utils::readAward(in);
            // The second award list is appended to the first. GetMyGiftDataList() takes element 1
            // of this joined list, so the order matters.
            for (auto& extra : Utils::readAward(in)) s.reward_items.push_back(extra);
            s.consume_id = in.readInt();
            s.consume_count = in.readByte();
            s.consume_money_value = in.readInt();
        }
        instance().onConfig(std::move(config));
    });
    PacketDispatcher::register_protocol_callback(151, 239, [](const ProtocolArgs& a) {
        auto& in = a.pack();
        // Read in separate statements because the evaluation order of call arguments is not fixed,
        // and the type comes before the name in the packet.
        const int type = in.readByte();
        const std::string name = in.readString();
        instance().onBroadcast(type, name);
    });
    PacketDispatcher::register_protocol_callback(151, 243,
                                                 [](const ProtocolArgs& a) { instance().onWallEntry(readWallEntry(a.pack())); });
    FestivalDaJiYanHuaLayer::registerPage();
}

// Stops the show's timers but keeps the received data; reset() clears that too.
void FestivalDaJiYanHuaModel::fini() {
    bursts_.stop();
    end_.cancel();
}

void FestivalDaJiYanHuaModel::reset() {
    fini();
    state_ = {};
}

void FestivalDaJiYanHuaModel::requestFireWorks(int type, const std::string& chat, bool isAutoBuy) const {
    PacketDispatcher::send_protocol(151, 234, {type, chat, isAutoBuy ? 1 : 0});
}
void FestivalDaJiYanHuaModel::requestFireWorksList() const { PacketDispatcher::send_protocol(151, 235); }
void FestivalDaJiYanHuaModel::requestGetFireWorksLiBao() const { PacketDispatcher::send_protocol(151, 236); }
void FestivalDaJiYanHuaModel::requestFireWorksConfig() const { PacketDispatcher::send_protocol(151, 238); }

const YanHuaSetting* FestivalDaJiYanHuaModel::setting(int type) const {
    // The config is indexed by position, not searched by its type field: type 1 is element 0. Null
    // comes back before the config arrives and for a type outside it.
    if (!state_.config || type < 1 || type > static_cast<int>(state_.config->size())) return nullptr;
    return &(*state_.config)[static_cast<std::size_t>(type - 1)];
}

std::optional<std::vector<AwardRecord>> FestivalDaJiYanHuaModel::GetMyGiftDataList() const {
    // No value means the config or the gifts have not arrived; an empty list means there is
    // nothing to show.
    if (!state_.config || !state_.gifts) return std::nullopt;
    std::vector<AwardRecord> out;
    for (const auto& g : *state_.gifts) {
        const auto* s = setting(g.type);
        if (!s || s->reward_items.size() < 2) continue;
        // The award is copied so that the config keeps its own count. A gift of type 2 with count
        // 3 gives the second award of setting 2, with count 3.
        AwardRecord a = s->reward_items[1];
        a.count = g.count;
        out.push_back(a);
    }
    return out;
}

YanHuaPageView* FestivalDaJiYanHuaModel::page() {
    return currentPageOf<YanHuaPageView>({FestivalActivityModel::kWindowName});
}

void FestivalDaJiYanHuaModel::onList(std::vector<YanHuaWallEntry> wall, std::vector<YanHuaGift> gifts) {
    state_.wall = std::move(wall);
    state_.gifts = std::move(gifts);
    FestivalActivityModel::instance().checkShowRedPoint();
    if (auto* p = page()) {
        p->updateMyGift();
        p->updateWall();
    }
    if (auto win = FestivalYanHuaWall::find()) win->updateView();
}

void FestivalDaJiYanHuaModel::onGiftCount(int count) {
    if (count > 0) ChatModel::instance().showYanHuaIcon(count);
}

void FestivalDaJiYanHuaModel::onConfig(std::vector<YanHuaSetting> config) {
    state_.config = std::move(config);
    if (auto* p = page()) {
        p->updateRewardItem();
        p->updateMyGift();
    }
    if (auto win = FestivalYanHuaDialog::find()) win->updateView();
}

void FestivalDaJiYanHuaModel::onBroadcast(int type, const std::string& name) {
    auto& ui = UIManager::instance();
    // The windows close before the type is checked, so an unknown type still closes them but shows
    // no message and no animation.
    ui.closeWindow(FestivalActivityModel::kWindowName);
    ui.closeWindow(FestivalYanHuaDialog::kWindowName);
    const auto* k = kind(type);
    if (!k) return;
    ChatModel::instance().showTigMsgs(name + "燃放了" + k->name);
    PlayYanHuaAnim(type);
}

void FestivalDaJiYanHuaModel::onWallEntry(YanHuaWallEntry entry) {
    // New entries go to the front of the wall.
    state_.wall.insert(state_.wall.begin(), std::move(entry));
    if (auto* p = page()) p->updateWall();
}

void FestivalDaJiYanHuaModel::PlayYanHuaAnim(int type) {
    const auto* k = kind(type);
    auto* root = UIManager::instance().get_ui_root();
    if (!k || !root) return;
    const std::string name = areaName(type);
    engine::Node* area = root->getChildByName(name).get();
    if (!area) {
        auto made = engine::Node::create();
        made->setName(name);
        made->setContentSize({WIN_SIZE.width * k->widthShare, WIN_SIZE.height * k->heightShare});
        made->setAnchorPoint({0.5f, 0.5f});
        made->setPosition({WIN_SIZE.width / 2, WIN_SIZE.height / 2 + k->centreYOffset});
        root->addChild(made, kYanHuaAreaZ);
        // The raw pointer stays valid after made goes out of scope because the root now holds the
        // node.
        area = made.get();
    }
    state_.showKind = type;
    state_.burstsPlayed = 0;
    // A new show replaces the running one, so its bursts must stop before the timer is started for
    // the new kind.
    bursts_.stop();
    bursts_.start(k->interval, [this, k, name](float) {
        auto* root = UIManager::instance().get_ui_root();
        // The area is looked up again on each tick because the UI may have dropped it since; the
        // tick then does nothing. Capturing k is fine, as it points into the static table.
        auto area = root ? root->getChildByName(name) : nullptr;
        if (!area) return;
        std::uniform_int_distribution<int> col(1, k->columns), row(1, k->rows);
        const float cw = area->getContentSize().width / static_cast<float>(k->columns);
        const float ch = area->getContentSize().height / static_cast<float>(k->rows);
        // Bursts land in the middle of a random cell: with 5 columns over a width of 500, cw is
        // 100 and column 3 gives x = 250.
        const float x = (static_cast<float>(col(burstRandom())) - 0.5f) * cw;
        const float y = (static_cast<float>(row(burstRandom())) - 0.5f) * ch;
        EffectManage::playUIEffect(area.get(), k->effect, x, y, kYanHuaAreaZ, {}, true);
        ++state_.burstsPlayed;
    });
    // Without this cancel, the end of an earlier show could cut the new one short.
    end_.cancel();
    end_.start(k->duration, [this](float) {
        bursts_.stop();
        state_.showKind = 0;
        if (auto* root = UIManager::instance().get_ui_root()) {
            // Every kind's area is removed, not just this one's: a show of kind 1 interrupted by
            // kind 2 leaves its area standing until here.
            for (const auto& each : kKinds) {
                if (auto area = root->getChildByName(areaName(each.type))) area->removeFromParent();
            }
        }
    });
}

bool FestivalDaJiYanHuaModel::wishAccepted(const std::string& wish) {
    // Validity is tested first because utf8::distance() throws on malformed text. It counts code
    // points, so a Chinese character of three bytes counts as one towards the limit.
    if (!utf8::is_valid(wish.begin(), wish.end())) return false;
    return utf8::distance(wish.begin(), wish.end()) <= kWishLimit;
}
