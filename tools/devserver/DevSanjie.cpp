/*
 * Plays the server side of a team dungeon: claimable boxes, building a team, and a run with traps
 * and rising scores. onRequest and gm change the shared state (team, leader, members, traps,
 * stage, scores) and answer with frames that the const builders make from it, so a change has to
 * precede the builder that shows it. A team led by the hero must exist before (154, 54) lets him
 * in; that entry resets the run and starts the clock by which tick raises the scores, until (26,
 * 33) ends it.
 */
#include "tools/devserver/DevSanjie.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "native/net/NetPacket.h"
#include "tools/devserver/DevFeatures.h"

namespace devserver {

namespace {

constexpr int kSys = 154;

// Each reader starts at the head of the body, so the fields of one request are to be read in order
// through a single reader.
native::NetPacket reader(const native::Frame& f) {
    return native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
}

// Serves system 154 only; the answers of system 172 build their Frame themselves.
native::Frame frame(int sub, const native::NetPacket& out) {
    return native::Frame{0, kSys, static_cast<std::uint8_t>(sub), out.data()};
}


}  // namespace

// The box states go out without a count, in the order of boxes_: 1 can be claimed, 2 has been
// claimed through (154, 51).
native::Frame DevSanjie::info() const {
    native::NetPacket out;
    out.writeChar(static_cast<std::int8_t>(4));
    out.writeChar(static_cast<std::int8_t>(2));
    out.writeInt(kRegainSeconds);
    out.writeInt(200);
    out.writeByte(7);
    out.writeByte(5);
    for (int s : boxes_) out.writeChar(static_cast<std::int8_t>(s));
    return frame(50, out);
}

native::Frame DevSanjie::rank() const {
    struct Row {
        int place;
        int seconds;
        std::vector<const char*> names;
    };
    const std::vector<Row> rows{{1, 96, {"青霄", "白露", "寒川"}}, {2, 131, {"玄冥", "流云", "孤鸿"}}, {3, 178, {"墨竹", "疏影"}}};
    native::NetPacket out;
    out.writeChar(static_cast<std::int8_t>(rows.size()));
    // Runs on across the teams, so no two players share an id: 5001 to 5003, 5004 to 5006, then
    // 5007 and 5008 for the team of two.
    int id = 5001;
    for (const auto& r : rows) {
        out.writeByte(static_cast<std::uint8_t>(r.place));
        out.writeInt(r.seconds);
        out.writeByte(static_cast<std::uint8_t>(r.names.size()));
        for (std::size_t m = 0; m < r.names.size(); ++m) {
            out.writeString(r.names[m]);
            out.writeShort(static_cast<std::int16_t>(300 - 40 * static_cast<int>(m)));
            out.writeInt(id++);
            out.writeByte(static_cast<std::uint8_t>(m % 2));
            out.writeByte(m == 0 ? 1 : 0);
            out.writeByte(m == 0 ? 1 : 0);
            out.writeShort(static_cast<std::int16_t>(1 + m));
        }
    }
    return frame(52, out);
}

// Sends the whole member list rather than a change, so one builder serves creating, joining,
// removing and asking.
native::Frame DevSanjie::team() const {
    native::NetPacket out;
    out.writeUInt(teamId_);
    out.writeInt(kFbId);
    out.writeInt(leaderId_);
    out.writeByte(static_cast<std::uint8_t>(members_.size()));
    for (const auto& m : members_) {
        out.writeString(m.name);
        out.writeInt(m.id);
        out.writeInt(m.level);
        out.writeInt(m.sex);
        out.writeShort(static_cast<std::int16_t>(m.icon));
        // Derived from the level: a member of level 62 gets 18200.
        out.writeInt(12000 + m.level * 100);
        out.writeInt(0);
        out.writeString("");
    }
    return frame(65, out);
}

// Lists each tile with its id, counted from 1, whether trapped or not. A tile in traps_ has state
// 2, the others 4; with a trap on tile 5 the fifth pair is 5, 2.
native::Frame DevSanjie::board() const {
    native::NetPacket out;
    out.writeChar(static_cast<std::int8_t>(kTiles));
    for (int id = 1; id <= kTiles; ++id) {
        out.writeChar(static_cast<std::int8_t>(id));
        out.writeChar(static_cast<std::int8_t>(traps_.count(id) ? 2 : 4));
    }
    return frame(54, out);
}

// The stage passed in is written for the team and for each member alike, and the seconds follow
// from it: stage 1 gives 60, stage 3 gives 180.
native::Frame DevSanjie::progress(int stage) const {
    native::NetPacket out;
    out.writeByte(static_cast<std::uint8_t>(stage));
    out.writeInt(stage * 60);
    out.writeByte(static_cast<std::uint8_t>(members_.size()));
    for (std::size_t i = 0; i < members_.size(); ++i) {
        const auto& m = members_[i];
        out.writeInt(m.id);
        out.writeChar(static_cast<std::int8_t>(stage));
        out.writeChar(static_cast<std::int8_t>(0));
        out.writeShort(0);
        // scores_ is filled at the dungeon entry, so a member who joined later may have no entry
        // and shows 0. The remainder keeps the value within int16: 30500 goes out as 500.
        out.writeShort(static_cast<std::int16_t>(i < scores_.size() ? scores_[i] % 30000 : 0));
        out.writeString(m.name);
        out.writeShort(static_cast<std::int16_t>(m.icon));
    }
    return frame(56, out);
}

// Gives one answer for each score step that is due, so a late call can return several. The tests
// run left to right: outside the dungeon, or after kScoreSteps rises, the clock is not asked at
// all.
std::vector<DevSanjie::Answer> DevSanjie::tick(std::int64_t nowMs) {
    std::vector<Answer> due;
    while (inside_ && scoreSteps_ < kScoreSteps && scoreRises_.due(nowMs)) {
        ++scoreSteps_;
        // Stops at the shorter list, as the team can change after entry. A step adds 600 for the
        // leader and 400 for the others: 12345 becomes 12945, 10345 becomes 10745.
        for (std::size_t i = 0; i < scores_.size() && i < members_.size(); ++i) {
            scores_[i] += members_[i].id == leaderId_ ? 600 : 400;
        }
        due.push_back(Answer{{progress(stage_)}, fmt::format("(154, 56): stage {}, the scores rise", stage_),
                             std::nullopt});
    }
    return due;
}

native::Frame DevSanjie::pass(int isPass) const {
    native::NetPacket out;
    out.writeChar(static_cast<std::int8_t>(isPass));
    out.writeInt(kPassSeconds);
    out.writeChar(static_cast<std::int8_t>(5));
    out.writeChar(static_cast<std::int8_t>(members_.size()));
    for (std::size_t i = 0; i < members_.size(); ++i) {
        const auto& m = members_[i];
        out.writeString(m.name);
        // Falls by place in the team: 200, 170, 140.
        out.writeShort(static_cast<std::int16_t>(200 - 30 * static_cast<int>(i)));
        out.writeInt(m.id);
        out.writeByte(static_cast<std::uint8_t>(m.sex));
        // The first flag goes by leader id, the next by place. They fall on the same member,
        // because the teams made in onRequest put the leader first and he cannot be removed.
        out.writeByte(m.id == leaderId_ ? 1 : 0);
        out.writeByte(i == 0 ? 1 : 0);
        out.writeShort(static_cast<std::int16_t>(m.icon));
    }
    return frame(53, out);
}

// The inviter's id 90001 has to stay the one that (154, 71) accepts; with another id, saying yes
// would only be logged.
native::Frame DevSanjie::invitation() const {
    native::NetPacket out;
    out.writeInt(kFbId);
    out.writeUInt(kOpenTeam);
    out.writeString("云游子");
    out.writeInt(90001);
    out.writeInt(62);
    out.writeInt(1);
    out.writeShort(2);
    return frame(70, out);
}

native::Frame DevSanjie::openTeams() const {
    struct Row {
        std::uint32_t id;
        const char* leader;
        int level;
        int members;
        int icon;
        int sex;
        const char* guild;
    };
    // Fixed rows that do not follow the hero's own team. The first row's two members are the two
    // that (154, 61) and (154, 71) place before the hero.
    const std::vector<Row> rows{{kOpenTeam, "云游子", 62, 2, 2, 1, "青云宗"}, {kFullTeam, "玄冥", 70, 3, 1, 0, ""}};
    native::NetPacket out;
    out.writeInt(kFbId);
    out.writeChar(static_cast<std::int8_t>(rows.size()));
    for (const auto& r : rows) {
        out.writeUInt(r.id);
        out.writeString(r.leader);
        out.writeInt(r.level);
        out.writeChar(static_cast<std::int8_t>(r.members));
        out.writeShort(static_cast<std::int16_t>(r.icon));
        out.writeInt(r.sex);
        out.writeString(r.guild);
    }
    return native::Frame{0, 172, 72, out.data()};
}

// Returns a copy, so a team's member is independent of this table. The leader and second member of
// the open team (90001, 90002) are not in it and so cannot be invited or accepted.
std::optional<DevSanjie::Member> DevSanjie::robot(std::int32_t id) {
    static const std::vector<Member> robots{{"白露", 90003, 55, 0, 1},  {"寒川", 90004, 61, 1, 2},
                                            {"流云", 90005, 48, 1, 3},  {"孤鸿", 90006, 66, 0, 1},
                                            {"落霞", kApplicantId, 57, 0, 2}};
    for (const auto& m : robots) {
        if (m.id == id) return m;
    }
    return std::nullopt;
}

native::Frame DevSanjie::players(int tab) const {
    const std::vector<std::int32_t> ids = tab == 1 ? std::vector<std::int32_t>{90003, 90004}
                                                   : std::vector<std::int32_t>{90005, 90006};
    native::NetPacket out;
    out.writeChar(static_cast<std::int8_t>(tab));
    out.writeChar(static_cast<std::int8_t>(ids.size()));
    for (auto id : ids) {
        // Dereferenced without a test, so an id listed above also needs its entry in robot().
        const auto m = *robot(id);
        out.writeInt(m.id);
        out.writeString(m.name);
        out.writeInt(m.level);
        out.writeInt(m.sex);
        out.writeShort(static_cast<std::int16_t>(m.icon));
        out.writeInt(0);
    }
    return native::Frame{0, 172, 71, out.data()};
}

// An empty list goes out too, as count 0; that is what follows once (172, 77) has taken the
// applicant in.
native::Frame DevSanjie::applications() const {
    native::NetPacket out;
    out.writeChar(static_cast<std::int8_t>(applicantWaiting_ ? 1 : 0));
    if (applicantWaiting_) {
        const auto m = *robot(kApplicantId);
        out.writeInt(m.id);
        out.writeString(m.name);
        out.writeInt(m.level);
        out.writeInt(m.sex);
        out.writeShort(static_cast<std::int16_t>(m.icon));
    }
    return native::Frame{0, 172, 69, out.data()};
}

// Three members, the hero included, fill a team. The robots that join the hero's team through
// (172, 77) and (172, 80) pass this test first.
bool DevSanjie::leadsWithRoom(std::int32_t heroId) const {
    return hasTeam_ && leaderId_ == heroId && members_.size() < 3;
}

// nullopt means the message is not for this class, while an Answer without frames means it was
// handled and only the log tells of it. The last field of Answer holds the hero's new place and is
// set just for the two scene changes, (154, 54) and (26, 33).
std::optional<DevSanjie::Answer> DevSanjie::onRequest(const native::Frame& f, const HeroInfo& hero) {
    if (f.systemId == 172 && (f.subId == 72 || f.subId == 76 || f.subId == 77 || f.subId == 80 || f.subId == 82)) {
        auto in = reader(f);
        switch (f.subId) {
            case 72: {
                std::vector<native::Frame> frames{openTeams(), players(1), players(2)};
                // The application list is added only when the hero could act on it, that is, as
                // leader of a team with a free place.
                if (leadsWithRoom(hero.roleId) && applicantWaiting_) frames.push_back(applications());
                return Answer{std::move(frames), "(172, 72): the open teams, the invitable players", std::nullopt};
            }
            case 76:
                return Answer{{}, "(172, 76): the team screen closed", std::nullopt};
            case 77: {
                // Not used, but it has to be read to reach the operation and the player id behind
                // it.
                in.readUInt();
                const int op = in.readChar();
                const std::int32_t id = in.readInt();
                const auto m = robot(id);
                if (op != 6 || !m || !leadsWithRoom(hero.roleId)) {
                    return Answer{{}, fmt::format("(172, 77) op {} for {}: nothing", op, id), std::nullopt};
                }
                // Cleared before applications() is built below, so that list no longer names him.
                if (id == kApplicantId) applicantWaiting_ = false;
                members_.push_back(*m);
                return Answer{{team(), applications()},
                              fmt::format("(172, 77): {} joins the hero's team", m->name), std::nullopt};
            }
            case 80: {
                const std::int32_t id = in.readInt();
                const auto m = robot(id);
                // A repeated invitation of someone already in the team is refused, so he is not
                // listed twice.
                const bool known = std::any_of(members_.begin(), members_.end(), [id](const Member& x) { return x.id == id; });
                if (!m || known || !leadsWithRoom(hero.roleId)) {
                    return Answer{{}, fmt::format("(172, 80) {}: no room or unknown", id), std::nullopt};
                }
                members_.push_back(*m);
                return Answer{{team()}, fmt::format("(172, 80): {} accepts and joins", m->name), std::nullopt};
            }
            default: {
                const std::int32_t inviter = in.readInt();
                const int answer = in.readChar();
                return Answer{{}, fmt::format("(172, 82): invitation of {} answered {}", inviter, answer), std::nullopt};
            }
        }
    }
    // Outside the dungeon the same message falls through to nullopt. Leaving keeps the team, so
    // its leader can enter again without forming a new one; with inside_ false, tick raises no
    // more scores.
    if (f.systemId == 26 && f.subId == 33 && inside_) {
        inside_ = false;
        traps_.clear();
        const MapPoint at{kSpawnX, kSpawnY};
        return Answer{{sceneEntry(at)}, "left the three-realms dungeon", at};
    }
    // Sub ids within 50 to 73 that have no case below reach the default and are noted, not passed
    // on.
    if (f.systemId != kSys || f.subId < 50 || f.subId > 73) return std::nullopt;
    auto in = reader(f);
    // A snapshot of the hero at this request: once stored in members_, his level and name there do
    // not follow later changes.
    const Member self{hero.name, hero.roleId, hero.level, hero.sex, hero.icon};
    switch (f.subId) {
        case 50:
            return Answer{{info()}, "(154, 50): stamina 4, 2 to regain", std::nullopt};
        case 51: {
            const int index = in.readInt();
            // Boxes count from 1, the array from 0. The range test comes first and keeps the index
            // inside the array; the state test makes a second claim of the same box come back
            // empty.
            if (index < 1 || index > 5 || boxes_[index - 1] != 1) {
                return Answer{{}, fmt::format("(154, 51) box {} is not claimable: nothing", index), std::nullopt};
            }
            boxes_[index - 1] = 2;
            native::NetPacket out;
            out.writeChar(static_cast<std::int8_t>(index));
            out.writeChar(static_cast<std::int8_t>(2));
            return Answer{{frame(51, out)}, fmt::format("(154, 51): box {} claimed", index), std::nullopt};
        }
        case 52:
            return Answer{{rank()}, "(154, 52): three teams", std::nullopt};
        case 60:
            hasTeam_ = true;
            // Ids 7000 to 7999 for non-negative role ids: role 1234567 gets team 7567.
            teamId_ = 7000 + static_cast<std::uint32_t>(hero.roleId % 1000);
            leaderId_ = hero.roleId;
            members_ = {self};
            if (applicantWaiting_) {
                return Answer{{team(), applications()}, "(154, 60): a team of the hero alone, 落霞 applies",
                              std::nullopt};
            }
            return Answer{{team()}, "(154, 60): a team of the hero alone", std::nullopt};
        // The body is not read: whichever team was asked for, the hero joins kOpenTeam. He
        // replaces any team he had, stands last, and as 90001 leads, (154, 54) and (154, 63)
        // refuse him there.
        case 61:
        case 64:
            hasTeam_ = true;
            teamId_ = kOpenTeam;
            leaderId_ = 90001;
            members_ = {Member{"云游子", 90001, 62, 1, 2}, Member{"听雪", 90002, 58, 0, 1}, self};
            return Answer{{team()}, fmt::format("({}, {}): the hero joins the open team", kSys, f.subId), std::nullopt};
        case 62:
            // leaderId_ keeps its old value, so the checks on it are paired with hasTeam_.
            hasTeam_ = false;
            members_.clear();
            // The screen goes back to the open teams.
            return Answer{{frame(62, native::NetPacket{}), openTeams()}, "(154, 62): the team is left", std::nullopt};
        case 63: {
            const std::int32_t id = in.readInt();
            // The leader cannot remove himself; he leaves through (154, 62). This keeps the
            // leader's entry in the list.
            if (!hasTeam_ || leaderId_ != hero.roleId || id == hero.roleId) {
                return Answer{{}, "(154, 63) refused: not the leader or oneself", std::nullopt};
            }
            // An id not in the team removes nobody, and the unchanged team is sent again.
            std::erase_if(members_, [id](const Member& m) { return m.id == id; });
            return Answer{{team()}, fmt::format("(154, 63): member {} removed", id), std::nullopt};
        }
        case 65:
            if (!hasTeam_) return Answer{{}, "(154, 65): no team", std::nullopt};
            return Answer{{team()}, "(154, 65): the own team", std::nullopt};
        case 66: {
            setting_ = in.readInt() == 1 ? 1 : 0;
            native::NetPacket out;
            out.writeChar(static_cast<std::int8_t>(setting_));
            return Answer{{frame(66, out)}, fmt::format("(154, 66): setting {}", setting_), std::nullopt};
        }
        case 71: {
            in.readInt();
            in.readUInt();
            const std::int32_t inviter = in.readInt();
            const int answer = in.readChar();
            // Only a yes (1) to the inviter of the open team joins; a refusal or another inviter
            // leaves the present team as it is.
            if (answer != 1 || inviter != 90001) {
                return Answer{{}, fmt::format("(154, 71): invitation of {} answered {}", inviter, answer), std::nullopt};
            }
            hasTeam_ = true;
            teamId_ = kOpenTeam;
            leaderId_ = 90001;
            members_ = {Member{"云游子", 90001, 62, 1, 2}, Member{"听雪", 90002, 58, 0, 1}, self};
            return Answer{{team()}, "(154, 71): the hero accepts and joins the open team", std::nullopt};
        }
        case 54: {
            if (!hasTeam_ || leaderId_ != hero.roleId) {
                return Answer{{}, "(154, 54) refused: only a team's leader enters", std::nullopt};
            }
            // The run's state is set in full before the answer is built, since board() and
            // progress() read it. Traps and scores of an earlier run would show otherwise.
            inside_ = true;
            traps_.clear();
            stage_ = 1;
            scores_.clear();
            // One score per member, in the order of members_: 12345, 10345, 8345. progress() and
            // tick pair the two lists by index.
            for (std::size_t i = 0; i < members_.size(); ++i) scores_.push_back(12345 - 2000 * static_cast<int>(i));
            // The first rise comes one step after entry, not at once. hero.nowMs and the time
            // given to tick have to come from the same clock.
            scoreRises_.start(hero.nowMs + kScoreStepMs, kScoreStepMs);
            scoreSteps_ = 0;
            const MapPoint at = tileCentre(kStartX, kStartY);
            return Answer{{sceneEntry(at, kSceneId, kFbId), board(), progress(1)},
                          "(154, 54): the team enters the three-realms dungeon", at};
        }
        default:
            return Answer{{}, fmt::format("(154, {}): noted", f.subId), std::nullopt};
    }
}

// Takes the first two words of the line and ignores the rest; with one word, arg stays empty. The
// invitation and team count commands work anywhere, while the trap, stage and result commands need
// the hero inside.
std::optional<DevSanjie::Answer> DevSanjie::gm(std::string_view line, const HeroInfo&) {
    std::istringstream in{std::string(line)};
    std::string command, arg;
    in >> command >> arg;
    if (command == "@sjinvite") return Answer{{invitation()}, "@sjinvite: 云游子 invites the hero", std::nullopt};
    if (command == "@sjteamnum") {
        const auto n = DevFeatures::number(arg);
        // The parse result is tested before its value is used. The count goes to the client alone;
        // members_ and the rows of openTeams() stay as they are.
        if (!n || *n < 0 || *n > 3) return Answer{{}, "@sjteamnum takes a count of 0 to 3", std::nullopt};
        native::NetPacket out;
        out.writeUInt(kOpenTeam);
        out.writeChar(static_cast<std::int8_t>(*n));
        return Answer{{native::Frame{0, 172, 73, out.data()}}, fmt::format("@sjteamnum: team {} has {}", kOpenTeam, *n),
                      std::nullopt};
    }
    if (command == "@sjfbinvite") {
        native::NetPacket out;
        out.writeUInt(8001);
        out.writeInt(90002);
        out.writeString("听雪");
        out.writeInt(58);
        out.writeInt(0);
        out.writeShort(1);
        out.writeInt(0);
        return Answer{{native::Frame{0, 172, 70, out.data()}}, "@sjfbinvite: 听雪 invites the hero", std::nullopt};
    }
    // Unknown commands are sorted out before the inside_ test; the other way round, a line meant
    // for another handler would be answered here with a refusal.
    if (command != "@sjtrap" && command != "@sjstage3" && command != "@sjpass") return std::nullopt;
    if (!inside_) return Answer{{}, command + ": the hero is not in the three-realms dungeon", std::nullopt};
    if (command == "@sjtrap") {
        const auto tile = DevFeatures::number(arg);
        if (!tile || *tile < 1 || *tile > kTiles) return Answer{{}, "@sjtrap takes a tile of 1 to 9", std::nullopt};
        // Inserted before board() is built, so the board already shows the tile in state 2. Naming
        // a tile twice leaves the set unchanged but sends both frames again; traps stay until the
        // hero leaves or enters anew.
        traps_.insert(static_cast<int>(*tile));
        native::NetPacket out;
        out.writeChar(static_cast<std::int8_t>(*tile));
        out.writeChar(static_cast<std::int8_t>(2));
        return Answer{{board(), frame(55, out)}, fmt::format("@sjtrap: tile {} sends the hero back", *tile),
                      std::nullopt};
    }
    if (command == "@sjstage3") {
        // Stored as well as sent, because tick reports stage_ and would otherwise put the client
        // back to the earlier stage at the next score rise.
        stage_ = 3;
        return Answer{{progress(3), frame(58, native::NetPacket{})}, "@sjstage3: on to stage 3", std::nullopt};
    }
    // Only the word "0" gives result 0; no argument or any other word gives 1. The hero stays
    // inside, so the scores can go on rising.
    const int isPass = arg.empty() ? 1 : (arg == "0" ? 0 : 1);
    return Answer{{pass(isPass)}, fmt::format("@sjpass: result {}", isPass), std::nullopt};
}

}  // namespace devserver
