// The realm messages of the skill model: the hero's promotion conditions, the
// promotion request and the realm changes of the entities in view.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "gamecore/entity/Entity.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "gamecore/systems/role/view/JingJieWin.h"
#include "native/net/NetPacket.h"

namespace {

constexpr int kSys = 26;
// Bytes one condition takes in the (26, 107) payload: a kind of 1 byte and a value of 4, so 1 + 4
// = 5. It has to change together with the two reads in the loop of requestJingjieData.
constexpr std::size_t kEntryBytes = 5;

// With no realm window open this does nothing. The data is not lost, because both callers store it
// in jingjieData_ first.
void refreshOpenWindow(const std::vector<SkillModel::JingjieCond>& list) {
    if (auto win = JingJieWin::find()) win->updateData(list);
}

}  // namespace

void SkillModel::registerRealmProtocol() {
    // Number 106 is used in both directions: sendPromoteJingjie sends it as the request, and this
    // handler takes the realm change of an entity, which need not be the hero.
    PacketDispatcher::register_protocol_callback(kSys, 106, [](const ProtocolArgs& a) {
        requestPromoteJingjie(a.asInt64(0), a.asInt(1));
    });
    PacketDispatcher::register_protocol_callback(kSys, 107,
                                                 [this](const ProtocolArgs& a) { requestJingjieData(a.pack()); });
    PacketDispatcher::register_protocol_callback(
        kSys, 108, [this](const ProtocolArgs& a) { requestUpdateJingjieData(a.asInt(0), a.asInt(1)); });
    // The realm notice: it has a handler so that it is not reported, and changes nothing.
    PacketDispatcher::register_protocol_callback(kSys, 117, [](const ProtocolArgs&) {});
}

void SkillModel::sendPromoteJingjie() {
    PacketDispatcher::send_protocol(kSys, 106);
}

void SkillModel::requestJingjieData(native::NetPacket& packet) {
    const std::size_t count = packet.readCount<std::int8_t>(kEntryBytes);
    std::vector<JingjieCond> list;
    // Two entries, for example, are 2 * 5 = 10 bytes after the count. A count of 0 leaves the new
    // list empty, and the move below then clears the old conditions.
    list.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        JingjieCond entry;
        entry.type = packet.readChar();
        entry.data = packet.readInt();
        list.push_back(entry);
    }
    jingjieData_ = std::move(list);
    refreshOpenWindow(jingjieData_);
}

void SkillModel::requestUpdateJingjieData(int type, std::int32_t value) {
    for (auto& entry : jingjieData_) {
        // With the list (1, 5), (2, 0), a message of kind 2 and value 3 gives (1, 5), (2, 3). A
        // kind the list does not hold adds no entry.
        if (entry.type == type) entry.data = value;
    }
    refreshOpenWindow(jingjieData_);
}

void SkillModel::requestPromoteJingjie(std::int64_t handle, int level) {
    auto& entities = EntityManager::instance();
    const auto entity = entities.get_entity(handle);
    if (!entity) return;
    entity->updateHeadJingjie(level);
    const auto hero = entities.get_player_avatar();
    // The hero is recognised by object identity. The avatar pointer is converted to its Entity
    // base first, so that both sides compare as the same type.
    if (hero && static_cast<const Entity*>(hero.get()) == entity.get()) hero->setJingjie(level);
}
