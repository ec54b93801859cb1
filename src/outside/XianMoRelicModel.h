// XianMoRelicModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), its reset does nothing, and it keeps the id of the relic-battle dungeon, in
// which players of other servers are told apart. The model's own data fills it; until that
// model exists nobody does.
#pragma once

#include <cstdint>
#include <optional>

#include "gamecore/model/ModelSingleton.h"

class XianMoRelicModel : public ModelSingleton<XianMoRelicModel> {
public:
    // Registers nothing.
    void init_protocol_cc() {}

    // Reset: clears the data of the role that played; the dungeon id is no such data.
    void fini() {}

    // The entity of the handle left the scene (the handle stands for the
    // entity: this model lies outside the world). The relic battle's figures
    // are not held here, so nothing changes.
    void onEntityDestroy(std::int64_t /*handle*/) {}

    // The dungeon of the relic battle; none while unknown.
    std::optional<int> getFubenId() const { return fubenId_; }
    void setFubenId(std::optional<int> id) { fubenId_ = id; }

private:
    friend ModelSingleton;
    XianMoRelicModel() = default;

    std::optional<int> fubenId_;
};
