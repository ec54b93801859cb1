/*
 * Keeps two twin weapons, five transformations, four artifacts and seven glove slots for the
 * development world, and answers the client's requests about them. handle() picks the group by
 * system id; that group's method checks the state, takes any cost through DevItems before it
 * changes anything, and builds the answer from the new state. An empty optional means the request
 * is not one of these, while an Answer without frames means it was recognised but refused. gm()
 * hands out materials. save() and restore() carry the state as JSON, and restore() holds it to the
 * same limits as the requests do.
 */
#include "tools/devserver/DevSoulWeapons.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>
#include <system_error>

#include "native/net/NetPacket.h"
#include "tools/devserver/DevChat.h"
#include "tools/devserver/DevItems.h"

namespace devserver {

namespace {

constexpr int kRows = 12;          // grade rows of both twins' tables
// Six stars fill a twin's grade: refining stops there and the breakthrough opens, which takes the
// stars back to 0.
constexpr int kMaxStars = 6;
constexpr int kRefineStone = 50211;
constexpr int kBreakStone = 50212;
constexpr int kShenBianToken = 50220;
constexpr int kEquipStone = 50221;
constexpr int kArtifactSoul = 50230;
constexpr int kTotemStone = 50231;
constexpr int kFuhunStone = 50232;
// The gems' item ids follow the glove's: hole 1 takes 50201, hole 6 takes 50206.
constexpr int kGloveItem = 50200;
// Slots 1 to 6 of gloves_ are the holes and slot 0 is the glove itself, so a full map holds kHoles
// + 1 entries.
constexpr int kHoles = 6;

// Star counts of the five transformations, as the client's table has them.
int shenBianTop(int id) {
    // Indexed by id - 1, so id 5 has 4 stars. An id outside 1 to 5 gets 0, which makes star 0
    // count as the top already: shenBian() then refuses it before any payment and no entry is made
    // for it.
    constexpr int tops[] = {3, 3, 2, 2, 4};
    return id >= 1 && id <= 5 ? tops[id - 1] : 0;
}
// Position 6 has a single star, so activating it also completes it; the others go to 3. Callers
// check that the position is within 1 to 6 first.
int positionTop(int pos) { return pos == 6 ? 1 : 3; }
// The totems an artifact must have before soul binding: 2 for id 2, all 4 for the others.
int fuhunNeed(int id) { return id == 2 ? 2 : 4; }

native::Frame frame(int sys, int sub, const native::NetPacket& p) {
    return native::Frame{0, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), p.data()};
}

// Three grades make a stage, rounded up: grades 1 to 3 are stage 1, 4 to 6 stage 2, 7 to 9 stage
// 3, 10 to 12 stage 4. Grade 0, not activated, is stage 0. Refine costs, star thresholds and pill
// limits all derive from it.
int stageOf(int grade) { return grade <= 0 ? 0 : (grade - 1) / 3 + 1; }

}  // namespace

std::optional<DevSoulWeapons::Answer> DevSoulWeapons::handle(const native::Frame& request, std::int32_t roleId,
                                                             DevItems& items) {
    switch (request.systemId) {
        case 17: return twins(request, roleId, items);
        case 11: return shenBian(request, roleId, items);
        case 145: return artifacts(request, roleId, items);
        case 26:
            // System 26 carries other features too, so just these four sub ids are claimed.
            if (request.subId >= 157 && request.subId <= 160) return glove(request, roleId, items);
            return std::nullopt;
        default: return std::nullopt;
    }
}

// ---- the twins ----

