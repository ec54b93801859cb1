/*
 * Plays the sect server for a single hero, holding the sects, the hero's member list, applicants,
 * shop stock and counters in memory. handle() first brings the hero's entry up to date and looks
 * up job and sect, then one case per sub id checks the rights, changes the state and adds reply
 * frames. Requests turned down through refuse() yield a log line and no frames; some others answer
 * with a result code instead. gm() puts the hero into a sect or adds an applicant through the same
 * state. save() and restore() carry that state as JSON, and a key missing on reading keeps the
 * value already held.
 */
#include "tools/devserver/DevGuild.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "native/net/NetPacket.h"

namespace devserver {

namespace {

constexpr std::uint8_t kSys = 10;

// Frames from this class carry series 0; only the system id, sub id and body differ.
native::Frame unnumbered(std::uint8_t sys, std::uint8_t sub, const native::NetPacket& body) {
    return native::Frame{0, sys, sub, body.data()};
}

native::NetPacket reader(const native::Frame& f) {
    return native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
}

native::NetPacket out() {
    return native::NetPacket{};
}

// The cost of raising a building to a level (the sect table's shipped values).
std::int32_t levelCost(int level) {
    // Indexed by the level to be reached, not the present one: going from 3 to 4 costs 17500. The
    // first two entries are fillers so that the index needs no shift.
    static const std::int32_t cost[] = {0, 0, 5000, 7500, 17500, 75000, 200000, 500000, 1000000, 2000000, 4000000};
    // The range is tested before the array is read. A negative cost tells the upgrade that the
    // level does not exist, as for 11 after 10.
    return level >= 1 && level <= 10 ? cost[level] : -1;
}

// What a sect request asks for, for the log line of an answer that names
// nothing itself.
const char* requestName(int sub) {
    switch (sub) {
        case 1: return "the sect's info";
        case 2: return "the member list";
        case 3: return "a page of the sect list";
        case 4: return "the contribution";
        case 6: return "leaving the sect";
        case 9: return "an application";
        case 10: return "an application decision";
        case 11: return "the applicant list";
        case 12: return "a job change";
        case 13: return "an expulsion";
        case 14: return "a text edit";
        case 16: return "a building upgrade";
        case 17: return "a donation";
        case 18: return "clearing the applicants";
        case 20: return "the titles";
        case 21: return "a hand-over";
        case 31: return "a rename";
        case 32: return "the camp switches";
        case 100:
        case 103: return "the pavilion's stock";
        case 101: return "the building info";
        case 102: return "a box exchange";
        case 104: return "a purchase";
        case 105: return "forging";
        default: return "a request";
    }
}

// Lists the ids of the reply frames, for example: sect (10, 2) the member list: answered (10, 2).
// An answer without frames reads as answered nothing.
std::string answered(int sub, const std::vector<native::Frame>& frames) {
    std::string replies;
    for (const auto& f : frames) {
        replies += fmt::format("{}({}, {})", replies.empty() ? "" : " ", f.systemId, f.subId);
    }
    if (replies.empty()) replies = "nothing";
    return fmt::format("sect ({}, {}) {}: answered {}", kSys, sub, requestName(sub), replies);
}

}  // namespace

std::vector<DevGuild::Sect> DevGuild::startingSects() {
    // Each leader is the one who leads the sect once the hero is in it.
    return {Sect{601, "青云宗", "苏清寒", 3, 2, 1, 60000, 1, "每晚八点仙宗集合，共战领地。", "同心同德，共登仙途", 5, 55},
            Sect{602, "天音寺", "慧觉", 2, 1, 1, 12000, 2, "", "佛法无边", 12, 50},
            Sect{603, "焚香谷", "云易岚", 1, 1, 1, 3000, 0, "", "以火炼心", 40, 40}};
}

// The order matters to join(), which gives the first of these the leading job when the hero does
// not lead. The last field, vip, is left to its default.
std::vector<DevGuild::Member> DevGuild::devMembers() {
    return {{660001, "苏清寒", 4, 5600, 80, 90000, "", 64, 0}, {660002, "叶知秋", 3, 300, 20, 3600, "", 63, 1},
            {660003, "林婉儿", 2, 9900, 95, 0, "", 62, 0},     {660004, "顾长风", 1, 40, 5, 120, "", 61, 1}};
}

DevGuild::DevGuild() {
    sects_ = startingSects();
    // Item 42066 starts with none left, so a purchase of it is refused for lack of stock.
    for (int id : {42064, 42065, 42066}) stock_[id] = id == 42066 ? 0 : 20;
}

// Falls back to 1, the lowest job, when the member list has no entry for the hero. Outside a sect
// handle() does not call this and uses job 0, which fails every job check.
int DevGuild::heroJob() const {
    for (const auto& m : members_) {
        if (m.id == heroId_) return m.job;
    }
    return 1;
}

// Empty both without a sect and when heroSect_ holds an id that sects_ does not list; an
// application stores the requested id without looking it up.
std::string DevGuild::heroSectName() const {
    if (!heroSect_) return {};
    for (const auto& s : sects_) {
        if (s.id == *heroSect_) return s.name;
    }
    return {};
}

int DevGuild::heroSectCamp() const {
    if (!heroSect_) return 0;
    for (const auto& s : sects_) {
        if (s.id == *heroSect_) return s.camp;
    }
    return 0;
}

// Copies only level and vip, matched by id. Outside a sect the member list is empty and nothing
// happens.
void DevGuild::followHero(const Hero& hero) {
    for (auto& m : members_) {
        if (m.id != hero.id) continue;
        m.level = hero.level;
        m.vip = hero.vip;
    }
}

// The pointer leads into the sects_ vector, so adding a sect invalidates it; fetch it again after
// such a change. Callers must expect null even when heroSect_ is set, because the id may not be
// listed.
DevGuild::Sect* DevGuild::own() {
    if (!heroSect_) return nullptr;
    for (auto& s : sects_) {
        if (s.id == *heroSect_) return &s;
    }
    return nullptr;
}

// Replaces the whole membership: the old member list and applicants are dropped, and the hero
// comes first with the dev members behind. heroSect_ has to be set before own() is called below.
void DevGuild::join(std::int32_t sectId, const Hero& hero, int job) {
    heroSect_ = sectId;
    heroId_ = hero.id;
    members_.clear();
    members_.push_back({hero.id, hero.name, job, 1200, 30, 0, "", hero.level, 0, hero.vip});
    for (const auto& m : devMembers()) members_.push_back(m);
    // Keeps one leader in the list. Index 1 is the first dev member, as the hero was pushed at
    // index 0.
    if (job != 5) members_[1].job = 5;  // a dev player leads
    if (auto* s = own()) {
        // The head count is taken from the real list, the hero and four dev members making 5, and
        // replaces what the sect record said.
        s->realNum = static_cast<int>(members_.size());
        // The sect's leader is the member who leads it.
        s->leader = job == 5 ? hero.name : members_[1].name;
    }
    // Assigned rather than appended, so joining again does not pile up duplicate applicants.
    applicants_ = {{660201, "求道者", 70, 3}, {660202, "小散修", 30, 0}};
}

native::Frame DevGuild::info() const {
    auto p = out();
    const Sect* s = nullptr;
    for (const auto& sect : sects_) {
        if (heroSect_ && sect.id == *heroSect_) s = &sect;
    }
    // Without a sect the reply keeps its full layout: id 0 and the default values of an empty
    // record.
    const Sect none{};
    const Sect& d = s ? *s : none;
    p.writeInt(s ? d.id : 0);
    p.writeString(d.name);
    p.writeString(d.leader);
    p.writeChar(static_cast<std::int8_t>(d.level));
    p.writeInt(120);
    p.writeInt(d.money);
    p.writeShort(static_cast<std::int16_t>(d.realNum));
    p.writeShort(static_cast<std::int16_t>(d.maxNum));
    p.writeString(d.notice);
    p.writeInt(0);
    p.writeChar(static_cast<std::int8_t>(d.zhenbao));
    p.writeChar(static_cast<std::int8_t>(d.weapon));
    p.writeInt(handOver_);
    // The second value is a fixed 86400 while a hand-over is set and 0 otherwise; it does not
    // count down between requests.
    p.writeInt(handOver_ ? 86400 : 0);
    p.writeChar(static_cast<std::int8_t>(d.camp));
    return unnumbered(kSys, 1, p);
}

// The entry count leads, so a hero without a sect gets a well-formed list of 0 members.
native::Frame DevGuild::memberList() const {
    auto p = out();
    p.writeInt(static_cast<std::int32_t>(members_.size()));
    p.writeInt(0);
    for (const auto& m : members_) {
        p.writeString(m.name);
        p.writeInt(m.id);
        p.writeInt(m.contribution);
        p.writeInt(m.active);
        p.writeInt(m.offline);
        p.writeString(m.title);
        p.writeChar(static_cast<std::int8_t>(m.job));
        p.writeByte(static_cast<std::uint8_t>(m.vip));
        p.writeInt(m.job + 1);
        p.writeWord(static_cast<std::uint16_t>(m.level));
        p.writeChar(static_cast<std::int8_t>(m.assist));
    }
    return unnumbered(kSys, 2, p);
}

native::Frame DevGuild::buildingInfo() const {
    auto p = out();
    p.writeInt(contribution_);
    p.writeInt(boxWait_);
    p.writeChar(static_cast<std::int8_t>(boxesLeft_));
    return unnumbered(kSys, 101, p);
}

// Kind 1 follows changes to the sect or its members, kind 4 changes to the applicants.
native::Frame DevGuild::refresh(int kind) const {
    auto p = out();
    p.writeChar(static_cast<std::int8_t>(kind));
    return unnumbered(kSys, 17, p);
}

std::optional<DevGuild::Answer> DevGuild::handle(const native::Frame& f, const Hero& hero) {
    // Tested ahead of the system id filter below, which would turn this request away.
    if (f.systemId == 139 && f.subId == 1) {
        auto in = reader(f);
        const int type = in.readByte();
        const int flag = in.readByte();
        if (type > 2) return std::nullopt;  // not one of the sect's settings
        // One bit for each type from 0 to 2. With settings 1, type 2 and a set flag give 1 | 4 =
        // 5; the same type with flag 0 clears the bit and gives 1 again.
        settings_ = flag ? (settings_ | (1 << type)) : (settings_ & ~(1 << type));
        return Answer{{}, fmt::format("sect setting {} = {}", type, flag)};
    }
    if (f.systemId != kSys) return std::nullopt;
    auto in = reader(f);
    Answer a;
    // Has to come before heroJob(), which finds the member by this id.
    heroId_ = hero.id;
    followHero(hero);
    const int job = heroSect_ ? heroJob() : 0;
    // The lambda works on the shared answer and returns a copy of it. Every case calls it before
    // adding frames, so a refusal carries only the log line; a new case should keep that order.
    auto refuse = [&](const char* what) {
        a.log = fmt::format("sect: {} refused for job {}", what, job);
        return a;
    };
    Sect* s = own();
    switch (f.subId) {
        case 1: {
            a.frames.push_back(info());
            // The donations left today come with the sect, so the donation
            // window can count before the first donation.
            if (s) {
                auto left = out();
                left.writeByte(static_cast<std::uint8_t>(donationsLeft_));
                a.frames.push_back(unnumbered(kSys, 6, left));
            }
            break;
        }
        case 2: a.frames.push_back(memberList()); break;
        case 3: {
            // The page is raised to at least 1 and echoed, but it selects nothing: each request
            // gets all sects.
            const int page = std::max<int>(1, in.readShort());
            in.readShort();
            auto p = out();
            p.writeShort(static_cast<std::int16_t>(page));
            p.writeShort(1);
            p.writeShort(static_cast<std::int16_t>(sects_.size()));
            for (const auto& sect : sects_) {
                p.writeString(sect.name);
                p.writeInt(sect.id);
                p.writeChar(static_cast<std::int8_t>(sect.level));
                p.writeShort(static_cast<std::int16_t>(sect.realNum));
                p.writeShort(static_cast<std::int16_t>(sect.maxNum));
                p.writeString(sect.leader);
                p.writeString(sect.declaration);
                p.writeChar(static_cast<std::int8_t>(0));
                p.writeByte(3);
                p.writeInt(6);
                p.writeChar(static_cast<std::int8_t>(sect.camp));
            }
            a.frames.push_back(unnumbered(kSys, 3, p));
            break;
        }
        case 4: {
            // Fields that are not used still have to be read, since the reader moves on only by
            // reading and the option and names come after them.
            in.readShort();
            const int option = in.readChar();
            in.readChar();
            const std::string name = in.readString();
            const std::string declaration = in.readString();
            const int camp = in.readChar();
            // The check stands before nextId_ is used, so a refused founding takes no id.
            if (heroSect_) return refuse("founding while in a sect");
            Sect sect{nextId_++, name, hero.name, option, 1, 1, 5000, camp, "", declaration, 5, 40};
            sects_.push_back(sect);
            // The sect must already be in sects_, because join() looks it up to set the head count
            // and the leader. Job 5 makes the founder that leader.
            join(sect.id, hero, 5);
            auto p = out();
            p.writeInt(sect.id);
            a.frames.push_back(unnumbered(kSys, 4, p));
            a.frames.push_back(refresh(1));
            a.log = fmt::format("sect {} founded", name);
            break;
        }
        case 6: {
            auto p = out();
            // The result is written before heroSect_ is reset: 0 for a hero who leaves, 1 for one
            // who was in no sect. After the reset it would always be 1.
            p.writeChar(static_cast<std::int8_t>(heroSect_ ? 0 : 1));
            heroSect_.reset();
            members_.clear();
            // The reply goes out as sub 61, since sub 6 carries the donations left in this
            // direction.
            a.frames.push_back(unnumbered(kSys, 61, p));
            break;
        }
        case 9: {
            const std::int32_t sectId = in.readInt();
            auto p = out();
            p.writeInt(hero.id);
            // 1 means the application was taken, 0 that the hero already belongs to a sect; in the
            // second case nothing else is sent.
            p.writeInt(heroSect_ ? 0 : 1);
            a.frames.push_back(unnumbered(kSys, 9, p));
            if (heroSect_) break;
            // The application is accepted at once, with the lowest job. The client sees the
            // receipt (10, 9), the acceptance (10, 10) and a refresh in one answer.
            join(sectId, hero, 1);
            auto accepted = out();
            accepted.writeInt(1);
            accepted.writeInt(hero.id);
            a.frames.push_back(unnumbered(kSys, 10, accepted));
            a.frames.push_back(refresh(1));
            a.log = fmt::format("sect {} accepted the hero", sectId);
            break;
        }
        case 10: {
            const std::int32_t decision = in.readInt();
            const std::int32_t id = in.readInt();
            if (job < 3) return refuse("an application decision");
            auto it = std::find_if(applicants_.begin(), applicants_.end(), [id](const auto& x) { return x.id == id; });
            // An unknown applicant id is no refusal: the answer has no frames and the log says
            // answered nothing.
            if (it == applicants_.end()) break;
            // Only decision 1 adds a member; any other value just takes the applicant off the
            // list.
            if (decision == 1 && s) {
                members_.push_back({it->id, it->name, 1, 0, 0, 0, "", it->level, 0});
                s->realNum = static_cast<int>(members_.size());
            }
            // Must follow the copy into members_, as erasing invalidates the iterator.
            applicants_.erase(it);
            a.frames.push_back(refresh(4));
            break;
        }
        case 11: {
            auto p = out();
            p.writeInt(static_cast<std::int32_t>(applicants_.size()));
            for (const auto& x : applicants_) {
                p.writeInt(x.id);
                p.writeChar(static_cast<std::int8_t>(1));
                p.writeInt(x.level);
                p.writeByte(1);
                // Made up from the level, so a level 70 applicant shows 20000 + 70 * 300 = 41000.
                p.writeInt(20000 + x.level * 300);
                p.writeString(x.name);
                p.writeInt(4);
                p.writeByte(static_cast<std::uint8_t>(x.vip));
            }
            a.frames.push_back(unnumbered(kSys, 11, p));
            break;
        }
        case 12: {
            const std::int32_t id = in.readInt();
            const int post = in.readInt();
            // Job 4 may change jobs, but handing out post 4 itself takes job 5.
            if (job < 4 || (post == 4 && job < 5)) return refuse("a job change");
            for (auto& m : members_) {
                // A member with job 5 is skipped, so this request cannot demote the leader.
                if (m.id == id && m.job != 5) m.job = post;
            }
            a.frames.push_back(refresh(1));
            break;
        }
        case 13: {
            const std::int32_t id = in.readInt();
            // The count only goes up in these requests and is saved with the rest, so the limit of
            // 15 survives a restart.
            if (job < 4 || expelled_ >= 15) return refuse("an expulsion");
            auto it = std::find_if(members_.begin(), members_.end(), [id](const auto& m) { return m.id == id; });
            // Only members with a lower job can be expelled. The comparison with equality also
            // keeps heroes from expelling themselves, because their own job is never below itself.
            if (it == members_.end() || it->job >= job) return refuse("an expulsion of a higher job");
            members_.erase(it);
            ++expelled_;
            if (s) s->realNum = static_cast<int>(members_.size());
            auto p = out();
            p.writeChar(static_cast<std::int8_t>(expelled_));
            a.frames.push_back(unnumbered(kSys, 53, p));
            a.frames.push_back(refresh(1));
            break;
        }
        case 14: {
            const std::int32_t kind = in.readInt();
            const std::string text = in.readString();
            // Kind 0 is the notice, open from job 4; kind 1 is the declaration and takes job 5.
            if (!s || job < 4 || (kind == 1 && job < 5)) return refuse("a text edit");
            (kind == 0 ? s->notice : s->declaration) = text;
            a.frames.push_back(refresh(1));
            break;
        }
        case 15: {
            const std::string text = in.readString();
            auto p = out();
            // The mail text is only logged. The code is 0 when the hero may send mail, from job 3
            // up, and 1 otherwise.
            p.writeChar(static_cast<std::int8_t>(job >= 3 ? 0 : 1));
            p.writeString("");
            a.frames.push_back(unnumbered(kSys, 15, p));
            a.log = fmt::format("sect mail: {}", text);
            break;
        }
        case 16: {
            const std::int32_t building = in.readInt();
            if (!s || job < 4 || building < 0 || building > 2) return refuse("an upgrade");
            // A reference into the sect, so the increment below raises the chosen building itself:
            // 0 the sect, 1 zhenbao, 2 weapon.
            int& level = building == 0 ? s->level : building == 1 ? s->zhenbao : s->weapon;
            const std::int32_t cost = levelCost(level + 1);
            // The two side buildings may not pass the sect's level. At sect level 3 with 60000
            // money, zhenbao goes from 2 to 3 for 7500 and leaves 52500; a step to 4 is refused
            // until the sect itself is at 4.
            if (cost < 0 || s->money < cost || (building > 0 && level + 1 > s->level)) return refuse("an upgrade");
            s->money -= cost;
            ++level;
            auto p = out();
            p.writeInt(building);
            p.writeChar(static_cast<std::int8_t>(level));
            a.frames.push_back(unnumbered(kSys, 16, p));
            // The full info follows because money and level have both changed.
            a.frames.push_back(info());
            break;
        }
        case 17: {
            const int count = in.readChar();
            // Both bounds matter: a count of zero or below would otherwise take contribution and
            // money away, and one above the donations left would push that counter under zero.
            if (!s || count <= 0 || count > donationsLeft_) return refuse("a donation");
            donationsLeft_ -= count;
            // Three donations give the hero 600 contribution and the sect 900 money.
            contribution_ += 200 * count;
            s->money += 300 * count;
            auto left = out();
            left.writeByte(static_cast<std::uint8_t>(donationsLeft_));
            a.frames.push_back(unnumbered(kSys, 6, left));
            auto contribution = out();
            contribution.writeInt(contribution_);
            a.frames.push_back(unnumbered(kSys, 21, contribution));
            a.frames.push_back(refresh(1));
            break;
        }
        case 18: {
            if (job >= 3) applicants_.clear();
            auto p = out();
            // Code 1 means cleared, 2 that the job is too low. This request always gets a reply,
            // and the refresh goes out in both cases.
            p.writeChar(static_cast<std::int8_t>(job >= 3 ? 1 : 2));
            a.frames.push_back(unnumbered(kSys, 18, p));
            a.frames.push_back(refresh(4));
            break;
        }
        case 20: {
            const std::int32_t n = in.readInt();
            std::vector<std::tuple<int, std::int32_t, std::string>> titles;
            // The count comes from the client, so the loop also stops once the body is used up; a
            // huge count cannot run on past the data.
            for (std::int32_t i = 0; i < n && in.remaining() > 0; ++i) {
                const int post = in.readChar();
                const std::int32_t id = in.readInt();
                titles.emplace_back(post, id, in.readString());
            }
            if (job < 4) return refuse("the titles");
            for (const auto& [post, id, title] : titles) {
                for (auto& m : members_) {
                    // A non-zero id names one member, while id 0 gives the title to everyone
                    // holding the post. Entries apply in order, so a later one overrides an
                    // earlier one for the same member.
                    if ((id != 0 && m.id == id) || (id == 0 && m.job == post)) m.title = title;
                }
            }
            a.frames.push_back(refresh(1));
            break;
        }
        case 21: {
            const std::int32_t id = in.readInt();
            const int operation = in.readChar();
            auto p = out();
            const bool ok = job == 5;
            // Operation 1 records the successor and any other value cancels the hand-over. Jobs do
            // not change here; the id only shows up in info().
            if (ok) handOver_ = operation == 1 ? id : 0;
            p.writeChar(static_cast<std::int8_t>(ok ? 0 : 1));
            p.writeChar(static_cast<std::int8_t>(operation));
            // The sect first, so that the management list rebuilt on (10, 5) shows the hand-over.
            if (ok) a.frames.push_back(info());
            // The reply uses sub 5, since frames with sub 21 carry the hero's contribution.
            a.frames.push_back(unnumbered(kSys, 5, p));
            break;
        }
        case 31: {
            const std::string name = in.readString();
            // That one name always gets result 0, even when job and money would allow the rename.
            const bool ok = s && job == 5 && s->money >= 1000 && name != "重名";
            if (ok) {
                s->money -= 1000;
                s->name = name;
            }
            auto p = out();
            p.writeChar(static_cast<std::int8_t>(ok ? 1 : 0));
            a.frames.push_back(unnumbered(kSys, 31, p));
            break;
        }
        case 32: {
            auto p = out();
            p.writeInt(switches_);
            a.frames.push_back(unnumbered(kSys, 32, p));
            break;
        }
        case 33: {
            const int camp = in.readChar();
            if (!s || job < 4) return refuse("a camp switch");
            // The first choice, from camp 0, is free of charge on the counter: going 0 to 1 to 2
            // counts one switch.
            if (s->camp != 0) ++switches_;
            s->camp = camp;
            a.frames.push_back(info());
            a.log = fmt::format("sect camp {}", camp);
            break;
        }
        case 100:
        case 103: {
            auto p = out();
            p.writeInt(static_cast<std::int32_t>(stock_.size()));
            // The number left is written before the item id, the same order as in the stock frame
            // of a purchase.
            for (const auto& [id, num] : stock_) {
                p.writeInt(num);
                p.writeInt(id);
            }
            a.frames.push_back(unnumbered(kSys, 103, p));
            break;
        }
        case 101: a.frames.push_back(buildingInfo()); break;
        case 102: {
            // An exchange sets the wait to 300, and while that is above zero the next one is
            // refused even with boxes left.
            if (!s || boxesLeft_ <= 0 || boxWait_ > 0) return refuse("a box exchange");
            --boxesLeft_;
            boxWait_ = 300;
            a.frames.push_back(buildingInfo());
            break;
        }
        case 104: {
            const std::int32_t id = in.readInt();
            const std::int32_t count = in.readInt();
            auto it = stock_.find(id);
            // The treasure pavilion's level-2 prices of the sect table.
            const std::int32_t price = id == 42064 ? 100 : id == 42065 ? 300 : 60;
            // The tests build on each other: the iterator is checked before it is read, and the
            // count is held to the stock before it is multiplied. Five of item 42065 cost 5 * 300
            // = 1500 contribution.
            if (!s || it == stock_.end() || count <= 0 || it->second < count || contribution_ < price * count) {
                return refuse("a purchase");
            }
            it->second -= count;
            contribution_ -= price * count;
            auto stock = out();
            stock.writeInt(it->second);
            stock.writeInt(id);
            a.frames.push_back(unnumbered(kSys, 102, stock));
            auto contribution = out();
            contribution.writeInt(contribution_);
            a.frames.push_back(unnumbered(kSys, 21, contribution));
            break;
        }
        case 105: {
            const std::int32_t id = in.readInt();
            // Forging costs a flat 200 contribution, and the answer names the sent id plus 10, so
            // 500 comes back as 510.
            if (!s || contribution_ < 200) return refuse("forging");
            contribution_ -= 200;
            auto p = out();
            p.writeInt(id + 10);
            a.frames.push_back(unnumbered(kSys, 105, p));
            auto contribution = out();
            contribution.writeInt(contribution_);
            a.frames.push_back(unnumbered(kSys, 21, contribution));
            break;
        }
        case 7:
        case 8:
        case 111:
        // These requests change nothing, but returning an answer marks them as handled, unlike the
        // default case.
        case 112: a.log = fmt::format("sect request {} noted", f.subId); break;
        default: return std::nullopt;
    }
    // Cases that wrote their own log line keep it; the rest get the summary of the frames sent.
    if (a.log.empty()) a.log = answered(f.subId, a.frames);
    return a;
}

std::optional<DevGuild::Answer> DevGuild::gm(std::string_view line, const Hero& hero) {
    std::istringstream words{std::string(line)};
    std::string word;
    words >> word;
    Answer a;
    if (word == "@sect") {
        // A bare @sect leaves the 5 in place. @sect 9 is clamped to 5, and a word that is not a
        // number reads as 0 and becomes job 1.
        int job = 5;
        words >> job;
        job = std::clamp(job, 1, 5);
        // Works from any state: a hero already in a sect is moved without leaving first, and the
        // member list is built anew.
        join(601, hero, job);
        if (job == 5) sects_[0].leader = hero.name;
        a.frames.push_back(info());
        a.frames.push_back(memberList());
        a.frames.push_back(buildingInfo());
        a.log = fmt::format("the hero joins 青云宗 as job {}", job);
        return a;
    }
    if (word == "@sectapply") {
        // Applicants and founded sects draw from the same counter, so their new ids never
        // coincide. The name shows just the last two digits.
        const std::int32_t id = nextId_++;
        applicants_.push_back({id, fmt::format("新人{}", id % 100), 65, 2});
        a.frames.push_back(refresh(4));
        a.log = "a new applicant";
        return a;
    }
    return std::nullopt;
}

// These conversions let whole lists of members and sects go to and from JSON. They have to stand
// in the namespace of the types to be found by the library. A key absent from an entry takes the
// value of a default-made object, so a field added later does not spoil older saves.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DevGuild::Member, id, name, job, contribution, active, offline, title,
                                                level, assist, vip)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DevGuild::Sect, id, name, leader, level, zhenbao, weapon, money, camp,
                                                notice, declaration, realNum, maxNum)

