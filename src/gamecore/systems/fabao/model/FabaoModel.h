// The magic treasure model. For now it holds the least: the skills of the
// treasure in the first formation slot, which the auto fight's anger skill
// casts, and the formation as the HUD's treasure buttons read it (slots with
// the treasure index in each, 0 for an empty one, and the records of the
// filled slots); the feature fills and completes it.
// Game thread only.
// stand-in: 26
#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "common/ui/StandInWin.h"
#include "gamecore/model/ModelSingleton.h"

class FabaoModel : public ModelSingleton<FabaoModel> {
public:
    // The first skill id of the treasure in the first formation slot; none
    // while that slot is empty (or the treasure has no skill).
    std::optional<int> getMajorSkillId() const {
        if (!held_.firstSlotSkills || held_.firstSlotSkills->empty()) return std::nullopt;
        return held_.firstSlotSkills->front();
    }
    // The skill ids of the treasure in the first slot, none for an empty slot.
    void setFirstSlotSkills(std::optional<std::vector<int>> skills) { held_.firstSlotSkills = std::move(skills); }

    // Opens the magic-treasure window "fabaoWin" (every tag opens it the same way).
    static constexpr const char* kWindowName = "fabaoWin";
    void openByTag(int /*tag*/) { StandInWin::show(kWindowName); }

    // The treasure feature's open state from the server (1 open, 0 closed);
    // none before it arrives.
    std::optional<int> getOpenState() const { return held_.openState; }
    void setOpenState(std::optional<int> state) { held_.openState = state; }

    // A treasure of the hero's list; its position in the list is its index.
    // `canRaise`: the bag already pays for its next star (what isNeedNotice
    // answers; the star tables come with the feature).
    struct FabaoInfo {
        int index = 0;
        int id = 0;
        int starNum = 0;
        int stageNum = 0;
        bool canRaise = false;
    };
    // An activation record, keyed by treasure index. `gainInBag`: the item
    // that activates it is in the bag.
    struct ActiveRecord {
        int index = 0;
        int ifActiveLow = 0;
        int ifActiveHigh = 0;
        int canActiveLow = 0;
        int canActiveHigh = 0;
        bool gainInBag = false;
    };
    // The treasure list and the activation records; none before they arrive.
    const std::optional<std::vector<FabaoInfo>>& getFabaoInfoData() const { return held_.infos; }
    const std::optional<std::map<int, ActiveRecord>>& getActiveData() const { return held_.actives; }
    void setFabaoInfoData(std::optional<std::vector<FabaoInfo>> infos) { held_.infos = std::move(infos); }
    void setActiveData(std::optional<std::map<int, ActiveRecord>> actives) { held_.actives = std::move(actives); }
    // True when the low grade can be activated and is not yet, or when it is
    // not active and the item that activates it is in the bag.
    static bool isAcitveNeedNotice(const ActiveRecord& r) {
        return (r.canActiveLow == 1 && r.ifActiveLow != 1) || (r.ifActiveLow != 1 && r.gainInBag);
    }
    // True when the bag pays for the treasure's next star.
    static bool isNeedNotice(const FabaoInfo& info) { return info.canRaise; }

    // One formation slot: the treasure index in it, 0 for an empty slot.
    struct FazhenSlot {
        int index = 0;
    };
    // A treasure in the formation: its index and its configuration id.
    struct FazhenData {
        int index = 0;
        int id = 0;
    };
    // The formation slots in order; empty before the first formation.
    const std::vector<FazhenSlot>& getFazhenList() const { return held_.fazhen; }
    // The treasures of the filled slots, in slot order.
    std::vector<FazhenData> getFazhenDataList() const { return held_.fazhenData; }
    // A new formation: the slots and the records of the filled ones. The
    // open HUD's treasure buttons follow.
    void setFazhen(std::vector<FazhenSlot> slots, std::vector<FazhenData> data);

    void fini() { held_ = Held{}; }

private:
    friend ModelSingleton;
    FabaoModel() = default;
    // The treasures and formations the server sent: fini forgets them.
    struct Held {
        std::optional<std::vector<int>> firstSlotSkills;
        std::optional<int> openState;
        std::optional<std::vector<FabaoInfo>> infos;
        std::optional<std::map<int, ActiveRecord>> actives;
        std::vector<FazhenSlot> fazhen;
        std::vector<FazhenData> fazhenData;
    };
    Held held_;
};