native::Frame DevSoulWeapons::twinInfo(bool shield, int reqType) const {
    // The activation flag is derived from the grade and not stored: grade 0 is the one inactive
    // state. reqType tells the client which request this answers: 0 for a plain query, 1 for an
    // activation, otherwise the operation number it sent.
    const auto& t = twin(shield);
    native::NetPacket p;
    p.writeByte(t.grade > 0 ? 1 : 0);
    p.writeByte(static_cast<std::uint8_t>(t.grade));
    p.writeByte(static_cast<std::uint8_t>(t.star));
    p.writeByte(static_cast<std::uint8_t>(t.progress));
    p.writeShort(static_cast<std::int16_t>(t.pills));
    p.writeByte(static_cast<std::uint8_t>(reqType));
    return frame(17, shield ? 1 : 4, p);
}

std::optional<DevSoulWeapons::Answer> DevSoulWeapons::twins(const native::Frame& request, std::int32_t roleId,
                                                            DevItems& items) {
    const int sub = request.subId;
    if (sub < 1 || sub > 6) return std::nullopt;
    // Sub ids 1 to 3 are the shield and 4 to 6 the blade, in the same order, so one method serves
    // both. Sub 5 gives the blade and kind (5 - 1) % 3 = 1, an operation.
    const bool shield = sub <= 3;
    const char* name = shield ? "spirit shield" : "soul blade";
    // A reference, so the info frame and the log line built at the end show the values after the
    // change. Index 1 is the shield, as in twin(), and save() keeps that order.
    auto& t = twins_[shield ? 1 : 0];
    const int kind = (sub - 1) % 3;  // 0 activation, 1 operation, 2 info
    if (kind == 2) return Answer{{twinInfo(shield, 0)}, fmt::format("the {} sent", name)};
    std::vector<native::Frame> frames;
    if (kind == 0) {
        if (t.grade > 0) return Answer{{}, fmt::format("the {} is activated already", name)};
        // Activation passes false for buy, so the item itself must be there. The payment gets the
        // frame list first, so whatever it adds goes out ahead of the info.
        if (!items.pay(roleId, shield ? 50214 : 50210, 1, false, frames)) {
            return Answer{{}, fmt::format("the {}: no activation item", name)};
        }
        t = Twin{1, 0, 0, 0};
        frames.push_back(twinInfo(shield, 1));
        native::NetPacket red;
        red.writeByte(2);
        frames.push_back(frame(17, shield ? 2 : 5, red));
        return Answer{std::move(frames), fmt::format("the {} activated", name)};
    }
    // The body holds the operation, then the buy type; both reads must stay in this order.
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    const int oper = in.readByte();
    const bool buy = in.readByte() == 1;
    if (t.grade <= 0) return Answer{{}, fmt::format("the {} is not activated", name)};
    // Taken before any change, so a breakthrough is priced by the grade being left: from grade 3
    // to 4 it costs 1 + 1 = 2 stones, not 3.
    const int stage = stageOf(t.grade);
    switch (oper) {
        case 2:
            if (t.star >= kMaxStars) return Answer{{}, fmt::format("the {} needs a breakthrough", name)};
            if (!items.pay(roleId, kRefineStone, 1 + stage, buy, frames)) return Answer{{}, "too few refine stones"};
            t.progress += 30;
            // What goes beyond the threshold is dropped, not carried over. Stage 1 needs 60, which
            // is two refines of 30; stage 2 needs 70, so the third refine reaches 90, gives the
            // star and starts again from 0.
            if (t.progress >= 50 + 10 * stage) {
                ++t.star;
                t.progress = 0;
            }
            break;
        case 3:
            // Needs all six stars and a grade left to reach; at grade 12 the twin is finished
            // apart from its pills.
            if (t.star < kMaxStars || t.grade >= kRows) return Answer{{}, fmt::format("the {} has no breakthrough now", name)};
            if (!items.pay(roleId, kBreakStone, 1 + stage, buy, frames)) return Answer{{}, "too few breakthrough stones"};
            ++t.grade;
            t.star = 0;
            t.progress = 0;
            break;
        case 4: {
            // Below grade 7 the limit is 0, so no pill can be taken. Stage 3 (grades 7 to 9)
            // allows 10 and stage 4 allows 20, counted over the twin's whole life, since a
            // breakthrough keeps the pills.
            const int limit = t.grade < 7 ? 0 : 10 * (stage - 2);
            if (t.pills >= limit) return Answer{{}, fmt::format("the {}'s pills are at the limit", name)};
            if (!items.pay(roleId, shield ? 50215 : 50213, 1, false, frames)) return Answer{{}, "no pill"};
            ++t.pills;
            break;
        }
        default: return Answer{{}, fmt::format("the {}: unknown operation {}", name, oper)};
    }
    frames.push_back(twinInfo(shield, oper));
    return Answer{std::move(frames), fmt::format("the {} at grade {} star {} progress {} pills {}", name, t.grade,
                                                 t.star, t.progress, t.pills)};
}

