/*
 * Plays the camp ladder, the territory war and the territory fruit from a handful of counters and
 * otherwise fixed names and numbers. Client messages enter through handle, which picks by system
 * and sub id, changes the counters where a request is granted and builds the reply from them;
 * tester commands enter through gm, which sets the same counters or makes frames no request asks
 * for. The frame builders are const and read the state as it stands, so a change has to come
 * before the call that reports it. A refused request still yields an answer, with a log line and
 * no frames, while an empty optional means the message or command is not handled here.
 */
#include "tools/devserver/DevTerritory.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "native/net/NetPacket.h"
#include "tools/devserver/DevFeatures.h"

namespace devserver {

namespace {

// Fields come off the packet in the order they are read, so the reads in a case of handle must
// follow the layout of the message.
native::NetPacket reader(const native::Frame& f) {
    return native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
}

// The casts cut both ids to eight bits, so they must stay within 0 to 255; the series is left at 0
// for the world to number.
native::Frame frame(int sys, int sub, const native::NetPacket& out) {
    return native::Frame{0, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), out.data()};
}

// The war score rows of the spots (as the territory table has them).
constexpr std::array<int, 3> kScoreRows = {200, 500, 1000};

// The name is a borrowed pointer: the text behind it must outlive the list that holds the player.
struct Player {
    const char* name;
    std::int32_t id;
    std::uint32_t score;
    int post;
};

}  // namespace

// ---- camp posts ----

// ---- territory war ----

native::Frame DevTerritory::warMap(const Hero& hero) const {
    native::NetPacket out;
    const bool sect = hero.sectId.has_value();
    out.writeUInt(sect ? kOwnSpot : 0);
    // A declaration made without a sect is still kept in declared_, but the map shows 0 until the
    // hero has a sect.
    out.writeUInt(static_cast<std::uint32_t>(sect ? declared_ : 0));
    std::vector<std::pair<int, std::string>> owners = {{1029, "天音寺"}, {kTopSpot, "焚香谷"}};
    // The own spot is put ahead of the others, giving three owners with a sect and two without;
    // the unowned spot 1030 is not listed.
    if (sect) owners.insert(owners.begin(), {kOwnSpot, hero.sectName});
    out.writeWord(static_cast<std::uint16_t>(owners.size()));
    for (const auto& [id, name] : owners) {
        out.writeInt(id);
        out.writeString(name);
    }
    return frame(183, 132, out);
}

// Apart from the war score and the last claimed row, the contents are fixed, so repeated updates
// differ only when one of these two does.
native::Frame DevTerritory::warUpdate() const {
    native::NetPacket out;
    out.writeString("焚香谷");
    out.writeByte(80);
    out.writeUInt(static_cast<std::uint32_t>(warScore_));
    out.writeUInt(1200);
    out.writeWord(kOwnSpot);
    const std::array<const char*, 4> holders = {"焚香谷", "", "天音寺", ""};
    out.writeByte(static_cast<std::uint8_t>(holders.size()));
    for (const char* h : holders) out.writeString(h);
    out.writeByte(static_cast<std::uint8_t>(claimed_));
    return frame(183, 134, out);
}

// ---- territory fruit ----

native::Frame DevTerritory::ownFruit(const Hero& hero) const {
    native::NetPacket out;
    // The flag drops to 0 without a sect or after the fruit is gone, yet the fields after it are
    // written all the same, so the message keeps one layout.
    const bool have = hero.sectId.has_value() && !fruitGone_;
    out.writeByte(have ? 1 : 0);
    // The id changes from 31042 to 31043 at period 2; trainPanel and the spot reply (138, 43) make
    // the same choice, so the three have to change together.
    out.writeInt(period_ >= 2 ? 31043 : 31042);
    out.writeByte(2);
    out.writeByte(static_cast<std::uint8_t>(period_));
    out.writeByte(static_cast<std::uint8_t>(period_ == 2 ? 2 : 1));
    out.writeInt(1);
    out.writeInt(period_ == 3 ? 0 : 5400);
    out.writeInt(collects_);
    return frame(138, 42, out);
}

// The collections left go out as a byte here but as an int32 in collectPanel and ownFruit; the
// widths belong to the separate messages and must not be made alike.
native::Frame DevTerritory::trainPanel() const {
    native::NetPacket out;
    out.writeInt(period_ >= 2 ? 31043 : 31042);
    out.writeByte(2);
    out.writeByte(static_cast<std::uint8_t>(period_));
    out.writeInt(5400);
    out.writeByte(static_cast<std::uint8_t>(maturity_));
    out.writeByte(static_cast<std::uint8_t>(collects_));
    out.writeInt(steals_);
    out.writeByte(2);
    for (int s : soils_) out.writeInt(s);
    return frame(138, 50, out);
}

