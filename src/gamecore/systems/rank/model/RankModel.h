// The ranking list model: sends the ranking requests 26/98 to 26/100, reads
// the replies 26/98 to 26/103 and hands them to the ranking window "rankWin"
// while it is open; every page and own rank also goes to the server-opening
// events, which ask for the same lists for their own pages. It keeps no
// state of its own.
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"

namespace native {
class NetPacket;
}

// One row of a ranking page.
struct RankEntry {
    std::int64_t roleId = 0;
    int rankIndex = 0;
    std::string roleName;  // the sect leader on the sect list
    std::string guildName;
    int vip = 0;
    int headTitle = 0;
    std::int64_t fightValue = 0;
    int guildCamp = 0;  // 0 none, 1 神, other 魔
};

// The rank types of the ranking window (RankMenuType).
struct RankMenuType {
    static constexpr int FightPower = 1;
    static constexpr int Level = 2;
    static constexpr int Mount = 3;
    static constexpr int Pet = 4;
    static constexpr int ShenBing = 5;
    static constexpr int Wing = 6;
    static constexpr int Faqi = 7;
    static constexpr int Jianqi = 8;
    static constexpr int Yingji = 9;
    static constexpr int EquipStrengthen = 10;
    static constexpr int EquipRefine = 11;
    static constexpr int EquipInlay = 12;
    static constexpr int Fabao = 13;
    static constexpr int Guild = 14;
    static constexpr int Handbook = 15;
};

class RankModel : public ModelSingleton<RankModel> {
public:
    static constexpr int kSys = 26;
    static constexpr const char* kWindowName = winnames::rankWin;

    // Registers the handlers of system 26, sub ids 98 to 100, 102, 103.
    void init_equip_cc();

    // Opens "rankWin" on the fight-power ranking: its menu with the first
    // entry, the hero's own rank and the first page.
    void openRankWin();
    // Opens "rankWin" with the menu on a top-level position (1 to 7) and a
    // child position (0: none); position 7 lists the handbook, 6 the sects,
    // another position without a child the rank type of that number, and a
    // preselected child its own type.
    void openRankWinEx(int menuIndex, int subIndex = 0);

    void requestRankList(int rankType, int page, int pageFlag = 0);
    void requestMyRank(int rankType);
    void requestDisplay(int rankType, std::int64_t roleId);

    void showRankList(int rankType, int rankPage, int totalPage, int rankCount, const std::vector<RankEntry>& list);
    void showMyRank(int rank, std::int64_t rankValue);
    void showDisplay(int rankType, int moduleId, int wingId, int shenBingId);
    void showDisplayUpstep(int type, int moduleId);

    // The look kind of an advancement rank type (1 mount, 2 wing, 3 divine
    // weapon, 4 pet, 5 magic artifact, 6 war aura, 7 shadow trace); nothing
    // for the other types.
    static std::optional<int> lookKindOf(int rankType);

private:
    friend ModelSingleton;
    RankModel() = default;
    void repRankList(native::NetPacket& p);
};
