/*
 * Answers four client messages about a role's stored settings and its realm. handle picks the
 * method by system and sub id, and the state is one Role record per role id in roles_. Settings
 * are replaced as a whole by a save, while the realm rises by one with a promotion. An answer may
 * hold no frames and just a log line, as a save does.
 */
#include "tools/devserver/DevSettings.h"

#include <fmt/format.h>

#include "gamecore/config/JingjieConfig.h"
#include "native/net/NetPacket.h"

namespace devserver {

namespace {

// One pair on the wire: an int32 key and an int32 value.
constexpr std::size_t kPairBytes = 8;

native::Frame unnumbered(std::uint8_t sys, std::uint8_t sub, const native::NetPacket& body) {
    return native::Frame{0, sys, sub, body.data()};
}

}  // namespace

std::optional<DevSettings::Answer> DevSettings::handle(const native::Frame& request, const Hero& hero) {
    if (request.systemId == 129 && request.subId == 1) return settingsAnswer(hero);
    if (request.systemId == 129 && request.subId == 2) return save(request, hero);
    if (request.systemId == 26 && request.subId == 107) {
        // A role seen for the first time gets a record here, with realm 0 and no settings.
        return Answer{{conditions(roles_[hero.roleId].realm)}, "realm conditions"};
    }
    if (request.systemId == 26 && request.subId == 106) return promote(hero);
    return std::nullopt;
}

// Tells a role that never saved (null) from one that saved zero pairs (an empty map), although
// settingsAnswer sends count 0 for both. The pointer leads into roles_, so use it before the
// role's next save or restore.
const std::map<int, int>* DevSettings::settingsOf(std::int32_t roleId) const {
    const auto it = roles_.find(roleId);
    return it != roles_.end() && it->second.settings ? &*it->second.settings : nullptr;
}

int DevSettings::realmOf(std::int32_t roleId) const {
    const auto it = roles_.find(roleId);
    return it == roles_.end() ? 0 : it->second.realm;
}

DevSettings::Answer DevSettings::settingsAnswer(const Hero& hero) {
    const auto* stored = settingsOf(hero.roleId);
    native::NetPacket out;
    out.writeInt(stored ? static_cast<std::int32_t>(stored->size()) : 0);
    if (stored) {
        for (const auto& [key, value] : *stored) {
            out.writeInt(key);
            out.writeInt(value);
        }
    }
    return Answer{{unnumbered(129, 1, out)},
                  fmt::format("settings of role {}: {}", hero.roleId, stored ? stored->size() : 0)};
}

DevSettings::Answer DevSettings::save(const native::Frame& request, const Hero& hero) {
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    const std::int32_t count = in.readInt();
    // The sign is tested before the cast to an unsigned type, and dividing the remaining bytes
    // avoids a product that could overflow. With 20 bytes left two pairs fit, so a count of 3 is
    // refused.
    if (count < 0 || static_cast<std::size_t>(count) > in.remaining() / kPairBytes) {
        return Answer{{}, fmt::format("error: a settings save of {} pairs in {} bytes is refused", count,
                                      in.remaining())};
    }
    std::map<int, int> settings;
    for (std::int32_t i = 0; i < count; ++i) {
        // The key is read in a statement of its own because an assignment evaluates its right side
        // first; in a single expression the value would be read before the key. A repeated key
        // keeps its last value.
        const std::int32_t key = in.readInt();
        settings[key] = in.readInt();
    }
    // Stored after the whole body has been read, so a read that throws leaves the old settings in
    // place.
    roles_[hero.roleId].settings = std::move(settings);
    return Answer{{}, fmt::format("settings of role {} saved: {}", hero.roleId, count)};
}

native::Frame DevSettings::conditions(int realm) const {
    native::NetPacket out;
    // No rank above the current one means a count of 0 and no conditions.
    const auto* next = JingjieConfig::getRank(realm + 1);
    const std::size_t count = next ? next->conds.size() : 0;
    out.writeChar(static_cast<std::int8_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        out.writeChar(static_cast<std::int8_t>(next->conds[i].type));
        out.writeInt(static_cast<std::int32_t>(next->conds[i].targetValue));
    }
    return unnumbered(26, 107, out);
}

DevSettings::Answer DevSettings::promote(const Hero& hero) {
    Role& role = roles_[hero.roleId];
    if (role.realm >= JingjieConfig::rankCount()) {
        return Answer{{}, fmt::format("error: role {} is at the top realm {}", hero.roleId, role.realm)};
    }
    ++role.realm;
    native::NetPacket out;
    out.writeInt64(static_cast<std::int64_t>(hero.handle));
    out.writeShort(static_cast<std::int16_t>(role.realm));
    // Built from the raised realm: a promotion from 2 to 3 carries the conditions for rank 4.
    return Answer{{unnumbered(26, 106, out), conditions(role.realm)},
                  fmt::format("role {} promoted to realm {}", hero.roleId, role.realm)};
}

}  // namespace devserver
