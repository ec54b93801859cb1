// The feature-open state as the world reads and feeds it: whether a feature
// (an id of SystemIDS) is open, the hero's open words that open features,
// and the server's open messages and open time.
//
// A port (docs/layering.md): the feature gating answers, installed at start-up.
#pragma once

#include <cstdint>
#include <optional>

#include "common/Port.h"

class FeatureGates {
public:
    static inline Port<FeatureGates> port{"FeatureGates"};

    virtual bool isOpen(int sysId) const = 0;
    // One of the hero's two open words changed (bits first..last).
    virtual void openWordChanged(std::uint32_t word, int first, int last, std::optional<std::uint32_t> previous) = 0;
    // The server's open message: type 0 sets, any other type updates and
    // announces the opening.
    virtual void serverOpenState(int type, int sysId) = 0;
    // The server's open time, for the activities that count from it.
    virtual void openServerTime(std::int64_t time) = 0;

protected:
    ~FeatureGates() = default;
};