// ---- transformations ----

native::Frame DevSoulWeapons::shenBianList() const {
    // Layout: the one in use (0 for none), the number owned, then per entry its id, star, position
    // count and the position and star pairs. The counts must match the pairs written, as the
    // reader has no other way to find where an entry ends.
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(inUse_));
    p.writeByte(static_cast<std::uint8_t>(owned_.size()));
    for (const auto& [id, t] : owned_) {
        p.writeByte(static_cast<std::uint8_t>(id));
        p.writeByte(static_cast<std::uint8_t>(t.star));
        p.writeByte(static_cast<std::uint8_t>(t.positions.size()));
        for (const auto& [pos, star] : t.positions) {
            p.writeByte(static_cast<std::uint8_t>(pos));
            p.writeByte(static_cast<std::uint8_t>(star));
        }
    }
    return frame(11, 1, p);
}

std::optional<DevSoulWeapons::Answer> DevSoulWeapons::shenBian(const native::Frame& request, std::int32_t roleId,
                                                               DevItems& items) {
    const int sub = request.subId;
    if (sub < 1 || sub > 4) return std::nullopt;
    if (sub == 1) return Answer{{shenBianList()}, "the transformations sent"};
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    const int id = in.readByte();
    std::vector<native::Frame> frames;
    if (sub == 3) {
        // Being in the map is what owning means; entries come from a paid activation or from
        // restore(). Activation alone does not put a transformation into use, this request does.
        if (!owned_.count(id)) return Answer{{}, fmt::format("transformation {} is not owned", id)};
        inUse_ = id;
        native::NetPacket p;
        p.writeByte(static_cast<std::uint8_t>(id));
        return Answer{{frame(11, 3, p)}, fmt::format("transformation {} in use", id)};
    }
    if (sub == 2) {
        in.readByte();
        // Looks before indexing, because operator[] on the map would create an entry and so make
        // the transformation owned without payment.
        const int star = owned_.count(id) ? owned_[id].star : 0;
        const bool top = star >= shenBianTop(id);
        // The top check comes first and short-circuits, so nothing is paid at the top. Star 0 to 1
        // is the activation and costs 1; going from star 2 to 3 costs 3.
        const bool ok = !top && items.pay(roleId, kShenBianToken, star + 1, false, frames);
        if (ok) owned_[id].star = star + 1;
        if (!ok) frames.push_back(DevChat::refusal(top ? DevChat::kTopTip : DevChat::kShortTip));
        native::NetPacket p;
        p.writeByte(ok ? 1 : 0);
        p.writeByte(static_cast<std::uint8_t>(id));
        // Looked up again, since a first activation has just created the entry. A refusal still
        // sends the full answer with result 0 and the unchanged star, or zeros when the
        // transformation is not owned.
        const auto it = owned_.find(id);
        p.writeByte(static_cast<std::uint8_t>(it == owned_.end() ? 0 : it->second.star));
        p.writeByte(static_cast<std::uint8_t>(it == owned_.end() ? 0 : it->second.positions.size()));
        if (it != owned_.end()) {
            for (const auto& [pos, s] : it->second.positions) {
                p.writeByte(static_cast<std::uint8_t>(pos));
                p.writeByte(static_cast<std::uint8_t>(s));
            }
        }
        frames.push_back(frame(11, 2, p));
        return Answer{std::move(frames), fmt::format("transformation {} star {}{}", id, ok ? star + 1 : star,
                                                     ok ? "" : " (refused)")};
    }
    const int pos = in.readByte();
    in.readByte();
    auto it = owned_.find(id);
    // The position is also checked with count() first, so a refused request leaves no star 0
    // position behind in the map.
    const int star = it != owned_.end() && it->second.positions.count(pos) ? it->second.positions[pos] : 0;
    // A position can be raised only on an owned transformation. The checks below build on this:
    // top and ok both stay false when it fails, so neither the iterator nor the item bag is
    // touched.
    const bool known = it != owned_.end() && pos >= 1 && pos <= 6;
    const bool top = known && star >= positionTop(pos);
    const bool ok = known && !top && items.pay(roleId, kEquipStone, star + 1, false, frames);
    if (ok) it->second.positions[pos] = star + 1;
    // The tip follows the order of the checks: not owned or no such position, then at its top
    // star, and what remains is too few items.
    if (!ok) frames.push_back(DevChat::refusal(!known ? DevChat::kNotYetTip : top ? DevChat::kTopTip : DevChat::kShortTip));
    native::NetPacket p;
    p.writeByte(ok ? 1 : 0);
    p.writeByte(static_cast<std::uint8_t>(id));
    p.writeByte(static_cast<std::uint8_t>(pos));
    p.writeByte(static_cast<std::uint8_t>(ok ? star + 1 : star));
    frames.push_back(frame(11, 4, p));
    return Answer{std::move(frames), fmt::format("transformation {} position {} star {}{}", id, pos,
                                                 ok ? star + 1 : star, ok ? "" : " (refused)")};
}

