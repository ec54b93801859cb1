/*
 * Plays the server and the partner for marriage, ring, wedding banquet and couple trial, with all
 * state held in memory. The constructor reads the tables and sizes the per-grade and
 * per-transformation lists that later messages index. Requests are then sorted by system id, and
 * flag_ gates the marriage part: 0 is no partner, 2 a chosen one, 1 married. inside_ tells whether
 * the hero is in the banquet or the trial, which decides where a leave request applies. The trial
 * moves forward through the frames of the hero's casts, handed in separately from the requests.
 */
#include "tools/devserver/DevMarry.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "native/net/NetPacket.h"
#include "tools/devserver/DevDungeon.h"
#include "tools/devserver/DevFriends.h"
#include "tools/devserver/DevItems.h"
#include "tools/devserver/DevTables.h"

namespace devserver {

namespace {

native::Frame out(std::uint8_t sys, std::uint8_t sub, const native::NetPacket& body) {
    return native::Frame{0, sys, sub, body.data()};
}

native::NetPacket reader(const native::Frame& f) {
    return native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
}

// A table that can't be parsed becomes a null value, which fails the type checks in the
// constructor, so the defaults stay in force.
nlohmann::json readJson(const char* path) {
    auto doc = readTable(path);
    return doc.is_discarded() ? nlohmann::json{} : doc;
}

// A missing key and a value that is no integer both give 0, which several callers take as "not
// set".
int whole(const nlohmann::json& row, const char* key) {
    const auto it = row.find(key);
    return it != row.end() && it->is_number_integer() ? it->get<int>() : 0;
}

// Only relations of type 1 count as friends. Null also comes back for partner id 0 when no such
// relation exists, so callers must test the result.
const DevFriends::Relation* friendOf(const DevFriends& friends, std::int32_t id) {
    const auto it = friends.relations().find(id);
    return it == friends.relations().end() || it->second.type != 1 ? nullptr : &it->second;
}

}  // namespace

DevMarry::DevMarry() {
    const auto conf = readJson(kMarryTableFile);
    if (conf.is_object()) {
        // The number of banquet grades is the length of this list; it sizes held_ below and bounds
        // the grade a banquet may have.
        if (const auto it = conf.find("hunyan"); it != conf.end() && it->is_array()) grades_ = static_cast<int>(it->size());
        threshold_ = whole(conf, "friendLy");
        if (const auto it = conf.find("items"); it != conf.end() && it->is_array() && !it->empty() &&
                                                (*it)[0].is_number_integer()) {
            ringItem_ = (*it)[0].get<int>();
        }
    }
    const auto rings = readJson(kMarryRingTableFile);
    if (rings.is_array()) {
        for (const auto& r : rings) {
            // A malformed row still adds a default level, because a ring level finds its row by
            // position: level 1 is row 0, level 2 row 1.
            Level l;
            if (r.is_object()) {
                if (const auto q = r.find("qiu"); q != r.end() && q->is_array()) {
                    // Takes three orbs at most; a shorter list leaves the remaining orbs at their
                    // defaults.
                    for (std::size_t i = 0; i < 3 && i < q->size(); ++i) {
                        l.orbs[i] = {whole((*q)[i], "expMax"), whole((*q)[i], "addExp")};
                    }
                }
                l.itemId = whole(r, "itemId");
                l.count = whole(r, "count");
                l.itemUpId = whole(r, "itemUpId");
                l.upCount = whole(r, "uPCount");
            }
            levels_.push_back(l);
        }
    }
    const auto hx = readJson(kRingLookTableFile);
    if (hx.is_array()) {
        // A malformed row keeps its place as 0, so that a transformation's index still meets its
        // own item.
        for (const auto& r : hx) hxItems_.push_back(r.is_object() ? whole(r, "itemId") : 0);
    }
    // These two must come after the tables are read. hx_ gets the length of hxItems_, so the one
    // bounds check in transform covers both.
    held_.assign(static_cast<std::size_t>(grades_), 0);
    hx_.assign(hxItems_.size(), 0);

    const auto party = readJson(kWeddingPartyTableFile);
    if (party.is_object()) {
        if (whole(party, "fbId")) banquetFuben_ = whole(party, "fbId");
        if (whole(party, "sceneId")) banquetScene_ = whole(party, "sceneId");
        if (const auto at = party.find("heroEnterPos"); at != party.end() && at->is_object()) {
            banquetEntry_ = tileCentre(whole(*at, "x"), whole(*at, "y"));
        }
    }
    // A point still equal to the default counts as not set, and the banquet then starts at the
    // spawn point.
    if (banquetEntry_ == MapPoint{}) banquetEntry_ = MapPoint{kSpawnX, kSpawnY};
    const auto trial = readJson(kCoupleTrialTableFile);
    if (trial.is_object()) {
        if (whole(trial, "fbId")) trialFuben_ = whole(trial, "fbId");
        if (whole(trial, "sceneId")) trialScene_ = whole(trial, "sceneId");
        // Every difficulty allows the same times here; the first row's serve.
        if (const auto m = trial.find("monsterConfig"); m != trial.end() && m->is_array() && !m->empty()) {
            if (const auto rows = (*m)[0].find("scoreConfig"); rows != (*m)[0].end() && rows->is_array()) {
                // The position carries the meaning: entry 0 is the time limit for one star, entry
                // 1 for two, entry 2 for three.
                for (const auto& r : *rows) starTimes_.push_back(r.is_object() ? whole(r, "throughTime") : 0);
            }
        }
    }
}

// Counts the last wave as the boss and the waves before it as minions. With waves of 5, 5 and 1,
// the second one running and 3 of it left, it sends wave 2 of 3, 10 minions in all, 3 minions left
// and 1 boss.
native::Frame DevMarry::trialProgress() const {
    int minions = 0, minionsLeft = 0;
    for (std::size_t w = 0; w + 1 < kTrialWaves.size(); ++w) {
        minions += kTrialWaves[w];
        // Waves already cleared add nothing, later ones count in full and the running one with
        // what is left of it.
        if (w > wave_) minionsLeft += kTrialWaves[w];
        if (w == wave_) minionsLeft += waveLeft_;
    }
    const bool bossWave = wave_ + 1 == kTrialWaves.size();
    native::NetPacket p;
    p.writeInt(static_cast<std::int32_t>(trialStart_));
    p.writeByte(static_cast<std::uint8_t>(nandu_));
    p.writeByte(static_cast<std::uint8_t>(kTrialWaves.size()));
    p.writeByte(static_cast<std::uint8_t>(wave_ + 1));
    p.writeInt(minions);
    p.writeInt(minionsLeft);
    // Until the boss wave runs, its full size is sent, since waveLeft_ then belongs to a minion
    // wave.
    p.writeInt(bossWave ? waveLeft_ : kTrialWaves.back());
    return out(20, 81, p);
}

// The most stars whose time the run kept within; 1 at the least.
int DevMarry::trialStars(std::uint32_t serverTime) const {
    // The smaller of the two times is subtracted so that the unsigned difference can't wrap: at
    // time 100 with a start of 130 it is 100 - 100, so 0 seconds spent.
    const auto spent = static_cast<int>(serverTime - std::min(serverTime, trialStart_));
    int stars = 1;
    for (std::size_t i = 0; i < starTimes_.size() && i < 3; ++i) {
        // A later match overrides an earlier one. With limits of 300, 200 and 100 a run of 150
        // meets the first two and gets 2 stars.
        if (spent <= starTimes_[i]) stars = static_cast<int>(i) + 1;
    }
    return stars;
}

// Ends the run but leaves the hero inside: further kills and win or lose commands are ignored
// until the hero leaves and enters again.
native::Frame DevMarry::trialWon(int stars) {
    trialOver_ = true;
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(nandu_));
    p.writeByte(static_cast<std::uint8_t>(stars));
    return out(20, 82, p);
}

