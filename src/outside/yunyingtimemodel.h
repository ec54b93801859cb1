// yunyingtimemodel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
// stand-in: outside
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include <optional>
#include <map>

class yunyingtimemodel : public ModelSingleton<yunyingtimemodel> {
public:
    // Registers nothing.
    void inityunyingProtocol() {}

    // Reset: clears the data of the role that played; nothing is held.
    void fini() { running_.clear(); }

    // A running operational activity: `conf`, the row of its data table in
    // use; `endTime`, its end in server-time seconds (none when not told);
    // `startTime`, its start (0 when not told).
    struct Yunying {
        int id = 0;
        int conf = 1;
        std::optional<double> endTime;
        double startTime = 0;
    };
    // The record of activity `id` while it runs; none otherwise. The times
    // come from the service's own messages; here they are what its owner
    // put (nothing runs by default).
    std::optional<Yunying> getYunyingById(int id) const {
        const auto it = running_.find(id);
        if (it == running_.end()) return std::nullopt;
        return it->second;
    }
    // True while the activity has a time record.
    bool getTimeById(int id) const { return running_.count(id) != 0; }
    void setRunning(int id, bool running, int conf = 1, std::optional<double> endTime = std::nullopt,
                    double startTime = 0) {
        if (running) running_[id] = Yunying{id, conf, endTime, startTime};
        else running_.erase(id);
    }

private:
    friend ModelSingleton;
    yunyingtimemodel() = default;
    std::map<int, Yunying> running_;
};
