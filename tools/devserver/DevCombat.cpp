/*
 * Plays the fights between the hero, his companions and the monsters. Casts go through castAt(),
 * which takes health from monsters and files each one it hits either as engaged or as dead; tick()
 * later works through both lists and lets monsters strike, vanish, leave drops and come back. The
 * hero's health, money and fight flags live in one Fighter per role, while the monsters' health is
 * changed directly in DevCreatures. Deadlines are kept in the caller's milliseconds and take
 * effect when tick() is called, so it has to be called regularly.
 */
#include "tools/devserver/DevCombat.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "gamecore/entity/EntityEnums.h"
#include "gamecore/struct/PlayerPropertyRows.h"
#include "native/net/NetPacket.h"

namespace devserver {

namespace {

using Frames = DevCombat::Frames;

using SkillRule = DevCombat::SkillRule;

// What the hero's skills do.
constexpr SkillRule kSkillRules[] = {
    {1, 100.0, 1, 100, false},  // the combo's four steps
    {2, 100.0, 1, 110, false}, {3, 100.0, 1, 120, false},
    {4, 110.0, 1, 150, true},  {5, 200.0, 5, 160, true},  // 剑气纵横: a sweep
    {6, 180.0, 5, 220, false},                            // 雷霆万钧: thunder on everything around the aim
    {7, 130.0, 1, 250, false},                            // 影遁: one heavy blow
};

// The companions' normal attacks: one monster near the aim, a part of the
// hero's attack.
constexpr SkillRule kCompanionRules[] = {
    {kPetSkillId, 100.0, 1, 40, false},    // a pounce
    {kChildSkillId, 100.0, 1, 50, false},  // a sword cut
};

// A critical hit: one in kCriticalOdds, half as much again.
constexpr int kCriticalOdds = 7;
// The spread of every blow: plus or minus this many percent.
constexpr int kDamageSpread = 15;
// A monster's blow: the base and a part per monster level; the heavy blow
// half as much again.
constexpr int kMonsterDamageBase = 40;
// A monster of level 10 deals 40 + 8 * 10 = 120 before the spread.
constexpr int kMonsterDamagePerLevel = 8;
// Money per kill, and the odds of an item besides (in percent).
constexpr int kMoneyMin = 20;
constexpr int kMoneyMax = 80;
// Both odds share one roll in dropsOf(), so their sum has to stay at 100 or below.
constexpr int kPillPercent = 30;
constexpr int kStonePercent = 5;
// Drops land this far around the monster, at most (map pixels).
constexpr int kDropScatter = 24;

// Takes the table by reference so that its size is part of the type. An unknown skill gives a null
// pointer, which the callers answer with nothing. Hero and companions have separate tables, so
// neither can use the other's skills.
template <std::size_t N>
const SkillRule* ruleOf(const SkillRule (&rules)[N], std::int32_t skillId) {
    for (const auto& r : rules) {
        if (r.id == skillId) return &r;
    }
    return nullptr;
}

native::NetPacket reader(const native::Frame& f) {
    return native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
}

native::Frame unnumbered(std::uint8_t sys, std::uint8_t sub, const native::NetPacket& body) {
    return native::Frame{0, sys, sub, body.data()};
}

// The fields every cast request starts with: skill id (uint16), the aimed
// handle (int64), the aim point (uint16 map pixels), the direction (uint8).
struct Aim {
    std::int32_t skillId = 0;
    std::uint64_t aimed = 0;
    MapPoint at;
    std::uint8_t dir = 0;
};

// Leaves the packet right behind the common fields, where cast() reads on for the one request that
// carries more.
Aim readAim(native::NetPacket& in) {
    Aim a;
    a.skillId = in.readWord();
    a.aimed = static_cast<std::uint64_t>(in.readInt64());
    a.at.x = in.readWord();
    a.at.y = in.readWord();
    // Keeps the direction within 0 to 7; a 9 on the wire becomes 1.
    a.dir = static_cast<std::uint8_t>(in.readByte() % 8);
    return a;
}

double distance(MapPoint a, MapPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}


// (0, 18): who casts what, where and at whom.
native::Frame castMessage(std::uint64_t caster, std::int32_t skillId, std::uint8_t dir, MapPoint aim,
                          std::uint64_t target, MapPoint targetAt) {
    native::NetPacket out;
    out.writeInt64(static_cast<std::int64_t>(caster));
    out.writeWord(static_cast<std::uint16_t>(skillId));
    out.writeByte(kHeroSkillLevel);
    out.writeByte(dir);
    out.writeWord(pixel16(aim.x));
    out.writeWord(pixel16(aim.y));
    out.writeInt64(static_cast<std::int64_t>(target));
    out.writeWord(pixel16(targetAt.x));
    out.writeWord(pixel16(targetAt.y));
    return unnumbered(0, 18, out);
}

// One target's one result of a skill.
struct Hit {
    // The loss is what was really taken, so hpAfter plus lost is the health before the blow.
    std::uint64_t handle = 0;
    MapPoint at;
    std::uint32_t hpAfter = 0;
    std::uint32_t lost = 0;
    std::uint16_t state = 0;
};

// (0, 56): the results of one cast, one action, one result per target.
native::Frame resultMessage(std::uint64_t attacker, MapPoint attackerAt, std::int32_t skillId, MapPoint aim,
                            const std::vector<Hit>& hits) {
    native::NetPacket out;
    out.writeInt64(static_cast<std::int64_t>(attacker));
    out.writeWord(pixel16(attackerAt.x));
    out.writeWord(pixel16(attackerAt.y));
    out.writeWord(static_cast<std::uint16_t>(skillId));
    out.writeByte(kHeroSkillLevel);
    out.writeWord(pixel16(aim.x));
    out.writeWord(pixel16(aim.y));
    out.writeByte(0);  // range index, from 0
    out.writeByte(1);  // actions
    // The count is one byte. The skill tables allow at most 5 targets, and a monster's blow has
    // one.
    out.writeByte(static_cast<std::uint8_t>(hits.size()));
    for (const Hit& h : hits) {
        out.writeInt64(static_cast<std::int64_t>(h.handle));
        out.writeWord(pixel16(h.at.x));
        out.writeWord(pixel16(h.at.y));
        out.writeByte(1);  // results
        out.writeUInt(h.hpAfter);
        out.writeUInt(h.lost);
        out.writeWord(h.state);
        out.writeUInt(0);  // chaos damage
        out.writeUInt(0);  // blocked damage
    }
    return unnumbered(0, 56, out);
}

// (0, 7): the hero's properties, by field name, in their rows' wire types.
native::Frame heroProperties(std::initializer_list<std::pair<std::string_view, std::int64_t>> values) {
    native::NetPacket out;
    out.writeByte(static_cast<std::uint8_t>(values.size()));
    for (const auto& [field, value] : values) {
        // Rows count from 1, while the wire index and the array count from 0, hence the two
        // subtractions. The name has to be one of kHeroRows, because the result indexes the table
        // directly.
        const int row = playerprops::rowOf(playerprops::kHeroRows, field);
        out.writeByte(static_cast<std::uint8_t>(row - 1));
        writeProperty(out, playerprops::kHeroRows[row - 1].wire, value);
    }
    return unnumbered(0, 7, out);
}

native::Frame handleMessage(std::uint8_t sys, std::uint8_t sub, std::uint64_t handle) {
    native::NetPacket out;
    out.writeInt64(static_cast<std::int64_t>(handle));
    return unnumbered(sys, sub, out);
}

std::uint32_t deathState(bool down) {
    return down ? 1u << ACTOR_STATE::esStateDeath : 0u;
}

// The hero's state word: down, in battle, or neither.
std::uint32_t fightState(bool down, bool inBattle) {
    // Down wins over battle: the two bits are not sent together.
    if (down) return deathState(true);
    return inBattle ? 1u << ACTOR_STATE::esStateBattle : 0u;
}

}  // namespace

// The rolls come from one generator, so the same seed with the same order of calls gives the same
// fight.
DevCombat::DevCombat(DevCreatures& creatures, DevRobots& robots, std::uint64_t seed)
    : creatures_(creatures), robots_(robots), random_(seed) {}

// A monster that walks is where the robots have moved it, and one that does not is at its creature
// place. Reach, blows and drops all ask here, so they agree on where a monster stands.
MapPoint DevCombat::placeOf(const Creature& monster) const {
    return robots_.walkerPlace(monster.handle).value_or(creaturePlace(monster));
}

// Covers a monster from the first hit it survives until its respawn time has passed, including the
// time it lies dead.
bool DevCombat::busy(std::uint64_t handle) const {
    return engaged_.count(handle) != 0 || deaths_.count(handle) != 0;
}

// Creates the record on first use, with full health and the starting money for the level. For a
// role already known the level is ignored; levelChanged() is the way to apply a new one.
DevCombat::Fighter& DevCombat::fighter(std::int32_t roleId, int level) {
    auto [it, fresh] = fighters_.try_emplace(roleId);
    if (fresh) {
        HeroLook look;
        look.level = level;
        const auto values = heroValues(look);
        it->second.hp = it->second.maxHp = values.at("maxHp");
        it->second.attack = values.at("attack");
        it->second.money = values.at("bindCoin");
    }
    return it->second;
}

// Money is kept from an earlier visit, while health is filled up by levelChanged(). sceneEntered()
// then drops what belonged to the former scene.
void DevCombat::heroEntered(std::int32_t roleId, int level) {
    Fighter& self = fighter(roleId, level);
    self.down = false;
    self.inBattle = false;
    self.nextRegenMs = 0;
    levelChanged(roleId, level);
    sceneEntered();
}

void DevCombat::levelChanged(std::int32_t roleId, int level) {
    HeroLook look;
    look.level = level;
    const auto values = heroValues(look);
    Fighter& self = fighter(roleId, level);
    self.hp = self.maxHp = values.at("maxHp");
    self.attack = values.at("attack");
}

native::Frame DevCombat::setMoney(std::int32_t roleId, std::int64_t money) {
    Fighter& self = fighter(roleId);
    // A negative amount becomes 0.
    self.money = std::max<std::int64_t>(0, money);
    return heroProperties({{"bindCoin", self.money}});
}

void DevCombat::sceneEntered() {
    // Deaths are left alone on purpose of the respawn: monsters killed in the former scene still
    // have to come back there.
    drops_.clear();
    engaged_.clear();
}

std::int64_t DevCombat::heroHp(std::int32_t roleId) const {
    // Looks the role up without creating it, so a role that never fought reads as 0 here and in
    // heroMoney(), and as not down in heroDown().
    const auto it = fighters_.find(roleId);
    return it == fighters_.end() ? 0 : it->second.hp;
}

std::int64_t DevCombat::heroMoney(std::int32_t roleId) const {
    const auto it = fighters_.find(roleId);
    return it == fighters_.end() ? 0 : it->second.money;
}

bool DevCombat::heroDown(std::int32_t roleId) const {
    const auto it = fighters_.find(roleId);
    return it != fighters_.end() && it->second.down;
}

DevCombat::Cast DevCombat::cast(const native::Frame& request, const Hero& hero, std::int64_t nowMs) {
    auto in = reader(request);
    const Aim aim = readAim(in);
    Cast out;
    // This request has two more words, the place the hero moves to with the cast.
    if (request.subId == 25) {
        MapPoint moved;
        moved.x = in.readWord();
        moved.y = in.readWord();
        // A place too far from the known one is not passed on, but the cast still goes ahead.
        if (distance(moved, hero.at) <= kMaxAimDistance) out.heroMovedTo = moved;
    }
    const SkillRule* rule = ruleOf(kSkillRules, aim.skillId);
    if (!rule || fighter(hero.roleId).down) return {};
    // Range is measured from hero.at, the place before the move; the new place is only handed to
    // the caller.
    out.frames = castAt(*rule, hero.handle, hero.at, aim.at, aim.aimed, aim.dir, hero.roleId, nowMs);
    return out;
}

Frames DevCombat::companionCast(const native::Frame& request, const Companion& companion, const Hero& hero,
                                std::int64_t nowMs) {
    auto in = reader(request);
    const Aim aim = readAim(in);
    const SkillRule* rule = ruleOf(kCompanionRules, aim.skillId);
    // The skill has to be the one of this companion, not merely one in the table.
    if (!rule || aim.skillId != companion.skillId || fighter(hero.roleId).down) return {};
    // Handle and place are the companion's, but the role is the hero's: damage is a part of the
    // hero's attack, and the kill and its drops count as his.
    return castAt(*rule, companion.handle, companion.at, aim.at, aim.aimed, aim.dir, hero.roleId, nowMs);
}

Frames DevCombat::castAt(const SkillRule& rule, std::uint64_t caster, MapPoint casterAt, MapPoint aim,
                         std::uint64_t aimed, std::uint8_t dir, std::int32_t roleId, std::int64_t nowMs) {
    // The living monsters within reach of the aim point, nearest first, the
    // aimed one before all others; none for an aim out of the caster's range.
    std::vector<std::pair<double, Creature*>> inReach;
    // An aim too far away leaves the list empty. The cast message is still sent, with target 0 and
    // the aim point as its place.
    if (distance(aim, casterAt) <= kMaxAimDistance) {
        for (const Creature& c : creatures_.creatures()) {
            Creature* m = creatures_.monster(c.handle);
            if (!m || !m->alive) continue;
            const double d = distance(aim, placeOf(*m));
            // Distances are never negative, so -1 sorts the aimed monster to the front. It still
            // has to be within reach: aimed at 90 pixels with another at 10, a skill of reach 100
            // and one target hits the aimed one.
            if (d <= rule.reach) inReach.emplace_back(m->handle == aimed ? -1.0 : d, m);
        }
    }
    std::sort(inReach.begin(), inReach.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Cut only after sorting, or the monsters dropped would be random ones instead of the
    // farthest.
    if (inReach.size() > rule.targets) inReach.resize(rule.targets);

    const Creature* target = inReach.empty() ? nullptr : inReach.front().second;
    const MapPoint targetAt = target ? placeOf(*target) : aim;
    Frames out{castMessage(caster, rule.id, dir, aim, target ? target->handle : 0, targetAt)};
    if (inReach.empty()) return out;

    const std::int64_t attack = fighter(roleId).attack;
    std::uniform_int_distribution<int> spread(100 - kDamageSpread, 100 + kDamageSpread);
    std::uniform_int_distribution<int> odds(1, kCriticalOdds);
    std::vector<Hit> hits;
    for (auto& [d, m] : inReach) {
        Hit h;
        h.handle = m->handle;
        h.at = placeOf(*m);
        // Integer steps from left to right, each rounding down: attack 200 at 150 percent is 300,
        // a spread roll of 90 makes it 270, and a critical hit 405.
        std::int64_t damage = attack * rule.damagePercent / 100 * spread(random_) / 100;
        if (odds(random_) == 1) {
            damage = damage * 3 / 2;
            h.state |= kResultCritical;
        }
        // Rounding can bring a weak attack to 0; a hit still costs at least 1.
        damage = std::max<std::int64_t>(1, damage);
        // Capped at the health left, so the subtraction below ends at 0 at the lowest: 405 against
        // 300 health takes 300.
        h.lost = static_cast<std::uint32_t>(std::min<std::int64_t>(damage, m->hp));
        m->hp -= h.lost;
        h.hpAfter = m->hp;
        if (m->hp == 0) {
            h.state |= kResultDead;
            m->alive = false;
            kills_.push_back(Kill{m->id, m->level});
            // A dead monster has to leave the engaged list, and its death entry carries two
            // deadlines: first the body goes, then kRespawnMs later the monster returns. The role
            // is kept to decide who gets the drops.
            engaged_.erase(m->handle);
            deaths_[m->handle] = Death{nowMs + kDeathShowMs, nowMs + kDeathShowMs + kRespawnMs, roleId, false};
        } else {
            if (rule.hitBack) h.state |= kResultHitBack;
            // Does nothing for a monster already engaged, so hitting it again neither delays its
            // next blow nor resets its count of strikes.
            engaged_.try_emplace(m->handle, Engagement{roleId, nowMs + kStrikeIntervalMs, 0});
        }
        hits.push_back(h);
    }
    out.push_back(resultMessage(caster, casterAt, rule.id, aim, hits));
    return out;
}

Frames DevCombat::strike(Creature& monster, Engagement& engagement, const Hero& hero, std::int64_t nowMs) {
    Fighter& target = fighter(hero.roleId);
    // Counted before the test, so blows 3, 6, 9 and so on of one engagement are heavy.
    const bool heavy = ++engagement.strikes % 3 == 0;
    const std::int32_t skillId = heavy ? kMonsterHeavySkill : kMonsterSkill;
    std::uniform_int_distribution<int> spread(100 - kDamageSpread, 100 + kDamageSpread);
    // At level 10 the base is 120; a roll of 110 makes it 132, and a heavy blow 198.
    std::int64_t damage = (kMonsterDamageBase + kMonsterDamagePerLevel * monster.level) * spread(random_) / 100;
    if (heavy) damage = damage * 3 / 2;
    engagement.nextStrikeMs = nowMs + kStrikeIntervalMs;

    Hit h;
    h.handle = hero.handle;
    h.at = hero.at;
    h.lost = static_cast<std::uint32_t>(std::min(damage, target.hp));
    target.hp -= h.lost;
    // Every blow pushes recovery back, so it starts only after kRegenDelayMs without one.
    target.nextRegenMs = nowMs + kRegenDelayMs;
    h.hpAfter = static_cast<std::uint32_t>(target.hp);
    // Set from the health just reduced. Down and in battle exclude each other from here on.
    target.down = target.hp == 0;
    if (target.down) h.state |= kResultDead;
    target.inBattle = !target.down;
    target.battleUntilMs = nowMs + kBattleMs;

    const MapPoint from = placeOf(monster);
    // The cast comes first, then its result, then the hero's new health and state. The hero is
    // both the aim and the target.
    Frames out{castMessage(monster.handle, skillId, direction(from, hero.at), hero.at, hero.handle, hero.at),
               resultMessage(monster.handle, from, skillId, hero.at, {h}),
               heroProperties({{"hp", target.hp}, {"status", fightState(target.down, target.inBattle)}})};
    if (!target.down) return out;

    // Knocked down: killer id, killer name, revive seconds, type, fighting-power gap, wait flag.
    native::NetPacket down;
    down.writeUInt(static_cast<std::uint32_t>(monster.id));
    down.writeString(monster.name);
    down.writeInt(kReviveSeconds);
    down.writeByte(0);
    down.writeInt(0);
    down.writeByte(0);
    out.push_back(unnumbered(139, 40, down));
    return out;
}

Frames DevCombat::dropsOf(const Creature& monster, std::int32_t killerRoleId, std::int64_t nowMs) {
    std::uniform_int_distribution<int> money(kMoneyMin, kMoneyMax);
    std::uniform_int_distribution<int> percent(1, 100);
    // Item id 0 stands for money; pick() tells the two kinds apart by it. Money is part of every
    // kill's loot.
    std::vector<std::pair<std::int32_t, std::int32_t>> loot{{0, money(random_)}};
    const int roll = percent(random_);
    // One roll for both: 1 to 5 gives the stone, 6 to 35 the pill, 36 to 100 nothing more. A
    // monster thus leaves one item at most.
    if (roll <= kStonePercent) {
        loot.emplace_back(kDropStone, 1);
    } else if (roll <= kStonePercent + kPillPercent) {
        loot.emplace_back(kDropPill, 1);
    }
    std::uniform_int_distribution<int> scatter(-kDropScatter, kDropScatter);
    const MapPoint at = placeOf(monster);
    Frames out;
    for (const auto& [itemId, count] : loot) {
        // The counter is not reset with the scene, so a late pick of an old drop cannot meet a new
        // one with the same handle.
        const std::uint64_t handle = nextDropHandle_++;
        // Each axis is rolled on its own, so drops fall in a square around the monster and money
        // and item seldom share a point.
        Drop drop{MapPoint{at.x + scatter(random_), at.y + scatter(random_)}, itemId, count, nowMs + kDropLifeMs};
        native::NetPacket m;
        m.writeInt64(static_cast<std::int64_t>(handle));
        m.writeInt(static_cast<std::int32_t>(std::lround(drop.at.x)));
        m.writeInt(static_cast<std::int32_t>(std::lround(drop.at.y)));
        m.writeInt(monster.id);
        m.writeInt(killerRoleId);
        m.writeUInt(0);  // team
        m.writeInt(0);   // guild
        m.writeInt(itemId);
        m.writeInt(kDropMoneyType);
        m.writeInt(count);
        m.writeInt(static_cast<std::int32_t>(kDropLifeMs / 1000));
        out.push_back(unnumbered(15, 2, m));
        drops_.emplace(handle, drop);
    }
    return out;
}

DevCombat::Pick DevCombat::pick(const native::Frame& request, const Hero& hero, std::string& log) {
    auto in = reader(request);
    const std::uint64_t handle = static_cast<std::uint64_t>(in.readInt64());
    in.readByte();
    const auto it = drops_.find(handle);
    // Already picked, expired, or cleared by a change of scene: the result is empty and the log
    // names the handle.
    if (it == drops_.end()) {
        log = fmt::format("pick of drop {}, which is not on the ground", handle);
        return {};
    }
    // Copied before the entry is erased, since the iterator is dead afterwards. Erasing at once
    // makes a second pick of the same handle find nothing.
    const Drop drop = it->second;
    drops_.erase(it);
    Fighter& self = fighter(hero.roleId);
    Pick out;
    out.frames = {handleMessage(15, 1, handle), handleMessage(15, 3, handle)};
    // Money goes to the fighter's purse here. An item is only named in the result, and putting it
    // into the bag is left to the caller.
    if (drop.itemId == 0) {
        self.money += drop.count;
        out.frames.push_back(heroProperties({{"bindCoin", self.money}}));
        log = fmt::format("hero {} picks {} bound money, {} now", hero.roleId, drop.count, self.money);
    } else {
        out.itemId = drop.itemId;
        out.count = drop.count;
        log = fmt::format("hero {} picks item {} x{} into the bag", hero.roleId, drop.itemId, drop.count);
    }
    return out;
}

DevCombat::Revive DevCombat::revive(const native::Frame& request, const Hero& hero) {
    auto in = reader(request);
    const std::int32_t type = in.readInt();
    Fighter& self = fighter(hero.roleId);
    // A hero who is not down, or a type other than these two, changes nothing and gets an empty
    // result.
    if (!self.down || (type != kReviveAtEntry && type != kReviveInPlace)) return {};
    self.down = false;
    self.inBattle = false;
    self.hp = self.maxHp;
    Revive out;
    out.frames.push_back(heroProperties({{"hp", self.hp}, {"status", deathState(false)}}));
    // Empty for a revival in place, which tells the caller to leave the hero where he is.
    if (type == kReviveAtEntry) out.placeAt = MapPoint{kSpawnX, kSpawnY};
    return out;
}

// Deaths and drops are handled first, because they run on with or without a hero; his own state
// and the monsters' blows come after.
Frames DevCombat::tick(std::int64_t nowMs, const std::optional<Hero>& hero) {
    Frames out;
    for (auto it = deaths_.begin(); it != deaths_.end();) {
        Death& death = it->second;
        Creature* monster = creatures_.monster(it->first);
        // A monster of another scene than the hero's dies and comes back unseen.
        const bool shown = creatures_.shown(it->first);
        // The entry outlives the body until the respawn, so the removed flag keeps the drops from
        // falling again on each tick. If a late tick finds both deadlines passed, removal and
        // return happen in this order in one pass.
        if (!death.removed && nowMs >= death.removeAtMs) {
            death.removed = true;
            if (shown) out.push_back(handleMessage(0, 5, it->first));
            // Drops fall only if the scene is the one shown and the present hero is the killer;
            // otherwise the monster leaves none.
            if (shown && monster && hero && hero->roleId == death.killerRoleId) {
                for (auto& m : dropsOf(*monster, death.killerRoleId, nowMs)) out.push_back(std::move(m));
            }
        }
        if (nowMs >= death.respawnAtMs) {
            if (monster && monster->respawns) {
                monster->hp = monster->maxHp;
                monster->alive = true;
                // Sends a walker back to its own tile before it appears, instead of where it fell.
                robots_.placeWalker(monster->handle, monster->tileX, monster->tileY);
                if (shown) out.push_back(creatureAppearance(*monster, true));
            }
            // Erased even when the monster does not come back; busy() would otherwise hold its
            // handle forever.
            it = deaths_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = drops_.begin(); it != drops_.end();) {
        if (nowMs >= it->second.goneAtMs) {
            out.push_back(handleMessage(15, 3, it->first));
            it = drops_.erase(it);
        } else {
            ++it;
        }
    }
    if (!hero || fighter(hero->roleId).down) {
        // Nobody is left to fight, so the monsters let go. Without a hero the collected frames are
        // dropped too, though deaths and drops have already moved on; a hero who is down still
        // gets them.
        engaged_.clear();
        return hero ? out : Frames{};
    }
    Fighter& self = fighter(hero->roleId);
    if (self.inBattle && nowMs >= self.battleUntilMs) {
        self.inBattle = false;
        out.push_back(heroProperties({{"status", fightState(false, false)}}));
    }
    if (self.hp < self.maxHp && nowMs >= self.nextRegenMs) {
        // A part of the full health, not of what is left, and never past the maximum.
        self.hp = std::min(self.maxHp, self.hp + self.maxHp * kRegenPercent / 100);
        self.nextRegenMs = nowMs + kRegenIntervalMs;
        out.push_back(heroProperties({{"hp", self.hp}}));
    }
    for (auto it = engaged_.begin(); it != engaged_.end();) {
        Creature* monster = creatures_.monster(it->first);
        Engagement& engagement = it->second;
        // A monster that is gone counts as just beyond the leash.
        const double d = monster ? distance(placeOf(*monster), hero->at) : kMonsterLeash + 1;
        if (!monster || !monster->alive || engagement.roleId != hero->roleId || d > kMonsterLeash) {
            it = engaged_.erase(it);
            continue;
        }
        // Between reach and leash a monster stays engaged but does not strike. Its time keeps
        // running, so it can strike as soon as the hero is near again.
        if (nowMs >= engagement.nextStrikeMs && d <= kMonsterReach) {
            for (auto& m : strike(*monster, engagement, *hero, nowMs)) out.push_back(std::move(m));
            if (fighter(hero->roleId).down) {
                // The whole pack forgets a hero that is down.
                engaged_.clear();
                // Clearing the map has ended the iterator, so the loop must stop before the step
                // below uses it.
                break;
            }
        }
        ++it;
    }
    return out;
}

}  // namespace devserver
