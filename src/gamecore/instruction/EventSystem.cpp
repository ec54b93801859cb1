/*
 * Turns posted (event, sub id) pairs into actions looked up in a table that init builds from JSON.
 * A post is recorded first, then each entry bound to its pair runs in the data's order. Some
 * actions lead to further posts, at once through finishLoading or later through the callbacks
 * given to a movie or a guide. The pending new-game, scene and dungeon values wait in the state
 * until finishLoading turns them into events. Before init the table is empty, so a post is
 * recorded but runs nothing.
 */
#include "gamecore/instruction/EventSystem.h"

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "config/TableFile.h"
#include "gamecore/instruction/Instruction.h"
#include "outside/AIManager.h"
#include "outside/Cinema.h"

namespace {

constexpr const char* kOwner = "EventSystem:";

// Accepts a number or its text form, so 12 and "12" both give 12. The pointer form of any_cast
// returns null on a type mismatch instead of throwing, which lets the two types be tried in turn.
std::optional<int> intParam(const std::vector<std::any>& params, std::size_t index) {
    if (index >= params.size()) return std::nullopt;
    if (const int* value = std::any_cast<int>(&params[index])) return *value;
    if (const std::string* text = std::any_cast<std::string>(&params[index])) return tablefile::parseKey(*text);
    return std::nullopt;
}

// Takes text alone: a number is not converted, so a showUI entry whose first parameter is 5 opens
// no window.
std::optional<std::string> textParam(const std::vector<std::any>& params, std::size_t index) {
    if (index >= params.size()) return std::nullopt;
    if (const std::string* text = std::any_cast<std::string>(&params[index])) return *text;
    return std::nullopt;
}

}  // namespace

// ---- the action table ----

bool EventActionSystem::onEvent(std::string_view event, int subId) {
    auto byEvent = table_.find(event);
    if (byEvent == table_.end()) return false;
    auto bySub = byEvent->second.find(subId);
    if (bySub == byEvent->second.end()) return false;
    // A copy: an action may post events that read the table.
    const auto entries = bySub->second;
    bool ran = false;
    // run stands left of the || so that every entry is executed. The other way round, the first
    // success would short-circuit and skip the remaining actions.
    for (const auto& entry : entries) ran = run(entry, subId) || ran;
    return ran;
}

bool EventActionSystem::isHaveEvent(std::string_view event, int subId) const {
    auto byEvent = table_.find(event);
    return byEvent != table_.end() && byEvent->second.count(subId) > 0;
}

bool EventActionSystem::run(const Entry& entry, int /*subId*/) {
    const auto& p = entry.params;
    if (entry.action == "movie") {
        auto movie = intParam(p, 0);
        if (!movie) return false;
        const int id = *movie;
        Cinema::instance().init();
        // The callback holds a copy of the id, because the entry belongs to a local list in
        // onEvent that may be gone when the movie ends.
        Cinema::instance().play(id, [id] { EventSystem::instance().postEvent("endOfMovie", id); }, true);
        return true;
    }
    if (entry.action == "showUI") {
        if (auto name = textParam(p, 0)) UIManager::instance().show_window(*name);
        return true;
    }
    if (entry.action == "doQuest") {
        AIManager::instance().do_quest(intParam(p, 0), intParam(p, 1));
        return true;
    }
    if (entry.action == "finishLoading") {
        EventSystem::instance().finishLoading();
        return true;
    }
    if (entry.action == "instruction") {
        auto guide = intParam(p, 0);
        if (!guide) return false;
        const int id = *guide;
        // Counts only when the guide started: a refused guide leaves the
        // poster's own follow-up to run.
        return Instruction::instance().start(id, [id] { EventSystem::instance().postEvent("endOfInstruction", id); });
    }
    if (entry.action == "openSystem") {
        if (auto sys = intParam(p, 0)) Instruction::instance().open_new_sys(*sys, true);
        return true;
    }
    Log::logWarn("EventActionSystem: unknown action kind ignored:", entry.action);
    return false;
}

// ---- the event system ----

void EventSystem::init() {
    if (state_.started) return;
    // Set before loading, so a file that cannot be read is not tried again until reset() clears
    // the flag.
    state_.started = true;
    load(tablefile::readObject(kFile, kOwner));
}