native::Frame DevTerritory::collectPanel() const {
    native::NetPacket out;
    out.writeInt(31043);
    out.writeByte(2);
    out.writeInt(collects_);
    out.writeInt(steals_);
    out.writeByte(2);
    out.writeInt(2);
    out.writeByte(1);
    out.writeByte(0);
    out.writeInt(50001);
    out.writeInt(5);
    out.writeByte(1);
    return frame(138, 47, out);
}

// Two flags: training is possible (period 1 with some soil left), and a collection is waiting. At
// the start the soils are 3 + 1 + 0 = 4 in period 1 and there are no collections, so the flags are
// 1 and 0; after four trainings both are 0. It has to be sent again after a training or a
// collection for the client to follow.
native::Frame DevTerritory::redPoints() const {
    native::NetPacket out;
    out.writeByte(period_ == 1 && (soils_[0] + soils_[1] + soils_[2]) > 0 ? 1 : 0);
    out.writeByte(collects_ > 0 ? 1 : 0);
    return frame(138, 54, out);
}

// A spot is marked with 1 in period 2 when a sect holds it, so 1029 and 1031 are marked then and
// 1030, whose sect is 0, is not.
native::Frame DevTerritory::lueduoList() const {
    native::NetPacket out;
    const std::array<std::pair<int, std::int32_t>, 3> spots = {{{1029, 660201}, {kTopSpot, 660202}, {1030, 0}}};
    out.writeByte(static_cast<std::uint8_t>(spots.size()));
    for (const auto& [id, sect] : spots) {
        out.writeInt(id);
        out.writeInt(sect);
        out.writeByte(period_ == 2 && sect != 0 ? 1 : 0);
    }
    return frame(138, 55, out);
}

