/*
 * Tracks where each role's pet and child stand and turns that into appearance frames for the
 * client and casters for the fight. sceneEntered() creates a role's entry and has to come first:
 * until then moved() refuses every move, and pet() and child() return nothing. Handles are
 * computed from the role id on each call, so ownership is checked by comparing handles.
 */
#include "tools/devserver/DevPets.h"

#include <fmt/format.h>

#include <algorithm>

#include "gamecore/config/EntityConfig.h"
#include "native/net/NetPacket.h"
#include "tools/devserver/DevCreatures.h"
#include "tools/devserver/DevScenes.h"

namespace devserver {

namespace {

// Handles: the hero's own (2^56 + role id) with bit 57, and bit 40 besides
// for the child.
constexpr std::uint64_t kCompanionBit = std::uint64_t{1} << 57;
constexpr std::uint64_t kChildBit = std::uint64_t{1} << 40;
// The three flag bits lie above the 32 bits of a role id, so adding them never carries and the
// handles stay distinct.
constexpr std::uint64_t kHeroBase = std::uint64_t{1} << 56;

// A point beside the hero, kept on the map of its scene.
MapPoint beside(MapPoint hero, double dx, int sceneId) {
    // Near an edge the offset shrinks: with the hero at x = 20 the pet lands on 0, not -28. The
    // width must be at least 1, since std::clamp needs its low bound no higher than its high one.
    const double width = sceneBounds(sceneId).tilesX * kTilePixels;
    return {std::clamp(hero.x + dx, 0.0, width - 1.0), hero.y};
}

// The model number doubles as the creature id, so the handle is what tells one role's companion
// from another's.
Creature companion(std::uint64_t handle, std::uint8_t type, const std::string& name, std::int32_t model,
                   const DevPets::Master& master) {
    Creature c;
    c.handle = handle;
    c.id = model;
    c.type = type;
    // The client shows the first part and reads the second as the master's name.
    c.name = fmt::format("{}\\{}", name, master.name);
    c.level = kCompanionLevel;
    c.model = model;
    c.hp = c.maxHp = kCompanionHp;
    c.moveSpeed = kHeroMoveSpeed;
    c.master = master.handle;
    return c;
}

}  // namespace

std::uint64_t DevPets::petHandle(std::int32_t roleId) {
    // The unsigned cast keeps a negative role id from sign-extending into the flag bits.
    return kHeroBase + kCompanionBit + static_cast<std::uint32_t>(roleId);
}

std::uint64_t DevPets::childHandle(std::int32_t roleId) {
    return petHandle(roleId) + kChildBit;
}

DevPets::Frames DevPets::sceneEntered(const Master& master) {
    // Creates the entry at the role's first entry and reuses it later; both places are
    // overwritten.
    Places& p = places_[master.roleId];
    p.pet = beside(master.at, -kCompanionSideOffset, master.sceneId);
    p.child = beside(master.at, kCompanionSideOffset, master.sceneId);
    Creature pet = companion(petHandle(master.roleId), EntityConfig::TYPE_PET, kPetName, kPetModel, master);
    Creature child = companion(childHandle(master.roleId), EntityConfig::TYPE_CHILD, kChildName, kChildModel, master);
    child.curseSeal = kChildHalo;
    return {creatureAppearance(pet, p.pet), creatureAppearance(child, p.child)};
}

std::optional<std::string> DevPets::moved(const native::Frame& request, std::int32_t roleId, int sceneId) {
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    const auto handle = static_cast<std::uint64_t>(in.readInt64());
    in.readInt();  // where it stands: the client's own word, the leg's end is what counts
    in.readInt();
    MapPoint to;
    to.x = in.readInt();
    to.y = in.readInt();
    // The whole body is read before any check, so a short one throws even for an unknown role.
    const auto it = places_.find(roleId);
    MapPoint* place = nullptr;
    if (it != places_.end() && handle == petHandle(roleId)) place = &it->second.pet;
    if (it != places_.end() && handle == childHandle(roleId)) place = &it->second.child;
    if (!place) return fmt::format("companion move of {}, which is not a companion of hero {}", handle, roleId);
    // Both refusals come before the place is written, so a refused move leaves the companion at
    // its last accepted spot.
    if (!sceneBounds(sceneId).holds(to)) return fmt::format("companion {} asked to walk off the map to ({}, {})", handle, to.x, to.y);
    *place = to;
    return std::nullopt;
}

std::optional<DevCombat::Companion> DevPets::pet(std::int32_t roleId) const {
    const auto it = places_.find(roleId);
    if (it == places_.end()) return std::nullopt;
    // The place is copied, so a later move does not alter a companion already handed out.
    return DevCombat::Companion{petHandle(roleId), it->second.pet, kPetSkillId};
}

std::optional<DevCombat::Companion> DevPets::child(std::int32_t roleId) const {
    const auto it = places_.find(roleId);
    if (it == places_.end()) return std::nullopt;
    return DevCombat::Companion{childHandle(roleId), it->second.child, kChildSkillId};
}

}  // namespace devserver
