// The transformation model: the owned transformations with their stars and activated equipment positions,
// the transformation in use, the three red-dot lists (activation, star, equipment position) and the hall's
// selection. ShenBianCC applies the server's system-11 replies here; the model refreshes the open hall and the
// HUD's transformation button, and recomputes its red dots on the replies and on every bag change.
//
// Nothing is owned before the first (11,1) reply: star and position replies that arrive before it change
// nothing. `fini` forgets everything when the scene is left.
// Game thread only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers/CustomEventHelper.h"
#include "common/ui/WindowNames.h"
#include "config/AttributeType.h"
#include "gamecore/model/ModelSingleton.h"

class ShenBianModel : public ModelSingleton<ShenBianModel> {
public:

    struct EquipEntry {
        int pos = 0;
        int star = 0;
        friend bool operator==(const EquipEntry&, const EquipEntry&) = default;
    };
    struct InfoEntry {
        int id = 0;
        int star = 0;
        int equipCount = 0;
        std::vector<EquipEntry> equipData;
        friend bool operator==(const InfoEntry&, const InfoEntry&) = default;
    };
    using RedList = std::map<int, bool>;

    // Registers its handlers through ShenBianCC.
    void init_protocol();
    void fini();

    // ---- the transformation in use (0 or unset: none) ----
    int getShenBianId() const { return shenBianId_.value_or(0); }
    void setShenBianId(int id);
    std::optional<int> getShenBianSkillId() const;

    // ---- owned transformations ----
    const std::optional<std::vector<InfoEntry>>& getShenBianInfo() const { return info_; }
    void setShenBianInfo(std::optional<std::vector<InfoEntry>> list) { info_ = std::move(list); }
    const InfoEntry* GetShenBianInfoById(int id) const;
    const EquipEntry* GetShenBianInfoByPos(int id, int pos) const;
    // A star reply: the owned entry takes the new star and keeps its positions; a new id is appended as read.
    void updateShenBianInfo(const InfoEntry& entry);
    // A position reply: the position takes the new star, or is appended.
    void updateEquipInfo(int id, const EquipEntry& entry);
    // The summed attributes of the activated positions (types in first-seen order).
    AttributeList getShenBianEquipAllAttr(int id, int index) const;

    // ---- red dots ----
    bool checkJiHuoRed();
    bool checkStarRed();
    bool checkEquipRed();
    const RedList& getJiHuoRed() const { return jiHuoRed_; }
    const RedList& getStarRedRed() const { return starRed_; }
    const RedList& getEquipRed() const { return equipRed_; }
    // False while the feature is closed; otherwise the three passes, true when any entry is set.
    bool getRed();
    // Nothing while the feature is closed; else getRed, the character menu's dot and the open hall's dots.
    void checkAllRed();

    // ---- the hall ----
    void setTag(int index) { tag_ = index; }
    int getTag() const { return tag_.value_or(1); }
    void updateShenBianHall();
    void updateShenBianStarView();
    void updateShenBianEquipView();
    void EnterShenBianEquipView(int index, int pos);
    // The HUD's transformation button follows the transformation in use.
    void ShowMainWinBtn();

private:
    friend ModelSingleton;
    ShenBianModel();
    std::optional<std::vector<InfoEntry>> info_;
    std::optional<int> shenBianId_;
    RedList jiHuoRed_;
    RedList starRed_;
    RedList equipRed_;
    std::optional<int> tag_;
    EventListenerHandle bagListener_;
};