native::Frame DevMarry::trialLost() {
    trialOver_ = true;
    return out(20, 83, native::NetPacket{});
}

// Turns the deaths reported in a cast's (0, 56) frames into trial progress. It returns nothing
// outside the trial or once the run is decided, so it can be called for any cast.
std::vector<native::Frame> DevMarry::trialKills(const std::vector<native::Frame>& castFrames,
                                                std::uint32_t serverTime) {
    std::vector<native::Frame> frames;
    if (inside_ != Inside::Trial || trialOver_) return frames;
    for (const auto& f : castFrames) {
        if (f.systemId != 0 || f.subId != 56) continue;
        // Deaths are taken one by one, so a surplus carries over into the next wave. With 2 left
        // and 3 deaths, the second death opens the next wave and the third already counts there.
        for (int k = DevDungeon::deadResults(f); k > 0 && !trialOver_; --k) {
            if (--waveLeft_ > 0) {
                frames.push_back(trialProgress());
                continue;
            }
            // The last wave is cleared: the progress with 0 left goes out before the result, and
            // wave_ stays put because there is no further wave to index.
            if (wave_ + 1 == kTrialWaves.size()) {
                frames.push_back(trialProgress());
                frames.push_back(trialWon(trialStars(serverTime)));
                break;
            }
            // wave_ must advance before the progress is built, which reads both it and waveLeft_.
            waveLeft_ = kTrialWaves[++wave_];
            frames.push_back(trialProgress());
        }
    }
    return frames;
}

