// The feature gating model: which features are open for the hero, their open
// levels and days, what happens when the server opens new features, the hooks
// that follow the hero's level and the next feature the HUD announces.
//
// Ids 0 to 63 read the hero's two open words (systemOpenL holds ids 0 to 31,
// systemOpenH ids 32 to 63, id k being bit k - 32 there); ids of 150 and above
// are open once the hero's level reaches the feature's OpenLevel.
// Game thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gamecore/model/ModelSingleton.h"

class GameSysModel : public ModelSingleton<GameSysModel> {
public:
    // The icon of a feature without an id or without an icon of its own.
    static constexpr int kFallbackIconId = 159;

    // True when the feature is open for the hero; false without a hero, for
    // an id that names nothing (negative, 64 to 149), for a bit whose word
    // the server has not sent yet, and for a level id without a row.
    bool isSysEnabled(int sysId) const;

    // The feature-open table's open level, server-open day and name of the
    // feature; none without a row (and no day when the row gives none).
    std::optional<int> getSysOpenLevel(int sysId) const;
    std::optional<int> getSysOpenServerDay(int sysId) const;
    std::optional<std::string> getSysNameById(int sysId) const;

    // "icon/system_icon/<id>.png" when that file is among the resources,
    // else the icon of 159; no id counts as 159.
    std::string geticonPathBySysId(std::optional<int> sysId) const;

    // The next feature of the sequence whose open level lies above the
    // level (a feature opening at that very level counts as reached). The
    // position decides, not the level.
    struct NextSysTip {
        int sysId = -1;
        int openLevel = -1;
        std::string name;  // empty when the id has no built-in name
        int iconId = -1;
        bool operator==(const NextSysTip&) const = default;
    };
    // The tip, and currentOpenSysId becomes its id; none (the pair -1, -1)
    // when no feature lies ahead, leaving currentOpenSysId as it was.
    std::optional<NextSysTip> getNextSysTip(int level);
    int getCurrentOpenSysId() const { return currentOpenSysId_; }

    // The id when the feature gets the full-screen reveal when it opens.
    std::optional<int> needShowSysDialog(int sysId) const;

    // The initial open state of one feature from the server (the
    // feature-open message of update type 0): the open words already say
    // it, so nothing opens and nothing changes (no window goes by the name
    // of the menu panel that call once refreshed).
    void setState(int /*sysId*/) {}
    // One open word changed: `word` is the new word, `first` and `last` the
    // feature ids it holds (0 and 31, or 32 and 63), `previous` the word it
    // replaces (none the first time, which opens nothing). Every feature
    // whose bit goes from 0 to 1 opens: its reveal when it has one, its HUD
    // hook and the HUD's new-feature tip. A bit falling to 0 runs nothing.
    void setState(std::uint32_t word, int first, int last, std::optional<std::uint32_t> previous);
    // A feature the server has just opened (any other update type): nothing.
    void updateState(int /*sysId*/) {}

    // The hero's level changed after its first value: the first top-up's
    // and the VIP card's buttons when those features are open, then the
    // level-up usage report.
    void onLevelChange(int level);

    // The new-feature highlights of the HUD (position 1) and the system
    // menu (position 2): nothing becomes visible.
    void showSystemTipEffect(const std::vector<int>& /*sysIds*/, int /*index*/) {}
    void destroySystemTipEffect(const std::vector<int>& /*sysIds*/, int /*index*/) {}

    // Reset when the scene is left: the next-feature lookup starts afresh.
    void fini() { currentOpenSysId_ = -1; }

private:
    friend ModelSingleton;
    GameSysModel() = default;
    void onFeatureOpened(int sysId) const;
    int currentOpenSysId_ = -1;
};
