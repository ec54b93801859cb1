// What the server parameters are read from and written to beyond the
// configuration: the update manager's parameter map and switches, and the
// login's notices.
//
// A port (docs/layering.md): the update manager and the login feature
// answer, installed at start-up.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "common/Port.h"

class ServerParamsTargets {
public:
    static inline Port<ServerParamsTargets> port{"ServerParamsTargets"};

    using Params = std::map<std::string, std::string>;

    // The map the update manager fetched, none without one.
    virtual const Params* fetched() const = 0;
    // The update manager's switches and review server from the map.
    virtual void applyUpdateSwitches(const Params& params) = 0;
    // The login's notice (unchanged without one) and the reason the entry is
    // refused (none: the entry is open).
    virtual void setLoginNotices(std::optional<std::string> notice, std::optional<std::string> forbidReason) = 0;

protected:
    ~ServerParamsTargets() = default;
};
