// VIPModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
// stand-in: outside
#pragma once

#include <optional>

#include "gamecore/model/ModelSingleton.h"

class VIPModel : public ModelSingleton<VIPModel> {
public:
    // Registers nothing.
    void registerProtocol() {}

    // Reset: clears the data of the role that played; nothing is held.
    void fini() { level_.reset(); }

    // The hero's VIP level, 0 while none is known.
    int getVIPInfo() const { return level_.value_or(0); }
    // The hero's VIP level, or nothing while none is known (the stand-in
    // knows the level it is told).
    std::optional<int> getVIPLevel() const { return level_; }
    void setVIPLevel(std::optional<int> level) { level_ = level; }

private:
    friend ModelSingleton;
    VIPModel() = default;
    std::optional<int> level_;
};