namespace {

// The member `key` of `saved` into `into` when it reads as that type; kept otherwise.
template <typename T>
void take(const nlohmann::json& saved, const char* key, T& into) {
    const auto it = saved.find(key);
    if (it == saved.end()) return;
    try {
        // The value is built completely before it is assigned, so a list that fails halfway leaves
        // the old one intact. The exception ends here, and the caller goes on with its next key.
        into = it->template get<T>();
    } catch (const nlohmann::json::exception&) {
    }
}

}  // namespace

nlohmann::json DevGuild::save() const {
    nlohmann::json applicants = nlohmann::json::array();
    for (const auto& a : applicants_) applicants.push_back({{"id", a.id}, {"name", a.name}, {"level", a.level}, {"vip", a.vip}});
    nlohmann::json stock = nlohmann::json::object();
    // JSON object keys are text, so item ids are written as strings; restore() turns them back
    // into numbers.
    for (const auto& [item, left] : stock_) stock[std::to_string(item)] = left;
    // No sect is stored as an explicit null, which restore() can tell from a save without the key.
    return {{"sects", sects_},
            {"heroSect", heroSect_ ? nlohmann::json(*heroSect_) : nlohmann::json()},
            {"heroId", heroId_},
            {"members", members_},
            {"applicants", applicants},
            {"stock", stock},
            {"contribution", contribution_},
            {"boxesLeft", boxesLeft_},
            {"boxWait", boxWait_},
            {"donationsLeft", donationsLeft_},
            {"expelled", expelled_},
            {"switches", switches_},
            {"handOver", handOver_},
            {"settings", settings_},
            {"nextId", nextId_}};
}