std::int32_t DevMarry::friendliness(const DevFriends& friends) const {
    const auto* f = friendOf(friends, partnerId_);
    return f ? static_cast<std::int32_t>(f->friendly) : 0;
}

native::Frame DevMarry::partnerData(const DevFriends& friends) const {
    native::NetPacket p;
    // If the partner is no longer a friend, the message reads as if there were none, flag
    // included, while flag_ itself stays as it was. The layout is the same in both cases.
    const auto* f = flag_ == 0 ? nullptr : friendOf(friends, partnerId_);
    p.writeByte(static_cast<std::uint8_t>(f ? flag_ : 0));
    p.writeInt(kRingId);
    p.writeInt(f ? f->id : 0);
    p.writeString(f ? f->name : "");
    p.writeInt(f ? f->level : 0);
    p.writeInt(1);       // sex: the partners of the development world are women
    p.writeShort(1);     // head icon
    p.writeInt(f ? 150000 : 0);
    p.writeString(f ? "青云宗" : "");
    p.writeInt(f ? 3001 : 0);  // fashion model
    p.writeInt(f ? 0 : 0);     // wing
    p.writeInt(f ? 0 : 0);     // weapon
    p.writeInt(f ? static_cast<std::int32_t>(f->friendly) : 0);
    // One byte per banquet grade with no count in front, so the number of bytes follows the table.
    for (auto held : held_) p.writeByte(held);
    return out(148, 2, p);
}

native::Frame DevMarry::notice(const Hero& hero, const DevFriends& friends) const {
    native::NetPacket p;
    const auto* partner = friendOf(friends, partnerId_);
    p.writeString(hero.name);
    p.writeString(partner ? partner->name : "");
    p.writeUInt(kBanquetHandle);
    return out(148, 6, p);
}

native::Frame DevMarry::bond(const DevFriends& friends) const {
    native::NetPacket p;
    // A partner who is merely chosen (flag 2) still shows a bond of 0.
    p.writeInt(flag_ == 1 ? friendliness(friends) : 0);
    return out(148, 9, p);
}

// Level, orbs and transformations are sent even when unmarried; the first field tells whether the
// marriage stands. The transformations follow without a count.
native::Frame DevMarry::ringData() const {
    native::NetPacket p;
    p.writeInt(flag_ == 1 ? 1 : 0);
    p.writeInt(level_);
    for (int e : exps_) p.writeInt(e);
    p.writeInt(hxInUse_);
    for (auto v : hx_) p.writeInt(v);
    return out(148, 10, p);
}

