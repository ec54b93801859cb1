/*
 * Keeps one place per role id (scene, dungeon, the last leg walked from `from` to `to`, and a
 * protection flag) and checks movement requests against it. `enter` or `restore` must create the
 * place first; until then the other calls change nothing for that role. `onRequest` picks the
 * handler by sub id, and the handler updates the place before it builds the frames that tell the
 * client. The end of the leg, `to`, counts as the hero's position everywhere, while `from` serves
 * only to judge the start of the next walk. Jumps need the protection granted by an earlier (1,
 * 9), and "@answer" leaves a one-time result that the next matching request takes.
 */
#include "tools/devserver/DevMovement.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <utility>

#include "gamecore/entity/EntityEnums.h"
#include "native/net/NetPacket.h"
#include "tools/devserver/DevJumps.h"
#include "tools/devserver/DevMap.h"
#include "tools/devserver/DevScenes.h"

namespace devserver {

namespace {

using Frames = DevMovement::Frames;

native::NetPacket reader(const native::Frame& f) {
    return native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
}

native::Frame unnumbered(std::uint8_t sys, std::uint8_t sub, const native::NetPacket& body) {
    return native::Frame{0, sys, sub, body.data()};
}

// Whether a point, a tile lies on the map of the scene.
bool onMap(MapPoint p, int sceneId) { return sceneBounds(sceneId).holds(p); }

bool tileOnMap(int x, int y, int sceneId) { return sceneBounds(sceneId).holdsTile(x, y); }

double distance(MapPoint a, MapPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The point of the segment [a, b] nearest to p.
MapPoint nearestOnLeg(MapPoint p, MapPoint a, MapPoint b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    // After an entry, a jump or a correction both ends of the leg are the same point, and the
    // division below would be 0 / 0.
    if (length2 == 0) return a;
    // The share of the leg at which p projects, held to its ends. For a = (0, 0) and b = (10, 0),
    // p = (5, 3) gives 50 / 100 = 0.5 and so (5, 0); p = (14, 3) gives 1.4, cut to 1, and so b.
    const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
    return {a.x + t * dx, a.y + t * dy};
}

std::int32_t pixel32(double v) {
    // Rounds to the nearest pixel, halves away from zero: 10.5 becomes 11, where the cast alone
    // would give 10.
    return static_cast<std::int32_t>(std::lround(v));
}

// (0, 1): the hero is where the world has it, in its scene.
native::Frame correction(MapPoint at, int sceneId) {
    native::NetPacket out;
    out.writeInt(sceneId);
    out.writeInt(pixel32(at.x));
    out.writeInt(pixel32(at.y));
    return unnumbered(0, 1, out);
}

// (0, 23): the hero jumps or dashes from `from` to `to`.
native::Frame teleport(std::uint64_t handle, MapPoint from, MapPoint to, int moveType) {
    native::NetPacket out;
    out.writeUint64(handle);
    out.writeWord(pixel16(from.x));
    out.writeWord(pixel16(from.y));
    out.writeWord(pixel16(to.x));
    out.writeWord(pixel16(to.y));
    out.writeByte(direction(from, to));
    out.writeByte(static_cast<std::uint8_t>(moveType));
    return unnumbered(0, 23, out);
}

native::Frame result8(std::uint8_t sub, std::uint8_t result) {
    native::NetPacket out;
    out.writeByte(result);
    return unnumbered(1, sub, out);
}

// The whole words of a GM line.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    while (!line.empty()) {
        const auto start = line.find_first_not_of(' ');
        if (start == std::string_view::npos) break;
        line.remove_prefix(start);
        // Runs of spaces count as one gap, so "@goto  3 4" gives "@goto", "3" and "4". The last
        // word has no space after it: `end` is then npos, substr takes the rest and the loop ends.
        // The words are views into the line and must not outlive it.
        const auto end = line.find(' ');
        out.push_back(line.substr(0, end));
        line = end == std::string_view::npos ? std::string_view() : line.substr(end);
    }
    return out;
}

std::optional<int> toInt(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word has to be a number that fits an int: "12a" stops before the end, "+5" does
    // not parse and an overflow sets `ec`.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A result forced by "@answer" for this request, used once.
std::optional<int> takeForced(std::optional<int>& slot) {
    return std::exchange(slot, std::nullopt);
}

}  // namespace

DevMovement::Where DevMovement::enter(std::int32_t roleId) {
    // Only a role without a place gets the spawn point; one that returns, or was restored before,
    // keeps its scene, its dungeon and the end of its last leg.
    auto [it, fresh] = places_.try_emplace(roleId);
    Place& p = it->second;
    if (fresh) p.to = {kSpawnX, kSpawnY};
    p.from = p.to;
    p.invincible = false;
    return Where{p.scene, p.fuben, p.to};
}

std::optional<DevMovement::Where> DevMovement::where(std::int32_t roleId) const {
    const auto it = places_.find(roleId);
    if (it == places_.end()) return std::nullopt;
    return Where{it->second.scene, it->second.fuben, it->second.to};
}

// Moves a hero already in the world to another scene or dungeon; unlike `restore`, it never
// creates a place.
void DevMovement::entered(std::int32_t roleId, const Where& at) {
    const auto it = places_.find(roleId);
    if (it == places_.end()) return;
    Place& p = it->second;
    p.scene = at.scene;
    p.fuben = at.fuben;
    p.from = p.to = at.at;
    p.invincible = false;
}

// Creates the place if there is none, so a following `enter` finds it and does not fall back to
// the spawn point.
void DevMovement::restore(std::int32_t roleId, const Where& at) {
    Place& p = places_[roleId];
    p.scene = at.scene;
    p.fuben = at.fuben;
    p.from = p.to = at.at;
    p.invincible = false;
}

std::optional<MapPoint> DevMovement::place(std::int32_t roleId) const {
    const auto it = places_.find(roleId);
    if (it == places_.end()) return std::nullopt;
    return it->second.to;
}

bool DevMovement::isProtected(std::int32_t roleId) const {
    const auto it = places_.find(roleId);
    return it != places_.end() && it->second.invincible;
}

// The scene stays as it is and the point is not checked against the map; the caller has to send
// the returned correction for the client to follow.
Frames DevMovement::putHero(std::int32_t roleId, MapPoint at) {
    const auto it = places_.find(roleId);
    if (it == places_.end()) return {};
    it->second.from = it->second.to = at;
    it->second.invincible = false;
    return {correction(at, it->second.scene)};
}

// No frame comes back and protection stays as it was; a point off the map is ignored, which leaves
// the old place standing.
void DevMovement::skillMoved(std::int32_t roleId, MapPoint at) {
    const auto it = places_.find(roleId);
    if (it == places_.end() || !onMap(at, it->second.scene)) return;
    it->second.from = it->second.to = at;
}

Frames DevMovement::onRequest(const native::Frame& request, const Hero& hero) {
    const auto it = places_.find(hero.roleId);
    if (it == places_.end()) return {};
    Place& p = it->second;
    switch (request.subId) {
        case 1:
            return move(request, p);
        case 2:
            return transportPoint(request, p);
        case 5:
            return dash(request, p, hero);
        case 6:
            return jump(request, p, hero);
        case 7:
            p.invincible = false;
            return {};
        case 9:
            return protect(p);
        case 13:
            return worldMapTeleport(request, p);
        default:
            // (1, 4) is the companions' (DevPets); (1, 3), (1, 8): no meaning.
            return {};
    }
}

// (1, 1): start x, y, target x, y (int32 map pixels).
Frames DevMovement::move(const native::Frame& request, Place& p) {
    auto in = reader(request);
    MapPoint start;
    start.x = in.readInt();
    start.y = in.readInt();
    MapPoint target;
    target.x = in.readInt();
    target.y = in.readInt();
    // The hero may change course midway, so the new start is compared with the whole last leg, not
    // only its end. On a leg from (0, 0) to (100, 0), a start of (60, 4) is 4 pixels off, measured
    // from (60, 0).
    const MapPoint known = nearestOnLeg(start, p.from, p.to);
    if (!onMap(start, p.scene) || !onMap(target, p.scene) || distance(start, known) > kLegTolerance) {
        // A refused walk stops the hero on the nearest point of the old leg, and the correction
        // puts the client there too.
        p.from = p.to = known;
        return {correction(known, p.scene)};
    }
    p.from = start;
    // The target counts as reached at once: a jump, dash or teleport that follows is measured from
    // here. An accepted walk gets no answer.
    p.to = target;
    return {};
}

// (1, 9) -> (1, 9) result (int8).
Frames DevMovement::protect(Place& p) {
    const int result = takeForced(p.nextProtect).value_or(kProtectGranted);
    // Both the granted result and 3 switch protection on; any other forced result switches it off,
    // even if it was on before.
    p.invincible = result == kProtectGranted || result == 3;
    native::NetPacket out;
    out.writeChar(static_cast<std::int8_t>(result));
    return {unnumbered(1, 9, out)};
}

// (1, 6): scene id (uint16), target tile x, y (int16), move type (int8)
// -> (1, 6) result, and for a jump the teleport (0, 23) to the tile's centre.
Frames DevMovement::jump(const native::Frame& request, Place& p, const Hero& hero) {
    auto in = reader(request);
    const int scene = in.readWord();
    const int tx = in.readShort();
    const int ty = in.readShort();
    const int moveType = in.readChar();
    // The forced result is used up by this request whatever comes of it.
    const auto forced = takeForced(p.nextJump);
    // Only a forced refusal ends here. A forced grant goes on through the checks below and can
    // still be refused.
    if (forced && *forced != kMoveGranted) return {result8(6, static_cast<std::uint8_t>(*forced))};

    const bool known = moveType == MoveType::mtJumpPoint || moveType == MoveType::mtSkillJump;
    const MapPoint target = tileCentre(tx, ty);
    // A jump-point target listed in `landings_` is granted on protection alone, before
    // `jumpPointFor` is asked.
    if (moveType == MoveType::mtJumpPoint && landings_.count({scene, tx, ty}) && p.invincible) {
        const MapPoint from = p.to;
        p.from = p.to = target;
        return {result8(6, kMoveGranted), teleport(hero.handle, from, target, moveType)};
    }
    // A jump point throws from its box to its landing; a skill jump as far as it reaches.
    const bool allowed = moveType == MoveType::mtJumpPoint ? jumpPointFor(p.to, tx, ty) != nullptr
                                                           : distance(p.to, target) <= kSkillJumpReach;
    // `known` is needed because any type other than a jump point was measured by the skill reach
    // above. A refusal leaves the place untouched, and a grant leaves protection on, so further
    // jumps can follow under the same (1, 9).
    if (scene != p.scene || !known || !tileOnMap(tx, ty, p.scene) || !p.invincible || !allowed) {
        return {result8(6, kMoveRefused)};
    }
    const MapPoint from = p.to;
    p.from = p.to = target;
    return {result8(6, kMoveGranted), teleport(hero.handle, from, target, moveType)};
}

// (1, 5): the dash's end x, y (uint16 map pixels) -> (1, 5) result, and
// for a dash the teleport (0, 23) of the dash type.
Frames DevMovement::dash(const native::Frame& request, Place& p, const Hero& hero) {
    auto in = reader(request);
    MapPoint target;
    target.x = in.readWord();
    target.y = in.readWord();
    const auto forced = takeForced(p.nextDash);
    if (forced && *forced != kMoveGranted) return {result8(5, static_cast<std::uint8_t>(*forced))};
    // A dash needs no protection, and a distance of exactly `kDashReach` is still granted.
    if (!onMap(target, p.scene) || distance(p.to, target) > kDashReach) return {result8(5, kMoveRefused)};
    // The old position is copied before it is overwritten, since the teleport frame carries both
    // ends.
    const MapPoint from = p.to;
    p.from = p.to = target;
    return {result8(5, kMoveGranted), teleport(hero.handle, from, target, MoveType::mtRapid)};
}

// (1, 2): tile x, y (uint16), kind (uint8). A teleport of the hero's scene
// within reach takes the hero to the scene it leads to (the village's
// "回城点" back to the entry point); anything else is not a teleport.
Frames DevMovement::transportPoint(const native::Frame& request, Place& p) {
    auto in = reader(request);
    const int x = in.readWord();
    const int y = in.readWord();
    in.readByte();
    const SceneTeleport* teleport = teleportAt(p.scene, x, y);
    // Neither a tile without a teleport nor one out of reach gets an answer, and the place stays
    // unchanged.
    if (!teleport) return {};
    if (distance(p.to, tileCentre(x, y)) > kTransportReach) return {};
    // Kept before the scene changes: the arrival point depends on the scene the hero comes from,
    // and a teleport that leads back to its own scene is recognised by it.
    const int from = p.scene;
    p.scene = teleport->toScene;
    p.fuben = 0;
    p.from = p.to = teleport->toScene == from ? MapPoint{kSpawnX, kSpawnY} : arrivalPoint(teleport->toScene, from);
    p.invincible = false;
    return {sceneEntry(p.to, p.scene)};
}

// (1, 13): scene id, tile x, y (uint16), kind (uint8): the hero enters the
// scene again on the centre of the tile.
Frames DevMovement::worldMapTeleport(const native::Frame& request, Place& p) {
    auto in = reader(request);
    const int scene = in.readWord();
    const int x = in.readWord();
    const int y = in.readWord();
    in.readByte();
    // The tile is checked against the map of the requested scene, not the current one, and before
    // anything is changed.
    if (!isDevScene(scene) || !tileOnMap(x, y, scene)) return {};
    p.scene = scene;
    p.fuben = 0;
    p.from = p.to = tileCentre(x, y);
    p.invincible = false;
    return {sceneEntry(p.to, scene)};
}

std::optional<DevMovement::GmResult> DevMovement::gm(std::string_view line, const Hero& hero) {
    const auto w = words(line);
    // nullopt means the line is not one of these two commands; a known command that fails still
    // returns a result, with the reason as its text and no frames.
    if (w.empty() || (w[0] != "@goto" && w[0] != "@answer")) return std::nullopt;
    const auto it = places_.find(hero.roleId);
    if (it == places_.end()) return GmResult{{}, fmt::format("{}: no hero in the world", w[0])};
    Place& p = it->second;

    if (w[0] == "@goto") {
        const MapBounds bounds = sceneBounds(p.scene);
        std::optional<int> x;
        std::optional<int> y;
        if (w.size() == 3) {
            x = toInt(w[1]);
            y = toInt(w[2]);
        }
        // A missing or unreadable number leaves its optional empty and ends in the same usage text
        // as a tile off the map. On a map of 64 x 48 tiles the text names 0..63 and 0..47.
        if (!x.has_value() || !y.has_value() || !bounds.holdsTile(x.value(), y.value())) {
            return GmResult{{}, fmt::format("@goto needs a tile of the map: 0..{} 0..{}", bounds.tilesX - 1,
                                            bounds.tilesY - 1)};
        }
        const int tx = x.value();
        const int ty = y.value();
        // Protection is left as it was, unlike in `putHero`.
        p.from = p.to = tileCentre(tx, ty);
        return GmResult{{correction(p.to, p.scene)}, fmt::format("@goto: hero {} put on tile ({}, {})", hero.roleId, tx, ty)};
    }

    const auto result = w.size() == 3 ? toInt(w[2]) : std::nullopt;
    std::optional<int>* slot = nullptr;
    if (w.size() == 3 && w[1] == "protect") slot = &p.nextProtect;
    if (w.size() == 3 && w[1] == "jump") slot = &p.nextJump;
    if (w.size() == 3 && w[1] == "dash") slot = &p.nextDash;
    // The range takes in both signed and unsigned readings of one byte: -1 and 255 go out as the
    // same byte. The slot stays null for an unknown request name or a wrong word count. A valid
    // result replaces one still waiting in that slot.
    if (!slot || !result || *result < -128 || *result > 255) {
        return GmResult{{}, "@answer needs protect, jump or dash and a result of one byte"};
    }
    *slot = *result;
    return GmResult{{}, fmt::format("@answer: the next {} answer carries {}", w[1], *result)};
}

}  // namespace devserver