// ---- holy artifacts ----

native::Frame DevSoulWeapons::artifactInfo(int id) {
    // Indexing creates an inactive record when there is none, which is why this method is not
    // const. The caller has already held id to 1 to 4, so the map cannot grow beyond four entries.
    const auto& a = artifacts_[id];
    native::NetPacket p;
    p.writeShort(static_cast<std::int16_t>(id));
    p.writeByte(a.activated ? 1 : 0);
    p.writeShort(static_cast<std::int16_t>(a.totems));
    p.writeShort(static_cast<std::int16_t>(a.stars));
    return frame(145, 1, p);
}

std::optional<DevSoulWeapons::Answer> DevSoulWeapons::artifacts(const native::Frame& request, std::int32_t roleId,
                                                                DevItems& items) {
    const int sub = request.subId;
    if (sub < 1 || sub > 4) return std::nullopt;
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    const int id = in.readShort();
    if (id < 1 || id > 4) return Answer{{}, fmt::format("artifact request {} for id {} refused", sub, id)};
    if (sub == 1) return Answer{{artifactInfo(id)}, fmt::format("artifact {} sent", id)};
    auto& a = artifacts_[id];
    std::vector<native::Frame> frames;
    native::NetPacket p;
    // The three answers all begin with the id. The totem and soul-binding branches add their new
    // count after it; activation adds nothing.
    p.writeShort(static_cast<std::int16_t>(id));
    if (sub == 2) {
        if (a.activated) return Answer{{}, "artifact activation refused: active already"};
        if (!items.pay(roleId, kArtifactSoul, 1, false, frames)) {
            // Returns a fresh list with just the tip, so frames is dropped when the payment fails.
            return Answer{{DevChat::refusal(DevChat::kShortTip)}, "artifact activation refused: no soul"};
        }
        a.activated = true;
    } else if (sub == 4) {
        if (!a.activated) return Answer{{DevChat::refusal(DevChat::kNotYetTip)}, "artifact totem refused: not active"};
        if (a.totems >= 4) return Answer{{DevChat::refusal(DevChat::kTopTip)}, "artifact totem refused: every totem"};
        // Each totem costs its own number in stones: 1 + 2 + 3 + 4 = 10 for all four.
        if (!items.pay(roleId, kTotemStone, a.totems + 1, false, frames)) {
            return Answer{{DevChat::refusal(DevChat::kShortTip)}, "artifact totem refused: too few stones"};
        }
        p.writeShort(static_cast<std::int16_t>(++a.totems));
    } else {
        if (a.stars >= 30) return Answer{{DevChat::refusal(DevChat::kTopTip)}, "artifact soul binding refused: top star"};
        // This also covers activation: totems are only gained on an active artifact and at least 2
        // are needed here.
        if (a.totems < fuhunNeed(id)) {
            return Answer{{DevChat::refusal(DevChat::kNotYetTip)}, "artifact soul binding refused: too few totems"};
        }
        // Priced by the star being reached, with integer division: stars 1 to 4 cost 1 stone, star
        // 5 costs 1 + 5 / 5 = 2, and star 30 costs 7.
        if (!items.pay(roleId, kFuhunStone, 1 + (a.stars + 1) / 5, false, frames)) {
            return Answer{{DevChat::refusal(DevChat::kShortTip)}, "artifact soul binding refused: too few stones"};
        }
        p.writeShort(static_cast<std::int16_t>(++a.stars));
    }
    frames.push_back(frame(145, sub, p));
    return Answer{std::move(frames), fmt::format("artifact {}: activated {} totems {} stars {}", id, a.activated,
                                                 a.totems, a.stars)};
}

