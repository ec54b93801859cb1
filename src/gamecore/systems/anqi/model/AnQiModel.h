// The hidden weapon: the six positions as the last list sent them, updated in
// place by each successful train, and the skip-animation choice, which lives
// here so that a reopened window shows it again. The overall level is the
// lowest position level in tens.
// Game thread only.
#pragma once

#include <optional>
#include <vector>

#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/anqi/control/AnQiCC.h"

class AnQiModel : public ModelSingleton<AnQiModel> {
public:
    static constexpr const char* kWindowName = winnames::AnQiWin;
    struct Entry {
        int id = 0;
        int exp = 0;
        int level = 0;
        bool operator==(const Entry&) const = default;
    };

    void init_protocol() { AnQiCC::instance().registerProtocol(); }
    // Reset: drops the list and the skip choice.
    void fini() { s_ = State{}; }

    void setTiaoGuoTag(bool on) { s_.skip = on; }
    bool getTiaoGuoTag() const { return s_.skip; }
    void setAnQiData(std::vector<Entry> list) { s_.list = std::move(list); }
    const std::optional<std::vector<Entry>>& getAnQiData() const { return s_.list; }
    // The lowest position level div 10; nothing before the first list.
    std::optional<int> getAnQiLevel() const;
    void updateAnQiData(const Entry& entry);
    // entry.exp minus the stored exp of its id; nothing for an unknown id.
    std::optional<int> GetAnQiUpData(const Entry& entry) const;

    void updateAnQiWin() const;
    void showWinAction(int position, int gain) const;
    void endWinAuto() const;

private:
    friend ModelSingleton;
    AnQiModel() = default;
    struct State {
        std::optional<std::vector<Entry>> list;
        bool skip = false;
    };
    State s_;
};
