/*
 * Keeps the tile of each strolling figure and turns moves between tiles into frames. sceneEntered
 * rebuilds the walker list and restarts the stroll clock; strolls then draws new tiles from that
 * list, sends the legs and writes the tiles back; walkerPlace reads the list and placeWalker
 * patches it. A scene entry has to come first, as strolls yields nothing before it. Positions are
 * held as tiles and become map pixels only on the way out.
 */
#include "tools/devserver/DevRobots.h"

#include <algorithm>

#include "gamecore/config/EntityConfig.h"
#include "gamecore/entity/EntityEnums.h"
#include "native/net/NetPacket.h"

namespace devserver {

namespace {

// The robot's looks and numbers: a woman of the second job in the shipped
// body and weapon, on foot.
constexpr std::uint32_t kRobotHp = 2400;
constexpr std::int16_t kRobotLevel = 20;
constexpr std::uint16_t kRobotIcon = 2;
constexpr std::uint16_t kRobotAttackSpeed = 1000;
constexpr std::uint32_t kRobotFightValue = 8800;
// PK mode 0 (peace) in the high half of the mode word.
constexpr std::int32_t kRobotModeWord = 0;

std::int32_t tileCentre(int tile) {
    return tile * kTilePixels + kTilePixels / 2;
}

// The order of the tests decides: a box set on the creature (x1 above 0) wins, then a creature
// that does not respawn gets the wave box whatever its id. Any other respawning creature that is
// neither demon nor golem falls to the wolf box.
TileBox boxOf(const Creature& c) {
    if (c.box.x1 > 0) return c.box;    // its scene's refresh box
    if (!c.respawns) return kWaveBox;  // a wave of the experience dungeon
    if (c.id == kDemonId) return kDemonBox;
    return c.id == kGolemId ? kGolemBox : kWolfBox;
}

// (0, 9): from one tile's centre to another's.
native::Frame leg(std::uint64_t handle, int fromX, int fromY, int toX, int toY) {
    native::NetPacket out;
    out.writeInt64(static_cast<std::int64_t>(handle));
    out.writeInt(tileCentre(fromX));
    out.writeInt(tileCentre(fromY));
    out.writeInt(tileCentre(toX));
    out.writeInt(tileCentre(toY));
    return native::Frame{0, 0, 9, out.data()};
}

}  // namespace

// The fields go out by position, without tags, so one added, dropped or written in another width
// shifts all that follow it.
native::Frame robotAppearance(std::int32_t x, std::int32_t y, std::int32_t targetX, std::int32_t targetY,
                              const RobotLooks& looks) {
    native::NetPacket out;
    out.writeInt(kRobotId);
    out.writeInt64(static_cast<std::int64_t>(kRobotHandle));
    out.writeByte(0);  // not by teleport
    out.writeInt(x);
    out.writeInt(y);
    out.writeInt(targetX);
    out.writeInt(targetY);
    out.writeUInt(kRobotHp);
    out.writeUInt(kRobotHp);
    out.writeWord(kRobotMoveSpeed);
    out.writeByte(SEX::FEMALE);
    out.writeByte(2);  // job
    out.writeShort(kRobotLevel);
    out.writeInt(kFemaleBody);
    out.writeInt(kHeroWeapon);
    out.writeInt(looks.wing);
    out.writeWord(static_cast<std::uint16_t>(looks.mount));
    out.writeInt(0);  // flying mount
    out.writeInt(looks.trail);
    out.writeInt(looks.aura);
    out.writeInt(0);   // title
    out.writeInt(0);   // social mask
    out.writeWord(kRobotIcon);
    out.writeWord(kRobotAttackSpeed);
    out.writeUInt(kRobotFightValue);
    out.writeByte(OBJECT_DIR::LEFT);
    // A riding flag without a mount gives state word 0, so the robot never rides on nothing.
    out.writeUInt(looks.riding && looks.mount != 0 ? 1u << ACTOR_STATE::esStateRide : 0u);  // state word
    out.writeInt(kRobotModeWord);
    out.writeInt(0);    // guild
    out.writeInt(0);    // team
    out.writeShort(0);  // head title
    out.writeShort(0);  // realm
    out.writeChar(static_cast<std::int8_t>(0));  // activity camp
    out.writeInt(looks.treasure);
    out.writeByte(MoveType::mtMove);
    out.writeUInt(0);  // name colour
    out.writeInt(0);   // lingqi
    out.writeInt(looks.sheath);
    out.writeInt(0);   // transform
    out.writeString(kRobotName);
    out.writeString("");  // guild name
    out.writeString("");  // guild title
    out.writeByte(0);     // buffs
    out.writeInt(1);      // server id
    out.writeInt(kPlatformId);
    out.writeChar(static_cast<std::int8_t>(0));  // guild camp
    out.writeInt(0);                            // special title
    return native::Frame{0, 0, 4, out.data()};
}

DevRobots::DevRobots(std::uint64_t seed) : random_(seed) {}

std::vector<native::Frame> DevRobots::sceneEntered(const std::vector<Creature>& creatures, std::int64_t now,
                                                   bool withRobot) {
    // Without this, a second entry would list the robot and the monsters twice and keep their old
    // tiles.
    walkers_.clear();
    // The robot counts as arrived at once, though its appearance still walks it in; its first leg
    // starts from the arrival tile.
    if (withRobot) walkers_.push_back(Walker{kRobotHandle, kRobotBox, kRobotArrivalTileX, kRobotArrivalTileY});
    for (const auto& c : creatures) {
        if (c.type == EntityConfig::TYPE_MONSTER) {
            walkers_.push_back(Walker{c.handle, boxOf(c), c.tileX, c.tileY, c.sceneId});
        }
    }
    lastStroll_ = now;
    entered_ = true;
    if (!withRobot) return {};
    return {robotAppearance(tileCentre(kRobotFromTileX), tileCentre(kRobotFromTileY), tileCentre(kRobotArrivalTileX),
                            tileCentre(kRobotArrivalTileY), looks_)};
}

// Gives the end of the last leg, even while a client may still be drawing the walk there.
std::optional<MapPoint> DevRobots::walkerPlace(std::uint64_t handle) const {
    for (const auto& w : walkers_) {
        if (w.handle != handle) continue;
        return MapPoint{static_cast<double>(tileCentre(w.tileX)), static_cast<double>(tileCentre(w.tileY))};
    }
    return std::nullopt;
}

// No frame comes of this, and an unknown handle changes nothing. The tile should lie in the
// figure's box, since the next round draws around it.
void DevRobots::placeWalker(std::uint64_t handle, int tileX, int tileY) {
    for (auto& w : walkers_) {
        if (w.handle != handle) continue;
        w.tileX = tileX;
        w.tileY = tileY;
    }
}

std::vector<native::Frame> DevRobots::strolls(std::int64_t now, const std::function<bool(std::uint64_t)>& stays) {
    // Missed rounds are not made up: with the last round at 100, a call at 130 gives one round and
    // the next is due at 138.
    if (!entered_ || now - lastStroll_ < kStrollInterval) return {};
    lastStroll_ = now;
    std::vector<native::Frame> out;
    for (auto& w : walkers_) {
        // The default argument is an empty function, and calling that would throw, hence the test
        // before the call.
        if (stays && stays(w.handle)) continue;
        // A walkable tile within reach inside the box, other than its own;
        // a figure that draws none stays this round.
        std::uniform_int_distribution<int> dx(std::max(w.box.x0, w.tileX - kStrollReach),
                                              std::min(w.box.x1, w.tileX + kStrollReach));
        // For the robot on (35, 26) in the box 27 to 37 by 19 to 29, x is drawn from 32 to 37 and
        // y from 23 to 29.
        std::uniform_int_distribution<int> dy(std::max(w.box.y0, w.tileY - kStrollReach),
                                              std::min(w.box.y1, w.tileY + kStrollReach));
        for (int attempt = 0; attempt < 8; ++attempt) {
            const int x = dx(random_);
            const int y = dy(random_);
            if ((x == w.tileX && y == w.tileY) || !walkableIn(w.sceneId, x, y)) continue;
            // The leg needs the old tile as its start, so it is built before the walker is moved.
            out.push_back(leg(w.handle, w.tileX, w.tileY, x, y));
            w.tileX = x;
            w.tileY = y;
            break;
        }
    }
    return out;
}

}  // namespace devserver