std::optional<DevTerritory::Answer> DevTerritory::handle(const native::Frame& f, const Hero& hero) {
    auto in = reader(f);
    if (f.systemId == 26 && f.subId >= 133 && f.subId <= 135) {
        if (f.subId == 133) {
            // The score needed is that of the next post and is not spent: from post 0 it takes
            // 1000, from post 3 it takes 4000, and post 4 is the last. One request climbs one
            // post, so a score of 3000 at post 0 takes three requests to reach post 3.
            const std::int64_t need = static_cast<std::int64_t>(post_ + 1) * kPostScore;
            if (camp_ == 0 || post_ + 1 >= kPosts || score_ < need) {
                return Answer{{}, fmt::format("(26, 133): no promotion (camp {}, post {}, score {})", camp_, post_,
                                              score_)};
            }
            ++post_;
            return Answer{{DevFeatures::heroRow("campVocation", post_)}, fmt::format("(26, 133): post {}", post_)};
        }
        // Read after the promotion branch, because (26, 133) is answered without reading its body.
        const int camp = in.readChar();
        native::NetPacket out;
        if (f.subId == 134) {
            std::vector<Player> list = camp == 1
                                           ? std::vector<Player>{{"凌霄子", 90101, 5200, 4}, {"碧落", 90102, 4100, 3},
                                                                 {"玄青", 90103, 3000, 2}, {"紫阳", 90104, 2200, 2},
                                                                 {"白石", 90105, 1500, 1}}
                                           : std::vector<Player>{{"血煞", 90201, 6100, 4}, {"幽冥", 90202, 3900, 3},
                                                                 {"夜枭", 90203, 2500, 2}, {"赤炎", 90204, 1800, 1},
                                                                 {"黑鸦", 90205, 900, 0}};
            // The list keeps a pointer into this string, so it has to live until the rows below
            // are written.
            std::string me = hero.name;
            if (camp == camp_) list.push_back({me.c_str(), hero.roleId, static_cast<std::uint32_t>(score_), post_});
            // The hero was appended last and the sort is stable, so on equal scores the hero ranks
            // below the fixed player: with 3000 in camp 1 the hero comes fourth, after 玄青. The
            // rank sent is the position after this sort, counted from 1.
            std::stable_sort(list.begin(), list.end(), [](const Player& a, const Player& b) { return a.score > b.score; });
            out.writeChar(static_cast<std::int8_t>(list.size()));
            for (std::size_t i = 0; i < list.size(); ++i) {
                out.writeInt(static_cast<std::int32_t>(i) + 1);
                out.writeInt(list[i].id);
                out.writeString(list[i].name);
                out.writeUInt(list[i].score);
                out.writeInt(list[i].post);
            }
            return Answer{{frame(26, 134, out)}, fmt::format("(26, 134): camp {} rank list", camp)};
        }
        const std::array<const char*, 5> names = camp == 2
                                                     ? std::array<const char*, 5>{"血煞", "幽冥", "夜枭", "赤炎", "黑鸦"}
                                                     : std::array<const char*, 5>{"凌霄子", "碧落", "玄青", "紫阳", "白石"};
        out.writeChar(static_cast<std::int8_t>(camp));
        out.writeChar(static_cast<std::int8_t>(names.size()));
        for (std::size_t i = 0; i < names.size(); ++i) {
            out.writeString(names[i]);
            out.writeByte(static_cast<std::uint8_t>(i % 2));
            // The scores fall by 800 a place: 6000, 5200, 4400, 3600, 2800. With more than eight
            // names the unsigned difference would wrap.
            out.writeInt(static_cast<std::int32_t>(6000 - 800 * i));
            out.writeInt(i % 2 == 0 ? 2001 : 2002);  // the body of the figure
            out.writeInt(1001);                      // and its weapon
        }
        return Answer{{frame(26, 135, out)}, fmt::format("(26, 135): camp {} top players", camp)};
    }
    if (f.systemId == 183 && f.subId >= 132 && f.subId <= 138) {
        switch (f.subId) {
            case 132: return Answer{{warMap(hero)}, "(183, 132): the territory map"};
            case 133: {
                const int spot = in.readInt();
                native::NetPacket out;
                out.writeInt(spot);
                // The word is the number of names that follow, so the name is written only when it
                // is 1.
                const bool own = hero.sectId && spot == kOwnSpot;
                out.writeWord(own ? 1 : 0);
                if (own) out.writeString("焚香谷");
                return Answer{{frame(183, 133, out)}, fmt::format("(183, 133): declarers of {}", spot)};
            }
            case 135: {
                native::NetPacket out;
                // The rows are sent in the order written here, without sorting. The hero's 350
                // fits third, between 610 and 120; another starting war score may need another
                // place.
                const std::array<std::pair<std::string, int>, 4> rows = {
                    {{"焚香谷·燕虹", 820}, {"天音寺·法相", 610}, {hero.name, warScore_}, {"青云·林惊羽", 120}}};
                out.writeWord(static_cast<std::uint16_t>(rows.size()));
                for (const auto& [name, score] : rows) {
                    out.writeString(name);
                    out.writeInt(score);
                }
                return Answer{{frame(183, 135, out)}, "(183, 135): the live rank"};
            }
            case 137: {
                const int row = in.readByte();
                // Rows are claimed in order and once each. With war score 350, row 1 (200) is
                // granted and row 2 (500) is refused. The order of the tests matters: claimed_ is
                // never negative, so a row that passes the first test is at least 1, and the
                // second stops row 4 before the table is indexed with row - 1.
                const int rows = static_cast<int>(kScoreRows.size());
                // Every row can be claimed, the last one too.
                if (row != claimed_ + 1 || row > rows || warScore_ < kScoreRows[static_cast<std::size_t>(row - 1)]) {
                    return Answer{{}, fmt::format("(183, 137) row {} refused (claimed {})", row, claimed_)};
                }
                claimed_ = row;
                native::NetPacket out;
                out.writeByte(static_cast<std::uint8_t>(claimed_));
                return Answer{{frame(183, 137, out)}, fmt::format("(183, 137): row {} claimed", row)};
            }
            case 138: {
                declared_ = in.readInt();
                native::NetPacket out;
                out.writeUInt(static_cast<std::uint32_t>(declared_));
                return Answer{{frame(183, 138, out)}, fmt::format("(183, 138): war declared on {}", declared_)};
            }
            default: return std::nullopt;
        }
    }
    if (f.systemId != 138 || f.subId < 42 || f.subId > 58) return std::nullopt;
    switch (f.subId) {
        case 42: return Answer{{ownFruit(hero)}, "(138, 42): the own fruit"};
        case 43: {
            const int spot = in.readInt();
            const bool sect = hero.sectId.has_value();
            // Spot 1028 counts as owned only for a hero with a sect. Spots 1029 and 1031 are owned
            // but not the hero's, so they report 31040 with the current period and 5400, while
            // 1030 reports period 0 and 0.
            const bool own = sect && spot == kOwnSpot;
            const bool owned = own || spot == 1029 || spot == kTopSpot;
            native::NetPacket out;
            out.writeInt(own ? (period_ >= 2 ? 31043 : 31042) : 31040);
            out.writeByte(own ? 2 : 1);
            out.writeByte(static_cast<std::uint8_t>(owned ? period_ : 0));
            out.writeByte(1);
            out.writeInt(owned ? 5400 : 0);
            out.writeByte(owned ? 1 : 0);
            out.writeByte(sect ? 1 : 0);
            out.writeByte(own ? 1 : 0);
            return Answer{{frame(138, 43, out)}, fmt::format("(138, 43): the fruit of {}", spot)};
        }
        case 44: {
            native::NetPacket out;
            out.writeInt(4);
            // Repeats the hero's score from the fourth row below, so the two have to be changed
            // together.
            out.writeInt(90);
            out.writeInt(4);
            out.writeString(hero.name);
            const std::array<std::pair<const char*, int>, 5> rows = {
                {{"凌霄子", 320}, {"碧落", 260}, {"玄青", 180}, {hero.name.c_str(), 90}, {"白石", 40}}};
            out.writeInt(static_cast<std::int32_t>(rows.size()));
            for (std::size_t i = 0; i < rows.size(); ++i) {
                out.writeString(rows[i].first);
                out.writeInt(rows[i].second);
                out.writeInt(static_cast<std::int32_t>(i) + 1);
            }
            return Answer{{frame(138, 44, out)}, "(138, 44): the contribution rank"};
        }
        case 46: return Answer{{}, "(138, 46): a plunder (logged)"};
        case 47: return Answer{{collectPanel()}, "(138, 47): the collect panel"};
        case 48:
            if (collects_ <= 0) return Answer{{}, "(138, 48): nothing to collect"};
            // The count drops before the frames are built, so both show what is left. After
            // "@fruit 3" there are two collections: the first leaves one and period 3, the second
            // leaves none and puts the fruit back to period 0.
            --collects_;
            if (collects_ == 0) period_ = 0;
            return Answer{{collectPanel(), redPoints()}, fmt::format("(138, 48): collected, {} left", collects_)};
        case 49: {
            native::NetPacket out;
            out.writeInt(2);
            // 536000000 is below 2^31, so the sum fits in 32 bits and merely sets the top bit,
            // which the second record leaves clear.
            out.writeUInt(0x80000000u + 536000000u);
            out.writeString("天音寺·法相");
            out.writeUInt(536003600u);
            out.writeString("焚香谷·燕虹");
            return Answer{{frame(138, 49, out)}, "(138, 49): two plunder records"};
        }
        case 50: return Answer{{trainPanel()}, "(138, 50): the train panel"};
        case 51: {
            const int soil = in.readInt();
            // Soils 31030 to 31032 become indexes 0 to 2, and the range is tested before the array
            // is read. At the start 31031 has one use, so a second training with it is refused,
            // and 31032 has none. A refusal changes nothing.
            const int index = soil - 31030;
            if (index < 0 || index > 2 || soils_[static_cast<std::size_t>(index)] <= 0 || period_ != 1) {
                return Answer{{}, fmt::format("(138, 51) soil {} refused", soil)};
            }
            --soils_[static_cast<std::size_t>(index)];
            maturity_ = std::min(100, maturity_ + 10);
            return Answer{{trainPanel(), redPoints()}, fmt::format("(138, 51): trained, maturity {}", maturity_)};
        }
        case 52: {
            native::NetPacket out;
            // The reply goes out as (138, 53), not under the request's own sub id; 1 ends the
            // reminder that "@fruit 2" starts with 0.
            out.writeByte(1);
            return Answer{{frame(138, 53, out)}, "(138, 52): guarded, the reminder goes off"};
        }
        case 56: {
            native::NetPacket out;
            // The own spot's mark follows the same rule as the byte after the period in ownFruit:
            // 2 in period 2, else 1.
            const std::array<std::pair<int, int>, 3> marks = {{{kOwnSpot, period_ == 2 ? 2 : 1}, {1029, 1}, {kTopSpot, 2}}};
            out.writeByte(static_cast<std::uint8_t>(marks.size()));
            for (const auto& [id, mark] : marks) {
                out.writeInt(id);
                out.writeByte(static_cast<std::uint8_t>(mark));
            }
            return Answer{{frame(138, 56, out)}, "(138, 56): the map marks"};
        }
        case 58: {
            const int spot = in.readInt();
            native::NetPacket out;
            out.writeInt(spot);
            out.writeByte(spot == 1029 ? 2 : 0);
            return Answer{{frame(138, 58, out)}, fmt::format("(138, 58): plunders left on {}", spot)};
        }
        default: return std::nullopt;
    }
}

