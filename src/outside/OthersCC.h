// OthersCC, the controller of the miscellaneous world requests, lies outside the client.
// This stand-in is the least its callers need: the collection request, kept (the last
// ones, in order) instead of sent, since its message lies outside the client too.
// stand-in: outside
#pragma once

#include <cstdint>
#include <vector>

#include "gamecore/model/ModelSingleton.h"

class OthersCC : public ModelSingleton<OthersCC> {
public:
    struct Collection {
        std::int64_t handle = 0;  // 0: end the running collection
        int x = 0;
        int y = 0;
        int direction = 0;
        bool operator==(const Collection&) const = default;
    };

    // Asks to collect the collectable of the handle, standing at (x, y) map
    // pixels facing the direction; handle 0 ends the running collection.
    void req_collection(std::int64_t handle, int x = 0, int y = 0, int direction = 0) {
        collections_.push_back({handle, x, y, direction});
    }
    const std::vector<Collection>& collectionRequests() const { return collections_; }
    void fini() { collections_.clear(); }

private:
    friend ModelSingleton;
    OthersCC() = default;
    std::vector<Collection> collections_;
};
