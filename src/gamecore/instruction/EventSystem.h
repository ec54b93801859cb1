// The guide events: features post named events with a sub id (a quest id, a
// level, a feature id, a stage); the event table (event_config, data) says
// which actions each (event, sub id) pair runs, in order: start a guide,
// play a movie, open a window, run a quest, post the scene-entry events or
// present a newly opened feature. The poster learns whether anything ran
// and holds back its own follow-up when something did.
//
// The table is read from res/data/instruction/event_config.json once per
// run of the application (init); its entries are data, bound to one of the
// six action kinds; an entry of another kind does nothing.
// Game thread only.
#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "gamecore/model/ModelSingleton.h"

// The action table: event -> sub id -> the bound actions, in the data's order.
class EventActionSystem {
public:
    struct Entry {
        std::string action;
        std::vector<std::any> params;  // each an int or a std::string
    };
    using Table = std::map<std::string, std::map<int, std::vector<Entry>>, std::less<>>;

    void init(Table table) { table_ = std::move(table); }
    // Runs the actions of the pair; true when at least one of them ran.
    bool onEvent(std::string_view event, int subId);
    bool isHaveEvent(std::string_view event, int subId) const;
    const Table& table() const { return table_; }

private:
    bool run(const Entry& entry, int subId);
    Table table_;
};

class EventSystem : public ModelSingleton<EventSystem> {
public:
    static constexpr const char* kFile = "res/data/instruction/event_config.json";

    // One event as it was posted (the sub id after its default).
    struct Posted {
        std::string event;
        int subId = 0;
        bool operator==(const Posted&) const = default;
    };
    struct SceneInfo {
        int scene_id = 0;
        int fb_id = 0;
    };

    // Builds the action table the first time; later calls do nothing.
    void init();
    bool isStarted() const { return state_.started; }

    // Runs the actions of (event, sub id), the sub id 1 when none is given;
    // true when at least one ran. A guide action counts only when its guide
    // really started.
    bool postEvent(std::string_view event, std::optional<int> subId = std::nullopt);
    // Whether actions exist for exactly that pair (no default sub id).
    bool isHaveEvent(std::string_view event, std::optional<int> subId = std::nullopt) const;

    // The values the scene-entry action reads.
    void setParam(std::string_view key, std::any value);
    void setNewGame(bool flag) { state_.newGame = flag; }
    void setSceneInfo(std::optional<SceneInfo> info) { state_.sceneInfo = info; }
    void setFirstFubenInfo(std::optional<int> fubenId) { state_.firstFuben = fubenId; }
    const std::optional<SceneInfo>& sceneInfo() const { return state_.sceneInfo; }
    // The scene-entry action: the pending newGame, enterScene / enterFB and
    // firstEnterFB events, each once.
    void finishLoading();
    // The scene-name banners shown (scene id, style 1 world or 2 dungeon).
    const std::vector<std::pair<int, int>>& banners() const { return state_.banners; }

    // Listeners are not supported: these do nothing.
    void quit() {}
    void addListener(std::string_view, std::function<void()>) {}
    void removeListener(std::string_view, std::function<void()>) {}

    // How many of the latest events are kept: a server that keeps sending
    // openings does not grow the record without end.
    static constexpr std::size_t kKeptEvents = 64;
    // The latest events posted (at most kKeptEvents), oldest first.
    const std::vector<Posted>& posted() const { return state_.posted; }
    const EventActionSystem& actions() const { return state_.actions; }

    // As at start: no table (the next init() reads the file again), nothing
    // posted, no scene values.
    void reset() { state_ = State{}; }

private:
    friend ModelSingleton;
    EventSystem() = default;
    void load(const std::optional<nlohmann::json>& root);

    struct State {
        bool started = false;
        EventActionSystem actions;
        std::vector<Posted> posted;
        bool newGame = false;
        std::optional<SceneInfo> sceneInfo;
        std::optional<int> firstFuben;
        std::vector<std::pair<int, int>> banners;
    };
    State state_;
};