// Post and score stay as they were, and the camp is taken without a range check. The state changes
// here at once, so the returned frame must be sent or the client keeps showing the old camp.
native::Frame DevTerritory::takeSectCamp(int camp) {
    camp_ = camp;
    return DevFeatures::heroRow("guildCamp", camp_);
}

std::optional<DevTerritory::Answer> DevTerritory::gm(std::string_view line, const Hero& hero) {
    std::istringstream words{std::string(line)};
    std::string cmd;
    words >> cmd;
    if (cmd == "@camp") {
        int camp = -1, post = post_;
        std::int64_t score = score_;
        words >> camp;
        if (camp < 0 || camp > 2) return Answer{{}, "usage: @camp <0|1|2> [post] [score]"};
        // A failed read can leave 0 in the variable, so the current value is put back. The stream
        // then stays failed, and the score falls back as well: "@camp 1" changes the camp alone,
        // and "@camp 1 x 3000" does the same.
        if (!(words >> post)) post = post_;
        if (!(words >> score)) score = score_;
        camp_ = camp;
        // The post is held to 0 to 4 and the score to 0 or more, so a post of 9 becomes 4. All
        // three rows are sent, changed or not.
        post_ = std::clamp(post, 0, kPosts - 1);
        score_ = std::max<std::int64_t>(0, score);
        return Answer{{DevFeatures::heroRow("guildCamp", camp_), DevFeatures::heroRow("campVocation", post_),
                       DevFeatures::heroRow("campScore", score_)},
                      fmt::format("camp {}, post {}, score {}", camp_, post_, score_)};
    }
    if (cmd == "@lingdiwar") return Answer{{warUpdate()}, "(183, 134): an in-war update"};
    if (cmd == "@lingdistone") {
        int index = 0;
        std::string name;
        // Reading stops at white space, so a name is a single word; left out, the index stays 0
        // and the name empty.
        words >> index >> name;
        native::NetPacket out;
        out.writeByte(static_cast<std::uint8_t>(index));
        out.writeString(name);
        return Answer{{frame(183, 139, out)}, fmt::format("(183, 139): stone {} to {}", index, name)};
    }
    if (cmd == "@lingdishan") {
        std::string name;
        words >> name;
        native::NetPacket out;
        out.writeString(name);
        return Answer{{frame(183, 140, out)}, fmt::format("(183, 140): the mountain-god stone to {}", name)};
    }
    if (cmd == "@lingdihp") {
        int percent = 0;
        words >> percent;
        native::NetPacket out;
        out.writeByte(static_cast<std::uint8_t>(std::clamp(percent, 0, 100)));
        return Answer{{frame(183, 136, out)}, fmt::format("(183, 136): the stone at {} %", percent)};
    }
    if (cmd == "@fruit") {
        // The start value lies outside the range, so a command without a number gets the usage
        // line.
        int period = -1;
        words >> period;
        if (period < 0 || period > 3) return Answer{{}, "usage: @fruit <0..3>"};
        period_ = period;
        // Entering a period brings back a fruit that "@fruitgone" took away, so ownFruit reports
        // it again for a hero with a sect. This and the counters are set before the frames below
        // are built from them.
        fruitGone_ = false;
        collects_ = period == 3 ? 2 : 0;
        // Maturity is raised here but not lowered by a later "@fruit 1", and the used soils are
        // not refilled.
        if (period == 3) maturity_ = 100;
        std::vector<native::Frame> frames = {ownFruit(hero), redPoints(), lueduoList()};
        if (period == 2) {
            native::NetPacket tip;
            tip.writeByte(0);
            frames.push_back(frame(138, 53, tip));
        }
        return Answer{std::move(frames), fmt::format("the fruit enters period {}", period)};
    }
    if (cmd == "@fruitgone") {
        // Only ownFruit looks at this; the period and the counters stay, so the other panels
        // answer as before.
        fruitGone_ = true;
        native::NetPacket out;
        out.writeByte(0);
        return Answer{{frame(138, 57, out)}, "(138, 57): the fruit's display ends"};
    }
    return std::nullopt;
}

}  // namespace devserver
