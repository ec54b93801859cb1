// The dragon souls of the ten equipment slots: the hero's ten parts and,
// apart from them, the parts of the last other player asked for; the three
// requests of (7, 45) to (7, 47); the lookups of the dragon-soul table
// (LongHunConf); attribute sums in the server's units, suit counts, rune rows
// and the dragon-soul red dot.
//
// A part is numbered by the server's position 0 to 9 (slot type − 1); the
// table is indexed by slot type 1 to 10. Lists are kept in arrival order:
// the server sends the ten parts in position order, and the views read entry
// k (from 1) as slot type k.
//
// Each list message replaces the whole list it fills; a payload that cannot
// be read whole changes nothing. Nothing resets the lists on leaving the
// scene: they stay until the next message replaces them.
// Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/AttributeType.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/dragonSoul/config/LongHunConf.h"

namespace engine {
class Widget;
}
namespace native {
class NetPacket;
}

class DragonSoulModel : public ModelSingleton<DragonSoulModel> {
public:
    static constexpr int kParts = 10;
    static constexpr int kSuitCount = 5;  // activated parts of a kind for its suit skill
    static constexpr int kAttackKind = 1;
    static constexpr int kDefenceKind = 0;

    struct Attr {
        int itype = 0;
        int val = 0;  // server units
        bool operator==(const Attr&) const = default;
    };
    struct Part {
        int pos = 0;    // server position 0..9
        int level = 0;  // 0: not activated
        std::vector<Attr> atts;
        bool operator==(const Part&) const = default;
    };
    using PartList = std::vector<Part>;
    using Sums = std::map<int, long long>;  // attribute type -> sum in server units

    // Registers the handlers of (7, 45) and (7, 47).
    void initDragonSoulProtocol();

    // ---- table lookups (index = slot type 1..10, level = 1..max) ----

    const LongHunConf& conf() const { return conf_; }
    int getAttackSkillId() const { return conf_.attackSkillId; }
    int getDefenceSkillId() const { return conf_.defenceSkillId; }
    const LongHunConf::PartRecord* getPart(int index) const;
    const LongHunConf::LevelRow* getPartLevelConf(int index, int level) const;
    const std::map<int, LongHunConf::AttrRecord>* getCurPosAttri(int index) const;
    int getMaxLevel(int index) const;
    const LongHunConf::Range* getCurPosLevelAttr(int index, int type, int level) const;
    int getIsPerent(int type) const;  // -1 when no part lists the type
    std::optional<std::string> getAttrName(int type) const;
    std::vector<const LongHunConf::RuneRecord*> getAllPosyData() const;
    // The rune row for the hero's next level of the part at list entry `index` (from 1).
    const LongHunConf::RuneRow* getPosyDataByLevel(int runeItemId, int index) const;
    std::string getLianTiNameByLevel(int level) const;

    // ---- the lists ----

    const std::optional<PartList>& getEquiTab() const { return lists_.equiTab; }
    const std::optional<PartList>& getOtherEquiTab() const { return lists_.otherEquiTab; }
    std::optional<int> getSkillAttackLev() const { return lists_.skillAttackLev; }
    std::optional<int> getSkillDefenceLev() const { return lists_.skillDefenceLev; }
    int getOthSkillAttackLev() const { return lists_.othSkillAttackLev; }
    int getOthSkillDefenceLev() const { return lists_.othSkillDefenceLev; }
    // Entry k (from 1) of a list, or none.
    static const Part* entry(const std::optional<PartList>& list, int k);

    // ---- sums and counts ----

    std::optional<Sums> getAllAttrsVal(const std::optional<PartList>& list, bool own) const;
    AttributeList getBaseAttri(int slotType) const;
    AttributeList getOtherEquBaseAttri(int slotType) const;
    int getCountAttack(const PartList& list) const { return countKind(list, kAttackKind); }
    int getCountDefence(const PartList& list) const { return countKind(list, kDefenceKind); }
    std::optional<int> getAttackSkillNum() const { return countOf(lists_.equiTab, kAttackKind); }
    std::optional<int> getDefenceSkillNum() const { return countOf(lists_.equiTab, kDefenceKind); }
    std::optional<int> getOtherAttackSkillNum() const { return countOf(lists_.otherEquiTab, kAttackKind); }
    std::optional<int> getOtherDefenceSkillNum() const { return countOf(lists_.otherEquiTab, kDefenceKind); }
    // The lowest level among the parts of the kind; 1 without any.
    int getSkillLevel(int kind) const { return lowestLevel(lists_.equiTab, kind); }
    int getOtherSkillLevel(int kind) const { return lowestLevel(lists_.otherEquiTab, kind); }
    bool posIsActive(int pos) const;

    // ---- the next step of a hero's part ----

    // The row of the step after level L (row 1 for L = 0); none at the maximum.
    const LongHunConf::LevelRow* nextRow(const Part& part) const;
    bool canAfford(const LongHunConf::LevelRow& row) const;
    bool lingTiSuffices(const LongHunConf::LevelRow& row) const;

    // ---- requests: one message each, nothing changes locally ----

    void requestDragonSoulData();                   // (7, 45)
    void reqActivateOrUp(int pos, int runeItemId);  // (7, 46)
    void reqOtherDragonSoulData(int playerId);      // (7, 47)

    // ---- replies (the registered handlers) ----

    void retSvrData(native::NetPacket& packet);       // (7, 45)
    void retSvrOtherData(native::NetPacket& packet);  // (7, 47)

    // Lights the dots of the HUD head, the menu's role entry, the role
    // window's dragon-soul button and the given button when a part can take
    // its next step; with none, switches off only the role window's.
    void setRedPiontInfo(engine::Widget* button = nullptr);

    // As at start: both lists forgotten and the table read again.
    void reset();

private:
    friend ModelSingleton;
    DragonSoulModel();

    struct ReadList {
        int attackLev = 0;
        int defenceLev = 0;
        PartList parts;
    };
    static ReadList readList(native::NetPacket& packet, const char* what);
    int countKind(const PartList& list, int kind) const;
    std::optional<int> countOf(const std::optional<PartList>& list, int kind) const;
    int lowestLevel(const std::optional<PartList>& list, int kind) const;

    LongHunConf conf_;
    // The hero's list and another player's, as the server last sent them.
    struct Lists {
        std::optional<PartList> equiTab;
        std::optional<int> skillAttackLev;
        std::optional<int> skillDefenceLev;
        std::optional<PartList> otherEquiTab;
        int othSkillAttackLev = 0;
        int othSkillDefenceLev = 0;
    };
    Lists lists_;
};