// ---- gloves ----

native::Frame DevSoulWeapons::glovesList() const {
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(gloves_.size()));
    for (const auto& [slot, star] : gloves_) {
        p.writeByte(static_cast<std::uint8_t>(slot));
        p.writeByte(static_cast<std::uint8_t>(star));
    }
    return frame(26, 157, p);
}

std::optional<DevSoulWeapons::Answer> DevSoulWeapons::glove(const native::Frame& request, std::int32_t roleId,
                                                            DevItems& items) {
    const int sub = request.subId;
    if (sub == 157) return Answer{{glovesList()}, "the glove slots sent"};
    std::vector<native::Frame> frames;
    native::NetPacket p;
    if (sub == 160) {
        const auto g = gloves_.find(0);
        // Requires the glove equipped, still at star 0, and all seven slots filled. Keys are held
        // to 0 to 6, so a size of 7 proves that no hole is empty. Star 1 marks the glove active,
        // which also makes a second activation fail here.
        if (g == gloves_.end() || g->second != 0 || static_cast<int>(gloves_.size()) != kHoles + 1) {
            return Answer{{}, "the glove cannot be activated"};
        }
        g->second = 1;
        p.writeByte(1);
        return Answer{{frame(26, 160, p)}, "the glove activated"};
    }
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    const int slot = in.readByte();
    if (slot < 0 || slot > kHoles) return Answer{{}, fmt::format("glove slot {} refused", slot)};
    const int item = slot == 0 ? kGloveItem : kGloveItem + slot;
    if (sub == 158) {
        // A filled slot is refused before payment, so an inlay cannot reset a star already gained.
        if (gloves_.count(slot) || !items.pay(roleId, item, 1, false, frames)) return Answer{{}, "glove inlay refused"};
        // The glove starts at 0, equipped but not active, and waits for request 160; a gem counts
        // as star 1 at once.
        gloves_[slot] = slot == 0 ? 0 : 1;
    } else {
        const auto it = gloves_.find(slot);
        const int top = slot == 0 ? 5 : 4;
        // Star 0 occurs only for a glove not yet activated, so raising it has to wait for the
        // activation. The cost is the number of the next star: a gem going from 3 to 4 takes 4 of
        // its item.
        if (it == gloves_.end() || it->second == 0 || it->second >= top ||
            !items.pay(roleId, item, it->second + 1, false, frames)) {
            return Answer{{}, "glove star refused"};
        }
        ++it->second;
    }
    p.writeByte(static_cast<std::uint8_t>(slot));
    p.writeByte(static_cast<std::uint8_t>(gloves_[slot]));
    frames.push_back(frame(26, sub, p));
    return Answer{std::move(frames), fmt::format("glove slot {} at star {}", slot, gloves_[slot])};
}