void DevGuild::restore(const nlohmann::json& saved) {
    // Anything but an object is ignored as a whole, and the state built by the constructor or held
    // so far stays.
    if (!saved.is_object()) return;
    take(saved, "sects", sects_);
    if (const auto it = saved.find("heroSect"); it != saved.end()) {
        // A stored null clears the sect, while a missing key leaves the current one.
        heroSect_ = it->is_number_integer() ? std::optional<std::int32_t>(it->get<std::int32_t>()) : std::nullopt;
    }
    take(saved, "heroId", heroId_);
    take(saved, "members", members_);
    if (const auto it = saved.find("applicants"); it != saved.end() && it->is_array()) {
        // Cleared only once the saved value is known to be an array; otherwise the present
        // applicants stay. Entries that are no objects are skipped.
        applicants_.clear();
        for (const auto& a : *it) {
            if (!a.is_object()) continue;
            applicants_.push_back({a.value("id", 0), a.value("name", std::string()), a.value("level", 1), a.value("vip", 0)});
        }
    }
    if (const auto it = saved.find("stock"); it != saved.end() && it->is_object()) {
        stock_.clear();
        for (const auto& [item, left] : it->items()) {
            // An entry whose count is no whole number is left out, and the item is then missing
            // from the stock.
            if (left.is_number_integer()) stock_[std::atoi(item.c_str())] = left.get<int>();
        }
    }
    take(saved, "contribution", contribution_);
    take(saved, "boxesLeft", boxesLeft_);
    take(saved, "boxWait", boxWait_);
    take(saved, "donationsLeft", donationsLeft_);
    take(saved, "expelled", expelled_);
    take(saved, "switches", switches_);
    take(saved, "handOver", handOver_);
    take(saved, "settings", settings_);
    take(saved, "nextId", nextId_);
    // A sect id given again after a restart would stand for two sects.
    for (const auto& s : sects_) nextId_ = std::max(nextId_, s.id + 1);
}

}  // namespace devserver
