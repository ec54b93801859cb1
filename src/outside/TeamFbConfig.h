// TeamFbConfig lies outside the client: the table of team dungeons. This
// stand-in is the least its callers need: the list of team-dungeon rows with
// their dungeon ids, empty until the team-dungeon feature loads its table.
// Game thread only.
// stand-in: outside
#pragma once

#include <utility>
#include <vector>

class TeamFbConfig {
public:
    struct Fb {
        int dungeonId = 0;
    };

    // The daily allowance of team-dungeon entries.
    static constexpr int kMaxPlaytimes = 3;
    static int getMaxPlaytimes() { return kMaxPlaytimes; }
    // Every team dungeon.
    static const std::vector<Fb>& getFb() { return rows(); }
    // Replaces the table (the team-dungeon feature's load).
    static void setFb(std::vector<Fb> fb) { rows() = std::move(fb); }
    // True when the dungeon id is one of a team dungeon.
    static bool isTeamFb(int dungeonId) {
        for (const Fb& fb : rows()) {
            if (fb.dungeonId == dungeonId) return true;
        }
        return false;
    }

private:
    static std::vector<Fb>& rows() {
        static std::vector<Fb> table;
        return table;
    }
};