// ---- the save file ----

namespace {

// The integer under `key` of `object`, when it is one within [low, high].
std::optional<int> boundedInt(const nlohmann::json& object, const char* key, int low, int high) {
    if (!object.is_object()) return std::nullopt;
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    // Compared as 64 bits before narrowing, so a huge saved number is rejected instead of wrapping
    // into the range. Values outside are dropped, not clamped.
    const auto v = it->get<std::int64_t>();
    if (v < low || v > high) return std::nullopt;
    return static_cast<int>(v);
}

// A key of a saved map read as the number it was written as, within [low, high].
std::optional<int> boundedKey(const std::string& key, int low, int high) {
    int v = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), v);
    // The whole key must be the number: "3x" stops early and is refused, as are an empty key and
    // one too large for an int.
    if (error != std::errc() || end != key.data() + key.size() || v < low || v > high) return std::nullopt;
    return v;
}

}  // namespace

nlohmann::json DevSoulWeapons::save() const {
    // An array without names: the place in it tells the twins apart, blade first and shield
    // second. restore() relies on this order.
    nlohmann::json twins = nlohmann::json::array();
    for (const auto& t : twins_) {
        twins.push_back({{"grade", t.grade}, {"star", t.star}, {"progress", t.progress}, {"pills", t.pills}});
    }
    nlohmann::json owned = nlohmann::json::object();
    for (const auto& [id, t] : owned_) {
        // JSON object keys are strings, so the integer map keys are written as text here and read
        // back with boundedKey().
        nlohmann::json positions = nlohmann::json::object();
        for (const auto& [pos, star] : t.positions) positions[std::to_string(pos)] = star;
        owned[std::to_string(id)] = {{"star", t.star}, {"positions", positions}};
    }
    nlohmann::json artifacts = nlohmann::json::object();
    for (const auto& [id, a] : artifacts_) {
        artifacts[std::to_string(id)] = {{"activated", a.activated}, {"totems", a.totems}, {"stars", a.stars}};
    }
    nlohmann::json gloves = nlohmann::json::object();
    for (const auto& [slot, star] : gloves_) gloves[std::to_string(slot)] = star;
    return {{"twins", twins}, {"transformations", owned}, {"inUse", inUse_}, {"artifacts", artifacts},
            {"gloves", gloves}};
}

