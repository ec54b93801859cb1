// The magic treasure model: the treasure list, the activation states, the
// battle treasure and the three-slot formation the server sent (system 33,
// applied by FabaoCC), the hero's treasure combat skill (the first skill of
// the treasure in slot 1), and the two red-dot tests of the menu.
//
// Each message replaces whole the state it carries, except that one changed
// record (33, 4) replaces a single record. Nothing is cleared when the scene
// state is left: every value stays until the next message of its kind.
// Game thread only.
#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"

// How a treasure is obtained: the gain way of its rule in the treasure table.
inline constexpr int FABAO_GAIN_WAY_EXTRA = 0;  // given by another feature
inline constexpr int FABAO_GAIN_WAY_LEVEL = 1;
inline constexpr int FABAO_GAIN_WAY_DAY = 2;
inline constexpr int FABAO_GAIN_WAY_RECHARGE = 3;
inline constexpr int FABAO_GAIN_WAY_VIP = 4;
inline constexpr int FABAO_GAIN_WAY_ITEM = 5;
inline constexpr int FABAO_GAIN_WAY_BAIBEI = 6;
// The outside window a rule of the extra way leads to.
struct FabaoExtraWay {
    static constexpr int FABAO_BAIBEI = 1;   // the hundred-fold rebate
    static constexpr int FABAO_YUNYING = 2;  // an operational event
};

class FabaoModel : public ModelSingleton<FabaoModel> {
public:
    static constexpr const char* kWindowName = winnames::fabaoWin;
    static constexpr const char* kNoStarTable = "服务器下发id在配置表找不到。";

    // A treasure record: `index` its number from 1 (its position in the
    // list), `id` the config id of its activated version (0 not activated).
    struct FabaoInfo {
        int index = 0;
        int id = 0;
        int starNum = 0;
        int stageNum = 0;
        friend bool operator==(const FabaoInfo&, const FabaoInfo&) = default;
    };
    // The activation state of a treasure, by index: whether the normal (low)
    // and the awakened (high) version are active, and may be activated now.
    struct ActiveRecord {
        int index = 0;
        int ifActiveLow = 0;
        int ifActiveHigh = 0;
        int canActiveLow = 0;
        int canActiveHigh = 0;
    };
    // One formation slot: the treasure index in it, 0 for an empty slot.
    struct FazhenSlot {
        int index = 0;
    };
    // A treasure of the formation: its record as it stood at the formation message.
    using FazhenData = FabaoInfo;

    // ---- state ----
    const std::optional<std::vector<FabaoInfo>>& getFabaoInfoData() const { return held_.infos; }
    const std::optional<std::map<int, FabaoInfo>>& getFabaoKeyInfoData() const { return held_.keyInfos; }
    const std::optional<std::map<int, ActiveRecord>>& getActiveData() const { return held_.actives; }
    // The formation slots in order; empty before the first formation.
    const std::vector<FazhenSlot>& getFazhenList() const { return held_.fazhen; }
    // The slots by treasure index, the empty ones under 0; none before the first formation.
    const std::optional<std::map<int, FazhenSlot>>& getKeyFazhenList() const { return held_.keyFazhen; }
    // The records of the filled slots, in slot order.
    const std::vector<FazhenData>& getFazhenDataList() const { return held_.fazhenData; }
    std::optional<int> getOpenState() const { return held_.openState; }
    std::optional<int> getBattleFabaoIndex() const { return held_.battleIndex; }
    std::optional<int> getBattleFabaoQuality() const { return held_.battleQuality; }
    const std::optional<FabaoInfo>& getPreviewSelectData() const { return held_.preview; }

    // The record at a list position (the treasure of that index), none outside the list.
    const FabaoInfo* recordAt(int position) const;
    // The config id a record's window rows use: its id, or its position while not activated.
    static int configIdOf(const FabaoInfo& record) { return record.id != 0 ? record.id : record.index; }

    // ---- setters of the reply handlers ----
    void setFabaoInfoData(std::optional<std::vector<FabaoInfo>> infos) { held_.infos = std::move(infos); }
    void setFabaoKeyInfoData(std::optional<std::map<int, FabaoInfo>> infos) { held_.keyInfos = std::move(infos); }
    void setActiveData(std::optional<std::map<int, ActiveRecord>> actives) { held_.actives = std::move(actives); }
    void setOpenState(std::optional<int> state) { held_.openState = state; }
    // Replaces the list entry with the record's index in place and stores the
    // record in the table; the list position it replaced, none when no entry
    // had that index (or no list arrived yet, when nothing changes).
    std::optional<int> replaceRecord(const FabaoInfo& record);
    // A new formation: the slots and the table by index, then the records of
    // the filled slots (from the treasure table), handed to the open HUD.
    void setFazhenList(std::vector<FazhenSlot> slots);
    // The slots and the records of the filled ones; the open HUD's treasure
    // buttons follow.
    void setFazhen(std::vector<FazhenSlot> slots, std::vector<FazhenData> data);
    // The battle treasure (33, 3): its index, and the quality of its record,
    // which the hero's treasure shows.
    void setBattleFabaoIndex(int index);
    void setPreviewSelectData(const FabaoInfo& record) { held_.preview = record; }

    // ---- for the rest of the client ----
    // Opens "fabaoWin" (every tag opens it the same way).
    void openByTag(int tag);
    // The first skill of the treasure in formation slot 1; none while slot 1
    // is empty, its treasure has no record or is not activated, or has no skill.
    std::optional<int> getMajorSkillId() const;
    // The icon id of that skill at its level.
    std::optional<int> getMajorSkillIcon() const;
    // The training dot of a record: false at the last star row or when the
    // bag lacks the current row's item; none (logged) for an id without a star table.
    static std::optional<bool> isNeedNotice(const FabaoInfo& record);
    // The activation dot: the low grade may be activated and is not, or
    // neither is, the rule's way is the item and the bag holds that item.
    static bool isAcitveNeedNotice(const ActiveRecord& r);
    // The activation display of a treasure just activated (33, 7).
    void openFabaoDisplay(int fabaoId);

    void fini() { held_ = Held{}; }

private:
    friend ModelSingleton;
    FabaoModel() = default;
    struct Held {
        std::optional<std::vector<FabaoInfo>> infos;
        std::optional<std::map<int, FabaoInfo>> keyInfos;
        std::optional<std::map<int, ActiveRecord>> actives;
        std::vector<FazhenSlot> fazhen;
        std::optional<std::map<int, FazhenSlot>> keyFazhen;
        std::vector<FazhenData> fazhenData;
        std::optional<int> openState;
        std::optional<int> battleIndex;
        std::optional<int> battleQuality;
        std::optional<FabaoInfo> battleRecord;
        std::optional<FabaoInfo> preview;
    };
    Held held_;
};
