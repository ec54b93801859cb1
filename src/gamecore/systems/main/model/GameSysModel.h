// The feature gating model: which features are open for the hero. For now it
// holds the least: the feature-open bits of ids 0 to 63 (two 32-bit words, as
// the hero's properties carry them) and their reset. The ids of 150 and above
// open by the hero's level against the opening table, which comes with the
// feature gating; until then they count as closed.
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "common/ui/UIManager.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/model/ModelSingleton.h"

class GameSysModel : public ModelSingleton<GameSysModel> {
public:
    // True when the feature is open for the hero; false without a hero.
    bool isSysEnabled(int id) const {
        if (!EntityManager::instance().get_player_avatar()) return false;
        if (id >= 0 && id < 64) return (sysBits_ >> id) & 1u;
        return false;
    }

    // Sets one word of the feature-open bits: word 0 holds ids 0 to 31, word
    // 1 ids 32 to 63. Other words are ignored.
    void setSysBitWord(int word, std::uint32_t bits) {
        if (word < 0 || word > 1) return;
        const int shift = word * 32;
        sysBits_ = (sysBits_ & ~(std::uint64_t{0xFFFFFFFFu} << shift)) | (std::uint64_t{bits} << shift);
    }

    // The server's initial open state of one feature (the feature-open
    // message of update type 0): with no previous word to compare, no feature
    // opens; the system menu of the window "mainPanel" is refreshed when that
    // window is open.
    void setState(int /*sysId*/) {
        if (auto menu = UIManager::instance().find_window(kMenuPanelWindow)) menu->updateView();
    }
    // A feature the server has just opened (the feature-open message of any
    // other update type): nothing is kept.
    void updateState(int /*sysId*/) {}

    // The window whose system menu setState(sysId) refreshes.
    static constexpr const char* kMenuPanelWindow = "mainPanel";

    // One feature-open word for the feature ids first to last (0 to 31 or 32
    // to 63) and the word it replaces (none for the first). The bits are
    // kept and the system menu refreshes; with a previous word every id
    // whose bit goes from 0 to 1 is remembered as newly opened (its reveal
    // dialog and HUD hook come with the gating's feature).
    struct StateCall {
        std::uint32_t word = 0;
        int first = 0;
        int last = 0;
        std::optional<std::uint32_t> previous;
        bool operator==(const StateCall&) const = default;
    };
    void setState(std::uint32_t word, int first, int last, std::optional<std::uint32_t> previous) {
        stateCalls_.push_back({word, first, last, previous});
        if (first == 0 || first == 32) setSysBitWord(first / 32, word);
        if (!previous) return;
        for (int id = first; id <= last && id - first < 32; ++id) {
            const std::uint32_t bit = std::uint32_t{1} << (id - first);
            if ((word & bit) && !(*previous & bit)) newlyOpened_.push_back(id);
        }
    }
    const std::vector<StateCall>& stateCalls() const { return stateCalls_; }
    const std::vector<int>& newlyOpened() const { return newlyOpened_; }

    // The hero's level changed after its first value: the first top-up and
    // VIP-card buttons (when open) and the level-up usage report come with
    // the gating's feature; the levels are kept.
    void onLevelChange(int level) { levelChanges_.push_back(level); }
    const std::vector<int>& levelChanges() const { return levelChanges_; }

    // Reset: forgets the feature-open bits and the feature being opened.
    void fini() {
        sysBits_ = 0;
        stateCalls_.clear();
        newlyOpened_.clear();
        levelChanges_.clear();
    }

private:
    friend ModelSingleton;
    GameSysModel() = default;
    std::uint64_t sysBits_ = 0;
    std::vector<StateCall> stateCalls_;
    std::vector<int> newlyOpened_;
    std::vector<int> levelChanges_;
};