void DevSoulWeapons::restore(const nlohmann::json& saved) {
    // A section that is missing or of the wrong type leaves its part of the state as it was.
    // Transformations, artifacts and gloves are cleared before loading; a twin whose row is
    // rejected keeps its present values.
    if (!saved.is_object()) return;
    if (const auto it = saved.find("twins"); it != saved.end() && it->is_array()) {
        for (std::size_t k = 0; k < twins_.size() && k < it->size(); ++k) {
            const auto& row = (*it)[k];
            const auto grade = boundedInt(row, "grade", 0, kRows);
            if (!grade || *grade == 0) continue;
            const int stage = stageOf(*grade);
            // The other fields are bounded by the grade, so it has to be read first; one out of
            // range becomes 0 and the rest of the row stays. Progress ends one below the star
            // threshold, 59 at stage 1, since reaching 60 would have given a star.
            twins_[k] = Twin{*grade, boundedInt(row, "star", 0, kMaxStars).value_or(0),
                             boundedInt(row, "progress", 0, 50 + 10 * stage - 1).value_or(0),
                             boundedInt(row, "pills", 0, *grade < 7 ? 0 : 10 * (stage - 2)).value_or(0)};
        }
    }
    if (const auto it = saved.find("transformations"); it != saved.end() && it->is_object()) {
        owned_.clear();
        for (const auto& [key, row] : it->items()) {
            const auto id = boundedKey(key, 1, 5);
            // The id is checked first because the top star depends on it. A missing, zero or too
            // high star drops the whole entry, as owning starts at star 1.
            const auto star = id ? boundedInt(row, "star", 1, shenBianTop(*id)) : std::nullopt;
            if (!star) continue;
            auto& t = owned_[*id];
            t.star = *star;
            // row is known to be an object here, because boundedInt() found a star in it. Without
            // usable positions the transformation is still kept, with its star alone.
            const auto positions = row.find("positions");
            if (positions == row.end() || !positions->is_object()) continue;
            for (const auto& [posKey, posStar] : positions->items()) {
                const auto pos = boundedKey(posKey, 1, 6);
                if (!pos || !posStar.is_number_integer()) continue;
                const auto v = posStar.get<std::int64_t>();
                if (v >= 1 && v <= positionTop(*pos)) t.positions[*pos] = static_cast<int>(v);
            }
        }
    }
    // Has to come after the transformations are loaded, since only an owned one may be in use.
    if (const auto in = boundedInt(saved, "inUse", 1, 5); in && owned_.count(*in)) inUse_ = *in;
    if (const auto it = saved.find("artifacts"); it != saved.end() && it->is_object()) {
        artifacts_.clear();
        for (const auto& [key, row] : it->items()) {
            const auto id = boundedKey(key, 1, 4);
            if (!id || !row.is_object()) continue;
            const auto activated = row.find("activated");
            // Records that were merely looked at are saved as inactive; they are skipped because
            // artifactInfo() makes the same empty record again when asked.
            if (activated == row.end() || !activated->is_boolean() || !activated->get<bool>()) continue;
            artifacts_[*id] = Artifact{true, boundedInt(row, "totems", 0, 4).value_or(0),
                                       boundedInt(row, "stars", 0, 30).value_or(0)};
        }
    }
    if (const auto it = saved.find("gloves"); it != saved.end() && it->is_object()) {
        gloves_.clear();
        for (const auto& [key, star] : it->items()) {
            const auto slot = boundedKey(key, 0, kHoles);
            if (!slot || !star.is_number_integer()) continue;
            const auto v = star.get<std::int64_t>();
            // Star 0 is valid for the glove, meaning equipped but not active, while a gem begins
            // at 1. The tops, 5 and 4, are those of glove().
            if (v >= (*slot == 0 ? 0 : 1) && v <= (*slot == 0 ? 5 : 4)) gloves_[*slot] = static_cast<int>(v);
        }
    }
}

std::optional<DevSoulWeapons::Answer> DevSoulWeapons::gm(std::string_view line, std::int32_t roleId, DevItems& items) {
    std::istringstream in{std::string(line)};
    std::string command, what;
    in >> command >> what;
    // Another command returns an empty optional, as not meant for this class; "@soul" with a
    // different second word is answered with the usage line.
    if (command != "@soul") return std::nullopt;
    if (what != "items") return Answer{{}, "@soul items gives the materials"};
    // Pairs of item id and count. The 40 totem stones are exactly enough for four artifacts at 10
    // each, and 12 of a gem cover its four stars, 1 + 2 + 3 + 4 = 10.
    static constexpr std::pair<int, int> kBundle[] = {
        {50210, 2}, {50211, 60}, {50212, 30}, {50213, 10}, {50214, 2},  {50215, 10}, {50220, 20},
        {50221, 40}, {50230, 4}, {50231, 40}, {50232, 80}, {50200, 30}, {50201, 12}, {50202, 12},
        {50203, 12}, {50204, 12}, {50205, 12}, {50206, 12}};
    std::vector<native::Frame> frames;
    for (const auto& [item, count] : kBundle) frames.push_back(items.give(roleId, item, count));
    return Answer{std::move(frames), "@soul: the materials given"};
}

}  // namespace devserver
