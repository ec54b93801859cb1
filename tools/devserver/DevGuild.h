// What the development world answers for the sect, so that a person can
// walk every sect window. Three sects stand in the list (青云宗, 天音寺,
// 焚香谷). The hero starts in none:
//
//   (10, 3)  pages of the sect list; (10, 9) an application is recorded and
//            accepted at once: the hero joins that sect as a member (10, 10),
//            followed by the refresh notice (10, 17) kind 1.
//   (10, 4)  founding: the hero leads the new sect with four dev members of
//            jobs 1 to 4 (10, 4), then the refresh notice.
//   (10, 1)  the own sect; (10, 2) its members; (10, 11) two applications
//            (VIP 3 at level 70, VIP 0 at level 30); (10, 10) a decision:
//            an accepted applicant joins; (10, 18) empties the list.
//   (10, 12) jobs, (10, 13) expulsions (15 a day, counted by (10, 53)),
//            (10, 20) titles, (10, 21) the hand-over (answered by (10, 5)),
//            (10, 14) notice and declaration, (10, 15) sect mail, (10, 31)
//            rename (1000 sect money; a name "重名" is refused), (10, 16)
//            building upgrades (sect money, the main hall's limit), (10, 17)
//            donations (20 a day: 200 contribution, 300 sect money each),
//            (10, 101) buildings and boxes, (10, 102) a box exchange (a
//            300-second wait, three boxes), (10, 103) the shop's stock and
//            (10, 104) purchases (stock and contribution), (10, 105) forging,
//            (10, 32) switches made, (10, 33) a camp switch, (10, 6) leaving
//            ((10, 61)); each refused by job as the server does: jobs 3 and
//            up handle applications and mail, 4 and up buildings, notice,
//            expulsions and the camp, 5 alone renames, titles and hands over.
//   (139, 1) the sect's auto-accept settings are kept.
//
// The sects, the hero's membership and the sect's counters outlive a restart
// of the world: `save` gives them as one JSON object, which the world keeps in
// its save file beside the roles, and `restore` takes them back (a missing
// or malformed member keeps what a new world has).
//
// "@sect [job]" puts the hero into 青云宗 at that job (5 when not given)
// with its four dev members; "@sectapply" has a new applicant apply.
// Frames come back unnumbered (series 0); the world numbers them. Not
// thread-safe: DevWorld calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

class DevGuild {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };
    struct Member {
        std::int32_t id = 0;
        std::string name;
        int job = 1;
        std::int32_t contribution = 0;
        std::int32_t active = 0;
        std::int32_t offline = 0;
        std::string title;
        int level = 50;
        int assist = 0;
        int vip = 2;
    };
    struct Sect {
        std::int32_t id = 0;
        std::string name;
        std::string leader;
        int level = 1;
        int zhenbao = 1;
        int weapon = 1;
        std::int32_t money = 0;
        int camp = 0;
        std::string notice;
        std::string declaration;
        int realNum = 5;
        int maxNum = 40;
    };
    struct Hero {
        std::int32_t id = 0;
        std::string name;
        int level = 60;  // the hero's level as its role has it now
        int vip = 0;     // and its VIP level
    };

    DevGuild();
    // The answer to a sect request; nothing for another message.
    // Throws native::PacketReadError for a body too short for its fields.
    // The sects of a new world and the four dev players who join the hero's
    // sect with it; the rest of the world (rankings, friends) names the same
    // sects, camps and levels.
    static std::vector<Sect> startingSects();
    static std::vector<Member> devMembers();

    std::optional<Answer> handle(const native::Frame& request, const Hero& hero);
    std::optional<Answer> gm(std::string_view line, const Hero& hero);

    std::optional<std::int32_t> heroSect() const { return heroSect_; }
    // The name of the hero's sect; empty without one.
    std::string heroSectName() const;
    // The camp of the hero's sect (1 神, 2 魔); 0 without a sect or camp.
    int heroSectCamp() const;
    const std::vector<Member>& members() const { return members_; }
    int heroJob() const;

    nlohmann::json save() const;
    void restore(const nlohmann::json& saved);

private:
    Sect* own();
    void join(std::int32_t sectId, const Hero& hero, int job);
    // The hero's member row follows the level and the VIP level the hero has now.
    void followHero(const Hero& hero);
    native::Frame info() const;
    native::Frame memberList() const;
    native::Frame buildingInfo() const;
    native::Frame refresh(int kind) const;
    std::vector<Sect> sects_;
    std::optional<std::int32_t> heroSect_;
    std::vector<Member> members_;
    struct Applicant {
        std::int32_t id;
        std::string name;
        int level;
        int vip;
    };
    std::vector<Applicant> applicants_;
    std::map<std::int32_t, int> stock_;
    std::int32_t contribution_ = 2000;
    int boxesLeft_ = 3;
    std::int32_t boxWait_ = 0;
    int donationsLeft_ = 20;
    int expelled_ = 0;
    int switches_ = 0;
    std::int32_t handOver_ = 0;
    std::int32_t settings_ = 0;
    std::int32_t nextId_ = 660100;
    std::int32_t heroId_ = 0;
};

}  // namespace devserver
