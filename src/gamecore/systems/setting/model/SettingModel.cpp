#include "gamecore/systems/setting/model/SettingModel.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "gamecore/entity/EntityManager.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "outside/SetSystemModel.h"

namespace {
constexpr int kSys = 129;
constexpr std::size_t kPairBytes = 8;
}  // namespace

void SettingModel::registerProtocol() {
    PacketDispatcher::register_protocol_callback(kSys, 1, [](const ProtocolArgs& a) {
        native::NetPacket& packet = a.pack();
        const std::int32_t count = packet.readInt();
        if (count < 0 || static_cast<std::size_t>(count) > packet.remaining() / kPairBytes) {
            throw std::runtime_error("settings answer: " + std::to_string(count) + " settings in " +
                                     std::to_string(packet.remaining()) + " bytes");
        }
        std::map<int, int> settings;
        for (std::int32_t i = 0; i < count; ++i) {
            const std::int32_t key = packet.readInt();
            settings[key] = packet.readInt();
        }
        auto& model = SettingModel::instance();
        model.settings_ = std::move(settings);
        model.firstAnswer_ = false;
        model.handOver();
    });
}

void SettingModel::handOver() const {
    SetSystemModel::set_date_value_by_key(SetSystemModel::MUSIC_VOLUME, getInfoByIndex(MUSIC_VOLUME));
}

bool SettingModel::isShowEffect(const Entity* entity) const {
    if (entity && EntityManager::isMonster(entity)) return true;
    const bool hero = entity && EntityManager::instance().isPlayerAvatar(entity);
    const auto value = getInfoByIndex(hero ? 12 : 15);
    return value ? *value == 1 : showEffect_;
}