// Malformed parts are skipped one by one and the rest is kept. Without a root the table is
// replaced by an empty one.
void EventSystem::load(const std::optional<nlohmann::json>& root) {
    EventActionSystem::Table table;
    if (root) {
        for (const auto& [event, subs] : root->items()) {
            if (!subs.is_object()) continue;
            for (const auto& [key, list] : subs.items()) {
                // JSON object keys are text, so the sub id has to be parsed: "12" becomes 12.
                auto sub = tablefile::parseKey(key);
                if (!sub || !list.is_array()) continue;
                // The pair is created even for an empty list. isHaveEvent then answers true for
                // it, while posting it runs nothing and returns false.
                auto& entries = table[event][*sub];
                for (const auto& row : list) {
                    if (!row.is_object()) continue;
                    EventActionSystem::Entry entry;
                    // A row without an action gets the empty name, which matches no kind: run logs
                    // it and returns false.
                    entry.action = tablefile::text(row, "action").value_or("");
                    if (auto params = row.find("params"); params != row.end() && params->is_array()) {
                        // Values that are neither integers nor text are dropped and later ones
                        // move up: [1, null, 2] is stored as [1, 2], so index 1 reads 2.
                        for (const auto& value : *params) {
                            if (value.is_number_integer()) {
                                entry.params.emplace_back(value.get<int>());
                            } else if (value.is_string()) {
                                entry.params.emplace_back(value.get<std::string>());
                            }
                        }
                    }
                    entries.push_back(std::move(entry));
                }
            }
        }
    }
    state_.actions.init(std::move(table));
}

bool EventSystem::postEvent(std::string_view event, std::optional<int> subId) {
    const int sub = subId.value_or(1);
    // The oldest goes before the new one is added: with 64 kept, the next post removes the first
    // and the size stays 64. Recording comes before the actions run, so events they post stand
    // after the one that caused them.
    if (state_.posted.size() >= kKeptEvents) state_.posted.erase(state_.posted.begin());
    state_.posted.push_back({std::string(event), sub});
    Log::logInfo("EventActionSystem:onEvent", event, sub);
    return state_.actions.onEvent(event, sub);
}

bool EventSystem::isHaveEvent(std::string_view event, std::optional<int> subId) const {
    if (!subId) return false;
    return state_.actions.isHaveEvent(event, *subId);
}

// A value of the wrong type leaves newGame as it was but clears sceneInfo or firstFubenInfo, so an
// empty std::any serves to reset those two. Unknown keys are ignored.
void EventSystem::setParam(std::string_view key, std::any value) {
    if (key == "newGame") {
        if (const bool* flag = std::any_cast<bool>(&value)) state_.newGame = *flag;
    } else if (key == "sceneInfo") {
        if (const SceneInfo* info = std::any_cast<SceneInfo>(&value)) {
            state_.sceneInfo = *info;
        } else {
            state_.sceneInfo.reset();
        }
    } else if (key == "firstFubenInfo") {
        if (const int* id = std::any_cast<int>(&value)) {
            state_.firstFuben = *id;
        } else {
            state_.firstFuben.reset();
        }
    }
}

void EventSystem::finishLoading() {
    if (state_.newGame) {
        postEvent("newGame");
        state_.newGame = false;
    }
    // Emptied before posting, so an action that calls finishLoading again does not announce the
    // same scene twice.
    if (auto info = std::exchange(state_.sceneInfo, std::nullopt)) {
        // A zero fb_id means a plain scene. With scene_id 7, fb_id 0 posts enterScene 7 and adds
        // banner (7, 1); fb_id 3 posts enterFB 3 and adds banner (7, 2), which still carries the
        // scene id.
        if (info->fb_id == 0) {
            postEvent("enterScene", info->scene_id);
            state_.banners.emplace_back(info->scene_id, 1);
        } else {
            postEvent("enterFB", info->fb_id);
            state_.banners.emplace_back(info->scene_id, 2);
        }
    }
    if (auto fuben = std::exchange(state_.firstFuben, std::nullopt)) postEvent("firstEnterFB", *fuben);
}
