// The hero's own pet and child in the development world: they appear beside
// the hero at every scene entry, walk where the client's companion AI takes
// them, and attack the monsters at the client's request.
//
// Both come as creature appearances (0, 2) of a pet (type 4) or a child (type
// 16) whose master handle is the hero's: that is what makes the client take
// them as the hero's own. Their display name is "<name>\<hero name>"; models
// and levels are those the client's figures have (pet 4001, child 8 with the
// curse-seal halo 1). The client walks them itself and reports each leg
// (1, 4); the world keeps the leg's end as the companion's place and answers
// nothing (no other client sees them). Their attack requests are DevCombat's
// (companionCast), cast from the place the world has for them.
//
// Places are kept per role for the whole run; a scene entry puts both beside
// the hero again. Frames come back unnumbered (series 0); the world numbers
// them. Not thread-safe: DevWorld calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "native/net/Framing.h"
#include "tools/devserver/DevCombat.h"
#include "tools/devserver/DevScene.h"

namespace devserver {

inline constexpr const char* kPetName = "小白";
inline constexpr const char* kChildName = "灵儿";
inline constexpr std::int32_t kPetModel = 4001;
inline constexpr std::int32_t kChildModel = 8;
inline constexpr std::uint32_t kChildHalo = 1;
inline constexpr std::uint16_t kCompanionLevel = 10;
inline constexpr std::uint32_t kCompanionHp = 800;
// Where they stand at a scene entry: this far left (the pet) and right (the
// child) of the hero, map pixels.
inline constexpr double kCompanionSideOffset = 48.0;

class DevPets {
public:
    using Frames = std::vector<native::Frame>;

    // The hero the companions belong to.
    struct Master {
        std::int32_t roleId = 0;
        std::uint64_t handle = 0;
        std::string name;
        MapPoint at;
        // The scene it stands in (its map's size bounds the companions').
        int sceneId = kSceneId;
    };

    // The handles of a role's pet and child: above 2^53 like the hero's, and
    // apart from it and from each other.
    static std::uint64_t petHandle(std::int32_t roleId);
    static std::uint64_t childHandle(std::int32_t roleId);

    // The scene entry: both stand beside the hero again; their appearances
    // (0, 2), the pet first.
    Frames sceneEntered(const Master& master);

    // (1, 4) from the hero: the companion's handle (int64), where it stands
    // and where its leg ends (int32 map pixels). The world keeps the end for
    // the hero's own pet or child; any other handle, or an end off the map
    // of the hero's scene, changes nothing. No answer either way; returns a
    // line for the log when the move is not taken. Throws
    // native::PacketReadError for a body too short for its fields.
    std::optional<std::string> moved(const native::Frame& request, std::int32_t roleId, int sceneId = kSceneId);

    // The role's pet or child as the fight needs it; nothing before the
    // role's first scene entry.
    std::optional<DevCombat::Companion> pet(std::int32_t roleId) const;
    std::optional<DevCombat::Companion> child(std::int32_t roleId) const;

private:
    struct Places {
        MapPoint pet;
        MapPoint child;
    };
    std::map<std::int32_t, Places> places_;
};

}  // namespace devserver