native::Frame DevMarry::redPoint() const {
    native::NetPacket p;
    p.writeByte(1);
    p.writeByte(0);
    return out(148, 11, p);
}

// Either feeds the emptiest orb or, when all three are full, raises the ring by a level. Each way
// costs its own material, and a refusal sends no frames.
DevMarry::Answer DevMarry::feed(const Hero& hero, DevItems& items) {
    // Levels count from 1, so this range check guards the row lookup below; with an empty table it
    // refuses every request.
    if (flag_ != 1 || level_ < 1 || level_ > static_cast<int>(levels_.size())) return {{}, "ring feeding refused: not married"};
    const auto& row = levels_[static_cast<std::size_t>(level_ - 1)];
    Answer a;
    bool full = true;
    for (std::size_t i = 0; i < 3; ++i) full = full && exps_[i] >= row.orbs[i].expMax;
    if (full) {
        // Tested before paying, so that a ring at the top level costs no material.
        if (level_ >= static_cast<int>(levels_.size())) return {{}, "ring feeding refused: the top level"};
        // The payment gets the answer's own frame list, so that its frames go out ahead of the
        // ring's. A refusal returns a new answer without that list.
        if (!items.pay(hero.roleId, row.itemUpId, row.upCount, false, a.frames)) return {{}, "ring level-up refused: no material"};
        ++level_;
        exps_ = {};
        native::NetPacket p;
        // In this reply 0 means the level rose; 1 to 3 name the orb that was fed.
        p.writeByte(0);
        a.frames.push_back(out(148, 12, p));
        a.frames.push_back(ringData());
        a.log = fmt::format("ring raised to level {}", level_);
        return a;
    }
    if (!items.pay(hero.roleId, row.itemId, row.count, false, a.frames)) return {{}, "ring feeding refused: no material"};
    std::size_t orb = 0;
    // Starts above any possible fill, so the first orb is always taken as a candidate. The strict
    // comparison lets the lower index win a tie: fills of 0.5, 0.2 and 0.2 pick index 1, sent as
    // orb 2.
    double lowest = 2.0;
    for (std::size_t i = 0; i < 3; ++i) {
        // An orb without a maximum counts as full, which also avoids dividing by zero.
        const double fill = row.orbs[i].expMax > 0 ? static_cast<double>(exps_[i]) / row.orbs[i].expMax : 1.0;
        if (fill < lowest) {
            lowest = fill;
            orb = i;
        }
    }
    // Experience over the maximum is lost: 95 plus 10 with a maximum of 100 stays at 100.
    exps_[orb] = std::min(exps_[orb] + row.orbs[orb].addExp, row.orbs[orb].expMax);
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(orb + 1));
    a.frames.push_back(out(148, 12, p));
    a.frames.push_back(ringData());
    a.log = fmt::format("ring orb {} fed: {}", orb + 1, exps_[orb]);
    return a;
}

// Action 0 activates a transformation for one of its items; any other value puts an active one to
// use. An entry holds 0 until activated and its own index afterwards.
DevMarry::Answer DevMarry::transform(std::uint8_t index, std::uint8_t action, const Hero& hero, DevItems& items) {
    if (flag_ != 1 || index < 1 || index > hx_.size()) return {{}, fmt::format("ring transformation {} refused", index)};
    auto& entry = hx_[index - 1u];
    Answer a;
    if (action == 0) {
        if (entry != 0) return {{}, fmt::format("ring transformation {} is active already", index)};
        // Paid before the entry is set, so a failed payment leaves the transformation inactive.
        if (!items.pay(hero.roleId, hxItems_[index - 1u], 1, false, a.frames)) {
            return {{}, fmt::format("ring transformation {} refused: no item", index)};
        }
        entry = index;
        a.log = fmt::format("ring transformation {} activated", index);
    } else {
        if (entry == 0) return {{}, fmt::format("ring transformation {} is not active", index)};
        hxInUse_ = index;
        a.log = fmt::format("ring transformation {} in use", index);
    }
    a.frames.push_back(ringData());
    return a;
}

// Marks the grade as held and starts a new feast. A refusal has no frames, which is how the caller
// tells it from success.
DevMarry::Answer DevMarry::banquet(int grade) {
    if (flag_ == 0 || grade < 1 || grade > grades_) return {{}, fmt::format("banquet of grade {} refused", grade)};
    held_[static_cast<std::size_t>(grade - 1)] = 1;
    static const int kTastings[] = {5, 8, 12, 12};
    // Grades past the fourth share the last entry: grade 2 gives 8 tastings, grade 6 gives 12.
    feastMax_ = kTastings[std::min(grade, 4) - 1];
    tastings_ = 0;
    native::NetPacket yes;
    yes.writeByte(1);
    return {{out(148, 7, yes)}, fmt::format("banquet of grade {} agreed", grade)};
}

std::optional<DevMarry::Answer> DevMarry::handle(const native::Frame& f, const Hero& hero, const DevFriends& friends,
                                                 DevItems& items, std::uint32_t serverTime) {
    auto in = reader(f);
    if (f.systemId == 26 && f.subId == 33) {
        // Leaving is claimed only while the hero is in one of this module's scenes; otherwise the
        // request is reported as not handled here.
        if (inside_ == Inside::None) return std::nullopt;
        const bool trial = inside_ == Inside::Trial;
        inside_ = Inside::None;
        const MapPoint home{kSpawnX, kSpawnY};
        return Answer{{sceneEntry(home)}, trial ? "left the couple trial" : "left the banquet", home};
    }
    if (f.systemId == 148) {
        switch (f.subId) {
            case 1: {
                native::NetPacket p;
                // The candidates are collected first because their count precedes them in the
                // message.
                std::vector<const DevFriends::Relation*> list;
                for (const auto& [id, r] : friends.relations()) {
                    if (r.type == 1 && static_cast<int>(r.friendly) >= threshold_) list.push_back(&r);
                }
                p.writeByte(static_cast<std::uint8_t>(list.size()));
                for (const auto* r : list) {
                    p.writeInt(r->id);
                    p.writeString(r->name);
                    p.writeInt(r->level);
                    p.writeInt(1);
                    p.writeShort(1);
                    p.writeInt(120000 + r->level * 1000);
                    p.writeInt(0);
                    p.writeString("");
                    p.writeInt(static_cast<std::int32_t>(r->friendly));
                }
                return Answer{{out(148, 1, p)}, fmt::format("{} partner candidates sent", list.size())};
            }
            case 2: {
                const std::int32_t id = in.readInt();
                // A married hero has to divorce (sub 8) before another choice is accepted.
                if (flag_ == 1) return Answer{{}, "partner choice refused: married"};
                // Id 0 or someone who is no friend clears the choice, and the reply then shows no
                // partner.
                if (id == 0 || !friendOf(friends, id)) {
                    flag_ = 0;
                    partnerId_ = 0;
                } else {
                    flag_ = 2;
                    partnerId_ = id;
                }
                return Answer{{partnerData(friends)}, fmt::format("partner chosen: {}", partnerId_)};
            }
            case 3: {
                if (flag_ != 2) return Answer{{}, "proposal refused: no chosen partner"};
                // Set before the frames are built, because partner data, bond and ring data all
                // read flag_ and would otherwise still describe the unmarried state.
                flag_ = 1;
                native::NetPacket yes;
                yes.writeByte(1);
                return Answer{{out(148, 4, yes), partnerData(friends), bond(friends), ringData()},
                              fmt::format("proposal to {} accepted: married", partnerId_)};
            }
            case 4: return Answer{{}, fmt::format("proposal answered: {}", in.readByte())};
            case 5:
            case 15: {
                const int grade = in.readByte();
                auto a = banquet(grade);
                if (!a.frames.empty()) {
                    a.frames.push_back(notice(hero, friends));
                    a.frames.push_back(partnerData(friends));
                }
                return a;
            }
            case 6:
            case 16: {
                // The hero answers the partner's request: agreed, the banquet is held.
                const int grade = in.readByte();
                const int consent = in.readByte();
                auto a = consent == 1 ? banquet(grade) : Answer{};
                // Drops the (148, 7) reply, which belongs to a banquet the hero asked for; the
                // changes banquet made to the held grades and tastings remain.
                a.frames.clear();
                if (consent == 1 && flag_ != 0) {
                    a.frames.push_back(notice(hero, friends));
                    a.frames.push_back(partnerData(friends));
                }
                a.log = fmt::format("banquet request of grade {} answered {}", grade, consent);
                return a;
            }
            case 7: return Answer{{partnerData(friends)}, fmt::format("partner data sent: flag {}", flag_)};
            case 8: {
                // Only the tie to the partner is cut. Ring level, orbs and transformations stay,
                // so a later marriage continues with them.
                flag_ = 0;
                partnerId_ = 0;
                return Answer{{partnerData(friends)}, "divorced"};
            }
            case 9: return Answer{{bond(friends)}, "bond sent"};
            case 10: return Answer{{ringData()}, fmt::format("ring sent: level {}", level_)};
            case 11: return Answer{{redPoint()}, "marriage red points sent"};
            case 12: return feed(hero, items);
            case 14: {
                // Read in two statements on purpose: as arguments of one call the two reads could
                // happen in either order.
                const auto index = in.readByte();
                const auto action = in.readByte();
                return transform(index, action, hero, items);
            }
            default: return std::nullopt;
        }
    }
    if (f.systemId == 172) {
        switch (f.subId) {
            case 142: {
                const auto handle = in.readUInt();
                const auto* partner = friendOf(friends, partnerId_);
                native::NetPacket p;
                p.writeWord(static_cast<std::uint16_t>(tastings_));
                // Falls back to 5 tastings while no banquet has set a maximum.
                p.writeWord(static_cast<std::uint16_t>(feastMax_ ? feastMax_ : 5));
                p.writeWord(600);
                p.writeString(hero.name);
                p.writeString(partner ? partner->name : "");
                p.writeByte(2);
                inside_ = Inside::Banquet;
                return Answer{{sceneEntry(banquetEntry_, banquetScene_, banquetFuben_), out(172, 142, p)},
                              fmt::format("banquet {} entered", handle), banquetEntry_};
            }
            case 143: return Answer{{}, "ceremony talk done"};
            case 145: {
                ++tastings_;
                native::NetPacket p;
                p.writeWord(static_cast<std::uint16_t>(tastings_));
                return Answer{{out(172, 144, p)}, fmt::format("blessing: {} tastings", tastings_)};
            }
            case 100: {
                const auto fuben = in.readInt();
                const int nandu = in.readChar();
                // Another dungeon's entry uses the same message, so a different id is left
                // unhandled, not refused.
                if (fuben != trialFuben_) return std::nullopt;
                // Entry is possible from outside only, so a decided run must be left before a new
                // one starts.
                if (nandu < 1 || nandu > 2 || inside_ != Inside::None) {
                    return Answer{{}, fmt::format("couple trial entry at difficulty {} refused", nandu)};
                }
                inside_ = Inside::Trial;
                nandu_ = nandu;
                trialStart_ = serverTime;
                wave_ = 0;
                // The run's state must be complete before the return below, whose progress frame
                // is built from it.
                waveLeft_ = kTrialWaves.front();
                trialOver_ = false;
                const MapPoint at{kSpawnX, kSpawnY};
                return Answer{{sceneEntry(at, trialScene_, trialFuben_), trialProgress()},
                              fmt::format("into the couple trial at difficulty {}", nandu), at};
            }
            default: return std::nullopt;
        }
    }
    if (f.systemId == 20) {
        switch (f.subId) {
            case 81:
                if (inside_ != Inside::Trial) return Answer{{}, "trial progress asked outside the trial"};
                return Answer{{trialProgress()}, "trial progress sent"};
            case 76: {
                native::NetPacket p;
                p.writeByte(1);
                p.writeInt(kTrialDifficulties);
                for (int d = 1; d <= kTrialDifficulties; ++d) {
                    p.writeByte(static_cast<std::uint8_t>(d));
                    // Marks difficulties 1 and 2, the same two that the entry request accepts.
                    p.writeByte(d <= 2 ? 1 : 0);
                    p.writeByte(0);
                    p.writeByte(d == 1 ? 2 : 0);
                }
                p.writeInt(teamer_);
                p.writeByte(teamer_ ? 1 : 0);
                return Answer{{out(20, 76, p)}, "couple trial data sent"};
            }
            case 77: {
                const std::int32_t id = in.readInt();
                const auto* r = friendOf(friends, id);
                if (!r) return Answer{{}, fmt::format("trial invitation of {} refused: no friend", id)};
                // The invited friend joins at once; no answer is waited for.
                teamer_ = id;
                native::NetPacket p;
                p.writeInt(id);
                p.writeString(r->name);
                p.writeInt(1);
                return Answer{{out(20, 78, p)}, fmt::format("{} joins the couple trial", r->name)};
            }
            case 78: return Answer{{}, "trial invitation answered"};
            case 80: {
                const auto* r = friendOf(friends, teamer_);
                native::NetPacket p;
                p.writeInt(teamer_);
                p.writeString(r ? r->name : "");
                // Cleared last, since the message still names the teammate who is leaving.
                teamer_ = 0;
                return Answer{{out(20, 80, p)}, "the trial teammate left"};
            }
            default: return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<DevMarry::Answer> DevMarry::gm(std::string_view line, const Hero& hero, const DevFriends& friends,
                                             DevItems& items) {
    // Split at white space, so the command must match as a whole word and its argument follows as
    // the next word.
    std::istringstream in{std::string(line)};
    std::string word;
    in >> word;
    if (word == "@trialwin" || word == "@triallose") {
        if (inside_ != Inside::Trial || trialOver_) return Answer{{}, word + ": not in a running couple trial"};
        if (word == "@triallose") return Answer{{trialLost()}, "the couple trial is lost"};
        // Stays 3 if no number follows. "@trialwin 9" is clamped to 3, and "@trialwin x" reads as
        // 0 and becomes 1.
        int stars = 3;
        in >> stars;
        stars = std::clamp(stars, 1, 3);
        return Answer{{trialWon(stars)}, fmt::format("the couple trial is won with {} stars", stars)};
    }
    if (word == "@marryprop") {
        std::string name;
        in >> name;
        if (name.empty()) name = "苏清寒";
        native::NetPacket p;
        p.writeString(name);
        return Answer{{out(148, 3, p)}, fmt::format("{} proposes to the hero", name)};
    }
    if (word == "@marryfeast") {
        const auto* partner = friendOf(friends, partnerId_);
        native::NetPacket p;
        p.writeByte(2);
        p.writeString(partner ? partner->name : "苏清寒");
        // Sends 0 when married and 1 otherwise; the command itself changes no state, as the
        // banquet waits for the hero's answer.
        p.writeByte(flag_ == 1 ? 0 : 1);
        return Answer{{out(148, 5, p)}, "the partner asks for a banquet of grade 2"};
    }
    if (word == "@marrygive") {
        Answer a;
        if (ringItem_) a.frames.push_back(items.give(hero.roleId, ringItem_, 1));
        if (!levels_.empty()) {
            // Gives the materials of the first level's row, whatever level the ring has reached.
            a.frames.push_back(items.give(hero.roleId, levels_.front().itemId, 20));
            a.frames.push_back(items.give(hero.roleId, levels_.front().itemUpId, 5));
        }
        for (int id : hxItems_) a.frames.push_back(items.give(hero.roleId, id, 1));
        a.log = "ring materials given";
        return a;
    }
    return std::nullopt;
}

}  // namespace devserver
